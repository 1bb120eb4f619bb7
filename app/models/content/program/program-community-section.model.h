#pragma once

#include "models/content/program/program-page.model.h"

#include <optional>
#include <string>

namespace movara {

/// A page that leads to the program's community.
class ProgramCommunitySection : public ProgramPage {
public:
    static constexpr const char *kType = "community";

    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> id;

    /// The keys, in written order.
    static const json::FieldTable<ProgramCommunitySection> kFields;

    static ProgramCommunitySection fromJson(const Json &j);
    Json toJson() const override;
};

} // namespace movara
