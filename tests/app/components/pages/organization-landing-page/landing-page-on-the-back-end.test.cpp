// The landing page editor over the embedded back end: a coach's sections and their order are stored and
// found again, and the page of another organisation stays closed to them.
#include "app/blocs/signed-in-fixture.h"

#include "api/firestore/business.h"
#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"
#include "components/pages/organization-landing-page/sections/content-edit.view-model.h"

namespace movara::landing {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;
using movara::test_support::waitUntil;

class LandingPageOnTheBackEnd : public movara::test_support::SignedInTest {
protected:
    QStringList problems;

    void signInCoach(const std::string &email, const std::string &organization)
    {
        const std::string uid = signUpAccount(email);
        serverSet("Organizations/" + organization, {{"name", organization}});
        serverSet("Users/" + uid, {{"organizationId", organization}, {"isCoach", true}, {"username", "Coach"}});
        ASSERT_TRUE(waitUntil([&] { return OrganizationState::instance().organizationId() == organization && authState().isCoach(); }));
    }

    static std::optional<OrganizationLandingPage> &held() { return OrganizationState::instance().landingPage(); }

    LandingEditorServices editorServices()
    {
        return LandingEditorServices{
            .landingPage = [] () -> std::optional<OrganizationLandingPage> & { return held(); },
            .saveLandingPage = [] { return OrganizationState::instance().saveLandingPage(); },
            .showMessage = [this](const QString &m) { problems << m; },
            .showSuccess = [](const QString &) {},
            .showError = [this](const QString &m) { problems << m; },
            .pickImage = [] { return QtFuture::makeReadyFuture(std::optional<PickedFile>(PickedFile{"/tmp/gym.jpg", "gym.jpg", 1})); },
            .pickImages = [] { return QtFuture::makeReadyFuture(std::vector<PickedFile>{}); },
            .upload = [](const QString &, const std::string &) { return QtFuture::makeReadyFuture(std::string("https://cdn.test/gym.jpg")); },
            .close = [] {},
        };
    }

    std::unique_ptr<OrganizationLandingEditPageViewModel> makeList(std::function<void(const std::string &)> editor)
    {
        auto list = std::make_unique<OrganizationLandingEditPageViewModel>(OrganizationLandingEditPageViewModel::Services{
            .landingPage = [] () -> std::optional<OrganizationLandingPage> & { return held(); },
            .fetchLandingPage =
                [] { return OrganizationState::instance().fetchLandingPage().then([](const std::optional<OrganizationLandingPage> &) {}); },
            .saveLandingPage = [] { return OrganizationState::instance().saveLandingPage(); },
            .organization = [] { return OrganizationState::instance().organization(); },
            .savePublic = [](bool) { return QtFuture::makeReadyFuture(); },
            .logEvent = [](const std::string &, const Json &) {},
            .showSuccess = [](const QString &) {},
            .showErrorSnackbar = [this](const QString &m) { problems << m; },
            .showError = [this](const QString &m) { problems << m; },
            .showAlert = [](const QString &, const QString &, const QString &) {},
            .copyText = [](const QString &) {},
            .openExternal = [](const QString &) {},
            .publicBaseAddress = "https://coach.example",
            .chooseSection = [](const std::vector<SectionOption> &) { return QtFuture::makeReadyFuture(std::optional<std::string>()); },
            .confirmRemove = [] { return QtFuture::makeReadyFuture(std::optional<bool>(true)); },
            .openSection =
                [editor](const std::string &key) {
                    editor(key);
                    return QtFuture::makeReadyFuture();
                },
            .openHeader = {},
            .nowMs = [] { return int64_t(1700000000000); },
        });
        settled(list->loaded());
        return list;
    }
};

TEST_F(LandingPageOnTheBackEnd, ACoachsNewSectionAndOrderAreFoundAgainOnReopening)
{
    signInCoach("coach@gym.test", "gym");
    auto list = makeList([this](const std::string &key) {
        LandingContentEditPageViewModel content(editorServices(), key.substr(std::string("content_").size()));
        content.setTitle("Our story");
        content.setBody("Founded in a garage.");
        content.chooseImage();
        drainEvents();
    });
    settled(list->addSection("content"));
    list->reorder(4, 0);
    ASSERT_TRUE(waitUntil([&] { return stored("OrganizationLandingPages/gym")["sectionOrder"].size() == 5; }));
    ASSERT_TRUE(waitUntil([&] { return stored("OrganizationLandingPages/gym")["sectionOrder"][0] == "content_1700000000000"; }));

    held().reset(); // as after a restart: nothing in memory
    auto reopened = makeList([](const std::string &) {});
    EXPECT_EQ(reopened->order(),
              (std::vector<std::string>{"content_1700000000000", "services", "expertise", "testimonials", "faqs"}));
    ASSERT_TRUE(held() && held()->contentSections);
    const OrganizationContentSection &content = held()->contentSections->front();
    EXPECT_EQ(content.title, "Our story");
    EXPECT_EQ(content.body, "Founded in a garage.");
    EXPECT_EQ(content.imageUrl, "https://cdn.test/gym.jpg");
    EXPECT_TRUE(problems.isEmpty()) << problems.join(", ").toStdString();
}

TEST_F(LandingPageOnTheBackEnd, ARemovedPlaceIsGoneFromTheStoredOrganisation)
{
    signInCoach("coach@gym.test", "gym");
    ASSERT_TRUE(waitUntil([] { return OrganizationState::instance().organization().has_value(); }));
    Organization placed = *OrganizationState::instance().organization();
    placed.address = "Alexanderplatz 1, Berlin";
    placed.latitude = 52.52;
    placed.longitude = 13.405;
    placed.tags = std::vector<std::string>{"Yoga"};
    settled(OrganizationState::instance().saveOrganization(placed));
    ASSERT_EQ(stored("Organizations/gym")["address"], "Alexanderplatz 1, Berlin");
    const std::optional<Organization> loaded = OrganizationState::instance().organization();
    Organization changed = *loaded;
    changed.address.reset();
    changed.latitude.reset();
    changed.longitude.reset();
    OrganizationState::instance().setOrgLocal(changed);
    settled(OrganizationState::instance().saveOrganization());
    const Json organization = stored("Organizations/gym");
    EXPECT_FALSE(organization.contains("address")) << organization.dump();
    EXPECT_FALSE(organization.contains("latitude"));
    EXPECT_FALSE(organization.contains("longitude"));
    EXPECT_EQ(organization["tags"], Json::array({"Yoga"})) << "the other fields are kept";
}

TEST_F(LandingPageOnTheBackEnd, ACoachOfAnotherOrganisationCannotWriteTheLandingPage)
{
    serverSet("OrganizationLandingPages/rival", {{"sectionOrder", Json::array({"faqs"})}});
    signInCoach("coach@gym.test", "gym");
    OrganizationLandingPage page;
    page.sectionOrder = std::vector<std::string>{"services"};
    EXPECT_ANY_THROW(settled(firestore::saveOrganizationLandingPage("rival", page)));
    Organization rivalOrganization;
    rivalOrganization.id = "rival";
    rivalOrganization.isPublicLandingPage = true;
    EXPECT_ANY_THROW(settled(firestore::saveOrganization(rivalOrganization))) << "nor its public switch";
    bool done = false;
    Json rival;
    backend.run<int>(
        [this, &rival] {
            const auto document = backend.documents().getAsServer("OrganizationLandingPages/rival");
            rival = document ? document->data : Json();
            return 0;
        },
        [&done](int) { done = true; }, [&done](const backend::BackendError &) { done = true; });
    ASSERT_TRUE(waitUntil([&done] { return done; }));
    EXPECT_EQ(rival["sectionOrder"], Json::array({"faqs"}));
}

} // namespace
} // namespace movara::landing
