#pragma once

#include "app/blocs/signed-in-fixture.h"

#include "host/services/data-connect/data-connect.service.h"
#include "sdk/data-connect.h"
#include "sdk/service-channel.h"

#include <memory>
#include <string>

namespace movara::test_support {

/// A signed-in App whose relational operations reach the embedded back end over the channel, as the host
/// carries them, and that signs in coaches of fixture organisations.
class RelationalSignedInTest : public SignedInTest {
protected:
    std::shared_ptr<host::DataConnectService> relational = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel relationalChannel{appMessenger, dataconnect::ChannelTransport::kChannel};
    dataconnect::ChannelTransport relationalTransport{relationalChannel};

    void SetUp() override
    {
        SignedInTest::SetUp();
        dataconnect::DataConnect::setTransport(&relationalTransport);
    }
    void TearDown() override
    {
        dataconnect::DataConnect::setTransport(nullptr);
        SignedInTest::TearDown();
    }

    /// Signs up a coach of the organisation; waits until the organisation is selected.
    std::string signInCoach(const std::string &email, const std::string &organization)
    {
        const std::string uid = signUpAccount(email);
        serverSet("Organizations/" + organization, {{"name", organization}});
        serverSet("Users/" + uid, {{"organizationId", organization}, {"isCoach", true}, {"username", "Coach"}});
        EXPECT_TRUE(waitUntil([&] { return OrganizationState::instance().organizationId() == organization && authState().isCoach(); }));
        UsersState::reset();
        return uid;
    }
};

} // namespace movara::test_support
