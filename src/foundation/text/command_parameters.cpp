#include "foundation/text/command_parameters.h"

#include "foundation/text/characters.h"
#include "foundation/text/raw_text.h"
#include "foundation/text/searching.h"

namespace BTL {
namespace {

/// A command with its parameter. `pos` is 0 when the command is missing.
template <Twin Text>
struct Occurrence {
    int pos = 0;
    int length = 0;
    Text parameter{};
};

template <Twin Text>
Occurrence<Text> FindCommand(const Text& text, const Text& command, CharOf<Text> open, CharOf<Text> close,
                             CharOf<Text> escape)
{
    const int pos = GetCommandPosition(text, command);
    if (pos == 0)
        return {};
    int end = pos + command.Length();
    const Text parameter = GetSubString(text, end, true, open, close, escape);
    return {pos, end - pos, parameter};
}

} // namespace

template <Twin Text>
int GetCommandPosition(const Text& text, TextArg<Text> command)
{
    const auto wordGoesOn = [&text](int pos) {
        return pos <= text.Length() && IsMarked(UTL::GetWordChars2W(), text[pos]);
    };
    int pos = text.Pos(command);
    while (pos > 0 && wordGoesOn(pos + command.Length()))
        pos = text.Pos(command, pos + 1);
    return pos;
}

template <Twin Text>
Text GetCommandParameter(const Text& text, TextArg<Text> command, CharOf<Text> open, CharOf<Text> close,
                         CharOf<Text> escape)
{
    return FindCommand(text, command, open, close, escape).parameter;
}

bool GetCommandParameter2(UnicodeString& parameter, const UnicodeString& text, const UnicodeString& command,
                          wchar_t open, wchar_t close, wchar_t escape)
{
    const auto found = FindCommand(text, command, open, close, escape);
    if (found.pos > 0)
        parameter = found.parameter;
    return found.pos > 0;
}

template <Twin Text>
Text CutCommandParameter(Text& text, TextArg<Text> command, CharOf<Text> open, CharOf<Text> close, CharOf<Text> escape)
{
    const auto found = FindCommand(text, command, open, close, escape);
    if (!found.parameter.IsEmpty())
        text.Delete(found.pos, found.length);
    return found.parameter;
}

template <Twin Text>
bool CutCommand(Text& text, TextArg<Text> command)
{
    const int pos = GetCommandPosition(text, command);
    text.Delete(pos, command.Length());
    return pos > 0;
}

bool CutCommand(UnicodeString& text, UnicodeString& parameter, const UnicodeString& command, wchar_t open,
                wchar_t close, wchar_t escape)
{
    const auto found = FindCommand(text, command, open, close, escape);
    text.Delete(found.pos, found.length);
    parameter = found.parameter;
    return found.pos > 0;
}

#define INSTANTIATE(Text)                                                                                              \
    template int GetCommandPosition(const Text&, const Text&);                                                         \
    template Text GetCommandParameter(const Text&, const Text&, CharOf<Text>, CharOf<Text>, CharOf<Text>);             \
    template Text CutCommandParameter(Text&, const Text&, CharOf<Text>, CharOf<Text>, CharOf<Text>);                   \
    template bool CutCommand(Text&, const Text&);

BTL_INSTANTIATE_TWINS(INSTANTIATE)

} // namespace BTL
