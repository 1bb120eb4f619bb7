#pragma once

#include "components/pages/onboarding/onboarding-services.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace movara::onboarding {

/// A sign-in link pasted from a mail, as a desktop without a handler for the App's links hands one over: the
/// text, what is wrong with it, and the sign-in it starts, as opening the link would.
class PastedSignInLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its page")
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    PastedSignInLink(OnboardingServices &services, QObject *parent = nullptr);

    QString link() const { return m_link; }
    /// A new text clears the message about the last one.
    void setLink(const QString &link);
    QString error() const { return m_error; }

    /// Signs in with the link, or hands the code of a password reset link to the page that takes one; any
    /// other text is refused with a message.
    Q_INVOKABLE void open();
    void clear();
    /// Where a pasted password reset link goes; without one it is opened as any other link.
    void takePasswordResets(std::function<void(const std::string &code)> openReset) { m_openReset = std::move(openReset); }

signals:
    void changed();

private:
    OnboardingServices &m_services;
    QString m_link;
    QString m_error;
    std::function<void(const std::string &code)> m_openReset;
};

} // namespace movara::onboarding
