#pragma once

#include "models/content/program/program-page.model.h"
#include "models/info-item.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A page of information blocks under a header medium.
class ProgramSection : public ProgramPage {
public:
    static constexpr const char *kType = "section";

    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<int64_t> page;
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaType;
    std::optional<std::vector<InfoItem>> infoItems;

    /// The keys, in written order.
    static const json::FieldTable<ProgramSection> kFields;

    static ProgramSection fromJson(const Json &j);
    Json toJson() const override;
};

} // namespace movara
