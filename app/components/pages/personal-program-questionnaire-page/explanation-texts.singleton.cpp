#include "components/pages/personal-program-questionnaire-page/explanation-texts.singleton.h"

#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

std::string appName()
{
    return QuestionnaireServices::current().appName().toStdString();
}

} // namespace

QString ExplanationTexts::goalsTitle(const QString &title)
{
    if (!title.isEmpty())
        return title;
    return QString::fromStdString(services::text("questionnaire.goals.title", {{"APP_NAME", appName()}}));
}

QString ExplanationTexts::goalsSubtitle(const QString &subtitle)
{
    return subtitle.isEmpty() ? QString::fromStdString(services::text("questionnaire.goals.subtitle")) : subtitle;
}

QString ExplanationTexts::exercisePreferencesInfoSubtitle()
{
    return QString::fromStdString(
        services::text("questionnaire.statusPreferences.exercisePreferencesInfoSubtitle", {{"appName", appName()}}));
}

} // namespace movara
