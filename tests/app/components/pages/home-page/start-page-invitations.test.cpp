// A coach's invitation of an existing account, as its person meets it on the start page: shown while it
// waits, and accepted there into the organisation, over the embedded back end.
#include "app/blocs/signed-in-fixture.h"

#include "components/pages/home-page/start-page-invitations.h"
#include "host/services/functions/functions.service.h"
#include "support/event-loop.h"

using namespace movara;
using movara::test_support::waitUntil;

namespace {

class StartPageInvitations : public movara::test_support::SignedInTest {
protected:
    std::shared_ptr<host::FunctionsService> functionsService = host::FunctionsService::create(hub.hostMessenger(), backend);

    std::unique_ptr<MovaraStartPageViewModel> startPage()
    {
        MovaraStartPageViewModel::Services services;
        services.signedInUid = [this] { return authState().uid(); };
        useBackEndInvitations(services);
        return std::make_unique<MovaraStartPageViewModel>(std::move(services));
    }

    /// Lea trains on her own, signed in; a coach of org1 asked her to join it.
    std::string leaInvited()
    {
        serverSet("Organizations/org1", {{"name", "Studio One"}});
        const std::string lea = signUpAccount("lea@example.com");
        serverSet("Users/" + lea, {{"email", "lea@example.com"}, {"username", "Lea"}});
        serverSet("OrganizationInvitations/org1_" + lea, {{"uid", lea}, {"organizationId", "org1"}, {"organizationName", "Studio One"},
                                                          {"coachUid", "kim"}, {"coachName", "Kim"}});
        EXPECT_TRUE(waitUntil([&] { return authState().hasUser(); }));
        return lea;
    }
};

TEST_F(StartPageInvitations, AnAcceptedInvitationMakesTheUserAMemberOfItsOrganisation)
{
    const std::string lea = leaInvited();
    const auto page = startPage();
    ASSERT_TRUE(waitUntil([&] { return page->invitations().size() == 1; }));
    const QVariantMap shown = page->invitations().front().toMap();
    EXPECT_EQ(shown["title"], "Studio One");
    EXPECT_EQ(shown["subtitle"], "Kim invites you to join");
    EXPECT_FALSE(authState().user()->organizationId);

    page->acceptInvitation(0);
    EXPECT_TRUE(page->answering());
    ASSERT_TRUE(waitUntil([&] { return authState().user()->organizationId == std::optional<std::string>("org1"); }));
    EXPECT_TRUE(waitUntil([] { return OrganizationState::instance().organizationId() == std::optional<std::string>("org1"); }));
    EXPECT_TRUE(waitUntil([&] { return page->invitations().isEmpty() && !page->answering(); }));
    EXPECT_TRUE(page->errorText().isEmpty());
    EXPECT_EQ(authState().user()->coachUid, "kim");
}

TEST_F(StartPageInvitations, ADeclinedInvitationGoesAndAnotherAccountSeesNoneOfIt)
{
    const std::string lea = leaInvited();
    const auto page = startPage();
    ASSERT_TRUE(waitUntil([&] { return page->invitations().size() == 1; }));
    page->declineInvitation(0);
    ASSERT_TRUE(waitUntil([&] { return page->invitations().isEmpty() && !page->answering(); }));
    EXPECT_FALSE(authState().user()->organizationId);

    // Asked again, Lea sees it at once; whoever signs in next follows their own invitations, of which there are none.
    serverSet("OrganizationInvitations/org1_" + lea, {{"uid", lea}, {"organizationId", "org1"}, {"coachName", "Kim"}});
    ASSERT_TRUE(waitUntil([&] { return page->invitations().size() == 1; }));
    signUpAccount("max@example.com");
    page->followInvitations();
    EXPECT_TRUE(page->invitations().isEmpty());
    test_support::drainEvents();
    EXPECT_TRUE(page->invitations().isEmpty());
}

} // namespace
