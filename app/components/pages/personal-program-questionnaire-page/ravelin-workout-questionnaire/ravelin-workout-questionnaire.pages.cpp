#include "components/pages/personal-program-questionnaire-page/ravelin-workout-questionnaire/ravelin-workout-questionnaire.pages.h"

#include "components/pages/personal-program-questionnaire-page/questionnaire-page-list.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goal-follow-up.pages.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <algorithm>

namespace movara::ravelin_workout_questionnaire {

namespace {

using namespace questionnaire_page_list;

bool holdsMap(const Json &map, const char *key)
{
    const auto found = map.find(key);
    return found != map.end() && found->is_object();
}

} // namespace

void questionnaireDataCorrection(Json &answers)
{
    if (!answers.is_object())
        answers = Json::object();
    // The older bare list holds the user's equipment: it is rewritten, not thrown away.
    equipment_questions::normaliseEquipment(answers);
    if (!answers["equipment"].is_object())
        answers["equipment"] = Json::object();
}

bool needsBuildDefaults(const Json &answers)
{
    if (!answers.is_object() || !holdsMap(answers, "priorities"))
        return true;
    const Json &priorities = answers.at("priorities");
    return !holdsMap(priorities, "handstand") || !holdsMap(priorities, "mobility");
}

void addBuildDefaults(Json &answers)
{
    if (!answers.is_object())
        answers = Json::object();
    if (!holdsMap(answers, "priorities"))
        answers["priorities"] = Json::object();
    Json &priorities = answers["priorities"];
    if (!holdsMap(priorities, "handstand"))
        priorities["handstand"] = Json{{"handstandSessionLength", 2}};
    if (!holdsMap(priorities, "mobility"))
        priorities["mobility"] = Json{{"mobilitySessionLength", 1}};
}

std::vector<QuestionnairePageEntry> ravelinWorkoutQuestionnairePages(const Json &answers)
{
    std::vector<QuestionnairePageEntry> pages{
        pageEntry(QuestionnairePageKind::Other, std::nullopt,
                     "ravelin-workout-questionnaire/WorkoutGeneratorExplanationPage.qml"),
        pageEntry(QuestionnairePageKind::QuestionnaireInputPage, "goals",
                     "questions-components-v4/goals-questions-v4/ProgramGoalSelectionPageV4.qml",
                     {{"questionTitle", pageText("questionnaire.workoutGenerator.workoutGoalsQuestion")}}),
    };
    appendPages(pages, goals_questions_v4::buildProgramGoalQuestions(true, answers));
    pages.push_back(pageEntry(QuestionnairePageKind::QuestionnaireInputPage, "equipment",
                                 "questions-components-v4/equipment-questions/ProgramEquipmentSelectionPage.qml",
                                 {{"questionTitle", pageText("questionnaire.workoutGenerator.trainingLocationQuestion")},
                                  {"allowCustomPresets", false},
                                  {"showEditButton", false}}));
    pages.push_back(pageEntry(QuestionnairePageKind::QuestionnaireInputPage, "equipment-followup",
                                 "questions-components-v4/equipment-specific-questions/ProgramEquipmentFollowupPage.qml"));
    if (equipment_questions::showNoWeightsForMainLiftsWarning(answers))
        pages.push_back(pageEntry(QuestionnairePageKind::InfoPage, "no-weights-for-main-lifts",
                                     "questions-components-v4/equipment-specific-questions/NoWeightsForMainLiftsWarningPage.qml"));
    // One workout asks for readiness and, with weights, the weighted preferences, without the status
    // explanation the program questionnaire puts before them.
    std::vector<QuestionnairePageEntry> preferences = exercise_preferences_v4::calisthenicsExercisePreferenceQuestions(answers);
    std::erase_if(preferences, [](const QuestionnairePageEntry &page) { return page.id == "exercise-status-info"; });
    appendPages(pages, std::move(preferences));
    appendPages(pages, goals_questions_v4::calisthenicsSkillStatusQuestionsV4(answers));
    pages.push_back(pageEntry(QuestionnairePageKind::Other, std::nullopt,
                                 "ravelin-workout-questionnaire/WorkoutOptionsPage.qml"));
    return pages;
}

WorkoutOptionsInputs workoutOptionsInputs(const Json &answers)
{
    WorkoutOptionsInputs inputs;
    inputs.durationOptions = questionnaire::hasGeneralConditioning(answers);
    inputs.mobilitySlider = questionnaire::hasMobility(answers);
    inputs.handstandDuration = questionnaire::hasHandstand(answers);
    inputs.durationPreview = inputs.mobilitySlider || inputs.handstandDuration;
    return inputs;
}

} // namespace movara::ravelin_workout_questionnaire
