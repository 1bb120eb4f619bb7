#pragma once

#include "backend/json.h"

#include <string>

namespace movara::backend::test_support {

/// A value written out with the kind of every number beside it, since == and dump() both take 5 and 5u for
/// one value while a reader that asks for the kind tells them apart.
inline std::string withKinds(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        std::string text = "{";
        for (const auto &[key, child] : value.items())
            text += Json(key).dump() + ":" + withKinds(child) + ",";
        return text + "}";
    }
    case Json::value_t::array: {
        std::string text = "[";
        for (const Json &child : value)
            text += withKinds(child) + ",";
        return text + "]";
    }
    case Json::value_t::number_integer:
        return value.dump() + "i";
    case Json::value_t::number_unsigned:
        return value.dump() + "u";
    case Json::value_t::number_float:
        return value.dump() + "f";
    default:
        return value.dump();
    }
}

} // namespace movara::backend::test_support
