#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"

#include "components/pages/personal-program-questionnaire-page/questionnaire-page-list.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/experience-questions-v4/experience-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goal-follow-up.pages.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QStringList>

namespace movara::quillon_questionnaire_v4 {

namespace {

using namespace questionnaire_page_list;

bool isIndex(const Json *value, int index)
{
    return value && value->is_number() && value->get<double>() == index;
}

bool wantsNutritionPlan(const Json &answers)
{
    if (!answers.is_object())
        return false;
    const auto nutrition = answers.find("nutrition");
    if (nutrition == answers.end() || !nutrition->is_object())
        return false;
    const auto include = nutrition->find("include");
    return include != nutrition->end() && isIndex(&*include, 0);
}

} // namespace

bool isForLoggedInUser(const StartingAnswerSources &sources)
{
    return !sources.uid || sources.uid == sources.signedInUid;
}

bool mayStartFromPersonalProgram(const StartingAnswerSources &sources)
{
    const bool overridden = sources.questionnaireOverride && sources.questionnaireOverride->is_object();
    return !overridden && isForLoggedInUser(sources) && sources.signedInUid;
}

Json startingAnswers(const StartingAnswerSources &sources)
{
    const auto isMap = [](const Json *value) { return value && value->is_object(); };
    Json answers;
    if (sources.questionnaireOverride && sources.questionnaireOverride->is_object())
        answers = *sources.questionnaireOverride;
    else if (mayStartFromPersonalProgram(sources) && isMap(sources.personalProgramQuestionnaire))
        answers = *sources.personalProgramQuestionnaire;
    else if (isForLoggedInUser(sources) && isMap(sources.localQuestionnaire))
        answers = *sources.localQuestionnaire;
    else
        answers = questionnaire::startingQuestionnaire();
    questionnaireDataCorrection(answers);
    return answers;
}

void questionnaireDataCorrection(Json &answers)
{
    if (!answers.is_object())
        answers = Json::object();
    auto equipment = answers.find("equipment");
    if (equipment != answers.end() && equipment->is_array())
        questionnaire::getEquipment(answers);
    equipment = answers.find("equipment");
    if (equipment != answers.end() && !equipment->is_object())
        *equipment = Json::object();
    if (!answers.contains("schedule"))
        answers["schedule"] = Json::object();
}

std::vector<QuestionnairePageEntry> quillonQuestionnairePages(const Json &answers)
{
    std::vector<QuestionnairePageEntry> pages{
        inputPageEntry("start-info", "QuestionnaireExplanationInfoPage.qml"),
        inputPageEntry("meta", "questions-components/user-data-questions/ProgramUserDataPage.qml"),
    };
    appendPages(pages, experience_questions_v4::experienceQuestionsV4(answers));
    pages.push_back(pageEntry(QuestionnairePageKind::InfoPage, "goals-info", "QuestionnaireGoalInfoPage.qml",
                          {{"items", QStringList{pageText("questionnaire.goals.improvePhysique"),
                                                 pageText("questionnaire.goals.getStrong"),
                                                 pageText("questionnaire.goals.increaseMobility")}}}));
    pages.push_back(inputPageEntry("goals", "questions-components-v4/goals-questions-v4/ProgramGoalSelectionPageV4.qml"));
    appendPages(pages, goals_questions_v4::buildProgramGoalQuestions(false, answers));
    pages.push_back(pageEntry(QuestionnairePageKind::SingleQuestionPage, "nutrition-info",
                          "questions-components/nutrition-questions/IncludeNutritionProgramOptionPage.qml"));
    if (wantsNutritionPlan(answers))
        pages.push_back(inputPageEntry("nutrition", "questions-components/nutrition-questions/NutritionInputPage.qml"));
    pages.push_back(inputPageEntry("equipment", "questions-components-v4/equipment-questions/ProgramEquipmentSelectionPage.qml"));
    pages.push_back(
        inputPageEntry("equipment-followup", "questions-components-v4/equipment-specific-questions/ProgramEquipmentFollowupPage.qml"));
    if (equipment_questions::showNoWeightsForMainLiftsWarning(answers))
        pages.push_back(pageEntry(QuestionnairePageKind::InfoPage, "no-weights-for-main-lifts",
                              "questions-components-v4/equipment-specific-questions/NoWeightsForMainLiftsWarningPage.qml"));
    // A strength station makes the program choose the exercises itself: no preference and no level pages.
    if (!exercise_preferences_v4::hasStrengthStationsIn(answers)) {
        appendPages(pages, exercise_preferences_v4::exercisePreferenceQuestionsV4(answers));
        appendPages(pages, goals_questions_v4::calisthenicsSkillStatusQuestionsV4(answers));
    }
    pages.push_back(pageEntry(QuestionnairePageKind::InfoPage, "schedule-info", "ProgramScheduleInfoPage.qml"));
    pages.push_back(
        inputPageEntry("schedule-frequency", "questions-components-v4/schedule-questions-v4/ProgramScheduleFrequencyPage.qml"));
    if (questionnaire::hasGeneralConditioning(answers))
        pages.push_back(inputPageEntry("schedule-duration", "questions-components-v4/schedule-questions-v4/ProgramScheduleDurationPage.qml",
                                  {{"showSeparateDurationOption", false}, {"showSupersetOption", false}}));
    if (questionnaire::hasMobility(answers))
        pages.push_back(inputPageEntry("mobility", "questions-components-v4/mobility-questions-v4/ProgramMobilitySchedulingPageV4.qml"));
    return pages;
}

} // namespace movara::quillon_questionnaire_v4
