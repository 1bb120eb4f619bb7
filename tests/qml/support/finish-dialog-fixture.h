#pragma once

#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/workout-page/finish/finishing-workout-progress.dialog.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "../../support/fake-preferences.h"
#include "../../support/player-fakes.h"
#include "../../support/virtual-tick-source.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace movara::testing {

/// A workout state holder whose finish shows its progress dialog on the test's dialog stack: `show` and
/// `close` as the finish does, `setStep` as its steps do.
class FinishDialogFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(movara::DialogStack *stack MEMBER m_stack)
public:
    explicit FinishDialogFixture(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void show() { m_dialog.show(); }
    Q_INVOKABLE void close() { m_dialog.close(); }
    /// The finish's step; an empty text for none.
    Q_INVOKABLE void setStep(const QString &text)
    {
        m_bloc.setFinishingMessage(text.isEmpty() ? std::nullopt : std::optional(text.toStdString()));
    }

private:
    std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
    FutureTimer m_timer{std::make_unique<VirtualTickSource>(m_clock)};
    FakePreferences m_preferences;
    AppSettings m_settings{m_preferences};
    RecordingAudioCues m_audio;
    FakeSetRecorder m_recorder;
    FakeRepCounters m_counters;
    PlayerServices m_services{m_timer, m_settings, m_audio, m_recorder, m_counters};
    WearableState m_wearable;
    WorkoutBloc m_bloc{WorkoutBloc::Services{
        .preferences = &m_preferences, .settings = &m_settings, .playerServices = &m_services, .wearable = &m_wearable}};
    QPointer<DialogStack> m_stack;
    FinishingWorkoutProgressDialog m_dialog{[this] { return m_stack.data(); }, [this]() -> WorkoutBloc & { return m_bloc; }};
};

} // namespace movara::testing
