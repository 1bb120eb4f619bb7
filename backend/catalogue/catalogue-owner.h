#pragma once

namespace movara::backend::catalogue {

/// The owner of every catalogue row and document. Account uids are 28 letters and digits, so no account can
/// ever be it, and what nobody's account owns is changed only by the back end itself.
inline constexpr const char *kCatalogueOwnerUid = "movara-catalogue";

/// The organisation the catalogue's template schedules are kept in, where a row must name one. Organisation
/// ids are three or more lower-case letters, digits and "-", so no organisation, and no coach of one, is it.
inline constexpr const char *kCatalogueOrganizationId = "_catalogue";

} // namespace movara::backend::catalogue
