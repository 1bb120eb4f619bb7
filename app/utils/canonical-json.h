#pragma once

#include "models/json.h"

#include <string>

namespace movara {

/// One text for equal JSON values, however they were built: object keys sorted at every depth, and a
/// whole number written the same whether it was read or computed as an integer or as a double. Editors
/// compare a working copy with what they were opened with by these texts, so that a key written in
/// another order or a 2 that became 2.0 never counts as a change.
std::string canonicalJsonText(const Json &value);

} // namespace movara
