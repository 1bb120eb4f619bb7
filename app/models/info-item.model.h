#pragma once

#include "models/content/program/program-equipment-item.model.h"
#include "models/content/program/program-faq-item.model.h"
#include "models/info-item-media-info.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A rich content block of lectures and programs: text and media, nested child blocks, a media carousel,
/// equipment entries and frequently asked questions.
class InfoItem {
public:
    std::optional<std::string> id;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> body;
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaType;
    /// Child blocks, to any depth.
    std::optional<std::vector<InfoItem>> items;
    std::optional<std::vector<InfoItemMediaInfo>> mediaCarousel;
    std::optional<std::vector<ProgramEquipmentItem>> equipments;
    std::optional<std::vector<ProgramFaqItem>> faqs;

    /// The keys, in written order.

    static const json::FieldTable<InfoItem> kFields;

    static InfoItem fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const InfoItem &) const = default;
};

} // namespace movara
