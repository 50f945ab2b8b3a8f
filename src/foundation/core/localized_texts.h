#pragma once

#include "platform/rtl/set.h"
#include "platform/rtl/strings.h"

// Defined in platform/forms/dialogs.h, which those who only look up texts can do without.
namespace System {
enum TMsgDlgType : unsigned char;
enum TMsgDlgBtn : unsigned char;
using TMsgDlgButtons = Set<TMsgDlgBtn>;
} // namespace System

/// Texts and message boxes by key. Without a text service, each operation gives or shows a diagnostic text instead.
///
/// Operations without a section read the service's current one. Those with a section make it the current one, for
/// everybody; only MessageBox1 does not. The _VA forms use the text as a printf format, in which %s takes a
/// `const wchar_t*`; their boxes cut the result at 1,023 characters.
class BTL_API Ci18nRep {
public:
    Ci18nRep() = delete;

    static UnicodeString GetString(const UnicodeString& key);
    static UnicodeString GetString(const UnicodeString& section, const UnicodeString& key);
    /// Beware: a first further argument that is a text selects the overload with a section.
    static UnicodeString GetString_VA(UnicodeString key, ...);
    static UnicodeString GetString_VA(const UnicodeString& section, UnicodeString key, ...);

    // `flags` and the results are those of the Windows message box. The caption is the application's title (1), the
    // text of a key (2) or given (3).

    static int MessageBox1(const UnicodeString& key, int flags);
    static int MessageBox1(const UnicodeString& section, const UnicodeString& key, int flags);
    static int MessageBox2(const UnicodeString& textKey, const UnicodeString& captionKey, int flags);
    static int MessageBox3(const UnicodeString& key, const UnicodeString& caption, int flags);
    static int MessageBox1_VA(const UnicodeString& key, int flags, ...);
    static int MessageBox1_VASect(const UnicodeString& section, const UnicodeString& key, int flags, ...);
    static int MessageBox2_VA(const UnicodeString& textKey, const UnicodeString& captionKey, int flags, ...);
    static int MessageBox3_VA(const UnicodeString& key, const UnicodeString& caption, int flags, ...);
    static int MessageBox3_VASect(const UnicodeString& section, const UnicodeString& key, const UnicodeString& caption,
                                  int flags, ...);

    // A help context other than 0 adds the help button.

    static int MessageDlg(const UnicodeString& key, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
    static int MessageDlg_VA(const UnicodeString& key, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, ...);
};
