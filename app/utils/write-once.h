#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace movara {

/// Misuse of a write-once configuration value; names the value's key.
class WriteOnceError : public std::logic_error {
public:
    WriteOnceError(const std::string &key, const char *what)
        : std::logic_error("Field '" + key + "' " + what), m_key(key)
    {
    }
    const std::string &key() const { return m_key; }

private:
    std::string m_key;
};

/// A write-once value was read before its first write.
class NotInitializedError : public WriteOnceError {
public:
    explicit NotInitializedError(const std::string &key) : WriteOnceError(key, "has not been initialized.") {}
};

/// A write-once value was written a second time; the first value stays.
class AlreadyInitializedError : public WriteOnceError {
public:
    explicit AlreadyInitializedError(const std::string &key) : WriteOnceError(key, "has already been initialized.") {}
};

/// A configuration value that is set once and never changes afterwards; misuse fails loudly, naming the key.
template <typename T> class WriteOnce {
public:
    explicit WriteOnce(const char *key) : m_key(key) {}
    WriteOnce(const WriteOnce &) = delete;
    WriteOnce &operator=(const WriteOnce &) = delete;

    const T &operator()() const
    {
        if (!m_value)
            throw NotInitializedError(m_key);
        return *m_value;
    }

    void set(T value)
    {
        if (m_value)
            throw AlreadyInitializedError(m_key);
        m_value.emplace(std::move(value));
    }

    bool isSet() const { return m_value.has_value(); }
    const char *key() const { return m_key; }

private:
    const char *m_key;
    std::optional<T> m_value;
};

} // namespace movara
