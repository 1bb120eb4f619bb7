#include "components/pages/routine-page/routine-exercises/base-exercise-preview.h"

#include "components/pages/routine-page/routine-exercises/set-prescription-overview.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

std::optional<std::vector<std::string>> previewEquipmentNames(const Json &list)
{
    if (!list.is_array())
        return std::nullopt;
    std::vector<std::string> names;
    for (const auto &name : list)
        if (name.is_string())
            names.push_back(name.get<std::string>());
    return names;
}

} // namespace

BaseExercisePreviewRules BaseExercisePreviewRules::of(BaseExerciseRoutine &exercise, bool showEvolutionHints,
                                                      bool governedByAbility)
{
    BaseExercisePreviewRules rules;
    rules.showsIncludeToggle = exercise.isOptional == true;
    const bool included = exercise.isIncluded == true;
    rules.includeIcon = included ? QStringLiteral("check") : QStringLiteral("add");
    rules.includeAccent = included;

    // A locked exercise with nothing that could unlock or change it has nothing to explain.
    const bool locked = exercise.prerequisiteFulfilled == false;
    rules.showsDetails = !(locked && !exercise.exerciseTransformations && !exercise.exerciseEvolutions);
    rules.showsUnlock = rules.showsDetails && showEvolutionHints && exercise.exerciseEvolutions && locked;
    rules.showsUpcomingEvolution =
        rules.showsDetails && showEvolutionHints && exercise.exerciseEvolutions && !exercise.exerciseEvolutions->empty();
    rules.showsUpcomingEvolutionNew = rules.showsDetails && showEvolutionHints;
    rules.showsReverseEvolution = rules.showsDetails && showEvolutionHints;

    const size_t progressions = exercise.progressions ? exercise.progressions->size() : 0;
    if (progressions > 0)
        rules.progressionsText = QString::fromStdString(services::text(
            "routine.progressionSelection.availableProgressions", {{"n", std::to_string(progressions)}}));

    rules.showsReplace = exercise.disableReplaceExercise != true && !governedByAbility;
    rules.statisticsPresetId = QString::fromStdString(exercise.presetId.value_or(exercise.id));
    rules.note = QString::fromStdString(exercise.getNote().value_or(""));
    const ExerciseBehavior behavior = exercise.getBehavior();
    rules.coachInstruction = QString::fromStdString(behavior.coachInstruction.value_or(""));
    if (const auto overview = SetPrescriptionOverview::of(exercise)) {
        rules.hasOverview = true;
        rules.overviewSetsLabel = overview->setsLabel;
        rules.overviewLabels = overview->labels;
        for (const auto &row : overview->rows)
            rules.overviewRows.append(QVariantMap{{QStringLiteral("setIndex"), row.setIndex}, {QStringLiteral("cells"), row.cells}});
    }
    return rules;
}

void toggleIncluded(BaseExerciseRoutine &exercise)
{
    exercise.isIncluded = !exercise.isIncluded.value_or(false);
}

std::optional<std::vector<std::string>> programEquipment(const Schedule *program)
{
    if (!program || !program->questionnaire || !program->questionnaire->is_object())
        return std::nullopt;
    const Json &answers = *program->questionnaire;
    const auto equipment = answers.find("equipment");
    if (equipment == answers.end())
        return std::nullopt;
    if (equipment->is_array())
        return previewEquipmentNames(*equipment);
    if (equipment->is_object()) {
        const auto names = equipment->find("equipment");
        if (names != equipment->end())
            return previewEquipmentNames(*names);
    }
    return std::nullopt;
}

} // namespace movara
