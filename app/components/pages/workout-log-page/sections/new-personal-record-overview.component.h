#pragma once

#include "components/shared/personal-records/pr-achievement.h"
#include "utils/preset-status-utils.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace movara {

class Workout;

/// The records this very workout set, at most two per preset (the highest ranked), presets ordered by their
/// best record and otherwise in the workout's order; the first performed exercise of a preset stands for it
/// and warm-ups count for nothing.
std::vector<PrAchievement> collectNewPersonalRecords(Workout &workout, const PresetStatusGroups &statuses);

/// The section of a workout's log that shows the new personal records as a strip of record cards; absent when
/// the workout set none.
class NewPersonalRecordOverviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The shown workout in its JSON form, as the log page binds it.
    Q_PROPERTY(QVariant workoutJson READ workoutJson WRITE setWorkoutJson NOTIFY workoutJsonChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    /// "New Personal Record" or "New Personal Records".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    /// PrAchievementLook values, in display order.
    Q_PROPERTY(QVariantList achievements READ achievements NOTIFY changed)
public:
    explicit NewPersonalRecordOverviewModel(QObject *parent = nullptr);

    /// Recomputes from the signed-in user's statuses in memory.
    void setWorkout(const std::optional<Workout> &workout);
    /// For the page's bindings: the workout in its JSON form (null for none).
    Q_INVOKABLE void setWorkoutJson(const QVariant &workoutJson);
    QVariant workoutJson() const { return m_workoutJson; }
    /// For previews: the workout with the personal records of its presets, in their JSON forms, by preset id.
    Q_INVOKABLE void setPreviewJson(const QVariant &workoutJson, const QVariantMap &recordsByPreset);

    bool isEmpty() const { return m_achievements.empty(); }
    QString title() const;
    int count() const { return static_cast<int>(m_achievements.size()); }
    QVariantList achievements() const;
    const std::vector<PrAchievement> &collected() const { return m_achievements; }

signals:
    void workoutJsonChanged();
    void changed();

private:
    QVariant m_workoutJson;
    std::vector<PrAchievement> m_achievements;
};

} // namespace movara
