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

    static ProgramSection fromJson(const Json &j);
    Json toJson() const override;

protected:
    void readSectionFields(const Json &j);
    /// The section's keys in order, with a recurring note after the subtitle when one is given.
    void writeSectionFields(Json &j, const std::optional<std::string> &recurringNote) const;
};

} // namespace movara
