#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goal-follow-up.pages.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-status.answers.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <algorithm>
#include <string>

namespace movara::goals_questions_v4 {

namespace {

QUrl pageUrl(const char *module, const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/%1/%2").arg(QLatin1String(module), QLatin1String(file)));
}

QUrl programPage(const char *file)
{
    return pageUrl("PersonalProgramQuestionnairePage", file);
}

QuestionnairePageEntry inputPage(const char *id, QUrl source)
{
    return QuestionnairePageEntry{.kind = QuestionnairePageKind::QuestionnaireInputPage, .id = id, .source = std::move(source)};
}

bool holdsAny(const std::vector<std::string> &values, std::initializer_list<const char *> wanted)
{
    return std::any_of(wanted.begin(), wanted.end(), [&](const char *value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    });
}

/// A level page without an id of its own: the skill stands in the page's key only, so that the pager tells
/// two such pages apart, and the kind raises no page events for it.
QuestionnairePageEntry barePage(const char *skill)
{
    return QuestionnairePageEntry{.kind = QuestionnairePageKind::Other,
                                  .id = skill,
                                  .source = programPage("questions-components-v4/goals-questions-v4/SkillStatusQuestionsPage.qml"),
                                  .properties = {{"skill", QString::fromLatin1(skill)}}};
}

QuestionnairePageEntry leverPage(const char *skill, const char *id)
{
    return QuestionnairePageEntry{.kind = QuestionnairePageKind::SingleQuestionPage,
                                  .id = id,
                                  .source = programPage("questions-components-v4/goals-questions-v4/LeverStatusQuestionPage.qml"),
                                  .properties = {{"skill", QString::fromLatin1(skill)}}};
}

} // namespace

std::vector<QuestionnairePageEntry> buildProgramGoalQuestions(bool isSingleWorkout, const Json &answers)
{
    const std::vector<std::string> goals = questionnaire::getPriorities(answers);
    std::vector<QuestionnairePageEntry> pages;
    if (holdsAny(goals, {"Build Muscle", "Increase Overall Strength", "Loose Weight"}))
        pages.push_back(inputPage(
            "physique-goals",
            programPage(isSingleWorkout ? "questions-components-v4/workout-muscle-group-selection/WorkoutMuscleGroupSelection.qml"
                                        : "questions-components-v4/muslce-group-selection-v4/ProgramPhysiqueGoalsPageV4.qml")));
    if (holdsAny(goals, {"Improve Main Lifts"}))
        pages.push_back(inputPage("weighted-calisthenics",
                                  programPage("questions-components-v4/goals-questions-v4/ProgramMainLiftSelectionPageV4.qml")));
    if (holdsAny(goals, {"Bodyweight/Calisthenics Skills"}))
        pages.push_back(inputPage("calisthenics-skills",
                                  pageUrl("CalisthenicsSkillsSelection", "ProgramCalisthenicsSkillSelectionPage.qml")));
    if (holdsAny(goals, {"Improve Mobility"}))
        pages.push_back(inputPage(
            "mobility-muscle-group-selection",
            isSingleWorkout
                ? programPage("questions-components-v4/workout-mobility-muscle-group-selection/WorkoutMobilityMuscleGroupSelection.qml")
                : pageUrl("TolvernQuestionnaire",
                          "mobility-questions/mobility-musle-group-selection/MobilityProgramMuscleGroupSelectionPage.qml")));
    if (holdsAny(goals, {"Achieve Mobility Skills"}))
        pages.push_back(inputPage("skills", pageUrl("TolvernQuestionnaire", "mobility-questions/MobilityProgramSkillSelectionPage.qml")));
    return pages;
}

std::vector<QuestionnairePageEntry> calisthenicsSkillStatusQuestionsV4(const Json &answers)
{
    if (!holdsAny(questionnaire::getPriorities(answers), {"Bodyweight/Calisthenics Skills"}))
        return {};
    const auto chosen = [&](const char *skill) { return skillsContainAny(answers, {skill}); };
    std::vector<QuestionnairePageEntry> pages;
    if (chosen("handstand") || chosen("hspu"))
        pages.push_back(inputPage(
            "handstand-status",
            programPage("questions-components-v4/handstand-status-questions/ProgramHandstandStatusPage.qml")));
    for (const char *skill : {"hspu", "ring-muscleup", "muscleup", "planch"})
        if (chosen(skill))
            pages.push_back(barePage(skill));
    if (chosen("fl"))
        pages.push_back(leverPage("fl", "frontLeverStatus"));
    if (chosen("bl"))
        pages.push_back(leverPage("bl", "backLeverStatus"));
    return pages;
}

} // namespace movara::goals_questions_v4
