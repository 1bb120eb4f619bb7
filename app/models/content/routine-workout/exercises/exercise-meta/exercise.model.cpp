#include "models/content/routine-workout/exercises/exercise-meta/exercise.model.h"

#include "models/lecture-timestamp.h"

#include <algorithm>

namespace movara {

Exercise::Exercise() = default;
Exercise::Exercise(const Exercise &) = default;
Exercise::Exercise(Exercise &&) noexcept = default;
Exercise &Exercise::operator=(const Exercise &) = default;
Exercise &Exercise::operator=(Exercise &&) noexcept = default;
Exercise::~Exercise() = default;

std::string Exercise::localizedName() const
{
    return localizedText(nameLocalized, name).value_or(name);
}

const json::FieldTable<Exercise> &Exercise::exerciseFields()
{
    using E = Exercise;
    static const json::FieldTable<E> table = {
        json::required("id", &E::id),
        json::writtenFrom(json::required("name", &E::name), &E::localizedName),
        json::field("nameLocalized", &E::nameLocalized),
        json::field("exerciseWeight", &E::exerciseWeight),
        json::field("exerciseStatusId", &E::exerciseStatusId),
        json::field("createdAt", &E::createdAt, lecture::timestampFromJson),
        json::field("exerciseEvolutions", &E::exerciseEvolutions),
        json::field("exerciseEvolutionLiterals", &E::exerciseEvolutionLiterals),
        json::field("originEvolution", &E::originEvolution),
        json::field("prerequisiteFulfilled", &E::prerequisiteFulfilled),
        json::field("abilityKey", &E::abilityKey),
        json::field("organizationId", &E::organizationId),
        json::field("internalTemplateTitle", &E::internalTemplateTitle),
        json::field("type", &E::type),
        json::field("exerciseTemplateId", &E::exerciseTemplateId)};
    return table;
}

Json Exercise::withKindDiscriminator(Json written, const char *discriminator)
{
    if (written.contains("type")) {
        written["type"] = discriminator;
        return written;
    }
    // The discriminator goes after the common keys that the writer puts before "type".
    const auto &common = exerciseFields();
    const auto typeRow = std::find_if(common.begin(), common.end(), [](const auto &row) { return row.key == "type"; });
    const auto writtenBeforeType = [&](const std::string &key) {
        return std::any_of(common.begin(), typeRow, [&](const auto &row) { return row.key == key; });
    };
    Json out = Json::object();
    bool placed = false;
    for (auto it = written.begin(); it != written.end(); ++it) {
        if (!placed && !writtenBeforeType(it.key())) {
            out["type"] = discriminator;
            placed = true;
        }
        out[it.key()] = std::move(it.value());
    }
    if (!placed)
        out["type"] = discriminator;
    return out;
}

void Exercise::readExerciseFields(const Json &j)
{
    json::readFields(j, *this, exerciseFields());
}

void Exercise::writeExerciseFields(Json &j) const
{
    json::writeFields(j, *this, exerciseFields());
}

} // namespace movara
