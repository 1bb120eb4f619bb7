// The landing page editor and the coaching map over the embedded back end: a coach's sections and their
// order, the header's two records, a removed place and the map's settings are stored and found again, and
// the page of another organisation stays closed to them.
#include "app/blocs/signed-in-fixture.h"

#include "api/firestore/business.h"
#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"
#include "components/pages/organization-landing-page/location-choice.h"
#include "components/pages/organization-landing-page/sections/content-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/header-edit.view-model.h"
#include "components/pages/organization/coaching-map-page.view-model.h"
#include "models/assessment-form-template.model.h"
#include "support/virtual-single-shots.h"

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

    static LandingOrganizationServices organizationServices()
    {
        return LandingOrganizationServices{
            .organization = [] { return OrganizationState::instance().organization(); },
            .changeOrganization =
                [](const std::function<void(Organization &)> &change) {
                    OrganizationState &state = OrganizationState::instance();
                    if (!state.organization())
                        return;
                    Organization changed = *state.organization();
                    change(changed);
                    state.setOrgLocal(changed);
                },
            .saveOrganization = [] { return OrganizationState::instance().saveOrganization(); },
            .upload = [](const QString &, const std::string &, const QString &) { return QtFuture::makeReadyFuture(std::string()); },
        };
    }

    /// A geocoder that knows one place, on a clock the test moves.
    test_support::VirtualSingleShots clock;
    AddressSearchServices searchServices()
    {
        return AddressSearchServices{
            .geocode =
                [](const QString &) {
                    return QtFuture::makeReadyFuture(media::HttpResponse{
                        200, R"([{"display_name": "Alexanderplatz, Mitte, Berlin", "lat": "52.5219184", "lon": "13.4132147"}])", {}});
                },
            .singleShot = clock.singleShot(),
            .logDebug = {},
        };
    }
    void search(AddressSearch &search, const QString &text)
    {
        search.setText(text);
        clock.advance(std::chrono::milliseconds(500));
        ASSERT_TRUE(waitUntil([&] { return search.hitCount() > 0; }));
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
            .landingPagesAddress = [] { return QtFuture::makeReadyFuture(QStringLiteral("http://127.0.0.1:8123/org/")); },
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

TEST_F(LandingPageOnTheBackEnd, TheHeadersSaveStoresTheOrganisationAndTheLandingPage)
{
    signInCoach("coach@gym.test", "gym");
    ASSERT_TRUE(waitUntil([] { return OrganizationState::instance().organization().has_value(); }));
    LandingHeaderEditPageViewModel header(
        editorServices(), organizationServices(),
        AssessmentFormChoiceServices{.assessmentForms = [] { return std::vector<AssessmentFormTemplate>{}; },
                                     .choose = [](const QVariantList &) { return QtFuture::makeReadyFuture(std::optional<std::string>()); }},
        searchServices());
    header.setName("Gym of the North");
    header.basicInfo()->addTag("Strength");
    header.setEmail("hello@gym.test");
    header.setSocial("instagram", "northgym");
    search(*header.location()->search(), "Alexanderplatz");
    header.location()->selectAddress(0);
    header.save();
    ASSERT_TRUE(waitUntil([&] { return stored("OrganizationLandingPages/gym").contains("contact"); }));
    ASSERT_TRUE(waitUntil([&] { return stored("Organizations/gym").value("name", Json()) == "Gym of the North"; }));
    const Json organization = stored("Organizations/gym");
    EXPECT_EQ(organization["tags"], Json::array({"Strength"}));
    EXPECT_EQ(organization["address"], "Alexanderplatz, Mitte, Berlin");
    EXPECT_DOUBLE_EQ(organization["latitude"].get<double>(), 52.5219184);
    const Json page = stored("OrganizationLandingPages/gym");
    EXPECT_EQ(page["contact"]["email"], "hello@gym.test");
    EXPECT_EQ(page["contact"]["socialLinks"]["instagram"], "https://instagram.com/northgym");
    EXPECT_TRUE(problems.isEmpty()) << problems.join(", ").toStdString();

    // Removed in a second visit and saved, the place is gone from the stored organisation.
    LandingHeaderEditPageViewModel again(
        editorServices(), organizationServices(),
        AssessmentFormChoiceServices{.assessmentForms = [] { return std::vector<AssessmentFormTemplate>{}; },
                                     .choose = [](const QVariantList &) { return QtFuture::makeReadyFuture(std::optional<std::string>()); }},
        searchServices());
    EXPECT_EQ(again.location()->address(), "Alexanderplatz, Mitte, Berlin");
    again.location()->removeLocation();
    again.save();
    ASSERT_TRUE(waitUntil([&] { return !stored("Organizations/gym").contains("address"); }));
    EXPECT_FALSE(stored("Organizations/gym").contains("latitude"));
    EXPECT_EQ(stored("Organizations/gym")["name"], "Gym of the North");
}

TEST_F(LandingPageOnTheBackEnd, AMapOptInWithAddressAndOfferingIsStoredAndReloads)
{
    signInCoach("coach@gym.test", "gym");
    ASSERT_TRUE(waitUntil([] { return OrganizationState::instance().organization().has_value(); }));
    QStringList saved;
    const auto services = [&] {
        return organization::CoachingMapPageViewModel::Services{
            .organization = [] { return OrganizationState::instance().organization(); },
            .saveOrganization = [](const Organization &changed) { return OrganizationState::instance().saveOrganization(changed); },
            .search = searchServices(),
            .showSuccess = [&saved](const QString &m) { saved << m; },
            .showError = [this](const QString &m) { problems << m; },
        };
    };
    {
        organization::CoachingMapPageViewModel map(services());
        map.openAddressDialog();
        search(*map.dialogSearch(), "Alexanderplatz");
        map.chooseDialogHit(0);
        map.setPublicOnMap(true);
        map.setOffering("Strength and mobility coaching");
        map.save();
        ASSERT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
    }
    const Json organization = stored("Organizations/gym");
    EXPECT_EQ(organization["isPublicOnMap"], true);
    EXPECT_EQ(organization["address"], "Alexanderplatz, Mitte, Berlin");
    EXPECT_DOUBLE_EQ(organization["latitude"].get<double>(), 52.521918) << "the six decimals the form holds";
    EXPECT_EQ(organization["publicDescription"], "Strength and mobility coaching");

    // Read again from the store, as after a restart.
    const std::optional<Organization> reloaded = settled(firestore::fetchOrganization("gym"));
    ASSERT_TRUE(reloaded.has_value());
    OrganizationState::instance().setOrgLocal(*reloaded);
    organization::CoachingMapPageViewModel reopened(services());
    EXPECT_TRUE(reopened.publicOnMap());
    EXPECT_EQ(reopened.addressText(), "Alexanderplatz, Mitte, Berlin");
    EXPECT_EQ(reopened.latitudeText(), "52.521918");
    EXPECT_EQ(reopened.offeringText(), "Strength and mobility coaching");

    // A cleared offering is gone from the store too, although the save merges.
    saved.clear();
    reopened.setOffering("");
    reopened.save();
    ASSERT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_EQ(stored("Organizations/gym").value("publicDescription", Json("")), "");
    OrganizationState::instance().setOrgLocal(*settled(firestore::fetchOrganization("gym")));
    EXPECT_EQ(organization::CoachingMapPageViewModel(services()).offeringText(), "");
    EXPECT_TRUE(problems.isEmpty()) << problems.join(", ").toStdString();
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
