#pragma once

#include "api/geocoding.h"
#include "components/shared/maps/address-search.view-model.h"

namespace movara {

/// The address search over the geocoder the storage service names, paced by the event loop's timers.
AddressSearchServices addressSearchServices(geocoding::SearchParameters parameters);

} // namespace movara
