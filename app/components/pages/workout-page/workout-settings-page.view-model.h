#pragma once

#include "components/pages/workout-page/workout-settings-switches.list-model.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class AppSettings;
class WorkoutPlayer;

/// The in-workout editor of the player preferences: the cue volume, five sections of switches and the weight
/// unit. Every value is read from the settings when shown and written through their setter at once, so the
/// running workout follows a change when it next acts.
class WorkoutSettingsPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout settings route")
    /// 0 to 1.
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(movara::WorkoutSettingsSwitchesModel *audioSwitches READ audioSwitches CONSTANT)
    Q_PROPERTY(movara::WorkoutSettingsSwitchesModel *timerSwitches READ timerSwitches CONSTANT)
    Q_PROPERTY(movara::WorkoutSettingsSwitchesModel *inputSwitches READ inputSwitches CONSTANT)
    Q_PROPERTY(movara::WorkoutSettingsSwitchesModel *layoutSwitches READ layoutSwitches CONSTANT)
    /// Set recording with the camera and the distance sensor.
    Q_PROPERTY(movara::WorkoutSettingsSwitchesModel *deviceSwitches READ deviceSwitches CONSTANT)
    /// The weight unit's segments, each labelled with its own value: kilograms first.
    Q_PROPERTY(QStringList weightUnits READ weightUnits CONSTANT)
    Q_PROPERTY(int weightUnitIndex READ weightUnitIndex NOTIFY weightUnitChanged)
public:
    struct Services {
        AppSettings *settings = nullptr;
        /// The running workout's player, none without a workout.
        std::function<WorkoutPlayer *()> workoutPlayer;
        /// The volume of the spoken cues, 0 to 1.
        std::function<void(double)> setSpeechVolume;
        /// Leaves the page.
        std::function<void()> close;
    };

    explicit WorkoutSettingsPageViewModel(Services services, QObject *parent = nullptr);

    double volume() const;
    WorkoutSettingsSwitchesModel *audioSwitches() { return m_audio; }
    WorkoutSettingsSwitchesModel *timerSwitches() { return m_timers; }
    WorkoutSettingsSwitchesModel *inputSwitches() { return m_inputs; }
    WorkoutSettingsSwitchesModel *layoutSwitches() { return m_layout; }
    WorkoutSettingsSwitchesModel *deviceSwitches() { return m_devices; }
    QStringList weightUnits() const;
    int weightUnitIndex() const;

    /// Stores the volume (clamped to 0 to 1) and hands it to the voice, while the slider is still dragged.
    Q_INVOKABLE void setVolume(double volume);
    /// Pounds for the second segment, kilograms for any other.
    Q_INVOKABLE void setWeightUnitIndex(int index);
    Q_INVOKABLE void close();

signals:
    void volumeChanged();
    void weightUnitChanged();

private:
    WorkoutSettingsSwitchesModel *section(std::vector<WorkoutSettingsSwitch> switches);
    /// Fills in or clears the recommendations of the open sets after one of their two switches changed.
    void refreshRecommendations();

    Services m_services;
    WorkoutSettingsSwitchesModel *m_audio;
    WorkoutSettingsSwitchesModel *m_timers;
    WorkoutSettingsSwitchesModel *m_inputs;
    WorkoutSettingsSwitchesModel *m_layout;
    WorkoutSettingsSwitchesModel *m_devices;
};

} // namespace movara
