#include "components/pages/content-page/content-filter.h"

#include "models/services/model-services.h"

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

ContentCatalog::ContentCatalog(std::vector<ContentItem> items)
    : m_items(std::move(items)), m_language(services::currentLanguageCode())
{
    const size_t count = m_items.size();
    m_entries.reserve(count);
    std::vector<std::string> names;
    names.reserve(count);
    for (const ContentItem &item : m_items) {
        const ContentFilterFields f = contentFilterFieldsOf(item);
        names.push_back(contentFilterName(item));
        m_entries.push_back({QString::fromStdString(names.back()).toLower(), f.createdAt->value_or(0), f.id,
                             *f.creatorUid ? &**f.creatorUid : nullptr,
                             *f.assignedUserIds ? &**f.assignedUserIds : nullptr, *f.availability == "public",
                             f.isRoutine});
    }
    m_byName.resize(count);
    for (size_t i = 0; i < count; ++i)
        m_byName[i] = uint32_t(i);
    m_byLatest = m_byName;
    // Byte order of UTF-8 is code point order: capitals before small letters, as an ordinal comparison.
    // Stable, so equal keys keep the catalogue's order.
    std::stable_sort(m_byName.begin(), m_byName.end(), [&names](uint32_t a, uint32_t b) { return names[a] < names[b]; });
    std::stable_sort(m_byLatest.begin(), m_byLatest.end(),
                     [this](uint32_t a, uint32_t b) { return m_entries[a].createdAt > m_entries[b].createdAt; });
}

std::vector<uint32_t> ContentCatalog::filter(const FilterOptions &filter, const QString &searchQuery,
                                             const ContentViewer &viewer) const
{
    const bool routines = filter.hasContentType("workouts");
    const bool programs = filter.hasContentType("programs");
    if (!routines && !programs)
        return {};
    const std::string *uid = viewer.uid ? &*viewer.uid : nullptr;
    const bool created = uid && filter.hasSource("created");
    const bool assigned = uid && filter.hasSource("assigned");
    const bool isPublic = filter.hasSource("public");
    std::vector<std::string> favorites;
    if (filter.hasSource("favorite")) {
        favorites = viewer.favoriteRoutineIds;
        std::sort(favorites.begin(), favorites.end());
    }
    const QString query = searchQuery.toLower();

    const std::vector<uint32_t> *order = filter.sortBy == "az" ? &m_byName : filter.sortBy == "latest" ? &m_byLatest : nullptr;
    std::vector<uint32_t> kept;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        const uint32_t place = order ? (*order)[k] : uint32_t(k);
        const Entry &e = m_entries[place];
        if (!(e.isRoutine ? routines : programs))
            continue;
        const bool selected =
            (isPublic && e.isPublic) || (created && e.creatorUid && *e.creatorUid == *uid) ||
            (assigned && e.assignedUserIds && contentFilterContains(*e.assignedUserIds, *uid)) ||
            (e.isRoutine && !favorites.empty() && std::binary_search(favorites.begin(), favorites.end(), *e.id));
        if (selected && (query.isEmpty() || e.lowerName.contains(query)))
            kept.push_back(place);
    }
    return kept;
}

std::vector<ContentItem> filterContent(const std::vector<ContentItem> &items, const FilterOptions &filter,
                                       const QString &searchQuery, const ContentViewer &viewer)
{
    const ContentCatalog catalog(items);
    std::vector<ContentItem> kept;
    for (const uint32_t place : catalog.filter(filter, searchQuery, viewer))
        kept.push_back(catalog.items()[place]);
    return kept;
}

} // namespace movara
