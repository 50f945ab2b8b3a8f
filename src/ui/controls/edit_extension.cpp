#include "ui/controls/edit_extension.h"

#include "platform/rtl/scope_exit.h"
#include "platform/rtl/text_utils.h"
#include "ui/input/text_validators.h"
#include "ui/text/attributed_text.h"
#include "winservices/shell/shell.h"

namespace BTL {

namespace {

ATextValidator* SharedValidator(EEditValueType type)
{
    static CNumberTextValidator boolean(0, 1);
    static CNumberTextValidator integer(0, 0);
    static CFloatTextValidator floating(0, 0);
    static CCurrencyTextValidator currency;
    static CTimeTextValidator time;
    static CDateTextValidator date;
    switch (type) {
    case kEVT_Bool: return &boolean;
    case kEVT_Int: return &integer;
    case kEVT_Float: return &floating;
    case kEVT_Currency: return &currency;
    case kEVT_Time: return &time;
    case kEVT_Date:
    case kEVT_DateTime: return &date;
    default: return nullptr;
    }
}

/// An edit of several lines would start a line for these keys, or close its parent.
bool IsEnterOrEscape(const TMessage& message)
{
    const bool isKey = message.Msg == WM_KEYDOWN || message.Msg == WM_CHAR;
    return isKey && (message.WParam == VK_RETURN || message.WParam == L'\n' || message.WParam == VK_ESCAPE);
}

} // namespace

void CEditExtension::setAlignment(TAlignment value)
{
    if (std::exchange(alignment, value) != value)
        edit->RecreateWnd();
}

void CEditExtension::setTextHasAttributes(bool value)
{
    if (std::exchange(textHasAttributes, value) != value)
        edit->Invalidate();
}

void CEditExtension::setDragAcceptFiles(bool value)
{
    if (std::exchange(dragAcceptFiles, value) != value && edit->HandleAllocated())
        DragAcceptFiles(edit->GetHandle(), value);
}

void CEditExtension::setDragAcceptMultiFiles(bool value)
{
    setDragAcceptFiles(value);
    dragAcceptMultiFiles = value;
}

void CEditExtension::CreateParams(TCreateParams& params) const
{
    if (alignment != taLeftJustify)
        params.Style |= ES_MULTILINE | (alignment == taRightJustify ? ES_RIGHT : ES_CENTER);
    if (dragAcceptFiles)
        params.ExStyle |= WS_EX_ACCEPTFILES;
}

void CEditExtension::InitTextValidator()
{
    validator = edit && !edit->IsDesigning() ? SharedValidator(valueType) : nullptr;
    if (auto* number = dynamic_cast<CNumberTextValidator*>(validator)) {
        number->min = minValue;
        number->max = maxValue;
        number->required = required;
    }
}

void CEditExtension::Change()
{
    Prepare();
    if (validator)
        validator->Change(edit);
}

void CEditExtension::KeyDown(WORD& key, TShiftState shift)
{
    Prepare();
    if (validator)
        validator->KeyDown(edit, key, shift);
}

void CEditExtension::DoExit()
{
    Prepare();
    if (validator)
        validator->Exit(edit);
    edit->Invalidate();
}

bool CEditExtension::DefaultHandler(TMessage& message)
{
    if (alignment != taLeftJustify && IsEnterOrEscape(message))
        return true;
    if (!textHasAttributes)
        return false;
    // The edit of Windows does not repaint its text when the focus comes or goes.
    if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS)
        edit->Invalidate();
    if (message.Msg != WM_PAINT || edit->Focused())
        return false;

    if (message.WParam) {
        PaintAttributedText(reinterpret_cast<HDC>(message.WParam));
    } else {
        const HWND window = edit->GetHandle();
        PAINTSTRUCT paint;
        const HDC target = BeginPaint(window, &paint);
        const ScopeExit end([&] { EndPaint(window, &paint); });
        PaintAttributedText(target);
    }
    return true;
}

void CEditExtension::PaintAttributedText(HDC target) const
{
    TCanvas canvas(target);
    canvas.SetBrush(edit->GetBrush());
    canvas.SetFont(edit->GetFont());
    const TRect area = edit->GetClientRect();
    canvas.FillRect(area);
    DrawLineText(&canvas, area, edit->GetText(), taLeftJustify, true);
}

void CEditExtension::WMDropFiles(TMessage& message)
{
    TStringList files;
    WIN::DragQueryFiles(reinterpret_cast<HDROP>(message.WParam), &files);
    beforeDropFiles(edit, &files);
    if (files.GetCount() == 1) {
        const UnicodeString name = files.GetString(0);
        SetDropedFile(dragAcceptMultiFiles && name.Pos(L' ') ? AnsiQuotedStr(name, L'"') : name);
    } else if (dragAcceptMultiFiles) {
        SetDropedFile(files.GetCommaText());
    }
    afterDropFiles(edit, &files);
}

} // namespace BTL
