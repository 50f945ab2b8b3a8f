#pragma once

#include "host/protocol/host_functions.h"
#include "platform/rtl/exceptions.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace DevHost {

/// The add-in asked for something that the protocol does not allow, or a call was made to fail.
DECLARE_EXCEPTION(HostError, Exception);

enum class Failure {
    Exception,
    /// The result says no, and the last error text says why. A function that has no such result raises instead.
    Refusal,
};

/// How a function can fail.
enum class Fails {
    ByException,
    AlsoByResult, ///< False, null or 0 means "refused".
    Never,        ///< It is called from destructors, which could do nothing about it.
};

/// The functions that the add-in can fetch, by "Class.Method". Tests watch the calls here, and make them fail.
///
/// The add-in keeps what it has fetched, so Omit only works before a function's first use.
class FunctionTable {
public:
    /// Offers a function, or gives one that is already offered another implementation.
    template <typename Function>
    void Serve(std::function<typename Function::Signature> implementation, Fails fails = Fails::ByException)
    {
        const std::string name = NameOf(Function::kClassName, Function::kMethodName);
        fEntries.erase(name);
        fEntries[name] = std::make_unique<TypedEntry<Function, typename Function::Signature>>(
            *this, name, fails, std::move(implementation));
    }

    /// Null for a function that is not offered.
    AW::UntypedFunction Fetch(const char* className, const char* methodName);

    void Omit(const std::string& name) { fOmitted.insert(name); }

    /// Makes the `ordinal`-th call from now fail, counting from 1. It replaces a failure that is still waiting.
    void FailCall(std::int64_t ordinal, Failure failure);
    /// The same, counting only the calls of one function.
    void FailFunction(const std::string& name, Failure failure, std::int64_t ordinal = 1);
    /// The function that the last FailCall or FailFunction has hit; empty until then.
    const std::string& GetFailedFunction() const { return fFailedFunction; }

    std::int64_t GetCallCount() const { return fCallCount; }
    /// The calls of each function since the table was made, by name; functions never called are left out.
    std::map<std::string, std::int64_t> GetCallCounts() const;
    int GetFetchCount(const std::string& name) const;
    /// The names of the functions that are called while `action` runs.
    std::vector<std::string> Record(const std::function<void()>& action);

    const UnicodeString& GetLastErrorText() const { return fLastErrorText; }
    void SetLastErrorText(UnicodeString text) { fLastErrorText = std::move(text); }

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual AW::UntypedFunction GetAddress() const = 0;
    };

    template <typename Function, typename Signature>
    class TypedEntry;

    /// The add-in calls plain functions without a context, so each finds its entry through a static.
    template <typename Function, typename Result, typename... Arguments>
    class TypedEntry<Function, Result(Arguments...)> : public Entry {
    public:
        TypedEntry(FunctionTable& table, std::string name, Fails fails, std::function<Result(Arguments...)> body)
            : fTable(table), fName(std::move(name)), fCalls(table.fCallCounts[fName]), fFails(fails),
              fBody(std::move(body))
        {
            smCurrent = this;
        }
        ~TypedEntry() override { smCurrent = nullptr; }

        AW::UntypedFunction GetAddress() const override { return reinterpret_cast<AW::UntypedFunction>(&Call); }

    private:
        static Result Call(Arguments... arguments)
        {
            if (!smCurrent)
                throw HostError(L"The host is gone.");
            ++smCurrent->fCalls; // Here rather than by name in Admit, which would cost a search a call.
            if (!smCurrent->fTable.Admit(smCurrent->fName, smCurrent->fFails))
                return Result();
            return smCurrent->fBody(arguments...);
        }

        static inline TypedEntry* smCurrent = nullptr;

        FunctionTable& fTable;
        std::string fName;
        std::int64_t& fCalls;
        Fails fFails;
        std::function<Result(Arguments...)> fBody;
    };

    struct PlannedFailure {
        std::string Function; ///< Empty for any.
        std::int64_t CallsLeft;
        Failure Kind;
    };

    static std::string NameOf(const char* className, const char* methodName);

    /// Counts a call. False when it is to be refused; raises when it is to fail by exception.
    bool Admit(const std::string& name, Fails fails);

    std::map<std::string, std::unique_ptr<Entry>> fEntries;
    std::set<std::string> fOmitted;
    std::map<std::string, int> fFetchCounts;
    /// Kept apart from the entries, which a function that is served again replaces.
    std::map<std::string, std::int64_t> fCallCounts;
    std::int64_t fCallCount = 0;
    std::vector<std::string>* fRecording = nullptr;
    std::optional<PlannedFailure> fPlannedFailure;
    std::string fFailedFunction;
    UnicodeString fLastErrorText;
};

} // namespace DevHost
