#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara {

class CommonDialogs;
class Texts;

namespace onboarding {

class ISignInAccount;

/// The address typed into an address dialog (forgot password, a new sign-in link), for as long as the
/// dialog is open.
class ForgotPasswordViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the address dialogs")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
public:
    using QObject::QObject;
    QString email() const { return m_email; }
    void setEmail(const QString &email);

signals:
    void emailChanged();

private:
    QString m_email;
};

/// What an address dialog asks.
struct AddressQuestion {
    QString title;
    QString message;
    QString confirmLabel;
};

/// Asks for an e-mail address in a dialog; the trimmed address, none when the dialog was cancelled.
QFuture<std::optional<QString>> askForEmailAddress(CommonDialogs &dialogs, Texts &texts, const AddressQuestion &question);

/// Asks for the account's address and requests a reset link for it. The request is not awaited and the
/// same confirmation follows whatever its outcome, so that nobody learns which addresses have an account.
void openForgotPasswordDialog(CommonDialogs &dialogs, ISignInAccount &account, Texts &texts);

} // namespace onboarding
} // namespace movara
