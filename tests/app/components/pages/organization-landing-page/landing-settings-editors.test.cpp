// The landing page's contact editor and the organisation's basic-information editor over a held page and
// organisation, a fake picker and uploader and a fake store: what is written as typed, the contact rule,
// the tags, and the uploads before the organisation's save with their failures.
#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/contact-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "components/pages/organization-landing-page/location-choice.h"
#include "components/pages/organization-landing-page/sections/header-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/location-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/services-edit.view-model.h"
#include "models/organization-product.model.h"
#include "models/assessment-form-template.model.h"
#include "models/organization.model.h"
#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace movara::landing {
namespace {

using movara::test_support::drainEvents;

class LandingSettingsEditorsTest : public ::testing::Test {
protected:
    std::optional<OrganizationLandingPage> heldPage;
    std::optional<Organization> heldOrganization = Organization{};
    bool saveFails = false;
    std::vector<OrganizationLandingPage> storedPages;
    std::vector<Organization> storedOrganizations;
    QStringList messages, successes, errors;
    int closes = 0;
    std::deque<std::optional<PickedFile>> picks;
    /// Each upload as "path | spinner message".
    QStringList uploads;
    std::set<int> failingUploads;

    LandingEditorServices services()
    {
        return LandingEditorServices{
            .landingPage = [this]() -> std::optional<OrganizationLandingPage> & { return heldPage; },
            .saveLandingPage = [this] { return store([this] { storedPages.push_back(heldPage.value_or(OrganizationLandingPage{})); }); },
            .showMessage = [this](const QString &m) { messages << m; },
            .showSuccess = [this](const QString &m) { successes << m; },
            .showError = [this](const QString &title) { errors << title; },
            .pickImage =
                [this] {
                    std::optional<PickedFile> file;
                    if (!picks.empty()) {
                        file = picks.front();
                        picks.pop_front();
                    }
                    return QtFuture::makeReadyFuture(file);
                },
            .pickImages = [] { return QtFuture::makeReadyFuture(std::vector<PickedFile>{}); },
            .upload = [](const QString &, const std::string &path) { return QtFuture::makeReadyFuture("https://cdn.test" + path); },
            .close = [this] { ++closes; },
        };
    }
    LandingOrganizationServices organizationServices()
    {
        return LandingOrganizationServices{
            .organization = [this] { return heldOrganization; },
            .changeOrganization =
                [this](const std::function<void(Organization &)> &change) {
                    if (heldOrganization)
                        change(*heldOrganization);
                },
            .saveOrganization = [this] { return store([this] { storedOrganizations.push_back(*heldOrganization); }); },
            .upload =
                [this](const QString &, const std::string &path, const QString &message) {
                    const int number = static_cast<int>(uploads.size());
                    uploads << QString::fromStdString(path) + " | " + message;
                    if (failingUploads.count(number))
                        return QtFuture::makeExceptionalFuture<std::string>(
                            std::make_exception_ptr(std::runtime_error("offline")));
                    return QtFuture::makeReadyFuture("https://cdn.test/" + std::to_string(number));
                },
        };
    }
    QFuture<void> store(const std::function<void()> &keep)
    {
        if (saveFails)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
        keep();
        return QtFuture::makeReadyFuture();
    }
    static PickedFile picked(const std::string &name) { return PickedFile{"/home/coach/Pictures/" + name, name, 10}; }

    /// A geocoder that answers at once with `searchAnswer`, paced by a virtual clock.
    test_support::VirtualSingleShots clock;
    std::string searchAnswer = R"([{"display_name": "Alexanderplatz, Mitte, Berlin", "lat": "52.5219184", "lon": "13.4132147",
                                    "type": "square", "address": {"city": "Berlin", "postcode": "10178"}},
                                   {"display_name": "Marienplatz, München", "lat": "48.1373932", "lon": "11.5754485"}])";
    std::vector<std::string> debugLines;
    AddressSearchServices searchServices()
    {
        return AddressSearchServices{
            .geocode = [this](const QString &) { return QtFuture::makeReadyFuture(media::HttpResponse{200, QByteArray::fromStdString(searchAnswer), {}}); },
            .singleShot = clock.singleShot(),
            .logDebug = [this](const std::string &line) { debugLines.push_back(line); },
        };
    }
    void searchFor(AddressSearch &search, const QString &text)
    {
        search.setText(text);
        clock.advance(std::chrono::milliseconds(500));
        drainEvents();
    }
};

TEST_F(LandingSettingsEditorsTest, ContactNeedsAnEmailOrAPhoneButNotTheirForm)
{
    struct Row {
        const char *email;
        const char *phone;
        bool stored;
    };
    for (const Row &row : {Row{"", "", false}, Row{"  ", "\t", false}, Row{"not an address", "", true},
                           Row{"", "call me", true}, Row{"a@b.c", "+1 234", true}}) {
        SCOPED_TRACE(std::string(row.email) + " / " + row.phone);
        messages.clear();
        storedPages.clear();
        LandingContactEditPageViewModel model(services());
        model.setEmail(QString::fromUtf8(row.email));
        model.setPhone(QString::fromUtf8(row.phone));
        model.save();
        drainEvents();
        EXPECT_EQ(storedPages.size(), row.stored ? 1u : 0u);
        EXPECT_EQ(messages, row.stored ? QStringList{} : QStringList{"Provide at least an email or phone number"});
    }
    EXPECT_EQ(successes.size(), 3);
    EXPECT_EQ(successes.front(), "Contact information saved successfully");
    EXPECT_EQ(closes, 3);
}

TEST_F(LandingSettingsEditorsTest, ContactStoresEveryTextAsTypedAndShowsStoredAddressesWhole)
{
    OrganizationLandingPage page;
    page.contact = OrganizationContact{.email = "coach@studio.test", .phone = std::nullopt,
                                       .socialLinks = OrganizationSocialLinks{.instagram = "https://instagram.com/studio",
                                                                              .linkedin = std::nullopt,
                                                                              .twitter = "https://www.x.com/studio",
                                                                              .facebook = std::nullopt}};
    heldPage = page;
    LandingContactEditPageViewModel model(services());
    EXPECT_EQ(model.email(), "coach@studio.test");
    EXPECT_EQ(model.instagram(), "https://instagram.com/studio");
    EXPECT_EQ(model.twitter(), "https://www.x.com/studio");
    EXPECT_EQ(model.phone(), "");

    model.setInstagram("studio");
    model.setTwitter("");
    model.setLinkedin(" in/coach ");
    const OrganizationSocialLinks &links = *heldPage->contact->socialLinks;
    EXPECT_EQ(links.instagram, "studio");
    EXPECT_EQ(links.twitter, std::optional<std::string>(""));
    EXPECT_EQ(links.linkedin, " in/coach ");
    EXPECT_FALSE(links.facebook.has_value());
    EXPECT_EQ(heldPage->contact->toJson()["socialLinks"]["twitter"], "");
}

TEST_F(LandingSettingsEditorsTest, ContactMakesThePageAndItsRecordsAtTheFirstEdit)
{
    LandingContactEditPageViewModel model(services());
    EXPECT_FALSE(heldPage.has_value());
    model.setFacebook("https://facebook.com/studio");
    ASSERT_TRUE(heldPage && heldPage->contact && heldPage->contact->socialLinks);
    EXPECT_EQ(heldPage->contact->socialLinks->facebook, "https://facebook.com/studio");
    EXPECT_FALSE(heldPage->contact->email.has_value());

    model.setPhone("0301234567");
    saveFails = true;
    model.save();
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Failed to save"});
    EXPECT_EQ(closes, 0);
}

TEST_F(LandingSettingsEditorsTest, TagsAreAddedAsTypedAndTheFirstEqualOneIsRemoved)
{
    LandingBasicInfoEditPageViewModel model(services(), organizationServices());
    EXPECT_FALSE(model.addTag(""));
    EXPECT_FALSE(heldOrganization->tags.has_value());
    EXPECT_TRUE(model.addTag("   "));
    EXPECT_TRUE(model.addTag("Yoga"));
    EXPECT_TRUE(model.addTag("Pilates"));
    EXPECT_TRUE(model.addTag("Yoga"));
    EXPECT_EQ(model.tags(), (QStringList{"   ", "Yoga", "Pilates", "Yoga"}));
    model.removeTag("Yoga");
    EXPECT_EQ(model.tags(), (QStringList{"   ", "Pilates", "Yoga"}));
    model.removeTag("Running");
    EXPECT_EQ(heldOrganization->tags, (std::vector<std::string>{"   ", "Pilates", "Yoga"}));

    // Without an organisation the field is still cleared, and nothing is kept.
    heldOrganization.reset();
    EXPECT_TRUE(model.addTag("Boxing"));
    EXPECT_TRUE(model.tags().isEmpty());
}

TEST_F(LandingSettingsEditorsTest, BasicInfoSaveWithoutPicturesStoresTheOrganisationAndStaysOpen)
{
    heldOrganization->name = "Studio";
    LandingBasicInfoEditPageViewModel model(services(), organizationServices());
    EXPECT_EQ(model.name(), "Studio");
    model.setName("");
    model.setDescription("Strength for everyone");
    model.save();
    drainEvents();
    EXPECT_TRUE(uploads.isEmpty());
    ASSERT_EQ(storedOrganizations.size(), 1u);
    EXPECT_EQ(storedOrganizations[0].name, std::optional<std::string>(""));
    EXPECT_EQ(storedOrganizations[0].descriptions, "Strength for everyone");
    EXPECT_TRUE(storedPages.empty());
    EXPECT_EQ(successes, QStringList{"Basic information saved successfully"});
    EXPECT_EQ(closes, 0);
}

TEST_F(LandingSettingsEditorsTest, BasicInfoUploadsTheBannerThenTheLogoBeforeTheSave)
{
    heldOrganization->logoUrl = "https://cdn.test/old-logo";
    LandingBasicInfoEditPageViewModel model(services(), organizationServices());
    EXPECT_EQ(model.logoSource(), "https://cdn.test/old-logo");
    picks = {picked("wide.png"), std::nullopt, picked("mark.png")};
    model.pickBanner();
    model.pickLogo(); // cancelled: nothing changes
    EXPECT_EQ(model.logoSource(), "https://cdn.test/old-logo");
    model.pickLogo();
    drainEvents();
    EXPECT_EQ(model.bannerSource(), "file:///home/coach/Pictures/wide.png");
    EXPECT_EQ(model.logoSource(), "file:///home/coach/Pictures/mark.png");
    EXPECT_TRUE(uploads.isEmpty());

    model.save();
    drainEvents();
    EXPECT_EQ(uploads, (QStringList{"/organization/uploads/wide.png | Uploading banner...",
                                    "/organization/uploads/mark.png | Uploading logo..."}));
    ASSERT_EQ(storedOrganizations.size(), 1u);
    EXPECT_EQ(storedOrganizations[0].bannerUrl, "https://cdn.test/0");
    EXPECT_EQ(storedOrganizations[0].logoUrl, "https://cdn.test/1");
    EXPECT_FALSE(model.hasPickedBanner());
    EXPECT_FALSE(model.hasPickedLogo());
    EXPECT_EQ(model.bannerSource(), "https://cdn.test/0");
}

TEST_F(LandingSettingsEditorsTest, BasicInfoFailuresKeepThePicturesAndWhatWasAlreadyWritten)
{
    LandingBasicInfoEditPageViewModel model(services(), organizationServices());
    picks = {picked("wide.png"), picked("mark.png")};
    model.pickBanner();
    model.pickLogo();
    drainEvents();
    failingUploads = {1};
    model.save();
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Failed to save"});
    EXPECT_TRUE(storedOrganizations.empty());
    EXPECT_EQ(heldOrganization->bannerUrl, "https://cdn.test/0");
    EXPECT_TRUE(model.hasPickedBanner());
    EXPECT_TRUE(model.hasPickedLogo());

    // A new Save uploads both again; a failing store keeps them too.
    failingUploads.clear();
    saveFails = true;
    model.save();
    drainEvents();
    EXPECT_EQ(uploads.size(), 4);
    EXPECT_EQ(errors.size(), 2);
    EXPECT_TRUE(model.hasPickedLogo());
    EXPECT_TRUE(successes.isEmpty());
}

/// The cached assessment forms and a picker that answers what the test chose.
class LandingCtaEditorTest : public LandingSettingsEditorsTest {
protected:
    std::vector<AssessmentFormTemplate> cached;
    std::optional<std::string> answer;
    std::vector<QVariantList> shownOptions;

    AssessmentFormChoiceServices forms()
    {
        return AssessmentFormChoiceServices{
            .assessmentForms = [this] { return cached; },
            .choose =
                [this](const QVariantList &options) {
                    shownOptions.push_back(options);
                    return QtFuture::makeReadyFuture(answer);
                },
        };
    }
    static AssessmentFormTemplate form(const char *id, std::optional<std::string> title, std::optional<int> items)
    {
        AssessmentFormTemplate made;
        made.id = id;
        made.title = std::move(title);
        if (items)
            made.form = std::vector<Json>(static_cast<std::size_t>(*items), Json::object());
        return made;
    }
};

TEST_F(LandingCtaEditorTest, TheCardShowsTheCachedFormOrThatNoneIsSelected)
{
    cached = {form("intake", "Intake", 7), form("bare", std::nullopt, std::nullopt)};
    struct Row {
        std::optional<std::string> stored;
        const char *title;
        const char *subtitle;
        bool removable;
    };
    for (const Row &row : {Row{std::nullopt, "No form selected", "", false}, Row{"gone", "No form selected", "", true},
                           Row{"intake", "Intake", "7 questions", true}, Row{"bare", "Untitled", "0 questions", true}}) {
        SCOPED_TRACE(row.title);
        heldPage = OrganizationLandingPage{};
        heldPage->assessmentFormId = row.stored;
        LandingCtaEditPageViewModel model(services(), forms());
        EXPECT_EQ(model.choice()->cardTitle(), row.title);
        EXPECT_EQ(model.choice()->cardSubtitle(), row.subtitle);
        EXPECT_EQ(model.choice()->hasSelection(), row.removable);
    }
}

TEST_F(LandingCtaEditorTest, TheChoiceStaysInThePageUntilSave)
{
    cached = {form("intake", "Intake", 3), form("review", "Review", 1)};
    heldPage = OrganizationLandingPage{};
    heldPage->assessmentFormId = "intake";
    LandingCtaEditPageViewModel model(services(), forms());

    model.choice()->pick(); // dismissed
    drainEvents();
    ASSERT_EQ(shownOptions.size(), 1u);
    ASSERT_EQ(shownOptions[0].size(), 2);
    EXPECT_TRUE(shownOptions[0][0].toMap()["selected"].toBool());
    EXPECT_FALSE(shownOptions[0][1].toMap()["selected"].toBool());
    EXPECT_EQ(shownOptions[0][1].toMap()["label"], "Review");
    EXPECT_EQ(model.choice()->cardTitle(), "Intake");

    answer = "review";
    model.choice()->pick();
    drainEvents();
    EXPECT_EQ(model.choice()->cardTitle(), "Review");
    EXPECT_EQ(heldPage->assessmentFormId, "intake") << "not even in memory before Save";

    model.save();
    drainEvents();
    ASSERT_EQ(storedPages.size(), 1u);
    EXPECT_EQ(storedPages[0].assessmentFormId, "review");
    EXPECT_EQ(successes, QStringList{"Settings saved successfully"});
    EXPECT_EQ(closes, 0);

    model.choice()->remove();
    EXPECT_FALSE(model.choice()->hasSelection());
    model.save();
    drainEvents();
    ASSERT_EQ(storedPages.size(), 2u);
    EXPECT_FALSE(storedPages[1].toJson().contains("assessmentFormId"));
}

TEST_F(LandingCtaEditorTest, SavingWithoutAHeldPageMakesOneAndAFailureIsShown)
{
    answer = "intake";
    LandingCtaEditPageViewModel model(services(), forms());
    model.choice()->pick();
    drainEvents();
    ASSERT_EQ(shownOptions.size(), 1u);
    EXPECT_TRUE(shownOptions[0].isEmpty()) << "no cached template: the picker shows only its notice";
    saveFails = true;
    model.save();
    drainEvents();
    ASSERT_TRUE(heldPage.has_value());
    EXPECT_EQ(heldPage->assessmentFormId, "intake");
    EXPECT_EQ(errors, QStringList{"Failed to save"});
}

struct HeaderRuleCase {
    const char *text;
    const char *message; // empty: passes
};

class LandingPhoneRule : public ::testing::TestWithParam<HeaderRuleCase> {};

TEST_P(LandingPhoneRule, GivesItsMessage)
{
    EXPECT_EQ(validatePhone(QString::fromUtf8(GetParam().text)).value_or(QString()), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, LandingPhoneRule,
    ::testing::Values(HeaderRuleCase{"+1 234 567 8900", ""}, HeaderRuleCase{"(030) 123-45 67", ""},
                      HeaderRuleCase{"   ", ""}, HeaderRuleCase{"12345", "Enter a valid phone number"},
                      HeaderRuleCase{"+1 (2) 3-4", "Enter a valid phone number"},
                      HeaderRuleCase{"+12a45", "Phone number can only contain digits, +, spaces and dashes"},
                      HeaderRuleCase{"12+345", "Phone number can only contain digits, +, spaces and dashes"},
                      HeaderRuleCase{"call 030 1234", "Phone number can only contain digits, +, spaces and dashes"}));

TEST(LandingHeaderRules, EmailNeedsAnAtAndTheNameAText)
{
    EXPECT_FALSE(validateEmail("").has_value());
    EXPECT_FALSE(validateEmail("@").has_value());
    EXPECT_FALSE(validateEmail("coach@studio").has_value());
    EXPECT_EQ(validateEmail("coach.studio.test"), "Enter a valid email address");
    EXPECT_EQ(validateRequiredName("  "), "Organization name is required");
    EXPECT_FALSE(validateRequiredName(" Studio ").has_value());
}

struct SocialCase {
    const char *network;
    const char *typed;
    std::optional<std::string> stored; // none: refused
};

class LandingSocialLink : public ::testing::TestWithParam<SocialCase> {};

TEST_P(LandingSocialLink, IsStoredAsAHandleOrAnAddressOnTheNetwork)
{
    const SocialNetwork *network = socialNetwork(GetParam().network);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(buildSocialUrl(*network, QString::fromUtf8(GetParam().typed)), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LandingSocialLink,
    ::testing::Values(SocialCase{"instagram", " studio ", "https://instagram.com/studio"},
                      SocialCase{"linkedin", "coach", "https://linkedin.com/in/coach"},
                      SocialCase{"twitter", "  ", ""},
                      SocialCase{"twitter", "https://www.x.com/studio", "https://www.x.com/studio"},
                      SocialCase{"facebook", "http://facebook.com/studio", "https://facebook.com/studio"},
                      SocialCase{"facebook", "https://evil.example/facebook.com", std::nullopt},
                      SocialCase{"instagram", "https://instagram.com.evil.example/x", std::nullopt},
                      SocialCase{"instagram", "https://user@instagram.com/x", std::nullopt},
                      SocialCase{"linkedin", "httpx://linkedin.com/in/a", std::nullopt}));

TEST(LandingHeaderRules, AStoredAddressShowsItsHandleWithOrWithoutWww)
{
    const SocialNetwork &x = *socialNetwork("twitter");
    EXPECT_EQ(stripSocialPrefix(std::string("https://www.x.com/studio"), x), "studio");
    EXPECT_EQ(stripSocialPrefix(std::string("https://x.com/studio"), x), "studio");
    EXPECT_EQ(stripSocialPrefix(std::string("https://mastodon.example/@studio"), x), "https://mastodon.example/@studio");
    EXPECT_FALSE(stripSocialPrefix(std::string(""), x).has_value());
    EXPECT_FALSE(stripSocialPrefix(std::nullopt, x).has_value());
    EXPECT_EQ(stripSocialPrefix(std::string("https://www.linkedin.com/in/coach"), *socialNetwork("linkedin")), "coach");
}

class LandingHeaderEditorTest : public LandingCtaEditorTest {
protected:
    std::unique_ptr<LandingHeaderEditPageViewModel> makeHeader()
    {
        return std::make_unique<LandingHeaderEditPageViewModel>(services(), organizationServices(), forms(), searchServices());
    }
};

TEST_F(LandingHeaderEditorTest, SaveStopsAtAFailingRuleOrWithoutAnyWayToGetInTouch)
{
    auto header = makeHeader();
    header->setEmail("not-an-address");
    EXPECT_EQ(header->errors().value("email"), "Enter a valid email address") << "checked as soon as edited";
    header->save();
    drainEvents();
    EXPECT_EQ(header->errors().value("name"), "Organization name is required");
    EXPECT_TRUE(storedOrganizations.empty() && storedPages.empty());

    header->setName("Studio");
    header->setEmail("");
    header->save();
    drainEvents();
    EXPECT_TRUE(header->errors().isEmpty());
    EXPECT_EQ(messages, QStringList{"Provide at least an email or phone number"});
    EXPECT_TRUE(storedOrganizations.empty() && storedPages.empty());

    header->setSocial("facebook", "http://phish.example/login");
    EXPECT_EQ(header->errors().value("facebook"), "Enter a handle or a link to this network");
    header->setPhone("+1 234 567 8900");
    header->save();
    drainEvents();
    EXPECT_TRUE(storedPages.empty()) << "a refused link keeps the form from saving";
    header->setSocial("facebook", "studio");
    header->save();
    drainEvents();
    ASSERT_EQ(storedPages.size(), 1u);
    EXPECT_EQ(storedPages[0].contact->socialLinks->facebook, "https://facebook.com/studio");
}

TEST_F(LandingHeaderEditorTest, SaveStoresTheOrganisationAndThePageAndCloses)
{
    cached = {form("intake", "Intake", 2)};
    answer = "intake";
    heldOrganization->name = "Studio";
    heldOrganization->address = "Alexanderplatz 1, Berlin";
    heldOrganization->latitude = 52.52;
    heldOrganization->longitude = 13.405;
    auto header = makeHeader();
    EXPECT_EQ(header->location()->address(), "Alexanderplatz 1, Berlin");
    picks = {picked("wide.png"), picked("hero.png")};
    header->basicInfo()->pickBanner();
    header->chooseHeroImage();
    drainEvents();
    EXPECT_EQ(heldPage->heroImageUrl, "https://cdn.test/organization/uploads/hero/hero.png") << "the hero goes up at once, through the frame";
    header->choice()->pick();
    drainEvents();
    header->setPhone("030 1234567");
    header->location()->removeLocation();
    header->save();
    drainEvents();
    ASSERT_EQ(storedOrganizations.size(), 1u);
    ASSERT_EQ(storedPages.size(), 1u);
    EXPECT_EQ(storedOrganizations[0].bannerUrl, "https://cdn.test/0");
    EXPECT_FALSE(storedOrganizations[0].address.has_value());
    EXPECT_FALSE(storedOrganizations[0].latitude.has_value());
    EXPECT_EQ(storedPages[0].assessmentFormId, "intake");
    EXPECT_EQ(storedPages[0].contact->phone, "030 1234567");
    EXPECT_EQ(successes, QStringList{"Header saved successfully"});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(header->basicInfo()->hasPickedBanner());
}

TEST_F(LandingHeaderEditorTest, AFailedSaveKeepsTheFormAndItsPictures)
{
    heldOrganization->name = "Studio";
    auto header = makeHeader();
    picks = {picked("mark.png")};
    header->basicInfo()->pickLogo();
    drainEvents();
    header->setEmail("coach@studio.test");
    saveFails = true;
    header->save();
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Failed to save"});
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(header->basicInfo()->hasPickedLogo());
    EXPECT_EQ(heldOrganization->logoUrl, "https://cdn.test/0") << "what was uploaded stays in memory";
}

TEST_F(LandingSettingsEditorsTest, AChosenHitBecomesThePlaceAndNothingElseOfItIsKept)
{
    heldOrganization->tags = std::vector<std::string>{"Yoga"};
    LocationChoice location(organizationServices(), searchServices(), std::nullopt);
    EXPECT_FALSE(location.hasPlace());
    EXPECT_TRUE(location.markers().isEmpty());
    searchFor(*location.search(), "Platz");
    ASSERT_EQ(location.search()->hitCount(), 2);
    location.selectAddress(0);
    EXPECT_EQ(heldOrganization->address, "Alexanderplatz, Mitte, Berlin");
    EXPECT_EQ(heldOrganization->latitude, 52.5219184);
    EXPECT_EQ(heldOrganization->longitude, 13.4132147);
    EXPECT_EQ(heldOrganization->tags, std::vector<std::string>{"Yoga"});
    const Json stored = heldOrganization->toJson();
    EXPECT_FALSE(stored.contains("city") || stored.contains("postcode")) << stored.dump();
    EXPECT_TRUE(location.search()->text().isEmpty());
    EXPECT_EQ(location.search()->hitCount(), 0);
    EXPECT_TRUE(location.hasPlace());
    EXPECT_DOUBLE_EQ(location.viewport()->latitude(), 52.5219184);
    EXPECT_EQ(location.viewport()->zoom(), 15);

    // A second hit moves the preview to it.
    searchFor(*location.search(), "Platz");
    location.selectAddress(1);
    EXPECT_DOUBLE_EQ(location.viewport()->longitude(), 11.5754485);
    location.selectAddress(7); // no such row
    EXPECT_EQ(heldOrganization->address, "Marienplatz, München");

    location.removeLocation();
    EXPECT_FALSE(heldOrganization->address || heldOrganization->latitude || heldOrganization->longitude);
    EXPECT_FALSE(location.hasPlace());
    EXPECT_TRUE(storedOrganizations.empty()) << "nothing is saved by choosing";
}

TEST_F(LandingSettingsEditorsTest, TheLocationEditorSavesTheOrganisationStaysOpenAndLogsFailedSearches)
{
    LandingLocationEditPageViewModel editor(services(), organizationServices(), searchServices());
    searchAnswer = R"([{"display_name": "Moabit"}])";
    searchFor(*editor.location()->search(), "Moabit");
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_EQ(debugLines[0].rfind("Error searching address: ", 0), 0u) << debugLines[0];

    editor.save(); // no place set: saves all the same
    drainEvents();
    EXPECT_EQ(storedOrganizations.size(), 1u);
    EXPECT_EQ(successes, QStringList{"Location saved successfully"});
    EXPECT_EQ(closes, 0);
    saveFails = true;
    editor.save();
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Failed to save"});

    // The header editor's search logs nothing.
    debugLines.clear();
    LocationChoice header(organizationServices(), searchServices(), std::nullopt);
    searchFor(*header.search(), "Moabit");
    EXPECT_TRUE(debugLines.empty());
}

TEST(LandingProductCards, PriceNameAndActivity)
{
    OrganizationProduct bare;
    EXPECT_EQ(productPriceLine(bare), "USD 0.00");
    EXPECT_EQ(productName(bare), "Untitled Product");
    EXPECT_TRUE(productInactive(bare));
    OrganizationProduct priced;
    priced.price = 1999;
    priced.currency = "usd";
    priced.name = "Coaching";
    priced.active = true;
    EXPECT_EQ(productPriceLine(priced), "USD 19.99");
    EXPECT_EQ(productName(priced), "Coaching");
    EXPECT_FALSE(productInactive(priced));
    priced.price = 4900;
    priced.currency = "eur";
    EXPECT_EQ(productPriceLine(priced), "EUR 49.00");
}

/// The organisation's products in the store's order, and a selection dialog that answers what the test chose.
class LandingServicesEditorTest : public LandingSettingsEditorsTest {
protected:
    std::vector<OrganizationProduct> products{product("a"), product("b"), product("c"), product("d")};
    bool fetchFails = false;
    int fetches = 0;
    std::optional<std::vector<std::string>> confirmed;
    std::vector<std::vector<std::string>> offered;
    QStringList logged;

    static OrganizationProduct product(const std::string &id)
    {
        OrganizationProduct made;
        made.productId = id;
        made.name = "Product " + id;
        made.active = true;
        return made;
    }
    QFuture<std::vector<OrganizationProduct>> fetch()
    {
        ++fetches;
        if (fetchFails)
            return QtFuture::makeExceptionalFuture<std::vector<OrganizationProduct>>(
                std::make_exception_ptr(std::runtime_error("Organization ID is not set")));
        return QtFuture::makeReadyFuture(products);
    }
    LandingProductServices productServices()
    {
        return LandingProductServices{
            .fetchProducts = [this] { return fetch(); },
            .selectProducts =
                [this](const std::vector<std::string> &ids, int maximum) {
                    EXPECT_EQ(maximum, 3);
                    offered.push_back(ids);
                    return QtFuture::makeReadyFuture(confirmed);
                },
            .logFailure = [this](const std::string &message) { logged << QString::fromStdString(message); },
        };
    }
    void holdIds(std::vector<std::string> ids)
    {
        heldPage = OrganizationLandingPage{};
        heldPage->services = OrganizationServices{};
        heldPage->services->productIds = std::move(ids);
    }
    static QStringList cardIds(const LandingServicesEditPageViewModel &model)
    {
        QStringList ids;
        for (const QVariant &card : model.cards())
            ids << card.toMap()["id"].toString();
        return ids;
    }
};

TEST_F(LandingServicesEditorTest, ASectionWithoutIdsLoadsNothingAndCannotBeSaved)
{
    LandingServicesEditPageViewModel model(services(), productServices());
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(fetches, 0);
    model.setTitle("Choose Your Plan");
    ASSERT_TRUE(heldPage && heldPage->services);
    EXPECT_FALSE(heldPage->services->productIds.has_value());
    model.save();
    drainEvents();
    EXPECT_EQ(messages, QStringList{"Select at least one product"});
    EXPECT_TRUE(storedPages.empty());
}

TEST_F(LandingServicesEditorTest, ShownCardsFollowTheStoreAndUnknownIdsStillCount)
{
    holdIds({"c", "gone", "a"});
    LandingServicesEditPageViewModel model(services(), productServices());
    drainEvents();
    EXPECT_FALSE(model.loading());
    EXPECT_EQ(cardIds(model), (QStringList{"a", "c"})) << "in the order the store gives";

    model.reorder(0, 2); // a below c
    EXPECT_EQ(cardIds(model), (QStringList{"c", "a"}));
    EXPECT_EQ(heldPage->services->productIds, (std::vector<std::string>{"c", "a"})) << "the drop drops the unknown id";

    model.removeProduct("c");
    model.removeProduct("a");
    EXPECT_TRUE(cardIds(model).isEmpty());
    model.save();
    drainEvents();
    EXPECT_EQ(messages, QStringList{"Select at least one product"});
}

TEST_F(LandingServicesEditorTest, DraggingTheFirstOfThreeBelowTheThirdPlacesItLast)
{
    holdIds({"a", "b", "c"});
    LandingServicesEditPageViewModel model(services(), productServices());
    drainEvents();
    model.reorder(0, 3);
    EXPECT_EQ(cardIds(model), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(heldPage->services->productIds, (std::vector<std::string>{"b", "c", "a"}));
    model.reorder(2, 0);
    EXPECT_EQ(cardIds(model), (QStringList{"a", "b", "c"}));
}

TEST_F(LandingServicesEditorTest, TheDialogsChoiceIsTakenAsReturnedAndAFailedFetchKeepsIt)
{
    holdIds({"a"});
    LandingServicesEditPageViewModel model(services(), productServices());
    drainEvents();
    model.openProductSelection(); // cancelled
    drainEvents();
    EXPECT_EQ(heldPage->services->productIds, (std::vector<std::string>{"a"}));
    EXPECT_EQ(cardIds(model), (QStringList{"a"}));

    confirmed = std::vector<std::string>{"d", "b", "gone"};
    fetchFails = true;
    model.openProductSelection();
    drainEvents();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], (std::vector<std::string>{"a"}));
    EXPECT_EQ(heldPage->services->productIds, (std::vector<std::string>{"d", "b", "gone"}));
    EXPECT_TRUE(cardIds(model).isEmpty()) << "the empty-state card shows";
    EXPECT_EQ(logged.size(), 1);

    fetchFails = false;
    model.openProductSelection();
    drainEvents();
    EXPECT_EQ(cardIds(model), (QStringList{"b", "d"}));
    model.save();
    drainEvents();
    ASSERT_EQ(storedPages.size(), 1u);
    EXPECT_EQ(successes, QStringList{"Services saved successfully"});
}

TEST_F(LandingServicesEditorTest, AFailedFirstLoadShowsNothingAndSaveStillSucceeds)
{
    holdIds({"a"});
    fetchFails = true;
    LandingServicesEditPageViewModel model(services(), productServices());
    drainEvents();
    EXPECT_FALSE(model.loading());
    EXPECT_TRUE(model.cards().isEmpty());
    model.save();
    drainEvents();
    EXPECT_EQ(storedPages.size(), 1u);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LandingServicesEditorTest, TheDialogChoosesAtMostThreeAndCountsGoneProducts)
{
    products[1].active = false;
    products[2].features = std::vector<std::string>{"Plan", "Chat"};
    ProductSelectionDialogViewModel dialog({"gone", "a", "gone"}, 3,
                                           [this] { return fetch(); });
    drainEvents();
    EXPECT_FALSE(dialog.loading());
    EXPECT_EQ(dialog.counter(), "2/3 selected");
    EXPECT_EQ(dialog.intro(), "Select up to 3 products to display on your landing page.");
    ASSERT_EQ(dialog.rows().size(), 4) << "inactive products are offered too";
    EXPECT_EQ(dialog.rows()[2].toMap()["featuresLine"], "• 2 features");

    dialog.toggle("c");
    EXPECT_EQ(dialog.counter(), "3/3 selected");
    const auto enabled = [&dialog] {
        QStringList ids;
        for (const QVariant &row : dialog.rows())
            if (row.toMap()["enabled"].toBool())
                ids << row.toMap()["id"].toString();
        return ids;
    };
    EXPECT_EQ(enabled(), (QStringList{"a", "c"}));
    dialog.toggle("d");
    EXPECT_EQ(dialog.chosenIds(), (std::vector<std::string>{"gone", "a", "c"}));
    dialog.toggle("a");
    EXPECT_EQ(enabled(), (QStringList{"a", "b", "c", "d"}));
    dialog.toggle("a");
    EXPECT_EQ(dialog.chosenIds(), (std::vector<std::string>{"gone", "c", "a"})) << "ticked again, it moves to the end";
}

TEST_F(LandingServicesEditorTest, TheDialogShowsNoProductsWhenItsLoadFails)
{
    fetchFails = true;
    ProductSelectionDialogViewModel dialog({}, 3, [this] { return fetch(); });
    drainEvents();
    EXPECT_FALSE(dialog.loading());
    EXPECT_TRUE(dialog.rows().isEmpty());
    EXPECT_EQ(dialog.counter(), "0/3 selected");
}

} // namespace
} // namespace movara::landing
