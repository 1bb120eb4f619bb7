#pragma once

#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// One content item that a program lists.
class ProgramContent {
public:
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> type;
    std::optional<std::string> availability;

    /// The keys, in written order.
    static const json::FieldTable<ProgramContent> kFields;

    static ProgramContent fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
