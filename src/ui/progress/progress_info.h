#pragma once

#include "platform/rtl/string_list.h"

#include <cstdarg>
#include <cstdint>

class TProgress64DLG;

namespace System {
class TComponent;
}

namespace BTL {

/// Where long-running code reports its progress. By itself it shows and keeps nothing; an implementation that overrides
/// the getters and setters has the other operations with them.
class BTL_API AProgressInfo {
public:
    virtual ~AProgressInfo() = default;

    virtual std::int64_t getMax() const { return 0; }
    virtual void setMax(std::int64_t) {}
    virtual std::int64_t getPosition() const { return 0; }
    virtual void setPosition(std::int64_t) {}
    virtual UnicodeString getCaption() const { return {}; }
    virtual void setCaption(UnicodeString) {}
    virtual UnicodeString getText1() const { return {}; }
    virtual void setText1(UnicodeString) {}
    virtual UnicodeString getText2() const { return {}; }
    virtual void setText2(UnicodeString) {}
    virtual UnicodeString getTextLines() const { return {}; }
    virtual void setTextLines(UnicodeString) {}
    virtual UnicodeString getMessage() const { return {}; }
    virtual void setMessage(UnicodeString) {}
    virtual bool getUserCancel() const { return false; }

    virtual void Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                         const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines, int width);
    /// `lines` may be null.
    virtual void Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                         const UnicodeString& text1, const UnicodeString& text2, TStrings* lines, int width);
    /// With 0 the maximum stays.
    virtual void Start(std::int64_t max);
    virtual void Stop() {}
    virtual void IncPosition();
    virtual void SetProgressEndPosition();

    // An index other than 1 and 2 has no text.

    UnicodeString getText(int index) const;
    void setText(int index, UnicodeString text);
    void SetText_V(int index, const char* format, va_list arguments);
    void SetText_V(int index, const wchar_t* format, va_list arguments);
    void SetText_VA(int index, const char* format, ...);
    void SetText_VA(int index, const wchar_t* format, ...);

    /// The process's dialog, with an earlier cancel forgotten; or else the invisible instance, which may be null.
    static AProgressInfo* Get(bool dialog);
    /// The instance stays the caller's, who passes null before destroying it.
    static void SetInvisibleProgressInfo(AProgressInfo* info);

    static AProgressInfo* InvisibleProgressInfo;
};

/// Shows the progress in a TProgress64DLG, whose EProgressException passes through. A message is dropped.
class BTL_API CProgressInfoDialog : public AProgressInfo {
public:
    /// The form is the owner's; without one, this object's.
    explicit CProgressInfoDialog(TComponent* owner);
    CProgressInfoDialog(const CProgressInfoDialog&) = delete;
    CProgressInfoDialog& operator=(const CProgressInfoDialog&) = delete;
    ~CProgressInfoDialog() override;

    void ResetUserCancel();

    std::int64_t getMax() const override;
    void setMax(std::int64_t value) override;
    std::int64_t getPosition() const override;
    void setPosition(std::int64_t value) override;
    UnicodeString getCaption() const override;
    void setCaption(UnicodeString text) override;
    UnicodeString getText1() const override;
    void setText1(UnicodeString text) override;
    UnicodeString getText2() const override;
    void setText2(UnicodeString text) override;
    UnicodeString getTextLines() const override;
    void setTextLines(UnicodeString text) override;
    bool getUserCancel() const override;
    void Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines,
                 int width) override;
    void Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, TStrings* lines, int width) override;
    void Start(std::int64_t max) override;
    void Stop() override;
    void IncPosition() override;

private:
    TComponent* fOwner;
    TProgress64DLG* fForm;
};

} // namespace BTL
