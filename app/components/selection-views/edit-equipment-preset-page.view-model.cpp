#include "components/selection-views/edit-equipment-preset-page.view-model.h"

#include "components/selection-views/equipment-preset-selection.view-model.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-constants.h"

#include <QVariantMap>

#include <algorithm>

namespace movara {

EditEquipmentPresetPageViewModel::EditEquipmentPresetPageViewModel(Json preset, bool isDefault, bool isNew,
                                                                   std::vector<EquipmentCategory> categories,
                                                                   Services services, QObject *parent)
    : QObject(parent), m_preset(std::move(preset)), m_isDefault(isDefault), m_isNew(isNew),
      m_categories(std::move(categories)), m_services(std::move(services)),
      m_name(QString::fromStdString(equipmentpresets::presetName(m_preset).value_or(""))),
      m_selectedEquipment(equipmentpresets::presetEquipments(m_preset))
{
}

QString EditEquipmentPresetPageViewModel::title() const
{
    return QString::fromStdString(services::text(m_isNew ? "questionnaire.equipment.presets.newPreset"
                                                         : "questionnaire.equipment.presets.editPreset"));
}

QString EditEquipmentPresetPageViewModel::displayName() const
{
    return equipmentpresets::presetDisplayName(equipmentpresets::presetName(m_preset));
}

void EditEquipmentPresetPageViewModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

QVariantList EditEquipmentPresetPageViewModel::equipmentSections() const
{
    QVariantList sections;
    for (const EquipmentCategory &category : m_categories) {
        QVariantList rows;
        for (const std::string &name : category.equipment) {
            rows.append(QVariantMap{
                {"name", QString::fromStdString(name)},
                {"checked", std::find(m_selectedEquipment.begin(), m_selectedEquipment.end(), name) != m_selectedEquipment.end()},
                {"picture", questionnaire::equipmentPicture(name)}});
        }
        sections.append(QVariantMap{{"title", QString::fromStdString(category.title.value_or(""))}, {"rows", rows}});
    }
    return sections;
}

QStringList EditEquipmentPresetPageViewModel::selectedEquipment() const
{
    QStringList names;
    for (const std::string &name : m_selectedEquipment)
        names.append(QString::fromStdString(name));
    return names;
}

void EditEquipmentPresetPageViewModel::toggleEquipment(const QString &name)
{
    const std::string n = name.toStdString();
    if (const auto found = std::find(m_selectedEquipment.begin(), m_selectedEquipment.end(), n);
        found != m_selectedEquipment.end())
        m_selectedEquipment.erase(found);
    else
        m_selectedEquipment.push_back(n);
    emit equipmentChanged();
}

void EditEquipmentPresetPageViewModel::resetToDefault()
{
    if (!m_isDefault)
        return;
    m_selectedEquipment = equipmentpresets::defaultEquipmentOf(equipmentpresets::presetName(m_preset).value_or(""));
    emit equipmentChanged();
}

void EditEquipmentPresetPageViewModel::save()
{
    std::string name;
    if (m_isDefault) {
        name = equipmentpresets::presetName(m_preset).value_or("");
    } else {
        name = m_name.trimmed().toStdString();
        if (name.empty()) {
            if (m_services.showSnackbar)
                m_services.showSnackbar(
                    QString::fromStdString(services::text("questionnaire.equipment.presets.nameRequired")));
            return;
        }
    }
    Json equipments = Json::array();
    for (const std::string &entry : m_selectedEquipment)
        equipments.push_back(entry);
    if (m_services.close)
        m_services.close(Json{{"name", name}, {"equipments", equipments}});
}

void EditEquipmentPresetPageViewModel::back()
{
    if (m_services.close)
        m_services.close(std::nullopt);
}

} // namespace movara
