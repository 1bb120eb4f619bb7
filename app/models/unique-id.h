#pragma once

#include <string>

namespace movara {

/// A new random version-4 UUID in its 36-character form with lower-case hexadecimal digits; the source of
/// every id that the client makes.
std::string generateUniqueId();

} // namespace movara
