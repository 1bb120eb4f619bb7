#include "models/organization.model.h"

#include "utils/app-themes.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

namespace {

Json completeOrganization()
{
    Json j = Json::parse(R"({"name":"Iron Hall","id":"org-1","bannerUrl":"https://x/b.png","logoUrl":"https://x/l.png",
        "descriptions":"Strength coaching","tags":["strength","mobility"]})");
    j["theme"] = themes::ravelinTheme().copyWith("Iron Hall").toJson();
    j.update(Json::parse(R"({"creatorUid":"u1","createdAt":1700000000000,"assessmentForms":[{"id":"f1","fields":[]}],
        "abilityCategories":[{"id":"c1","name":"Pull","description":"d","subcategories":[{"id":"c2",
          "subcategories":[{"id":"c3","subcategories":[{"id":"c4","abilities":["muscle-up"]}]}]}],
          "abilities":["pull-up"]}],
        "latitude":48.1,"longitude":11.5,"address":"Main St 1","isPublicOnMap":true,"publicDescription":"Visit us",
        "isPublicLandingPage":false})"));
    return j;
}

} // namespace

TEST(Organization, ReadsAndWritesEveryKey)
{
    expectRoundTrip<Organization>(completeOrganization().dump().c_str());
    expectRoundTrip<Organization>("{}");

    // Numbers come back in the kind of their fields, and forms stored as an object come back as a list.
    Json stored = completeOrganization();
    stored["createdAt"] = 12.9;
    stored["latitude"] = 48;
    stored["longitude"] = -11;
    stored["assessmentForms"] = Json::parse(R"({"b":{"id":"f2"},"a":{"id":"f1"}})");
    Json expected = stored;
    expected["createdAt"] = 12;
    expected["latitude"] = 48.0;
    expected["longitude"] = -11.0;
    expected["assessmentForms"] = Json::parse(R"([{"id":"f2"},{"id":"f1"}])");
    EXPECT_EQ(Organization::fromJson(stored).toJson().dump(), expected.dump());
}

TEST(Organization, KeepsOnlyTheObjectsOfStoredAssessmentForms)
{
    struct Case {
        const char *stored;
        const char *written; // null: the field stays unset
    };
    const Case cases[] = {
        {R"([3,{"id":"f1"},"form"])", R"([{"id":"f1"}])"},
        {"[]", "[]"},
        {R"({"a":{"id":"f1"},"b":3})", R"([{"id":"f1"}])"},
        {R"({"a":1,"b":2})", nullptr},
        {"{}", nullptr},
        {R"("forms")", nullptr},
        {"7", nullptr},
        {"null", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        const Organization o = Organization::fromJson(Json{{"assessmentForms", Json::parse(c.stored)}});
        if (c.written) {
            EXPECT_EQ(o.toJson()["assessmentForms"].dump(), c.written);
        } else {
            EXPECT_EQ(o.assessmentForms, std::nullopt);
        }
    }
}

TEST(Organization, WrongTypesOrAnIncompleteThemeFailTheWholeRead)
{
    const char *malformed[] = {
        R"({"name":5})",
        R"({"theme":[]})",
        R"({"theme":{"displayName":"Half a theme"}})",
        R"({"createdAt":"2024-01-01"})",
        R"({"tags":["a",1]})",
        R"({"abilityCategories":["Pull"]})",
        R"({"abilityCategories":[{"subcategories":[{"abilities":[1]}]}]})",
        R"({"latitude":"48.1"})",
        R"({"isPublicOnMap":"yes"})",
    };
    for (const char *text : malformed)
        expectReadFails<Organization>(text);
}

TEST(Organization, CreateStartsFromTheEditionThemeNamedOrganization)
{
    test::FakeModelServices services;
    const AppTheme &ravelin = themes::ravelinTheme();
    const Organization o = Organization::create(ravelin);
    ASSERT_TRUE(o.theme);
    EXPECT_EQ(o.theme->displayName, "Organization");
    EXPECT_EQ(o.theme->copyWith(ravelin.displayName), ravelin);
    EXPECT_EQ(o.createdAt, services.now);

    Organization onlyThose;
    onlyThose.createdAt = o.createdAt;
    onlyThose.theme = o.theme;
    EXPECT_EQ(o, onlyThose);
}
