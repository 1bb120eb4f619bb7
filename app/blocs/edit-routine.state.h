#pragma once

#include "blocs/exercise-drag-list.state.h"
#include "blocs/routine.state.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class BaseExerciseRoutine;
class ExercisePreset;

/// What the routine and workout editors read, store, ask and show beyond themselves.
struct EditRoutineServices {
    /// A busy dialog that the editor closes when the work ends.
    struct Busy {
        std::function<void(double)> progress;
        std::function<void()> close;
    };
    using SingleShot = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

    std::function<std::optional<std::string>()> userId;
    std::function<std::optional<std::string>()> userName;
    /// From the signed-in user's document.
    std::function<bool()> isCoach;
    std::function<int64_t()> nowMs;

    /// The routine cache: a read with its exercises (null for none), a write, a delete.
    std::function<QFuture<RoutinePtr>(const std::string &id)> getRoutine;
    std::function<QFuture<RoutinePtr>(const RoutinePtr &routine, bool finalizeRoutine)> editRoutine;
    std::function<QFuture<void>(const std::string &id)> deleteRoutine;
    /// The stored preset, fetched anew; null for none.
    std::function<QFuture<std::shared_ptr<ExercisePreset>>(const std::string &id)> fetchPreset;
    /// The exercise with the preset's fields over its own; the fields the preset lacks (its sets) stay.
    std::function<ValuePtr<ExerciseRoutine>(const BaseExerciseRoutine &exercise, const ExercisePreset &preset)> applyPreset;
    /// Uploads the routine's thumbnail and the local preview media of its exercises' presets.
    std::function<QFuture<void>(const RoutinePtr &routine, std::function<void(double)> progress)> uploadMedia;

    /// The not-signed-in dialog; whether somebody is signed in once it closed.
    std::function<QFuture<bool>()> signIn;
    /// "Save changes?": true for Save, false for Discard, none when dismissed.
    std::function<QFuture<std::optional<bool>>()> askUnsavedChanges;
    /// Cancel and Confirm: true only for Confirm.
    std::function<QFuture<std::optional<bool>>(const QString &title, const QString &message)> confirm;
    /// An information with one button.
    std::function<QFuture<void>(const QString &title, const QString &text, const QString &button)> inform;
    /// Two answers: false for the first, true for the second, none when dismissed.
    std::function<QFuture<std::optional<bool>>(const QString &title, const QString &message, const QString &first,
                                               const QString &second)>
        choose;
    std::function<Busy(const QString &message, bool withProgress)> showBusy;
    std::function<void(const QString &message, const QString &error)> showError;
    std::function<void(const QString &message)> showSuccess;

    /// In the conversation of the routine assistant.
    std::function<void(const std::string &from, const std::string &to)> replaceInConversationHistory;
    std::function<void(const std::string &name, const Json &properties)> logEvent;
    std::function<void(const std::string &context, const std::exception &error)> reportError;
    /// Emits the signed-in user again, so that views of the user's routines refresh.
    std::function<void()> refreshUser;
    /// Virtual time in tests; a Qt single shot otherwise.
    SingleShot singleShot;
    /// The editable exercise list's own services.
    ExerciseDragListState::Services dragList;
};

/// The page's form and tabs as an editor sees them: the general form at tab 0, the exercises at tab 1.
struct EditorForm {
    std::function<int()> currentTab;
    std::function<void(int)> setCurrentTab;
    /// Validates the fields on screen and shows their errors; false when one is invalid.
    std::function<bool()> validate;
    /// Writes what the fields hold apart from the record.
    std::function<void()> save;
};

/// How a save ended.
enum class EditorSaveResult {
    /// Stored (or handed back) and the page closed.
    saved,
    /// Stopped before anything was written: invalid input, or still signed out.
    stopped,
};

/// What the routine and the running-workout editor share: the exercise list being edited (the working copy's
/// own list, so every edit of the list is an edit of the copy), the editable list over it and the error
/// shown when a save finds no exercises.
class EditWorkoutRoutineState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor page.")
    Q_PROPERTY(bool showExerciseError READ showExerciseError NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
public:
    static constexpr std::chrono::milliseconds kErrorDelay{100};

    ~EditWorkoutRoutineState() override;

    bool showExerciseError() const { return m_showExerciseError; }
    /// No list while the record loads.
    bool isLoading() const { return m_dragList == nullptr; }
    ExerciseDragListState *exerciseDragListState() const { return m_dragList; }
    const EditRoutineServices &services() const { return m_services; }
    void setForm(EditorForm form) { m_form = std::move(form); }

    /// Appends the exercise to the edited list.
    virtual void addExercise(const DragListExercise &exercise) = 0;
    /// Whether the page may close now; asks when the working copy differs from what was opened.
    virtual QFuture<bool> canPopScope() = 0;

signals:
    /// After every change of what the editor holds.
    void changed();
    /// A new editable list replaced the old one.
    void dragListReplaced();

protected:
    EditWorkoutRoutineState(EditRoutineServices services, QObject *parent);

    void notify() { emit changed(); }
    /// Runs the callback after the delay unless this editor is gone.
    void later(std::chrono::milliseconds delay, std::function<void()> callback);
    void setShowExerciseError(bool shown);
    /// Switches to the exercises and shows the error a moment later, once they are on screen.
    void showExerciseErrorLater(bool switchTab);
    void replaceDragList(ExerciseDragListState *list);
    std::optional<std::string> uid() const;
    std::optional<std::string> userName() const;
    int64_t now() const;
    void runBusy(const QString &message, bool withProgress, std::function<void(EditRoutineServices::Busy &)> start);

    EditRoutineServices m_services;
    EditorForm m_form;
    ExerciseDragListState *m_dragList = nullptr;
    bool m_showExerciseError = false;
};

/// The routine editor: a working copy of the routine being created or edited, either the user's own routine
/// in place or a private copy of someone else's (or a duplicate), validated and saved through the routine
/// cache; and the provisional record the routine assistant works on from its first message to a save or leave.
class EditRoutineState : public EditWorkoutRoutineState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the routine editor page.")
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool isEditingOwnRoutine READ isEditingOwnRoutine NOTIFY changed)
    Q_PROPERTY(bool routineNotFound READ routineNotFound NOTIFY changed)
public:
    static constexpr const char *kProvisionalPrefix = "provisional-";

    struct Options {
        /// None or "new" with no routine: a new routine.
        std::optional<std::string> routineId;
        /// The routine when the opener has it; without its exercises it is loaded by routineId.
        std::shared_ptr<const Routine> routine;
        bool isDuplicating = false;
        /// False: a save hands the routine back without writing it.
        bool shouldSaveRoutine = true;
    };

    EditRoutineState(EditRoutineServices services, Options options, QObject *parent = nullptr);
    ~EditRoutineState() override;

    /// Closes the page, with the saved routine when there is one.
    std::function<void(RoutinePtr saved)> onClose;

    bool isNew() const { return m_isNew; }
    bool isEditingOwnRoutine() const { return m_isEditingOwnRoutine; }
    bool routineNotFound() const { return m_routineNotFound; }
    bool isDuplicating() const { return m_options.isDuplicating; }
    /// The working copy that the views edit.
    const RoutinePtr &workoutRoutine() const { return m_routine; }
    ExerciseRoutineList &exercises() { return *m_routine->storedExercises; }
    const std::optional<Routine> &initialCopy() const { return m_initialCopy; }

    void addExercise(const DragListExercise &exercise) override;
    QFuture<bool> canPopScope() override;

    /// Makes the routine the working copy, takes its exercise list and builds a new editable list.
    void updateRoutine(RoutinePtr routine);
    /// Whether the routine may be saved; switches to the tab that shows what is missing.
    bool validateInput();
    /// The done button; fails with the save's failure, after showing it.
    QFuture<EditorSaveResult> onSave();
    /// "Save As New": a private copy of the working copy, saved.
    QFuture<EditorSaveResult> onSaveAsNew();
    /// Reloads the preset of every plain exercise and applies it, one after the other.
    QFuture<void> refreshPresets();
    /// "Delete": refused while assigned to somebody else, else asks and deletes.
    QFuture<void> onDeleteRoutine();
    QFuture<bool> deleteRoutine();

    /// What the routine assistant is told before each message: stores the working copy as a provisional
    /// record first, so that the assistant's tools can read and change it.
    QFuture<QString> assistantContext();
    /// After an assistant reply that touched a workout the provisional record is read back and edited on.
    void assistantReplied(bool isWorkout);

    /// Every base exercise without a preset id gets one, at the top level and in supersets.
    static void correctData(ExerciseRoutineList &exercises);
    static bool isProvisionalId(const std::string &id);

private:
    void initializeFromRoutine(const Routine &routine);
    void initializeExerciseDragListState();
    bool isProvisional() const;
    /// Leaving without a save drops the provisional record the assistant worked on.
    QFuture<bool> leaveDroppingProvisional();
    QFuture<EditorSaveResult> store();
    void close(RoutinePtr saved);

    Options m_options;
    RoutinePtr m_routine;
    std::optional<Routine> m_initialCopy;
    bool m_isNew = false;
    bool m_isEditingOwnRoutine = false;
    bool m_routineNotFound = false;
};

/// The running-workout editor: a copy of the running workout to add, remove, reorder and change exercises
/// in, handed back on save; on request the edited exercises also go to the routine the workout came from.
class EditWorkoutState : public EditWorkoutRoutineState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the workout editor page.")
public:
    EditWorkoutState(EditRoutineServices services, const Workout &workout, QObject *parent = nullptr);
    ~EditWorkoutState() override;

    /// Closes the page, with the edited workout on save.
    std::function<void(std::optional<Workout> edited)> onClose;

    /// The working copy.
    const std::shared_ptr<Workout> &workout() const { return m_workout; }
    ExerciseWorkoutList &exercises() { return *m_workout->storedExercises; }
    const Workout &initialCopy() const { return m_initialCopy; }

    void addExercise(const DragListExercise &exercise) override;
    QFuture<bool> canPopScope() override;
    bool validateInput();
    /// The done button: asks where the changes go (unless the routine was generated) and closes with the copy.
    QFuture<EditorSaveResult> onSave();
    /// Writes the edited exercises into the workout's routine; false keeps the page open.
    QFuture<bool> updateRoutine();

    /// Before the edited copy replaces the running workout: the sets the athlete logged in the current
    /// exercise while the editor was open are carried into the copy, position by position.
    static void keepLoggedSets(Workout &edited, Workout &running);

private:
    std::shared_ptr<Workout> m_workout;
    Workout m_initialCopy;
};

} // namespace movara
