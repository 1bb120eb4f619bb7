#include "signed-in-fixture.h"

#include "api/dataconnect/users-db-dataconnect.h"
#include "api/firestore/social.h"
#include "host/services/data-connect/data-connect.service.h"
#include "sdk/service-channel.h"

#include "embedding/standard-method-codec.h"

#include <QThread>

#include <algorithm>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::SignedInTest;
using movara::test_support::waitUntil;

namespace {

using UsersStateTest = SignedInTest;

TEST_F(UsersStateTest, LooksUsersUpByIdOrEmailAndCachesThem)
{
    const std::string uid = signUpAccount("fay@example.com");
    serverSet("Users/" + uid, {{"email", "fay@example.com"}, {"username", "Fay"}});
    ASSERT_TRUE(waitUntil([&] { return authState().hasUser(); }));
    UsersState::reset();
    UsersState &users = UsersState::instance();

    EXPECT_FALSE(settled(users.getUser(std::nullopt))) << "neither id nor e-mail gives none";
    EXPECT_FALSE(settled(users.getUser("nobody")));
    const auto byEmail = settled(users.getUser(std::nullopt, std::string("fay@example.com")));
    ASSERT_TRUE(byEmail);
    EXPECT_EQ(byEmail->uid, uid);
    ASSERT_TRUE(users.getUserById(uid));
    EXPECT_EQ(users.getUserById(uid)->username, "Fay");
    EXPECT_EQ(users.users().size(), 1u);
}

TEST_F(UsersStateTest, UserEventsArePagedNewestFirstUntilAnEmptyPage)
{
    settled(authState().signUpEmail("gil@example.com", "secret-password-1", "Gil", false));
    ASSERT_TRUE(waitUntil([&] { return startUpLoads == 1; }));
    ASSERT_TRUE(waitUntil([&] { return authState().hasUser(); }));
    movara::test_support::drainEvents();
    for (int i = 0; i < 3; ++i)
        settled(UsersEventState::instance().emitProgramCreated(Json{{"n", i}}));
    const auto written = UsersEventState::instance().userEvents();
    EXPECT_EQ(std::count_if(written.begin(), written.end(), [](const UserEvent &e) { return e.type == "program.created"; }), 3);

    // A fresh holder's cursor starts now, so everything written before is paged in.
    QThread::msleep(2);
    UsersEventState::reset();
    UsersEventState &events = UsersEventState::instance();
    settled(events.fetchUserEvents());
    const auto page = events.userEvents();
    ASSERT_EQ(page.size(), 4u) << "the sign-up event and three programs";
    EXPECT_FALSE(events.lastPageEmpty());
    EXPECT_EQ(events.cursorDate(), page.back().date);
    EXPECT_TRUE(std::is_sorted(page.begin(), page.end(),
                               [](const UserEvent &a, const UserEvent &b) { return a.date > b.date; }))
        << "newest first";
    EXPECT_EQ(std::count_if(page.begin(), page.end(), [](const UserEvent &e) { return e.type == "user.signup"; }), 1);

    const int64_t cursor = events.cursorDate();
    settled(events.fetchUserEvents());
    EXPECT_TRUE(events.lastPageEmpty());
    EXPECT_EQ(events.cursorDate(), cursor);
}

TEST_F(UsersStateTest, EventsOfTheSignedInUserNeedTheirDocument)
{
    EXPECT_THROW(settled(UsersEventState::instance().emitProgramSaved()), std::runtime_error);
    settled(UsersEventState::instance().emitProgramCreated(Json::object())); // logged, never fails
}

TEST_F(UsersStateTest, FetchesTheOrganisationsUsersOnceAndFollowsItsCoaches)
{
    const std::string uid = signUpAccount("hal@example.com");
    serverSet("Organizations/org1", {{"name", "One"}});
    serverSet("Users/" + uid, {{"email", "hal@example.com"}, {"organizationId", "org1"}, {"isCoach", true},
                               {"updateDate", 5}});
    serverSet("Users/client1", {{"email", "c1@example.com"}, {"organizationId", "org1"}, {"updateDate", 4},
                               {"user_image_url", "https://cdn.example/cleo.png"}});
    serverSet("Users/stranger", {{"email", "s@example.com"}, {"organizationId", "org2"}, {"updateDate", 6}});
    ASSERT_TRUE(waitUntil([] { return OrganizationState::instance().hasOrganization(); }));
    UsersState::reset();
    UsersState &users = UsersState::instance();

    const auto first = settled(users.fetchUsers());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 2u) << "only the organisation's users";
    EXPECT_EQ(users.getUserById("client1")->userImageUrl, "https://cdn.example/cleo.png") << "snake-case keys are read";

    serverSet("Users/client2", {{"organizationId", "org1"}, {"updateDate", 3}});
    User added;
    added.uid = "local";
    users.addUser(added);
    const auto second = settled(users.fetchUsers());
    EXPECT_EQ(second->size(), 3u) << "the cache, with what was added since, and nothing new from the store";

    auto coaches = users.listenCoaches();
    ASSERT_TRUE(waitUntil([&] { return users.coaches().size() == 1; }));
    EXPECT_EQ(users.coaches().front().uid, uid);

    settled(users.archiveUser("client1"));
    EXPECT_FALSE(users.getUserById("client1"));
    EXPECT_EQ(stored("Users/client1")["isArchived"], true);
}

/// The users holder with the coaching platform's relational database behind the channel, as the App runs it.
class UsersOnTheCoachingPlatform : public SignedInTest {
protected:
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

    std::shared_ptr<host::DataConnectService> relational = host::DataConnectService::create(hub.hostMessenger(), backend);
    ServiceChannel relationalChannel{appMessenger, dataconnect::ChannelTransport::kChannel};
    dataconnect::ChannelTransport relationalTransport{relationalChannel};
};

TEST_F(UsersOnTheCoachingPlatform, ArchivingMovesAClientBetweenTheCoachsListsAndBack)
{
    const std::string uid = signUpAccount("coach@example.com");
    serverSet("Organizations/org1", {{"name", "One"}});
    serverSet("Users/" + uid, {{"organizationId", "org1"}, {"isCoach", true}});
    serverSet("Users/client1", {{"organizationId", "org1"}, {"username", "Cleo"}});
    ASSERT_TRUE(waitUntil([] { return OrganizationState::instance().hasOrganization(); }));
    UsersState::reset();
    UsersState &users = UsersState::instance();
    const auto ids = [](const dataconnect::PaginatedResult<User> &page) {
        std::vector<std::string> result;
        for (const User &user : page.items)
            result.push_back(user.uid);
        return result;
    };
    EXPECT_EQ(ids(settled(dataconnect::fetchUsersPaginatedDataConnect(20, 0, true, std::nullopt))),
              std::vector<std::string>{"client1"});

    settled(users.archiveUser("client1"));
    EXPECT_TRUE(ids(settled(dataconnect::fetchUsersPaginatedDataConnect(20, 0, true, std::nullopt))).empty());
    EXPECT_EQ(ids(settled(dataconnect::fetchArchivedUsersPaginatedDataConnect(20, 0, true, std::nullopt))),
              std::vector<std::string>{"client1"});
    EXPECT_EQ(stored("Users/client1")["isArchived"], true);

    settled(users.unarchiveUser("client1"));
    EXPECT_EQ(settled(dataconnect::getTotalUserCountDataConnect()), 1);
}

// The chat and community pages come with "Conversations I: message threads, the thread list and the chat page";
// until then this is the path they read a peer's name and picture by:
// the member's threads, the partner in them, and the partner's record through the users holder.
TEST_F(UsersStateTest, AMemberSeesOnlyTheNameAndPictureOfAThreadPartnerOrPostAuthor)
{
    const std::string uid = signInMember("ivy@example.com", {{"username", "Ivy"}});
    serverSet("Users/kim", {{"organizationId", "org1"}, {"isCoach", true}, {"username", "Coach Kim"},
                            {"userImageUrl", "https://cdn.example/kim.png"}, {"email", "kim@example.com"},
                            {"weight", 80}, {"fcmTokens", {{"phone", "t1"}}}});
    serverSet("Users/lou", {{"organizationId", "org1"}, {"username", "Lou"}, {"age", 33}, {"coachUid", "kim"}});
    serverSet("MessageThreads/t1", {{"id", "t1"}, {"creatorUid", "kim"}, {"participantUids", {"kim", uid}}});
    serverSet("Posts/p1", {{"creatorUid", "lou"}, {"organizationId", "org1"}, {"title", "Hello"}});
    UsersState::reset();
    UsersState &users = UsersState::instance();

    const std::vector<MessageThread> threads = settled(firestore::getMessageThreadsForUser(uid));
    ASSERT_EQ(threads.size(), 1u);
    const auto &participants = threads.front().participantUids.value();
    const auto partner = std::find_if(participants.begin(), participants.end(), [&](const auto &p) { return p != uid; });
    ASSERT_NE(partner, participants.end());
    const std::optional<User> coach = settled(users.getUser(*partner));
    ASSERT_TRUE(coach);
    EXPECT_EQ(coach->uid, "kim");
    EXPECT_EQ(coach->username, "Coach Kim");
    EXPECT_EQ(coach->userImageUrl, "https://cdn.example/kim.png");
    EXPECT_EQ(coach->toJson(), (Json{{"username", "Coach Kim"}, {"userImageUrl", "https://cdn.example/kim.png"}}))
        << "nothing but what the pages show";

    const std::optional<Post> post = settled(firestore::fetchPost("p1"));
    ASSERT_TRUE(post && post->creatorUid);
    const std::optional<User> author = settled(users.getUser(*post->creatorUid));
    ASSERT_TRUE(author);
    EXPECT_EQ(author->toJson(), (Json{{"username", "Lou"}}));

    User renamed = *author;
    renamed.username = "pwned";
    EXPECT_EQ(movara::test_support::failureOf<embedding::PlatformException>(users.updateUser(renamed)).code(), "permission-denied");
    Json storedLou;
    backend.run<Json>([this] { return backend.documents().getAsServer("Users/lou")->data; },
                      [&](const Json &data) { storedLou = data; }, [](const backend::BackendError &) {});
    ASSERT_TRUE(waitUntil([&] { return !storedLou.is_null(); }));
    EXPECT_EQ(storedLou["username"], "Lou");
}

TEST_F(UsersStateTest, CoachesNeedASelectedOrganisation)
{
    EXPECT_THROW(UsersState::instance().listenCoaches(), std::runtime_error);
}

struct InviteCase {
    const char *name;
    const char *code;
    const char *message;
    const char *shown; // "" for the default error
};

class InviteFailure : public ::testing::TestWithParam<InviteCase> {};

TEST_P(InviteFailure, ShowsItsOwnTextOnlyForAClientOfAnotherOrganisation)
{
    const embedding::PlatformException refusal(GetParam().code, std::string(GetParam().message));
    EXPECT_EQ(UsersState::inviteFailureText(refusal).value_or(""), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , InviteFailure,
    ::testing::Values(InviteCase{"otherOrganisation", "failed-precondition", "User belongs to a different organization",
                                 "User belongs to a different organization"},
                      InviteCase{"otherPrecondition", "failed-precondition", "Seat limit reached", ""},
                      InviteCase{"otherCode", "permission-denied", "different organization", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
