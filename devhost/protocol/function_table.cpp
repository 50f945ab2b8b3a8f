/*
 * Keeps the host's functions by name, and counts, records and fails their calls. Fetch only hands
 * out an address; each later call passes through Admit, which decides whether the implementation
 * runs. A planned failure waits there until its call comes, and strikes once.
 */
#include "devhost/protocol/function_table.h"

#include "platform/rtl/scope_exit.h"

namespace DevHost {

AW::UntypedFunction FunctionTable::Fetch(const char* className, const char* methodName)
{
    const std::string name = NameOf(className, methodName);
    // Counted before the search, so requests for functions that are omitted or not offered count
    // as well.
    ++fFetchCounts[name];
    const auto found = fEntries.find(name);
    return found == fEntries.end() || fOmitted.contains(name) ? nullptr : found->second->GetAddress();
}

void FunctionTable::FailCall(std::int64_t ordinal, Failure failure)
{
    FailFunction({}, failure, ordinal);
}

void FunctionTable::FailFunction(const std::string& name, Failure failure, std::int64_t ordinal)
{
    if (!name.empty() && !fEntries.contains(name))
        throw HostError(L"There is no host function " + UnicodeString(name) + L".");
    fPlannedFailure = PlannedFailure{name, ordinal, failure};
    fFailedFunction.clear();
}

int FunctionTable::GetFetchCount(const std::string& name) const
{
    const auto found = fFetchCounts.find(name);
    return found == fFetchCounts.end() ? 0 : found->second;
}

std::map<std::string, std::int64_t> FunctionTable::GetCallCounts() const
{
    std::map<std::string, std::int64_t> counts;
    // Serving a function already creates its counter at zero, so the uncalled ones have to be
    // sifted out.
    for (const auto& [name, calls] : fCallCounts)
        if (calls > 0)
            counts.emplace(name, calls);
    return counts;
}

std::vector<std::string> FunctionTable::Record(const std::function<void()>& action)
{
    std::vector<std::string> calls;
    const ScopedValue recording(fRecording, &calls);
    action();
    return calls;
}

std::string FunctionTable::NameOf(const char* className, const char* methodName)
{
    return std::string(className) + "." + methodName;
}

bool FunctionTable::Admit(const std::string& name, Fails fails)
{
    ++fCallCount;
    if (fRecording)
        fRecording->push_back(name);

    // Calls that can never fail are counted and recorded above, but do not use up the ordinal.
    if (!fPlannedFailure || fails == Fails::Never)
        return true;
    if (!fPlannedFailure->Function.empty() && fPlannedFailure->Function != name)
        return true;
    // With an ordinal of 3, two matching calls lower it to 2 and 1 and pass; the third reaches 0
    // and fails.
    if (--fPlannedFailure->CallsLeft > 0)
        return true;

    const Failure kind = fPlannedFailure->Kind;
    // Cleared before failing, so that the calls that follow go through again.
    fPlannedFailure.reset();
    fFailedFunction = name;
    fLastErrorText = L"The host was made to fail in " + UnicodeString(name) + L".";
    if (kind == Failure::Refusal && fails == Fails::AlsoByResult)
        return false;
    throw HostError(fLastErrorText);
}

} // namespace DevHost
