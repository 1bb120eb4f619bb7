#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace movara {

/// A record of any kind derived from T, held and copied by value: copying copies the whole record of its
/// own kind, so lists of mixed kinds stay plain values. Copying and destroying need no complete T, so
/// recursive records (an exercise holding rules holding exercises) can hold one another.
template <typename T> class ValuePtr {
public:
    ValuePtr() = default;

    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, std::decay_t<U>>>>
    ValuePtr(U &&value) // NOLINT: converting on purpose, as a value of a derived kind is a T
        : m_ptr(new std::decay_t<U>(std::forward<U>(value)), &deleteAs<std::decay_t<U>>), m_clone(&cloneAs<std::decay_t<U>>)
    {
    }

    ValuePtr(const ValuePtr &other) : m_ptr(other.m_ptr ? other.m_clone(*other.m_ptr) : Owned(nullptr, nullptr)), m_clone(other.m_clone) {}
    ValuePtr(ValuePtr &&) noexcept = default;
    ValuePtr &operator=(const ValuePtr &other)
    {
        if (this != &other) {
            ValuePtr copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ValuePtr &operator=(ValuePtr &&) noexcept = default;

    T *get() const { return m_ptr.get(); }
    T *operator->() const { return m_ptr.get(); }
    T &operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    /// The record as kind U, or null when it is of another kind.
    template <typename U> U *as() const { return dynamic_cast<U *>(m_ptr.get()); }

    /// Gives up the record and takes another of any derived kind.
    template <typename U> void reset(U &&value) { *this = ValuePtr(std::forward<U>(value)); }

private:
    using Owned = std::unique_ptr<T, void (*)(T *)>;

    template <typename U> static void deleteAs(T *value) { delete static_cast<U *>(value); }
    template <typename U> static Owned cloneAs(const T &value)
    {
        return Owned(new U(static_cast<const U &>(value)), &deleteAs<U>);
    }

    Owned m_ptr{nullptr, nullptr};
    Owned (*m_clone)(const T &) = nullptr;
};

/// A read-only record shared with holders that outlive the list it came from: a copy of the record, which
/// the shared pointer keeps.
template <typename T> std::shared_ptr<const T> sharedCopy(ValuePtr<T> value)
{
    auto holder = std::make_shared<ValuePtr<T>>(std::move(value));
    return std::shared_ptr<const T>(holder, holder->get());
}

/// The records of a list, still owned by it.
template <typename T> std::vector<T *> memberPointers(const std::vector<ValuePtr<T>> &list)
{
    std::vector<T *> out;
    out.reserve(list.size());
    for (const auto &item : list)
        out.push_back(item.get());
    return out;
}

} // namespace movara
