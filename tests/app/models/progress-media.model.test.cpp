#include "models/progress-media.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(ProgressMedia, ReadingKeepsTheStoredIdAndTime)
{
    test::FakeModelServices services;
    expectRoundTrip<ProgressMedia>(R"({"id":"m1","createdAt":1700000000000,"uid":"u1",
        "attachment":{"id":"a1","fileType":"image","fileUrl":"https://x/p.jpg"},"workoutId":"w1",
        "workoutName":"Legs","caption":"Week 4"})");

    const auto media = ProgressMedia::fromJson(Json::parse(
        R"({"id":"m1","createdAt":1700000000000.7,"uid":"u1","attachment":{"fileUrl":"https://x/p.jpg"}})"));
    EXPECT_EQ(media.id, "m1");
    EXPECT_EQ(media.createdAt, 1700000000000);
    EXPECT_EQ(media.toJson().dump(), R"({"id":"m1","createdAt":1700000000000,"uid":"u1",)"
                                     R"("attachment":{"fileUrl":"https://x/p.jpg"}})");

    const char *malformed[] = {
        R"({"createdAt":1,"uid":"u","attachment":{}})",
        R"({"id":"m","uid":"u","attachment":{}})",
        R"({"id":"m","createdAt":1,"attachment":{}})",
        R"({"id":"m","createdAt":1,"uid":"u"})",
        R"({"id":"m","createdAt":1,"uid":"u","attachment":null})",
        R"({"id":"m","createdAt":1,"uid":"u","attachment":"https://x/p.jpg"})",
        R"({"id":"m","createdAt":"today","uid":"u","attachment":{}})",
        R"({"id":"m","createdAt":1,"uid":"u","attachment":{},"caption":5})",
    };
    for (const char *text : malformed)
        expectReadFails<ProgressMedia>(text);
}

TEST(ProgressMedia, NewMediaTakesAFreshIdAndTheCurrentTime)
{
    test::FakeModelServices services;
    FileAttachment photo;
    photo.fileUrl = "https://x/p.jpg";
    const ProgressMedia first("u1", photo, "w1", "Legs");
    const ProgressMedia second("u1", photo);
    EXPECT_EQ(first.id.size(), 36u);
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.createdAt, services.now);
    EXPECT_EQ(first.workoutName, "Legs");
    EXPECT_EQ(first.caption, std::nullopt);
    EXPECT_EQ(second.toJson().size(), 4u);
}
