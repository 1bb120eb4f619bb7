#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preference.page.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences.answers.h"
#include "utils/values.h"

#include <algorithm>

namespace movara::exercise_preferences_v4 {

namespace {

QString storedText(const Json &answers, const char *key)
{
    const Json *value = preference(answers, key);
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

bool holds(const std::vector<std::string> &values, const char *value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

ExercisePreferencePageState::ExercisePreferencePageState(QObject *parent) : ExercisePreferencesSectionPage(parent) {}

void ExercisePreferencePageState::onOpened()
{
    edit(applyExercisePreferenceDefaults);
}

bool ExercisePreferencePageState::isAnswered() const
{
    return exercisePreferencesAnswered(map());
}

bool ExercisePreferencePageState::showsCompoundQuestion() const
{
    return asksCompoundMovementExperience(map());
}

int ExercisePreferencePageState::compoundSelected() const
{
    return storedOptionIndex(preference(map(), "compoundMovementExperience"), 3);
}

QVariantList ExercisePreferencePageState::pushOptions() const
{
    const std::vector<std::string> applicable = applicableHorizontalPushValues(map());
    if (applicable.size() < 2)
        return {};
    // Paths, not addresses: the preview host is a setting and is put in front when a card loads.
    static const ExercisePreviewThumbnails pictures{"/"};
    QVariantList rows;
    if (holds(applicable, "benchPress"))
        rows.append(exerciseAbilityOption("benchPress", nullptr, pictures.BENCH_PRESS(), "benchPress"));
    if (holds(applicable, "dumbellBenchPress"))
        rows.append(exerciseAbilityOption("dumbbellBenchPress", nullptr, "/1cebebb3-36e8-4d9f-a18f-7372cedab923/preview.webp",
                                          "dumbellBenchPress"));
    rows.append(exerciseAbilityOption("pushUps", "easierProgressions", "/34c9b925-c423-4cd6-9882-4897953f85c5/preview.webp",
                                      "pushUps"));
    return rows;
}

QVariantList ExercisePreferencePageState::pullOptions() const
{
    const std::vector<std::string> applicable = applicableVerticalPullValues(map());
    if (applicable.size() < 2)
        return {};
    return {exerciseAbilityOption("latCablePulldowns", "beginnerFriendly",
                                  "/cf7d4a55-e5d1-4e79-b943-762b8457b4fc/preview.webp", "cablePulldowns"),
            exerciseAbilityOption("pullUps", "easierProgressions", "/0fcbf306-f812-469e-a6a1-e857886419c1/preview.webp",
                                  "pullUps")};
}

QString ExercisePreferencePageState::pushSelected() const
{
    return storedText(map(), "horizontalPushAbility");
}

QString ExercisePreferencePageState::pullSelected() const
{
    return storedText(map(), "verticalPullPreference");
}

void ExercisePreferencePageState::chooseCompound(int index)
{
    if (index < 0 || index > 2)
        return;
    answerAndAdvance([index](Json &answers) { storeExercisePreference(answers, "compoundMovementExperience", index); });
}

void ExercisePreferencePageState::choosePush(const QString &value)
{
    answerAndAdvance([&value](Json &answers) { storeExercisePreference(answers, "horizontalPushAbility", value.toStdString()); });
}

void ExercisePreferencePageState::choosePull(const QString &value)
{
    answerAndAdvance([&value](Json &answers) { storeExercisePreference(answers, "verticalPullPreference", value.toStdString()); });
}

} // namespace movara::exercise_preferences_v4
