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
    disconnect(m_answersChanged);
    m_questionnaire = questionnaire;
    // The plan is computed anew on every change, so the card shows what the answers now give.
    m_answersChanged = questionnaire ? connect(questionnaire, &QuestionnaireAnswerMap::changed, this,
                                               &NutritionProgramPreviewModel::recalculate)
                                     : QMetaObject::Connection();
    emit questionnaireChanged();
    recalculate();
}

bool NutritionProgramPreviewModel::showsPrompt() const
{
    return !m_results->hasCalories();
}

void NutritionProgramPreviewModel::keep(QuestionnaireAnswerMap *edited)
{
    if (!m_questionnaire || !edited)
        return;
    m_questionnaire->setAnswers(edited->answers());
}

void NutritionProgramPreviewModel::recalculate()
{
    m_results->setData(UserNutritionData::fromQuestionnaire(m_questionnaire ? m_questionnaire->answers() : Json::object()));
    emit resultsChanged();
}

} // namespace movara
