#pragma once

#include "models/json.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace movara::landing {

// The expertise, testimonial, FAQ and certification sections share one shape: a required "title" and a
// required list of item objects, both always written.

template <typename Item> std::pair<std::string, std::vector<Item>> readTitledSection(const Json &j,
                                                                                   std::string_view listKey)
{
    return {json::reqString(j, "title"), json::reqList<Item>(j, listKey)};
}

template <typename Item>
Json writeTitledSection(const std::string &title, std::string_view listKey, const std::vector<Item> &items)
{
    Json j = Json::object();
    j["title"] = title;
    json::putList(j, listKey, std::optional(items));
    return j;
}

} // namespace movara::landing
