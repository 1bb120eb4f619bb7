#pragma once

#include <cstdint>
#include <string>

namespace movara {

/// Whole seconds as minutes and seconds, "MM:SS"; minutes are not capped (6000 s gives "100:00").
std::string secondsToMMSS(int64_t seconds);

} // namespace movara
