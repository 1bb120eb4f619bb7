#pragma once

#include <optional>
#include <string>

namespace movara {

/// The language of the app's current locale, as records pick their localised texts.
class ICurrentLanguage {
public:
    virtual ~ICurrentLanguage() = default;
    /// The canonical two-letter code ("en", "de", "fr"), or none before a locale is chosen.
    virtual std::optional<std::string> languageCode() const = 0;
};

} // namespace movara
