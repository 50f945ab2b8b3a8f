#pragma once

#include <stdexcept>

/// The exception of this type that `action` throws. Fails the test by an exception of its own when there is none.
template <typename Error, typename Action>
Error Thrown(Action action)
{
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    throw std::logic_error("The expected exception was not thrown.");
}
