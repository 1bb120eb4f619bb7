#include "components/pages/personal-program-questionnaire-page/questions-components-v4/experience-questions-v4/experience-questions.pages.h"

namespace movara::experience_questions_v4 {

namespace {

QuestionnairePageEntry questionPage(const char *id, const char *file)
{
    return QuestionnairePageEntry{
        .kind = QuestionnairePageKind::QuestionnaireInputPage,
        .id = id,
        .source = QUrl(QStringLiteral("qrc:/qt/qml/Movara/PersonalProgramQuestionnairePage/questions-components-v4/%1")
                           .arg(QLatin1String(file)))};
}

bool answeredWithInjuries(const Json &answers)
{
    if (!answers.is_object())
        return false;
    const auto found = answers.find("hasInjuries");
    return found != answers.end() && found->is_number() && found->get<double>() == 0;
}

} // namespace

std::vector<QuestionnairePageEntry> experienceQuestionsV4(const Json &answers)
{
    std::vector<QuestionnairePageEntry> pages{
        questionPage("experience", "experience-questions-v4/ProgramUserExperiencePage.qml")};
    if (answeredWithInjuries(answers))
        pages.push_back(questionPage("injury-locations", "injury-location-selection/InjuryLocationSelectionPage.qml"));
    return pages;
}

} // namespace movara::experience_questions_v4
