#include "components/pages/personal-program-questionnaire-page/brisade-questionnaire-page/brisade-questionnaire.page.h"

namespace movara::brisade_questionnaire {

namespace {

QuestionnairePageEntry brisadePage(QuestionnairePageKind kind, const char *id, const QString &path,
                                   const char *module = "PersonalProgramQuestionnairePage")
{
    return QuestionnairePageEntry{
        .kind = kind, .id = id, .source = QUrl(QStringLiteral("qrc:/qt/qml/Movara/%1/%2").arg(QLatin1String(module), path))};
}

QuestionnairePageEntry brisadeExplanation(const char *id, const char *file)
{
    return brisadePage(QuestionnairePageKind::InfoPage, id, QStringLiteral("brisade-questionnaire-page/") + QLatin1String(file));
}

} // namespace

Json brisadeStartingQuestionnaire()
{
    return Json{{"meta",
                 {{"age", nullptr},
                  {"gender", nullptr},
                  {"height", nullptr},
                  {"heightInch", nullptr},
                  {"useInch", false},
                  {"weight", nullptr},
                  {"useLBs", false}}},
                {"phase", nullptr},
                {"schedule", {{"chooseOptimal", nullptr}, {"workoutFrequency", nullptr}}},
                {"status",
                 {{"canHoldAgainstWall45Sec", nullptr},
                  {"canKickupAgainstWall", nullptr},
                  {"canFreestand10Sec", nullptr},
                  {"canBail", nullptr}}}};
}

Json brisadeStartingAnswers(const quillon_questionnaire_v4::StartingAnswerSources &sources)
{
    if (sources.questionnaireOverride && sources.questionnaireOverride->is_object())
        return *sources.questionnaireOverride;
    if (quillon_questionnaire_v4::isForLoggedInUser(sources) && sources.signedInUid &&
        sources.personalProgramQuestionnaire && sources.personalProgramQuestionnaire->is_object())
        return *sources.personalProgramQuestionnaire;
    return brisadeStartingQuestionnaire();
}

std::vector<QuestionnairePageEntry> brisadeQuestionnairePages(const Json &)
{
    using Kind = QuestionnairePageKind;
    return {
        brisadePage(Kind::QuestionnaireInputPage, "start-info", QStringLiteral("QuestionnaireExplanationInfoPage.qml")),
        brisadeExplanation("brisade-journey-explanation", "BrisadeJourneyExplanation.qml"),
        brisadeExplanation("handstand-balance-strength-mobility-explanation",
                           "HandstandBalanceStrengthMobilityExplanation.qml"),
        brisadePage(Kind::QuestionnaireInputPage, "handstandSkills",
                    QStringLiteral("questions-components/handstand-skills-selection/HandstandSkillSelectionPage.qml")),
        brisadeExplanation("handstand-status-explanation", "HandstandStatusExplanation.qml"),
        brisadePage(Kind::QuestionnaireInputPage, "handstand-status",
                    QStringLiteral("questions-components/handstand-status/HandstandStatusQuestionsPage.qml")),
        brisadeExplanation("handstand-schedule-explanation", "HandstandScheduleExplanation.qml"),
        brisadePage(Kind::QuestionnaireInputPage, "schedule-frequency", QStringLiteral("HandstandProgramScheduleFrequencyPage.qml"),
                    "HandstandScheduleDefinition"),
    };
}

} // namespace movara::brisade_questionnaire

namespace movara {

BrisadeQuestionnairePage::BrisadeQuestionnairePage(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                                   ProgramQuestionnaireServices services, QObject *parent)
    : QuestionnaireFlow(brisade_questionnaire::brisadeStartingAnswers(sources), sources.uid,
                        brisade_questionnaire::brisadeQuestionnairePages, std::move(services), parent)
{
}

} // namespace movara
