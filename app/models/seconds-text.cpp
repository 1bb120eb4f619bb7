#include "models/seconds-text.h"

namespace movara {

std::string secondsToMMSS(int64_t seconds)
{
    auto twoDigits = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    const int64_t remainder = ((seconds % 60) + 60) % 60;
    return twoDigits(seconds / 60) + ":" + twoDigits(remainder);
}

} // namespace movara
