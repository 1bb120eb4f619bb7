#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/dynamic-equipment-selection.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/equipment-selection-page/dynamic-equipment-selection.view-model.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/equipment-questions/equipment-answers.h"
#include "models/services/model-services.h"
#include "utils/equipment-utils.h"

namespace movara {

namespace {

std::vector<std::string> stringsAt(const QuestionnaireAnswerMap *map, const QuestionnaireAnswerMap::Path &path)
{
    std::vector<std::string> names;
    const Json *list = map ? map->get(path) : nullptr;
    if (list && list->is_array())
        for (const Json &name : *list)
            if (name.is_string())
                names.push_back(name.get<std::string>());
    return names;
}

} // namespace

DynamicEquipmentSelectionPageState::DynamicEquipmentSelectionPageState(QObject *parent) : QObject(parent) {}

QuestionnaireAnswerMap *DynamicEquipmentSelectionPageState::questionnaire() const
{
    return m_questionnaire;
}

DynamicEquipmentSelectionViewModel *DynamicEquipmentSelectionPageState::picker() const
{
    return m_picker;
}

void DynamicEquipmentSelectionPageState::setQuestionnaire(QuestionnaireAnswerMap *questionnaire)
{
    if (questionnaire == m_questionnaire)
        return;
    m_questionnaire = questionnaire;
    if (m_picker)
        m_picker->deleteLater();
    if (!m_questionnaire) {
        emit pickerChanged();
        return;
    }
    Json prepared = m_questionnaire->answers();
    if (equipment_questions::normaliseEquipment(prepared) && !prepared["equipment"].contains("equipment"))
        prepared["equipment"]["equipment"] = Json::array();
    if (prepared != m_questionnaire->answers())
        m_questionnaire->edit([&prepared](Json &answers) { answers = std::move(prepared); });
    QPointer<QuestionnaireAnswerMap> map = m_questionnaire;
    const Json *tags = map->get({"equipmentCategories"});
    m_picker = new DynamicEquipmentSelectionViewModel(
        {.selection = [map] { return stringsAt(map, {"equipment", "equipment"}); },
         .onEquipmentChanged =
             [map](const std::string &name) {
                 if (!map || !map->get({"equipment"}))
                     return;
                 std::vector<std::string> names = stringsAt(map, {"equipment", "equipment"});
                 toggleEquipmentSelection(names, name);
                 map->set({"equipment", "equipment"}, Json(names));
             },
         .equipmentCategories = tags ? std::optional(stringsAt(map, {"equipmentCategories"})) : std::nullopt},
        this);
    emit pickerChanged();
}

void DynamicEquipmentSelectionPageState::setQuestionTitle(const QString &title)
{
    if (title == m_questionTitle)
        return;
    m_questionTitle = title;
    emit titleChanged();
}

QString DynamicEquipmentSelectionPageState::title() const
{
    return m_questionTitle.isEmpty() ? QString::fromStdString(services::text("questionnaire.equipment.title"))
                                     : m_questionTitle;
}

} // namespace movara
