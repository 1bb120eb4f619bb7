#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace movara::embedding {

class EncodableValue;
using EncodableList = std::vector<EncodableValue>;
using EncodableMap = std::map<EncodableValue, EncodableValue>;

using EncodableVariant = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string,
                                      std::vector<uint8_t>, std::vector<int32_t>, std::vector<int64_t>,
                                      std::vector<double>, EncodableList, EncodableMap, std::vector<float>>;

/// One value of the standard message encoding: null, booleans, numbers, text, typed arrays, lists and maps.
// The variant is a member, not a base: the standard comparisons of a recursive variant do not compile.
class EncodableValue {
public:
    EncodableValue() = default;
    template <typename T>
        requires std::is_constructible_v<EncodableVariant, T &&>
    EncodableValue(T &&value) : m_value(std::forward<T>(value))
    {
    }
    // A string literal would otherwise turn into bool.
    EncodableValue(const char *text) : m_value(std::string(text)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    template <typename T> bool holds() const { return std::holds_alternative<T>(m_value); }
    template <typename T> const T *getIf() const { return std::get_if<T>(&m_value); }
    template <typename T> const T &get() const { return std::get<T>(m_value); }

    /// Either integer width as 64 bits, since the encoding narrows integers that fit in 32 bits.
    int64_t longValue() const;

    /// Looks a text key up in a map value; null when this is no map or has no such key.
    const EncodableValue *find(const std::string &key) const;

    const EncodableVariant &variant() const { return m_value; }

    /// A total order, so that any values can be map keys: reals compare by their bits, so NaN equals
    /// itself and 0.0 and -0.0 are two keys.
    friend bool operator<(const EncodableValue &a, const EncodableValue &b);
    friend bool operator==(const EncodableValue &a, const EncodableValue &b);

private:
    EncodableVariant m_value;
};

} // namespace movara::embedding
