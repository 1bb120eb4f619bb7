#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/equipment-category.model.h"
#include "models/preset-filters.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"

#include <QFuture>
#include <QMetaObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QObject;

namespace movara::dataconnect {
template <typename T> struct PaginatedResult;
} // namespace movara::dataconnect

namespace movara {
class CommonDialogs;
class IListFeedback;
class SnackbarHost;
} // namespace movara

namespace movara::coaching {

using PresetPage = dataconnect::PaginatedResult<ExercisePreset>;
using TemplatePage = dataconnect::PaginatedResult<ValuePtr<ExerciseRoutine>>;
using PrescriptionPage = dataconnect::PaginatedResult<ExerciseBehavior>;
using RoutinePage = dataconnect::PaginatedResult<Routine>;

/// Calls the listener on every change of a holder's stream (at once when the stream holds a value) for as
/// long as the context lives.
using ChangeFeed = std::function<QMetaObject::Connection(QObject *context, std::function<void()> listener)>;

template <typename Page> struct PagedSource {
    std::function<QFuture<Page>(int64_t limit, int64_t offset, bool ascending, const std::optional<std::string> &sortKey)>
        fetch;
    std::function<QFuture<Page>(const std::string &query, int64_t limit, int64_t offset, bool ascending,
                                const std::optional<std::string> &sortKey)>
        search;
};

/// The template cache (ExercisesState) as the template lists use it.
struct TemplateCache {
    std::function<ExerciseRoutineList()> exercises;
    /// Only the document back end ever loads it.
    std::function<bool()> isLoaded;
    ChangeFeed changes;
    std::function<QFuture<void>(const ValuePtr<ExerciseRoutine> &exercise)> saveExercise;
    std::function<QFuture<void>(const ValuePtr<ExerciseRoutine> &exercise)> deleteExercise;
};

/// The prescription cache (PrescriptionState) as the prescription lists use it.
struct PrescriptionCache {
    std::function<std::vector<ExerciseBehavior>()> prescriptions;
    std::function<bool()> isLoaded;
    ChangeFeed changes;
    std::function<QFuture<void>(const ExerciseBehavior &prescription)> savePrescription;
    std::function<QFuture<void>(const ExerciseBehavior &prescription)> deletePrescription;
};

/// How a template editor opens: the template title input and duplicating.
struct TemplateEditorOptions {
    bool showTemplateTitle = true;
    bool isDuplicating = false;
};

/// What the content libraries of the workspace work with: the access layer's pages, the holders' caches and
/// change feeds, the editors they hand over to, and the dialogs they speak through.
struct ContentLibraryServices {
    /// Read when a page is built: the relational database (true) or the document database.
    std::function<bool()> isRelationalBackend;

    std::function<QFuture<PresetPage>(int64_t limit, int64_t offset, const PresetFilters &filters, bool ascending,
                                      const std::optional<std::string> &sortKey)>
        fetchPresets;
    std::function<QFuture<PresetPage>(const std::string &query, int64_t limit, int64_t offset, bool ascending,
                                      const std::optional<std::string> &sortKey, const PresetFilters &filters)>
        searchPresets;
    std::function<QFuture<void>(const std::string &id)> deletePreset;
    ChangeFeed presetChanges;
    /// Pushes the preset editor (a new preset without one); settles when it closes, whatever it returns.
    std::function<QFuture<void>(std::shared_ptr<const ExercisePreset> preset, const std::string &id, bool isDuplicating)>
        openPresetEditor;
    std::function<void(const ExercisePreset &preset)> openPresetPage;
    std::function<void()> openBulkPresetCreation;
    /// What the filter sheet offers under equipment.
    std::function<std::vector<EquipmentCategory>()> equipmentCategories;

    /// None while the template pages cannot be read; the tab then says what brings them.
    PagedSource<TemplatePage> templatePages;
    TemplateCache templates;
    /// Opens the add-exercise menu (kinds "base", "superset", "warmup"); onCreated gets the new exercise.
    std::function<void(bool templateMode, std::function<void(ValuePtr<ExerciseRoutine>)> onCreated)> openCreateMenu;
    /// Pushes the editor of the exercise's kind; onSave gets the edited copy when the editor saves.
    std::function<void(const ValuePtr<ExerciseRoutine> &exercise, TemplateEditorOptions options,
                       std::function<void(ValuePtr<ExerciseRoutine>)> onSave)>
        openTemplateEditor;

    PagedSource<PrescriptionPage> prescriptionPages;
    PrescriptionCache prescriptions;
    /// Pushes the prescription editor on a copy; settles with the edited copy, or none when left unsaved.
    std::function<QFuture<std::optional<ExerciseBehavior>>(const ExerciseBehavior &prescription, bool isDuplicating)>
        openPrescriptionEditor;

    PagedSource<RoutinePage> routinePages;
    std::function<QFuture<void>(const std::string &id)> deleteRoutine;
    ChangeFeed routineChanges;
    /// Pushes the routine editor ("new" without a routine); settles when it closes.
    std::function<QFuture<void>(std::optional<Routine> routine, bool isDuplicating)> openRoutineEditor;
    std::function<void(const Routine &routine)> openRoutinePage;

    std::function<std::vector<SchedulePtr>()> cachedSchedules;
    std::function<bool()> schedulesLoaded;
    ChangeFeed scheduleChanges;
    std::function<QFuture<void>(const SequentialSchedule &schedule, const std::optional<std::string> &uid)> deleteSchedule;
    /// The schedule page on a record or an id; settles when it closes.
    std::function<QFuture<void>(const std::optional<std::string> &scheduleId, std::shared_ptr<const SequentialSchedule> schedule,
                                bool isDuplicating, bool initialIsEditing)>
        openScheduleEditPage;
    std::function<QFuture<std::optional<User>>(const std::string &uid)> getUser;

    CommonDialogs *dialogs = nullptr;
    SnackbarHost *snackbars = nullptr;
    IListFeedback *listFeedback = nullptr;
};

} // namespace movara::coaching
