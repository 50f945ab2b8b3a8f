#pragma once

#include "platform/forms/form.h"
#include "winservices/files/ini_file_w.h"

namespace BTL {

/// The user's file with one form's place on the screen and the column widths of its named draw grids. What is missing
/// or does not fit leaves the form as it is. A layout that cannot be written is dropped without a report.
class BTL_API CFormIni : public WIN::CIniFileW {
public:
    /// An empty name stands for the form's.
    CFormIni(TForm* target, bool grids, UnicodeString fileName);
    virtual ~CFormIni() = default;

    virtual void Load();
    virtual void Save();
    /// These two switch `withGrids` on.
    virtual void LoadGrids();
    virtual void SaveGrids();
    virtual void LoadComponents();
    virtual void SaveComponents();
    /// These two say whether it is a grid, and its widths were applied or written.
    virtual bool LoadComponent(TComponent* component);
    virtual bool SaveComponent(TComponent* component);

    UnicodeString GetFormFile() const;

    TForm* form;
    bool withGrids;
    UnicodeString prefix;
    UnicodeString name;

private:
    void LoadPlacement();
    bool TryWrite(const UnicodeString& section, const std::function<void()>& write);
};

} // namespace BTL
