#include "components/pages/personal-program-questionnaire-page/brisade-questionnaire-page/brisade-explanation-texts.singleton.h"

#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

std::string brisadeAppName()
{
    return QuestionnaireServices::current().appName().toStdString();
}

} // namespace

QString BrisadeExplanationTexts::balanceStrengthMobilitySubtitle()
{
    return QString::fromStdString(services::text("questionnaire.brisade.balanceStrengthMobilityExplanation.subtitle",
                                                 {{"appName", brisadeAppName()}}));
}

QString BrisadeExplanationTexts::statusExplanation()
{
    return QString::fromStdString(services::text("questionnaire.brisade.statusExplanation", {{"appName", brisadeAppName()}}));
}

QString BrisadeExplanationTexts::scheduleExplanation()
{
    // Not taken from the languages' trees: the page shows this English text in every language.
    return QStringLiteral("Almost Done!\nNext you can define how often and how long you want to train.\n\n"
                          "Keep in mind: Handstand Balance training benefits from regular practice. Strength training "
                          "will be included with enough rest in your program.");
}

} // namespace movara
