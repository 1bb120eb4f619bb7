#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// A page of the running workout opened while none runs (by its link, or a stack restored without the
/// workout): it says so and leads to the workouts.
class NoWorkoutStartedPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for a workout page without a workout.")
public:
    explicit NoWorkoutStartedPageViewModel(std::function<void()> openRoutineList, QObject *parent = nullptr);

    /// "Find Workout Here".
    Q_INVOKABLE void findWorkout();

private:
    std::function<void()> m_openRoutineList;
};

} // namespace movara
