#pragma once

#include "api/functions.h"
#include "blocs/routine-page.state.h"
#include "components/pages/routine-page/adjustment-options/routine-adjustment-options.view-model.h"
#include "components/pages/routine-page/finished-workout-status-badge.h"
#include "components/content-cards/schedule-records.h"
#include "models/chat-message.model.h"
#include "models/user.model.h"
#include "components/pages/routine-page/routine-exercise-list.list-model.h"
#include "components/pages/progression-selection-page/progression-selection-page.view-model.h"
#include "components/pages/routine-page/follow-along/follow-along-content.h"
#include "components/shared/exercises/exercise-video.h"
#include "components/shared/exercises/exercise-view-actions.h"
#include "components/shared/feedback/snackbar-host.h"
#include "models/schedule/warmup-exercise-config.model.h"
#include "components/shared/interactive-anatomy-view/routine-anatomy-view.component.h"
#include "components/pages/routine-page/routine-exercises/ability-option-preview.h"
#include "components/pages/routine-page/routine-exercises/base-exercise-preview.h"
#include "components/pages/routine-page/swap-exercise/swap-exercise-routine-page.view-model.h"
#include "components/pages/routine-page/swap-exercise/swap-superset-exercise-page.view-model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// The process-wide assistant conversations, as a routine page uses them.
class IRoutineAssistantState {
public:
    using CallFunction = std::function<QFuture<AIAssistantResponse>(const functions::AssistantRequest &)>;
    virtual ~IRoutineAssistantState() = default;
    /// Creates the named conversation unless it exists; an existing one keeps its history.
    virtual void ensureAssistant(const std::string &id, const std::string &welcome, CallFunction call) = 0;
};

/// The detail page of one routine, full size or as the compact day preview of a program: what it shows and
/// the actions it offers over the page's `RoutinePageState`, which it creates and disposes of. A state handed
/// over by the routine page that opened this one is never disposed; changed routines are pushed into it.
class RoutinePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router makes the routine page's model.")
    Q_PROPERTY(bool isNotFound READ isNotFound NOTIFY contentChanged)
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder NOTIFY contentChanged)
    Q_PROPERTY(bool isCompact READ isCompact CONSTANT)
    Q_PROPERTY(bool isPreview READ isPreview CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl NOTIFY contentChanged)
    Q_PROPERTY(bool showStartButton READ showStartButton NOTIFY contentChanged)
    Q_PROPERTY(bool showAssistantButton READ showAssistantButton NOTIFY contentChanged)
    Q_PROPERTY(bool showEditAction READ showEditAction NOTIFY contentChanged)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY contentChanged)
    Q_PROPERTY(bool showSwap READ showSwap NOTIFY contentChanged)
    /// The compact preview's schedule menu: maps with "key", "text", "icon" and "enabled".
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY contentChanged)
    // The title block.
    Q_PROPERTY(QString overline READ overline NOTIFY contentChanged)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY contentChanged)
    /// Markdown; empty shows no description.
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY contentChanged)
    Q_PROPERTY(bool showAuthor READ showAuthor NOTIFY authorChanged)
    Q_PROPERTY(QString authorName READ authorName NOTIFY authorChanged)
    Q_PROPERTY(QString authorImageUrl READ authorImageUrl NOTIFY authorChanged)
    // The routine made by the standalone workout generator.
    Q_PROPERTY(bool showLibraryCard READ showLibraryCard NOTIFY contentChanged)
    Q_PROPERTY(bool savedInLibrary READ savedInLibrary NOTIFY libraryChanged)
    Q_PROPERTY(QString libraryText READ libraryText NOTIFY libraryChanged)
    Q_PROPERTY(QString libraryActionText READ libraryActionText NOTIFY libraryChanged)
    Q_PROPERTY(QString libraryActionIcon READ libraryActionIcon NOTIFY libraryChanged)
    Q_PROPERTY(movara::FinishedWorkoutStatusBadge dayBadge READ dayBadge NOTIFY contentChanged)
    /// The program's progress card: shown for a program routine opened outside its program page.
    Q_PROPERTY(bool showProgramProgress READ showProgramProgress NOTIFY contentChanged)
    Q_PROPERTY(QString programTitle READ programTitle NOTIFY contentChanged)
    /// The day's duration and equipment adjustments: only for a day of a program that may be adjusted, not an
    /// off day, with the day selected.
    Q_PROPERTY(bool showsAdjustmentOptions READ showsAdjustmentOptions NOTIFY contentChanged)
    Q_PROPERTY(movara::RoutineAdjustmentOptionsViewModel *adjustmentOptions READ adjustmentOptions CONSTANT)
    /// The program the progress card shows; invalid without one.
    Q_PROPERTY(movara::ScheduleRecord programRecord READ programRecord NOTIFY contentChanged)
    Q_PROPERTY(bool hasMuscleGroups READ hasMuscleGroups NOTIFY contentChanged)
    /// Each muscle group list joined for the figure's stand-in: primary, secondary, primary and secondary stretched.
    Q_PROPERTY(QStringList muscleGroups READ muscleGroups NOTIFY contentChanged)
    /// The routine's muscle groups by role, for its muscle figures.
    Q_PROPERTY(QStringList primaryMuscleGroups READ primaryMuscleGroups NOTIFY contentChanged)
    Q_PROPERTY(QStringList secondaryMuscleGroups READ secondaryMuscleGroups NOTIFY contentChanged)
    Q_PROPERTY(QStringList primaryStretchedMuscleGroups READ primaryStretchedMuscleGroups NOTIFY contentChanged)
    Q_PROPERTY(QStringList secondaryStretchedMuscleGroups READ secondaryStretchedMuscleGroups NOTIFY contentChanged)
    /// The routine's muscle map for the full-screen figures; made anew for each routine shown.
    Q_PROPERTY(movara::RoutineAnatomyViewModel *routineAnatomy READ routineAnatomy NOTIFY contentChanged)
    Q_PROPERTY(QStringList equipment READ equipment NOTIFY contentChanged)
    Q_PROPERTY(bool isFollowAlong READ isFollowAlong NOTIFY contentChanged)
    Q_PROPERTY(movara::FollowAlongContent followAlong READ followAlong NOTIFY contentChanged)
    Q_PROPERTY(movara::RoutineExerciseListModel *exercises READ exercises CONSTANT)
    /// Where an opened exercise's chips lead: the explanation of its prescription.
    Q_PROPERTY(movara::ExerciseViewActions *viewActions READ viewActions CONSTANT)
    Q_PROPERTY(QString assistantLabel READ assistantLabel NOTIFY contentChanged)
    /// The progression choice opened from a preview; none while it is closed.
    Q_PROPERTY(movara::ProgressionSelectionPageViewModel *progressionPage READ progressionPage NOTIFY progressionPageChanged)
    /// The swap page of a previewed exercise or warm-up block over the page; null while none is open.
    Q_PROPERTY(movara::SwapExerciseRoutinePageViewModel *swapExercisePage READ swapExercisePage NOTIFY swapPageChanged)
    Q_PROPERTY(movara::SwapSupersetExercisePageViewModel *swapSupersetPage READ swapSupersetPage NOTIFY swapPageChanged)
    /// What the routine assistant's button gives the conversation: this routine and its refresh.
    Q_PROPERTY(QObject *assistantPageContext READ assistantPageContext CONSTANT)
    /// The page's transient messages.
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
    /// The page's shared state, for the evolution blocks of the previews.
    Q_PROPERTY(QObject *pageState READ pageState CONSTANT)
public:
    static constexpr const char *kAssistantId = "routine-assistant";

    struct Services {
        /// What the page's own state is made with.
        RoutinePageState::Services state;
        /// Keeps the state's dialogs and navigation alive as long as the page, when the page owns them.
        std::shared_ptr<IRoutinePageUi> ownedUi;
        /// The routine cache, else the back end.
        std::function<QFuture<RoutinePtr>(const std::string &id, bool ensureExercisesFetched)> getRoutine;
        std::function<QFuture<void>(const std::string &id)> deleteRoutine;
        std::function<QFuture<RoutinePtr>(const RoutinePtr &routine)> saveRoutine;
        std::function<QFuture<std::optional<User>>(const std::optional<std::string> &uid)> getUser;
        IRoutineAssistantState *assistant = nullptr;
        std::function<void()> openRoutineList;
        /// Opens the routine editor; settles with the saved routine, or none when it closed without one.
        std::function<QFuture<RoutinePtr>(const RoutinePtr &routine)> openRoutineEditor;
        std::function<void(const std::string &workoutId)> openWorkoutLog;
        /// Opens the routine in a full page that takes over this page's state.
        std::function<void(RoutinePageState &state)> openFullPage;
        /// Closes this page when it can be closed.
        std::function<void()> closePage;
        /// Where the explanations of the exercises' prescriptions open.
        DialogStack *dialogs = nullptr;
        /// What the exercise swap page reads (the ability's presets, the library, the preset applied); the
        /// page fills in its dialogs and callbacks.
        SwapExerciseRoutinePageViewModel::Services swap;
        /// Opens the statistics of the exercise's preset.
        std::function<void(const std::string &presetId, const ExercisePreset &preset)> openStatistics;
        /// Opens the program's settings page from the day's duration dialog.
        RoutineAdjustmentOptionsViewModel::OpenProgramSettings openProgramSettings;
        /// Opens the page of one warm-up configuration; settles with the edited copy, or none when the user
        /// left without saving. Unset while that page is not part of the App.
        std::function<QFuture<std::optional<WarmupExerciseConfig>>(const WarmupExerciseConfig &config)> openWarmupConfig;
        using ProgramConfigSave = std::function<QFuture<void>(const ProgramConfig &, const std::vector<std::string> &equipment)>;
        using AbilityGroupsSave =
            std::function<QFuture<void>(const std::vector<AbilityConfigGroup> &, const std::vector<std::string> &equipment)>;
        /// Opens the program's volume configuration focused on an ability. The page edits `config`, which
        /// outlives it, calls `save` and closes once that settles.
        std::function<void(ProgramConfig &config, const SequentialSchedule &program, ProgramConfigSave save,
                           std::vector<std::string> equipment, std::optional<std::string> focusKey)>
            openProgramConfigList;
        /// The same for the phases' ability configurations.
        std::function<void(std::vector<AbilityConfigGroup> &groups, AbilityGroupsSave save,
                           std::vector<std::string> equipment, std::optional<std::string> focusKey)>
            openCombinedAbilityConfigList;
        struct SwappedProgramAbility {
            ProgramAbility ability;
            std::vector<std::string> equipment;
        };
        /// Opens the choice of a program ability's exercises under a phase key; settles with the saved
        /// ability, or none when the user left without Apply.
        std::function<QFuture<std::optional<SwappedProgramAbility>>(const ProgramAbility &ability,
                                                                    std::vector<std::string> equipment,
                                                                    const std::string &variantKey,
                                                                    const SchedulePtr &program)>
            openSwapProgramExercise;
        /// Opens the choice of an ability's exercises over its configuration of every phase (one per
        /// group, in group order); each Apply hands the edited configurations, the equipment and the
        /// page's close action to `onApply`, which closes the page once the change is through.
        using AbilitySwapApply = std::function<void(const std::vector<AbilityConfig> &configs,
                                                    const std::vector<std::string> &equipment,
                                                    std::function<void()> closePage)>;
        std::function<void(const std::vector<AbilityConfig> &configs, std::vector<std::string> equipment,
                           AbilitySwapApply onApply)>
            openSwapAbilityExercise;
    };

    struct Inputs {
        RoutinePtr routine;
        std::optional<std::string> routineId;
        bool isPreview = false;
        bool isCompact = false;
        /// Replaces the default edit flow; settles with the changed routine or none.
        std::function<QFuture<RoutinePtr>()> onEdit;
        std::function<void()> onClear;
        IRoutinePageProgramPage *programPageState = nullptr;
        std::optional<ScheduleEntry> selectedScheduleEntry;
        RoutinePageState *routinePageState = nullptr;
        /// Called once, after the routine, its program and the statuses were first loaded (a link opens the
        /// swap of one of its exercises then).
        std::function<void(RoutinePageViewModel &page)> onLoaded;
    };

    RoutinePageViewModel(Services services, Inputs inputs, QObject *parent = nullptr);
    ~RoutinePageViewModel() override;

    RoutinePageState &state() const { return *m_state; }
    const RoutinePtr &routine() const { return m_state->routine(); }

    bool isNotFound() const { return !routine(); }
    bool isPlaceholder() const { return routine() && routine()->isSkeleton; }
    bool isCompact() const { return m_inputs.isCompact; }
    bool isPreview() const { return m_inputs.isPreview; }
    QString title() const;
    QString thumbnailUrl() const;
    bool showStartButton() const { return !m_inputs.isCompact; }
    /// A generated routine of a program gets neither the edit action nor the assistant.
    bool isGeneratedProgramRoutine() const;
    bool showAssistantButton() const { return !m_inputs.isCompact && !isGeneratedProgramRoutine(); }
    bool showEditAction() const { return !m_inputs.isCompact && !isGeneratedProgramRoutine(); }
    bool canEdit() const { return routine() && routine()->hasAccess(); }
    bool showSwap() const;
    QVariantList menuEntries() const;
    QString overline() const;
    QVariantList chips() const;
    QString descriptionText() const;
    bool showAuthor() const { return m_author.has_value(); }
    QString authorName() const;
    QString authorImageUrl() const;
    bool showLibraryCard() const { return routine() && routine()->isStandaloneWorkoutGenerator == true; }
    bool savedInLibrary() const { return m_savedInLibrary; }
    QString libraryText() const;
    QString libraryActionText() const;
    QString libraryActionIcon() const;
    FinishedWorkoutStatusBadge dayBadge() const { return FinishedWorkoutStatusBadge::of(m_state->selectedScheduleEntry()); }
    bool showProgramProgress() const { return m_state->program() && !m_state->programPageState(); }
    bool showsAdjustmentOptions() const;
    RoutineAdjustmentOptionsViewModel *adjustmentOptions() const { return m_adjustmentOptions; }
    ScheduleRecord programRecord() const { return m_state->program() ? ScheduleRecord(m_state->program()) : ScheduleRecord(); }
    QString programTitle() const;
    bool hasMuscleGroups() const { return !muscleGroups().isEmpty(); }
    QStringList muscleGroups() const;
    QStringList primaryMuscleGroups() const;
    QStringList secondaryMuscleGroups() const;
    QStringList primaryStretchedMuscleGroups() const;
    QStringList secondaryStretchedMuscleGroups() const;
    RoutineAnatomyViewModel *routineAnatomy() const { return m_routineAnatomy; }
    QStringList equipment() const;
    bool isFollowAlong() const { return routine() && routine()->workoutType == WorkoutType::FOLLOW_ALONG; }
    RoutineExerciseListModel *exercises() const { return m_exercises; }
    ExerciseViewActions *viewActions() const { return m_viewActions; }
    FollowAlongContent followAlong() const { return routine() ? FollowAlongContent::of(*routine()) : FollowAlongContent(); }
    QString assistantLabel() const;

    /// The window is narrower than the wide class: the header collapses over the body.
    Q_INVOKABLE static bool usesCollapsingHeader(double windowWidth);
    /// The body is wide enough for the side column with the thumbnail.
    Q_INVOKABLE static bool usesSideColumn(double bodyWidth);

    /// Settles pending program changes first, then runs the state's start.
    Q_INVOKABLE void start();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void markCompleted();
    /// Runs the schedule menu entry of this key.
    Q_INVOKABLE void menuAction(const QString &key);
    Q_INVOKABLE void swap();
    Q_INVOKABLE void closePreview();
    Q_INVOKABLE void findOtherWorkouts();
    Q_INVOKABLE void openDayLog();
    /// Back from the program the progress card opened: the page draws what may have changed there.
    Q_INVOKABLE void programClosed() { m_state->notify(); }
    /// Removes the generator's routine from the library, or saves it there again.
    Q_INVOKABLE void toggleLibrary();
    /// What the opened preview of a plain exercise of this routine shows.
    /// Without evolution hints a preview shows none of the exercise's evolution blocks.
    Q_INVOKABLE movara::BaseExercisePreviewRules previewRules(const movara::ExerciseHandle &exercise,
                                                             bool showEvolutions = true) const;
    /// The preview an exercise is shown by, as the exercise list chooses it (RoutineExerciseListModel::Kind).
    Q_INVOKABLE int kindOf(const movara::ExerciseHandle &exercise) const;
    /// The include toggle of an optional exercise of the shown routine.
    Q_INVOKABLE void toggleIncluded(const movara::ExerciseHandle &exercise);
    /// The media of the exercise's effective preset.
    Q_INVOKABLE movara::ExerciseVideoLook previewVideo(const movara::ExerciseHandle &exercise) const;
    /// Opens the choice of the exercise's progression over the page; a new choice stays provisional until it
    /// is saved or confirmed on leaving, and the list redraws when the choice closes.
    Q_INVOKABLE void openProgressionSelection(const movara::ExerciseHandle &exercise);
    /// The swap of the exercise, with the equipment the program's questionnaire names.
    Q_INVOKABLE void openReplaceExercise(const movara::ExerciseHandle &exercise);
    /// A warm-up block whose alternatives hold another block to swap to.
    Q_INVOKABLE bool canSwapSuperset(const movara::ExerciseHandle &exercise) const;
    /// The swap of a warm-up block among its alternative blocks.
    Q_INVOKABLE void openSupersetSwap(const movara::ExerciseHandle &exercise);
    /// The ability preview below the opened exercise; invisible when no ability governs it.
    Q_INVOKABLE movara::AbilityOptionPreviewLook abilityPreview(const movara::ExerciseHandle &exercise) const;
    /// Asked here, not of the look: a method called on a value in QML writes the value back, which notifies
    /// every binding that read it.
    Q_INVOKABLE static bool abilityButtonsInTitleRow(double width) { return AbilityOptionPreviewLook::buttonsInTitleRow(width); }
    /// "Configure": the program's or the phases' configuration page focused on the exercise's ability.
    Q_INVOKABLE void configureAbility(const movara::ExerciseHandle &exercise);
    /// "Swap Exercise" of the program variant, "Replace Exercise" of the combined one.
    Q_INVOKABLE void swapAbilityExercise(const movara::ExerciseHandle &exercise);
    /// The program holds a warm-up configuration offering this block.
    Q_INVOKABLE bool showsWarmupConfigLink(const movara::ExerciseHandle &exercise) const;
    /// Edits that configuration; a saved change regenerates the program and shows the routine it makes.
    Q_INVOKABLE void openWarmupConfig(const movara::ExerciseHandle &exercise);
    SnackbarHost *snackbars() const { return m_snackbars; }
    /// Closes an open swap page; false when none was open.
    Q_INVOKABLE bool closeSwapPage();
    /// A swap page's own leaving (its back button, Escape, the end of its popup's closing): closes that
    /// page only, so that a popup still closing never takes down the swap page opened after it.
    Q_INVOKABLE void leaveSwapExercisePage();
    Q_INVOKABLE void leaveSwapSupersetPage();
    SwapExerciseRoutinePageViewModel *swapExercisePage() const { return m_swapExercisePage; }
    SwapSupersetExercisePageViewModel *swapSupersetPage() const { return m_swapSupersetPage; }
    /// The statistics of the exercise's preset: its preset id, else its own id.
    Q_INVOKABLE void openStatistics(const movara::ExerciseHandle &exercise);
    ProgressionSelectionPageViewModel *progressionPage() const { return m_progressionPage; }
    QObject *pageState() const { return m_state.get(); }
    QObject *assistantPageContext() const { return m_assistantPageContext; }
    /// What the assistant is told with each request.
    Q_INVOKABLE QString assistantContext() const;
    /// A message of the routine assistant: one that touched a workout brings the routine afresh.
    void onAssistantMessage(const ChatMessage &message);

    /// The last started action's completion (start, edit, swap, library, assistant refresh), for callers that wait.
    QFuture<void> lastAction() const { return m_lastAction; }

signals:
    void contentChanged();
    void progressionPageChanged();
    void swapPageChanged();
    void authorChanged();
    void libraryChanged();

private:
    void refresh();
    void loadAuthor();
    /// Shows the routine here and in the page that handed its state over.
    void setRoutineEverywhere(const RoutinePtr &routine);
    void runEdit(bool fromMenu);
    void failLibrary(const char *message, const std::exception &error);
    void setSavedInLibrary(bool saved);
    /// The shown routine's own exercise behind a preview's handle, which holds a copy.
    BaseExerciseRoutine *ownPlainExercise(const ExerciseHandle &exercise) const;
    void closeProgressionSelection();
    /// The routine's exercises changed in place: the list reads them again.
    void showChangedExercises();
    /// Regenerates the program after one of its configurations changed here.
    QFuture<void> regenerateProgram(const SchedulePtr &program, std::optional<std::string> spinnerMessage = {});
    /// The combined variant's swap: the ability's configuration of every phase, saved and regenerated on Apply.
    void replaceAbilityExercise(const SchedulePtr &program, const BaseExerciseRoutine &exercise);
    bool closeSwapPages(bool exercisePage, bool supersetPage);

    Services m_services;
    Inputs m_inputs;
    // Made before the state, which talks through it.
    std::unique_ptr<IRoutinePageUi> m_swapAwareUi;
    std::unique_ptr<RoutinePageState> m_state;
    QPointer<RoutinePageState> m_handedState;
    RoutineExerciseListModel *m_exercises = nullptr;
    ExerciseViewActions *m_viewActions = nullptr;
    RoutineAdjustmentOptionsViewModel *m_adjustmentOptions = nullptr;
    SnackbarHost *m_snackbars = nullptr;
    // The records a configuration page edits; its save callback holds them too.
    std::shared_ptr<ProgramConfig> m_editedProgramConfig;
    std::shared_ptr<std::vector<AbilityConfigGroup>> m_editedAbilityGroups;
    QPointer<RoutineAnatomyViewModel> m_routineAnatomy;
    RoutinePtr m_anatomyRoutine;
    QPointer<ProgressionSelectionPageViewModel> m_progressionPage;
    QObject *m_assistantPageContext = nullptr;
    QPointer<SwapExerciseRoutinePageViewModel> m_swapExercisePage;
    QPointer<SwapSupersetExercisePageViewModel> m_swapSupersetPage;
    std::optional<User> m_author;
    std::optional<std::string> m_authorUid;
    bool m_savedInLibrary = true;
    QFuture<void> m_lastAction = QtFuture::makeReadyFuture();
};

} // namespace movara
