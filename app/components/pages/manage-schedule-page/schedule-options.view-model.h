#pragma once

#include <QFuture>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class AppSettings;
class ProgramPageState;
class SequentialSchedule;

/// The short list of options under an edited schedule's title: the daily workout reminder (only on the
/// user's own schedule that is no template), the missed-workout behaviour and the switch into and out of
/// schedule editing. It keeps nothing itself: every label follows the page's state and the preferences.
class ScheduleOptionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule editor's model makes its options.")
    /// A schedule made from a questionnaire keeps its settings elsewhere: then nothing is shown.
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool showReminder READ showReminder NOTIFY changed)
    Q_PROPERTY(QString reminderLabel READ reminderLabel NOTIFY changed)
    /// "Reminder set for 7:05 AM is active"; empty while no time is stored.
    Q_PROPERTY(QString reminderStatus READ reminderStatus NOTIFY changed)
    Q_PROPERTY(QString missedWorkoutLabel READ missedWorkoutLabel NOTIFY changed)
    Q_PROPERTY(QString missedWorkoutBehaviorText READ missedWorkoutBehaviorText NOTIFY changed)
    /// The stored behaviour for the dialog: an integer, undefined for none.
    Q_PROPERTY(QVariant missedWorkoutBehavior READ missedWorkoutBehavior NOTIFY changed)
    Q_PROPERTY(QString editLabel READ editLabel NOTIFY changed)
    Q_PROPERTY(QString editIcon READ editIcon NOTIFY changed)
    Q_PROPERTY(QString editSubtitle READ editSubtitle CONSTANT)
public:
    struct Services {
        AppSettings *settings = nullptr;
        std::function<std::optional<std::string>()> signedInUid;
        /// Shows the time picker at the initial time; none when it is dismissed.
        std::function<QFuture<std::optional<QTime>>(QTime initial)> pickTime;
        std::function<QTime()> now;
        /// The locale whose clock format shows the stored time; the default one when none is given.
        std::function<QLocale()> locale;
        /// Cancels the pending daily reminder; not awaited.
        std::function<QFuture<void>()> clearWorkoutReminderNotification;
        /// Lets this running schedule of the user set the one daily reminder for its next workout.
        std::function<void(const SequentialSchedule &schedule)> scheduleNextWorkoutReminder;
        std::function<void(const QString &message)> showSnackbar;
        /// Runs the work under the blocking spinner with the message; settles as the work does.
        std::function<QFuture<void>(const QString &message, std::function<QFuture<void>()> work)> showSpinnerWhile;
        /// The error dialog with the error.
        std::function<void(const QString &error)> showError;
        std::function<void(const std::string &message, const std::string &error, bool fatal)> reportCaughtException;
    };

    static constexpr const char *kSyncError = "Error syncing phases from template";

    ScheduleOptionsViewModel(ProgramPageState &state, Services services, QObject *parent = nullptr);

    bool isVisible() const;
    bool showReminder() const;
    QString reminderLabel() const;
    QString reminderStatus() const;
    QString missedWorkoutLabel() const;
    QString missedWorkoutBehaviorText() const;
    QVariant missedWorkoutBehavior() const;
    QString editLabel() const;
    QString editIcon() const;
    QString editSubtitle() const;

    /// Off cancels the pending reminder and forgets the time; on picks a time first.
    Q_INVOKABLE void toggleReminder();
    /// The missed-workout dialog's choice.
    Q_INVOKABLE void setMissedWorkoutBehavior(int behavior);
    /// Leaving editing first merges the edited template phases into the running program; a failed merge is
    /// reported and shown, and both modes stay as they were.
    Q_INVOKABLE void toggleScheduleEditing();
    /// The template card's Done: merges, then leaves both modes.
    Q_INVOKABLE void finishScheduleEditing();

    QFuture<void> toggleScheduleEditingAndAwait();
    QFuture<void> finishScheduleEditingAndAwait();

signals:
    void changed();

private:
    std::optional<QTime> storedTime() const;
    /// Runs `after` once the template phases are merged (at once without `sync`); false when the merge failed.
    QFuture<void> afterSync(bool sync, std::function<void()> after);

    ProgramPageState &m_state;
    Services m_services;
};

} // namespace movara
