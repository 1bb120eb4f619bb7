#include "signed-in-fixture.h"

#include "api/firestore/users.h"
#include "utils/app-themes.h"

#include <QSignalSpy>

#include <set>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::SignedInTest;
using movara::test_support::waitUntil;

namespace {

using AuthStateTest = SignedInTest;

TEST_F(AuthStateTest, SignUpCreatesTheUserDocumentAndItsEventAndResetsOnce)
{
    preferences.values["LOCAL_QUESTIONNAIRE"] = std::string(R"({"goal":"strength"})");
    settled(settings.loadPreferences());
    QSignalSpy announced(&authState(), &AuthState::userChanged);

    settled(authState().signUpEmail("ann@example.com", "secret-password-1", "Ann", true));

    const std::string uid = *authState().uid();
    ASSERT_TRUE(authState().user());
    EXPECT_EQ(authState().user()->username, "Ann");
    EXPECT_EQ(authState().user()->optingEmailUpdates, true);
    const Json document = stored("Users/" + uid);
    EXPECT_EQ(document["email"], "ann@example.com");
    EXPECT_FALSE(document.contains("isCoach")) << "roles are the server's to write";
    EXPECT_FALSE(preferences.values.count("LOCAL_QUESTIONNAIRE"));

    ASSERT_TRUE(waitUntil([&] { return startUpLoads == 1; }));
    EXPECT_EQ(resetLog, (std::vector<std::string>{"organization", "userEvents", "users", "load signed in"}))
        << "signing in from signed out resets every holder once, in order, and then loads into the fresh ones";
    EXPECT_GE(announced.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return UsersState::instance().getUserById(uid).has_value(); }))
        << "the user document reaches the user cache";
}

TEST_F(AuthStateTest, SignOutClearsTheUserAndTheLocalQuestionnaireAndResetsAgain)
{
    const std::string uid = signUpAccount("bo@example.com");
    serverSet("Users/" + uid, {{"email", "bo@example.com"}, {"username", "Bo"}});
    ASSERT_TRUE(waitUntil([&] { return authState().hasUser(); }));
    preferences.values["LOCAL_QUESTIONNAIRE"] = std::string(R"({"meta": {"age": 34, "weight": 80}})");
    settled(settings.loadPreferences());
    ASSERT_TRUE(settings.localQuestionnaire());
    resetLog.clear();

    settled(authState().logout());
    ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
    EXPECT_FALSE(authState().user());
    EXPECT_FALSE(settings.localQuestionnaire()) << "the next user of the device does not start from these answers";
    EXPECT_FALSE(preferences.values.count("LOCAL_QUESTIONNAIRE"));
    EXPECT_EQ(resetLog, (std::vector<std::string>{"organization", "userEvents", "users", "organization", "userEvents",
                                                  "users", "load signed out"}))
        << "sign-out resets itself, then once more when the service reports it";
    EXPECT_EQ(startUpLoads, 2);
}

TEST_F(AuthStateTest, ALoginAnswersSuccessOnlyOnceTheAccountIsSignedIn)
{
    const std::string uid = signUpAccount("di@example.com");
    settled(authState().logout());
    ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));

    // The sign-in pages route on this answer at once; several rounds give a late account change its chance.
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(settled(authState().login("di@example.com", "secret-password-1")), "SUCCESS");
        EXPECT_EQ(authState().uid(), uid) << "round " << round;
        settled(authState().logout());
        ASSERT_TRUE(waitUntil([&] { return !authState().isSignedIn(); }));
    }
    EXPECT_NE(settled(authState().login("di@example.com", "wrong-password-1")), "SUCCESS");
    EXPECT_FALSE(authState().isSignedIn());
}

TEST_F(AuthStateTest, FirstLoginOfAClientIsSavedOnceAndSelectsItsOrganisation)
{
    AppTheme theme = themes::quillon();
    theme.allowThemeSelection = false;
    theme.brightness = Brightness::light;
    Json organizationDocument = Organization::create(theme).toJson();
    organizationDocument["name"] = "Studio One";
    serverSet("Organizations/org1", organizationDocument);
    const std::string uid = signUpAccount("cy@example.com");
    serverSet("Users/" + uid, {{"email", "cy@example.com"}, {"firstLogin", true}, {"organizationId", "org1"}});

    ASSERT_TRUE(waitUntil([&] { return OrganizationState::instance().hasOrganization(); }));
    EXPECT_EQ(OrganizationState::instance().organizationId(), "org1");
    EXPECT_EQ(OrganizationState::instance().organization()->name, "Studio One");
    EXPECT_EQ(ConfigState::instance().appTheme().displayName, "Organization") << "the organisation's theme applies";
    EXPECT_EQ(settings.selectedTheme(), BrightnessSelection::light);
    EXPECT_EQ(std::get<std::string>(preferences.values.at("orgId")), "org1");

    EXPECT_TRUE(authState().showFirstLoginDialog());
    ASSERT_TRUE(waitUntil([&] { return stored("Users/" + uid).value("firstLogin", true) == false; }));
    EXPECT_EQ(authState().user()->firstLogin, false);
}

TEST_F(AuthStateTest, AnotherOrganisationInTheUserDocumentResetsBeforeSelectingIt)
{
    serverSet("Organizations/org1", {{"name", "One"}});
    serverSet("Organizations/org2", {{"name", "Two"}});
    const std::string uid = signUpAccount("di@example.com");
    serverSet("Users/" + uid, {{"email", "di@example.com"}, {"organizationId", "org1"}});
    ASSERT_TRUE(waitUntil([&] { return OrganizationState::instance().hasOrganization(); }));
    resetLog.clear();

    serverSet("Users/" + uid, {{"organizationId", "org2"}});
    ASSERT_TRUE(waitUntil([&] { return OrganizationState::instance().organization() &&
                                       OrganizationState::instance().organization()->name == "Two"; }));
    EXPECT_EQ(resetLog, (std::vector<std::string>{"organization", "userEvents", "users"}));
}

TEST_F(AuthStateTest, ProfileSettersSaveOnlyChangesAndReportAFailedWrite)
{
    const std::string uid = signUpAccount("ed@example.com");
    serverSet("Users/" + uid, {{"email", "ed@example.com"}, {"age", 30}});
    ASSERT_TRUE(waitUntil([&] { return authState().hasUser(); }));

    settled(authState().setGender(2));
    settled(authState().blockUser("troll"));
    EXPECT_EQ(stored("Users/" + uid)["gender"], 2);
    EXPECT_EQ(stored("Users/" + uid)["blockedUserIds"], Json::array({"troll"}));

    // Without the documents service every write fails: a setter must not report it as done.
    documentsService.reset();
    settled(authState().setAge(30)); // unchanged: nothing is written
    EXPECT_THROW(settled(authState().setAge(31)), std::exception);
}

TEST_F(AuthStateTest, SavingWithoutAUserDocumentFails)
{
    EXPECT_THROW(settled(authState().saveUserChanges()), std::runtime_error);
}

TEST(AuthStateNonce, Has32CharactersOfTheAlphabetWithoutCapitalW)
{
    std::set<char> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string nonce = AuthState::generateNonce();
        ASSERT_EQ(nonce.size(), 32u);
        for (char c : nonce) {
            EXPECT_NE(std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._").find(c),
                      std::string::npos);
            seen.insert(c);
        }
    }
    EXPECT_GT(seen.size(), 40u) << "drawn over the whole alphabet";
    EXPECT_EQ(AuthState::sha256ofString("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
