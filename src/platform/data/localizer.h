#pragma once

#include "platform/forms/components/component.h"

#include <memory>

namespace System {

class TMemIniFile;

/// While it is active, the data controls take their texts from its file: UTF-8, with a section for each locale number.
class FRAMEWORK_API TLocalizer : public TComponent {
    DECLARE_CLASS(TLocalizer, TComponent)

    explicit TLocalizer(TComponent* owner);
    ~TLocalizer() override;

    /// Read when the localizer is activated. A missing file has no texts.
    UnicodeString GetFileName() const { return fFileName; }
    void SetFileName(const UnicodeString& fileName) { fFileName = fileName; }
    /// Only one is active at a time.
    bool GetActive() const;
    void SetActive(bool active);
    int GetLocale() const { return fLocale; }
    void SetLocale(int locale) { fLocale = locale; }

    /// The active localizer's text, or else the key, which is plain English for that reason.
    static UnicodeString Text(const UnicodeString& key);

private:
    UnicodeString fFileName;
    int fLocale = 0;
    std::unique_ptr<TMemIniFile> fTexts;
};

} // namespace System
