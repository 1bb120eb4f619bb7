#include "models/content/program/program-community-section.model.h"
#include "models/content/program/program-recurring-phase-view.model.h"
#include "models/content/program/program.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::roundTrip;

namespace {

constexpr const char *kProgram = R"({"createdAt":1704067200000,"descriptionLocalized":{"en":"Strong","de":"Stark"},
    "descriptionMarkdownLocalized":{"de":"# Stark"},"id":"p","minFeatureVersion":2,
    "nameLocalized":{"en":"Calisthenics","de":"Kalisthenik"},"subtitleLocalized":{"fr":"Force"},"mediaType":"video",
    "mediaUrl":"m","thumbnailType":"image","thumbnailUrl":"t","availability":"public","creatorUid":"c","price":"9 EUR",
    "exerciseStatusGroupId":"g","assignedUserIds":["u1","u2"],"organizationId":"o","isSinglePageProgram":false,
    "author":{"title":"Coach","subtitle":"s","description":"d","imageUrl":"i","instagram":"ig","youtube":"yt",
    "facebook":"fb"},"tutor":{"id":"l"},"goals":{"title":"Goals","subtitle":"s","items":[{"title":"Pull-up",
    "subtitle":"first","iconCodePoint":58727}]},"exercises":{"title":"Exercises","items":[{"id":"e","name":"Dip"}]},
    "requirements":{"title":"Needs","subtitle":"s","items":[{"value":"5","text":"push-ups"}]},
    "equipment":{"title":"Gear","items":[{"name":"Rings","productCta":"Buy"}]},"content":[{"id":"c1","title":"t",
    "subtitle":"s","type":"routine","availability":"public"}],"faq":[{"question":"q","answer":"a"}],
    "pages":[{"id":"s1","title":"Intro","subtitle":"s","page":1,"mediaUrl":"m","mediaType":"image",
    "infoItems":[{"id":"i"}],"type":"section"},{"id":"r1","title":"Weeks","subtitle":"s","recurringNote":"n","page":2,
    "type":"recurring-schedule-view"},{"title":"Join","subtitle":"s","id":"c1","type":"community"}],
    "scheduleIds":["s1"],"lectureIds":["l1"],"infoItems":[{"id":"i2"}],"lectures":[{"id":"l2"}],
    "attachment":{"fileUrl":"f"},"name":"Calisthenics basics","subtitle":"Bodyweight","description":"Plain",
    "descriptionMarkdown":"# Plain"})";

} // namespace

struct ProgramLanguageCase {
    const char *language;
    const char *name;
    const char *subtitle;
    const char *description;
    const char *descriptionMarkdown;
};

class ProgramRecordTexts : public ::testing::TestWithParam<ProgramLanguageCase> {};

TEST_P(ProgramRecordTexts, AreWrittenInTheAppLanguageBesideEveryLanguagesMap)
{
    test::FakeModelServices services;
    const ProgramLanguageCase &c = GetParam();
    services.language = c.language;
    const Json stored = Json::parse(kProgram);
    const auto program = Program::fromJson(stored);
    EXPECT_EQ(program.getName(), c.name);
    EXPECT_FALSE(program.isSkeleton);

    const Json written = program.toJson();
    EXPECT_EQ(written["name"], c.name);
    EXPECT_EQ(written["subtitle"], c.subtitle);
    EXPECT_EQ(written["description"], c.description);
    EXPECT_EQ(written["descriptionMarkdown"], c.descriptionMarkdown);
    // Everything else, the maps of every language included, is written as read and in the same order.
    Json expected = stored;
    for (const char *key : {"name", "subtitle", "description", "descriptionMarkdown"})
        expected[key] = written[key];
    EXPECT_EQ(written.dump(), expected.dump());
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramRecordTexts,
    ::testing::Values(ProgramLanguageCase{"en", "Calisthenics", "Bodyweight", "Strong", "# Plain"},
                      ProgramLanguageCase{"de", "Kalisthenik", "Bodyweight", "Stark", "# Stark"},
                      ProgramLanguageCase{"fr", "Calisthenics basics", "Force", "Plain", "# Plain"}),
    [](const auto &info) { return std::string(info.param.language); });

TEST(Program, ReadsEveryPageKind)
{
    test::FakeModelServices services;
    const auto program = Program::fromJson(Json::parse(kProgram));
    ASSERT_EQ(program.pages->size(), 3u);
    EXPECT_NE(program.pages->at(0).as<ProgramSection>(), nullptr);
    EXPECT_EQ(program.pages->at(0).as<ProgramRecurringPhaseView>(), nullptr);
    EXPECT_EQ(program.pages->at(1).as<ProgramRecurringPhaseView>()->recurringNote, "n");
    EXPECT_EQ(program.pages->at(2).as<ProgramCommunitySection>()->id, "c1");

    // A page of another type, or of none, is a section and keeps no recurring note.
    EXPECT_EQ(roundTrip<Program>(R"({"id":"p","name":"n","pages":[{"type":"gallery","recurringNote":"x","id":"a"},{}]})"),
              R"({"id":"p","pages":[{"id":"a","type":"section"},{"type":"section"}],"name":"n"})");
}

TEST(Program, SparseProgramsAndSets)
{
    test::FakeModelServices services;
    EXPECT_EQ(roundTrip<Program>(R"({"name":"n","id":"p","assignedUserIds":["a","b","a"],"scheduleIds":[],"x":1,)"
                                 R"("createdAt":1.5,"equipment":{"title":"Gear"}})"),
              R"({"createdAt":1,"id":"p","assignedUserIds":["a","b"],"equipment":{"title":"Gear"},"scheduleIds":[],"name":"n"})");
}

TEST(Program, ReadFailures)
{
    test::FakeModelServices services;
    const BadJson cases[] = {
        {R"({"name": "n"})", "id"},
        {R"({"id": "p"})", "name"},
        {R"({"id": "p", "name": "n", "nameLocalized": "Name"})", "nameLocalized"},
        {R"({"id": "p", "name": "n", "price": 9})", "price"},
        {R"({"id": "p", "name": "n", "goals": {"items": [{"title": "t", "subtitle": "s"}]}})", "iconCodePoint"},
        {R"({"id": "p", "name": "n", "requirements": {"items": []}})", "title"},
        {R"({"id": "p", "name": "n", "requirements": {"title": "t", "items": [{"value": "5"}]}})", "text"},
        {R"({"id": "p", "name": "n", "equipment": {"items": []}})", "title"},
        {R"({"id": "p", "name": "n", "faq": [{"question": "q"}]})", "answer"},
        {R"({"id": "p", "name": "n", "pages": ["section"]})", "pages"},
        {R"({"id": "p", "name": "n", "pages": [{"page": "one"}]})", "page"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<Program>(bad);
}

TEST(Program, NewAndPlaceholderPrograms)
{
    test::FakeModelServices services;
    services.user = "coach";
    services.organization = "org";
    const auto created = Program::create();
    EXPECT_FALSE(created.id.empty());
    EXPECT_EQ(created.name, "");
    EXPECT_EQ(created.availability, "public");
    EXPECT_EQ(created.organizationId, "org");
    EXPECT_EQ(created.creatorUid, "coach");
    EXPECT_EQ(created.createdAt, services.now);
    ASSERT_TRUE(created.exerciseStatusGroupId);
    EXPECT_NE(*created.exerciseStatusGroupId, created.id);
    EXPECT_FALSE(created.isSkeleton);

    const auto first = Program::skeleton();
    const auto second = Program::skeleton();
    EXPECT_TRUE(first.isSkeleton);
    EXPECT_EQ(first.id.rfind("skeleton", 0), 0u);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.name, "Skeleton Program Name");
    EXPECT_EQ(first.createdAt, std::nullopt);
}
