#pragma once

#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/workout-page/finish/finishing-workout-progress.dialog.h"
#include "components/shared/dialogs/dialog-stack.h"

#include "support/player-environment.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace movara::test_support {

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
    VirtualPlayerEnvironment m_env;
    WearableState m_wearable;
    WorkoutBloc m_bloc{WorkoutBloc::Services{
        .preferences = &m_env.preferences, .settings = &m_env.settings, .playerServices = &m_env.services,
        .wearable = &m_wearable}};
    QPointer<DialogStack> m_stack;
    FinishingWorkoutProgressDialog m_dialog{[this] { return m_stack.data(); }, [this]() -> WorkoutBloc & { return m_bloc; }};
};

} // namespace movara::test_support
