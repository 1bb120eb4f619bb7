#pragma once

// Exercise presets in the relational database, where they live whatever back end the rest of the content
// uses: one preset by id, and the mapping of a preset row to the preset model in the app's language.

#include "api/dataconnect/_base.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QFuture>

#include <optional>
#include <string>

namespace movara::dataconnect {

/// The preset, or none when there is no such preset or it cannot be read. An answer of the service with
/// errors goes to the debug console only; every other failure is logged.
QFuture<std::optional<ExercisePreset>> fetchPresetDataConnect(const std::string &id);

/// A preset row as the preset model: the German or French texts for "de" and "fr" (the base texts for any
/// other language, and where a variant is empty), the audio texts under the model's keys, the assignment rows
/// as user ids and the creation time in epoch milliseconds. Throws when the row cannot be read.
ExercisePreset mapPresetFromDataConnect(const Json &row, const std::string &languageCode);

/// The text of key in the language: its "De"/"Fr" variant when that is a non-empty text, else the base text.
/// Fails on a value that is neither text nor null.
std::optional<std::string> resolveLocalizedField(const Json &map, const std::string &key, const std::string &languageCode);

} // namespace movara::dataconnect
