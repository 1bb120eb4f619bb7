#include "signed-in-fixture.h"

#include <QThread>

#include <algorithm>

using namespace movara;
using movara::testing::settled;
using movara::testing::SignedInTest;
using movara::testing::waitUntil;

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
    movara::testing::drainEvents();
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
    EXPECT_EQ(page.back().type, "user.signup");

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

} // namespace
