#include "models/content/routine-workout/exercises/exercise-meta/exercise.model.h"

#include "models/lecture-timestamp.h"

#include <algorithm>
#include <iterator>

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

Json Exercise::withKindDiscriminator(Json written, const char *discriminator)
{
    if (written.contains("type")) {
        written["type"] = discriminator;
        return written;
    }
    // The common keys that writeExerciseFields puts before "type".
    static const char *const kBefore[] = {"id", "name", "nameLocalized", "exerciseWeight", "exerciseStatusId",
                                          "createdAt", "exerciseEvolutions", "exerciseEvolutionLiterals",
                                          "originEvolution", "prerequisiteFulfilled", "abilityKey", "organizationId",
                                          "internalTemplateTitle"};
    Json out = Json::object();
    bool placed = false;
    for (auto it = written.begin(); it != written.end(); ++it) {
        const bool common = std::find_if(std::begin(kBefore), std::end(kBefore),
                                         [&](const char *key) { return it.key() == key; })
            != std::end(kBefore);
        if (!placed && !common) {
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
    id = json::reqString(j, "id");
    name = json::reqString(j, "name");
    nameLocalized = json::optRecord<LocalizationMap>(j, "nameLocalized");
    exerciseWeight = json::optInt(j, "exerciseWeight");
    exerciseStatusId = json::optString(j, "exerciseStatusId");
    createdAt = lecture::timestampFromJson(json::find(j, "createdAt"));
    exerciseEvolutions = json::optList<ExerciseEvolution>(j, "exerciseEvolutions");
    exerciseEvolutionLiterals = json::optList<ExerciseEvolutionLiteral>(j, "exerciseEvolutionLiterals");
    originEvolution = json::optRecord<ExerciseEvolution>(j, "originEvolution");
    prerequisiteFulfilled = json::optBool(j, "prerequisiteFulfilled");
    abilityKey = json::optString(j, "abilityKey");
    organizationId = json::optString(j, "organizationId");
    internalTemplateTitle = json::optString(j, "internalTemplateTitle");
    type = json::optString(j, "type");
    exerciseTemplateId = json::optString(j, "exerciseTemplateId");
}

void Exercise::writeExerciseFields(Json &j) const
{
    j["id"] = id;
    j["name"] = localizedName();
    json::putRecord(j, "nameLocalized", nameLocalized);
    json::put(j, "exerciseWeight", exerciseWeight);
    json::put(j, "exerciseStatusId", exerciseStatusId);
    json::put(j, "createdAt", createdAt);
    json::putList(j, "exerciseEvolutions", exerciseEvolutions);
    json::putList(j, "exerciseEvolutionLiterals", exerciseEvolutionLiterals);
    json::putRecord(j, "originEvolution", originEvolution);
    json::put(j, "prerequisiteFulfilled", prerequisiteFulfilled);
    json::put(j, "abilityKey", abilityKey);
    json::put(j, "organizationId", organizationId);
    json::put(j, "internalTemplateTitle", internalTemplateTitle);
    json::put(j, "type", type);
    json::put(j, "exerciseTemplateId", exerciseTemplateId);
}

} // namespace movara
