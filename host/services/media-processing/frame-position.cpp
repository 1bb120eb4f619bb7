#include "host/services/media-processing/frame-extractor.h"

namespace movara::host {

std::string positionInSeconds(int64_t positionMs)
{
    std::string text = std::to_string(positionMs / 1000) + ".";
    std::string fraction = std::to_string(1000 + positionMs % 1000).substr(1);
    while (fraction.size() > 1 && fraction.back() == '0')
        fraction.pop_back();
    return text + fraction;
}

} // namespace movara::host
