#include "ui/progress/progress_info.h"

#include "platform/rtl/format.h"
#include "ui/progress/progress64_dialog.h"

namespace BTL {

AProgressInfo* AProgressInfo::InvisibleProgressInfo = nullptr;

void AProgressInfo::Prepare(std::int64_t max, bool, bool, const UnicodeString& caption, const UnicodeString& text1,
                            const UnicodeString& text2, const UnicodeString& lines, int)
{
    setMax(max);
    setPosition(0);
    setCaption(caption);
    setText1(text1);
    setText2(text2);
    setTextLines(lines);
    setMessage({});
}

void AProgressInfo::Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                            const UnicodeString& text1, const UnicodeString& text2, TStrings* lines, int width)
{
    AProgressInfo::Prepare(max, checkUserCancel, showCancel, caption, text1, text2,
                           lines ? lines->GetText() : UnicodeString(), width);
}

void AProgressInfo::Start(std::int64_t max)
{
    setPosition(0);
    if (max != 0)
        setMax(max);
}

void AProgressInfo::IncPosition()
{
    setPosition(getPosition() + 1);
}

void AProgressInfo::SetProgressEndPosition()
{
    setPosition(getMax());
}

UnicodeString AProgressInfo::getText(int index) const
{
    return index == 1 ? getText1() : index == 2 ? getText2() : UnicodeString();
}

void AProgressInfo::setText(int index, UnicodeString text)
{
    if (index == 1)
        setText1(text);
    else if (index == 2)
        setText2(text);
}

void AProgressInfo::SetText_V(int index, const char* format, va_list arguments)
{
    setText(index, FormatTextV(format, arguments));
}

void AProgressInfo::SetText_V(int index, const wchar_t* format, va_list arguments)
{
    setText(index, FormatTextV(format, arguments));
}

void AProgressInfo::SetText_VA(int index, const char* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

void AProgressInfo::SetText_VA(int index, const wchar_t* format, ...)
{
    VA_ARGUMENTS(arguments, format);
    SetText_V(index, format, arguments);
}

AProgressInfo* AProgressInfo::Get(bool dialog)
{
    if (!dialog)
        return InvisibleProgressInfo;
    static CProgressInfoDialog shared(Application);
    shared.ResetUserCancel();
    return &shared;
}

void AProgressInfo::SetInvisibleProgressInfo(AProgressInfo* info)
{
    InvisibleProgressInfo = info;
}

CProgressInfoDialog::CProgressInfoDialog(TComponent* owner) : fOwner(owner), fForm(NewComponent<TProgress64DLG>(owner))
{}

CProgressInfoDialog::~CProgressInfoDialog()
{
    if (!fOwner)
        delete fForm;
}

void CProgressInfoDialog::ResetUserCancel()
{
    fForm->SetUserCancel(false);
}

std::int64_t CProgressInfoDialog::getMax() const
{
    return fForm->getMax();
}

void CProgressInfoDialog::setMax(std::int64_t value)
{
    fForm->setMax(value);
}

std::int64_t CProgressInfoDialog::getPosition() const
{
    return fForm->getPosition();
}

void CProgressInfoDialog::setPosition(std::int64_t value)
{
    fForm->setPosition(value);
}

UnicodeString CProgressInfoDialog::getCaption() const
{
    return fForm->GetCaption();
}

void CProgressInfoDialog::setCaption(UnicodeString text)
{
    fForm->SetCaption(text);
}

UnicodeString CProgressInfoDialog::getText1() const
{
    return fForm->getText1();
}

void CProgressInfoDialog::setText1(UnicodeString text)
{
    fForm->setText1(text);
}

UnicodeString CProgressInfoDialog::getText2() const
{
    return fForm->getText2();
}

void CProgressInfoDialog::setText2(UnicodeString text)
{
    fForm->setText2(text);
}

UnicodeString CProgressInfoDialog::getTextLines() const
{
    return fForm->getLines()->GetText();
}

void CProgressInfoDialog::setTextLines(UnicodeString text)
{
    fForm->getLines()->SetText(text);
}

bool CProgressInfoDialog::getUserCancel() const
{
    return fForm->GetUserCancel();
}

void CProgressInfoDialog::Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                                  const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines,
                                  int width)
{
    fForm->Prepare(max, checkUserCancel, showCancel, caption, text1, text2, lines, width);
}

void CProgressInfoDialog::Prepare(std::int64_t max, bool checkUserCancel, bool showCancel, const UnicodeString& caption,
                                  const UnicodeString& text1, const UnicodeString& text2, TStrings* lines, int width)
{
    fForm->Prepare(max, checkUserCancel, showCancel, caption, text1, text2, lines, width);
}

void CProgressInfoDialog::Start(std::int64_t max)
{
    fForm->Start(max);
}

void CProgressInfoDialog::Stop()
{
    fForm->Stop();
}

void CProgressInfoDialog::IncPosition()
{
    fForm->IncPosition(1);
}

} // namespace BTL
