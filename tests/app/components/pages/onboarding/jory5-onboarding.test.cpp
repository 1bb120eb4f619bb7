// The partner coach's onboarding carousel: its buttons, reports and links, and the route that leads a
// signed-out person of a HOLMGARD client edition there and on to that edition's sign-in pages.
#include "app/auto_router/router-fixture.h"
#include "app/blocs/signed-in-fixture.h"
#include "auto_router/app-routes.h"
#include "auto_router/client-routes.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/onboarding/jory5-onboarding-page.view-model.h"
#include "components/pages/onboarding/onboarding-pages.h"
#include "components/pages/onboarding/sign-in-account.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"

#include <gtest/gtest.h>

#include <memory>

namespace movara::onboarding {
namespace {

struct Carousel {
    std::vector<std::string> pushed;
    std::vector<QString> opened;
    int reports = 0;
    Jory5OnboardingViewModel model{{
        .routes = {.closeTop = {}, .replaceStack = {},
                   .push = [this](const std::string &route, bool shouldPop) {
                       pushed.push_back(route + (shouldPop ? " shouldPop" : ""));
                   },
                   .replaceTop = {}},
        .openLink = [this](const QString &address) { opened.push_back(address); },
        .reportPresentLandingPage = [this] { ++reports; },
        .homePageBanner = "assets/images/holmgard/background.jpg",
        .learnMoreAddress = "https://partner.example/big-5",
        .exerciseImage = "assets/landing/exercises/pull-up/thumbnail.jpg",
    }};
};

struct BarCase {
    int index;
    bool previous;
    const char *main;
    bool starts;
};

TEST(Jory5Onboarding, TheButtonBarFollowsThePageHowEverItWasReached)
{
    const BarCase cases[] = {
        {0, false, "LEARN MORE", false}, {1, true, "NEXT", false}, {2, true, "NEXT", false}, {3, true, "START NOW", true}};
    Carousel byButtons;
    Carousel bySwipes;
    for (const BarCase &c : cases) {
        SCOPED_TRACE(c.index);
        bySwipes.model.setCurrentIndex(c.index);
        for (const Carousel *carousel : {&byButtons, &bySwipes}) {
            EXPECT_EQ(carousel->model.currentIndex(), c.index);
            EXPECT_EQ(carousel->model.showPrevious(), c.previous);
            EXPECT_EQ(carousel->model.mainButtonText().toStdString(), c.main);
            EXPECT_EQ(carousel->model.mainButtonStarts(), c.starts);
        }
        if (c.index < 3)
            byButtons.model.mainAction();
    }
    EXPECT_TRUE(byButtons.pushed.empty()) << "the pages before the last only move on";

    byButtons.model.mainAction();
    EXPECT_EQ(byButtons.pushed, std::vector<std::string>{"SignUpRoute"}) << "the sign-up page, not closing itself";
    byButtons.model.previous();
    EXPECT_EQ(byButtons.model.currentIndex(), 2);
}

TEST(Jory5Onboarding, EveryPageShownIsReportedOnce)
{
    Carousel carousel;
    EXPECT_EQ(carousel.reports, 1) << "the first page, as the carousel opens";
    carousel.model.mainAction();
    carousel.model.setCurrentIndex(1); // the pager settling on the page the button chose
    EXPECT_EQ(carousel.reports, 2);
    carousel.model.setCurrentIndex(3);
    carousel.model.previous();
    EXPECT_EQ(carousel.reports, 4);
    carousel.model.setCurrentIndex(4);
    carousel.model.setCurrentIndex(-1);
    carousel.model.previous();
    carousel.model.previous();
    carousel.model.previous();
    EXPECT_EQ(carousel.model.currentIndex(), 0);
    EXPECT_EQ(carousel.reports, 6) << "no page beyond the four, none twice in a row";
}

TEST(Jory5Onboarding, TheLinksLeadToTheLandingPageAndToThePartnersWebPageOnly)
{
    Carousel carousel;
    carousel.model.openLogin();
    EXPECT_EQ(carousel.pushed, std::vector<std::string>{"LandingRoute"});
    carousel.model.learnMore();
    EXPECT_EQ(carousel.opened, std::vector<QString>{"https://partner.example/big-5"});

    for (const char *address : {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.c", "", "https://"}) {
        SCOPED_TRACE(address);
        Carousel other;
        Jory5OnboardingViewModel model({.openLink = [&other](const QString &a) { other.opened.push_back(a); },
                                        .learnMoreAddress = QString::fromUtf8(address)});
        model.learnMore();
        EXPECT_TRUE(other.opened.empty());
    }
}

TEST(Jory5Onboarding, ThePagesHoldThePartnersContentInOrder)
{
    Carousel carousel;
    const QVariantList pages = carousel.model.pages();
    ASSERT_EQ(pages.size(), 4);
    const auto page = [&pages](int i) { return pages[i].toMap(); };
    EXPECT_EQ(page(0)["heading"], "JORY5");
    EXPECT_EQ(page(1)["heading"], "The Big 5");
    EXPECT_EQ(page(2)["heading"], "Quick,\nbut not Easy!");
    EXPECT_EQ(page(3)["heading"], "Long-Term Success");
    EXPECT_EQ(page(3)["bullets"].toStringList().size(), 4);
    EXPECT_TRUE(page(0)["isOverview"].toBool());
    EXPECT_EQ(page(0)["bulletIcon"], "check");
    EXPECT_EQ(page(2)["bulletIcon"], "lightbulb");
    EXPECT_TRUE(page(1)["showsExercises"].toBool());
    EXPECT_FALSE(page(2)["showsExercises"].toBool());

    const QVariantList exercises = carousel.model.exercises();
    ASSERT_EQ(exercises.size(), 5);
    EXPECT_EQ(exercises[0].toMap()["title"], "1. Bench Press");
    EXPECT_EQ(exercises[4].toMap()["title"], "5. Dip");
    EXPECT_EQ(exercises[4].toMap()["image"].toUrl(), QUrl("qrc:/assets/landing/exercises/pull-up/thumbnail.jpg"));
    EXPECT_EQ(carousel.model.bannerSource(), QUrl("qrc:/assets/images/holmgard/background.jpg"));
    EXPECT_EQ(carousel.model.logoSource(), QUrl("qrc:/assets/icons/holmgard/holmgard-logo.png"));
}

/// The App's route table of a HOLMGARD client edition over the sign-in pages' real catalog entries.
class Jory5OnboardingRouting : public movara::test_support::SignedInTest {
protected:
    movara::test_support::AppTableFixture table{false, MovaraAppId::HOLMGARD};
    PageCatalog catalog = movara::test_support::standInCatalog();
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    std::unique_ptr<AuthSignInAccount> account;
    std::unique_ptr<AppRouter> router;
    int reports = 0;

    void SetUp() override
    {
        SignedInTest::SetUp();
        account = std::make_unique<AuthSignInAccount>(authState());
        addOnboardingPages(catalog, [this] {
            SignInRoutes routes;
            routes.push = [this](const std::string &route, bool shouldPop) {
                if (route == LandingRoute::kName)
                    router->navigator()->push(LandingRoute(shouldPop));
                else
                    router->navigator()->push(SignUpRoute(shouldPop));
            };
            OnboardingServices made{*account, dialogs, Texts::instance(), routes, {}, false, {}, {}, {}};
            made.reportPresentLandingPage = [this] { ++reports; };
            return made;
        });
        router = std::make_unique<AppRouter>(table.globals, table.edition, table.session, catalog);
    }
    void TearDown() override
    {
        router.reset();
        SignedInTest::TearDown();
    }

    RoutedPage *top() const { return router->navigator()->stack().back(); }
    Jory5OnboardingViewModel *carousel() const
    {
        return qobject_cast<Jory5OnboardingViewModel *>(router->navigator()->stack().front()->properties()["model"].value<QObject *>());
    }
};

TEST_F(Jory5OnboardingRouting, TheSignedOutStartIsTheCarouselThatLeadsToTheEditionsSignInPages)
{
    router->navigate(std::string("/"));
    ASSERT_EQ(router->navigator()->stack().size(), 1u);
    EXPECT_EQ(top()->routeName(), "Jory5OnboardingRoute");
    EXPECT_EQ(top()->url(), QUrl("qrc:/qt/qml/Movara/Onboarding/Jory5OnboardingPage.qml"));
    ASSERT_TRUE(carousel());
    EXPECT_EQ(reports, 1);

    carousel()->openLogin();
    ASSERT_EQ(router->navigator()->stack().size(), 2u);
    EXPECT_EQ(top()->routeName(), "LandingRoute");
    EXPECT_EQ(top()->url(), QUrl("qrc:/qt/qml/Movara/Onboarding/LandingPage.qml")) << "the client landing page";
    router->navigator()->pop();

    for (int page = 1; page <= 3; ++page)
        carousel()->setCurrentIndex(page);
    carousel()->mainAction();
    ASSERT_EQ(router->navigator()->stack().size(), 2u);
    EXPECT_EQ(top()->routeName(), "SignUpRoute");
    EXPECT_EQ(top()->url(), QUrl("qrc:/qt/qml/Movara/Onboarding/SignUpPage.qml"));
    EXPECT_EQ(carousel()->currentIndex(), 3) << "going back returns to the carousel's last page";
}

} // namespace
} // namespace movara::onboarding
