#pragma once

#include <nlohmann/json.hpp>

#include <utility>

namespace movara::test_support {

/// An object holding an object under "a", depth levels in all; built (and destroyed) without recursion, so
/// tests can hand readers values far deeper than the stack would allow to copy.
inline nlohmann::ordered_json nestedObject(int depth)
{
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    for (int i = 1; i < depth; ++i) {
        nlohmann::ordered_json parent = nlohmann::ordered_json::object();
        parent["a"] = std::move(value);
        value = std::move(parent);
    }
    return value;
}

} // namespace movara::test_support
