#include "components/pages/nutrition-page/nutrition-program-preview.view-model.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/nutrition-page/nutrition-results.view-model.h"

namespace movara {

NutritionProgramPreviewModel::NutritionProgramPreviewModel(QObject *parent)
    : QObject(parent), m_results(std::make_unique<NutritionResults>())
{
}

NutritionProgramPreviewModel::~NutritionProgramPreviewModel() = default;

QuestionnaireAnswerMap *NutritionProgramPreviewModel::questionnaire() const
{
    return m_questionnaire;
}

void NutritionProgramPreviewModel::setQuestionnaire(QuestionnaireAnswerMap *questionnaire)
{
    if (m_questionnaire == questionnaire)
        return;
    if (m_questionnaire)
        disconnect(m_questionnaire, nullptr, this, nullptr);
    m_questionnaire = questionnaire;
    if (m_questionnaire)
        connect(m_questionnaire, &QuestionnaireAnswerMap::changed, this, &NutritionProgramPreviewModel::recalculate);
    emit questionnaireChanged();
    recalculate();
}

bool NutritionProgramPreviewModel::showsPrompt() const
{
    return !m_results->hasCalories();
}

void NutritionProgramPreviewModel::recalculate()
{
    m_results->setData(UserNutritionData::fromQuestionnaire(m_questionnaire ? m_questionnaire->answers() : Json::object()));
    emit resultsChanged();
}

} // namespace movara
