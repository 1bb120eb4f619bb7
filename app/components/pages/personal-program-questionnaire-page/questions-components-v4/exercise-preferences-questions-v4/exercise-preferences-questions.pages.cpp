#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-questions.pages.h"

#include "utils/questionnaire/questionnaire-utils.h"

namespace movara::exercise_preferences_v4 {

namespace {

QUrl preferencePage(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/"
                               "questions-components-v4/exercise-preferences-questions-v4/%1")
                    .arg(QLatin1String(file)));
}

QuestionnairePageEntry page(QuestionnairePageKind kind, const char *id, QUrl source)
{
    return QuestionnairePageEntry{.kind = kind, .id = id, .source = std::move(source)};
}

QuestionnairePageEntry statusInfo()
{
    return page(QuestionnairePageKind::QuestionnaireInputPage, "exercise-status-info",
                preferencePage("ExerciseStatusInfoPage.qml"));
}

QuestionnairePageEntry readiness()
{
    return page(QuestionnairePageKind::QuestionnaireInputPage, "exercise-readiness",
                preferencePage("ProgramExerciseReadinessQuestionsPage.qml"));
}

} // namespace

bool hasStrengthStationsIn(const Json &answers)
{
    // The reader may rewrite an older bare list; the flow's map stays as it is.
    Json probe = Json::object();
    if (answers.is_object() && answers.contains("equipment"))
        probe["equipment"] = answers.at("equipment");
    return questionnaire::hasStrengthStations(probe);
}

std::vector<QuestionnairePageEntry> exercisePreferenceQuestionsV4(const Json &answers)
{
    if (hasStrengthStationsIn(answers))
        return {};
    if (questionnaire::hasWeightsAvailable(answers))
        return {page(QuestionnairePageKind::InfoPage, "exercise-selection-info",
                     QUrl(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/ExerciseSelectionInfoPage.qml"))),
                page(QuestionnairePageKind::QuestionnaireInputPage, "exercise-preference",
                     preferencePage("ExercisePreferencePage.qml"))};
    return {statusInfo(), readiness()};
}

std::vector<QuestionnairePageEntry> calisthenicsExercisePreferenceQuestions(const Json &answers)
{
    std::vector<QuestionnairePageEntry> pages{statusInfo(), readiness()};
    if (questionnaire::hasWeightsAvailable(answers))
        pages.push_back(page(QuestionnairePageKind::QuestionnaireInputPage, "calisthenics-weighted-exercise-preferences",
                             preferencePage("ProgramCalisthenicsWeightedExercisePreferencesQuestionsPage.qml")));
    return pages;
}

} // namespace movara::exercise_preferences_v4
