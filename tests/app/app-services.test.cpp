#include "app-services.h"

#include "api/firestore/_base.h"
#include "blocs/organization.state.h"

#include "embedding/messenger-hub.h"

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
    }
    EXPECT_EQ(modelServices().settings, nullptr);
    EXPECT_FALSE(services::isCoachingPlatform());
}
