#include "blocs/program-page.state.h"

#include "blocs/schedule-day-toggle.h"
#include "embedding/standard-method-codec.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "utils/all-done.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

constexpr int kProgramPageCancel = 0;
constexpr int kProgramPageConfirm = 1;
constexpr int kProgramPageDiscard = 2;

/// The phase list a schedule's stored form writes under "phases": the running phases, else the template's.
const std::vector<SchedulePhase> *programPageWrittenPhases(const SequentialSchedule &schedule)
{
    if (schedule.phases)
        return &*schedule.phases;
    return schedule.templatePhases ? &*schedule.templatePhases : nullptr;
}

} // namespace

/// What change detection compares of the loaded schedule: its stored form but for the exercises trained now.
/// The schedule's own keys and each phase's are kept written; the days are kept as they are and compared
/// member by member, so that asking again after an edit writes no day of the copy.
struct ProgramPageState::ComparedForm {
    struct Phases {
        bool present = false;
        std::vector<Json> phases;
        std::vector<std::vector<ScheduleEntry>> days;

        explicit Phases(const std::vector<SchedulePhase> *list)
        {
            if (!list)
                return;
            present = true;
            for (const SchedulePhase &phase : *list) {
                phases.push_back(phase.toJsonWithout({"schedule"}));
                days.push_back(phase.schedule);
            }
        }

        bool sameAs(const std::vector<SchedulePhase> *list) const
        {
            if (!list || !present)
                return !list && !present;
            if (list->size() != phases.size())
                return false;
            for (size_t at = 0; at < phases.size(); ++at) {
                const std::vector<ScheduleEntry> &entries = (*list)[at].schedule;
                if (entries.size() != days[at].size())
                    return false;
                for (size_t day = 0; day < entries.size(); ++day)
                    if (!entries[day].sameStoredForm(days[at][day]))
                        return false;
            }
            // The phases' own keys last: writing them costs more than comparing days.
            for (size_t at = 0; at < phases.size(); ++at)
                if ((*list)[at].toJsonWithout({"schedule"}) != phases[at])
                    return false;
            return true;
        }
    };

    static Json ownKeys(const SequentialSchedule &schedule)
    {
        return schedule.toJsonWithout({"phases", "templatePhases", "currentExercises"});
    }

    explicit ComparedForm(const SequentialSchedule &schedule)
        : own(ownKeys(schedule)), written(programPageWrittenPhases(schedule)),
          templatePhases(schedule.templatePhases ? &*schedule.templatePhases : nullptr)
    {
    }

    /// The stored forms differ in anything but "currentExercises".
    bool differsFrom(const SequentialSchedule &schedule) const
    {
        return !written.sameAs(programPageWrittenPhases(schedule))
               || !templatePhases.sameAs(schedule.templatePhases ? &*schedule.templatePhases : nullptr)
               || ownKeys(schedule) != own;
    }

    Json own;
    Phases written;
    Phases templatePhases;
};

ProgramPageState::ProgramPageState(Services services, Options options, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_options(std::move(options))
{
    if (!m_options.originalSchedule && !m_options.id)
        throw std::invalid_argument("Either originalSchedule or id must be provided");
    m_questionnaire = m_options.questionnaire;
    if (m_options.originalSchedule)
        initSchedule(m_options.originalSchedule);
    else
        load(*m_options.id);
    initProgramAIAssistant();
}

bool ProgramPageState::isPersonalProgram() const
{
    return m_schedule && m_schedule->isPersonalProgram();
}

void ProgramPageState::load(const std::string &id)
{
    m_schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::skeleton());
    m_hasChanges.reset();
    whenDone(this, futureOf([&] { return m_services.getScheduleStatus(id); }),
             [this](const SchedulePtr &found) {
                 if (!found) {
                     m_scheduleNotFound = true;
                 } else {
                     m_scheduleNotFound = false;
                     initSchedule(found);
                 }
                 notifyListeners();
             },
             [id](const std::exception &error) {
                 log().warning("Loading the schedule " + id + " failed: " + error.what());
             });
}

void ProgramPageState::changeSchedule(const std::string &id)
{
    load(id);
}

void ProgramPageState::initSchedule(const SchedulePtr &schedule)
{
    if (!schedule)
        return;
    if (!schedule->isPersonalProgram())
        for (auto *list : {&schedule->phases, &schedule->templatePhases})
            if (*list)
                for (SchedulePhase &phase : **list)
                    for (ScheduleEntry &entry : phase.schedule)
                        if (!entry.dayId)
                            entry.dayId = generateUniqueId();
    if (!schedule->uid)
        schedule->isTemplate = true;
    if (schedule->isTemplate == true && !schedule->templatePhases && schedule->phases) {
        schedule->templatePhases = std::move(schedule->phases);
        schedule->phases.reset();
    }
    m_originalSchedule = schedule;
    m_reference = std::make_shared<const ComparedForm>(*schedule);
    m_schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(schedule->toJson()));
    // The stored form writes the template phases as "phases" when a schedule has none: the copy keeps none
    // too, or it would carry a second list that edits of the template phases leave behind.
    if (!schedule->phases)
        m_schedule->phases.reset();
    m_schedule->isProvisional = schedule->isProvisional; // not part of the stored form
    reinitialiseCopy(*m_schedule);
    m_hasChanges.reset();
    if (!m_questionnaire && m_schedule->questionnaire)
        m_questionnaire = m_schedule->questionnaire;
}

std::vector<SchedulePhase> *ProgramPageState::editingPhases() const
{
    if (!m_schedule)
        return nullptr;
    if (isPersonalProgram())
        return m_schedule->workingPhases();
    return m_schedule->templatePhases ? &*m_schedule->templatePhases : nullptr;
}

std::vector<SchedulePhase> *ProgramPageState::displayedPhases() const
{
    if (!m_schedule)
        return nullptr;
    if (!m_options.editMode)
        if (auto *list = m_schedule->workingPhases(); list && !list->empty())
            return list;
    return editingPhases();
}

QFuture<std::map<std::string, RoutinePtr>> ProgramPageState::getAllRoutines()
{
    std::vector<std::string> ids;
    if (const auto *list = displayedPhases())
        for (const SchedulePhase &phase : *list)
            for (const ScheduleEntry &entry : phase.schedule)
                if (entry.routineId && std::find(ids.begin(), ids.end(), *entry.routineId) == ids.end())
                    ids.push_back(*entry.routineId);
    std::string listed;
    for (const auto &id : ids)
        listed += (listed.empty() ? "" : ", ") + id;
    log().info("Routine IDs in schedule: {" + listed + "}");

    struct Gathering {
        std::map<std::string, RoutinePtr> found;
        size_t pending = 0;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->pending = ids.size();
    auto promise = startedPromise<std::map<std::string, RoutinePtr>>();
    const auto finish = [this, promise, gathering] {
        m_routinesLoaded = true;
        promise->addResult(gathering->found);
        promise->finish();
    };
    if (ids.empty()) {
        finish();
        return promise->future();
    }
    for (const auto &id : ids)
        whenDone(this, futureOf([&] { return m_services.getRoutine(id); }),
                 [gathering, finish, id](const RoutinePtr &routine) {
                     if (routine)
                         gathering->found[id] = routine;
                     if (--gathering->pending == 0)
                         finish();
                 },
                 [gathering, finish, id](const std::exception &error) {
                     log().warning("Fetching the routine " + id + " failed: " + error.what());
                     if (--gathering->pending == 0)
                         finish();
                 });
    return promise->future();
}

void ProgramPageState::selectDay(const DayPointer &day, const std::optional<std::string> &routineId)
{
    m_selectedDay = day;
    m_selectedRoutineId = routineId;
    notifyUnchangedCopy();
}

ScheduleEntry *ProgramPageState::selectedScheduleEntryRef() const
{
    if (!m_selectedDay || !m_schedule)
        return nullptr;
    // The day picked on the page, in the phases the page shows: a client's copy shows its running phases in
    // its calendar and its template phases while it is edited.
    auto *list = displayedPhases();
    if (!list || m_selectedDay->phaseIndex < 0 || m_selectedDay->phaseIndex >= static_cast<int64_t>(list->size()))
        return nullptr;
    auto &entries = (*list)[static_cast<size_t>(m_selectedDay->phaseIndex)].schedule;
    if (m_selectedDay->dayIndex < 0 || m_selectedDay->dayIndex >= static_cast<int64_t>(entries.size()))
        return nullptr;
    return &entries[static_cast<size_t>(m_selectedDay->dayIndex)];
}

std::optional<ScheduleEntry> ProgramPageState::selectedScheduleEntry() const
{
    const ScheduleEntry *entry = selectedScheduleEntryRef();
    return entry ? std::optional<ScheduleEntry>(*entry) : std::nullopt;
}

void ProgramPageState::setSkipToMode(bool value)
{
    m_skipToMode = value;
    notifyUnchangedCopy();
}

void ProgramPageState::setReorderMode(bool value)
{
    m_options.reorderMode = value;
    notifyUnchangedCopy();
}

void ProgramPageState::setEditModes(bool editMode, bool reorderMode)
{
    m_options.editMode = editMode;
    m_options.reorderMode = reorderMode;
    notifyUnchangedCopy();
}

QFuture<void> ProgramPageState::onScheduleRoutine()
{
    return thenFor<void>(this, futureOf([&] {
                             return m_services.ui->pickRoutine(services::text("program.editSchedulePage.selectARoutine"));
                         }),
                         [this](const std::optional<std::vector<std::string>> &chosen) {
                             if (chosen && !chosen->empty())
                                 setScheduleDayRoutineId(chosen->front());
                         });
}

void ProgramPageState::setScheduleDayRoutineId(const std::optional<std::string> &routineId)
{
    ScheduleEntry *entry = selectedScheduleEntryRef();
    if (!entry)
        return;
    entry->routineId = routineId;
    notifyListeners();
}

void ProgramPageState::markCompleted()
{
    ScheduleEntry *entry = selectedScheduleEntryRef();
    if (!entry)
        return;
    toggleDayMarkedDone(*entry, m_services.nowMs());
    notifyListeners();
}

void ProgramPageState::updateProgram(const SchedulePtr &schedule)
{
    m_schedule = schedule;
    notifyListeners();
}

void ProgramPageState::takeGenerated(const SchedulePtr &generated)
{
    if (!m_schedule)
        m_schedule = generated;
    else if (generated != m_schedule)
        *m_schedule = *generated; // the views and a routine page hold the copy: it changes in place
}

void ProgramPageState::reinitialiseCopy(SequentialSchedule &copy)
{
    SequentialSchedule value = copy;
    value.init();
    copy = std::move(value);
}

ProgramPageState::Snapshot ProgramPageState::snapshot() const
{
    return Snapshot{m_schedule ? std::optional<SequentialSchedule>(*m_schedule) : std::nullopt, m_questionnaire};
}

void ProgramPageState::restore(const Snapshot &snapshot)
{
    if (snapshot.schedule && m_schedule) {
        // The copy is shared with the views: it is put back in place.
        *m_schedule = *snapshot.schedule;
    }
    m_questionnaire = snapshot.questionnaire;
    notifyListeners();
}

QFuture<PersonalProgramResult> ProgramPageState::runUpdateSchedule(bool update, std::optional<int64_t> startingDateMs)
{
    if (!m_schedule || !m_questionnaire)
        return QtFuture::makeExceptionalFuture<PersonalProgramResult>(
            std::make_exception_ptr(std::runtime_error("Questionnaire is null")));
    const SchedulePtr current = update ? m_schedule : nullptr;
    auto created = futureOf([&] { return m_services.createOrUpdatePersonalProgram(current, *m_questionnaire, startingDateMs); });
    return chainFor<PersonalProgramResult>(this, created, [this, update, startingDateMs](ProgramCreation::Created created) {
        m_questionnaire = created.result.questionnaire;
        const bool inPlace = update && m_schedule != nullptr;
        SchedulePtr next =
            ProgramCreation::createOrUpdateScheduleInstanceFromResult(inPlace, std::nullopt, created.result, startingDateMs);
        const auto finish = [this, next, result = created.result]() {
            takeGenerated(next);
            notifyListeners();
            return result;
        };
        if (m_options.isProvisional)
            return QtFuture::makeReadyFuture(finish());
        return thenFor<PersonalProgramResult>(this, futureOf([&] { return m_services.savePersonalProgram(next); }), finish);
    });
}

void ProgramPageState::failUpdateSchedule(const std::exception &error)
{
    if (const auto *failure = dynamic_cast<const embedding::PlatformException *>(&error)) {
        const std::string message = failure->message().value_or(failure->what());
        if (failure->code() == "internal") {
            log().severe("Firebase Functions internal error: " + message);
            m_services.reportCaughtException("Firebase Functions internal error", message, false);
        } else {
            log().warning("Firebase Functions error [" + failure->code() + "]: " + message);
            m_services.reportCaughtException("Firebase Functions error: " + failure->code(), message, false);
        }
        m_services.ui->showErrorDialog(message, "");
        return;
    }
    m_services.ui->showErrorDialog(error.what(), "");
    m_services.reportCaughtException("Error updating schedule", error.what(), true);
    log().severe(std::string("Error updating schedule: ") + error.what());
}

QFuture<SchedulePtr> ProgramPageState::updateSchedule(bool update)
{
    return updateScheduleAfter({}, update);
}

QFuture<SchedulePtr> ProgramPageState::updateScheduleAfter(const std::function<void()> &change, bool update)
{
    // A failed regeneration must not leave a half-changed copy that a later save would store.
    const Snapshot before = snapshot();
    if (change)
        change();
    const int spinner = m_services.ui->showSpinner(services::text("program.updatingProgram"),
                                                   services::text("program.updatingProgramSubtitle"));
    auto promise = startedPromise<SchedulePtr>();
    whenDone(this, runUpdateSchedule(update, std::nullopt),
             [this, promise, spinner](const PersonalProgramResult &) {
                 m_services.ui->closeSpinner(spinner);
                 promise->addResult(m_schedule);
                 promise->finish();
             },
             [this, promise, spinner, before](const std::exception &error) {
                 const std::exception_ptr failure = std::current_exception();
                 m_services.ui->closeSpinner(spinner);
                 restore(before);
                 failUpdateSchedule(error);
                 promise->setException(failure);
                 promise->finish();
             });
    return promise->future();
}

QFuture<PersonalProgramResult> ProgramPageState::startProgramAt(int64_t startingDateMs)
{
    // A start that fails keeps the questionnaire the page had, as a failed regeneration does.
    const Snapshot before = snapshot();
    auto promise = startedPromise<PersonalProgramResult>();
    whenDone(this, runUpdateSchedule(false, startingDateMs),
             [promise](const PersonalProgramResult &result) {
                 promise->addResult(result);
                 promise->finish();
             },
             [this, promise, before](const std::exception &) {
                 const std::exception_ptr failure = std::current_exception();
                 restore(before);
                 promise->setException(failure);
                 promise->finish();
             });
    return promise->future();
}

void ProgramPageState::keepQuestionnaire(const Json &questionnaire)
{
    m_questionnaire = questionnaire;
    if (m_schedule)
        m_schedule->questionnaire = questionnaire;
    notifyListeners();
}

bool ProgramPageState::hasChanges() const
{
    if (!m_schedule || !m_originalSchedule || !m_reference)
        return false;
    if (!m_hasChanges)
        m_hasChanges = m_reference->differsFrom(*m_schedule);
    return *m_hasChanges;
}

bool ProgramPageState::isMissingRoutines() const
{
    if (!m_schedule || !m_services.missingRoutineIds)
        return false;
    const std::set<std::string> missing = m_services.missingRoutineIds();
    for (const auto &id : m_schedule->allRoutineIds())
        if (missing.contains(id))
            return true;
    return false;
}

QFuture<bool> ProgramPageState::isOverwritingProgram()
{
    if (!m_schedule || !m_schedule->id)
        return QtFuture::makeReadyFuture(false);
    return thenFor<bool>(this, futureOf([&] { return m_services.getScheduleStatus(*m_schedule->id); }),
                         [](const SchedulePtr &found) { return found != nullptr; });
}

void ProgramPageState::failSave(const std::exception &error)
{
    m_services.reportCaughtException("Error saving schedule", error.what(), true);
    log().severe(std::string("Error saving schedule: ") + error.what());
    m_services.ui->showErrorDialog(error.what(), "");
}

QFuture<bool> ProgramPageState::save(bool popOnSuccess)
{
    const int64_t count = m_services.increaseProgramsSaved();
    m_services.logEvent("Program Manually Saved", Json{{"programsSaved", count}});

    auto promise = startedPromise<bool>();
    const auto store = [this, promise, popOnSuccess] {
        const std::string owner = m_schedule && m_schedule->uid ? *m_schedule->uid : m_services.signedInUid().value_or("");
        const int spinner = m_services.ui->showSpinner(services::text("program.savingProgram"));
        const SchedulePtr copy = m_schedule;
        QList<QFuture<void>> work{saveSchedule(owner)};
        if (copy)
            work.push_back(updateRoutines(copy));
        whenDone(
            this, allDone(work),
            [this, promise, popOnSuccess, spinner, copy] {
                m_services.ui->closeSpinner(spinner);
                // Only a stored program counts as saved: leaving after a failure still asks about the edits.
                m_isSaved = true;
                try {
                    m_services.ui->showSuccessSnackbar(services::text("program.programChangesSaved"));
                } catch (const std::exception &error) {
                    log().severe(std::string("Error showing snackbar: ") + error.what());
                }
                if (m_services.askRatingOnProgramSaved)
                    whenDone(this, futureOf([&] { return m_services.askRatingOnProgramSaved(); }), [] {},
                             [](const std::exception &error) {
                                 log().severe(std::string("Error asking rating on program saved: ") + error.what());
                             });
                if (popOnSuccess)
                    m_services.ui->closePage(copy);
                promise->addResult(true);
                promise->finish();
            },
            [this, promise, spinner](const std::exception &error) {
                const std::exception_ptr failure = std::current_exception();
                m_services.ui->closeSpinner(spinner);
                failSave(error);
                promise->setException(failure);
                promise->finish();
            });
    };
    if (m_services.signedInUid()) {
        store();
        return promise->future();
    }
    whenDone(this, futureOf([&] { return m_services.ui->showNotSignedInDialog(); }),
             [this, promise, store](bool) {
                 if (m_services.signedInUid()) {
                     store();
                     return;
                 }
                 promise->addResult(false);
                 promise->finish();
             },
             [promise](const std::exception &) {
                 promise->setException(std::current_exception());
                 promise->finish();
             });
    return promise->future();
}

QFuture<void> ProgramPageState::saveSchedule(const std::string &ownerUid)
{
    const auto store = [this, ownerUid]() -> QFuture<void> {
        if (!m_schedule)
            return QtFuture::makeReadyFuture();
        const std::string id = m_schedule->id.value_or("");
        const std::string prefix = "provisional-";
        if ((m_schedule->isProvisional == true || id.starts_with(prefix)) && m_services.replaceInAssistantHistory) {
            std::string finalId = id;
            if (const auto at = finalId.find(prefix); at != std::string::npos)
                finalId.erase(at, prefix.size());
            m_services.replaceInAssistantHistory(id, finalId);
        }
        if (m_options.onSave)
            return m_options.onSave(m_schedule);
        if (!m_services.isCoachingPlatform()) {
            m_schedule->uid = ownerUid;
            m_hasChanges.reset();
        }
        return m_services.updateScheduleStatus(m_schedule, true);
    };
    // Without a sync the owner is set and the store started at once, so that the routines saved beside it
    // are assigned to the final owner.
    if (!isEditingTemplatePhases() || !hasTemplatePhasesChanged())
        return futureOf(store);
    return chainFor<void>(this, syncPhasesFromTemplate(), store);
}

QFuture<void> ProgramPageState::updateRoutines(const SchedulePtr &schedule)
{
    QList<QFuture<void>> saves;
    if (schedule && m_services.getRoutineSync)
        for (const auto &id : schedule->allRoutineIds()) {
            const RoutinePtr routine = m_services.getRoutineSync(id);
            if (routine && routine->isProvisional)
                saves.push_back(futureOf([&] { return m_services.saveProvisionalRoutine(id, schedule->uid); })
                                    .then([](const RoutinePtr &) {}));
        }
    return allDone(saves);
}

void ProgramPageState::discardChanges()
{
    if (!m_originalSchedule)
        return;
    initSchedule(m_originalSchedule);
    // The answers go back with the program, or the page would show (and a later regeneration would use)
    // answers of the discarded edits.
    m_questionnaire = m_options.questionnaire ? m_options.questionnaire : m_originalSchedule->questionnaire;
    m_isSaved = false;
    notifyListeners();
}

QFuture<bool> ProgramPageState::saveThenContinue()
{
    return thenFor<bool>(this, save(false), [](bool) { return true; });
}

QFuture<bool> ProgramPageState::confirmUnsavedChangesBeforeStartWorkout()
{
    if (m_isSaved)
        return QtFuture::makeReadyFuture(true);
    if (m_options.isQuestionnaireResult) {
        const PageDialog dialog{services::text("program.startProgramFirstDialog.title"),
                                services::text("program.startProgramFirstDialog.message"),
                                {{services::text("app.general.cancel"), kProgramPageCancel, PageDialogAction::Style::plain},
                                 {services::text("program.startProgramFirstDialog.confirmButton"), kProgramPageConfirm,
                                  PageDialogAction::Style::primaryAccent}},
                                std::nullopt};
        return chainFor<bool>(this, m_services.ui->showDialog(dialog), [this](std::optional<int> answer) {
            if (answer != kProgramPageConfirm)
                return QtFuture::makeReadyFuture(false);
            return saveThenContinue();
        });
    }
    if (!hasChanges())
        return QtFuture::makeReadyFuture(true);
    const PageDialog dialog{services::text("program.unsavedChangesDialog.title"),
                            services::text("program.unsavedChangesDialog.messageBeforeStartingWorkout"),
                            {{services::text("app.general.discard"), kProgramPageDiscard, PageDialogAction::Style::plain},
                             {services::text("app.general.save"), kProgramPageConfirm, PageDialogAction::Style::primaryAccent}},
                            std::nullopt};
    return chainFor<bool>(this, m_services.ui->showDialog(dialog), [this](std::optional<int> answer) {
        if (answer == kProgramPageConfirm)
            return saveThenContinue();
        if (answer != kProgramPageDiscard)
            return QtFuture::makeReadyFuture(false);
        m_services.ui->showSnackbar(services::text("program.programChangesDiscarded"));
        discardChanges();
        return QtFuture::makeReadyFuture(true);
    });
}

void ProgramPageState::notifyListeners()
{
    m_hasChanges.reset();
    notifyUnchangedCopy();
}

void ProgramPageState::notifyUnchangedCopy()
{
    if (!m_disposed)
        emit changed();
}

void ProgramPageState::dispose()
{
    m_disposed = true;
}

} // namespace movara
