#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/weighted-exercise-preferences.page.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences.answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-readiness.page.h"
#include "utils/questionnaire/questionnaire-utils.h"
#include "utils/values.h"

namespace movara::exercise_preferences_v4 {

ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState(
    QObject *parent)
    : ExercisePreferencesSectionPage(parent)
{
}

void ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::onDrawn()
{
    applyBodyweightRule();
}

bool ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::isAnswered() const
{
    return weightedExercisePreferencesAnswered(map());
}

bool ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::asksLowerEquipmentPreference() const
{
    return questionnaire::hasWeightsAvailable(map());
}

QVariantList ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::lowerOptions() const
{
    static const ExercisePreviewThumbnails pictures{"/"};
    return {exerciseAbilityOption("calisthenicsLowerWeightedExercises", "calisthenicsLowerWeightedExercisesSubtitle",
                                  pictures.BARBELL_BACK_SQUAT(), "weights", "recommended"),
            exerciseAbilityOption("calisthenicsLowerBodyweightExercises", "calisthenicsLowerBodyweightExercisesSubtitle",
                                  "/9af3dd52-9ee6-46b3-b5c6-d3ed9ab47b65/preview.webp", "bodyweight")};
}

QString ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::lowerSelected() const
{
    const Json *value = preference(map(), "lowerEquipmentPreference");
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

bool ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::showsCompoundQuestion() const
{
    return lowerSelected() == QLatin1String("weights");
}

int ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::compoundSelected() const
{
    return storedOptionIndex(preference(map(), "compoundMovementExperience"), 3);
}

int ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::stepUpSelected() const
{
    return storedOptionIndex(preference(map(), "canStepUp"), 3);
}

void ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::chooseLower(const QString &value)
{
    edit([&value](Json &answers) { storeExercisePreference(answers, "lowerEquipmentPreference", value.toStdString()); });
}

void ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::chooseCompound(int index)
{
    if (index >= 0 && index <= 2)
        answerAndAdvance([index](Json &answers) { storeExercisePreference(answers, "compoundMovementExperience", index); });
}

void ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState::answerStepUp(int index)
{
    if (index >= 0 && index <= 2)
        answerAndAdvance([index](Json &answers) { storeStepUp(answers, index); });
}

} // namespace movara::exercise_preferences_v4
