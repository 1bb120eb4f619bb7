#include "signed-in-fixture.h"

#include "support/log-capture.h"
#include "utils/app-themes.h"

#include <QSignalSpy>

using namespace movara;
using movara::test_support::failureOf;
using movara::test_support::settled;
using movara::test_support::SignedInTest;
using movara::test_support::waitUntil;

namespace {

class OrganizationStateTest : public SignedInTest {
protected:
    OrganizationState &state() { return OrganizationState::instance(); }

    /// A signed-in coach of org1, who runs its record and its landing page, before anything is selected.
    void signInCoach()
    {
        serverSet("Organizations/org1", {{"name", "Studio One"}, {"logoUrl", "https://cdn.example/logo.png"}});
        const std::string uid = signUpAccount("member@example.com");
        serverSet("Users/" + uid, {{"email", "member@example.com"}, {"organizationId", "org1"}, {"isCoach", true}});
        ASSERT_TRUE(waitUntil([this] { return state().hasOrganization(); }));
        ASSERT_TRUE(waitUntil([this] { return state().organizationId() == "org1" && !state().isFetching(); }));
    }
};

TEST_F(OrganizationStateTest, SelectingTheHeldOrganisationAgainLoadsAndStoresNothing)
{
    signInCoach();
    preferences.values.erase("orgId");
    QSignalSpy emitted(&state(), &OrganizationState::organizationChanged);

    const auto held = settled(state().setOrgId("org1"));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->name, "Studio One");
    EXPECT_EQ(emitted.count(), 0);
    EXPECT_FALSE(preferences.values.count("orgId"));
}

TEST_F(OrganizationStateTest, AFailedLoadKeepsTheIdAndTheNextSelectionLoadsAgain)
{
    serverSet("Organizations/org1", {{"name", "Studio One"}});
    // Signed out, the organisation cannot be read.
    failureOf<std::exception>(state().setOrgId("org1"));
    EXPECT_EQ(state().organizationId(), "org1");
    EXPECT_FALSE(state().hasOrganization());
    EXPECT_FALSE(state().isFetching());

    const std::string uid = signUpAccount("late@example.com");
    serverSet("Users/" + uid, {{"organizationId", "org1"}});
    ASSERT_TRUE(waitUntil([this] { return OrganizationState::instance().hasOrganization(); }))
        << "the same id is fetched again once it can be read";
}

TEST_F(OrganizationStateTest, LandingPageNeedsASelectionAndSavesOnlyALoadedPage)
{
    EXPECT_FALSE(settled(state().fetchLandingPage())) << "nothing selected: no page, no call";
    EXPECT_STREQ(failureOf<std::runtime_error>(state().saveLandingPage()).what(), "Organization ID is not set");

    signInCoach();
    settled(state().saveLandingPage()); // nothing loaded: nothing saved
    EXPECT_TRUE(stored("OrganizationLandingPages/org1").is_null());

    const auto page = settled(state().fetchLandingPage());
    ASSERT_TRUE(page) << "an organisation without a page gets an empty one";
    state().landingPage()->sectionOrder = std::vector<std::string>{"header", "faqs"};
    settled(state().saveLandingPage());
    EXPECT_EQ(stored("OrganizationLandingPages/org1")["sectionOrder"], Json::array({"header", "faqs"}));
    EXPECT_EQ(settled(state().fetchLandingPage())->sectionOrder, (std::vector<std::string>{"header", "faqs"}));
}

TEST_F(OrganizationStateTest, SavingTheHeldOrganisationWritesAndAnnouncesIt)
{
    signInCoach();
    QSignalSpy emitted(&state(), &OrganizationState::organizationChanged);
    settled(state().saveOrganization()); // nothing given: the held one
    EXPECT_EQ(emitted.count(), 1);
    EXPECT_EQ(stored("Organizations/org1")["name"], "Studio One");
}

TEST_F(OrganizationStateTest, ClearingTheSelectionBringsBackTheEditionsThemeAndTheUsersBrightness)
{
    // As when creating an organisation fails: its theme was shown while it was being made.
    settings.setSelectTheme(BrightnessSelection::light);
    Organization made;
    made.id = "new-org";
    made.name = "Dark Studio";
    AppTheme dark = themes::quillon();
    dark.allowThemeSelection = false;
    dark.brightness = Brightness::dark;
    made.theme = dark;
    state().setOrgLocal(made);
    ASSERT_EQ(ConfigState::instance().appTheme(), dark);
    ASSERT_EQ(settings.selectedTheme(), BrightnessSelection::dark);

    state().clearSelection();
    EXPECT_EQ(ConfigState::instance().appTheme(), themes::movara()) << "the edition's own theme";
    EXPECT_EQ(settings.selectedTheme(), BrightnessSelection::light) << "the user's own choice";
    EXPECT_FALSE(state().organizationId());
}

// What follows a new selection runs once per change of the id, in the order the steps were first named; a
// failing step is logged, ends the block and does not reach the selection.
TEST_F(OrganizationStateTest, EachChangeOfTheSelectionRunsTheOrganisationDataStepsOnce)
{
    std::vector<std::string> ran;
    bool threadsFail = false;
    state().setOrganizationDataStep("schedules", [&ran] { ran.push_back("schedules old"); });
    state().setOrganizationDataStep("messageThreads", [&] {
        ran.push_back("threads");
        if (threadsFail)
            throw std::runtime_error("listener refused");
    });
    state().setOrganizationDataStep("schedules", [&ran] { ran.push_back("schedules"); });

    Organization one;
    one.id = "org1";
    state().setOrgLocal(one);
    state().setOrgLocal(one);
    EXPECT_EQ(ran, (std::vector<std::string>{"schedules", "threads"})) << "once for the one change, named order kept";

    ran.clear();
    threadsFail = true;
    test_support::LogCapture log;
    state().setOrganizationDataStep("audit", [&ran] { ran.push_back("after the failure"); });
    EXPECT_NO_THROW(state().clearSelection());
    EXPECT_EQ(ran, (std::vector<std::string>{"schedules", "threads"}));
    EXPECT_TRUE(log.has("Error fetching organization data"));
    EXPECT_FALSE(state().organizationId()) << "the clearing itself went through";
}

TEST_F(OrganizationStateTest, ResetForgetsTheSelectionAndTheConfiguration)
{
    signInCoach();
    ConfigState *before = &ConfigState::instance();
    OrganizationState::reset();
    EXPECT_FALSE(OrganizationState::instance().organizationId());
    EXPECT_FALSE(services::currentOrganizationId());
    EXPECT_NE(&ConfigState::instance(), before);
}

} // namespace
