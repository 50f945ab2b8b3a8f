#pragma once

#include "platform/rtl/api.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace UTL {

/// The counters of a GSimpleVector, which do not depend on the item type.
class BTL_API ASimpleVector {
public:
    /// Selects the constructors that take a capacity and a growth step.
    enum ECapacity { eCapacity };

    static constexpr int kDefaultDelta = 16;

    ASimpleVector() = default;
    ASimpleVector(ECapacity, int capacity, int delta);
    /// Negative sizes count as 0, and a growth step below 1 as 1.
    ASimpleVector(int capacity, int count, int delta);

    BTL_API unsigned size() const { return fCount; }
    BTL_API unsigned getCount() const { return fCount; }
    BTL_API bool empty() const { return fCount == 0; }

    /// Keeps the capacity.
    BTL_API void clear() { fCount = 0; }
    BTL_API void Clear() { clear(); }
    /// Does nothing to an empty vector.
    void pop_back();

    /// The capacity after the next growth step.
    BTL_API int NewCapacity() const { return static_cast<int>(fCapacity) + fDelta; }
    /// A hook without effect: vectors check no index.
    void RangeCheck(unsigned index, const char* file, int line) const;

protected:
    int fDelta = kDefaultDelta;
    unsigned fCapacity = 0;
    unsigned fCount = 0;
};

/// An array of plain values that grows by a fixed step and never shrinks. It checks no index and does not own what
/// pointer items point to. Whatever may grow the array invalidates pointers into it.
///
/// Each member is marked for export, because the mark on a class does not reach the members defined inside it.
template <typename T>
class GSimpleVector : public ASimpleVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;

    BTL_API GSimpleVector() {}
    BTL_API explicit GSimpleVector(int count) : GSimpleVector(count, T()) {}
    BTL_API GSimpleVector(int count, T value) : ASimpleVector(count, count, kDefaultDelta), fItems(Allocate(fCapacity))
    {
        std::fill(begin(), end(), value);
    }
    BTL_API GSimpleVector(ECapacity tag, int capacity, int delta)
        : ASimpleVector(tag, capacity, delta), fItems(Allocate(fCapacity))
    {}
    /// Copies take over the capacity and the growth step too.
    BTL_API GSimpleVector(const GSimpleVector& other) : ASimpleVector(other), fItems(other.CopyItems(other.fCapacity))
    {}
    BTL_API GSimpleVector& operator=(const GSimpleVector& other)
    {
        if (this != &other) {
            fItems = other.CopyItems(other.fCapacity);
            ASimpleVector::operator=(other);
        }
        return *this;
    }

    // Element access

    BTL_API T& operator[](unsigned index) { return begin()[index]; }
    BTL_API const T& operator[](unsigned index) const { return begin()[index]; }
    BTL_API T& at(unsigned index) { return begin()[index]; }
    BTL_API const T& at(unsigned index) const { return begin()[index]; }
    BTL_API T getItem(int index) const { return begin()[index]; }
    BTL_API void setItem(int index, T value) { begin()[index] = value; }
    BTL_API T& front() { return *begin(); }
    BTL_API const T& front() const { return *begin(); }
    BTL_API T& back() { return end()[-1]; }
    BTL_API const T& back() const { return end()[-1]; }

    /// Null while the vector has no array.
    BTL_API T* begin() { return fItems.get(); }
    BTL_API const T* begin() const { return fItems.get(); }
    BTL_API T* end() { return begin() + fCount; }
    BTL_API const T* end() const { return begin() + fCount; }
    BTL_API std::reverse_iterator<T*> rbegin() { return std::reverse_iterator(end()); }
    BTL_API std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator(end()); }
    BTL_API std::reverse_iterator<T*> rend() { return std::reverse_iterator(begin()); }
    BTL_API std::reverse_iterator<const T*> rend() const { return std::reverse_iterator(begin()); }

    // Size and capacity

    /// Raises the capacity to exactly `capacity` unless it is that large already.
    BTL_API void reserve(unsigned capacity)
    {
        if (capacity > fCapacity) {
            fItems = CopyItems(capacity);
            fCapacity = capacity;
        }
    }
    BTL_API void resize(unsigned count) { resize(count, T()); }
    BTL_API void resize(unsigned count, const T& value)
    {
        if (count > fCount)
            insert(end(), count - fCount, value);
        else
            fCount = count;
    }

    // Adding. A single value may be one of the vector's own items; a range must lie elsewhere.

    BTL_API void push_back(const T& value) { insert(end(), value); }
    BTL_API void push_front(const T& value) { insert(begin(), value); }
    BTL_API GSimpleVector& Add(const T& value)
    {
        push_back(value);
        return *this;
    }
    BTL_API T* insert(T* position, const T& value)
    {
        const T item = value;
        T* const slot = OpenGap(position, 1, fCount == fCapacity ? static_cast<unsigned>(NewCapacity()) : fCapacity);
        *slot = item;
        return slot;
    }
    BTL_API void insert(T* position, unsigned count, const T& value)
    {
        const T item = value;
        std::fill_n(OpenGap(position, count, fCount + count), count, item);
    }
    BTL_API void insert(T* position, const T* first, const T* last)
    {
        const auto count = static_cast<unsigned>(last - first);
        std::copy(first, last, OpenGap(position, count, fCount + count));
    }
    /// `other` may be this vector.
    BTL_API void append(const GSimpleVector& other)
    {
        reserve(fCount + other.fCount);
        insert(end(), other.begin(), other.end());
    }
    BTL_API void assign(unsigned count, const T& value)
    {
        clear();
        insert(begin(), count, value);
    }
    BTL_API void assign(const T* first, const T* last)
    {
        clear();
        insert(begin(), first, last);
    }
    /// Takes the items only, and keeps the growth step. Null empties the vector.
    BTL_API void Assign(const GSimpleVector* other)
    {
        if (other == this)
            return;
        clear();
        if (other)
            append(*other);
    }

    // Removing

    BTL_API T* erase(T* position) { return erase(position, position + 1); }
    BTL_API T* erase(T* first, T* last)
    {
        std::shift_left(first, end(), last - first);
        fCount -= static_cast<unsigned>(last - first);
        return first;
    }
    BTL_API void Delete(int index) { erase(begin() + index); }
    /// Removes the first equal item and returns the index it had, or -1.
    BTL_API int Remove(const T& value)
    {
        const int index = IndexOf(value);
        if (index >= 0)
            Delete(index);
        return index;
    }

    // Searching any vector. The first of several candidates is found, and -1 means none.

    BTL_API int IndexOf(const T& value) const { return IndexAt(std::find(begin(), end(), value)); }
    BTL_API bool ContainsUnsorted(T value) const { return IndexOf(value) >= 0; }
    BTL_API int IndexOfMaxValue() const { return IndexAt(std::max_element(begin(), end())); }
    BTL_API int IndexOfMinValue() const { return IndexAt(std::min_element(begin(), end())); }

    // Sorted sets. The vector that is searched must be in ascending order.

    BTL_API void Sort() { std::sort(begin(), end()); }
    /// The index of the first item that is not less than `value`.
    BTL_API unsigned InsIndexOf(T value) const
    {
        return static_cast<unsigned>(std::lower_bound(begin(), end(), value) - begin());
    }
    /// `index` becomes the place where `value` is, or where it belongs.
    BTL_API bool FindIndexOf(T value, unsigned& index) const
    {
        index = InsIndexOf(value);
        return index < fCount && at(index) == value;
    }
    BTL_API bool ContainsSorted(T value) const
    {
        unsigned index = 0;
        return FindIndexOf(value, index);
    }
    /// A binary search, like ContainsSorted.
    BTL_API bool Contains(T value) const { return ContainsSorted(value); }
    /// Returns the new item's index, or -1 for a refused duplicate.
    BTL_API int AddSorted(T value, bool allowDuplicate)
    {
        unsigned index = 0;
        if (FindIndexOf(value, index) && !allowDuplicate)
            return -1;
        insert(begin() + index, value);
        return static_cast<int>(index);
    }
    BTL_API void DelSorted(T value)
    {
        if (unsigned index = 0; FindIndexOf(value, index))
            erase(begin() + index);
    }
    BTL_API void DelAllSorted(T value)
    {
        T* const first = begin() + InsIndexOf(value);
        erase(first, std::find_if(first, end(), [value](T item) { return item != value; }));
    }
    BTL_API void DelSortedAll(T value) { DelAllSorted(value); }
    /// Removes the items that `other` holds. Only `other` is searched.
    BTL_API void DelAllSorted(const GSimpleVector& other)
    {
        if (&other == this)
            clear();
        else
            erase(std::remove_if(begin(), end(), [&other](T item) { return other.ContainsSorted(item); }), end());
    }
    /// Adds the items of `other` that this vector lacks. Only this vector is searched.
    BTL_API void Union(const GSimpleVector& other)
    {
        const unsigned oldCount = fCount;
        append(other.Select([this](T item) { return !ContainsSorted(item); }));
        std::inplace_merge(begin(), begin() + oldCount, end());
    }
    /// Keeps the items that `other` holds, in their order and with their duplicates. Only `other` is searched.
    BTL_API void Intersect(const GSimpleVector& other)
    {
        if (&other != this)
            erase(std::remove_if(begin(), end(), [&other](T item) { return !other.ContainsSorted(item); }), end());
    }
    /// Becomes the sorted set of the items common to both. The larger is searched, `a` when they are equally large.
    BTL_API void Intersect(const GSimpleVector& a, const GSimpleVector& b)
    {
        if (a.size() < b.size())
            DoIntersect(a, b);
        else
            DoIntersect(b, a);
    }
    BTL_API void DoIntersect(const GSimpleVector& walked, const GSimpleVector& searched)
    {
        const GSimpleVector common = walked.Select([&searched](T item) { return searched.ContainsSorted(item); });
        Assign(&common);
    }

    // Order and comparison

    BTL_API void Reverse() { std::reverse(begin(), end()); }
    BTL_API void Swap(int i, int j) { std::swap(begin()[i], begin()[j]); }

    BTL_API bool operator==(const GSimpleVector& other) const
    {
        return std::equal(begin(), end(), other.begin(), other.end());
    }
    BTL_API bool operator!=(const GSimpleVector& other) const { return !(*this == other); }
    BTL_API bool operator<(const GSimpleVector& other) const
    {
        const auto [mine, theirs] = std::mismatch(begin(), end(), other.begin(), other.end());
        return theirs != other.end() && (mine == end() || *mine < *theirs);
    }

private:
    using Items = std::unique_ptr<T[]>;

    static Items Allocate(unsigned capacity)
    {
        return capacity == 0 ? nullptr : std::make_unique_for_overwrite<T[]>(capacity);
    }
    Items CopyItems(unsigned capacity) const
    {
        Items items = Allocate(capacity);
        if (items)
            std::copy(begin(), end(), items.get());
        return items;
    }
    /// Makes `count` unset items at `position`, in an array of at least `capacity` slots, and returns the first.
    T* OpenGap(T* position, unsigned count, unsigned capacity)
    {
        const std::ptrdiff_t index = position - begin();
        reserve(capacity);
        fCount += count;
        std::shift_right(begin() + index, end(), static_cast<std::ptrdiff_t>(count));
        return begin() + index;
    }
    int IndexAt(const T* position) const { return position == end() ? -1 : static_cast<int>(position - begin()); }
    /// The items that `wanted` accepts, as a sorted set.
    template <typename Predicate>
    GSimpleVector Select(Predicate wanted) const
    {
        GSimpleVector result(*this);
        result.erase(std::remove_if(result.begin(), result.end(), [&](T item) { return !wanted(item); }), result.end());
        result.Sort();
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    }

    Items fItems;
};

} // namespace UTL
