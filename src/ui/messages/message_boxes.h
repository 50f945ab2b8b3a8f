#pragma once

#include "platform/forms/dialogs.h"

// `type` and the results are the MB_ flags and button ids of Windows. A box without a caption of its own has the
// application's title. In a format, %s takes a `const wchar_t*`.

namespace BTL {

BTL_API int MessageBoxW(const wchar_t* text, int type);
BTL_API int MessageBoxW(const wchar_t* text, const wchar_t* caption, int type);
BTL_API int MessageBox1(const UnicodeString& text, int type);

// The formats may hold backslash escapes. The text is cut at 4,095 characters.

BTL_API int MessageBox1_VA(const UnicodeString& format, int type, ...);
BTL_API int MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int type, ...);

// The same with string resources of this library, else of the program. A missing one is the empty text.

BTL_API int LoadMessageBox1(int textId, int type);
BTL_API int LoadMessageBox2(int textId, int captionId, int type);
BTL_API int LoadMessageBox1_VA(int textId, int type, ...);
BTL_API int LoadMessageBox2_VA(int textId, int captionId, int type, ...);

} // namespace BTL

/// The boxes of Ci18nRep, for texts that need no look-up. A formatted text is cut at 1,023 characters.
class BTL_API CMsgBoxExRep {
public:
    CMsgBoxExRep() = delete;

    static int MessageBox1(const UnicodeString& text, int type);
    static int MessageBox2(const UnicodeString& text, const UnicodeString& caption, int type);
    static int MessageBox3(const UnicodeString& text, const UnicodeString& caption, int type);
    static int MessageBox1_VA(const UnicodeString& format, int type, ...);
    static int MessageBox2_VA(const UnicodeString& format, const UnicodeString& caption, int type, ...);
    static int MessageBox3_VA(const UnicodeString& format, const UnicodeString& caption, int type, ...);

    // A help context other than 0 adds the help button.

    static int MessageDlg(const UnicodeString& text, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext);
    static int MessageDlg_VA(const UnicodeString& format, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpContext,
                             ...);

    [[noreturn]] static void ThrowMessage(const UnicodeString& message, int helpContext);
};
