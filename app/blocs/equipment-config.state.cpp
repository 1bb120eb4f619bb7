#include "blocs/equipment-config.state.h"

#include "blocs/config-documents.h"

namespace movara {

EquipmentConfigState::EquipmentConfigState(Read read)
    : m_cache(read ? std::move(read) : configDocuments::liveRead("equipment-selection"),
              {"Configs/equipment-selection document not found", "Error fetching equipment-selection config"})
{
}

EquipmentConfigState &EquipmentConfigState::instance()
{
    if (EquipmentConfigState *installed = Instance::find())
        return *installed;
    static EquipmentConfigState process;
    return process;
}

std::optional<std::vector<EquipmentCategory>> EquipmentConfigState::categories() const
{
    const auto &config = m_cache.config();
    if (!config || !config->categories)
        return std::nullopt;
    std::vector<EquipmentCategory> categories;
    for (const EquipmentCategoryDoc &doc : *config->categories)
        categories.push_back(EquipmentCategory::fromDoc(doc));
    return categories;
}

} // namespace movara
