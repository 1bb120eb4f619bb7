#pragma once

#include <QFuture>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AbilityConfig;
class DialogStack;
class ExercisePreset;
class PresetState;
class SequentialSchedule;
class SnackbarHost;

/// What the exercise selection editors reach beyond the configuration they edit, handed down by the page
/// that owns the configuration.
struct ExerciseSelectionEnvironment {
    PresetState *presets = nullptr;
    QPointer<DialogStack> dialogs;
    QPointer<SnackbarHost> snackbars;
    /// The equipment the user has, as the owner holds it now.
    std::function<std::vector<std::string>()> selectedEquipment;
    /// Adds the names to the owner's equipment and rebuilds the owner.
    std::function<void(const std::vector<std::string> &)> onEquipmentAdded;
    /// Every configuration of every phase, searched for another ability that holds a preset; none on the
    /// swap page, which never asks.
    std::function<std::vector<const AbilityConfig *>()> allAbilityConfigs;
    /// The exercise library in pick mode; settles with the picked preset, or none when left without one.
    /// Unset where the library cannot be opened.
    std::function<QFuture<std::optional<ExercisePreset>>()> openExerciseLibrary;
    /// The personal program, whose goals the exclusion question names.
    std::function<QFuture<std::shared_ptr<SequentialSchedule>>()> getPersonalProgram;
};

} // namespace movara
