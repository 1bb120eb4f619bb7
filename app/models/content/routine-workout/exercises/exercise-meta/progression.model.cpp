#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"

namespace movara {

Progression Progression::fromJson(const Json &j)
{
    json::NestingGuard guard("progressions");
    Progression p;
    p.readProgressionFields(j);
    return p;
}

Json Progression::toJson() const
{
    Json j = Json::object();
    writeProgressionFields(j);
    return j;
}

void Progression::readProgressionFields(const Json &j)
{
    json::readFields(j, *this, progressionFields());
}

void Progression::writeProgressionFields(Json &j) const
{
    json::writeFields(j, *this, progressionFields());
}

const json::FieldTable<Progression> &Progression::progressionFields()
{
    static const json::FieldTable<Progression> table = [] {
        const auto &preset = presetFields();
        json::FieldTable<Progression> rows(preset.begin(), preset.end());
        rows.insert(rows.end(), {json::field("copiedExerciseValues", &Progression::copiedExerciseValues),
                                 json::field("progressionGoal", &Progression::progressionGoal),
                                 json::field("progressionPath", &Progression::progressionPath),
                                 json::field("hint", &Progression::hint)});
        return rows;
    }();
    return table;
}

} // namespace movara
