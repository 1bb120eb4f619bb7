#pragma once

#include <string>
#include <string_view>

namespace movara {

/// Texts of the current language, looked up by their dotted key ("routine.sec").
class IRecordTexts {
public:
    virtual ~IRecordTexts() = default;
    virtual std::string text(std::string_view dottedKey) const = 0;
};

} // namespace movara
