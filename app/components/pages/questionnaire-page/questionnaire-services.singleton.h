#pragma once

#include <QFuture>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace movara {

class CommonDialogs;

/// What the questionnaire pages read of the process and call beyond their answer map: the edition's name
/// and terms, the terms consent of the signed-in user or of the device, the link opener and the host of
/// the exercise preview pictures. The composition root installs one; previews and views without one get an
/// instance that requires no consent, opens nothing and shows the bundled preview picture.
class QuestionnaireServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    Q_PROPERTY(QUrl previewPlaceholder READ previewPlaceholder CONSTANT)
public:
    /// The consent to the terms as the explanation page reads and writes it.
    struct Consent {
        /// The edition asks for the consent before the first question.
        std::function<bool()> requireAgreeTerms;
        /// Whether someone is signed in; their document holds the consent then, else the device does.
        std::function<bool()> isSignedIn;
        /// The signed-in user's stored consent; none when not set.
        std::function<std::optional<bool>()> userAgreedToTerms;
        /// Sets the user's consent and saves the user document.
        std::function<QFuture<void>(bool agreed)> saveUserAgreedToTerms;
        std::function<bool()> deviceAgreedToTerms;
        std::function<QFuture<void>(bool agreed)> saveDeviceAgreedToTerms;
    };

    /// The device's unit preferences ("USE_INCH", "USE_LBS"); each setter stores its value at once.
    struct Units {
        std::function<bool()> useInch;
        std::function<void(bool)> setUseInch;
        std::function<bool()> useLbs;
        std::function<void(bool)> setUseLbs;
    };

    /// No default constructor: Qt 6.4 would build the singleton with it instead of taking the installed one.
    explicit QuestionnaireServices(QObject *parent);

    static QuestionnaireServices *create(QQmlEngine *, QJSEngine *engine);
    static void install(QuestionnaireServices *services);
    static QuestionnaireServices &current();

    QString appName() const { return m_appName; }
    void setAppName(const QString &name);
    QString termsAddress() const { return m_termsAddress; }
    QString privacyAddress() const { return m_privacyAddress; }
    void setTermsAddresses(const QString &terms, const QString &privacy);
    /// The host that preview picture paths are relative to; empty when none is configured.
    QString previewHost() const { return m_previewHost; }
    void setPreviewHost(const QString &host);
    /// The host of the pictures that stand in for an exercise without one; empty when none is configured.
    QString defaultImageHost() const { return m_defaultImageHost; }
    void setDefaultImageHost(const QString &host);
    QUrl previewPlaceholder() const;

    const Consent &consent() const { return m_consent; }
    void setConsent(Consent consent) { m_consent = std::move(consent); }
    /// Without installed units the preferences live in this object, both false at first.
    void setUnits(Units units) { m_units = std::move(units); }
    bool useInch() const;
    void setUseInch(bool use);
    bool useLbs() const;
    void setUseLbs(bool use);

    /// Opens an address in the desktop's handler; the caller has checked it.
    void setLinkOpener(std::function<void(const QString &address)> open) { m_openLink = std::move(open); }
    /// The dialogs the questions ask through (a custom split about to be dropped); none in views without a
    /// dialog layer, where such a question answers as dismissed.
    CommonDialogs *dialogs() const { return m_dialogs; }
    void setDialogs(CommonDialogs *dialogs) { m_dialogs = dialogs; }

    /// Opens an http or https address and nothing else; false when it refused.
    bool openWebLink(const QString &address) const;

    /// The picture a preview shows: an absolute https address as it is, a path under the preview host when that
    /// host is an https one, and the bundled placeholder for everything else (no address, no host, or an
    /// address of another scheme).
    Q_INVOKABLE QUrl previewImageSource(const QString &imageUrl) const;
    /// The same for a path on the default-image host.
    Q_INVOKABLE QUrl defaultImageSource(const QString &imageUrl) const;
    /// The older layout's answer: with a callable next move, the answered event of the page id (none without
    /// one), then the move; without one nothing at all.
    Q_INVOKABLE void answer(const QString &pageId, QJSValue next) const;

signals:
    void changed();
    void linkOpened(const QString &address);
    /// A unit preference was changed through this object.
    void unitsChanged();

private:
    QUrl imageSource(const QString &host, const QString &imageUrl) const;

    QString m_appName;
    QString m_termsAddress;
    QString m_privacyAddress;
    QString m_previewHost;
    QString m_defaultImageHost;
    Consent m_consent;
    Units m_units;
    bool m_useInch = false;
    bool m_useLbs = false;
    std::function<void(const QString &)> m_openLink;
    CommonDialogs *m_dialogs = nullptr;
};

} // namespace movara
