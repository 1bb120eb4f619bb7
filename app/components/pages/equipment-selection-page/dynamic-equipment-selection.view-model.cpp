#include "components/pages/equipment-selection-page/dynamic-equipment-selection.view-model.h"

#include "blocs/equipment-config.state.h"
#include "blocs/product-catalog.state.h"
#include "components/pages/equipment-selection-page/equipment-selection.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

std::vector<EquipmentCategory> orderedEquipmentCategories(std::vector<EquipmentCategory> categories,
                                                          const std::optional<std::vector<std::string>> &tags)
{
    if (!tags || tags->empty())
        return categories;
    const auto rank = [&tags](const EquipmentCategory &category) {
        if (!category.questionnaireCategory)
            return 1;
        return std::find(tags->begin(), tags->end(), *category.questionnaireCategory) != tags->end() ? 0 : 2;
    };
    std::stable_sort(categories.begin(), categories.end(),
                     [&rank](const EquipmentCategory &a, const EquipmentCategory &b) { return rank(a) < rank(b); });
    return categories;
}

DynamicEquipmentSelectionViewModel::DynamicEquipmentSelectionViewModel(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
    load(false);
}

void DynamicEquipmentSelectionViewModel::load(bool force)
{
    m_pending += 2;
    emit changed();
    const auto settled = [this] {
        --m_pending;
        emit changed();
    };
    // The two reads run side by side; either answers at once from its cache or joins a read in flight.
    whenDone(this, EquipmentConfigState::instance().fetch(force),
             [settled](const std::optional<EquipmentSelectionConfig> &) { settled(); },
             [settled](const std::exception &) { settled(); });
    whenDone(this, ProductCatalogState::instance().fetch(force),
             [settled](const std::optional<ProductCatalogConfig> &) { settled(); },
             [settled](const std::exception &) { settled(); });
}

bool DynamicEquipmentSelectionViewModel::showPlaceholders() const
{
    return m_pending > 0 && !EquipmentConfigState::instance().categories();
}

bool DynamicEquipmentSelectionViewModel::showError() const
{
    if (showPlaceholders())
        return false;
    const auto categories = EquipmentConfigState::instance().categories();
    return !categories || categories->empty();
}

QVariantList DynamicEquipmentSelectionViewModel::categories() const
{
    const auto held = EquipmentConfigState::instance().categories();
    if (!held)
        return {};
    const std::vector<std::string> selection = m_options.selection ? m_options.selection() : std::vector<std::string>{};
    QVariantList cards;
    for (const EquipmentCategory &category : orderedEquipmentCategories(*held, m_options.equipmentCategories))
        cards.append(equipment_selection::equipmentCategorieCard(
            QString::fromStdString(category.title.value_or("")), category.equipment, category.optionalEquipment,
            selection, category.subtitles.value_or(std::vector<std::optional<std::string>>{})));
    return cards;
}

QVariantList DynamicEquipmentSelectionViewModel::placeholders() const
{
    const QVariantMap card = equipment_selection::equipmentCategorieCard(
        QStringLiteral("Equipment"), {"Dumbbells", "Barbells", "Kettlebells", "Flat Bench"}, {}, {});
    return {card, card, card};
}

void DynamicEquipmentSelectionViewModel::onEquipmentChanged(const QString &name)
{
    if (m_options.onEquipmentChanged)
        m_options.onEquipmentChanged(name.toStdString());
    emit selectionChanged();
}

QStringList DynamicEquipmentSelectionViewModel::selectedEquipment() const
{
    QStringList names;
    if (m_options.selection)
        for (const std::string &name : m_options.selection())
            names.append(QString::fromStdString(name));
    return names;
}

void DynamicEquipmentSelectionViewModel::retry()
{
    load(true);
}

} // namespace movara
