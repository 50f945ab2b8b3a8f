#pragma once

#include "platform/rtl/strings.h"

#include <concepts>
#include <type_traits>

namespace BTL {

/// Most text functions exist for both string types. Each is one template, exported for the two; the first text argument
/// selects the twin and must be a string object, while the others may be anything that converts.
template <typename Text>
concept Twin = std::same_as<Text, UnicodeString> || std::same_as<Text, AnsiString>;

template <typename Text>
using CharOf = typename Text::value_type;

/// A further text argument of a twin.
template <typename Text>
using TextArg = const std::type_identity_t<Text>&;

} // namespace BTL

/// Instantiates what the macro `List(Text)` lists for both string types.
#define BTL_INSTANTIATE_TWINS(List) List(UnicodeString) List(AnsiString)
