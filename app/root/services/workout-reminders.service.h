#pragma once

#include "components/shared/reminders/workout-reminder-input.view-model.h"
#include "components/shared/reminders/workout-reminder-switch.h"

#include <QFuture>
#include <QTime>

#include <memory>
#include <optional>

namespace movara {

class RootContext;

/// The daily workout reminder over the root, for the menus and editors that place it.
class WorkoutReminders {
public:
    explicit WorkoutReminders(RootContext &root);

    /// The daily reminder's switch over the settings, the cached programs and the notifications.
    WorkoutReminderSwitch::Services switchServices();
    WorkoutReminderInputViewModel::Services inputServices();
    /// The daily reminder's time and switch, for the menus that place it.
    std::unique_ptr<WorkoutReminderInputViewModel> makeInput();
    /// The time-of-day dialog; settles with the picked time, none when cancelled.
    QFuture<std::optional<QTime>> pickTimeOfDay(QTime initial);

private:
    RootContext &m_root;
};

} // namespace movara
