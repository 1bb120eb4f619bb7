#include "components/pages/workout-page/overview/no-workout-started-page.view-model.h"

namespace movara {

NoWorkoutStartedPageViewModel::NoWorkoutStartedPageViewModel(std::function<void()> openRoutineList, QObject *parent)
    : QObject(parent), m_openRoutineList(std::move(openRoutineList))
{
}

void NoWorkoutStartedPageViewModel::findWorkout()
{
    if (m_openRoutineList)
        m_openRoutineList();
}

} // namespace movara
