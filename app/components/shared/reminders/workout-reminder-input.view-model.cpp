#include "components/shared/reminders/workout-reminder-input.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

namespace movara {

WorkoutReminderInputViewModel::WorkoutReminderInputViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_switch(m_services.reminders)
{
}

std::optional<QTime> storedWorkoutReminderTime(const AppSettings &settings)
{
    const auto &stored = settings.workoutReminderTime();
    if (!stored)
        return std::nullopt;
    try {
        return stringToTimeOfDay(QString::fromStdString(*stored));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<QTime> WorkoutReminderInputViewModel::storedTime() const
{
    return storedWorkoutReminderTime(*m_services.reminders.settings);
}

bool WorkoutReminderInputViewModel::isOn() const
{
    return m_services.reminders.settings->enableWorkoutReminder();
}

QString WorkoutReminderInputViewModel::pickTimeText() const
{
    auto *texts = Texts::instance().app()->workoutReminderSettings();
    return hasTime() ? texts->changeReminderTime() : texts->setReminderTime();
}

QString WorkoutReminderInputViewModel::toggleText() const
{
    auto *texts = Texts::instance().app()->workoutReminderSettings();
    return isOn() ? texts->disable() : texts->enable();
}

QString WorkoutReminderInputViewModel::statusText() const
{
    auto *texts = Texts::instance().app()->workoutReminderSettings();
    const auto time = storedTime();
    if (!time)
        return texts->timerNotSet();
    const QString shown = m_services.locale().toString(*time, QLocale::ShortFormat);
    return isOn() ? texts->timerActive(shown) : texts->timerDisabled(shown);
}

void WorkoutReminderInputViewModel::afterPermission(std::function<void()> next)
{
    whenDone(
        this, m_services.requestPermission(), [next](bool) { next(); },
        [next](const std::exception &error) {
            log().warning(std::string("Asking for notification permission failed: ") + error.what());
            next();
        });
}

void WorkoutReminderInputViewModel::pickTime()
{
    const QTime initial = storedTime().value_or(m_services.now());
    whenDone(
        this, m_services.pickTime(initial),
        [this](const std::optional<QTime> &picked) {
            if (!picked)
                return;
            afterPermission([this, time = *picked] {
                (void)m_services.reminders.settings->setWorkoutReminderTime(timeOfDayToString(time).toStdString());
                m_switch.switchOn();
                emit changed();
            });
        },
        [](const std::exception &error) { log().warning(std::string("The time picker failed: ") + error.what()); });
}

void WorkoutReminderInputViewModel::toggle()
{
    if (isOn()) {
        m_switch.switchOff();
        emit changed();
        return;
    }
    afterPermission([this] {
        m_switch.switchOn();
        emit changed();
    });
}

} // namespace movara
