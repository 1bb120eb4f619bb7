#pragma once

#include "api/functions.h"
#include "blocs/routine-page.state.h"
#include "models/ai-assistant-response.model.h"
#include "models/chat-message.model.h"
#include "utils/program-creation.h"
#include "utils/program-page-state-muscle-groups-volume.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace movara {

/// The place of a day in a schedule: its index within its phase's entry list and the phase's index.
struct DayPointer {
    int64_t dayIndex = 0;
    int64_t phaseIndex = 0;
    bool operator==(const DayPointer &) const = default;
};

/// Where the program page's state talks to the user beyond the routine page's dialogs: the spinner with a
/// second line, the snack bars, the sign-in question, the routine picker and the closing of the page.
class IProgramPageUi : public IRoutinePageUi {
public:
    /// A spinner the user cannot close, with a second line under the message.
    virtual int showSpinner(const std::string &message, const std::string &subtitle) = 0;
    using IRoutinePageUi::showSpinner;
    /// The error dialog with a message of its own above the error.
    virtual void showErrorMessage(const std::string &message, const std::string &error) = 0;
    virtual void showSuccessSnackbar(const std::string &message) = 0;
    virtual void showSnackbar(const std::string &message) = 0;
    /// Offers the sign-in page; settles with whether someone is signed in afterwards.
    virtual QFuture<bool> showNotSignedInDialog() = 0;
    /// A full-screen routine list as a picker under the title; the chosen ids, none when it was left.
    virtual QFuture<std::optional<std::vector<std::string>>> pickRoutine(const std::string &title) = 0;
    /// Closes the page, handing the schedule back as the page's result (none for no result).
    virtual void closePage(const SchedulePtr &result) = 0;
};

/// The weekday flags (Monday first) against the next seven days of the schedule from its current day, with
/// today on `todayWeekday` (1 Monday to 7 Sunday): whether the schedule no longer follows the weekdays.
/// Only schedules of version 5 or newer with a current day can diverge.
bool scheduleDivergesFromWeekdays(const SequentialSchedule &schedule, const std::vector<bool> &weekdays, int todayWeekday);

/// The state behind the pages that show and edit one schedule: the schedule as loaded, an editable deep copy
/// that views change in place (and then call notifyListeners), the selection, saving and discarding,
/// regenerating on the server, the hint checks, the template sync, evolutions, deletion and the program
/// assistant. The page that creates it owns it.
class ProgramPageState : public QObject, public IRoutinePageProgramPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A program page makes its own state.")
public:
    /// What the program assistant runs for the page: its request and its answer callback.
    struct ProgramAssistant {
        std::function<QFuture<AIAssistantResponse>(const functions::AssistantRequest &)> callFunction;
        std::function<void(const ChatMessage &)> onAssistantMessage;
    };

    struct Services {
        IProgramPageUi *ui = nullptr;
        /// Keeps the dialogs and navigation alive as long as the state, when the state owns them.
        std::shared_ptr<IProgramPageUi> ownedUi;
        /// The cached schedule, else read; null for none (and while nobody is signed in).
        std::function<QFuture<SchedulePtr>(const std::string &id)> getScheduleStatus;
        std::function<QFuture<void>(const SchedulePtr &schedule, bool finalizeSchedule)> updateScheduleStatus;
        std::function<QFuture<void>(const SequentialSchedule &schedule, const std::optional<std::string> &uid)>
            deleteScheduleStatus;
        /// A routine with its exercises; null when there is none.
        std::function<QFuture<RoutinePtr>(const std::string &id)> getRoutine;
        std::function<RoutinePtr(const std::string &id)> getRoutineSync;
        std::function<QFuture<RoutinePtr>(const std::string &id, const std::optional<std::string> &assignUserId)>
            saveProvisionalRoutine;
        /// The ids whose fetch found no routine.
        std::function<std::set<std::string>()> missingRoutineIds;
        std::function<QFuture<void>(const std::vector<std::string> &ids)> setUnlistedRoutines;
        std::function<QFuture<ProgramCreation::Created>(const SchedulePtr &current, const Json &questionnaire,
                                                        std::optional<int64_t> startingDateMs)>
            createOrUpdatePersonalProgram;
        std::function<QFuture<void>(const SchedulePtr &schedule)> savePersonalProgram;
        /// The server's merge of edited template phases into a running program; answers its data.
        std::function<QFuture<Json>(const Json &schedule)> syncScheduleFromTemplate;
        std::function<QFuture<AIAssistantResponse>(const functions::ProgramAssistantRequest &)> callProgramAssistant;
        /// Hands the page's assistant to the assistant holder of the instance "program-assistant"; none while
        /// the App holds no assistant conversations.
        std::function<void(ProgramAssistant assistant)> registerProgramAssistant;
        /// Replaces an id in the general assistant's conversation; none while there is none.
        std::function<void(const std::string &from, const std::string &to)> replaceInAssistantHistory;
        std::function<std::optional<std::string>()> signedInUid;
        std::function<bool()> isCoachingPlatform;
        /// The app's language code ("en", "de", ...).
        std::function<std::string()> languageCode;
        /// Counts a saved program; answers the new count.
        std::function<int64_t()> increaseProgramsSaved;
        std::function<QFuture<void>()> askRatingOnProgramSaved;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        std::function<void(const std::string &message, const std::string &error, bool fatal)> reportCaughtException;
        std::function<int64_t()> nowMs;
    };

    struct Options {
        bool editMode = false;
        std::optional<std::string> id;
        SchedulePtr originalSchedule;
        std::optional<Json> questionnaire;
        /// Regenerations and assistant results are stored only when the user saves.
        bool isProvisional = false;
        /// A freshly generated program that is not started yet.
        bool isQuestionnaireResult = false;
        /// Replaces the store step of saving.
        std::function<QFuture<void>(const SchedulePtr &schedule)> onSave;
        bool reorderMode = false;
    };

    static constexpr const char *kAssistantId = "program-assistant";

    /// Fails "Either originalSchedule or id must be provided" without either; loads by id at once.
    ProgramPageState(Services services, Options options, QObject *parent = nullptr);

    // The schedules and the flags.
    SchedulePtr schedule() const override { return m_schedule; }
    const SchedulePtr &originalSchedule() const { return m_originalSchedule; }
    const std::optional<Json> &questionnaire() const { return m_questionnaire; }
    Json *questionnaireRef() { return m_questionnaire ? &*m_questionnaire : nullptr; }
    bool editMode() const { return m_options.editMode; }
    bool isReorderMode() const override { return m_options.reorderMode; }
    bool isProvisional() const override { return m_options.isProvisional; }
    bool isQuestionnaireResult() const { return m_options.isQuestionnaireResult; }
    bool scheduleNotFound() const { return m_scheduleNotFound; }
    bool routinesLoaded() const { return m_routinesLoaded; }
    bool isSaved() const { return m_isSaved; }
    bool skipToMode() const { return m_skipToMode; }
    const std::optional<DayPointer> &selectedDay() const { return m_selectedDay; }
    const std::optional<std::string> &selectedRoutineId() const { return m_selectedRoutineId; }
    bool isPersonalProgram() const;
    bool isEditingTemplatePhases() const { return !isPersonalProgram(); }

    // Loading and the phase views.
    void changeSchedule(const std::string &id);
    void initSchedule(const SchedulePtr &schedule) override;
    std::vector<SchedulePhase> *displayedPhases() const;
    std::vector<SchedulePhase> *editingPhases() const;
    /// The found routines of the displayed phases by id.
    QFuture<std::map<std::string, RoutinePtr>> getAllRoutines();

    // Selection and day edits; none is stored.
    void selectDay(const DayPointer &day, const std::optional<std::string> &routineId);
    ScheduleEntry *selectedScheduleEntryRef() const;
    std::optional<ScheduleEntry> selectedScheduleEntry() const override;
    void setSkipToMode(bool value);
    /// Day planning by drag and drop and taps, switched by the editor's Edit button.
    void setReorderMode(bool value);
    /// Both editing flags at once, announced once: the editor's switch and its Done button set them together.
    void setEditModes(bool editMode, bool reorderMode);
    QFuture<void> onScheduleRoutine() override;
    void setScheduleDayRoutineId(const std::optional<std::string> &routineId);
    /// Toggles the selected day between done and open.
    void markCompleted();
    void updateProgram(const SchedulePtr &schedule);

    // Regeneration on the server.
    /// Under the blocking spinner; on failure the copy and the questionnaire are as they were.
    QFuture<SchedulePtr> updateSchedule(bool update);
    QFuture<SchedulePtr> updateSchedule() override { return updateSchedule(true); }
    /// Changes the copy or the questionnaire and regenerates; a failed regeneration puts both back.
    QFuture<SchedulePtr> updateScheduleAfter(const std::function<void()> &change, bool update = true);
    /// A fresh instance of the program starting on the date.
    QFuture<PersonalProgramResult> startProgramAt(int64_t startingDateMs);
    /// Answers edited beside the program (the nutrition data) become the page's and the working copy's, so
    /// that the page counts them as a change and its save stores them; nothing is regenerated or stored here.
    void keepQuestionnaire(const Json &questionnaire);

    // Changes.
    /// The copy differs from the loaded schedule in anything but "currentExercises". The answer is kept until
    /// the next notification, so that pages can ask on every rebuild; views that change the copy notify.
    bool hasChanges() const;
    bool isMissingRoutines() const;
    QFuture<bool> isOverwritingProgram();

    // Saving and discarding.
    /// True when stored; false when nobody signed in. Failures are shown and passed on.
    QFuture<bool> save(bool popOnSuccess = true);
    QFuture<void> saveSchedule(const std::string &ownerUid);
    QFuture<void> updateRoutines(const SchedulePtr &schedule);
    void discardChanges();
    QFuture<bool> confirmUnsavedChangesBeforeStartWorkout() override;

    // The hints.
    bool divergingLanguage() const;
    bool manuallyReordered() const;
    void resetManualReorder();
    bool sameNextWorkout() const;
    bool scheduleDivergentFromQuestionnaire() const;
    QFuture<void> reorderScheduleToWeekdays();
    bool checkManualChangesBeforeCurrentDay() const;

    // The planned volume per muscle group of the working copy, for the heat map and its detail sheet.
    std::optional<MuscleGroupVolumes> getMuscleGroupVolume(const std::optional<std::string> &scope,
                                                           const std::string &period) const
    {
        return ProgramPageStateMuscleGroupsVolume::getMuscleGroupVolume(m_schedule.get(), scope, period);
    }
    std::optional<MuscleGroupDetails> getDetailsForMuscleGroup(const std::string &muscleGroup,
                                                               const std::optional<std::string> &scope,
                                                               const std::string &period) const
    {
        return ProgramPageStateMuscleGroupsVolume::getDetailsForMuscleGroup(m_schedule.get(), muscleGroup, scope, period);
    }

    // Templates, evolutions, deletion and the assistant.
    bool hasTemplatePhasesChanged() const;
    QFuture<void> syncPhasesFromTemplate();
    QFuture<void> syncPhasesFromTemplateBackend();
    QFuture<bool> executeEvolutionNew(const std::string &evolutionId, bool reverse);
    QFuture<void> onDeleteSchedule();
    void initProgramAIAssistant();
    /// The program assistant's request for the page's schedule and questionnaire.
    functions::ProgramAssistantRequest programAssistantRequest(const functions::AssistantRequest &request) const;
    void handleProgramAssistantResult(const ChatMessage &message);

    void notifyListeners() override;
    void dispose();

signals:
    void changed();

private:
    struct Snapshot {
        std::optional<SequentialSchedule> schedule;
        std::optional<Json> questionnaire;
    };
    Snapshot snapshot() const;
    /// Initialises a working copy again in place, as a plain value: a copy starts none of the steps that a
    /// read schedule starts on itself (the next cycle, the evolution migration); only the loaded schedule
    /// runs those, or they would run twice and store the copy behind the user's back.
    static void reinitialiseCopy(SequentialSchedule &copy);
    /// A generated program becomes the working copy.
    void takeGenerated(const SchedulePtr &generated);
    void restore(const Snapshot &snapshot);
    /// Tells the views of a change that leaves the copy as it was (the selection, a mode), so that the
    /// copy's stored form need not be taken again.
    void notifyUnchangedCopy();
    void load(const std::string &id);
    QFuture<PersonalProgramResult> runUpdateSchedule(bool update, std::optional<int64_t> startingDateMs);
    void failUpdateSchedule(const std::exception &error);
    QFuture<bool> saveThenContinue();
    /// Logs, reports and shows a failure of saving.
    void failSave(const std::exception &error);
    /// The entry list position of the current day in the current phase, and whether it is done.
    struct CurrentDay {
        const SchedulePhase *phase = nullptr;
        int64_t day = 0;
        bool done = false;
    };
    std::optional<CurrentDay> currentDay() const;

    Services m_services;
    Options m_options;
    SchedulePtr m_originalSchedule;
    SchedulePtr m_schedule;
    std::optional<Json> m_questionnaire;
    std::optional<DayPointer> m_selectedDay;
    std::optional<std::string> m_selectedRoutineId;
    bool m_skipToMode = false;
    bool m_scheduleNotFound = false;
    bool m_routinesLoaded = false;
    bool m_isSaved = false;
    bool m_disposed = false;
    struct ComparedForm;
    /// The loaded schedule as hasChanges compares it, kept apart from the schedule object, which others may
    /// hold; the answer is kept until the next notification.
    std::shared_ptr<const ComparedForm> m_reference;
    mutable std::optional<bool> m_hasChanges;
};

} // namespace movara
