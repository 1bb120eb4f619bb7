#pragma once

#include "components/pages/onboarding/sign-in-completion.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara::onboarding {

/// The partner coach's onboarding carousel: four fixed pages that present the programme before sign-up,
/// and its button bar. It ends on the sign-up page; the first page's link leads an existing user to the
/// landing page. Every page shown, the first included, is reported as a presented landing page.
class Jory5OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool showPrevious READ showPrevious NOTIFY currentIndexChanged)
    Q_PROPERTY(QString mainButtonText READ mainButtonText NOTIFY currentIndexChanged)
    /// The last page's button starts the sign-up and is drawn green.
    Q_PROPERTY(bool mainButtonStarts READ mainButtonStarts NOTIFY currentIndexChanged)
    /// Per page: heading, subheading, bullets (texts), bulletIcon, isOverview, showsExercises.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    /// The five exercises of the second page: title and image.
    Q_PROPERTY(QVariantList exercises READ exercises CONSTANT)
    Q_PROPERTY(QUrl bannerSource READ bannerSource CONSTANT)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)
    Q_PROPERTY(QString loginLinkText READ loginLinkText CONSTANT)
    Q_PROPERTY(QString learnMoreText READ learnMoreText CONSTANT)
    Q_PROPERTY(QString previousText READ previousText CONSTANT)
    /// Montserrat bold and black as the App carries them; empty where it was built without them.
    Q_PROPERTY(QVariantList headingFontSources READ headingFontSources CONSTANT)
public:
    static constexpr int kPageCount = 4;

    struct Services {
        SignInRoutes routes;
        std::function<void(const QString &address)> openLink;
        std::function<void()> reportPresentLandingPage;
        /// The theme's home banner: a path below "assets/", or a web address.
        QString homePageBanner;
        /// The partner's page about the five exercises; opened only when it is a web address.
        QString learnMoreAddress;
        /// The image of the five exercise cards: a path below "assets/", or a web address.
        QString exerciseImage;
    };

    explicit Jory5OnboardingViewModel(Services services, QObject *parent = nullptr);

    int currentIndex() const { return m_index; }
    /// The page now shown, after a swipe or a button; out-of-range indexes are ignored.
    void setCurrentIndex(int index);
    int pageCount() const { return kPageCount; }
    bool showPrevious() const { return m_index > 0; }
    QString mainButtonText() const;
    bool mainButtonStarts() const { return m_index == kPageCount - 1; }
    QVariantList pages() const;
    QVariantList exercises() const;
    QUrl bannerSource() const;
    QUrl logoSource() const;
    QString loginLinkText() const { return QStringLiteral("Already a user? Login here"); }
    QString learnMoreText() const { return QStringLiteral("Learn more"); }
    QString previousText() const { return QStringLiteral("PREVIOUS"); }
    static QVariantList headingFontSources();

    Q_INVOKABLE void previous();
    /// The next page, or on the last one the sign-up page.
    Q_INVOKABLE void mainAction();
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void learnMore();

signals:
    void currentIndexChanged();

private:
    Services m_services;
    int m_index = 0;
};

} // namespace movara::onboarding
