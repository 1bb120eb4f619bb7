#pragma once

#include <nlohmann/json.hpp>

namespace movara::backend {

/// Document data: key order kept, integers and reals kept apart.
using Json = nlohmann::ordered_json;

} // namespace movara::backend
