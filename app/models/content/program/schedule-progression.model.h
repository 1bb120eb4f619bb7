#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

#include <optional>
#include <string>

namespace movara {

/// A progression level as a phase of a schedule lists it: a catalogue level whose description is a plain
/// text of its own, the same in every language, stored last.
class ScheduleProgression : public Progression {
public:
    /// Hides the catalogue's plain description, which stays unset in a schedule's level.
    std::optional<std::string> description;

    /// Reads as a level does; keys outside a level's own are dropped.
    static ScheduleProgression fromJson(const Json &j);
    Json toJson() const override;

    /// The schedule's own text, whatever the app language.
    std::optional<std::string> localizedDescription() const override { return description; }
};

} // namespace movara
