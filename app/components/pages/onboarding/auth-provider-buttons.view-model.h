#pragma once

#include "components/pages/onboarding/sign-in-form.h"
#include "utils/assets.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace movara::onboarding {

/// The row of outside sign-in providers: Apple first, then Google, each only where the edition lists it.
/// A press asks for the terms first when the owner wants it, signs in behind the spinner and reports
/// success (`signedIn`); everything else ends in the provider's error dialog.
class AuthProviderButtonsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its page")
    Q_PROPERTY(bool showsApple READ showsApple CONSTANT)
    Q_PROPERTY(bool showsGoogle READ showsGoogle CONSTANT)
public:
    enum class Provider { Apple, Google };
    Q_ENUM(Provider)

    AuthProviderButtonsViewModel(FormServices services, const std::vector<AUTH_METHOD> &methods, bool askTerms,
                                 QObject *parent = nullptr);

    bool showsApple() const { return m_showsApple; }
    bool showsGoogle() const { return m_showsGoogle; }
    /// From 768 of the width the row has in its place, the buttons stand side by side; below, stacked.
    Q_INVOKABLE static bool isSideBySide(qreal availableWidth) { return availableWidth >= 768; }

    Q_INVOKABLE void signIn(movara::onboarding::AuthProviderButtonsViewModel::Provider provider);

signals:
    void signedIn();

private:
    void signInWith(Provider provider, bool emailConsent);
    QString errorMessage(Provider provider) const;

    FormServices m_services;
    bool m_askTerms;
    bool m_showsApple;
    bool m_showsGoogle;
};

} // namespace movara::onboarding
