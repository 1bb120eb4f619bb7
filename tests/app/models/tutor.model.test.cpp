#include "models/tutor.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(Tutor, ReadsAndWritesEveryKeyWithNestedBlocks)
{
    expectRoundTrip<Tutor>(R"({"id":"t1","title":"Breathing","body":"Breathe in.","mediaUrl":"https://x/v.mp4",
        "mediaType":"video","attachment":{"id":"a1","fileName":"notes.pdf","fileType":"document",
        "fileUrl":"https://x/notes.pdf"},
        "infoItems":[{"id":"i1","title":"Level 1","subtitle":"s","body":"b","mediaUrl":"https://x/i.png",
          "mediaType":"image","items":[{"title":"Level 2","items":[{"title":"Level 3","items":[{"title":"Level 4"}]}]}],
          "mediaCarousel":[{"mediaUrl":"https://x/c.mp4","mediaType":"video","showControls":false},{}],
          "equipments":[{"name":"Mat","productUrl":"https://shop/mat"}],
          "faqs":[{"question":"How long?","answer":"Ten minutes."}]}],
        "organizationId":"o1","createdBy":"u1","availability":"private","assignedUserIds":["a","b"],
        "createdAt":1700000000000,"updatedAt":1700000000001,"isIndexableForAI":true})");
    expectRoundTrip<Tutor>("{}");
    expectRoundTrip<InfoItem>("{}");
}

TEST(Tutor, ReadsStoredTimesInEveryFormWithoutEverFailing)
{
    struct Case {
        const char *createdAt;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {"12", 12},
        {R"("2024-01-01T00:00:00Z")", 1704067200000},
        {R"("2024-01-01T01:00:00.5+01:00")", 1704067200500},
        {R"({"_seconds":5,"_nanoseconds":999000000})", 5000},
        {R"({"seconds":5})", 5000},
        {R"({"_seconds":null,"seconds":7})", 7000},
        {R"({"_seconds":"5"})", std::nullopt},
        {"5.5", std::nullopt},
        {R"("last tuesday")", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
        {"null", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.createdAt);
        const Json j = {{"createdAt", Json::parse(c.createdAt)}, {"updatedAt", Json::parse(c.createdAt)}};
        const Tutor t = Tutor::fromJson(j);
        EXPECT_EQ(t.createdAt, c.expected);
        EXPECT_EQ(t.updatedAt, c.expected);
    }
}

TEST(Tutor, AssignedUsersAreASetInFirstSeenOrder)
{
    const Tutor t = Tutor::fromJson(Json::parse(R"({"assignedUserIds":["a","b","a","c","b"]})"));
    EXPECT_EQ(t.assignedUserIds, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(t.toJson().dump(), R"({"assignedUserIds":["a","b","c"]})");
}

TEST(Tutor, WrongTypesAnywhereFailTheWholeRead)
{
    const char *malformed[] = {
        R"({"title":5})",
        R"({"infoItems":"none"})",
        R"({"infoItems":[{"items":["child"]}]})",
        R"({"infoItems":[{"items":[{"items":[{"title":3}]}]}]})",
        R"({"assignedUserIds":["a",2]})",
        R"({"isIndexableForAI":"yes"})",
        R"({"attachment":"https://x/f.pdf"})",
        R"({"attachment":{"fileSize":"big"}})",
        R"({"infoItems":[{"faqs":[{"question":"Q"}]}]})",
        R"({"infoItems":[{"equipments":[{"name":1}]}]})",
        R"({"infoItems":[{"mediaCarousel":[{"showControls":"no"}]}]})",
    };
    for (const char *text : malformed)
        expectReadFails<Tutor>(text);

    // A block nested far beyond any real lecture fails the read instead of exhausting the stack.
    Json deep = Json::object();
    for (int i = 0; i < 200; ++i)
        deep = Json{{"items", Json::array({deep})}};
    EXPECT_THROW(InfoItem::fromJson(deep), JsonTypeError);
}

TEST(Tutor, CreateAndSkeletonTakeAuthorOrganisationAndTime)
{
    test::FakeModelServices services;
    services.user = "coach-1";
    services.organization = "org-1";

    const Tutor created = Tutor::create("Title", "Body", "https://x/a.mp3", "audio",
                                        std::vector<InfoItem>{InfoItem{}}, "public");
    EXPECT_EQ(created.id->size(), 36u);
    EXPECT_EQ(created.createdBy, "coach-1");
    EXPECT_EQ(created.organizationId, "org-1");
    EXPECT_EQ(created.createdAt, services.now);
    EXPECT_EQ(created.updatedAt, services.now);
    EXPECT_EQ(created.availability, "public");
    EXPECT_EQ(created.infoItems->size(), 1u);
    EXPECT_FALSE(created.isSkeleton);

    const Tutor skeleton = Tutor::skeleton();
    EXPECT_NE(skeleton.id, created.id);
    EXPECT_EQ(skeleton.title, "Skeleton Title");
    EXPECT_EQ(skeleton.body, "Skeleton Body");
    EXPECT_EQ(skeleton.mediaType, "video");
    EXPECT_EQ(skeleton.availability, "private");
    EXPECT_EQ(skeleton.createdBy, "coach-1");
    EXPECT_TRUE(skeleton.isSkeleton);

    Tutor provisional = skeleton;
    provisional.isProvisional = true;
    const Json written = provisional.toJson();
    EXPECT_FALSE(written.contains("isSkeleton"));
    EXPECT_FALSE(written.contains("isProvisional"));
    EXPECT_FALSE(Tutor::fromJson(written).isSkeleton);
}
