/*
 * Opens the add-in's two text files, one in the user's language and one in that of the host's
 * database, and looks texts up in them. A caller fills a CIDS with OpenIdsFiles and hands it to
 * UseTexts, which moves it into gTexts, where the lookup functions read.
 */
#include "addin/texts.h"

#include "addin/utility_add_in.h"
#include "host/proxies/database.h"
#include "platform/forms/dialogs.h"

namespace CVAPP {

namespace {

constexpr wchar_t kSection[] = L"ids_QUILLON";

CIDS gTexts;

std::unique_ptr<TVN_IDS> Open(const UnicodeString& language, const UnicodeString& failure, const UnicodeString& log)
{
    const AWU::AAddIn& addIn = AWU::ThisAddIn();
    try {
        auto texts = CreateIDSUP(addIn.GetAddInDataPath() + L"IDS\\", KL_getAddInIdsName(L"AddIn_Quillon", language));
        texts->SetLogPath(addIn.GetLogFolder());
        texts->SetLogName(log);
        texts->SetSect(kSection);
        return texts;
    } catch (const INIException& error) {
        MessageDlg(failure + Widen(error.what(), kUtf8CodePage), mtError, {mbOK});
        return nullptr;
    }
}

} // namespace

std::unique_ptr<TVN_IDS> OpenUiTexts()
{
    return Open(AWU::AAddIn::GetLanguage(), L"IDS file could not be opened: ", L"\\Log_IDS_Quillon.log");
}

std::unique_ptr<TVN_IDS> OpenDatabaseTexts()
{
    // The host is asked once, at the first call; later calls reuse that language for the life of
    // the module.
    static const UnicodeString language = AW::GetDatabaseLanguage();
    return Open(language, L"IDS_DB file could not be opened: ", L"\\Log_IDS_DB_Quillon.log");
}

bool OpenIdsFiles(CIDS& texts)
{
    texts.Ui = OpenUiTexts();
    // After a failure the second file is not tried, so the user gets one message and not two.
    if (texts.Ui)
        texts.Database = OpenDatabaseTexts();
    return texts.Ui && texts.Database;
}

void UseTexts(CIDS texts)
{
    gTexts = std::move(texts);
}

UnicodeString UiText(const UnicodeString& key)
{
    return gTexts.Ui ? gTexts.Ui->ValueS(key) : key;
}

UnicodeString DatabaseText(const UnicodeString& key)
{
    return DatabaseText(kSection, key);
}

UnicodeString DatabaseText(const UnicodeString& section, const UnicodeString& key)
{
    return gTexts.Database ? gTexts.Database->ValueS(section, key) : key;
}

} // namespace CVAPP
