#pragma once

#include "components/shared/reminders/workout-reminder-switch.h"

#include <QFuture>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class AppSettings;

/// The stored reminder time; none when there is none or it cannot be read.
std::optional<QTime> storedWorkoutReminderTime(const AppSettings &settings);

/// The daily workout reminder's time and switch. It holds nothing itself: what it shows follows the two
/// stored preferences, and switching off keeps the time.
class WorkoutReminderInputViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu that shows it makes it.")
    Q_PROPERTY(bool hasTime READ hasTime NOTIFY changed)
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    Q_PROPERTY(QString pickTimeText READ pickTimeText NOTIFY changed)
    Q_PROPERTY(QString toggleText READ toggleText NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
public:
    struct Services {
        WorkoutReminderSwitch::Services reminders;
        /// Shows the time picker at the initial time; none when it is dismissed.
        std::function<QFuture<std::optional<QTime>>(QTime initial)> pickTime;
        /// Asks for notification permission with the reminder's reason; the answer changes nothing here.
        std::function<QFuture<bool>()> requestPermission;
        std::function<QTime()> now;
        /// The device's locale, whose clock format shows the time.
        std::function<QLocale()> locale;
    };

    explicit WorkoutReminderInputViewModel(Services services, QObject *parent = nullptr);

    bool hasTime() const { return storedTime().has_value(); }
    bool isOn() const;
    QString pickTimeText() const;
    QString toggleText() const;
    QString statusText() const;

    /// Picks a new time, asks for permission, stores it and switches the reminder on.
    Q_INVOKABLE void pickTime();
    /// Switches off (cancelling the pending reminder), or on after asking for permission.
    Q_INVOKABLE void toggle();

signals:
    void changed();

private:
    std::optional<QTime> storedTime() const;
    /// Runs next once the permission was asked, whatever the answer.
    void afterPermission(std::function<void()> next);

    Services m_services;
    WorkoutReminderSwitch m_switch;
};

} // namespace movara
