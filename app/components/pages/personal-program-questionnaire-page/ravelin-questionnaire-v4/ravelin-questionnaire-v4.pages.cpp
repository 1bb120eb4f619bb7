#include "components/pages/personal-program-questionnaire-page/ravelin-questionnaire-v4/ravelin-questionnaire-v4.pages.h"

#include "components/pages/personal-program-questionnaire-page/questionnaire-page-list.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/experience-questions-v4/experience-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goal-follow-up.pages.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QStringList>

namespace movara::ravelin_questionnaire_v4 {

namespace {

using namespace questionnaire_page_list;

bool ravelinWantsNutritionPlan(const Json &answers)
{
    const Json *include = nullptr;
    if (answers.is_object() && answers.contains("nutrition") && answers.at("nutrition").is_object() &&
        answers.at("nutrition").contains("include"))
        include = &answers.at("nutrition").at("include");
    return storedOptionIndex(include, 2) == 0;
}

} // namespace

std::vector<QuestionnairePageEntry> ravelinQuestionnairePages(const Json &answers)
{
    std::vector<QuestionnairePageEntry> pages{
        inputPageEntry("start-info", "QuestionnaireExplanationInfoPage.qml"),
        inputPageEntry("meta", "questions-components/user-data-questions/ProgramUserDataPage.qml"),
    };
    appendPages(pages, experience_questions_v4::experienceQuestionsV4(answers));
    pages.push_back(pageEntry(QuestionnairePageKind::InfoPage, "goals-info", "QuestionnaireGoalInfoPage.qml",
                                {{"items", QStringList{pageText("questionnaire.goals.improvePhysique"),
                                                       pageText("questionnaire.goals.getStrong"),
                                                       pageText("questionnaire.goals.learnImpressiveSkills"),
                                                       pageText("questionnaire.goals.increaseMobility")}}}));
    pages.push_back(inputPageEntry("goals", "questions-components-v4/goals-questions-v4/ProgramGoalSelectionPageV4.qml"));
    appendPages(pages, goals_questions_v4::buildProgramGoalQuestions(false, answers));
    pages.push_back(pageEntry(QuestionnairePageKind::SingleQuestionPage, "nutrition-info",
                                "questions-components/nutrition-questions/IncludeNutritionProgramOptionPage.qml"));
    if (ravelinWantsNutritionPlan(answers))
        pages.push_back(inputPageEntry("nutrition", "questions-components/nutrition-questions/NutritionInputPage.qml"));
    // The equipment answer changes much of what follows; the pager builds the list again after every answer.
    pages.push_back(inputPageEntry("equipment", "questions-components-v4/equipment-questions/ProgramEquipmentSelectionPage.qml",
                                     {{"allowCustomPresets", false}, {"showEditButton", false}}));
    pages.push_back(inputPageEntry("equipment-followup",
                                     "questions-components-v4/equipment-specific-questions/ProgramEquipmentFollowupPage.qml"));
    if (equipment_questions::showNoWeightsForMainLiftsWarning(answers))
        pages.push_back(pageEntry(QuestionnairePageKind::InfoPage, "no-weights-for-main-lifts",
                                    "questions-components-v4/equipment-specific-questions/NoWeightsForMainLiftsWarningPage.qml"));
    appendPages(pages, exercise_preferences_v4::calisthenicsExercisePreferenceQuestions(answers));
    appendPages(pages, goals_questions_v4::calisthenicsSkillStatusQuestionsV4(answers));
    pages.push_back(pageEntry(QuestionnairePageKind::InfoPage, "schedule-info", "ProgramScheduleInfoPage.qml"));
    pages.push_back(inputPageEntry("schedule-frequency",
                                     "questions-components-v4/schedule-questions-v4/ProgramScheduleFrequencyPage.qml"));
    if (questionnaire::hasGeneralConditioning(answers))
        pages.push_back(inputPageEntry("schedule-duration",
                                         "questions-components-v4/schedule-questions-v4/ProgramScheduleDurationPage.qml",
                                         {{"showSeparateDurationOption", false}, {"showSupersetOption", false}}));
    if (questionnaire::hasMobility(answers))
        pages.push_back(
            inputPageEntry("mobility", "questions-components-v4/mobility-questions-v4/ProgramMobilitySchedulingPageV4.qml"));
    if (questionnaire::hasHandstand(answers))
        pages.push_back(
            inputPageEntry("handstand", "questions-components-v4/handstand-status-questions/ProgramHandstandSchedulePage.qml"));
    return pages;
}

} // namespace movara::ravelin_questionnaire_v4

namespace movara {

RavelinProgramQuestionnaireV4::RavelinProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                                             ProgramQuestionnaireServices services, QObject *parent)
    : QuestionnaireFlow(quillon_questionnaire_v4::startingAnswers(sources), sources.uid,
                        ravelin_questionnaire_v4::ravelinQuestionnairePages, std::move(services), parent)
{
}

} // namespace movara
