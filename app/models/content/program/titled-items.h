#pragma once

#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A titled block of a program page with its items, such as its requirements or its equipment.
template <typename Item> struct TitledItems {
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<std::vector<Item>> items;

    /// "title" is required and always written.
    static TitledItems fromJson(const Json &j)
    {
        TitledItems block;
        block.title = json::reqString(j, "title");
        block.subtitle = json::optString(j, "subtitle");
        block.items = json::optList<Item>(j, "items");
        return block;
    }

    Json toJson() const
    {
        Json j = Json::object();
        j["title"] = title;
        json::put(j, "subtitle", subtitle);
        json::putList(j, "items", items);
        return j;
    }
};

} // namespace movara
