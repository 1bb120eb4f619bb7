#include "components/pages/manage-schedule-page/quick-reminder.view-model.h"

#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/app-settings.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

namespace movara {

QuickReminderViewModel::QuickReminderViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_switch(m_services.input.reminders)
{
    // The label speaks the language of the moment, also when it arrived after the page was made.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &QuickReminderViewModel::changed);
}

bool QuickReminderViewModel::isOn() const
{
    return m_services.input.reminders.settings->enableWorkoutReminder();
}

std::optional<QTime> QuickReminderViewModel::storedTime() const
{
    // An unreadable time counts as none: "active", and the picker starts now.
    return storedWorkoutReminderTime(*m_services.input.reminders.settings);
}

QString QuickReminderViewModel::label() const
{
    auto *program = Texts::instance().program();
    if (!isOn())
        return program->programSettingOptions()->setWorkoutReminder();
    const auto time = storedTime();
    return time ? m_services.input.locale().toString(*time, QLocale::ShortFormat) : program->active();
}

void QuickReminderViewModel::snackbar(const QString &message) const
{
    if (m_services.showSnackbar)
        m_services.showSnackbar(message);
}

QFuture<void> QuickReminderViewModel::toggleAndAwait()
{
    auto promise = startedPromise<void>();
    if (isOn()) {
        m_switch.switchOff();
        (void)m_services.input.reminders.settings->setWorkoutReminderTime(std::nullopt);
        snackbar(Texts::instance().program()->workoutReminderDisabled());
        emit changed();
        promise->finish();
        return promise->future();
    }
    const QTime initial = storedTime().value_or(m_services.input.now());
    const auto switchOn = [this, promise](const QTime &time) {
        (void)m_services.input.reminders.settings->setWorkoutReminderTime(timeOfDayToString(time).toStdString());
        m_switch.switchOn();
        snackbar(Texts::instance().program()->workoutReminderEnabled());
        emit changed();
        promise->finish();
    };
    whenDone(
        this, m_services.input.pickTime(initial),
        [this, promise, switchOn](const std::optional<QTime> &picked) {
            if (!picked) {
                promise->finish();
                return;
            }
            // A refused permission does not keep the reminder off: it is asked, and the time stored anyway.
            whenDone(
                this, m_services.input.requestPermission(), [switchOn, time = *picked](bool) { switchOn(time); },
                [switchOn, time = *picked](const std::exception &error) {
                    log().warning(std::string("Asking for notification permission failed: ") + error.what());
                    switchOn(time);
                });
        },
        [promise](const std::exception &error) {
            log().warning(std::string("The time picker failed: ") + error.what());
            promise->finish();
        });
    return promise->future();
}

} // namespace movara
