#include "models/ml-capture-clip.model.h"
#include "models/ml-capture-session.model.h"

#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(MlCaptureSession, ReadsAndWritesWithItsDefaults)
{
    expectRoundTrip<MlCaptureSession>(R"({"id":"s1","name":"Squats 1","exerciseId":"squat","status":"recording",
        "createdByUid":"u1","organizationId":"org1","negative":true,"nextSessionId":"s2","createdAt":1704067200000,
        "recordStartedAt":1704067201000,"recordStoppedAt":1704067230500})");

    const auto session = MlCaptureSession::fromJson(
        Json::parse(R"({"id":"s1","exerciseId":"squat","status":"idle","createdByUid":"u1","name":null})"));
    EXPECT_FALSE(session.negative);
    EXPECT_EQ(session.toJson().dump(),
              R"({"id":"s1","exerciseId":"squat","status":"idle","createdByUid":"u1","negative":false})");

    const char *malformed[] = {
        R"({"exerciseId":"e","status":"idle","createdByUid":"u"})",
        R"({"id":"s","status":"idle","createdByUid":"u"})",
        R"({"id":"s","exerciseId":"e","createdByUid":"u"})",
        R"({"id":"s","exerciseId":"e","status":"idle"})",
        R"({"id":"s","exerciseId":"e","status":3,"createdByUid":"u"})",
        R"({"id":"s","exerciseId":"e","status":"idle","createdByUid":"u","negative":"no"})",
        R"({"id":"s","exerciseId":"e","status":"idle","createdByUid":"u","name":1})",
    };
    for (const char *text : malformed)
        expectReadFails<MlCaptureSession>(text);
}

TEST(MlCaptureSession, StatusNamesOutsideTheEnumerationAreKeptAndCountAsIdle)
{
    struct Case {
        const char *status;
        MlCaptureSessionStatus expected;
        bool joinable;
    };
    const Case cases[] = {
        {"idle", MlCaptureSessionStatus::idle, true},
        {"armed", MlCaptureSessionStatus::armed, false},
        {"recording", MlCaptureSessionStatus::recording, false},
        {"stopping", MlCaptureSessionStatus::stopping, false},
        {"aborting", MlCaptureSessionStatus::aborting, false},
        {"complete", MlCaptureSessionStatus::complete, false},
        {"paused", MlCaptureSessionStatus::idle, true},
        {"IDLE", MlCaptureSessionStatus::idle, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const auto session = MlCaptureSession::fromJson(
            Json{{"id", "s"}, {"exerciseId", "e"}, {"status", c.status}, {"createdByUid", "u"}});
        EXPECT_EQ(session.statusEnum(), c.expected);
        EXPECT_EQ(session.isJoinable(), c.joinable);
        EXPECT_EQ(session.toJson()["status"], c.status);
    }
    EXPECT_EQ(toString(MlCaptureSessionStatus::aborting), "MlCaptureSessionStatus.aborting");
}

TEST(MlCaptureClip, ReadsAndWritesWithItsDefaults)
{
    expectRoundTrip<MlCaptureClip>(R"({"deviceId":"d1","sessionId":"s1","deviceLabel":"Left","deviceName":"Laptop",
        "isMain":false,"angle":"side","joinedAt":1704067200000,"videoStartUtc":1704067201234,"status":"uploaded",
        "uploadProgress":1.0,"bunnyUrl":"https://cdn/v.mp4","durationMs":30500,"errorMessage":"none"})");

    const auto clip = MlCaptureClip::fromJson(Json::parse(R"({"deviceId":"d1","sessionId":"s1","deviceLabel":"L",
        "deviceName":"N","isMain":true,"status":"joined","durationMs":1234.9})"));
    EXPECT_EQ(clip.uploadProgress, 0.0);
    EXPECT_EQ(clip.durationMs, 1234);
    EXPECT_EQ(clip.toJson().dump(), R"({"deviceId":"d1","sessionId":"s1","deviceLabel":"L","deviceName":"N",)"
                                    R"("isMain":true,"status":"joined","uploadProgress":0.0,"durationMs":1234})");
    EXPECT_EQ(MlCaptureClip::fromJson(Json::parse(R"({"deviceId":"d","sessionId":"s","deviceLabel":"L",
        "deviceName":"N","isMain":true,"status":"joined","uploadProgress":1})")).toJson()["uploadProgress"].dump(),
              "1.0");

    const char *malformed[] = {
        R"({"sessionId":"s","deviceLabel":"L","deviceName":"N","isMain":true,"status":"joined"})",
        R"({"deviceId":"d","sessionId":"s","deviceLabel":"L","deviceName":"N","status":"joined"})",
        R"({"deviceId":"d","sessionId":"s","deviceLabel":"L","deviceName":"N","isMain":"yes","status":"joined"})",
        R"({"deviceId":"d","sessionId":"s","deviceLabel":"L","deviceName":"N","isMain":true})",
        R"({"deviceId":"d","sessionId":"s","deviceLabel":"L","deviceName":"N","isMain":true,"status":"joined",
            "uploadProgress":"50%"})",
        R"({"deviceId":"d","sessionId":"s","deviceLabel":"L","deviceName":"N","isMain":true,"status":"joined",
            "angle":2})",
    };
    for (const char *text : malformed)
        expectReadFails<MlCaptureClip>(text);
}

TEST(MlCaptureClip, EnumerationsFallBackWithoutLosingTheStoredText)
{
    struct Case {
        const char *status;
        const char *angle;
        MlCaptureClipStatus expectedStatus;
        std::optional<MlCaptureClipAngle> expectedAngle;
    };
    const Case cases[] = {
        {"uploading", "front", MlCaptureClipStatus::uploading, MlCaptureClipAngle::front},
        {"failed", "angled", MlCaptureClipStatus::failed, MlCaptureClipAngle::angled},
        {"stopped", "back", MlCaptureClipStatus::stopped, MlCaptureClipAngle::back},
        {"lost", "overhead", MlCaptureClipStatus::joined, std::nullopt},
        {"recording", nullptr, MlCaptureClipStatus::recording, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        Json j = {{"deviceId", "d"}, {"sessionId", "s"}, {"deviceLabel", "L"}, {"deviceName", "N"},
                  {"isMain", false}, {"status", c.status}};
        if (c.angle)
            j["angle"] = c.angle;
        const auto clip = MlCaptureClip::fromJson(j);
        EXPECT_EQ(clip.statusEnum(), c.expectedStatus);
        EXPECT_EQ(clip.angleEnum(), c.expectedAngle);
        const Json written = clip.toJson();
        EXPECT_EQ(written["status"], c.status);
        EXPECT_EQ(written.contains("angle"), c.angle != nullptr);
        if (c.angle) {
            EXPECT_EQ(written["angle"], c.angle);
        }
    }
    EXPECT_EQ(toString(MlCaptureClipStatus::uploaded), "MlCaptureClipStatus.uploaded");
    EXPECT_EQ(toString(MlCaptureClipAngle::side), "MlCaptureClipAngle.side");
}

TEST(MlCaptureRecords, StoredMomentsTakeTheStoreFormOrIsoTextAndNeverFail)
{
    struct Case {
        const char *stored;
        std::optional<int64_t> moment;
    };
    const Case cases[] = {
        {"1704067200000", 1704067200000},                  // the store's timestamp, server time included
        {R"("2024-01-01T00:00:00Z")", 1704067200000},
        {R"("2024-01-01T02:00:00.250+02:00")", 1704067200250},
        {R"("not a time")", std::nullopt},
        {"1704067200000.5", std::nullopt},
        {R"({"_seconds":1704067200})", std::nullopt},
        {"[1]", std::nullopt},
        {"true", std::nullopt},
        {"18446744073709551615", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        Json session = {{"id", "s"}, {"exerciseId", "e"}, {"status", "idle"}, {"createdByUid", "u"},
                        {"createdAt", Json::parse(c.stored)}};
        const auto read = MlCaptureSession::fromJson(session);
        EXPECT_EQ(read.createdAt, c.moment);
        EXPECT_EQ(read.toJson().contains("createdAt"), c.moment.has_value());
        Json clip = {{"deviceId", "d"}, {"sessionId", "s"}, {"deviceLabel", "L"}, {"deviceName", "N"},
                     {"isMain", false}, {"status", "joined"}, {"joinedAt", Json::parse(c.stored)}};
        EXPECT_EQ(MlCaptureClip::fromJson(clip).joinedAt, c.moment);
    }
}
