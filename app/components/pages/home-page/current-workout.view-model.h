#pragma once

#include "models/content/routine-workout/workout.model.h"
#include "utils/tick-source.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

/// The card of the workout that runs or was left unfinished: where the user goes back into it or throws it
/// away. Shows nothing while no strength or cardio workout is active.
class CurrentWorkoutViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home page makes it over the running workout's holder.")
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY workoutChanged)
    Q_PROPERTY(bool isCardio READ isCardio NOTIFY workoutChanged)
    /// The Material icon of a cardio workout's machine.
    Q_PROPERTY(QString cardioIcon READ cardioIcon NOTIFY workoutChanged)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY workoutChanged)
    Q_PROPERTY(QString name READ name NOTIFY workoutChanged)
    /// Whole seconds since the start, as "MM:SS" or "HH:MM:SS"; renewed every second.
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
public:
    /// Which kind of holder runs the workout.
    enum class Runner { none, player, cardioSession };

    struct Services {
        /// The strength player's workout, else a cardio session's; none for anything else.
        std::function<Workout *()> activeWorkout;
        std::function<Runner()> runner;
        std::function<void()> openWorkoutPage;
        std::function<void()> openCardioWorkoutPage;
        /// Asks whether to throw the workout away: true for "Cancel Now", false or none otherwise.
        std::function<QFuture<std::optional<bool>>()> confirmDiscard;
        /// Stops the workout as cancelled: recordings, stored copy and player go.
        std::function<QFuture<bool>()> cancelWorkout;
        std::function<int64_t()> nowMs;
    };

    CurrentWorkoutViewModel(Services services, std::unique_ptr<ITickSource> ticks, QObject *parent = nullptr);
    ~CurrentWorkoutViewModel() override;

    bool hasWorkout() const;
    bool isCardio() const;
    QString cardioIcon() const;
    QString thumbnail() const;
    QString name() const;
    QString elapsedText() const;

    /// Back into the running workout: its page, or the cardio page; nothing without one.
    Q_INVOKABLE void openWorkout();
    /// Throws the workout away after the confirmation; anything but "Cancel Now" keeps it.
    Q_INVOKABLE void discard();
    /// The discard in flight, for those that wait for it.
    QFuture<void> lastDiscard() const { return m_lastDiscard; }

public slots:
    /// A workout was started, restored, replaced or stopped.
    void refresh();

signals:
    void workoutChanged();
    void elapsedChanged();

private:
    Workout *workout() const;

    Services m_services;
    std::unique_ptr<ITickSource> m_ticks;
    QFuture<void> m_lastDiscard;
};

} // namespace movara
