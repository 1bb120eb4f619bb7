#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A reference to an item of app content shared in a message.
struct ContentAttachment {
    std::string id;
    /// The name of the item's content kind, such as "routine", "program" or "exercise".
    std::string contentType;
    std::string name;
    std::optional<std::string> description;

    /// The keys, in written order.
    static const json::FieldTable<ContentAttachment> kFields;

    static ContentAttachment fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
