#pragma once

#include <QFuture>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class DialogStack;
class ExercisePreset;
class ExercisePrescription;
class PresetState;

/// A small exercise catalogue kept in memory, with the preset holder and exercise library over it: what the
/// editor gallery and the configuration list previews show without a back end.
namespace abilityConfigFixture {

/// The presets offered per ability key.
const std::map<std::string, std::vector<ExercisePreset>> &galleryCatalog();
ExercisePrescription galleryPrescription();
std::unique_ptr<PresetState> presetState();
/// The exercise library in pick mode over the whole catalogue, above the other dialogs.
QFuture<std::optional<ExercisePreset>> openGalleryLibrary(DialogStack *dialogs);

} // namespace abilityConfigFixture
} // namespace movara
