#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Every logged exercise entry fetched in this process, for the exercise note input and the note history.
/// Its keys carry the athlete's uid, so it lives on across sign-ins.
class ExerciseEntryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exercise entries are process-wide; views receive them from the root.")
public:
    using Instance = StaticInstance<ExerciseEntryState>;

    explicit ExerciseEntryState(QObject *parent = nullptr);
    static ExerciseEntryState &instance();

    /// The athlete's entries of the preset in the store's order, each cached; empty when the read fails.
    QFuture<std::vector<BaseExerciseWorkout>> fetchExerciseEntriesForPresetId(const std::string &uid,
                                                                              const std::string &presetId);
    /// The cached entry, else the stored one (then cached); none when missing or when the read fails.
    QFuture<std::optional<BaseExerciseWorkout>> fetchExerciseEntry(const std::string &uid, const std::string &entryId);

    const BaseExerciseWorkout *cachedEntry(const std::string &uid, const std::string &entryId) const;

signals:
    /// Entries were added to the cache.
    void entriesChanged();

private:
    void cache(const std::string &uid, const BaseExerciseWorkout &entry);

    std::map<std::string, BaseExerciseWorkout> m_exerciseEntryCache;
};

} // namespace movara
