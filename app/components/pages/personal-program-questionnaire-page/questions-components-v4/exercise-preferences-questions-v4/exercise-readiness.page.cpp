#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-readiness.page.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences.answers.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

namespace movara::exercise_preferences_v4 {

namespace {

QString statusText(const char *key)
{
    return QString::fromStdString(services::text(std::string("questionnaire.statusPreferences.") + key));
}

const ReadinessExercise *exerciseAt(int index)
{
    return index >= 0 && size_t(index) < readinessExercises().size() ? &readinessExercises()[size_t(index)] : nullptr;
}

} // namespace

void storeStepUp(Json &answers, int index)
{
    storeExercisePreference(answers, "canStepUp", index);
}

ProgramExerciseReadinessQuestionsPageState::ProgramExerciseReadinessQuestionsPageState(QObject *parent)
    : ExercisePreferencesSectionPage(parent)
{
}

void ProgramExerciseReadinessQuestionsPageState::onDrawn()
{
    applyBodyweightRule();
}

bool ProgramExerciseReadinessQuestionsPageState::isAnswered() const
{
    return exerciseReadinessAnswered(map());
}

QVariantList ProgramExerciseReadinessQuestionsPageState::exercises() const
{
    QVariantList rows;
    for (const ReadinessExercise &exercise : readinessExercises()) {
        const std::optional<int64_t> gate = gateValue(map(), exercise);
        const std::optional<int64_t> count = countValue(map(), exercise);
        const auto shown = [](std::optional<int64_t> index, int options) {
            return index && *index >= 0 && *index < options ? static_cast<int>(*index) : -1;
        };
        rows.append(QVariantMap{{"question", statusText(exercise.questionKey)},
                                {"countQuestion", statusText(exercise.countQuestionKey)},
                                {"note", statusText(exercise.noteKey)},
                                {"picture", QString::fromLatin1(exercise.picture)},
                                {"gate", shown(gate, 3)},
                                {"showsNote", gate && (*gate == 1 || *gate == 2)},
                                {"showsCount", gate && *gate == 0},
                                // A stored 0 is "none yet", which no button shows.
                                {"count", count && *count != 0 ? shown(*count - 1, 4) : -1}});
    }
    return rows;
}

bool ProgramExerciseReadinessQuestionsPageState::asksStepUp() const
{
    return !questionnaire::hasWeightsAvailable(map());
}

int ProgramExerciseReadinessQuestionsPageState::stepUpSelected() const
{
    return storedOptionIndex(preference(map(), "canStepUp"), 3);
}

QStringList ProgramExerciseReadinessQuestionsPageState::countOptions() const
{
    return {QStringLiteral("1-4"), QStringLiteral("4-6"), QStringLiteral("7-15"), QStringLiteral(">16")};
}

void ProgramExerciseReadinessQuestionsPageState::answerGate(int exercise, int index)
{
    const ReadinessExercise *answered = exerciseAt(exercise);
    if (answered && index >= 0 && index <= 2)
        edit([answered, index](Json &answers) { answerReadinessGate(answers, *answered, index); });
}

void ProgramExerciseReadinessQuestionsPageState::answerCount(int exercise, int index)
{
    const ReadinessExercise *answered = exerciseAt(exercise);
    if (answered && index >= 0 && index <= 3)
        edit([answered, index](Json &answers) { answerReadinessCount(answers, *answered, index); });
}

void ProgramExerciseReadinessQuestionsPageState::answerStepUp(int index)
{
    if (index >= 0 && index <= 2)
        edit([index](Json &answers) { storeStepUp(answers, index); });
}

} // namespace movara::exercise_preferences_v4
