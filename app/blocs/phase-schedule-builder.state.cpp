#include "blocs/phase-schedule-builder.state.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/unique-id.h"
#include "models/user.model.h"
#include "utils/compare-model-utils.h"
#include "utils/logging.h"
#include "utils/future-start.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>

namespace movara {

namespace {

/// A routine read back from its stored form: nothing of it is shared with the source.
Routine builderRoutineCopy(const Routine &routine)
{
    return Routine::fromJson(routine.toJson());
}

/// A loaded routine as the builder reads it back: the plain copy with the stored exercises as its list.
Routine readBackRoutine(const Routine &routine)
{
    Routine copy = builderRoutineCopy(routine);
    copy.storedExercises = routine.storedExercises.value_or(ExerciseRoutineList{});
    return copy;
}

auto *builderStateTexts()
{
    return Texts::instance().program()->editSchedulePage()->phaseScheduleBuilder();
}

std::string builderDayName(const std::string &name, int day)
{
    return name + " (Day " + std::to_string(day + 1) + ")";
}

} // namespace

PhaseScheduleBuilderState::PhaseScheduleBuilderState(std::optional<std::string> clientUid, const SchedulePhase &phase,
                                                     Services services, QObject *parent)
    : QObject(parent), m_phase(SchedulePhase::fromJson(phase.toJson())), m_clientUid(std::move(clientUid)),
      m_services(std::move(services))
{
    leaveRunning(this, init(), "Loading the phase's routines");
}

PhaseScheduleBuilderState::~PhaseScheduleBuilderState()
{
    for (auto &[day, slot] : m_days)
        retire(slot);
}

void PhaseScheduleBuilderState::retire(Day &day)
{
    if (!day.state)
        return;
    // The list must outlive its state, which is deleted once the event loop is back.
    QObject::connect(day.state, &QObject::destroyed, [list = day.exercises] {});
    day.state->deleteLater();
    day.state = nullptr;
}

QFuture<void> PhaseScheduleBuilderState::init()
{
    QFuture<std::optional<User>> user = m_clientUid && m_services.getUser
                                            ? futureOf([&] { return m_services.getUser(*m_clientUid); })
                                            : QtFuture::makeReadyFuture(std::optional<User>());
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenDone(
        this, user,
        [this, promise](const std::optional<User> &found) {
            m_clientUsername = found ? found->username : std::nullopt;
            const std::vector<std::string> ids = m_phase.allRoutineIds();
            auto fetched = std::make_shared<std::map<std::string, std::shared_ptr<Routine>>>();
            auto left = std::make_shared<size_t>(ids.size());
            auto finish = [this, promise, fetched] {
                for (auto &[day, slot] : m_days)
                    retire(slot);
                m_days.clear();
                m_order.clear();
                // Each routine is read back once; the days that share it get plain copies of that, and the
                // last of them takes the read-back copy itself.
                std::map<std::string, int> daysLeft;
                for (const ScheduleEntry &entry : m_phase.schedule)
                    if (entry.routineId)
                        ++daysLeft[*entry.routineId];
                std::map<std::string, Routine> readBack;
                for (int day = 0; day < dayCount(); ++day) {
                    const auto &id = m_phase.schedule[static_cast<size_t>(day)].routineId;
                    if (!id)
                        continue;
                    const auto found = fetched->find(*id);
                    if (found == fetched->end() || !found->second)
                        continue;
                    auto [copy, fresh] = readBack.try_emplace(*id);
                    if (fresh) {
                        copy->second = readBackRoutine(*found->second);
                        rememberLoaded(copy->second);
                    }
                    if (--daysLeft[*id] == 0)
                        placeDayState(day, std::move(copy->second));
                    else
                        placeDayState(day, copy->second);
                }
                m_isLoaded = true;
                notify();
                promise->finish();
            };
            if (ids.empty() || !m_services.getRoutine) {
                finish();
                return;
            }
            for (const std::string &id : ids)
                whenDone(
                    this, futureOf([&] { return m_services.getRoutine(id); }),
                    [fetched, left, finish, id](const std::shared_ptr<Routine> &routine) {
                        (*fetched)[id] = routine;
                        if (--*left == 0)
                            finish();
                    },
                    [left, finish, id](const std::exception &error) {
                        log().warning("Could not load routine " + id + ": " + error.what());
                        if (--*left == 0)
                            finish();
                    });
        },
        [promise](const std::exception &) { promise->finish(); });
    return promise->future();
}

std::vector<ScheduleEntry> PhaseScheduleBuilderState::getWeekEntries(int week) const
{
    if (week < 0)
        return {};
    const size_t first = static_cast<size_t>(week) * 7;
    if (first >= m_phase.schedule.size())
        return {};
    const size_t last = std::min(first + 7, m_phase.schedule.size());
    return {m_phase.schedule.begin() + static_cast<std::ptrdiff_t>(first),
            m_phase.schedule.begin() + static_cast<std::ptrdiff_t>(last)};
}

const ScheduleEntry *PhaseScheduleBuilderState::entry(int day) const
{
    return inside(day) ? &m_phase.schedule[static_cast<size_t>(day)] : nullptr;
}

void PhaseScheduleBuilderState::addWeek()
{
    for (int i = 0; i < 7; ++i) {
        ScheduleEntry day;
        day.dayId = generateUniqueId();
        m_phase.schedule.push_back(std::move(day));
    }
    notify();
}

void PhaseScheduleBuilderState::addCopiedWeek(std::vector<ScheduleEntry> entries)
{
    const int n = dayCount();
    const int count = static_cast<int>(entries.size());
    for (ScheduleEntry &day : entries)
        m_phase.schedule.push_back(std::move(day));
    for (int i = 0; i < 7 && i < count; ++i) {
        const Day *source = dayAt(n - 7 + i);
        if (source && source->routine && m_phase.schedule[static_cast<size_t>(n + i)].routineId)
            createDayState(n + i, *source->routine, *source->exercises);
    }
    notify();
}

void PhaseScheduleBuilderState::removeLastWeek()
{
    if (dayCount() < 7)
        return;
    for (int day = dayCount() - 7; day < dayCount(); ++day)
        removeDayState(day);
    m_phase.schedule.resize(m_phase.schedule.size() - 7);
    notify();
}

PhaseScheduleBuilderState::Day *PhaseScheduleBuilderState::dayAt(int day)
{
    const auto found = m_days.find(day);
    return found == m_days.end() ? nullptr : &found->second;
}

const PhaseScheduleBuilderState::Day *PhaseScheduleBuilderState::dayAt(int day) const
{
    const auto found = m_days.find(day);
    return found == m_days.end() ? nullptr : &found->second;
}

std::optional<int> PhaseScheduleBuilderState::dayOfToken(int64_t token) const
{
    for (const auto &[day, slot] : m_days)
        if (slot.token == token)
            return day;
    return std::nullopt;
}

ExerciseDragListState *PhaseScheduleBuilderState::getExerciseDragListStateForDay(int day) const
{
    const ScheduleEntry *found = entry(day);
    const Day *slot = dayAt(day);
    return found && found->routineId && slot ? slot->state : nullptr;
}

std::shared_ptr<Routine> PhaseScheduleBuilderState::routineForDay(int day) const
{
    const Day *slot = dayAt(day);
    return slot ? slot->routine : nullptr;
}

int PhaseScheduleBuilderState::getRoutineUsageCount(const std::string &routineId) const
{
    return static_cast<int>(std::count_if(m_phase.schedule.begin(), m_phase.schedule.end(),
                                          [&](const ScheduleEntry &day) { return day.routineId == routineId; }));
}

bool PhaseScheduleBuilderState::isRoutineNewlyCreated(const std::optional<std::string> &routineId) const
{
    return routineId && m_newlyCreatedRoutineIds.contains(*routineId);
}

void PhaseScheduleBuilderState::setModifyRoutinesIndividually(bool value)
{
    if (m_modifyRoutinesIndividually == value)
        return;
    m_modifyRoutinesIndividually = value;
    notify();
}

void PhaseScheduleBuilderState::createDayState(int day, const Routine &routine, const ExerciseRoutineList &exercises)
{
    Routine copy = builderRoutineCopy(routine);
    // The routine always holds what its list shows, so that the editor and the save see the same exercises.
    copy.storedExercises = exercises;
    placeDayState(day, std::move(copy));
}

void PhaseScheduleBuilderState::placeDayState(int day, Routine routine)
{
    // A copy shares nothing with its source; only a working copy of the exercises it may carry is dropped, so
    // that the day's list and the routine start from the stored exercises.
    routine.clearExercisesCopy();
    Day slot;
    slot.exercises = std::make_shared<ExerciseRoutineList>(routine.storedExercises.value_or(ExerciseRoutineList{}));
    slot.routine = std::make_shared<Routine>(std::move(routine));
    if (!slot.routine->storedExercises)
        slot.routine->storedExercises.emplace();
    slot.token = m_nextToken++;
    ExerciseDragListState::Services services = m_services.dragList;
    const int64_t token = slot.token;
    services.onBeforeEdit = [this, token]() -> QFuture<bool> {
        const auto current = dayOfToken(token);
        return current ? checkRoutineAvailability(*current) : QtFuture::makeReadyFuture(false);
    };
    services.onAfterEdit = [this, token] {
        if (const auto current = dayOfToken(token))
            syncAfterEdit(*current);
    };
    // The day lists edit private copies: the routine cache is left alone until the builder is saved.
    services.getRoutineSync = nullptr;
    services.addRoutineLocally = nullptr;
    ExerciseDragListState::Options options;
    options.allowMergeSuperset = true;
    slot.state = new ExerciseDragListState(*slot.exercises, slot.routine, options, std::move(services));
    if (Day *old = dayAt(day)) {
        retire(*old);
        *old = std::move(slot);
        return;
    }
    m_order.push_back(day);
    m_days.emplace(day, std::move(slot));
}

void PhaseScheduleBuilderState::rememberLoaded(const Routine &readBack)
{
    // Kept as read back like the day's copy, so that only a change made here tells the two apart.
    m_loaded.try_emplace(readBack.id, readBack);
}

void PhaseScheduleBuilderState::removeDayState(int day)
{
    if (Day *slot = dayAt(day)) {
        retire(*slot);
        m_days.erase(day);
        std::erase(m_order, day);
    }
}

void PhaseScheduleBuilderState::moveRoutineToDay(int from, int to)
{
    if (!inside(from) || !inside(to) || from == to || !dayAt(from))
        return;
    auto &days = m_phase.schedule;
    if (Day *target = dayAt(to)) {
        std::swap(*dayAt(from), *target);
        std::swap(days[static_cast<size_t>(from)].routineId, days[static_cast<size_t>(to)].routineId);
        dayAt(from)->state->notifyListeners();
        target->state->notifyListeners();
    } else {
        Day moved = std::move(*dayAt(from));
        m_days.erase(from);
        std::erase(m_order, from);
        m_order.push_back(to);
        m_days.emplace(to, std::move(moved));
        days[static_cast<size_t>(to)].routineId = days[static_cast<size_t>(from)].routineId;
        days[static_cast<size_t>(from)].routineId.reset();
    }
    notify();
}

void PhaseScheduleBuilderState::copyRoutineToDay(int from, int to)
{
    if (!inside(from) || !inside(to) || from == to)
        return;
    const Day *source = dayAt(from);
    if (!source || !source->routine)
        return;
    ScheduleEntry &target = m_phase.schedule[static_cast<size_t>(to)];
    target.routineId = source->routine->id;
    target.isOffDay = false;
    const Routine routine = *source->routine;
    const ExerciseRoutineList exercises = *source->exercises;
    createDayState(to, routine, exercises);
    rebuildAllStatesWithSharedInstances();
    notify();
}

void PhaseScheduleBuilderState::rebuildAllStatesWithSharedInstances()
{
    std::map<std::string, std::pair<Routine, ExerciseRoutineList>> records;
    for (int day : m_order) {
        const Day &slot = m_days.at(day);
        if (slot.routine)
            records.insert_or_assign(slot.routine->id, std::pair{*slot.routine, *slot.exercises});
    }
    for (int day = 0; day < dayCount(); ++day) {
        const auto &id = m_phase.schedule[static_cast<size_t>(day)].routineId;
        if (!id)
            continue;
        if (const auto found = records.find(*id); found != records.end())
            createDayState(day, found->second.first, found->second.second);
    }
}

QFuture<void> PhaseScheduleBuilderState::setRoutineForDayFromDrag(int day, const std::string &routineId)
{
    if (!inside(day) || !m_services.getRoutine)
        return QtFuture::makeReadyFuture();
    auto fetch = [this, day, routineId]() -> QFuture<void> {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        whenDone(
            this, futureOf([&] { return m_services.getRoutine(routineId); }),
            [this, day, promise](const std::shared_ptr<Routine> &routine) {
                if (routine && inside(day)) {
                    ScheduleEntry &target = m_phase.schedule[static_cast<size_t>(day)];
                    target.routineId = routine->id;
                    target.isOffDay = false;
                    rememberLoaded(readBackRoutine(*routine));
                    createDayState(day, *routine, routine->storedExercises.value_or(ExerciseRoutineList{}));
                    rebuildAllStatesWithSharedInstances();
                    notify();
                }
                promise->finish();
            },
            [promise](const std::exception &error) {
                log().warning(std::string("Could not load the dropped routine: ") + error.what());
                promise->finish();
            });
        return promise->future();
    };
    return m_services.showSpinnerWhile ? m_services.showSpinnerWhile(QString(), fetch) : fetch();
}

void PhaseScheduleBuilderState::removeRoutineFromDay(int day)
{
    if (!inside(day))
        return;
    m_phase.schedule[static_cast<size_t>(day)].routineId.reset();
    removeDayState(day);
    notify();
}

QFuture<void> PhaseScheduleBuilderState::addExerciseToDay(int day, const DraggedExercise &dragged)
{
    if (!inside(day))
        return QtFuture::makeReadyFuture();
    Routine routine = m_services.newRoutine ? m_services.newRoutine() : Routine::empty();
    if (m_clientUid) {
        routine.availability = "private";
        routine.assignedUserIds = std::vector<std::string>{*m_clientUid};
    } else {
        routine.availability = "public";
    }
    auto place = [this, day](Routine routine, ExerciseRoutineList exercises) {
        if (!inside(day))
            return;
        routine.setName("Workout (Day " + std::to_string(day + 1) + ")");
        routine.storedExercises = exercises;
        ScheduleEntry &target = m_phase.schedule[static_cast<size_t>(day)];
        target.routineId = routine.id;
        target.isOffDay = false;
        m_newlyCreatedRoutineIds.insert(routine.id);
        createDayState(day, routine, exercises);
        notify();
        announceCreated(routine.name, false);
    };
    if (dragged.preset) {
        // The preset becomes a plain exercise that the coach confirms in its editor first.
        const ExerciseDragListState::Services &editors = m_services.dragList;
        DragListExercise blank{ValuePtr<ExerciseRoutine>(BaseExerciseRoutine()), {}};
        QFuture<DragListExercise> filled = editors.applyPreset ? editors.applyPreset(blank, dragged.preset)
                                                               : QtFuture::makeReadyFuture(blank);
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        whenDone(
            this, filled,
            [this, promise, place, routine](const DragListExercise &exercise) {
                DragListEditorRequest request;
                request.exercise = exercise;
                request.routine = std::make_shared<Routine>(routine);
                request.isEditing = true;
                QFuture<std::optional<DragListExercise>> edited =
                    m_services.dragList.openExercisePage ? m_services.dragList.openExercisePage(request)
                                                         : QtFuture::makeReadyFuture(std::optional<DragListExercise>());
                whenDone(
                    this, edited,
                    [promise, place, routine](const std::optional<DragListExercise> &result) {
                        if (result && result->plan)
                            place(routine, ExerciseRoutineList{result->plan});
                        promise->finish();
                    },
                    [promise](const std::exception &) { promise->finish(); });
            },
            [promise](const std::exception &error) {
                log().warning(std::string("Could not make the exercise of the preset: ") + error.what());
                promise->finish();
            });
        return promise->future();
    }
    ExerciseRoutineList exercises;
    if (dragged.exercise && dragged.exercise->plan)
        exercises.push_back(ExerciseDragListState::cloneExercise(*dragged.exercise->plan));
    place(std::move(routine), std::move(exercises));
    return QtFuture::makeReadyFuture();
}

void PhaseScheduleBuilderState::updateRoutineFromEdit(int day, const Routine &edited)
{
    const ScheduleEntry *found = entry(day);
    Day *slot = dayAt(day);
    if (!found || !found->routineId || !slot || !slot->routine || isSameRoutine(edited, *slot->routine))
        return;
    const ExerciseRoutineList exercises = edited.storedExercises.value_or(ExerciseRoutineList{});
    if (m_modifyRoutinesIndividually && isRoutineShared(*found->routineId)) {
        Routine copy = builderRoutineCopy(edited);
        copy.id = generateUniqueId();
        if (copy.name == slot->routine->name)
            copy.setName(builderDayName(copy.name, day));
        m_newlyCreatedRoutineIds.insert(copy.id);
        m_phase.schedule[static_cast<size_t>(day)].routineId = copy.id;
        createDayState(day, copy, exercises);
        announceCreated(copy.name, true);
    } else {
        Routine kept = builderRoutineCopy(edited);
        kept.id = *found->routineId;
        for (int other = 0; other < dayCount(); ++other)
            if (m_phase.schedule[static_cast<size_t>(other)].routineId == kept.id)
                createDayState(other, kept, exercises);
    }
    notify();
}

bool PhaseScheduleBuilderState::shouldModifyIndividually() const
{
    return m_modifyRoutinesIndividually || (m_services.isShiftHeld && m_services.isShiftHeld());
}

void PhaseScheduleBuilderState::syncAfterEdit(int day)
{
    if (shouldModifyIndividually())
        duplicateRoutineForDayIfNeeded(day);
    else
        copyChangesToSameRoutineDays(day);
    for (auto &[index, slot] : m_days)
        if (slot.state)
            slot.state->notifyListeners();
    // The headers show the routine a gate may have replaced (a private copy) and the new-routine marks.
    notify();
}

void PhaseScheduleBuilderState::copyChangesToSameRoutineDays(int day)
{
    Day *slot = dayAt(day);
    if (!slot || !slot->routine)
        return;
    slot->routine->storedExercises = *slot->exercises;
    slot->routine->clearExercisesCopy();
    for (auto &[other, otherSlot] : m_days) {
        if (other == day || m_phase.schedule[static_cast<size_t>(other)].routineId != slot->routine->id)
            continue;
        // The state objects stay, with their hooks and listeners: only what they show is replaced.
        *otherSlot.routine = builderRoutineCopy(*slot->routine);
        *otherSlot.exercises = *slot->exercises;
    }
}

void PhaseScheduleBuilderState::duplicateRoutineForDayIfNeeded(int day)
{
    const ScheduleEntry *found = entry(day);
    Day *slot = dayAt(day);
    if (!shouldModifyIndividually() || !found || !found->routineId || !isRoutineShared(*found->routineId) || !slot
        || !slot->routine) {
        // An individual edit of a routine only this day uses is stored like any other edit.
        copyChangesToSameRoutineDays(day);
        return;
    }
    Routine copy = builderRoutineCopy(*slot->routine);
    copy.id = generateUniqueId();
    ExerciseRoutineList exercises = *slot->exercises;
    for (auto &exercise : exercises)
        exercise->id = generateUniqueId();
    copy.storedExercises = exercises;
    copy.setName(builderDayName(copy.name, day));
    m_newlyCreatedRoutineIds.insert(copy.id);
    m_phase.schedule[static_cast<size_t>(day)].routineId = copy.id;
    createDayState(day, copy, exercises);
    announceCreated(copy.name, true);
    notify();
}

void PhaseScheduleBuilderState::announceCreated(const std::string &name, bool afterFrame)
{
    if (!contextShown() || !m_services.showSuccess)
        return;
    const QString message = builderStateTexts()->createdRoutine(QString::fromStdString(name));
    if (!afterFrame || !m_services.afterNextFrame) {
        m_services.showSuccess(message);
        return;
    }
    m_services.afterNextFrame([self = QPointer(this), message] {
        if (self && self->contextShown())
            self->m_services.showSuccess(message);
    });
}

} // namespace movara
