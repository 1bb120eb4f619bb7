#include "workout-reminders.service.h"

#include "blocs/schedule.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/notification-permission-dialogs.h"
#include "components/shared/reminders/time-of-day-picker.view-model.h"
#include "i18n/translations.generated.h"
#include "root/root-context.h"
#include "root/services/app-services.h"
#include "utils/when-done.h"

#include <QLocale>

namespace movara {

WorkoutReminders::WorkoutReminders(RootContext &root) : m_root(root) {}

WorkoutReminderSwitch::Services WorkoutReminders::switchServices()
{
    AppServices &app = m_root.app();
    return WorkoutReminderSwitch::Services{
        .settings = &app.settings,
        .scheduleNextWorkoutReminders =
            [&app] {
                if (ScheduleStatusState *schedules = ScheduleStatusState::Instance::find())
                    if (const SchedulePtr program = WorkoutReminderSwitch::reminderProgram(schedules->cachedSchedules(),
                                                                                          app.auth().uid()))
                        program->scheduleNextWorkoutReminder();
            },
        .clearWorkoutReminderNotification = [&app] { return app.notifications.clearWorkoutReminderNotification(); },
    };
}

std::unique_ptr<WorkoutReminderInputViewModel> WorkoutReminders::makeInput()
{
    return std::make_unique<WorkoutReminderInputViewModel>(inputServices());
}

WorkoutReminderInputViewModel::Services WorkoutReminders::inputServices()
{
    AppServices &app = m_root.app();
    return WorkoutReminderInputViewModel::Services{
        .reminders = switchServices(),
        .pickTime = [this](QTime initial) { return pickTimeOfDay(initial); },
        .requestPermission =
            [this, &app] {
                auto dialogs = std::make_shared<NotificationPermissionDialogs>(m_root.commonDialogs());
                const std::string reason =
                    Texts::instance().app()->notifications()->reasons()->workoutReminder().toStdString();
                return app.notificationPermission(*dialogs).requestNotificationsWithReason(&m_root, reason).then(
                    [dialogs](bool allowed) { return allowed; });
            },
        .now = [] { return QTime::currentTime(); },
        .locale = [] { return QLocale(); },
    };
}

QFuture<std::optional<QTime>> WorkoutReminders::pickTimeOfDay(QTime initial)
{
    const QLocale locale;
    auto *picker = new TimeOfDayPickerViewModel(initial, TimeOfDayPickerViewModel::localeUses12Hour(locale),
                                                {locale.amText(), locale.pmText()});
    DialogStack::Request request;
    request.kind = DialogStack::Kind::Custom;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/reminders/TimeOfDayDialog.qml"));
    request.bodyModel = picker;
    request.buttons = {DialogButton{Texts::instance().app()->general()->cancel(), DialogButtonStyle::Plain, false},
                       DialogButton{Texts::instance().app()->general()->save(), DialogButtonStyle::FilledAccent, true}};
    DialogStack &dialogs = m_root.dialogs();
    return dialogs.show(std::move(request)).outcome.then(continuationAnchor(), [picker](const DialogOutcome &outcome) {
        picker->deleteLater();
        return outcome.value.toBool() ? std::optional<QTime>(picker->time()) : std::nullopt;
    });
}

} // namespace movara
