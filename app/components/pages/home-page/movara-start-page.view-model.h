#pragma once

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// The start page of a signed-in user of the coaching platform who belongs to no organisation: create one,
/// join one, or sign out.
class MovaraStartPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its host makes it.")
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
public:
    struct Services {
        /// Opens the organisation creation over the whole window.
        std::function<void()> openCreateOrganization;
        /// Says that joining is not possible yet.
        std::function<void()> showJoinUnavailable;
        std::function<QFuture<void>()> logout;
        /// Makes the landing route the whole stack.
        std::function<void()> openLanding;
    };

    explicit MovaraStartPageViewModel(Services services, QObject *parent = nullptr);

    bool signingOut() const { return m_signingOut; }

    Q_INVOKABLE void createOrganization();
    Q_INVOKABLE void joinOrganization();
    /// Signs out, then leaves for the landing page, also when the sign-out failed: the account is
    /// signed out locally all the same.
    Q_INVOKABLE void signOut();

signals:
    void signingOutChanged();

private:
    void setSigningOut(bool signingOut);

    Services m_services;
    bool m_signingOut = false;
};

} // namespace movara
