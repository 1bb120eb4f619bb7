#include "components/pages/workout-page/finish/finishing-workout-progress.view-model.h"

#include "blocs/workout.bloc.h"
#include "models/services/model-services.h"

namespace movara {

FinishingWorkoutProgressViewModel::FinishingWorkoutProgressViewModel(WorkoutBloc &bloc, QObject *parent)
    : QObject(parent), m_bloc(&bloc)
{
    connect(&bloc, &WorkoutBloc::finishingMessageChanged, this, &FinishingWorkoutProgressViewModel::changed);
}

QString FinishingWorkoutProgressViewModel::messageText() const
{
    if (m_bloc && m_bloc->finishingMessage())
        return QString::fromStdString(*m_bloc->finishingMessage());
    return QString::fromStdString(services::text("workout.finishPage.loading"));
}

bool FinishingWorkoutProgressViewModel::indeterminate() const
{
    return !m_bloc || !m_bloc->finishingProgress();
}

double FinishingWorkoutProgressViewModel::progress() const
{
    return m_bloc ? m_bloc->finishingProgress().value_or(0) : 0;
}

QString FinishingWorkoutProgressViewModel::hintText() const
{
    return QString::fromStdString(services::text("app.mediaUpload.doNotCloseApp"));
}

} // namespace movara
