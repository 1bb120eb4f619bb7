#include "models/content/program/program-page.model.h"

#include "models/content/program/program-community-section.model.h"
#include "models/content/program/program-recurring-phase-view.model.h"
#include "models/content/program/program-section.model.h"

namespace movara {

namespace {

ValuePtr<ProgramPage> pageFromJson(const Json &j)
{
    const auto type = json::optString(j, "type");
    if (type == ProgramRecurringPhaseView::kType)
        return ProgramRecurringPhaseView::fromJson(j);
    if (type == ProgramCommunitySection::kType)
        return ProgramCommunitySection::fromJson(j);
    return ProgramSection::fromJson(j);
}

} // namespace

std::optional<ProgramPages> programPagesFromJson(const Json &j, std::string_view key)
{
    const Json *array = json::optArray(j, key);
    if (!array)
        return std::nullopt;
    ProgramPages pages;
    pages.reserve(array->size());
    for (const Json &element : *array)
        pages.push_back(pageFromJson(json::asObject(element, key)));
    return pages;
}

void putProgramPages(Json &j, std::string_view key, const std::optional<ProgramPages> &pages)
{
    if (!pages)
        return;
    Json array = Json::array();
    for (const auto &page : *pages)
        array.push_back(page->toJson());
    j[std::string(key)] = std::move(array);
}

} // namespace movara
