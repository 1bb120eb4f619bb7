#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-questionnaire.pages.h"

#include <QStringList>

#include <algorithm>

namespace movara::holmgard_questionnaire {

namespace {

QUrl holmgardPageUrl(const char *module, const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/%1/%2").arg(QLatin1String(module), QLatin1String(file)));
}

QUrl holmgardProgramPage(const char *file)
{
    return holmgardPageUrl("PersonalProgramQuestionnairePage", file);
}

QUrl holmgardOlderPage(const char *file)
{
    return holmgardPageUrl("QuestionsComponents", file);
}

QuestionnairePageEntry holmgardQuestionPage(const char *id, QUrl source, QVariantMap properties = {})
{
    return QuestionnairePageEntry{
        .kind = QuestionnairePageKind::QuestionnaireInputPage, .id = id, .source = std::move(source),
        .properties = std::move(properties)};
}

/// An explanation without a page id: it raises no events.
QuestionnairePageEntry holmgardInfoPage(const char *text, QVariantMap more = {})
{
    more.insert("mainText", QString::fromUtf8(text));
    return QuestionnairePageEntry{.kind = QuestionnairePageKind::InfoPage,
                                  .source = holmgardProgramPage("holmgard-questionnaire/HolmgardInfoPage.qml"),
                                  .properties = std::move(more)};
}

bool holmgardHoldsIndex(const Json &answers, const char *section, const char *key, int index)
{
    const auto at = answers.find(section);
    if (at == answers.end() || !at->is_object())
        return false;
    const auto value = at->find(key);
    return value != at->end() && value->is_number() && value->get<double>() == index;
}

} // namespace

const std::vector<HolmgardGoalOption> &fitnessGoals()
{
    static const std::vector<HolmgardGoalOption> goals{
        {"Build Muscle", "Build Muscle"},
        {"Lose Weight", "Loose Weight"},
        {"Increase Overall Strength", "Increase Overall Strength"},
        {"Improve Stability and Balance", "Stability"},
        {"Improve Athleticism", "Athleticism"},
    };
    return goals;
}

const std::vector<HolmgardGoalOption> &physiqueGoals()
{
    static const std::vector<HolmgardGoalOption> goals{
        {"Overall Muscle Mass", "Overall"},
        {"Increase Chest and Shoulders Size", "Increase Chest and Shoulders Size"},
        {"Focus on Back Muscles", "Increase Back Muscles"},
        {"Toned & Strong Lower Body", "Toned & Strong Lower Body"},
        {"Six Pack", "Six Pack"},
    };
    return goals;
}

std::vector<std::string> chosenGoals(const Json &answers)
{
    std::vector<std::string> goals;
    const auto priorities = answers.is_object() ? answers.find("priorities") : answers.end();
    if (!answers.is_object() || priorities == answers.end() || !priorities->is_object())
        return goals;
    const auto list = priorities->find("goals");
    if (list == priorities->end() || !list->is_array())
        return goals;
    for (const Json &goal : *list)
        if (goal.is_string())
            goals.push_back(goal.get<std::string>());
    return goals;
}

bool includesNutritionQuestions(const Json &answers)
{
    const std::vector<std::string> goals = chosenGoals(answers);
    const auto chose = [&goals](const char *goal) { return std::find(goals.begin(), goals.end(), goal) != goals.end(); };
    return (chose("Build Muscle") || chose("Loose Weight")) && answers.is_object() &&
           holmgardHoldsIndex(answers, "nutrition", "include", 0);
}

std::vector<QuestionnairePageEntry> holmgardQuestionnairePages(const Json &answers)
{
    std::vector<QuestionnairePageEntry> pages{
        holmgardInfoPage("Using the following questions we will learn about your goals and preferences to create a personalized "
                 "program for you.",
                 {{"secondText", QStringLiteral("You can always change your preferences later")}}),
        holmgardQuestionPage("meta", holmgardProgramPage("questions-components/user-data-questions/ProgramUserDataPage.qml")),
        holmgardQuestionPage("experience", holmgardOlderPage("ProgramUserExperiencePage.qml")),
        holmgardInfoPage("Next we will learn about your gaols and preferences to optimize your program. You can choose from "
                 "different options.",
                 {{"chips", QStringList{"Gain Muscle", "Loose Weight", "Get Strong", "Improve Balance and Stability",
                                        "Increase Mobility & Longevity"}}}),
        holmgardQuestionPage("goals-info", holmgardProgramPage("holmgard-questionnaire/HolmgardQuestionnaireGoalSelection.qml")),
        holmgardQuestionPage("goals", holmgardProgramPage("holmgard-questionnaire/HolmgardQuestionnaireGoalSelection2.qml")),
        holmgardQuestionPage("mobility", holmgardProgramPage("holmgard-questionnaire/HolmgardMobilitySelectionPage.qml")),
        QuestionnairePageEntry{.kind = QuestionnairePageKind::SingleQuestionPage,
                               .id = "nutrition-preview",
                               .source = holmgardProgramPage("holmgard-questionnaire/HolmgardNutritionPreview.qml")},
    };
    if (includesNutritionQuestions(answers))
        pages.push_back(holmgardQuestionPage("nutrition",
                                     holmgardProgramPage("questions-components/nutrition-questions/NutritionInputPage.qml"),
                                     {{"excludeQuestionnairePage", false}}));
    pages.push_back(holmgardInfoPage("Almost Done! Next we will ask a few questions about your preferred training schedule to "
                             "fit your preferences."));
    pages.push_back(holmgardQuestionPage("schedule-frequency", holmgardOlderPage("schedule-questions/ProgramScheduleFrequencyPage.qml")));
    pages.push_back(holmgardQuestionPage("schedule-split", holmgardOlderPage("schedule-questions/ProgramScheduleSplitPage.qml")));
    pages.push_back(holmgardQuestionPage("schedule-duration", holmgardOlderPage("schedule-questions/ProgramScheduleDurationPage.qml")));
    return pages;
}

} // namespace movara::holmgard_questionnaire
