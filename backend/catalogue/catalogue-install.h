#pragma once

#include "backend/catalogue/catalogue-owner.h"
#include "backend/json.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace movara::backend::dataconnect {
class RelationalStore;
}

namespace movara::backend::catalogue {

/// The catalogue that ships with this program: exercise presets and routines in our own words.
std::string_view builtInCatalogueText();

/// Installs a catalogue ({"version", "presets", "routines", "schedules"}) into the relational store when the
/// store holds an older version or none, or the same version whose shipped pictures were named by another
/// address of the media endpoints: every item is written again, and items that the older version had and
/// this one lacks are removed. The media paths of presets and routines become addresses of the store's
/// media endpoints (catalogueWithMediaAddresses). Its schedules are templates that every signed-in user
/// reads by id. Rows that users made are never touched. One transaction: a failure leaves the store as it was
/// and throws. Answers whether anything was written.
bool installCatalogue(dataconnect::RelationalStore &store, const Json &catalogue);

/// Copies the catalogue's routines into an organisation as its coaches' private routines, made by the coach.
/// The copies' ids are derived from the organisation's and the catalogue's, so a second run writes the same
/// rows again instead of adding more. onProgress gets the share done (0 to 1) after each routine. Answers how
/// many routines were copied.
size_t copyExampleRoutines(dataconnect::RelationalStore &store, const Json &catalogue, const std::string &organizationId,
                           const std::string &coachUid, const std::function<void(double)> &onProgress = {});

/// Copies the catalogue's exercise presets into an organisation as its coaches' private presets, made by the
/// coach; the ids are derived as copyExampleRoutines derives them, so a second run adds nothing. Answers how
/// many presets were copied.
size_t copyExamplePresets(dataconnect::RelationalStore &store, const Json &catalogue, const std::string &organizationId,
                          const std::string &coachUid);

/// A catalogue routine's exercise in the App's form, with the fields of its preset filled in wherever the
/// exercise does not set them, as the App copies a preset into a routine; group members likewise.
Json catalogueExercise(const Json &exercise, const std::map<std::string, Json, std::less<>> &presetsById);

} // namespace movara::backend::catalogue
