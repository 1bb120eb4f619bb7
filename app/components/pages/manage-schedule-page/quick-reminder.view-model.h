#pragma once

#include "components/shared/reminders/workout-reminder-input.view-model.h"
#include "components/shared/reminders/workout-reminder-switch.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

/// The workout reminder's pill of the program's quick settings: what it shows follows the two stored
/// preferences, read again at every change; a tap switches the reminder off, or picks a time and switches it on.
class QuickReminderViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The personal program page's model makes its reminder.")
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    Q_PROPERTY(QString iconName READ iconName NOTIFY changed)
    /// The stored time in the locale's clock form, "active" without a readable one, or the invitation.
    Q_PROPERTY(QString label READ label NOTIFY changed)
public:
    struct Services {
        /// The switch, the time picker, the permission request, the clock and the locale.
        WorkoutReminderInputViewModel::Services input;
        std::function<void(const QString &message)> showSnackbar;
    };

    explicit QuickReminderViewModel(Services services, QObject *parent = nullptr);

    bool isOn() const;
    QString iconName() const { return isOn() ? QStringLiteral("alarm_on") : QStringLiteral("alarm"); }
    QString label() const;

    Q_INVOKABLE void toggle() { (void)toggleAndAwait(); }
    /// Settles once the reminder is switched (or the picker was cancelled).
    QFuture<void> toggleAndAwait();

signals:
    void changed();

private:
    std::optional<QTime> storedTime() const;
    void snackbar(const QString &message) const;

    Services m_services;
    WorkoutReminderSwitch m_switch;
};

} // namespace movara
