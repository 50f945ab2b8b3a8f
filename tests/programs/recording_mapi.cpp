// A mail program that sends nothing. It describes each message in the environment variable MAPI_MESSAGE, and answers
// with the number in MAPI_RESULT.

#include "platform/rtl/simple_mapi.h"

#include <string>

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE, ULONG_PTR, lpMapiMessage message, FLAGS flags, ULONG)
{
    const auto describe = [](const MapiRecipDesc& person) {
        return "|" + std::to_string(person.ulRecipClass) + " " + person.lpszName + " <" + person.lpszAddress + ">";
    };
    std::string record = std::to_string(flags) + "|" + message->lpszSubject + "|" + message->lpszNoteText +
                         describe(*message->lpOriginator);
    for (ULONG index = 0; index < message->nRecipCount; ++index)
        record += describe(message->lpRecips[index]);
    SetEnvironmentVariableA("MAPI_MESSAGE", record.c_str());

    char result[16] = "0";
    GetEnvironmentVariableA("MAPI_RESULT", result, sizeof result);
    return std::stoul(result);
}
