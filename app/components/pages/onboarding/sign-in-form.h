#pragma once

#include "components/pages/onboarding/sign-in-errors.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace movara {

class CommonDialogs;
class Texts;
class TranslationsAppLoginEn;

namespace onboarding {

class ISignInAccount;

/// Runs a callback once after a delay: the event loop's timers in the App, virtual time in tests.
using SingleShot = std::function<void(std::chrono::milliseconds, std::function<void()>)>;

/// What the sign-in and sign-up forms work with.
struct FormServices {
    ISignInAccount &account;
    CommonDialogs &dialogs;
    Texts &tree;
    SingleShot singleShot;

    /// Read at each use: the stored language is loaded after the start page is built, and a form keeps its
    /// page's whole life, so texts taken once would stay in the language of the start.
    const TranslationsAppLoginEn &texts() const;
};

/// What a sign-in or sign-up form shares: the three texts its owner sets after a failed attempt, and the
/// start of every attempt, which clears them and waits a moment so that the cleared form is seen before
/// the fields are checked again.
class SignInForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a form belongs to its page")
    Q_PROPERTY(QString generalError READ generalError NOTIFY errorsChanged)
public:
    static constexpr std::chrono::milliseconds kClearedErrorsPause{100};

    explicit SignInForm(SingleShot singleShot, QObject *parent = nullptr);

    const SignInErrors &errors() const { return m_errors; }
    QString generalError() const { return m_errors.general; }
    /// Removes the three texts; the fields' own check messages stay until the form is checked again.
    Q_INVOKABLE void clearErrors();

signals:
    void errorsChanged();

protected:
    void setErrors(const SignInErrors &errors);
    /// Clears the texts, then runs the attempt after the pause, unless the form is gone by then.
    void startAttempt(std::function<void()> attempt);
    /// The error line of a field: the owner's text when there is one, else the field's check message.
    static QString line(const QString &ownerText, const QString &checkMessage)
    {
        return ownerText.isEmpty() ? checkMessage : ownerText;
    }

private:
    SingleShot m_singleShot;
    SignInErrors m_errors;
};

} // namespace onboarding
} // namespace movara
