#include "components/pages/tolvern-questionnaire/tolvern-questionnaire.page.h"

#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QStringList>

namespace movara::tolvern_questionnaire {

namespace {

QuestionnairePageEntry tolvernPage(QuestionnairePageKind kind, const char *id, const char *path,
                                   const char *module = "TolvernQuestionnaire", QVariantMap properties = {})
{
    return QuestionnairePageEntry{
        .kind = kind,
        .id = id,
        .source = QUrl(QStringLiteral("qrc:/qt/qml/Movara/%1/%2").arg(QLatin1String(module), QLatin1String(path))),
        .properties = std::move(properties)};
}

QString tolvernText(const char *key)
{
    return QString::fromStdString(services::text(key));
}

} // namespace

Json startingQuestionnaire()
{
    return Json{{"isAdjustable", true},
                {"schedule",
                 {{"chooseOptimal", nullptr},
                  {"frequency", nullptr},
                  {"split", 0},
                  {"duration", 3},
                  {"specifyDuration", nullptr},
                  {"selectedDays", Json::array({false, false, false, false, false, false, false})}}},
                {"equipment",
                 {{"equipmentPreset", nullptr},
                  {"equipment", Json::array({"Box / Bench / Step / Chair / etc."})},
                  {"preferences", Json::array()},
                  {"hasChairs", nullptr},
                  {"hasStick", nullptr},
                  {"hasDesk", nullptr}}}};
}

Json tolvernStartingAnswers(const quillon_questionnaire_v4::StartingAnswerSources &sources)
{
    const auto isMap = [](const Json *value) { return value && value->is_object(); };
    const bool own = quillon_questionnaire_v4::isForLoggedInUser(sources);
    Json answers;
    if (sources.questionnaireOverride && sources.questionnaireOverride->is_object())
        answers = *sources.questionnaireOverride;
    else if (own && sources.signedInUid && isMap(sources.personalProgramQuestionnaire))
        answers = *sources.personalProgramQuestionnaire;
    else if (own && isMap(sources.localQuestionnaire))
        answers = *sources.localQuestionnaire;
    else
        answers = startingQuestionnaire();
    questionnaireDataCorrection(answers);
    return answers;
}

void questionnaireDataCorrection(Json &answers)
{
    if (!answers.is_object())
        answers = Json::object();
    if (const auto equipment = answers.find("equipment"); equipment != answers.end() && equipment->is_array())
        questionnaire::getEquipment(answers);
    if (!answers.contains("equipment") || !answers.at("equipment").is_object())
        answers["equipment"] = Json::object();
}

std::vector<QuestionnairePageEntry> tolvernQuestionnairePages(const Json &)
{
    using Kind = QuestionnairePageKind;
    const QString appName = QuestionnaireServices::current().appName();
    return {
        tolvernPage(Kind::QuestionnaireInputPage, "start-info", "QuestionnaireExplanationInfoPage.qml",
                    "PersonalProgramQuestionnairePage"),
        tolvernPage(Kind::SingleQuestionPage, "gender", "mobility-questions/GenderSelection.qml"),
        tolvernPage(Kind::InfoPage, "goals-info", "QuestionnaireGoalInfoPage.qml", "PersonalProgramQuestionnairePage",
                    {{"items", QStringList{tolvernText("questionnaire.goals.mobility.passiveFlexibility"),
                                           tolvernText("questionnaire.goals.mobility.activeStretching"),
                                           tolvernText("questionnaire.goals.mobility.weightedMobility"),
                                           tolvernText("questionnaire.goals.mobility.endRangeStrength")}},
                     // These two read the same in every language.
                     {"title", appName + QStringLiteral(" combines different mobility training methods based on your "
                                                        "goals and preferences to create a custom program for you")},
                     {"subtitle", QStringLiteral("These methods include:")}}),
        tolvernPage(Kind::QuestionnaireInputPage, "goals", "mobility-questions/MobilityProgramGoalSelection.qml"),
        tolvernPage(Kind::QuestionnaireInputPage, "muscle-groups",
                    "mobility-questions/mobility-musle-group-selection/MobilityProgramMuscleGroupSelectionPage.qml"),
        tolvernPage(Kind::QuestionnaireInputPage, "conditions", "mobility-questions/MobilityProgramConditionsSelection.qml"),
        tolvernPage(Kind::QuestionnaireInputPage, "sports", "mobility-questions/MobilityProgramSportsSelectionPage.qml"),
        tolvernPage(Kind::QuestionnaireInputPage, "skills", "mobility-questions/MobilityProgramSkillSelectionPage.qml"),
        tolvernPage(Kind::QuestionnaireInputPage, "equipment",
                    "questions-components-v4/equipment-questions/ProgramEquipmentSelectionPage.qml",
                    "PersonalProgramQuestionnairePage"),
        tolvernPage(Kind::QuestionnaireInputPage, "schedule-frequency",
                    "mobility-questions/mobility-schedule-definition/ProgramScheduleFrequencyPage.qml"),
    };
}

} // namespace movara::tolvern_questionnaire

namespace movara {

TolvernProgramQuestionnairePage::TolvernProgramQuestionnairePage(
    const quillon_questionnaire_v4::StartingAnswerSources &sources, ProgramQuestionnaireServices services, QObject *parent)
    : QuestionnaireFlow(tolvern_questionnaire::tolvernStartingAnswers(sources), sources.uid,
                        tolvern_questionnaire::tolvernQuestionnairePages, std::move(services), parent)
{
}

} // namespace movara
