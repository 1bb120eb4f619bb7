#include "models/content/routine-workout/exercises/exercise-status/personal-records.model.h"

namespace movara {

const json::FieldTable<PersonalRecords> PersonalRecords::kFields = {
    json::field("maxWeight", &PersonalRecords::maxWeight),
    json::field("bestE1RmSet", &PersonalRecords::bestE1RmSet),
    json::field("avgE1RmSession", &PersonalRecords::avgE1RmSession),
    json::field("e1RmByRepRange", &PersonalRecords::e1RmByRepRange),
    json::field("repsAtWeight", &PersonalRecords::repsAtWeight),
    json::field("volumeSet", &PersonalRecords::volumeSet),
    json::field("volumeSession", &PersonalRecords::volumeSession),
    json::field("maxProgressionReached", &PersonalRecords::maxProgressionReached),
    json::field("progressionRecords", &PersonalRecords::progressionRecords)};

PersonalRecords PersonalRecords::fromJson(const Json &j)
{
    return json::fromFields<PersonalRecords>(j);
}

Json PersonalRecords::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
