#pragma once

#include "platform/rtl/object.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace System {

/// Stands for one member function. Its address is the function's identity within a module.
struct TMethodCode {
    const std::type_info* Signature;
};

/// An event's value without its type: what property tables read and write. Empty when both parts are null.
struct TMethod {
    const TMethodCode* Code = nullptr;
    void* Data = nullptr;

    bool operator==(const TMethod&) const = default;
};

namespace Detail {

template <typename Signature>
struct TypedMethodCode;

template <typename Result, typename... Arguments>
struct TypedMethodCode<Result(Arguments...)> : TMethodCode {
    Result (*Invoke)(void* data, Arguments...);
};

template <auto Method, typename Owner, typename Result, typename... Arguments>
struct MethodThunk {
    using Class = Owner;
    using Signature = Result(Arguments...);
    // A framework object is held by its TObject part, because that is all a reader knows of it.
    using Held = std::conditional_t<std::is_base_of_v<TObject, Class>, TObject, Class>;

    static Result Invoke(void* data, Arguments... arguments)
    {
        return (static_cast<Class*>(static_cast<Held*>(data))->*Method)(std::forward<Arguments>(arguments)...);
    }
    static constexpr TypedMethodCode<Signature> kCode{{&typeid(Signature)}, &Invoke};
};

template <auto Method, typename Class, typename Result, typename... Arguments>
MethodThunk<Method, Class, Result, Arguments...> DeduceThunk(Result (Class::*)(Arguments...));
template <auto Method, typename Class, typename Result, typename... Arguments>
MethodThunk<Method, Class, Result, Arguments...> DeduceThunk(Result (Class::*)(Arguments...) const);
template <auto Method>
using ThunkOf = decltype(DeduceThunk<Method>(Method));

[[noreturn]] FRAMEWORK_API void ThrowSignatureMismatch();

} // namespace Detail

template <typename Signature>
class Closure;

/// The type of events: a method and the object to call it on, which the closure does not own. Made by Bind().
template <typename Result, typename... Arguments>
class Closure<Result(Arguments...)> {
public:
    using Signature = Result(Arguments...);

    Closure() = default;
    Closure(std::nullptr_t) {}

    /// Raises EInvalidCast for a method of another signature.
    explicit Closure(TMethod method) : fMethod(method)
    {
        if (method.Code && *method.Code->Signature != typeid(Signature))
            Detail::ThrowSignatureMismatch();
    }

    explicit operator bool() const { return fMethod.Code != nullptr; }
    bool operator==(const Closure&) const = default;
    TMethod GetMethod() const { return fMethod; }

    /// An empty closure does nothing and gives a default result.
    Result operator()(Arguments... arguments) const
    {
        if (!fMethod.Code)
            return Result();
        const auto* code = static_cast<const Detail::TypedMethodCode<Signature>*>(fMethod.Code);
        return code->Invoke(fMethod.Data, std::forward<Arguments>(arguments)...);
    }

private:
    TMethod fMethod;
};

/// `button->OnClick = Bind<&TMyForm::ButtonClick>(this);`
template <auto Method>
auto Bind(typename Detail::ThunkOf<Method>::Class* object)
{
    using Thunk = Detail::ThunkOf<Method>;
    return Closure<typename Thunk::Signature>(TMethod{&Thunk::kCode, static_cast<typename Thunk::Held*>(object)});
}

/// Binds a named lambda, which must outlive the closure.
template <typename Callable>
auto Bind(Callable& callable)
{
    using Class = std::remove_const_t<Callable>;
    return Bind<&Class::operator()>(const_cast<Class*>(&callable));
}

using TNotifyEvent = Closure<void(TObject* sender)>;

} // namespace System
