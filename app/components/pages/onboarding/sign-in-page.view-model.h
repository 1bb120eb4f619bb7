#pragma once

#include "components/pages/onboarding/onboarding-services.h"

#include <QObject>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace movara::onboarding {

/// What every sign-in page offers besides its form: the terms and privacy links and the forgot-password
/// dialog. The links open only web addresses.
class SignInPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool isCoachingPlatform READ isCoachingPlatform CONSTANT)
    /// The theme's home banner as an image source; empty when the theme names none a view may load.
    Q_PROPERTY(QUrl bannerSource READ bannerSource CONSTANT)
public:
    explicit SignInPageViewModel(OnboardingServices services, QObject *parent = nullptr);

    bool isCoachingPlatform() const { return m_services.isCoachingPlatform; }
    Q_INVOKABLE void openTerms() const { openWebAddress(m_services.termsAddress); }
    Q_INVOKABLE void openPrivacyPolicy() const { openWebAddress(m_services.privacyAddress); }
    Q_INVOKABLE void forgotPassword();
    QUrl bannerSource() const { return imageSource(m_services.homePageBanner); }
    /// The size to read the banner at when it fills `room` cropped (the most room it can take on the
    /// screen): see coverLoadSize. Invalid, so read whole, for a banner from the web, whose size is not
    /// known before it arrives.
    Q_INVOKABLE QSize bannerLoadSize(const QSizeF &room) const;

    /// The source size that reads a picture of `natural` size no larger than needed to fill `room` cropped:
    /// the room itself while the picture is larger than that, else the picture's own size, as a picture
    /// read at a larger size is scaled up and would only cost memory (so is one for no room). Invalid when
    /// the picture's size is.
    static QSize coverLoadSize(const QSize &natural, const QSizeF &room);

    /// A picture named by a theme: a path below "assets/" is one of the App's own, a web address is loaded
    /// from there; anything else (a file path, another scheme) is not shown.
    static QUrl imageSource(const QString &path);

    /// Whether an address may be handed to the browser: http and https only.
    static bool isWebAddress(const QString &address);

protected:
    OnboardingServices &services() { return m_services; }
    const OnboardingServices &services() const { return m_services; }

private:
    void openWebAddress(const QString &address) const;

    OnboardingServices m_services;
};

} // namespace movara::onboarding
