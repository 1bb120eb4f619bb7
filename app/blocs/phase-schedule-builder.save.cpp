// The builder's edit gate for routines that others run, and its save.

#include "blocs/phase-schedule-builder.state.h"

#include "i18n/translations.generated.h"
#include "models/unique-id.h"
#include "utils/compare-model-utils.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

auto *builderSaveTexts()
{
    return Texts::instance().program()->editSchedulePage()->phaseScheduleBuilder();
}

bool builderRoutineLacksUser(const Routine &routine, const std::string &uid)
{
    if (!routine.assignedUserIds)
        return false;
    const auto &users = *routine.assignedUserIds;
    return std::find(users.begin(), users.end(), uid) == users.end();
}

} // namespace

QFuture<bool> PhaseScheduleBuilderState::checkRoutineAvailability(int day)
{
    const ScheduleEntry *found = entry(day);
    const Day *slot = dayAt(day);
    if (!found || !found->routineId || !slot || !slot->routine || !contextShown())
        return QtFuture::makeReadyFuture(false);
    if (!m_clientUid)
        return QtFuture::makeReadyFuture(true);
    const Routine &routine = *slot->routine;
    if (!m_services.choose)
        return QtFuture::makeReadyFuture(false);
    auto *texts = builderSaveTexts();
    const QPointer<PhaseScheduleBuilderState> self(this);
    if (routine.availability == "public") {
        // A routine the coach may not change for its other users can only be copied for this client.
        const bool mayKeep = m_services.mayWriteRoutine && m_services.mayWriteRoutine(routine);
        QFuture<std::optional<bool>> answer =
            mayKeep ? m_services.choose(texts->publicWorkoutTitle(), texts->publicWorkoutMessage(), texts->keepPublic(),
                                        texts->createPrivateCopy())
                    : m_services.choose(texts->publicWorkoutTitle(), texts->publicWorkoutNotOwnedMessage(),
                                        texts->cancel(), texts->createPrivateCopy());
        return answer.then([self, day, mayKeep](const std::optional<bool> &copy) {
            if (!copy || !self)
                return false;
            if (*copy) {
                self->createPrivateCopyOfRoutine(day);
                return true;
            }
            return mayKeep;
        });
    }
    if (routine.availability == "private" && builderRoutineLacksUser(routine, *m_clientUid)) {
        return m_services
            .choose(texts->privateWorkoutTitle(), texts->privateWorkoutMessage(), texts->ignore(),
                    texts->addUserToAssignedUsers())
            .then([self, day](const std::optional<bool> &add) {
                if (!add || !self)
                    return false;
                if (*add)
                    self->addUserToAssignedUsers(day);
                return true;
            });
    }
    return QtFuture::makeReadyFuture(true);
}

void PhaseScheduleBuilderState::createPrivateCopyOfRoutine(int day)
{
    Day *slot = dayAt(day);
    if (!slot || !slot->routine || !m_clientUid)
        return;
    Routine copy = Routine::fromJson(slot->routine->toJson());
    copy.id = generateUniqueId();
    copy.setName(copy.name + (m_clientUsername ? " (" + *m_clientUsername + ")" : std::string(" (Copy)")));
    copy.availability = "private";
    copy.assignedUserIds = std::vector<std::string>{*m_clientUid};
    m_newlyCreatedRoutineIds.insert(copy.id);
    // In place: the day's list state is in the middle of the edit that asked.
    *slot->routine = std::move(copy);
    m_phase.schedule[static_cast<size_t>(day)].routineId = slot->routine->id;
}

void PhaseScheduleBuilderState::addUserToAssignedUsers(int day)
{
    Day *slot = dayAt(day);
    if (!slot || !slot->routine || !slot->routine->assignedUserIds || !m_clientUid)
        return;
    if (builderRoutineLacksUser(*slot->routine, *m_clientUid))
        slot->routine->assignedUserIds->push_back(*m_clientUid);
}

std::vector<std::shared_ptr<Routine>> PhaseScheduleBuilderState::routinesToSave() const
{
    std::map<std::string, std::shared_ptr<Routine>> byId;
    std::vector<std::string> order;
    for (int day : m_order) {
        const Day &slot = m_days.at(day);
        if (!slot.routine)
            continue;
        if (!byId.contains(slot.routine->id))
            order.push_back(slot.routine->id);
        // The list is the day's truth; the routine takes it before it is compared or stored.
        auto routine = std::make_shared<Routine>(Routine::fromJson(slot.routine->toJson()));
        routine->storedExercises = *slot.exercises;
        byId[slot.routine->id] = std::move(routine);
    }
    std::vector<std::shared_ptr<Routine>> routines;
    for (const std::string &id : order) {
        const auto &routine = byId.at(id);
        // Placing a library routine changes nothing of it: writing it again would only claim it.
        const auto loaded = m_loaded.find(id);
        const bool unchanged = loaded != m_loaded.end() && isSameRoutine(loaded->second, *routine)
                               && loaded->second.assignedUserIds == routine->assignedUserIds;
        if (m_newlyCreatedRoutineIds.contains(id) || !unchanged)
            routines.push_back(routine);
    }
    return routines;
}

QFuture<void> PhaseScheduleBuilderState::save()
{
    const std::vector<std::shared_ptr<Routine>> routines = routinesToSave();
    log().info("routinesToSave: " + std::to_string(routines.size()));
    auto store = [this, routines]() -> QFuture<void> {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        auto left = std::make_shared<size_t>(routines.size());
        auto failure = std::make_shared<std::exception_ptr>();
        auto settleOne = [promise, left, failure] {
            if (--*left > 0)
                return;
            if (*failure)
                promise->setException(*failure);
            promise->finish();
        };
        if (routines.empty() || !m_services.editRoutine) {
            promise->finish();
            return promise->future();
        }
        for (const auto &routine : routines)
            whenDone(
                this, futureOf([&] { return m_services.editRoutine(routine); }),
                [settleOne](const std::shared_ptr<Routine> &) { settleOne(); },
                [settleOne, failure](const std::exception &error) {
                    if (!*failure)
                        *failure = std::make_exception_ptr(std::runtime_error(error.what()));
                    settleOne();
                });
        return promise->future();
    };
    QFuture<void> stored = m_services.showSpinnerWhile ? m_services.showSpinnerWhile(builderSaveTexts()->savingRoutines(), store)
                                                       : store();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    whenDone(
        this, stored,
        [this, done] {
            if (m_services.close)
                m_services.close(m_phase);
            done->finish();
        },
        [this, done](const std::exception &error) {
            log().severe(std::string("Error saving routines\n") + error.what());
            if (m_services.showError)
                m_services.showError(builderSaveTexts()->errorSavingRoutines());
            done->finish();
        });
    return done->future();
}

} // namespace movara
