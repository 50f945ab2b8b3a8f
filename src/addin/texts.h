#pragma once

#include "platform/texts/text_service.h"

namespace CVAPP {

/// The add-in's texts, in the user's language and in that of the host's database.
struct CIDS {
    std::unique_ptr<TVN_IDS> Ui;
    std::unique_ptr<TVN_IDS> Database;
};

/// Null, after a message, when the file cannot be opened.
std::unique_ptr<TVN_IDS> OpenUiTexts();
std::unique_ptr<TVN_IDS> OpenDatabaseTexts();
/// True when both opened.
bool OpenIdsFiles(CIDS& texts);

/// Makes these the texts that the functions below give. Until then, those give the key.
void UseTexts(CIDS texts);

UnicodeString UiText(const UnicodeString& key);
/// For texts that are stored in the host's database, or that name something in it.
UnicodeString DatabaseText(const UnicodeString& key);
UnicodeString DatabaseText(const UnicodeString& section, const UnicodeString& key);

} // namespace CVAPP

namespace AWU {

/// A text of the utility layer, which the base library's text service holds.
inline UnicodeString UtilityText(const UnicodeString& key)
{
    return I18N_Value(L"ids_AWU", key);
}

} // namespace AWU
