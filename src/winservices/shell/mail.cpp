#include "winservices/shell/mail.h"

#include "foundation/core/localized_texts.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/rtl/simple_mapi.h"
#include "winservices/library_text.h"

namespace BTL {
namespace {

const wchar_t* FailureKey(ULONG result)
{
    switch (result) {
    case MAPI_E_USER_ABORT: return L"kIDS_MAPI_E_USER_ABORT";
    case MAPI_E_LOGIN_FAILURE: return L"kIDS_MAPI_E_LOGIN_FAILURE";
    case MAPI_E_INSUFFICIENT_MEMORY: return L"kIDS_MAPI_E_INSUFFICIENT_MEMORY";
    case MAPI_E_TOO_MANY_FILES: return L"kIDS_MAPI_E_TOO_MANY_FILES";
    case MAPI_E_TOO_MANY_RECIPIENTS: return L"kIDS_MAPI_E_TOO_MANY_RECIPIENTS";
    case MAPI_E_ATTACHMENT_NOT_FOUND: return L"kIDS_MAPI_E_ATTACHMENT_NOT_FOUND";
    case MAPI_E_ATTACHMENT_OPEN_FAILURE: return L"kIDS_MAPI_E_ATTACHMENT_OPEN_FAILURE";
    case MAPI_E_UNKNOWN_RECIPIENT: return L"kIDS_MAPI_E_UNKNOWN_RECIPIENT";
    case MAPI_E_BAD_RECIPTYPE: return L"kIDS_MAPI_E_BAD_RECIPTYPE";
    case MAPI_E_TEXT_TOO_LARGE: return L"kIDS_MAPI_E_TEXT_TOO_LARGE";
    case MAPI_E_AMBIGUOUS_RECIPIENT: return L"kIDS_MAPI_E_AMBIGUOUS_RECIPIENT";
    default: return L"kIDS_MAPI_E_FAILURE";
    }
}

/// MAPI only reads the texts, although its records do not say so.
char* Borrow(const AnsiString& text)
{
    return const_cast<char*>(text.c_str());
}

MapiRecipDesc Person(ULONG role, const AnsiString& name, const AnsiString& address)
{
    return {0, role, Borrow(name), Borrow(address), 0, nullptr};
}

} // namespace

int SendEMail(const AnsiString& subject, const AnsiString& text, const AnsiString& senderName,
              const AnsiString& senderAddress, const AnsiString& recipientName, const AnsiString& recipientAddress,
              const AnsiString& secondName, const AnsiString& secondAddress, bool showDialog)
{
    MapiRecipDesc sender = Person(MAPI_ORIG, senderName, senderAddress);
    MapiRecipDesc recipients[] = {Person(MAPI_TO, recipientName, recipientAddress),
                                  Person(MAPI_TO, secondName, secondAddress)};
    MapiMessage message{};
    message.lpszSubject = Borrow(subject);
    message.lpszNoteText = Borrow(text);
    message.lpOriginator = &sender;
    message.nRecipCount = secondAddress.IsEmpty() ? 1 : 2;
    message.lpRecips = recipients;

    const ULONG result = MapiSendMail(0, Application ? Application->GetHandle() : nullptr, message,
                                      showDialog ? MAPI_LOGON_UI | MAPI_DIALOG : 0, 0);
    if (result != SUCCESS_SUCCESS && g_IDS) {
        g_IDS->SetSect(kLibrarySection);
        Ci18nRep::MessageDlg(FailureKey(result), mtError, {mbOK}, 0);
    }
    return static_cast<int>(result);
}

} // namespace BTL
