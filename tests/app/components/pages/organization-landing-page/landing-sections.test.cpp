// The landing page's section rules: the order a page starts with, the add choices, when a section counts
// as filled in, what adding, abandoning, removing and moving a section does to the page, the tiles' texts,
// the editors' checks and the icon table.
#include "components/pages/organization-landing-page/landing-sections.h"
#include "components/pages/organization-landing-page/sections/emoji-icons.h"
#include "components/pages/organization-landing-page/sections/testimonials-edit.view-model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace movara::landing {
namespace {

using Keys = std::vector<std::string>;

std::vector<std::string> optionLabels(const Keys &order)
{
    std::vector<std::string> labels;
    for (const SectionOption &option : addSectionOptions(order))
        labels.push_back(option.label.toStdString());
    return labels;
}

TEST(LandingSectionOrder, AnAbsentOrEmptyOrderStartsWithTheFourDefaultsAndOffersTheRest)
{
    const Keys defaults{"services", "expertise", "testimonials", "faqs"};
    OrganizationLandingPage withoutOrder;
    OrganizationLandingPage emptyOrder;
    emptyOrder.sectionOrder = Keys{};
    for (const std::optional<OrganizationLandingPage> &page :
         {std::optional<OrganizationLandingPage>(), std::optional(withoutOrder), std::optional(emptyOrder)}) {
        const Keys order = initialSectionOrder(page);
        EXPECT_EQ(order, defaults);
        EXPECT_EQ(optionLabels(order),
                  (std::vector<std::string>{"Certifications & Education", "Content", "Banner Image", "Gallery"}));
    }
    OrganizationLandingPage stored;
    stored.sectionOrder = Keys{"faqs", "mystery_key"};
    EXPECT_EQ(initialSectionOrder(stored), (Keys{"faqs", "mystery_key"}));
    EXPECT_EQ(optionLabels(*stored.sectionOrder),
              (std::vector<std::string>{"Services / Pricing", "Expertise", "Testimonials", "Certifications & Education",
                                        "Content", "Banner Image", "Gallery"}));
}

OrganizationLandingPage filledPage()
{
    OrganizationLandingPage page;
    page.services = OrganizationServices{};
    page.services->productIds = Keys{"p1"};
    page.expertise = OrganizationExpertise{.title = "", .areas = {{.name = "Strength", .description = "Lifting", .icon = {}}}};
    page.testimonials = OrganizationTestimonials{.title = "", .items = {{.name = "Ann", .role = {}, .content = "Great",
                                                                          .imageUrl = {}, .progressImageUrl = {}, .rating = {}}}};
    page.faqs = OrganizationFaqs{.title = "", .items = {{.question = "Why?", .answer = "Because"}}};
    page.certifications = OrganizationCertifications{.title = "", .items = {{.name = "CPT", .institution = {}, .year = {},
                                                                              .imageUrl = {}}}};
    page.contentSections = std::vector<OrganizationContentSection>{{.id = "1", .title = "About", .subtitle = {},
                                                                    .body = "Text", .imageUrl = {}}};
    page.bannerSections = std::vector<OrganizationBannerSection>{{.id = "2", .imageUrl = "https://cdn/b.jpg"}};
    page.gallerySections = std::vector<OrganizationGallerySection>{{.id = "3", .title = {}, .images = {{.url = "u", .subtitle = {}}}}};
    return page;
}

struct ValidityCase {
    const char *name;
    std::function<void(OrganizationLandingPage &)> change;
    std::string key;
    bool valid;
};
class LandingSectionValidity : public testing::TestWithParam<ValidityCase> {};

TEST_P(LandingSectionValidity, JudgesTheHeldPage)
{
    std::optional<OrganizationLandingPage> page = filledPage();
    if (GetParam().change)
        GetParam().change(*page);
    EXPECT_EQ(isSectionValid(page, GetParam().key), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    , LandingSectionValidity,
    testing::Values(
        ValidityCase{"filledServices", {}, "services", true},
        ValidityCase{"noProducts", [](auto &p) { p.services->productIds = Keys{}; }, "services", false},
        ValidityCase{"filledExpertise", {}, "expertise", true},
        ValidityCase{"blankAreaName", [](auto &p) { p.expertise->areas[0].name = "  \t"; }, "expertise", false},
        ValidityCase{"noAreas", [](auto &p) { p.expertise->areas.clear(); }, "expertise", false},
        ValidityCase{"blankTestimonialContent", [](auto &p) { p.testimonials->items[0].content = " "; }, "testimonials", false},
        ValidityCase{"filledFaqs", {}, "faqs", true},
        ValidityCase{"blankAnswer", [](auto &p) { p.faqs->items[0].answer = "\n "; }, "faqs", false},
        ValidityCase{"blankCertificationName", [](auto &p) { p.certifications->items[0].name = " "; }, "certifications", false},
        ValidityCase{"filledContent", {}, "content_1", true},
        ValidityCase{"blankContentBody", [](auto &p) { (*p.contentSections)[0].body = " "; }, "content_1", false},
        ValidityCase{"missingContent", {}, "content_9", false},
        ValidityCase{"bannerWithImage", {}, "banner_2", true},
        ValidityCase{"bannerWithoutImage", [](auto &p) { (*p.bannerSections)[0].imageUrl.reset(); }, "banner_2", false},
        ValidityCase{"galleryWithOneImage", {}, "gallery_3", true},
        ValidityCase{"emptyGallery", [](auto &p) { (*p.gallerySections)[0].images.clear(); }, "gallery_3", false},
        ValidityCase{"unknownKey", {}, "header", false}),
    [](const testing::TestParamInfo<ValidityCase> &info) { return std::string(info.param.name); });

TEST(LandingSectionData, ARepeatableSectionGetsABlankRecordAndAnAbandonedOneGoesWhileSingleDataStays)
{
    std::optional<OrganizationLandingPage> page;
    EXPECT_EQ(addBlankSection(page, "banner", "1700000000000"), "banner_1700000000000");
    ASSERT_TRUE(page && page->bannerSections);
    EXPECT_EQ(page->bannerSections->size(), 1u);
    EXPECT_FALSE(page->bannerSections->front().imageUrl);
    EXPECT_EQ(addBlankSection(page, "content", "5"), "content_5");
    EXPECT_EQ(addBlankSection(page, "gallery", "6"), "gallery_6");
    EXPECT_EQ(addBlankSection(page, "faqs", "7"), "faqs");

    cleanUpSectionData(page, "banner_1700000000000");
    EXPECT_TRUE(page->bannerSections->empty());
    page->faqs = OrganizationFaqs{.title = "Q", .items = {{.question = "Why?", .answer = ""}}};
    cleanUpSectionData(page, "faqs");
    EXPECT_TRUE(page->faqs) << "the data of an abandoned single section stays";

    removeSectionData(page, "faqs");
    EXPECT_FALSE(page->faqs);
    removeSectionData(page, "gallery_6");
    EXPECT_TRUE(page->gallerySections->empty());
    removeSectionData(page, "mystery");
    EXPECT_EQ(page->contentSections->size(), 1u);
}

struct MoveCase {
    int from;
    int to;
    Keys expected;
};
class LandingSectionMove : public testing::TestWithParam<MoveCase> {};

TEST_P(LandingSectionMove, PlacesTheKeyBeforeTheTarget)
{
    Keys order{"a", "b", "c"};
    moveSection(order, GetParam().from, GetParam().to);
    EXPECT_EQ(order, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, LandingSectionMove,
                         testing::Values(MoveCase{0, 3, {"b", "c", "a"}}, MoveCase{2, 0, {"c", "a", "b"}},
                                         MoveCase{0, 2, {"b", "a", "c"}}, MoveCase{1, 1, {"a", "b", "c"}}));

TEST(LandingSectionTiles, RepeatableTilesFallBackToTheirKindAndUnknownKeysStayEmpty)
{
    std::optional<OrganizationLandingPage> page = filledPage();
    const SectionTile gallery = sectionTile(page, "gallery_3");
    EXPECT_EQ(gallery.title, "Gallery");
    EXPECT_EQ(gallery.subtitle, "1 images");
    EXPECT_EQ(sectionTile(page, "gallery_missing").subtitle, "0 images");
    EXPECT_EQ(sectionTile(page, "content_1").title, "About");
    (*page->contentSections)[0].title.clear();
    EXPECT_EQ(sectionTile(page, "content_1").title, "Content");
    EXPECT_EQ(sectionTile(page, "banner_2").title, "Banner Image");
    const SectionTile unknown = sectionTile(page, "mystery_key");
    EXPECT_FALSE(unknown.known);
    EXPECT_TRUE(unknown.title.isEmpty());
}

TEST(LandingEditorChecks, TheFirstFailingRuleGivesItsMessage)
{
    OrganizationContentSection content{.id = "1", .title = "  ", .subtitle = {}, .body = "", .imageUrl = {}};
    EXPECT_EQ(validateContent(nullptr), "Content section not found");
    EXPECT_EQ(validateContent(&content), "Title is required");
    content.title = " Hello ";
    EXPECT_EQ(validateContent(&content), "Body is required");
    content.body = "Body";
    EXPECT_FALSE(validateContent(&content));

    std::optional<OrganizationLandingPage> page = OrganizationLandingPage{};
    EXPECT_EQ(validateTestimonials(page), "Add at least one testimonial");
    page->testimonials = OrganizationTestimonials{.title = "T", .items = {}};
    page->testimonials->items.push_back({.name = "Ann", .role = {}, .content = "Great", .imageUrl = {},
                                          .progressImageUrl = {}, .rating = {}});
    page->testimonials->items.push_back({.name = "Bob", .role = {}, .content = "  ", .imageUrl = {},
                                          .progressImageUrl = {}, .rating = {}});
    EXPECT_EQ(validateTestimonials(page), "Each testimonial must have a name and content")
        << "the second item fails even though the first is complete";
    EXPECT_EQ(validateCertifications(page), "Add at least one certification");
    EXPECT_EQ(validateBanner(nullptr), "Upload a banner image");
    EXPECT_EQ(validateGallery(nullptr), "Add at least one image");
}

TEST(LandingTestimonialRating, DigitsBecomeTheRatingAsTyped)
{
    EXPECT_EQ(LandingTestimonialsEditPageViewModel::ratingOf("7"), 7);
    EXPECT_EQ(LandingTestimonialsEditPageViewModel::ratingOf("0"), 0);
    EXPECT_EQ(LandingTestimonialsEditPageViewModel::ratingOf("1a2"), 12) << "only digits get in";
    EXPECT_FALSE(LandingTestimonialsEditPageViewModel::ratingOf(""));
    EXPECT_FALSE(LandingTestimonialsEditPageViewModel::ratingOf("99999999999999999999")) << "beyond 64 bits";
}

TEST(LandingEmojiTable, HoldsTheHundredAndTenEntriesWithTheirSelectorsAndJoiners)
{
    const auto &categories = emojiIconCategories();
    std::vector<std::string> names;
    std::size_t total = 0, selectors = 0, joined = 0;
    for (const EmojiCategory &category : categories) {
        names.push_back(category.name);
        total += category.emojis.size();
        for (const std::string &emoji : category.emojis) {
            const bool endsWithSelector = emoji.size() >= 3 && emoji.compare(emoji.size() - 3, 3, "\xEF\xB8\x8F") == 0;
            if (emoji.find("\xE2\x80\x8D") != std::string::npos) {
                ++joined;
                EXPECT_TRUE(endsWithSelector) << emoji;
            } else if (endsWithSelector) {
                ++selectors;
            }
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Fitness", "Health", "Body", "Objects", "Nature"}));
    EXPECT_EQ(total, 110u);
    EXPECT_EQ(selectors, 12u);
    EXPECT_EQ(joined, 7u);
    EXPECT_EQ(categories[0].emojis[0], "\xF0\x9F\x92\xAA");
    EXPECT_EQ(categories[2].emojis[2], "\xF0\x9F\x92\xAA") << "the flexed biceps stands in Body as well";
    EXPECT_EQ(categories[2].emojis.back(), "\xF0\x9F\x8F\x8B\xEF\xB8\x8F\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F");
}

TEST(LandingPublicAddress, IsTheBaseAddressAndTheOrganisationId)
{
    EXPECT_EQ(publicLandingAddress("https://coach.example", "org1"), "https://coach.example/org1");
    EXPECT_EQ(publicLandingAddress("https://coach.example/", "org1"), "https://coach.example/org1");
}

} // namespace
} // namespace movara::landing
