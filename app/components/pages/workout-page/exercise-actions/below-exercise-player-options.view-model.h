#pragma once

#include "components/pages/workout-page/workout-settings-button.view-model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class AppSettings;
class BaseExercisePlayer;

/// The block of exercise options under the player of a distance-sensor exercise: the player settings, the
/// swap, the recording of sets and the exercise's statistics. Rebuilt when the settings were left and when
/// the recording preference changes.
class BelowExercisePlayerOptionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its exercise page")
    Q_PROPERTY(bool showsSwap READ showsSwap NOTIFY changed)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(QString recordingText READ recordingText NOTIFY changed)
    Q_PROPERTY(QString recordingIcon READ recordingIcon NOTIFY changed)
    Q_PROPERTY(movara::WorkoutSettingsButtonViewModel *settingsButton READ settingsButton CONSTANT)
    /// Counts the rebuilds after the settings were left, so that views can follow them.
    Q_PROPERTY(int builds READ builds NOTIFY changed)
public:
    struct Services {
        AppSettings *settings = nullptr;
        /// Settles when the settings page was left.
        std::function<QFuture<void>()> openSettings;
        /// The options block takes an empty hand-made selection for an invalid one.
        std::function<void(BaseExercisePlayer &)> swapExercise;
        std::function<void(BaseExercisePlayer &)> openStatistics;
    };

    BelowExercisePlayerOptionsViewModel(BaseExercisePlayer &player, Services services, QObject *parent = nullptr);

    bool showsSwap() const;
    bool isRecording() const;
    QString recordingText() const;
    QString recordingIcon() const;
    WorkoutSettingsButtonViewModel *settingsButton() { return &m_settingsButton; }
    int builds() const { return m_builds; }

    Q_INVOKABLE void swap();
    Q_INVOKABLE void toggleRecording();
    Q_INVOKABLE void openStatistics();
    /// The owner's rebuild once the settings were left.
    Q_INVOKABLE void settingsClosed();

signals:
    void changed();

private:
    QPointer<BaseExercisePlayer> m_player;
    Services m_services;
    WorkoutSettingsButtonViewModel m_settingsButton;
    int m_builds = 0;
};

} // namespace movara
