#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/include-nutrition-program-option.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/user-data-questions/body-units.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "models/user-nutrition-data.model.h"

namespace movara {

IncludeNutritionProgramOptionPageState::IncludeNutritionProgramOptionPageState(QObject *parent)
    : QuestionnaireInputPage(parent)
{
    setRequiredAnswers({QStringLiteral("nutrition.include")});
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        if (questionnaire())
            connect(questionnaire(), &QuestionnaireAnswerMap::changed, this,
                    &IncludeNutritionProgramOptionPageState::stateChanged, Qt::UniqueConnection);
        emit stateChanged();
    });
}

int IncludeNutritionProgramOptionPageState::selectedIndex() const
{
    const Json *include = questionnaire() ? questionnaire()->get({"nutrition", "include"}) : nullptr;
    return static_cast<int>(body_units::wholeNumber(include).value_or(-1));
}

std::optional<double> IncludeNutritionProgramOptionPageState::currentBmi() const
{
    if (!questionnaire())
        return std::nullopt;
    const UserNutritionData body = UserNutritionData::fromQuestionnaire(questionnaire()->answers());
    const auto weight = body.weightKgLbs();
    return calculateBMI(body.heightCmFeet(), body.heightInch(), body.useFeet(), body.useLbs(),
                        weight ? std::optional<double>(static_cast<double>(*weight)) : std::nullopt);
}

bool IncludeNutritionProgramOptionPageState::hasBmi() const
{
    return currentBmi().has_value();
}

double IncludeNutritionProgramOptionPageState::bmi() const
{
    return currentBmi().value_or(0.0);
}

void IncludeNutritionProgramOptionPageState::choose(int index)
{
    if (!questionnaire())
        return;
    questionnaire()->set({"nutrition", "include"}, index);
    if (actions() && actions()->hasNext())
        actions()->next();
}

} // namespace movara
