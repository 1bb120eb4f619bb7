#include "components/shared/reminders/workout-reminder-switch.h"

#include "utils/app-settings.h"

namespace movara {

void WorkoutReminderSwitch::switchOn() const
{
    m_services.settings->setEnableWorkoutReminder(true);
    // The programs read the switch when they schedule: it is on before they start.
    m_services.scheduleNextWorkoutReminders();
}

void WorkoutReminderSwitch::switchOff() const
{
    (void)m_services.clearWorkoutReminderNotification();
    m_services.settings->setEnableWorkoutReminder(false);
}

SchedulePtr WorkoutReminderSwitch::reminderProgram(const std::vector<SchedulePtr> &cached,
                                               const std::optional<std::string> &uid)
{
    if (!uid)
        return nullptr;
    for (const SchedulePtr &schedule : cached)
        if (schedule && schedule->uid == uid && schedule->isPersonalProgram() && schedule->isStarted == true)
            return schedule;
    return nullptr;
}

} // namespace movara
