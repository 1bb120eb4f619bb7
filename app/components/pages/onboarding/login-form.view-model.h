#pragma once

#include "components/pages/onboarding/sign-in-form.h"

namespace movara::onboarding {

/// The e-mail and password form of the login pages and its sign-in: the fields are checked only when an
/// attempt saves them, the login runs behind the busy spinner, and its result marks the field it is about.
class LoginFormViewModel : public SignInForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its login page")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
public:
    /// logsRefusedForm: the login page logs a form that fails its checks; the product landing page does not.
    LoginFormViewModel(FormServices services, bool logsRefusedForm, QObject *parent = nullptr);

    QString email() const { return m_email; }
    QString password() const { return m_password; }
    void setEmail(const QString &email);
    void setPassword(const QString &password);
    QString emailError() const { return line(errors().email, m_checks.email); }
    QString passwordError() const { return line(errors().password, m_checks.password); }

    /// The submit action of the button and of Enter in either field.
    Q_INVOKABLE void signIn();

signals:
    void fieldsChanged();
    void signedIn();

private:
    bool checkFields();
    void login();

    FormServices m_services;
    bool m_logsRefusedForm;
    QString m_email;
    QString m_password;
    /// The fields' own check messages as of the last attempt.
    SignInErrors m_checks;
};

} // namespace movara::onboarding
