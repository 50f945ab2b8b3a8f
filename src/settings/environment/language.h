#pragma once

#include "platform/rtl/strings.h"

namespace BTL {

enum ELanguage : int {
    kLanguageUnknown,
    kLanguageGerman,
    kLanguageEnglish,
    kLanguageDutch,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageSpanish,
    kLanguageHungarian,
    kLanguageRomanian,
    kLanguageKlingon, ///< For testing translations.
};

/// The acronym as it is written in the file, or "de". An empty file name means the user's "Language.ini".
BTL_API UnicodeString ReadLanguage(const UnicodeString& file = {});
/// Also makes the language the current one, unless the write raises.
BTL_API void WriteLanguage(const UnicodeString& acronym, const UnicodeString& file = {});

// The current language is German at first, and is never unknown.

/// Makes the language of the user's "Language.ini" the current one.
BTL_API void SetDefLanguage();
BTL_API void SetCurLanguage(ELanguage language);
BTL_API void SetCurrLanguage(ELanguage language);
BTL_API ELanguage GetCurLanguage();
BTL_API ELanguage GetCurrLanguage();
BTL_API UnicodeString GetCurLanguageA3Acronym();
BTL_API UnicodeString GetCurrLanguageA3Acronym();

/// The acronym may have any case.
BTL_API ELanguage GetLanguage(const UnicodeString& acronym);
/// "DE", "German" and "ger"; all empty for an unknown language.
BTL_API UnicodeString GetLanguageAcronym(ELanguage language);
BTL_API UnicodeString GetI18NLanguageName(ELanguage language);
BTL_API UnicodeString GetLanguageA3Acronym(ELanguage language);

// These folders are created.
BTL_API UnicodeString GetI18NLanguageDataPath();
BTL_API UnicodeString GetI18NLanguageDataPath(ELanguage language);
BTL_API UnicodeString GetI18NLanguageBinPath(ELanguage language);

} // namespace BTL
