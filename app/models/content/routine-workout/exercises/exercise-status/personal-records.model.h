#pragma once

#include "models/content/routine-workout/exercises/exercise-status/personal-record.model.h"
#include "models/content/routine-workout/exercises/exercise-status/progression-personal-records.model.h"
#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// A user's best results on one preset. The training calculations build the map keys; the record only
/// carries them.
class PersonalRecords {
public:
    std::optional<PersonalRecord> maxWeight;
    std::optional<PersonalRecord> bestE1RmSet;
    std::optional<PersonalRecord> avgE1RmSession;
    /// By rep-range bucket: "1", "2-3", "4-7", "8-12", "12+".
    std::optional<json::RecordMap<PersonalRecord>> e1RmByRepRange;
    /// By the weight in kilograms rounded to 2.5 with one decimal, "|side:" and the side.
    std::optional<json::RecordMap<PersonalRecord>> repsAtWeight;
    std::optional<PersonalRecord> volumeSet;
    std::optional<PersonalRecord> volumeSession;
    std::optional<PersonalRecord> maxProgressionReached;
    /// By progression id, "|side:" and the side, "|band:" and the band's wire string or "none".
    std::optional<json::RecordMap<ProgressionPersonalRecords>> progressionRecords;

    /// The keys, in written order.
    static const json::FieldTable<PersonalRecords> kFields;

    static PersonalRecords fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const PersonalRecords &) const = default;
};

} // namespace movara
