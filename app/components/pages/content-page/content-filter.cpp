#include "components/pages/content-page/content-filter.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

bool contentFilterContains(const std::vector<std::string> &values, const std::string &value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

/// The fields the filter reads, the same for routines and programs.
struct ContentFilterFields {
    const std::string *id;
    const std::optional<int64_t> *createdAt;
    const std::optional<std::string> *creatorUid;
    const std::optional<std::vector<std::string>> *assignedUserIds;
    const std::optional<std::string> *availability;
    bool isRoutine;
};

ContentFilterFields contentFilterFieldsOf(const ContentItem &item)
{
    if (item.routine) {
        const Routine &r = *item.routine;
        return {&r.id, &r.createdAt, &r.creatorUid, &r.assignedUserIds, &r.availability, true};
    }
    if (item.program) {
        const Program &p = *item.program;
        return {&p.id, &p.createdAt, &p.creatorUid, &p.assignedUserIds, &p.availability, false};
    }
    throw std::logic_error("Not implemented");
}

std::string contentFilterName(const ContentItem &item)
{
    return item.routine ? item.routine->getName() : item.program->getName();
}

} // namespace

bool FilterOptions::hasSource(const std::string &source) const
{
    return contentFilterContains(sources, source);
}

bool FilterOptions::hasContentType(const std::string &type) const
{
    return contentFilterContains(contentTypes, type);
}

void FilterOptions::toggleSource(const std::string &source)
{
    const auto found = std::find(sources.begin(), sources.end(), source);
    if (found == sources.end())
        sources.push_back(source);
    else
        sources.erase(found);
}

const std::string &ContentItem::id() const
{
    return *contentFilterFieldsOf(*this).id;
}

std::vector<ContentItem> filterContent(const std::vector<ContentItem> &items, const FilterOptions &filter,
                                       const QString &searchQuery, const ContentViewer &viewer)
{
    const bool routines = filter.hasContentType("workouts");
    const bool programs = filter.hasContentType("programs");
    const bool created = filter.hasSource("created");
    const bool assigned = filter.hasSource("assigned");
    const bool isPublic = filter.hasSource("public");
    const bool favorite = filter.hasSource("favorite");
    const QString query = searchQuery.toLower();

    std::vector<ContentItem> kept;
    for (const ContentItem &item : items) {
        const ContentFilterFields f = contentFilterFieldsOf(item);
        if (!(f.isRoutine ? routines : programs))
            continue;
        const bool mine = created && viewer.uid && *f.creatorUid == viewer.uid;
        const bool assignedToMe =
            assigned && viewer.uid && *f.assignedUserIds && contentFilterContains(**f.assignedUserIds, *viewer.uid);
        const bool open = isPublic && *f.availability == "public";
        const bool liked = favorite && f.isRoutine && contentFilterContains(viewer.favoriteRoutineIds, *f.id);
        if (!(mine || assignedToMe || open || liked))
            continue;
        // Filtering by name before sorting leaves the order of the rest as sorting all would.
        if (!query.isEmpty() && !QString::fromStdString(contentFilterName(item)).toLower().contains(query))
            continue;
        kept.push_back(item);
    }

    // Sorting small keys with the items' places, and moving each item once, keeps a key stroke over a large
    // catalogue cheap; stable, so equal keys keep the catalogue's order.
    std::vector<size_t> order(kept.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (filter.sortBy == "az") {
        std::vector<std::string> names;
        names.reserve(kept.size());
        for (const ContentItem &item : kept)
            names.push_back(contentFilterName(item));
        // Byte order of UTF-8 is code point order: capitals before small letters, as an ordinal comparison.
        std::stable_sort(order.begin(), order.end(), [&names](size_t a, size_t b) { return names[a] < names[b]; });
    } else if (filter.sortBy == "latest") {
        std::vector<int64_t> times;
        times.reserve(kept.size());
        for (const ContentItem &item : kept)
            times.push_back(contentFilterFieldsOf(item).createdAt->value_or(0));
        std::stable_sort(order.begin(), order.end(), [&times](size_t a, size_t b) { return times[a] > times[b]; });
    } else {
        return kept;
    }
    std::vector<ContentItem> sorted;
    sorted.reserve(kept.size());
    for (size_t index : order)
        sorted.push_back(std::move(kept[index]));
    return sorted;
}

} // namespace movara
