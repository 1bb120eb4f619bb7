#include "app-services.h"

#include "api/firestore/_base.h"
#include "blocs/organization.state.h"
#include "utils/app-themes.h"

#include "embedding/messenger-hub.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace movara;

TEST(AppServices, SetsTheEditionFirstAndGivesRecordsTheirServicesWhileItLives)
{
    embedding::MessengerHub hub;
    {
        AppServices services(hub.hostMessenger(), Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true});
        EXPECT_EQ(services.editionGlobals.movaraAppId(), MovaraAppId::MOVARA);
        EXPECT_EQ(services.editionGlobals.backend, AppBackend::dataConnect);
        EXPECT_TRUE(services::isCoachingPlatform());

        EXPECT_FALSE(services::useLbs());
        services.settings.setUseLbs(true);
        EXPECT_TRUE(services::useLbs());
        EXPECT_EQ(modelServices().settings, &services.settings);
        EXPECT_NE(modelServices().log, nullptr);
        EXPECT_EQ(modelServices().organization, &OrganizationState::scope());
        EXPECT_EQ(&firestore::database(), &services.documents);
        EXPECT_EQ(services::text("routine.restAsNeeded"), "Rest as needed") << "records read the text tree";
        EXPECT_EQ(services::text("routine.noSuchKey"), "routine.noSuchKey");
    }
    EXPECT_EQ(modelServices().settings, nullptr);
    EXPECT_FALSE(services::isCoachingPlatform());
}

TEST(AppServices, InstallsTheNamedStaticInstancesWhileItLives)
{
    embedding::MessengerHub hub;
    {
        AppServices services(hub.hostMessenger(), Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true});
        EXPECT_EQ(&FutureTimer::instance(), &services.timer);
        EXPECT_EQ(&OrganizationState::instance(), &services.organization());
        EXPECT_EQ(&KitServices::current(), &services.kit);
        EXPECT_EQ(KitServices::current().pullZoneDomain(), "b-cdn.net") << "the deployment's CDN domain by default";
        EXPECT_EQ(KitServices::current().contentPlaceholder(), QUrl("qrc:/assets/images/rings.JPG"));
        EXPECT_TRUE(QFile::exists(":/assets/images/rings.JPG")) << "the placeholder picture is built in";

        services.organization().setOrganizationId("org1");
        EXPECT_EQ(services::currentOrganizationId(), "org1");
        OrganizationState::reset();
        EXPECT_EQ(&OrganizationState::instance(), &services.organization()) << "the reset instance is the services'";
        EXPECT_FALSE(services::currentOrganizationId());
    }
    EXPECT_EQ(FutureTimer::Instance::find(), nullptr);
    EXPECT_EQ(OrganizationState::Instance::find(), nullptr);
    EXPECT_FALSE(services::currentOrganizationId()) << "no organisation once the services are gone";
}

TEST(AppServices, TheLookFollowsTheConfigurationAcrossResetsAndTheSelectedBrightness)
{
    embedding::MessengerHub hub;
    AppServices services(hub.hostMessenger(), Edition{MovaraAppId::MOVARA, AppBackend::dataConnect, true});
    EXPECT_EQ(&AuthState::instance(), &services.auth());
    EXPECT_EQ(modelServices().user, &services.auth());

    AppTheme organizationTheme = themes::tormund();
    organizationTheme.allowThemeSelection = false;
    organizationTheme.brightness = Brightness::light;
    services.config().setAppTheme(organizationTheme);
    EXPECT_EQ(services.theme.appTheme(), organizationTheme);
    EXPECT_FALSE(services.theme.isDark()) << "a theme without selection brings its brightness";

    services.resets.resetAll();
    EXPECT_EQ(services.theme.appTheme(), themes::movara()) << "a fresh configuration starts on the edition's theme";
    services.config().setAppTheme(themes::quillon());
    EXPECT_EQ(services.theme.appTheme(), themes::quillon()) << "and the look follows the fresh one";
}
