#include "components/pages/nutrition-page/nutrition-program.view-model.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

NutritionDataEditorModel::NutritionDataEditorModel(QObject *parent)
    : QObject(parent), m_data(std::make_unique<QuestionnaireAnswerMap>())
{
}

NutritionDataEditorModel::~NutritionDataEditorModel() = default;

QuestionnaireAnswerMap *NutritionDataEditorModel::given() const
{
    return m_given;
}

void NutritionDataEditorModel::setGiven(QuestionnaireAnswerMap *given)
{
    if (m_given || !given)
        return;
    m_given = given;
    // Json holds its values, so this copy shares no nested map with the opener's answers.
    m_data->setAnswers(given->answers());
    emit dataChanged();
}

bool NutritionDataEditorModel::isUserDataValid() const
{
    const Json &answers = m_data->answers();
    const auto meta = answers.find("meta");
    if (meta == answers.end() || !meta->is_object())
        return false;
    for (const char *key : {"gender", "age", "height", "weight"}) {
        const auto value = meta->find(key);
        if (value == meta->end() || value->is_null())
            return false;
    }
    return true;
}

bool NutritionDataEditorModel::hasChanges() const
{
    // Maps compare by keys and values: an answer removed and given again is no change for being written last.
    const nlohmann::json given = m_given ? nlohmann::json(m_given->answers()) : nlohmann::json::object();
    return nlohmann::json(m_data->answers()) != given;
}

void NutritionDataEditorModel::save()
{
    if (isUserDataValid()) {
        emit saveRequested(m_data.get());
        return;
    }
    if (!m_showValidationErrors) {
        m_showValidationErrors = true;
        emit showValidationErrorsChanged();
    }
}

} // namespace movara
