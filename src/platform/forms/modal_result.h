#pragma once

#include "platform/rtl/type_info.h"

namespace System {

/// How a dialog was closed: one of these, or any other number. Up to mrHelp they equal the button ids of Windows.
enum TModalResult : int {
    mrNone,
    mrOk,
    mrCancel,
    mrAbort,
    mrRetry,
    mrIgnore,
    mrYes,
    mrNo,
    mrClose,
    mrHelp,
    mrAll = 12,
    mrNoToAll,
    mrYesToAll
};

inline constexpr TIdentifier kModalResultIdentifiers[] = {
    {L"mrNone", mrNone},        {L"mrOk", mrOk},         {L"mrCancel", mrCancel}, {L"mrAbort", mrAbort},
    {L"mrRetry", mrRetry},      {L"mrIgnore", mrIgnore}, {L"mrYes", mrYes},       {L"mrNo", mrNo},
    {L"mrClose", mrClose},      {L"mrHelp", mrHelp},     {L"mrAll", mrAll},       {L"mrNoToAll", mrNoToAll},
    {L"mrYesToAll", mrYesToAll}};

constexpr TTypeInfo DescribeType(TModalResult)
{
    return {.Kind = tkInteger, .Name = L"TModalResult", .Identifiers = kModalResultIdentifiers};
}

} // namespace System
