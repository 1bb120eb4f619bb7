#pragma once

#include "blocs/distance-sensor-link.h"
#include "models/schedule/sequential-schedule.model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>
#include <vector>

namespace movara {

class BaseExercisePlayer;
class ExercisePlayer;
class SupersetExercisePlayer;

/// One button of the action row.
struct ExerciseAction {
    /// "sets", "progress", "regress", "allProgressions", "note", "swap", "statistics", "sensor" or
    /// "selectAlternative".
    std::string key;
    QString label;
    QString icon;
    bool enabled = true;
    /// The sensor is connecting: a spinner in place of the icon.
    bool busy = false;

    bool operator==(const ExerciseAction &) const = default;
};

/// What decides the row besides the player.
struct ExerciseActionsInput {
    bool showAllSetsAction = false;
    bool showNoteAction = false;
    DistanceSensorLink::State sensor = DistanceSensorLink::State::disconnected;
    /// The user may use the distance sensor (or every user may).
    bool sensorAllowed = false;
    /// The cached program of the workout, for a warm-up block's alternatives; may be null.
    const SequentialSchedule *program = nullptr;
};

/// The actions under an exercise of the running workout, in their order: a base or EMOM exercise gets the
/// progression steps, the swap, the statistics and the sensor; a superset only "Select Alternative" when it
/// has an alternative; an alternatives group nothing.
std::vector<ExerciseAction> exercisePlayerActions(ExercisePlayer &player, const ExerciseActionsInput &input);

/// The row of actions under one exercise of the running workout. Rebuilt whenever the player or the
/// sensor announces a change.
class ExercisePlayerActionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the exercise page")
    /// Maps of key, label, icon, enabled and busy.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY actionsChanged)
public:
    struct Services {
        std::function<void(BaseExercisePlayer &)> openAllSets;
        /// Settles when the progression choice was closed.
        std::function<QFuture<void>(BaseExercisePlayer &)> openProgressionSelection;
        std::function<void(const QString &title, const QString &text)> showNote;
        std::function<void(BaseExercisePlayer &)> swapExercise;
        std::function<void(SupersetExercisePlayer &)> selectAlternative;
        std::function<void(BaseExercisePlayer &)> openStatistics;
        DistanceSensorLink *sensor = nullptr;
        std::function<bool()> sensorAllowed;
        /// Shows why the sensor could not be connected.
        std::function<void(const QString &text)> showSensorError;
        std::function<SchedulePtr(const std::string &id)> cachedSchedule;
    };

    ExercisePlayerActionsViewModel(ExercisePlayer &player, Services services, bool showAllSetsAction = false,
                                   bool showNoteAction = false, QObject *parent = nullptr);

    QVariantList actions() const;

    Q_INVOKABLE void trigger(const QString &key);

signals:
    void actionsChanged();

private:
    std::vector<ExerciseAction> current() const;
    BaseExercisePlayer *basePlayer() const;

    QPointer<ExercisePlayer> m_player;
    Services m_services;
    bool m_showAllSetsAction;
    bool m_showNoteAction;
};

} // namespace movara
