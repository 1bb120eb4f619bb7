#pragma once

#include "models/content/program/program.model.h"
#include "models/content/routine-workout/routine.model.h"

#include <QString>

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

/// The items the list shows: those of the selected content types and sources, in the chosen order, whose
/// name holds the search text (case-insensitive, untrimmed). The input is never changed. An entry that is
/// neither a routine nor a program throws std::logic_error("Not implemented").
std::vector<ContentItem> filterContent(const std::vector<ContentItem> &items, const FilterOptions &filter,
                                       const QString &searchQuery, const ContentViewer &viewer);

} // namespace movara
