#pragma once

#include "models/services/exercise-status-source.h"
#include "utils/preset-status-utils.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace movara {

class BaseExerciseWorkout;
class ExercisePreset;

/// The cache of every athlete's preset status groups that the players read while a set runs, filled from
/// the documents on demand, and the one writer of those groups. Replaced by a fresh instance whenever the
/// signed-in account changes. It is the records' exercise status source.
class ExerciseStatusState : public QObject, public IExerciseStatusSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exercise statuses are process-wide; views receive them from the root.")
public:
    using Instance = StaticInstance<ExerciseStatusState>;

    explicit ExerciseStatusState(QObject *parent = nullptr);

    static ExerciseStatusState &instance();
    static void reset();
    /// The status source the records use: it asks whichever instance is installed at the time, since a reset
    /// replaces the instance; with none installed it finds no status.
    static const IExerciseStatusSource &source();

    /// The athlete's groups by preset id; none means the signed-in user, and nobody signed in the empty uid.
    PresetStatusGroups &statusesFor(const std::optional<std::string> &uid = std::nullopt);
    PresetStatusGroups &presetStatuses() { return statusesFor(); }

    /// The cached group, else, with a uid given, the stored one (then cached); without a uid only the cache
    /// answers. A failed read fails the future.
    QFuture<std::optional<PresetStatusGroup>> getPresetStatus(const std::string &presetId,
                                                              const std::optional<std::string> &uid = std::nullopt);
    QFuture<std::optional<ExerciseStatus>> getExerciseStatusForExercise(const ExercisePreset &exercise,
                                                                        const std::optional<std::string> &uid = std::nullopt);
    /// From the signed-in user's cache only.
    std::optional<ExerciseStatus> getExerciseStatusForExerciseLocal(const BaseExerciseWorkout &exercise);
    const PresetStatusGroup *getPresetStatusLocal(const std::string &presetId);

    /// Caches the group at once and writes it whole; never fails (a failed write is logged).
    QFuture<void> updatePresetStatus(const PresetStatusGroup &group, const std::optional<std::string> &uid = std::nullopt);

    /// Changes the athlete's group of the preset and writes it, one change per preset at a time: each change
    /// starts from the group as the previous one left it (read from the documents when not cached, a new empty
    /// group when not stored), so that changes made together lose nothing. Fails when the read fails or the
    /// change throws; the write's own failure is only logged.
    QFuture<void> changePresetStatus(const std::string &presetId, const std::optional<std::string> &uid,
                                     std::function<void(PresetStatusGroup &)> change);

    void getExerciseStatusForExercise(const BaseExerciseRoutine &exercise, const std::string &uid,
                                      Reply reply) const override;

private:
    std::string uidKey(const std::optional<std::string> &uid) const;
    void runNextChange(const std::string &queueKey);

    std::map<std::string, PresetStatusGroups> m_presetStatusesByUid;
    /// Pending changes per athlete and preset; the front one is running.
    std::map<std::string, std::deque<std::function<void()>>> m_changeQueues;
};

} // namespace movara
