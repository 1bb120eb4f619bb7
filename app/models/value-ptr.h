#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace movara {

/// A record of any kind derived from T, held and copied by value: copying copies the whole record of its
/// own kind, so lists of mixed kinds stay plain values.
template <typename T> class ValuePtr {
public:
    ValuePtr() = default;

    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, std::decay_t<U>>>>
    ValuePtr(U &&value) // NOLINT: converting on purpose, as a value of a derived kind is a T
        : m_ptr(std::make_unique<std::decay_t<U>>(std::forward<U>(value))), m_clone(&cloneAs<std::decay_t<U>>)
    {
    }

    ValuePtr(const ValuePtr &other) : m_ptr(other.m_ptr ? other.m_clone(*other.m_ptr) : nullptr), m_clone(other.m_clone) {}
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

private:
    template <typename U> static std::unique_ptr<T> cloneAs(const T &value)
    {
        return std::make_unique<U>(dynamic_cast<const U &>(value));
    }

    std::unique_ptr<T> m_ptr;
    std::unique_ptr<T> (*m_clone)(const T &) = nullptr;
};

} // namespace movara
