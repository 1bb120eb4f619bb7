#pragma once

// Exercise presets in the relational database, where they live whatever back end the rest of the content
// uses: one preset by id and the presets of an ability, the mapping of a preset row to the preset model in
// the app's language, saving and deleting a preset, and the users a private preset is assigned to.

#include "api/dataconnect/_base.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/preset-filters.model.h"

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

namespace movara::dataconnect {

/// The preset, or none when there is no such preset or it cannot be read. An answer of the service with
/// errors goes to the debug console only; every other failure is logged.
QFuture<std::optional<ExercisePreset>> fetchPresetDataConnect(const std::string &id);

/// The presets of the ids in one request, as fetchPresetDataConnect of each would give them: those that
/// exist and can be read, in any order. A row that cannot be mapped is left out and logged; a failed read
/// gives none (logged as fetchPresetDataConnect logs it).
QFuture<std::vector<ExercisePreset>> fetchPresetsDataConnect(const std::vector<std::string> &ids);

/// The presets whose main ability is ability, in the service's order; none when the read or the mapping of
/// any row failed (logged).
QFuture<std::optional<std::vector<ExercisePreset>>> fetchPresetsByAbilityDataConnect(const std::string &ability);

/// One page of the selected organisation's preset library narrowed by the filters (inactive filters ask for
/// the whole library). Progressions always come after the other presets; within each group the order is by
/// name for the sort key "name", else by creation time, ascending only when sortAscending. Every ticked muscle
/// group and every equipment entry is asked for by a query of its own and the answers merged in memory;
/// with one muscle group and no equipment a single paged query and its count serve the page. Only the whole
/// library falls back to the organisation's full list; every other failure is logged and passed on.
QFuture<PaginatedResult<ExercisePreset>> fetchPresetsPaginatedDataConnect(int64_t limit, int64_t offset,
                                                                          const PresetFilters &filters, bool sortAscending,
                                                                          const std::optional<std::string> &sortKey);

/// The same for the presets that match the query, narrowed by the filters when given. The plain search
/// falls back to the organisation's list matched by name (and by description where a row has one).
QFuture<PaginatedResult<ExercisePreset>> searchPresetsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                           int64_t offset,
                                                                           const std::optional<PresetFilters> &filters = {},
                                                                           bool sortAscending = true,
                                                                           const std::optional<std::string> &sortKey = {});

/// Rows of several queries as one page: mapped, the first preset of each id kept, sorted in the library's
/// order, then offset skipped and at most limit taken. The total counts the distinct presets.
PaginatedResult<ExercisePreset> mergeAndPaginate(const std::vector<Json> &rows, int64_t offset, int64_t limit,
                                                 const std::optional<std::string> &sortKey, bool sortAscending);

/// The search key the service matches its name keys with: the query lower-cased with everything but a-z
/// and 0-9 removed, between percent signs; "%" alone when nothing is left.
std::string presetSearchKeyPattern(const std::string &query);

/// Saves the whole preset with the text its search embedding is made from, then, for a private preset, makes
/// its assignment rows name exactly its assigned users. The stored base texts are written, never the ones
/// the reader showed in the current language; the organisation is the preset's own, else the selected one;
/// the creator the preset's own, else the signed-in user. Fails (logged) with "Cannot save preset: user must
/// be authenticated" before any request when there is neither creator nor user, and with the failure of the
/// upsert or of the assignment sync; an upsert that succeeded stays stored.
QFuture<void> pushPresetDataConnect(const ExercisePreset &preset);
QFuture<void> deletePresetDataConnect(const std::string &id);

/// The users assigned to the preset, in row order; empty on failure (logged).
QFuture<std::vector<std::string>> getPresetAssignedUsersDataConnect(const std::string &presetId);
/// Fails with "Organization ID is required" when no organisation is selected.
QFuture<void> assignUserToPresetDataConnect(const std::string &userId, const std::string &presetId);
QFuture<void> unassignUserFromPresetDataConnect(const std::string &userId, const std::string &presetId);
/// Makes the preset's assignments the wanted set (none: nobody), all calls at once. Fails with the first
/// failure once every call has finished.
QFuture<void> syncPresetAssignmentsDataConnect(const std::string &presetId,
                                               const std::optional<std::vector<std::string>> &userIds);

/// The text the service makes the preset's search embedding from: name, description and form cues in the
/// current language, main ability, muscle groups, abilities and tags, the empty ones left out, joined by
/// single blanks.
std::string buildPresetEmbeddingText(const ExercisePreset &preset);

// The JSON columns of a preset as the upsert sends them; none for an absent value.
std::optional<Json> fileAttachmentToJson(const std::optional<FileAttachment> &attachment);
std::optional<Json> progressionsToJson(const std::optional<std::vector<ValuePtr<Progression>>> &progressions);
std::optional<Json> behaviorToJson(const std::optional<ExerciseBehavior> &behavior);
std::optional<Json> timingsToJson(const std::optional<ExerciseTimings> &timings);
std::optional<Json> commonMistakesToJson(const std::optional<std::vector<CommonMistake>> &mistakes);
std::optional<Json> warmupBehaviorsToJson(const std::optional<std::vector<ExerciseBehavior>> &behaviors);
/// None also when the suggestion cannot be written.
std::optional<Json> equipmentSuggestionsToJson(const std::optional<ProgramEquipment> &suggestions);

/// A preset row as the preset model: the German or French texts for "de" and "fr" (the base texts for any
/// other language, and where a variant is empty), the audio texts under the model's keys, the assignment rows
/// as user ids and the creation time in epoch milliseconds. Throws when the row cannot be read.
ExercisePreset mapPresetFromDataConnect(const Json &row, const std::string &languageCode);

/// The text of key in the language: its "De"/"Fr" variant when that is a non-empty text, else the base text.
/// Fails on a value that is neither text nor null.
std::optional<std::string> resolveLocalizedField(const Json &map, const std::string &key, const std::string &languageCode);

} // namespace movara::dataconnect
