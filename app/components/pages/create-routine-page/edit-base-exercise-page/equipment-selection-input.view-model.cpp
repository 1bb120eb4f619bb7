#include "components/pages/create-routine-page/edit-base-exercise-page/equipment-selection-input.view-model.h"

#include "components/pages/create-routine-page/edit-base-exercise-page/preset-inputs.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QVariantMap>

#include <algorithm>

namespace movara {

const std::vector<EquipmentSelectionInputViewModel::Category> &EquipmentSelectionInputViewModel::fixedCategories()
{
    static const std::vector<Category> categories{
        {"app.equipmentSelection.categories.weights", {"Dumbbells", "Kettlebells", "Barbells", "Weight Plates"}},
        {"app.equipmentSelection.categories.benchesRacks",
         {"Pull Up Bar", "Low Pull Up Bar", "Dip Bar", "Flat Bench", "Incline Bench", "Decline Bench", "Squat Rack",
          "Smith Machine", "Back Extension Bench", "Preacher Curl Bench", "Landmine"}},
        {"app.equipmentSelection.categories.machines",
         {"Leg Press", "Leg Extension", "Leg Curl", "Lying Leg Curl Machine", "Preacher Curl Machine",
          "Chest Press Machine", "Chest Fly Machine", "Reverse Fly Machine", "Shoulder Press Machine", "Dip Machine",
          "Pull Up Machine", "Row Machine", "Hip Thrust Machine", "Hip Adduction Machine", "Hip Abduction Machine"}},
        {"app.equipmentSelection.categories.cableMachines",
         {"Crossover Cable", "Lat Pulldown", "Seated Row", "Bottom Cable", "Top Cable"}},
        {"app.equipmentSelection.categories.calisthenicsEquipment",
         {"Weight Belt", "Weighted Vest", "Gymnastic Rings", "High Parallettes", "Low Parallettes",
          "Ledge (for Nordic Curls)", "Bands"}},
    };
    return categories;
}

EquipmentSelectionInputViewModel::EquipmentSelectionInputViewModel(std::shared_ptr<ExercisePreset> preset,
                                                                   bool isProgression, QObject *parent)
    : QObject(parent), m_preset(std::move(preset)), m_isProgression(isProgression),
      m_working(m_preset->equipment.value_or(std::vector<std::string>{}))
{
}

QVariantList EquipmentSelectionInputViewModel::chips() const
{
    QVariantList chips;
    for (const std::string &name : m_working) {
        const QString n = QString::fromStdString(name);
        chips.append(QVariantMap{{"name", n}, {"label", presetinputs::storedDisplayName(u"constants.equipments", n)}});
    }
    return chips;
}

QVariantList EquipmentSelectionInputViewModel::categories() const
{
    const TextTree &tree = *Texts::instance().tree();
    QVariantList categories;
    for (const Category &category : fixedCategories()) {
        QVariantList tiles;
        for (const std::string &name : category.names) {
            const QString n = QString::fromStdString(name);
            tiles.append(QVariantMap{{"name", n},
                                     {"label", presetinputs::storedDisplayName(u"constants.equipments", n)},
                                     {"selected", std::find(m_working.begin(), m_working.end(), name) != m_working.end()}});
        }
        categories.append(QVariantMap{{"title", tree.text(QString::fromLatin1(category.titleKey))}, {"tiles", tiles}});
    }
    return categories;
}

QString EquipmentSelectionInputViewModel::selectedCountText() const
{
    return Texts::instance().app()->equipmentSelection()->equipmentSelectedCount(static_cast<int>(m_working.size()));
}

void EquipmentSelectionInputViewModel::openDialog()
{
    setDialogOpen(true);
}

void EquipmentSelectionInputViewModel::closeDialog()
{
    setDialogOpen(false);
}

void EquipmentSelectionInputViewModel::done()
{
    m_preset->equipment = m_working;
    setDialogOpen(false);
    emit changed();
}

void EquipmentSelectionInputViewModel::toggle(const QString &name)
{
    presetinputs::toggleEquipment(m_working, name.toStdString());
    m_preset->equipment = m_working;
    emit changed();
}

void EquipmentSelectionInputViewModel::setDialogOpen(bool open)
{
    if (open == m_dialogOpen)
        return;
    m_dialogOpen = open;
    emit dialogOpenChanged();
}

} // namespace movara
