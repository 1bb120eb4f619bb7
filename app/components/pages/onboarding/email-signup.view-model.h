#pragma once

#include "components/pages/onboarding/sign-in-form.h"

#include <QFuture>

namespace movara::onboarding {

/// The e-mail sign-up block that the sign-up page and the product landing page embed: its four fields,
/// their checks, the sign-up behind the spinner and the texts its failures show.
class EmailSignupViewModel : public SignInForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its page")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    Q_PROPERTY(QString confirmPasswordError READ confirmPasswordError NOTIFY errorsChanged)
    /// The coaching platform registers coaches: the form shows the coach / client choice instead of terms.
    Q_PROPERTY(bool isCoachingPlatform READ isCoachingPlatform CONSTANT)
public:
    EmailSignupViewModel(FormServices services, bool isCoachingPlatform, QObject *parent = nullptr);

    QString email() const { return m_email; }
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    QString confirmPassword() const { return m_confirmPassword; }
    void setEmail(const QString &value) { setField(m_email, value); }
    void setUsername(const QString &value) { setField(m_username, value); }
    void setPassword(const QString &value) { setField(m_password, value); }
    void setConfirmPassword(const QString &value) { setField(m_confirmPassword, value); }
    QString emailError() const { return line(errors().email, m_emailCheck); }
    QString usernameError() const { return m_usernameCheck; }
    QString passwordError() const { return line(errors().password, m_passwordCheck); }
    QString confirmPasswordError() const { return m_confirmationCheck; }
    bool isCoachingPlatform() const { return m_isCoachingPlatform; }

    /// True once the account exists (after `succeeded`); false when the form was refused or the sign-up
    /// failed with a coded refusal, which the form then shows. Any other failure is shown in the error
    /// dialog and fails the future.
    QFuture<bool> onSignUp();
    /// The sign-up as the views start it, without waiting for it.
    Q_INVOKABLE void signUp() { (void)onSignUp(); }
    /// The client half of the coach / client choice only explains where clients sign in; the form stays.
    Q_INVOKABLE void chooseClient();

signals:
    void fieldsChanged();
    /// The account exists and the user is signed in.
    void succeeded();

private:
    void setField(QString &field, const QString &value);
    bool checkFields();
    void showFailure(const std::exception &failure, QPromise<bool> &result);

    FormServices m_services;
    bool m_isCoachingPlatform;
    QString m_email;
    QString m_username;
    QString m_password;
    QString m_confirmPassword;
    QString m_emailCheck;
    QString m_usernameCheck;
    QString m_passwordCheck;
    QString m_confirmationCheck;
    /// The e-mail consent of the sign-up call; no view of the form offers it.
    bool m_optingEmailUpdates = false;
};

} // namespace movara::onboarding
