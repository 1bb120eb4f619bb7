// The organisation's public page as the back end writes it: its sections in their stored order, the coach's
// texts kept as text, pictures from the media endpoints only, and nothing the organisation does not publish.
#include "backend/landing/landing-page-html.h"
#include "backend/landing/landing-site.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movara::backend::landing {
namespace {

const std::string kBase = "http://127.0.0.1:4711";

Json organization()
{
    return Json{{"name", "Seed Gym"},
                {"descriptions", "Strength for everyone."},
                {"tags", Json::array({"Strength", "Mobility"})},
                {"creatorUid", "coach-uid-secret"},
                {"assessmentForms", Json::array({{{"title", "Private intake"}}})},
                {"isPublicLandingPage", true}};
}

/// Every section the editor writes, each with a text that names it.
Json fullPage()
{
    return Json{
        {"services",
         {{"title", "Our Services"},
          {"description", "Plans that fit."},
          {"tiers", Json::array({{{"name", "Online Coaching"}, {"price", "89"}, {"period", "month"}, {"description", "Weekly plan"},
                                  {"features", Json::array({"Video review"})}, {"ctaText", "Start now"},
                                  {"ctaLink", "https://seed-gym.example/start"}, {"highlighted", true}}})},
          {"productIds", Json::array({"product-secret"})}}},
        {"expertise", {{"title", "Expertise"}, {"areas", Json::array({{{"name", "Barbell"}, {"description", "Basics and beyond"}}})}}},
        {"testimonials",
         {{"title", "Clients"}, {"items", Json::array({{{"name", "Kai Berg"}, {"content", "Stronger than ever."}, {"rating", 4}}})}}},
        {"faqs", {{"title", "Questions"}, {"items", Json::array({{{"question", "Do I need a gym?"}, {"answer", "Dumbbells do."}}})}}},
        {"certifications",
         {{"title", "Certified"}, {"items", Json::array({{{"name", "Strength Coach"}, {"institution", "Academy"}, {"year", 2020}}})}}},
        {"contentSections", Json::array({{{"id", "c1"}, {"title", "Our approach"}, {"body", "Small steps."}},
                                         {{"id", "draft"}, {"title", "Unfinished draft"}, {"body", "Not yet."}}})},
        {"bannerSections", Json::array({{{"id", "b1"}, {"imageUrl", "cdn/organizations/gym/banner.jpg"}}})},
        {"gallerySections",
         Json::array({{{"id", "g1"}, {"title", "Gallery"}, {"images", Json::array({{{"url", "cdn/organizations/gym/g.jpg"}, {"subtitle", "Warm-up"}}})}}})},
        {"contact", {{"email", "hello@seed-gym.example"}, {"phone", "+49 30 123"}, {"socialLinks", {{"instagram", "https://instagram.example/seed"}}}}},
        {"assessmentFormId", "form-secret"},
    };
}

struct SectionCase {
    const char *name;
    Json order;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};
class LandingSections : public testing::TestWithParam<SectionCase> {};

TEST_P(LandingSections, ShowsWhatTheOrderNamesAndNothingPrivate)
{
    Json page = fullPage();
    if (!GetParam().order.is_null())
        page["sectionOrder"] = GetParam().order;
    const std::string html = landingPageHtml(organization(), page, kBase);
    for (const std::string &text : GetParam().shown)
        EXPECT_NE(html.find(text), std::string::npos) << text << "\n" << html;
    // Never on the page: the organisation's private records, the drafts, and what only the editor uses.
    std::vector<std::string> hidden = GetParam().hidden;
    hidden.insert(hidden.end(), {"coach-uid-secret", "Private intake", "product-secret", "form-secret", "Unfinished draft", "<script"});
    for (const std::string &text : hidden)
        EXPECT_EQ(html.find(text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    , LandingSections,
    testing::Values(
        SectionCase{"everySectionInTheOrder",
                    Json::array({"services", "expertise", "testimonials", "faqs", "certifications", "content_c1", "banner_b1", "gallery_g1"}),
                    {"<h1>Seed Gym</h1>", "Strength for everyone.", "<li>Mobility</li>", "Our Services", "89 / month",
                     "<a class=\"cta\" href=\"https://seed-gym.example/start\"", "card tier highlighted", "Barbell", "Stronger than ever.",
                     "\u2605\u2605\u2605\u2605\u2606", "<summary>Do I need a gym?</summary>", "Strength Coach", "Academy, 2020",
                     "Our approach", kBase + "/cdn/organizations/gym/banner.jpg", kBase + "/cdn/organizations/gym/g.jpg", "Warm-up",
                     "href=\"mailto:hello@seed-gym.example\"", "href=\"tel:+4930123\"", "https://instagram.example/seed"},
                    {}},
        // Without an order of its own the page shows the editor's default sections.
        SectionCase{"defaultOrder", Json(), {"Our Services", "Barbell", "Stronger than ever.", "Do I need a gym?"},
                    {"Strength Coach", "Our approach", "banner.jpg", "g.jpg"}},
        SectionCase{"onlyWhatIsNamed", Json::array({"faqs", "content_c1", "mystery_key", "content_missing"}),
                    {"Do I need a gym?", "Our approach", "hello@seed-gym.example"},
                    {"Our Services", "Barbell", "Stronger than ever.", "Strength Coach", "banner.jpg", "mystery_key"}}),
    [](const testing::TestParamInfo<SectionCase> &info) { return std::string(info.param.name); });

TEST(LandingPageHtml, KeepsTheStoredOrderAndShowsAHeaderWithoutALandingPage)
{
    Json page = fullPage();
    page["sectionOrder"] = Json::array({"faqs", "services", "faqs"});
    const std::string html = landingPageHtml(organization(), page, kBase);
    ASSERT_NE(html.find("Do I need a gym?"), std::string::npos);
    EXPECT_LT(html.find("Do I need a gym?"), html.find("Our Services"));
    EXPECT_EQ(html.find("Do I need a gym?"), html.rfind("Do I need a gym?")) << "a key named twice is shown once";

    const std::string bare = landingPageHtml(organization(), Json::object(), kBase);
    EXPECT_NE(bare.find("<h1>Seed Gym</h1>"), std::string::npos);
    EXPECT_NE(bare.find("<main></main>"), std::string::npos);
    // A banner or a gallery without a picture the page can show is left out whole.
    page["sectionOrder"] = Json::array({"banner_b1", "gallery_g1"});
    page["bannerSections"][0]["imageUrl"] = "qrc:/assets/images/gym.JPG";
    page["gallerySections"][0]["images"] = Json::array({"https://elsewhere.example/cdn/a.jpg", {{"subtitle", "no address"}}});
    const std::string pictureless = landingPageHtml(organization(), page, kBase);
    EXPECT_EQ(pictureless.find("banner-section"), std::string::npos);
    EXPECT_EQ(pictureless.find("Gallery"), std::string::npos);
    page["gallerySections"][0]["images"].push_back("cdn/organizations/gym/old.jpg");
    EXPECT_NE(landingPageHtml(organization(), page, kBase).find(kBase + "/cdn/organizations/gym/old.jpg"), std::string::npos)
        << "a picture stored as its address alone";
    // Records of another shape than expected are passed over, not failed on.
    EXPECT_NO_THROW(landingPageHtml(Json::array(), Json{{"faqs", "text"}, {"sectionOrder", Json::array({1, "faqs"})}}, kBase));
}

TEST(LandingPageHtml, EscapesEveryTextOfTheOrganisation)
{
    EXPECT_EQ(htmlEscaped("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39;");
    EXPECT_EQ(htmlEscaped("Caf\u00e9 \U0001F4AA"), "Caf\u00e9 \U0001F4AA") << "other characters stay as they are";

    const std::string hostile = "<script>alert('x')</script> & \"quoted\"";
    Json org = organization();
    org["name"] = hostile;
    org["tags"] = Json::array({"<b>bold</b>"});
    const Json page{{"sectionOrder", Json::array({"faqs", "content_c"})},
                    {"faqs", {{"title", "</h2><img src=x>"}, {"items", Json::array({{{"question", hostile}, {"answer", "a & b"}}})}}},
                    {"contentSections", Json::array({{{"id", "c"}, {"title", "t"}, {"body", "b"},
                                                      {"imageUrl", "cdn/o/x.jpg\" onerror=\"alert(1)"}}})},
                    {"contact", {{"email", "\"><script>@x.example"}}}};
    const std::string html = landingPageHtml(org, page, kBase);
    EXPECT_EQ(html.find("<script"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(html.find("<img src=x>"), std::string::npos);
    EXPECT_EQ(html.find("\" onerror"), std::string::npos) << "an address cannot leave its attribute";
    EXPECT_NE(html.find("<title>&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;quoted&quot;</title>"), std::string::npos);
    EXPECT_NE(html.find("<summary>&lt;script&gt;"), std::string::npos);
    EXPECT_NE(html.find("&lt;/h2&gt;&lt;img src=x&gt;"), std::string::npos);
    EXPECT_NE(html.find("a &amp; b"), std::string::npos);
}

TEST(LandingPageHtml, FollowsOnlyWebLinks)
{
    const Json page{{"sectionOrder", Json::array({"services"})},
                    {"services",
                     {{"title", "S"},
                      {"description", ""},
                      {"tiers", Json::array({{{"name", "A"}, {"ctaText", "Go"}, {"ctaLink", "javascript:alert(1)"}},
                                             {{"name", "B"}, {"ctaText", "Mail"}, {"ctaLink", "data:text/html,x"}},
                                             {{"name", "C"}, {"ctaText", "Web"}, {"ctaLink", "HTTPS://seed.example/c"}}})}}},
                    {"contact", {{"socialLinks", {{"facebook", "javascript:alert(2)"}, {"linkedin", "file:///etc/passwd"}}}}}};
    const std::string html = landingPageHtml(organization(), page, kBase);
    EXPECT_EQ(html.find("javascript:"), std::string::npos);
    EXPECT_EQ(html.find("data:text"), std::string::npos);
    EXPECT_EQ(html.find("file:"), std::string::npos);
    EXPECT_EQ(html.find("<footer>"), std::string::npos) << "no contact left to show";
    EXPECT_NE(html.find("href=\"HTTPS://seed.example/c\""), std::string::npos);
}

struct PictureCase {
    const char *name;
    std::string stored;
    std::string base;
    std::optional<std::string> shown;
};
class LandingPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(LandingPicture, IsShownFromTheMediaEndpointsOnly)
{
    EXPECT_EQ(landingPictureAddress(GetParam().stored, GetParam().base), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , LandingPicture,
    testing::Values(
        PictureCase{"mediaPath", "cdn/organizations/gym/a.jpg", kBase, kBase + "/cdn/organizations/gym/a.jpg"},
        PictureCase{"rootedMediaPath", "/cdn/organizations/gym/a.jpg", kBase, kBase + "/cdn/organizations/gym/a.jpg"},
        // An upload keeps the port of the run that stored it; the page shows it from this run's endpoints.
        PictureCase{"uploadOfAnotherRun", "http://127.0.0.1:5555/cdn/organizations/gym/a.jpg", kBase, kBase + "/cdn/organizations/gym/a.jpg"},
        PictureCase{"localhost", "http://localhost:5555/cdn/users/u/b.png", kBase, kBase + "/cdn/users/u/b.png"},
        PictureCase{"anotherHost", "https://cdn.example/cdn/a.jpg", kBase, std::nullopt},
        PictureCase{"schemeRelative", "//cdn.example/cdn/a.jpg", kBase, std::nullopt},
        PictureCase{"appResource", "qrc:/assets/images/gym.JPG", kBase, std::nullopt},
        PictureCase{"file", "file:///etc/passwd", kBase, std::nullopt},
        PictureCase{"loopbackWithoutPort", "http://127.0.0.1/cdn/a/b.jpg", kBase, std::nullopt},
        PictureCase{"notThePullZone", "protected/users/u/x.jpg", kBase, std::nullopt},
        PictureCase{"climbsOut", "cdn/../private/x.jpg", kBase, std::nullopt},
        PictureCase{"noEndpointsYet", "cdn/organizations/gym/a.jpg", "", std::nullopt}),
    [](const testing::TestParamInfo<PictureCase> &info) { return std::string(info.param.name); });

struct SitePathCase {
    const char *name;
    std::string path;
    std::optional<std::string> organization;
};
class LandingSitePath : public testing::TestWithParam<SitePathCase> {};

TEST_P(LandingSitePath, NamesOneOrganisationOrNone)
{
    EXPECT_EQ(LandingSite::organizationOf(GetParam().path), GetParam().organization);
    EXPECT_TRUE(LandingSite::isSitePath(GetParam().path) || GetParam().path.rfind("/org/", 0) != 0);
}

INSTANTIATE_TEST_SUITE_P(
    , LandingSitePath,
    testing::Values(SitePathCase{"withSlash", "/org/Ab3-d_E/", "Ab3-d_E"}, SitePathCase{"withoutSlash", "/org/gym", "gym"},
                    SitePathCase{"empty", "/org/", std::nullopt}, SitePathCase{"deeper", "/org/gym/secret", std::nullopt},
                    SitePathCase{"climbsOut", "/org/../cdn/x", std::nullopt}, SitePathCase{"dotted", "/org/gym.html", std::nullopt},
                    SitePathCase{"blank", "/org/a b", std::nullopt}, SitePathCase{"tooLong", "/org/" + std::string(129, 'a'), std::nullopt},
                    SitePathCase{"anotherArea", "/orgs/gym", std::nullopt}),
    [](const testing::TestParamInfo<SitePathCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara::backend::landing
