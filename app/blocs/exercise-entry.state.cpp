#include "blocs/exercise-entry.state.h"

#include "api/firestore/_base.h"
#include "api/firestore/content.h"
#include "utils/then-for.h"
#include "utils/then-taking.h"

namespace movara {

namespace {

std::string exerciseEntryKey(const std::string &uid, const std::string &entryId)
{
    return uid + ":" + entryId;
}

} // namespace

ExerciseEntryState::ExerciseEntryState(QObject *parent) : QObject(parent) {}

ExerciseEntryState &ExerciseEntryState::instance()
{
    return Instance::get();
}

void ExerciseEntryState::cache(const std::string &uid, const BaseExerciseWorkout &entry)
{
    m_exerciseEntryCache.insert_or_assign(exerciseEntryKey(uid, entry.entryId.value_or("")), entry);
}

const BaseExerciseWorkout *ExerciseEntryState::cachedEntry(const std::string &uid, const std::string &entryId) const
{
    const auto found = m_exerciseEntryCache.find(exerciseEntryKey(uid, entryId));
    return found == m_exerciseEntryCache.end() ? nullptr : &found->second;
}

QFuture<std::vector<BaseExerciseWorkout>> ExerciseEntryState::fetchExerciseEntriesForPresetId(const std::string &uid,
                                                                                              const std::string &presetId)
{
    QFuture<std::vector<BaseExerciseWorkout>> read = thenFor<std::vector<BaseExerciseWorkout>>(
        this, firestore::fetchExerciseEntriesForPresetId(uid, presetId),
        [this, uid](std::vector<BaseExerciseWorkout> entries) {
            for (const auto &entry : entries)
                cache(uid, entry);
            emit entriesChanged();
            return entries;
        });
    // The entries pass on moved: `onFailed` would hand the caller one more copy of every entry.
    return onFailedTaking(std::move(read), [](const std::exception &error) {
        firestore::logFailure("Error fetching exercise entries for preset", error);
        return std::vector<BaseExerciseWorkout>{};
    });
}

QFuture<std::optional<BaseExerciseWorkout>> ExerciseEntryState::fetchExerciseEntry(const std::string &uid,
                                                                                  const std::string &entryId)
{
    if (const BaseExerciseWorkout *cached = cachedEntry(uid, entryId))
        return QtFuture::makeReadyFuture(std::optional<BaseExerciseWorkout>(*cached));
    QFuture<std::optional<BaseExerciseWorkout>> read = thenFor<std::optional<BaseExerciseWorkout>>(
        this, firestore::fetchExerciseEntry(uid, entryId), [this, uid](std::optional<BaseExerciseWorkout> entry) {
            if (entry) {
                cache(uid, *entry);
                emit entriesChanged();
            }
            return entry;
        });
    return read.onFailed([](const std::exception &error) {
        firestore::logFailure("Error fetching exercise entry", error);
        return std::optional<BaseExerciseWorkout>();
    });
}

} // namespace movara
