#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"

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

QUrl programPage(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/%1").arg(QLatin1String(file)));
}

QuestionnairePageEntry entry(QuestionnairePageKind kind, const char *id, const char *file, QVariantMap properties = {})
{
    return QuestionnairePageEntry{.kind = kind, .id = id, .source = programPage(file), .properties = std::move(properties)};
}

QuestionnairePageEntry inputPage(const char *id, const char *file, QVariantMap properties = {})
{
    return entry(QuestionnairePageKind::QuestionnaireInputPage, id, file, std::move(properties));
}

QString text(const char *key)
{
    return QString::fromStdString(services::text(key));
}

bool isIndex(const Json *value, int index)
{
    return value && value->is_number() && value->get<double>() == index;
}

void append(std::vector<QuestionnairePageEntry> &pages, std::vector<QuestionnairePageEntry> more)
{
    pages.insert(pages.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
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
        inputPage("start-info", "QuestionnaireExplanationInfoPage.qml"),
        inputPage("meta", "questions-components/user-data-questions/ProgramUserDataPage.qml"),
    };
    append(pages, experience_questions_v4::experienceQuestionsV4(answers));
    pages.push_back(entry(QuestionnairePageKind::InfoPage, "goals-info", "QuestionnaireGoalInfoPage.qml",
                          {{"items", QStringList{text("questionnaire.goals.improvePhysique"),
                                                 text("questionnaire.goals.getStrong"),
                                                 text("questionnaire.goals.increaseMobility")}}}));
    pages.push_back(inputPage("goals", "questions-components-v4/goals-questions-v4/ProgramGoalSelectionPageV4.qml"));
    append(pages, goals_questions_v4::buildProgramGoalQuestions(false, answers));
    pages.push_back(entry(QuestionnairePageKind::SingleQuestionPage, "nutrition-info",
                          "questions-components/nutrition-questions/IncludeNutritionProgramOptionPage.qml"));
    if (wantsNutritionPlan(answers))
        pages.push_back(inputPage("nutrition", "questions-components/nutrition-questions/NutritionInputPage.qml"));
    pages.push_back(inputPage("equipment", "questions-components-v4/equipment-questions/ProgramEquipmentSelectionPage.qml"));
    pages.push_back(
        inputPage("equipment-followup", "questions-components-v4/equipment-specific-questions/ProgramEquipmentFollowupPage.qml"));
    if (equipment_questions::showNoWeightsForMainLiftsWarning(answers))
        pages.push_back(entry(QuestionnairePageKind::InfoPage, "no-weights-for-main-lifts",
                              "questions-components-v4/equipment-specific-questions/NoWeightsForMainLiftsWarningPage.qml"));
    // A strength station makes the program choose the exercises itself: no preference and no level pages.
    if (!exercise_preferences_v4::hasStrengthStationsIn(answers)) {
        append(pages, exercise_preferences_v4::exercisePreferenceQuestionsV4(answers));
        append(pages, goals_questions_v4::calisthenicsSkillStatusQuestionsV4(answers));
    }
    pages.push_back(entry(QuestionnairePageKind::InfoPage, "schedule-info", "ProgramScheduleInfoPage.qml"));
    pages.push_back(
        inputPage("schedule-frequency", "questions-components-v4/schedule-questions-v4/ProgramScheduleFrequencyPage.qml"));
    if (questionnaire::hasGeneralConditioning(answers))
        pages.push_back(inputPage("schedule-duration", "questions-components-v4/schedule-questions-v4/ProgramScheduleDurationPage.qml",
                                  {{"showSeparateDurationOption", false}, {"showSupersetOption", false}}));
    if (questionnaire::hasMobility(answers))
        pages.push_back(inputPage("mobility", "questions-components-v4/mobility-questions-v4/ProgramMobilitySchedulingPageV4.qml"));
    return pages;
}

} // namespace movara::quillon_questionnaire_v4
