#pragma once

#include "components/pages/onboarding/onboarding-services.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace movara::onboarding {

/// The form that a password reset link opens: it first asks the accounts service whose password the link
/// sets, then takes the new password twice, sets it and signs in with it. A spent link (used, expired or
/// unknown) leaves the form for the login, where "Forgot your password?" sends a new one. An invited client,
/// whose account has no password yet, sets the first one the same way.
class PasswordResetViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for a password reset link")
    /// The account's address once the link was checked; empty until then.
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(bool isReady READ isReady NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY changed)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY changed)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY changed)
    Q_PROPERTY(QString generalError READ generalError NOTIFY changed)
public:
    PasswordResetViewModel(OnboardingServices services, std::string code, QObject *parent = nullptr);

    QString email() const { return m_email; }
    QString heading() const;
    bool isReady() const { return !m_email.isEmpty(); }
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &confirmation);
    QString passwordError() const { return m_passwordError; }
    QString confirmationError() const { return m_confirmationError; }
    QString generalError() const { return m_generalError; }

    /// Checks the link behind the progress dialog.
    void check();
    /// Checks both fields, then sets the password and signs in with it.
    Q_INVOKABLE void save();
    /// Leaves the form without a new password.
    Q_INVOKABLE void cancel() { emit cancelled(); }

signals:
    void changed();
    /// The link cannot set a password, or the password was set but the sign-in failed; the user was told
    /// so and goes on at the login form.
    void spent();
    /// The new password is set and the user signed in with it.
    void signedIn();
    void cancelled();

private:
    void signInWithNewPassword();
    /// Tells that the sign-in failed and leaves for the login form.
    void leaveForLogin();
    void showSpent();

    OnboardingServices m_services;
    std::string m_code;
    QString m_email;
    QString m_password;
    QString m_confirmation;
    QString m_passwordError;
    QString m_confirmationError;
    QString m_generalError;
};

} // namespace movara::onboarding
