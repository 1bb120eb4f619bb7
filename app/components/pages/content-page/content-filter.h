#pragma once

#include "models/content/program/program.model.h"
#include "models/content/routine-workout/routine.model.h"

#include <QString>

#include <cstdint>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The filter of the client-side content lists. The filter page works on a copy and hands back a new
/// value, so a list's filter changes only when the user applies one.
class FilterOptions {
public:
    /// "workouts" selects routines, "programs" programs; anything else selects nothing.
    std::vector<std::string> contentTypes{"workouts", "programs"};
    /// "latest" (newest first) or "az" (by name); any other value keeps the catalogue's order.
    std::string sortBy = "latest";
    /// "created", "assigned", "public" and "favorite" select items; "all" is accepted and selects nothing
    /// by itself.
    std::vector<std::string> sources{"all", "favorite", "created", "public", "assigned"};

    bool hasSource(const std::string &source) const;
    bool hasContentType(const std::string &type) const;
    /// Adds the source when it is missing, removes it otherwise.
    void toggleSource(const std::string &source);

    bool operator==(const FilterOptions &) const = default;
};

/// One entry of a content catalogue: a routine or a program (exactly one of them is set).
struct ContentItem {
    std::shared_ptr<const Routine> routine;
    std::shared_ptr<const Program> program;

    static ContentItem of(std::shared_ptr<const Routine> routine) { return {std::move(routine), nullptr}; }
    static ContentItem of(std::shared_ptr<const Program> program) { return {nullptr, std::move(program)}; }
    /// Throws std::logic_error("Not implemented") for an entry that is neither.
    const std::string &id() const;
};

/// Who is looking: the signed-in user (none when nobody is) and the routines in that user's favourites.
struct ContentViewer {
    std::optional<std::string> uid;
    std::vector<std::string> favoriteRoutineIds;
};

/// A catalogue made ready for filtering on every key stroke: each item's lower-case name and both orders
/// are worked out once, so that a filtering only tests each item, and copies, lowers and sorts nothing.
class ContentCatalog {
public:
    ContentCatalog() = default;
    /// Reads the names in the current language. An entry that is neither a routine nor a program throws
    /// std::logic_error("Not implemented").
    explicit ContentCatalog(std::vector<ContentItem> items);

    const std::vector<ContentItem> &items() const { return m_items; }
    /// The language the names were read in: names are localised, so another language needs a new catalogue.
    const std::optional<std::string> &language() const { return m_language; }
    /// The places in items() of the items the list shows, in the list's order (see filterContent).
    std::vector<uint32_t> filter(const FilterOptions &filter, const QString &searchQuery,
                                 const ContentViewer &viewer) const;

private:
    struct Entry {
        QString lowerName;
        int64_t createdAt;
        const std::string *id;
        const std::string *creatorUid;                   // null when absent
        const std::vector<std::string> *assignedUserIds; // null when absent
        bool isPublic;
        bool isRoutine;
    };

    std::vector<ContentItem> m_items;
    std::vector<Entry> m_entries;
    std::optional<std::string> m_language;
    /// Places by name (ordinal, stable) and newest first (undated last, stable).
    std::vector<uint32_t> m_byName;
    std::vector<uint32_t> m_byLatest;
};

/// The items the list shows: those of the selected content types and sources, in the chosen order, whose
/// name holds the search text (case-insensitive, untrimmed). The input is never changed. An entry that is
/// neither a routine nor a program throws std::logic_error("Not implemented").
std::vector<ContentItem> filterContent(const std::vector<ContentItem> &items, const FilterOptions &filter,
                                       const QString &searchQuery, const ContentViewer &viewer);

} // namespace movara
