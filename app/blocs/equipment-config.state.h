#pragma once

#include "blocs/config-document.cache.h"
#include "models/equipment-category.model.h"
#include "models/equipment-selection-config.model.h"
#include "utils/static-instance.h"

#include <vector>

namespace movara {

/// The equipment-selection configuration ("Configs/equipment-selection") that the questionnaires and the
/// equipment pickers offer: loaded on the first fetch and kept for the process; never reset.
class EquipmentConfigState {
public:
    using Instance = StaticInstance<EquipmentConfigState>;
    using Read = ConfigDocumentCache<EquipmentSelectionConfig>::Read;

    explicit EquipmentConfigState(Read read = {});

    static EquipmentConfigState &instance();

    /// A forced fetch reads again even while a load is in flight; a failed one keeps the loaded value.
    QFuture<std::optional<EquipmentSelectionConfig>> fetch(bool force = false) { return m_cache.fetch(force); }
    const std::optional<EquipmentSelectionConfig> &config() const { return m_cache.config(); }
    /// The categories in the current language (titles fall back to German), in document order; none while
    /// nothing is loaded or the document has no categories.
    std::optional<std::vector<EquipmentCategory>> categories() const;

private:
    ConfigDocumentCache<EquipmentSelectionConfig> m_cache;
};

} // namespace movara
