/*
 * Shows message boxes and dialogs for literal, formatted and resource texts. The functions in the
 * namespace funnel into one MessageBoxW() overload, which chooses between the application object
 * and a box without an owner. The methods of CMsgBoxExRep pass their boxes on to these functions,
 * but format differently: escape sequences are expanded only by the free functions.
 */
#include "ui/messages/message_boxes.h"

#include "foundation/text/quoting.h"
#include "platform/forms/application.h"
#include "platform/rtl/format.h"
#include "platform/rtl/resource_strings.h"

namespace {

UnicodeString FormatEscaped(const UnicodeString& format, va_list arguments)
{
    constexpr int kMaxLength = 4095;
    // Escapes are expanded in the format before the arguments are inserted, so a path such as
    // C:\new passed as an argument keeps its backslash.
    return FormatTextV(BTL::ApplyEscapeSequences(format).c_str(), arguments, kMaxLength);
}

UnicodeString FormatPlain(const UnicodeString& format, va_list arguments)
{
    constexpr int kMaxLength = 1023;
    // Backslash sequences in the format stay as they are, and the length limit is lower than in
    // FormatEscaped().
    return FormatTextV(format.c_str(), arguments, kMaxLength);
}

} // namespace

namespace BTL {

int MessageBoxW(const wchar_t* text, int type)
{
    // The third argument selects the overload below. Without an application object there is no
    // title, and the caption is null.
    return MessageBoxW(text, Application ? Application->GetTitle().c_str() : nullptr, type);
}

int MessageBoxW(const wchar_t* text, const wchar_t* caption, int type)
{
    // The application object may be null, and then the box gets no owner window.
    return Application ? Application->MessageBox(text, caption, type) : ShowMessageBox(nullptr, text, caption, type);
}

int MessageBox1(const UnicodeString& text, int type)
{
    return MessageBoxW(text.c_str(), type);
}

int MessageBox1_VA(const UnicodeString& format, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    return MessageBox1(FormatEscaped(format, arguments), type);
}

int MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    // The formatted temporary lives until the call returns, so its pointer is valid while the box
    // is open. Storing the pointer in a variable first would leave it dangling.
    return MessageBoxW(FormatEscaped(format, arguments).c_str(), caption.c_str(), type);
}

int LoadMessageBox1(int textId, int type)
{
    // The resource text is shown as stored: neither placeholders nor escapes are processed, unlike
    // in LoadMessageBox1_VA().
    return MessageBox1(LoadStr(textId), type);
}

int LoadMessageBox2(int textId, int captionId, int type)
{
    return MessageBoxW(LoadStr(textId).c_str(), LoadStr(captionId).c_str(), type);
}

int LoadMessageBox1_VA(int textId, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    return MessageBox1(FormatEscaped(LoadStr(textId), arguments), type);
}

int LoadMessageBox2_VA(int textId, int captionId, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    const UnicodeString text = FormatEscaped(LoadStr(textId), arguments);
    // Only the text takes the arguments; the caption is shown as loaded.
    return MessageBoxW(text.c_str(), LoadStr(captionId).c_str(), type);
}

} // namespace BTL

int CMsgBoxExRep::MessageBox1(const UnicodeString& text, int type)
{
    return BTL::MessageBox1(text, type);
}

int CMsgBoxExRep::MessageBox2(const UnicodeString& text, const UnicodeString& caption, int type)
{
    return BTL::MessageBoxW(text.c_str(), caption.c_str(), type);
}

int CMsgBoxExRep::MessageBox3(const UnicodeString& text, const UnicodeString& caption, int type)
{
    // Gives the same box as MessageBox2(). AID_Strings calls this one, so a change here affects
    // its captioned boxes too.
    return MessageBox2(text, caption, type);
}

int CMsgBoxExRep::MessageBox1_VA(const UnicodeString& format, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    return MessageBox1(FormatPlain(format, arguments), type);
}

int CMsgBoxExRep::MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    return MessageBox2(FormatPlain(format, arguments), caption, type);
}

int CMsgBoxExRep::MessageBox3_VA(const UnicodeString& format, const UnicodeString& caption, int type, ...)
{
    VA_ARGUMENTS(arguments, type);
    return MessageBox3(FormatPlain(format, arguments), caption, type);
}

int CMsgBoxExRep::MessageDlg(const UnicodeString& text, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext)
{
    // The set was passed by value, so adding the button does not alter the caller's set. A context
    // of 0 means no help, and the buttons stay as requested.
    if (helpContext != 0)
        buttons.Include(mbHelp);
    return System::MessageDlg(text, dlgType, buttons, helpContext);
}

int CMsgBoxExRep::MessageDlg_VA(const UnicodeString& format, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                                int helpContext, ...)
{
    VA_ARGUMENTS(arguments, helpContext);
    // Goes through the method above and not straight to System, so that the help button is added
    // here as well.
    return MessageDlg(FormatPlain(format, arguments), dlgType, buttons, helpContext);
}

void CMsgBoxExRep::ThrowMessage(const UnicodeString& message, int helpContext)
{
    throw Exception(message, helpContext);
}
