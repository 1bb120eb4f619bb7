// The landing page's section list and editors over a held page, a fake picker and uploader and a fake
// store: saves and their messages, uploads and their failures, cards that keep to their items, and the
// section list's adding, abandoning, removing, moving and storing of sections.
#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"
#include "components/pages/organization-landing-page/sections/banner-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/certifications-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/content-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/expertise-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/faqs-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/gallery-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/testimonials-edit.view-model.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace movara::landing {
namespace {

using movara::test_support::drainEvents;
using movara::test_support::settled;
using Keys = std::vector<std::string>;

/// The organisation state's held page, the device's picker and the storage, as the editors reach them.
class LandingEditorsTest : public ::testing::Test {
protected:
    std::optional<OrganizationLandingPage> held;
    bool organizationSelected = true;
    bool saveFails = false;
    std::vector<OrganizationLandingPage> stored;
    QStringList messages, successes, errors;
    int closes = 0;
    std::deque<std::optional<PickedFile>> picks;
    std::vector<PickedFile> multiPick;
    std::vector<std::string> uploadPaths;
    std::set<std::size_t> failingUploads;
    /// When set, uploads wait here until the test settles them.
    bool holdUploads = false;
    std::vector<std::shared_ptr<QPromise<std::string>>> heldUploads;

    LandingEditorServices services()
    {
        return LandingEditorServices{
            .landingPage = [this]() -> std::optional<OrganizationLandingPage> & { return held; },
            .saveLandingPage = [this] { return save(); },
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
            .pickImages = [this] { return QtFuture::makeReadyFuture(multiPick); },
            .upload = [this](const QString &, const std::string &path) { return upload(path); },
            .close = [this] { ++closes; },
        };
    }
    QFuture<void> save()
    {
        if (!organizationSelected)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("Organization ID is not set")));
        if (saveFails)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("unavailable")));
        stored.push_back(held.value_or(OrganizationLandingPage{}));
        return QtFuture::makeReadyFuture();
    }
    QFuture<std::string> upload(const std::string &path)
    {
        const std::size_t number = uploadPaths.size();
        uploadPaths.push_back(path);
        if (holdUploads) {
            auto promise = std::make_shared<QPromise<std::string>>();
            promise->start();
            heldUploads.push_back(promise);
            return promise->future();
        }
        if (failingUploads.count(number))
            return QtFuture::makeExceptionalFuture<std::string>(std::make_exception_ptr(std::runtime_error("offline")));
        return QtFuture::makeReadyFuture("https://cdn.test/" + std::to_string(number));
    }
    void finishUpload(std::size_t number, std::optional<std::string> address)
    {
        const auto &promise = heldUploads.at(number);
        if (address)
            promise->addResult(*address);
        else
            promise->setException(std::make_exception_ptr(std::runtime_error("offline")));
        promise->finish();
        drainEvents();
    }
    static PickedFile picked(const std::string &name) { return PickedFile{"/home/coach/Pictures/" + name, name, 10}; }
    static QVariantMap rowOf(LandingItemsEditor &editor, int row)
    {
        return editor.items()->data(editor.items()->index(row), LandingItemListModel::ItemRole).toMap();
    }
    static QString headingOf(LandingItemsEditor &editor, int row)
    {
        return editor.items()->data(editor.items()->index(row), LandingItemListModel::HeadingRole).toString();
    }
};

TEST_F(LandingEditorsTest, ABannerIsUploadedIntoItsFolderAndSavedWithTheWholePage)
{
    addBlankSection(held, "banner", "1");
    LandingBannerEditPageViewModel banner(services(), "1");
    banner.save();
    EXPECT_EQ(messages, QStringList{"Upload a banner image"});
    EXPECT_TRUE(stored.empty());

    banner.chooseImage(); // cancelled
    drainEvents();
    EXPECT_TRUE(uploadPaths.empty());
    EXPECT_FALSE(banner.frame()->uploading());

    picks.push_back(picked("IMG_0001.jpg"));
    holdUploads = true;
    banner.chooseImage();
    drainEvents();
    EXPECT_TRUE(banner.frame()->uploading());
    ASSERT_EQ(uploadPaths.size(), 1u);
    EXPECT_EQ(uploadPaths[0], "/organization/uploads/banner/IMG_0001.jpg");
    finishUpload(0, "https://cdn.test/banner.jpg");
    EXPECT_FALSE(banner.frame()->uploading());
    EXPECT_EQ(banner.imageUrl(), "https://cdn.test/banner.jpg");

    picks.push_back(picked("IMG_0002.jpg"));
    banner.chooseImage();
    drainEvents();
    finishUpload(1, std::nullopt);
    EXPECT_EQ(errors, QStringList{"Failed to upload image"});
    EXPECT_FALSE(banner.frame()->uploading());
    EXPECT_EQ(banner.imageUrl(), "https://cdn.test/banner.jpg") << "a failed upload keeps the former image";

    banner.save();
    drainEvents();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].bannerSections->front().imageUrl, "https://cdn.test/banner.jpg");
    EXPECT_EQ(successes, QStringList{"Banner saved successfully"});
    EXPECT_EQ(closes, 1);

    banner.removeImage();
    banner.save();
    EXPECT_EQ(messages.last(), "Upload a banner image");
}

TEST_F(LandingEditorsTest, ASaveWithoutAnOrganisationFailsAndKeepsTheEditorAndItsEdits)
{
    organizationSelected = false;
    addBlankSection(held, "content", "7");
    LandingContentEditPageViewModel content(services(), "7");
    content.setTitle("About us");
    content.setBody("We train.");
    content.save();
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Failed to save"});
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(held->contentSections->front().title, "About us");
}

TEST_F(LandingEditorsTest, TheContentEditorStoresTextsAsTypedAndDropsEditsOfAMissingRecord)
{
    addBlankSection(held, "content", "7");
    LandingContentEditPageViewModel content(services(), "7");
    content.setTitle("   ");
    content.setSubtitle("Sub");
    content.setSubtitle("");
    content.save();
    EXPECT_EQ(held->contentSections->front().title, "   ");
    EXPECT_FALSE(held->contentSections->front().subtitle) << "a cleared subtitle is absent";
    EXPECT_EQ(messages, QStringList{"Title is required"});

    LandingContentEditPageViewModel missing(services(), "nope");
    missing.setTitle("Lost");
    missing.save();
    EXPECT_TRUE(missing.title().isEmpty());
    EXPECT_EQ(messages.last(), "Content section not found");
    EXPECT_EQ(held->contentSections->size(), 1u);
}

TEST_F(LandingEditorsTest, EditsLeftWithoutSavingAreStoredByTheNextEditorsSave)
{
    {
        LandingFaqsEditPageViewModel faqs(services());
        faqs.addItem();
        faqs.setField(0, "question", "Where?");
        faqs.setField(0, "answer", "Here");
    } // back without saving
    LandingCertificationsEditPageViewModel certifications(services());
    certifications.setSectionTitle("Education");
    EXPECT_FALSE(isSectionValid(held, "certifications")) << "a title alone is no certification";
    certifications.addItem();
    certifications.setField(0, "name", "  ");
    certifications.save();
    EXPECT_EQ(messages, QStringList{"Each certification must have a name"});
    certifications.setField(0, "name", "Coach Level 2");
    certifications.setField(0, "year", "");
    certifications.save();
    drainEvents();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].faqs->items.front().question, "Where?");
    EXPECT_EQ(stored[0].certifications->title, "Education");
    EXPECT_FALSE(stored[0].certifications->items.front().year);
    EXPECT_EQ(successes, QStringList{"Certifications saved successfully"});
}

TEST_F(LandingEditorsTest, RemovingTheMiddleCardLeavesTheOtherItemsWithTheirCardsAndUploads)
{
    LandingTestimonialsEditPageViewModel testimonials(services());
    for (const char *name : {"Ann", "Bob", "Cid"}) {
        testimonials.addItem();
        testimonials.setField(testimonials.items()->count() - 1, "name", name);
    }
    holdUploads = true;
    picks.push_back(picked("cid.jpg"));
    testimonials.pickPicture(2, false);
    drainEvents();
    EXPECT_TRUE(rowOf(testimonials, 2)["profileUploading"].toBool());
    EXPECT_EQ(rowOf(testimonials, 2)["profileHint"], "Uploading...");

    testimonials.removeItem(1);
    ASSERT_EQ(testimonials.items()->count(), 2);
    EXPECT_EQ(rowOf(testimonials, 0)["name"], "Ann");
    EXPECT_EQ(rowOf(testimonials, 1)["name"], "Cid");
    EXPECT_EQ(headingOf(testimonials, 1), "Testimonial 2");
    EXPECT_TRUE(rowOf(testimonials, 1)["profileUploading"].toBool()) << "the upload stays with its card";

    finishUpload(0, "https://cdn.test/cid.jpg");
    EXPECT_EQ(held->testimonials->items[1].imageUrl, "https://cdn.test/cid.jpg");
    EXPECT_FALSE(held->testimonials->items[0].imageUrl);
    EXPECT_EQ(uploadPaths[0], "/organization/uploads/testimonials/cid.jpg");
}

TEST_F(LandingEditorsTest, ATestimonialKeepsAnEmptiedRoleTheTypedRatingAndItsPictureAfterAFailedUpload)
{
    LandingTestimonialsEditPageViewModel testimonials(services());
    testimonials.addItem();
    testimonials.setField(0, "role", "Athlete");
    testimonials.setField(0, "role", "");
    testimonials.setField(0, "rating", "7");
    EXPECT_EQ(held->testimonials->items[0].role, "");
    EXPECT_EQ(held->testimonials->items[0].rating, 7);
    testimonials.setField(0, "rating", "");
    EXPECT_FALSE(held->testimonials->items[0].rating);

    held->testimonials->items[0].imageUrl = "https://cdn.test/old.jpg";
    held->testimonials->items[0].progressImageUrl = "https://cdn.test/progress.jpg";
    failingUploads = {0};
    picks.push_back(picked("new.jpg"));
    testimonials.pickPicture(0, false);
    drainEvents();
    EXPECT_TRUE(errors.isEmpty()) << "a failed testimonial picture says nothing";
    EXPECT_EQ(rowOf(testimonials, 0)["profileSource"], "https://cdn.test/old.jpg");
    EXPECT_FALSE(rowOf(testimonials, 0)["profileUploading"].toBool());

    testimonials.clearPicture(0, false);
    EXPECT_FALSE(held->testimonials->items[0].imageUrl);
    EXPECT_EQ(held->testimonials->items[0].progressImageUrl, "https://cdn.test/progress.jpg");
}

TEST_F(LandingEditorsTest, AnEmojiReplacesTheIconWhole)
{
    std::optional<std::string> answer = "\xF0\x9F\x8F\x8B\xEF\xB8\x8F\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F";
    LandingExpertiseEditPageViewModel expertise(services(), [&answer] { return QtFuture::makeReadyFuture(answer); });
    expertise.addItem();
    expertise.pickEmoji(0);
    drainEvents();
    EXPECT_EQ(held->expertise->areas[0].icon, answer);
    answer = "\xF0\x9F\x92\xAA";
    expertise.pickEmoji(0);
    drainEvents();
    EXPECT_EQ(held->expertise->areas[0].icon, "\xF0\x9F\x92\xAA");
    answer.reset(); // the sheet closed
    expertise.pickEmoji(0);
    drainEvents();
    EXPECT_EQ(held->expertise->areas[0].icon, "\xF0\x9F\x92\xAA");
    expertise.removeIcon(0);
    EXPECT_FALSE(held->expertise->areas[0].icon);
    EXPECT_FALSE(rowOf(expertise, 0)["hasIcon"].toBool());
    expertise.save();
    EXPECT_EQ(messages, QStringList{"Each expertise area must have a name and description"});
}

TEST_F(LandingEditorsTest, AGalleryUploadsOneAfterAnotherAndStopsAtTheFirstFailure)
{
    addBlankSection(held, "gallery", "3");
    LandingGalleryEditPageViewModel gallery(services(), "3");
    EXPECT_EQ(gallery.imagesHeading(), "Images (0)");
    gallery.save();
    EXPECT_EQ(messages, QStringList{"Add at least one image"});

    multiPick = {picked("a.jpg"), picked("b.jpg"), picked("c.jpg")};
    failingUploads = {1};
    gallery.addImages();
    drainEvents();
    EXPECT_EQ(uploadPaths, (std::vector<std::string>{"/organization/uploads/gallery/a.jpg", "/organization/uploads/gallery/b.jpg"}));
    ASSERT_EQ(held->gallerySections->front().images.size(), 1u);
    EXPECT_EQ(gallery.imagesHeading(), "Images (1)");
    EXPECT_EQ(errors, QStringList{"Failed to upload images"});
    EXPECT_FALSE(gallery.frame()->uploading());

    gallery.setField(0, "subtitle", "Session");
    gallery.setField(0, "subtitle", "");
    gallery.setSectionTitle("");
    EXPECT_FALSE(held->gallerySections->front().images[0].subtitle);
    EXPECT_FALSE(held->gallerySections->front().title);
}

/// The section list over the same held page, with the editors it opens played by the test.
class LandingSectionListTest : public LandingEditorsTest {
protected:
    std::optional<Organization> organization = Organization{};
    bool publicSaveFails = false;
    std::optional<std::string> chosenOption;
    bool confirm = true;
    std::function<void(const std::string &)> editorDoes;
    std::vector<std::string> openedKeys;
    QStringList snackbarErrors, alerts, copied, openedAddresses;
    std::vector<std::pair<std::string, Json>> events;
    int64_t now = 1700000000000;
    /// Where the pages are served; none while they cannot be.
    std::optional<QString> base = QString("http://127.0.0.1:8123/org/");

    void SetUp() override { organization->id = "org1"; }

    std::unique_ptr<OrganizationLandingEditPageViewModel> makeList()
    {
        auto list = std::make_unique<OrganizationLandingEditPageViewModel>(OrganizationLandingEditPageViewModel::Services{
            .landingPage = [this]() -> std::optional<OrganizationLandingPage> & { return held; },
            .fetchLandingPage = [] { return QtFuture::makeReadyFuture(); },
            .saveLandingPage = [this] { return save(); },
            .organization = [this] { return organization; },
            .savePublic =
                [this](bool value) {
                    organization->isPublicLandingPage = value;
                    return publicSaveFails ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("x")))
                                           : QtFuture::makeReadyFuture();
                },
            .logEvent = [this](const std::string &event, const Json &properties) { events.emplace_back(event, properties); },
            .showSuccess = [this](const QString &m) { successes << m; },
            .showErrorSnackbar = [this](const QString &m) { snackbarErrors << m; },
            .showError = [this](const QString &title) { errors << title; },
            .showAlert = [this](const QString &title, const QString &, const QString &button) { alerts << title << button; },
            .copyText = [this](const QString &text) { copied << text; },
            .openExternal = [this](const QString &address) { openedAddresses << address; },
            .landingPagesAddress =
                [this] {
                    return base ? QtFuture::makeReadyFuture(*base)
                                : QtFuture::makeExceptionalFuture<QString>(std::make_exception_ptr(std::runtime_error("not listening")));
                },
            .chooseSection = [this](const std::vector<SectionOption> &) { return QtFuture::makeReadyFuture(chosenOption); },
            .confirmRemove = [this] { return QtFuture::makeReadyFuture(std::optional<bool>(confirm)); },
            .openSection =
                [this](const std::string &key) {
                    openedKeys.push_back(key);
                    if (editorDoes)
                        editorDoes(key);
                    return QtFuture::makeReadyFuture();
                },
            .openHeader = {},
            .nowMs = [this] { return now; },
        });
        drainEvents();
        return list;
    }
};

TEST_F(LandingSectionListTest, ABannerLeftWithoutAnImageIsDroppedAndTheOrderStillSaved)
{
    auto list = makeList();
    chosenOption = "banner";
    list->showAddSectionSheet();
    drainEvents();
    EXPECT_EQ(openedKeys, (Keys{"banner_1700000000000"}));
    EXPECT_EQ(list->order(), (Keys{"services", "expertise", "testimonials", "faqs"}));
    EXPECT_TRUE(held->bannerSections->empty());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].sectionOrder, list->order());
}

TEST_F(LandingSectionListTest, AddedSectionsJoinTheOrderOnlyWhenFilledIn)
{
    OrganizationLandingPage page;
    page.sectionOrder = Keys{"services"};
    held = page;
    auto list = makeList();
    editorDoes = [this](const std::string &key) {
        if (key == "faqs")
            held->faqs = OrganizationFaqs{.title = "", .items = {{.question = "Why?", .answer = " "}}};
        if (key.rfind("content_", 0) == 0) {
            held->contentSections->back().title = "About";
            held->contentSections->back().body = "Text";
        }
    };
    settled(list->addSection("faqs"));
    EXPECT_EQ(list->order(), (Keys{"services"}));
    EXPECT_TRUE(held->faqs) << "the data entered stays";
    settled(list->addSection("content"));
    EXPECT_EQ(list->order(), (Keys{"services", "content_1700000000000"}));
    EXPECT_EQ(list->tiles().last().toMap()["title"], "About");
    EXPECT_EQ(stored.back().sectionOrder, list->order());
}

TEST_F(LandingSectionListTest, RemovingATestimonialsSectionClearsItsRecordOnlyWhenConfirmed)
{
    held = OrganizationLandingPage{};
    held->testimonials = OrganizationTestimonials{.title = "T", .items = {}};
    auto list = makeList();
    confirm = false;
    list->removeSection("testimonials");
    drainEvents();
    EXPECT_TRUE(held->testimonials);
    EXPECT_TRUE(stored.empty());
    confirm = true;
    list->removeSection("testimonials");
    drainEvents();
    EXPECT_FALSE(held->testimonials);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].testimonials);
    EXPECT_EQ(stored[0].sectionOrder, (Keys{"services", "expertise", "faqs"}));
}

TEST_F(LandingSectionListTest, DraggingAndUnknownKeysAreStoredAndAFailedStoreIsTold)
{
    held = OrganizationLandingPage{};
    held->sectionOrder = Keys{"faqs", "mystery_key", "services"};
    auto list = makeList();
    EXPECT_FALSE(list->tiles()[1].toMap()["known"].toBool());
    list->moveBy(0, 2); // the first of three dropped at the end
    drainEvents();
    EXPECT_EQ(list->order(), (Keys{"mystery_key", "services", "faqs"}));
    EXPECT_EQ(stored.back().sectionOrder, list->order());

    saveFails = true;
    list->reorder(2, 0);
    drainEvents();
    EXPECT_EQ(snackbarErrors, QStringList{"Failed to save section order"});
    EXPECT_EQ(list->order(), (Keys{"faqs", "mystery_key", "services"})) << "the order on screen stays";
    EXPECT_EQ(held->sectionOrder, list->order());
}

TEST_F(LandingSectionListTest, ThePageOpensOnlyWhenPublicAndItsAddressIsCopiedEitherWay)
{
    auto list = makeList();
    list->openPage();
    drainEvents();
    EXPECT_EQ(alerts, (QStringList{"Page Not Public", "Understood"}));
    EXPECT_TRUE(openedAddresses.isEmpty());
    list->copyAddress();
    drainEvents();
    EXPECT_EQ(copied, QStringList{"http://127.0.0.1:8123/org/org1"});

    list->setPublic(true);
    drainEvents();
    EXPECT_TRUE(list->isPublic());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].second, (Json{{"organization_id", "org1"}, {"is_public", true}}));
    EXPECT_EQ(successes.last(), "Landing Page visibility updated");
    list->openPage();
    drainEvents();
    EXPECT_EQ(openedAddresses, QStringList{"http://127.0.0.1:8123/org/org1"}) << "the page this machine serves";

    publicSaveFails = true;
    list->setPublic(false);
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Failed to update landing page visibility"});
}

// Without an address where the page is served the button says so instead of opening nothing; only a web
// address leaves the App.
TEST_F(LandingSectionListTest, APageThatCannotBeServedIsSaidSo)
{
    organization->isPublicLandingPage = true;
    const std::vector<std::pair<const char *, std::optional<QString>>> cases = {
        {"not listening", std::nullopt}, {"no address", QString()}, {"a file", QString("file:///etc")}};
    for (const auto &[name, address] : cases) {
        SCOPED_TRACE(name);
        alerts.clear();
        base = address;
        auto list = makeList();
        list->openPage();
        list->copyAddress();
        drainEvents();
        EXPECT_TRUE(openedAddresses.isEmpty());
        EXPECT_TRUE(copied.isEmpty());
        EXPECT_EQ(alerts, (QStringList{"Page Unavailable", "Understood", "Page Unavailable", "Understood"}));
    }
}

TEST_F(LandingSectionListTest, WithoutAnOrganisationTheOrderSaveFailureIsShown)
{
    organizationSelected = false;
    auto list = makeList();
    list->reorder(0, 2);
    drainEvents();
    EXPECT_EQ(snackbarErrors, QStringList{"Failed to save section order"});
}

} // namespace
} // namespace movara::landing
