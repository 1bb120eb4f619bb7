#include "blocs/exercise-status.state.h"

#include "api/firestore/preset-status.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "utils/then-for.h"

#include <QPromise>

#include <memory>

namespace movara {

namespace {

class InstalledExerciseStatusSource : public IExerciseStatusSource {
public:
    void getExerciseStatusForExercise(const BaseExerciseRoutine &exercise, const std::string &uid,
                                      Reply reply) const override
    {
        if (const ExerciseStatusState *state = ExerciseStatusState::Instance::find())
            state->getExerciseStatusForExercise(exercise, uid, std::move(reply));
        else
            reply(std::nullopt, nullptr);
    }
};

} // namespace

ExerciseStatusState::ExerciseStatusState(QObject *parent) : QObject(parent) {}

const IExerciseStatusSource &ExerciseStatusState::source()
{
    static const InstalledExerciseStatusSource installed;
    return installed;
}

ExerciseStatusState &ExerciseStatusState::instance()
{
    return Instance::get();
}

void ExerciseStatusState::reset()
{
    Instance::replace(std::make_unique<ExerciseStatusState>());
}

std::string ExerciseStatusState::uidKey(const std::optional<std::string> &uid) const
{
    if (uid)
        return *uid;
    return services::signedInUserId().value_or("");
}

PresetStatusGroups &ExerciseStatusState::statusesFor(const std::optional<std::string> &uid)
{
    return m_presetStatusesByUid[uidKey(uid)];
}

QFuture<std::optional<PresetStatusGroup>> ExerciseStatusState::getPresetStatus(const std::string &presetId,
                                                                               const std::optional<std::string> &uid)
{
    const PresetStatusGroups &cached = statusesFor(uid);
    if (const auto found = cached.find(presetId); found != cached.end())
        return QtFuture::makeReadyFuture(std::optional<PresetStatusGroup>(found->second));
    if (!uid)
        return QtFuture::makeReadyFuture(std::optional<PresetStatusGroup>());
    const std::string athlete = *uid;
    return thenFor<std::optional<PresetStatusGroup>>(
        this, firestore::fetchPresetStatus(athlete, presetId),
        [this, athlete](std::optional<PresetStatusGroup> fetched) -> std::optional<PresetStatusGroup> {
            if (!fetched)
                return std::nullopt;
            // A group cached while the read was out is newer than the document: a change may already have
            // been made to it and not yet written.
            PresetStatusGroups &groups = statusesFor(athlete);
            const auto [entry, inserted] = groups.try_emplace(fetched->id(), *fetched);
            return entry->second;
        });
}

QFuture<std::optional<ExerciseStatus>> ExerciseStatusState::getExerciseStatusForExercise(
    const ExercisePreset &exercise, const std::optional<std::string> &uid)
{
    const ExercisePreset key = exercise;
    return thenFor<std::optional<ExerciseStatus>>(this, getPresetStatus(presetKeyOf(exercise), uid),
                                                  [key](const std::optional<PresetStatusGroup> &group) {
                                                      return movara::getExerciseStatusForExercise(
                                                          group ? &*group : nullptr, key);
                                                  });
}

std::optional<ExerciseStatus> ExerciseStatusState::getExerciseStatusForExerciseLocal(const BaseExerciseWorkout &exercise)
{
    return movara::getExerciseStatusForExercise(getPresetStatusLocal(presetKeyOf(exercise)), exercise);
}

const PresetStatusGroup *ExerciseStatusState::getPresetStatusLocal(const std::string &presetId)
{
    const PresetStatusGroups &groups = presetStatuses();
    const auto found = groups.find(presetId);
    return found == groups.end() ? nullptr : &found->second;
}

QFuture<void> ExerciseStatusState::updatePresetStatus(const PresetStatusGroup &group, const std::optional<std::string> &uid)
{
    statusesFor(uid).insert_or_assign(group.id(), group);
    return firestore::updatePresetStatus(uidKey(uid), group);
}

QFuture<void> ExerciseStatusState::changePresetStatus(const std::string &presetId, const std::optional<std::string> &uid,
                                                      std::function<void(PresetStatusGroup &)> change)
{
    const std::string athlete = uidKey(uid);
    const std::string queueKey = athlete + "/" + presetId;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    auto &queue = m_changeQueues[queueKey];
    queue.push_back([this, presetId, athlete, queueKey, change = std::move(change), promise] {
        const auto fail = [this, queueKey, promise](std::exception_ptr failure) {
            promise->setException(failure);
            promise->finish();
            runNextChange(queueKey);
        };
        whenDone(
            this, getPresetStatus(presetId, athlete),
            [this, presetId, athlete, queueKey, change, promise, fail](const std::optional<PresetStatusGroup> &) {
                PresetStatusGroup &group = statusesFor(athlete).try_emplace(presetId, presetId).first->second;
                try {
                    change(group);
                } catch (...) {
                    return fail(std::current_exception());
                }
                // The next change may start before this write lands: it works on the cached group, which
                // already holds this change, and the writes go out in the order they are made.
                whenDone(this, firestore::updatePresetStatus(athlete, group), [promise] { promise->finish(); },
                         [promise](const std::exception &) {
                             promise->setException(std::current_exception());
                             promise->finish();
                         });
                runNextChange(queueKey);
            },
            [fail](const std::exception &) { fail(std::current_exception()); });
    });
    if (queue.size() == 1)
        queue.front()();
    return result;
}

void ExerciseStatusState::runNextChange(const std::string &queueKey)
{
    auto found = m_changeQueues.find(queueKey);
    if (found == m_changeQueues.end())
        return;
    found->second.pop_front();
    if (found->second.empty()) {
        m_changeQueues.erase(found);
        return;
    }
    found->second.front()();
}

void ExerciseStatusState::getExerciseStatusForExercise(const BaseExerciseRoutine &exercise, const std::string &uid,
                                                       Reply reply) const
{
    // Looking up fills the cache, which is not part of what the records see of the source.
    auto *self = const_cast<ExerciseStatusState *>(this);
    whenDone(
        self, self->getExerciseStatusForExercise(exercise, std::optional<std::string>(uid)),
        [reply](const std::optional<ExerciseStatus> &status) { reply(status, nullptr); },
        [reply](const std::exception &) { reply(std::nullopt, std::current_exception()); });
}

} // namespace movara
