#include "encodable-value.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace movara::embedding {

namespace {

// Reals are ordered and compared by their bits (negative ones mirrored), a total order: NaN is a key like
// any other and two NaN keys of a map never collapse into one, which ordering by < would do.
int64_t orderKey(double value)
{
    const auto bits = std::bit_cast<int64_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<int64_t>::max() : bits;
}

int32_t orderKey(float value)
{
    const auto bits = std::bit_cast<int32_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<int32_t>::max() : bits;
}

template <typename R> bool realsLess(const std::vector<R> &a, const std::vector<R> &b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](R x, R y) { return orderKey(x) < orderKey(y); });
}

template <typename R> bool realsEqual(const std::vector<R> &a, const std::vector<R> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](R x, R y) { return orderKey(x) == orderKey(y); });
}

template <typename T> bool lessThan(const T &a, const T &b)
{
    if constexpr (std::is_same_v<T, EncodableMap>) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
            if (x.first < y.first)
                return true;
            if (y.first < x.first)
                return false;
            return x.second < y.second;
        });
    } else if constexpr (std::is_same_v<T, std::monostate>) {
        return false;
    } else if constexpr (std::is_same_v<T, EncodableList>) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    } else if constexpr (std::is_same_v<T, double>) {
        return orderKey(a) < orderKey(b);
    } else if constexpr (std::is_same_v<T, std::vector<double>> || std::is_same_v<T, std::vector<float>>) {
        return realsLess(a, b);
    } else {
        return a < b;
    }
}

template <typename T> bool equal(const T &a, const T &b)
{
    if constexpr (std::is_same_v<T, EncodableMap>) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto &x, const auto &y) { return x.first == y.first && x.second == y.second; });
    } else if constexpr (std::is_same_v<T, EncodableList>) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    } else if constexpr (std::is_same_v<T, std::monostate>) {
        return true;
    } else if constexpr (std::is_same_v<T, double>) {
        return orderKey(a) == orderKey(b);
    } else if constexpr (std::is_same_v<T, std::vector<double>> || std::is_same_v<T, std::vector<float>>) {
        return realsEqual(a, b);
    } else {
        return a == b;
    }
}

} // namespace

bool operator<(const EncodableValue &a, const EncodableValue &b)
{
    if (a.m_value.index() != b.m_value.index())
        return a.m_value.index() < b.m_value.index();
    return std::visit(
        [&b](const auto &left) {
            using T = std::decay_t<decltype(left)>;
            return lessThan(left, std::get<T>(b.m_value));
        },
        a.m_value);
}

bool operator==(const EncodableValue &a, const EncodableValue &b)
{
    if (a.m_value.index() != b.m_value.index())
        return false;
    return std::visit(
        [&b](const auto &left) {
            using T = std::decay_t<decltype(left)>;
            return equal(left, std::get<T>(b.m_value));
        },
        a.m_value);
}

int64_t EncodableValue::longValue() const
{
    if (const auto *small = std::get_if<int32_t>(&m_value))
        return *small;
    if (const auto *large = std::get_if<int64_t>(&m_value))
        return *large;
    throw std::bad_variant_access();
}

const EncodableValue *EncodableValue::find(const std::string &key) const
{
    const auto *map = std::get_if<EncodableMap>(&m_value);
    if (!map)
        return nullptr;
    auto it = map->find(EncodableValue(key));
    return it == map->end() ? nullptr : &it->second;
}

} // namespace movara::embedding
