#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace movara {

/// Texts of the current language, looked up by their dotted key ("routine.sec").
class IRecordTexts {
public:
    virtual ~IRecordTexts() = default;
    virtual std::string text(std::string_view dottedKey) const = 0;

    /// Named arguments of a text, each already in its text form.
    using Arguments = std::vector<std::pair<std::string, std::string>>;
    /// The text of a key that takes arguments, built with them; the key itself when there is no such text.
    virtual std::string text(std::string_view dottedKey, const Arguments &arguments) const = 0;
};

} // namespace movara
