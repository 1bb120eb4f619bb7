#pragma once

#include "components/shared/reminders/workout-reminder-switch.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class AppSettings;

/// The device preferences a user changes outside a workout (language, weight unit, theme, data saving and
/// the two reminders), each stored and applied at once, and the deletion of the account.
class AppSettingsPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings route makes it.")
    Q_PROPERTY(bool showsDeveloperRows READ showsDeveloperRows NOTIFY changed)
    Q_PROPERTY(bool showsDeleteAccount READ showsDeleteAccount NOTIFY changed)
    /// The language entries: "Auto", "German", "English", "French" in the current language.
    Q_PROPERTY(QStringList languageNames READ languageNames NOTIFY changed)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(bool useLbs READ useLbs NOTIFY changed)
    /// The stored theme choice: 0 system, 1 light, 2 dark.
    Q_PROPERTY(int themeIndex READ themeIndex NOTIFY changed)
    Q_PROPERTY(bool dataSaveMode READ dataSaveMode NOTIFY changed)
    Q_PROPERTY(bool workoutReminder READ workoutReminder NOTIFY changed)
    Q_PROPERTY(bool unfinishedWorkoutReminder READ unfinishedWorkoutReminder NOTIFY changed)
public:
    struct Services {
        AppSettings *settings = nullptr;
        std::function<bool()> isSignedIn;
        /// Whether a user document is loaded, and whether it marks an administrator.
        std::function<bool()> hasUser;
        std::function<bool()> isAdmin;
        /// Stores and applies the language; none follows the device again.
        std::function<void(const std::optional<std::string> &languageCode)> setLocale;
        /// Lets the root view apply the stored theme choice.
        std::function<void()> applyTheme;
        WorkoutReminderSwitch::Services reminders;
        std::function<QFuture<void>()> clearUnfinishedWorkoutReminder;
        /// Asks whether to delete the account for good; true to go on.
        std::function<QFuture<bool>()> confirmDeleteAccount;
        /// Deletes the account behind the progress dialog; true once it is deleted.
        std::function<QFuture<bool>()> deleteAccount;
        std::function<QFuture<void>()> logout;
        std::function<void()> openLanding;
        std::function<void()> showDeleteAccountError;
        std::function<void()> showNotSignedIn;
        std::function<void()> openMlCapture;
        std::function<void()> openMlRepClassifier;
    };

    /// The stored language codes in the order of the entries; the first entry stores none.
    static const std::vector<std::optional<std::string>> &languageCodes();

    explicit AppSettingsPageViewModel(Services services, QObject *parent = nullptr);

    bool showsDeveloperRows() const;
    bool showsDeleteAccount() const;
    QStringList languageNames() const;
    int languageIndex() const;
    bool useLbs() const;
    int themeIndex() const;
    bool dataSaveMode() const;
    bool workoutReminder() const;
    bool unfinishedWorkoutReminder() const;

    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void chooseWeightUnit(bool lbs);
    Q_INVOKABLE void chooseTheme(int index);
    Q_INVOKABLE void setDataSaveMode(bool on);
    Q_INVOKABLE void setWorkoutReminder(bool on);
    Q_INVOKABLE void setUnfinishedWorkoutReminder(bool on);
    Q_INVOKABLE void deleteAccount();
    Q_INVOKABLE void openMlCapture() { m_services.openMlCapture(); }
    Q_INVOKABLE void openMlRepClassifier() { m_services.openMlRepClassifier(); }

public slots:
    /// Reads the preferences and the account again: a language, a sign-in or a theme changed.
    void refresh() { emit changed(); }

signals:
    void changed();

private:
    void deleteConfirmed();

    Services m_services;
    WorkoutReminderSwitch m_reminders;
};

} // namespace movara
