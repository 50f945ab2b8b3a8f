#pragma once

#include "platform/rtl/strings.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace System {

using Byte = unsigned char;

/// An array whose copies share their elements: a change through one is seen through all, until SetLength or Copy parts
/// them. Indexes count from 0. It is a contiguous range, so it converts to std::span.
template <typename T>
class DynamicArray {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    DynamicArray() = default;
    DynamicArray(std::initializer_list<T> elements) : DynamicArray(std::span<const T>(elements)) {}
    explicit DynamicArray(std::span<const T> elements)
    {
        if (!elements.empty())
            fElements = std::make_shared<std::vector<T>>(elements.begin(), elements.end());
    }

    int GetLength() const { return static_cast<int>(size()); }

    /// Keeps the elements that fit and fills up with zeros. Afterwards the array shares nothing.
    void SetLength(int length)
    {
        if (length < 0)
            Detail::ThrowIndexError(length, GetLength());
        if (fElements.use_count() != 1)
            fElements = std::make_shared<std::vector<T>>(begin(), begin() + std::min(length, GetLength()));
        fElements->resize(length);
    }

    DynamicArray Copy() const { return DynamicArray(std::span<const T>(data(), size())); }

    /// Raises ERangeError outside the array.
    T& operator[](int index) { return data()[Checked(index)]; }
    const T& operator[](int index) const { return data()[Checked(index)]; }

    std::size_t size() const { return fElements ? fElements->size() : 0; }
    bool empty() const { return size() == 0; }
    T* data() { return fElements ? fElements->data() : nullptr; }
    const T* data() const { return fElements ? fElements->data() : nullptr; }
    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }

    /// Compares the elements.
    friend bool operator==(const DynamicArray& left, const DynamicArray& right)
    {
        return std::ranges::equal(left, right);
    }

private:
    int Checked(int index) const
    {
        if (index < 0 || index >= GetLength())
            Detail::ThrowIndexError(index, GetLength());
        return index;
    }

    std::shared_ptr<std::vector<T>> fElements;
};

using TBytes = DynamicArray<Byte>;

} // namespace System
