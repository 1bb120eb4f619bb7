#include "components/pages/onboarding/jory5-onboarding-page.view-model.h"

#include "components/pages/onboarding/sign-in-page.view-model.h"
#include "utils/logging.h"

#include <QFile>
#include <QVariantMap>

namespace movara::onboarding {

namespace {

// The partner's own wording, agreed in English and shown as it is in every language.
struct PageContent {
    const char *heading;
    const char *subheading;
    std::initializer_list<const char *> bullets;
};

const PageContent kPages[Jory5OnboardingViewModel::kPageCount] = {
    {"JORY5",
     "by",
     {"5 min/day - maximum results with minimal time", "Gain strength, tone muscles, reduce body fat and improve joint health",
      "Training concept based on insights from elite sports and scientific research"}},
    {"The Big 5",
     "The 5 Multi-Joint-Exercises",
     {"One Exercise each day", "Cover all muscle groups with 5 exercises", "Beginner friendly and suitable for all levels"}},
    {"Quick,\nbut not Easy!",
     "The right intensity matters\nfor optimal results",
     {"A muscle needs to be repeatedly challenged with a sufficient intensity for long-term mass and strength gain",
      "In 5 min. of training, you can achieve peak intensity - Quality over quantity",
      "Focus on giving everything, don't leave repetitions in the tank."}},
    {"Long-Term Success",
     "Designed for sustainable\nprogress and long-term success",
     {"JORY5 program will change each month for variation to keep you motivated",
      "Training a different Muscle Group each day means you get enough recovery to allow your muscles to grow in "
      "between workouts",
      "The program is designed to be sustainable and avoid overtraining",
      "Want to do more? You will find additional optional exercises you can do after your main multi-joint exercise"}},
};

const char *const kExercises[] = {"1. Bench Press", "2. Squat", "3. Deadlift", "4. Pull Up", "5. Dip"};

} // namespace

Jory5OnboardingViewModel::Jory5OnboardingViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // The first page is presented as the carousel opens.
    if (m_services.reportPresentLandingPage)
        m_services.reportPresentLandingPage();
}

void Jory5OnboardingViewModel::setCurrentIndex(int index)
{
    if (index == m_index || index < 0 || index >= kPageCount)
        return;
    m_index = index;
    emit currentIndexChanged();
    if (m_services.reportPresentLandingPage)
        m_services.reportPresentLandingPage();
}

QString Jory5OnboardingViewModel::mainButtonText() const
{
    if (m_index == 0)
        return QStringLiteral("LEARN MORE");
    return mainButtonStarts() ? QStringLiteral("START NOW") : QStringLiteral("NEXT");
}

QVariantList Jory5OnboardingViewModel::pages() const
{
    QVariantList pages;
    for (int i = 0; i < kPageCount; ++i) {
        QStringList bullets;
        for (const char *bullet : kPages[i].bullets)
            bullets << QString::fromUtf8(bullet);
        pages << QVariantMap{{QStringLiteral("heading"), QString::fromUtf8(kPages[i].heading)},
                             {QStringLiteral("subheading"), QString::fromUtf8(kPages[i].subheading)},
                             {QStringLiteral("bullets"), bullets},
                             {QStringLiteral("bulletIcon"), i == 0 ? QStringLiteral("check") : QStringLiteral("lightbulb")},
                             {QStringLiteral("isOverview"), i == 0},
                             {QStringLiteral("showsExercises"), i == 1}};
    }
    return pages;
}

QVariantList Jory5OnboardingViewModel::exercises() const
{
    const QUrl image = SignInPageViewModel::imageSource(m_services.exerciseImage);
    QVariantList exercises;
    for (const char *title : kExercises)
        exercises << QVariantMap{{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("image"), image}};
    return exercises;
}

QUrl Jory5OnboardingViewModel::bannerSource() const
{
    return SignInPageViewModel::imageSource(m_services.homePageBanner);
}

QUrl Jory5OnboardingViewModel::logoSource() const
{
    return SignInPageViewModel::imageSource(QStringLiteral("assets/icons/holmgard/holmgard-logo.png"));
}

QVariantList Jory5OnboardingViewModel::headingFontSources()
{
    QVariantList sources;
    for (const char *file : {"montserrat-latin-700-normal.woff2", "montserrat-latin-900-normal.woff2"}) {
        const QString path = QStringLiteral(":/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            sources << QUrl(QStringLiteral("qrc") + path);
    }
    return sources;
}

void Jory5OnboardingViewModel::previous()
{
    setCurrentIndex(m_index - 1);
}

void Jory5OnboardingViewModel::mainAction()
{
    if (!mainButtonStarts()) {
        setCurrentIndex(m_index + 1);
        return;
    }
    if (m_services.routes.push)
        m_services.routes.push("SignUpRoute", false);
}

void Jory5OnboardingViewModel::openLogin()
{
    if (m_services.routes.push)
        m_services.routes.push("LandingRoute", false);
}

void Jory5OnboardingViewModel::learnMore()
{
    if (!SignInPageViewModel::isWebAddress(m_services.learnMoreAddress)) {
        log().warning("Refused to open a link that is not a web address");
        return;
    }
    if (m_services.openLink)
        m_services.openLink(m_services.learnMoreAddress);
}

} // namespace movara::onboarding
