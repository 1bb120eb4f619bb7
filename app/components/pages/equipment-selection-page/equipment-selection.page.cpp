#include "components/pages/equipment-selection-page/equipment-selection.page.h"

#include "components/pages/equipment-selection-page/equipment-selection.h"
#include "models/services/model-services.h"
#include "utils/equipment-utils.h"
#include "utils/when-done.h"

namespace movara {

EquipmentSelectionPageViewModel::EquipmentSelectionPageViewModel(std::vector<std::string> equipment, bool confirmChanges,
                                                                 MovaraAppId edition, Services services, QObject *parent)
    : QObject(parent), m_given(equipment), m_selectedEquipment(std::move(equipment)), m_confirmChanges(confirmChanges),
      m_edition(edition), m_categories(equipment_selection::equipmentSelectionCards(m_edition, m_selectedEquipment)),
      m_services(std::move(services))
{
}

QStringList EquipmentSelectionPageViewModel::selectedEquipment() const
{
    return equipment_selection::toStringList(m_selectedEquipment);
}

void EquipmentSelectionPageViewModel::onEquipmentChanged(const QString &name)
{
    toggleEquipmentSelection(m_selectedEquipment, name.toStdString());
    emit selectionChanged();
}

void EquipmentSelectionPageViewModel::done()
{
    close(m_selectedEquipment);
}

void EquipmentSelectionPageViewModel::leave()
{
    if (!m_confirmChanges) {
        close(m_selectedEquipment);
        return;
    }
    // The same names in the same order: a name unticked and ticked again moved to the end, which counts.
    if (m_selectedEquipment == m_given || !m_services.confirmDiscard) {
        close(std::nullopt);
        return;
    }
    whenDone(this,
             m_services.confirmDiscard(
                 QString::fromStdString(services::text("questionnaire.equipment.equipmentSelection.discardChanges")),
                 QString::fromStdString(services::text("questionnaire.equipment.equipmentSelection.discardChangesDescription"))),
             [this](bool confirmed) {
                 if (confirmed)
                     close(std::nullopt);
             },
             [](const std::exception &) {});
}

void EquipmentSelectionPageViewModel::close(std::optional<std::vector<std::string>> answer)
{
    if (m_closed || !m_services.close)
        return;
    m_closed = true;
    m_services.close(std::move(answer));
}

} // namespace movara
