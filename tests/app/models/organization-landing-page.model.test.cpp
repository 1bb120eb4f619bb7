#include "models/organization-landing-page/organization-landing-page.model.h"

#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

namespace {

// Every section and every optional key, in writing order; the section order names a removed content section.
constexpr const char *kFullPage = R"({
  "services": {"title": "Coaching", "description": "Plans for everyone",
    "tiers": [{"name": "Basic", "price": "49", "period": "month", "description": "Monthly plan",
               "features": ["Program", "Chat"], "ctaText": "Start", "ctaLink": "https://x/b", "highlighted": true},
              {"name": "Pro", "price": "99", "period": "month", "description": "Weekly calls",
               "features": [], "ctaText": "Go", "ctaLink": "https://x/p"}],
    "productIds": ["p1", "p2"]},
  "expertise": {"title": "What we do", "areas": [{"name": "Strength", "description": "Lifting", "icon": "bolt"},
                                                 {"name": "Mobility", "description": "Joints"}]},
  "testimonials": {"title": "Clients", "items": [{"name": "Ana", "role": "Runner", "content": "Great",
      "imageUrl": "https://x/a.jpg", "progressImageUrl": "https://x/ap.jpg", "rating": 5}, {"name": "Ben", "content": "Ok"}]},
  "faqs": {"title": "Questions", "items": [{"question": "How?", "answer": "Like this."}]},
  "contact": {"email": "hi@x.org", "phone": "+49 1", "socialLinks": {"instagram": "https://i/x",
      "linkedin": "https://l/x", "twitter": "https://t/x", "facebook": "https://f/x"}},
  "certifications": {"title": "Certified", "items": [{"name": "Coach A", "institution": "NSCA", "year": "2019",
      "imageUrl": "https://x/c.png"}, {"name": "Coach B"}]},
  "assessmentFormId": "form-1",
  "sectionOrder": ["services", "content_1700000000000", "gallery_g1", "banner_b1", "content_removed", "faqs"],
  "contentSections": [{"id": "1700000000000", "title": "About", "subtitle": "Us", "body": "Text",
      "imageUrl": "https://x/i.png"}, {"id": "2", "title": "", "body": ""}],
  "bannerSections": [{"id": "b1", "imageUrl": "https://x/banner.png"}, {"id": "b2"}],
  "gallerySections": [{"id": "g1", "title": "Gym", "images": [{"url": "https://x/1.png", "subtitle": "Hall"},
      {"url": "https://x/2.png"}]}, {"id": "g2", "images": []}],
  "heroImageUrl": "https://x/hero.png"
})";

} // namespace

TEST(OrganizationLandingPage, ReadsAndWritesEverySectionUnchanged)
{
    expectRoundTrip<OrganizationLandingPage>(kFullPage);
    expectRoundTrip<OrganizationLandingPage>("{}");
    // Empty required lists are accepted and written back as empty lists.
    expectRoundTrip<OrganizationLandingPage>(R"({"services":{"title":"","description":"","tiers":[]},
        "faqs":{"title":"F","items":[]},"gallerySections":[{"id":"g","images":[]}]})");
    // A contact with only one social link keeps exactly those keys.
    expectRoundTrip<OrganizationLandingPage>(R"({"contact":{"socialLinks":{"instagram":"https://i/x"}}})");

    const auto page = OrganizationLandingPage::fromJson(Json::parse(kFullPage));
    EXPECT_EQ(page.services->tiers.at(1).highlighted, std::nullopt);
    EXPECT_EQ(page.sectionOrder->at(4), "content_removed");
}

TEST(OrganizationLandingPage, NormalisesRatingsAndDropsNullOptionalKeys)
{
    const auto page = OrganizationLandingPage::fromJson(Json::parse(R"({
        "testimonials":{"title":"T","items":[{"name":"A","role":null,"content":"C","rating":4.6}]},
        "contact":{"email":null,"phone":"1"},"heroImageUrl":null,"bannerSections":[{"id":"b","imageUrl":null}]})"));
    EXPECT_EQ(page.testimonials->items.at(0).rating, 4);
    EXPECT_EQ(page.toJson().dump(),
              R"({"testimonials":{"title":"T","items":[{"name":"A","content":"C","rating":4}]},)"
              R"("contact":{"phone":"1"},"bannerSections":[{"id":"b"}]})");
}

TEST(OrganizationLandingPage, OneMalformedSectionFailsTheWholePage)
{
    const char *malformed[] = {
        R"({"services":{"title":"S","description":"D"}})",                          // no tiers
        R"({"services":{"title":"S","description":"D","tiers":null}})",             // null tiers
        R"({"services":{"title":"S","description":"D","tiers":[{"name":"B"}]}})",   // incomplete tier
        R"({"services":{"title":"S","description":"D","tiers":[],"productIds":[1]}})",
        R"({"faqs":{"title":"F","items":[{"question":"Q"}]}})",                     // no answer
        R"({"gallerySections":[{"id":"g"}]})",                                      // no images
        R"({"gallerySections":[{"id":"g","images":[{"subtitle":"no url"}]}]})",
        R"({"certifications":{"title":"C","items":[{"name":"N","year":2019}]}})",  // year is a text
        R"({"expertise":{"areas":[]}})",                                            // no title
        R"({"testimonials":{"title":"T","items":[{"name":"A","content":"C","rating":"5"}]}})",
        R"({"contact":{"socialLinks":"https://i/x"}})",
        R"({"contentSections":[{"id":"1","title":"T"}]})",                          // no body
        R"({"bannerSections":[{"imageUrl":"https://x"}]})",                         // no id
        R"({"sectionOrder":["services",3]})",
        R"({"contentSections":["about"]})",
        R"({"services":[]})",
    };
    for (const char *text : malformed)
        expectReadFails<OrganizationLandingPage>(text);
}
