#pragma once

#include "models/equipment-category.model.h"
#include "utils/values.h"

#include <functional>
#include <optional>
#include <vector>

namespace movara::questionnaire {

/// Whether the equipment pickers list the remotely configured categories instead of the editions' fixed
/// orders; fixed for a build. This build uses the fixed orders.
inline constexpr bool useRemoteEquipmentConfig = false;

// The editions' equipment categories, each with a fixed English title and its names in display order.
const std::vector<EquipmentCategory> &quillonEquipmentOrder();
const std::vector<EquipmentCategory> &calisthenicsEquipmentOrder();
/// quillonEquipmentOrder followed by the all-in-one machines.
const std::vector<EquipmentCategory> &varescoEquipmentOrder();

/// The remote equipment configuration, for builds that use it: starting a load (which answers at once from
/// its cache or joins one in flight) and the categories loaded so far in the current language.
struct RemoteEquipmentCategories {
    std::function<void()> fetch;
    std::function<std::optional<std::vector<EquipmentCategory>>()> categories;
};

/// The categories the equipment filter shows for the edition; none for editions without a list, and, with
/// the remote switch on, none until the remote configuration has loaded (the call starts the load).
std::optional<std::vector<EquipmentCategory>> getEquipmentConfig(MovaraAppId edition,
                                                                 bool useRemote = useRemoteEquipmentConfig,
                                                                 const RemoteEquipmentCategories &remote = {});

} // namespace movara::questionnaire
