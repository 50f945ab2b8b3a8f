#pragma once

#include "platform/forms/dialogs.h"
#include "platform/rtl/string_list.h"

#include <cstdarg>

namespace BTL {

/// A source of texts by number, with the lists, boxes and exceptions that are made of them. The _V and _VA forms use
/// the text as a printf format, in which %s takes a `const wchar_t*`.
class BTL_API AID_Strings {
public:
    virtual ~AID_Strings() = default;

    /// Has a body, which gives the empty text.
    virtual UnicodeString GetString(int id) = 0;
    /// `def` in the place of an empty text.
    virtual UnicodeString GetStringDef(int id, const UnicodeString& def);
    UnicodeString GetString_V(int id, va_list arguments);
    UnicodeString GetString_VA(int id, ...);

    // These three ask the text service, in its current section, and not GetString().

    /// Without the brackets around it.
    UnicodeString GetCommaText(int id);
    void GetStrings(int id, TStrings* list);
    /// Each name has its value, an integer, in the place of an object.
    void GetStringsEx(int namesId, int valuesId, TStrings* list);

    // `type` and the results are those of Windows. The caption is the application's title (1), a text (2) or given (3).

    int MessageBoxW(const UnicodeString& text, int type);
    int MessageBox1(int textId, int type);
    int MessageBox2(int textId, int captionId, int type);
    int MessageBox3(int textId, const UnicodeString& caption, int type);
    int MessageBox1_V(int textId, int type, va_list arguments);
    int MessageBox2_V(int textId, int captionId, int type, va_list arguments);
    int MessageBox3_V(int textId, const UnicodeString& caption, int type, va_list arguments);
    int MessageBox1_VA(int textId, int type, ...);
    int MessageBox2_VA(int textId, int captionId, int type, ...);
    int MessageBox3_VA(int textId, const UnicodeString& caption, int type, ...);

    // A help context adds no button here.

    int MessageDlg(int id, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext);
    int MessageDlg_V(int id, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext, va_list arguments);
    int MessageDlg_VA(int id, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext, ...);

    [[noreturn]] void ThrowMessage(const UnicodeString& message, int helpContext);
    [[noreturn]] void ThrowMessage(int id, int helpContext);
    [[noreturn]] void ThrowMessage_V(int id, int helpContext, va_list arguments);
    [[noreturn]] void ThrowMessage_VA(int id, int helpContext, ...);

    /// The entered text, or the default when the user cancels.
    UnicodeString InputBox(int captionId, int promptId, const UnicodeString& defaultText);
    UnicodeString InputBox(int captionId, int promptId, int defaultId);
    /// The field starts empty. `value` changes only when the user confirms, which gives true.
    bool InputQuery(int captionId, int promptId, UnicodeString& value);
};

} // namespace BTL
