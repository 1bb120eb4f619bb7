#include "backend-services-fixture.h"

#include "host/services/core/core.service.h"
#include "sdk/service-channel.h"

using namespace movara;
using movara::test_support::settled;
using movara::test_support::BackendServicesTest;

namespace {

class CoreServiceTest : public BackendServicesTest {
protected:
    std::shared_ptr<host::CoreService> service = host::CoreService::create(hub.hostMessenger(), backend);
    ServiceChannel core{appMessenger, host::CoreService::kChannel};

    QFuture<Json> initialize(const std::string &apiKey, const std::string &bucket, const std::string &projectId = "p")
    {
        return core.call("initializeApp",
                         Json{{"options", {{"apiKey", apiKey}, {"storageBucket", bucket}, {"projectId", projectId}}}});
    }
};

TEST_F(CoreServiceTest, TheDefaultAppMayBeInitialisedAgainOnlyWithItsKeyAndBucket)
{
    EXPECT_EQ(settled(initialize("key-1", "bucket-1"))["name"], "[DEFAULT]");
    EXPECT_EQ(settled(initialize("key-1", "bucket-1", "other"))["name"], "[DEFAULT]")
        << "other options than the key and the bucket are the same app";
    EXPECT_EQ(failureCode(initialize("key-2", "bucket-1")), "duplicate-app");
    EXPECT_EQ(failureCode(initialize("key-1", "bucket-2")), "duplicate-app");
    EXPECT_EQ(failureCode(core.call("initializeApp", Json{{"name", "second"}, {"options", Json::object()}})),
              "invalid-argument");
}

} // namespace
