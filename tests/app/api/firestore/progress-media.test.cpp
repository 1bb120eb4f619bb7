#include "api/firestore/progress-media.h"
#include "api/ml_capture_db.h"

#include "document-routines-fixture.h"

using namespace movara;
using namespace movara::firestore;
using namespace movara::test_support;

namespace {

using ProgressDocuments = DocumentRoutinesTest;

ProgressMedia media(const std::string &id, int64_t createdAt, std::optional<std::string> workoutId)
{
    return ProgressMedia::fromJson(Json{{"id", id},
                                        {"createdAt", createdAt},
                                        {"uid", "alice"},
                                        {"attachment", {{"fileUrl", "https://x/" + id + ".jpg"}}},
                                        {"workoutId", workoutId ? Json(*workoutId) : Json()}});
}

TEST_F(ProgressDocuments, MediaOfAWorkoutArriveNewestFirstWithTheirDocumentPath)
{
    settled(pushProgressMedia(media("m1", 1, std::string("w1"))));
    settled(pushProgressMedia(media("m2", 3, std::string("w1"))));
    settled(pushProgressMedia(media("solo", 2, std::nullopt)));

    std::vector<std::vector<std::string>> delivered;
    auto listener = listenProgressMediaForWorkout("alice", "w1", [&](const std::vector<ProgressMedia> &list) {
        std::vector<std::string> ids;
        for (const auto &m : list) {
            ids.push_back(m.id);
            EXPECT_EQ(m.attachment.docPath, "ProgressMedia/" + m.id);
        }
        delivered.push_back(ids);
    });
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 1; }));
    EXPECT_EQ(delivered[0], (std::vector<std::string>{"m2", "m1"}));
    settled(pushProgressMedia(media("m3", 5, std::string("w1"))));
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered[1], (std::vector<std::string>{"m3", "m2", "m1"}));

    EXPECT_EQ(settled(fetchOrphanProgressMedia("alice")).size(), 4u);
    settled(deleteProgressMedia("m1"));
    EXPECT_TRUE(stored("ProgressMedia/m1").is_null());

    as("carol");
    EXPECT_TRUE(settled(fetchOrphanProgressMedia("alice")).empty());
    EXPECT_EQ(codeOf(pushProgressMedia(media("m4", 1, std::nullopt))), "permission-denied");
    EXPECT_TRUE(output.wasLogged(LogLevel::severe, "error pushing progress media"));
}

class CaptureSessions : public DocumentRoutinesTest {
protected:
    static MlCaptureSession session(const std::string &id, const std::string &status)
    {
        return MlCaptureSession::fromJson(
            Json{{"id", id}, {"exerciseId", "squat"}, {"status", status}, {"createdByUid", "alice"}});
    }

    static MlCaptureClip clip()
    {
        return MlCaptureClip::fromJson(Json{{"deviceId", "d1"}, {"sessionId", "s1"}, {"deviceLabel", "Phone"},
                                            {"deviceName", "Pixel"}, {"isMain", true}, {"status", "joined"},
                                            {"joinedAt", 1}});
    }
};

TEST_F(CaptureSessions, SessionsAndClipsChangeOnlyTheNamedFields)
{
    settled(MlCaptureDb::createSession(session("s1", "idle")));
    EXPECT_TRUE(stored("MlCaptureSessions/s1")["createdAt"].is_number_integer()) << "stamped by the store";

    std::vector<std::optional<MlCaptureSession>> watched;
    auto listener = MlCaptureDb::watchSession("s1", [&](const auto &s) { watched.push_back(s); });
    ASSERT_TRUE(waitUntil([&] { return watched.size() == 1; }));
    EXPECT_EQ(watched[0]->id, "s1");

    settled(MlCaptureDb::updateSessionStatus("s1", MlCaptureSessionStatus::recording, true));
    Json stored = this->stored("MlCaptureSessions/s1");
    EXPECT_EQ(stored["status"], "recording");
    EXPECT_TRUE(stored["recordStartedAt"].is_number_integer());
    EXPECT_FALSE(stored.contains("recordStoppedAt"));

    settled(MlCaptureDb::updateSessionMetadata("s1", std::string("lunge"), std::string("Take 1"), false, true));
    settled(MlCaptureDb::updateSessionMetadata("s1", std::nullopt, std::string("ignored"), true, std::nullopt));
    settled(MlCaptureDb::setNextSessionId("s2", "s1"));
    stored = this->stored("MlCaptureSessions/s1");
    EXPECT_EQ(stored["exerciseId"], "lunge");
    EXPECT_FALSE(stored.contains("name")) << "the clear flag wins over a given name";
    EXPECT_TRUE(stored["negative"].is_null());
    EXPECT_EQ(stored["nextSessionId"], "s2");

    settled(MlCaptureDb::clipRef("s1", "c1").set(clip().toJson()));
    settled(MlCaptureDb::updateClip("c1", "s1", {.status = MlCaptureClipStatus::uploaded, .videoStartUtc = 7,
                                                 .bunnyUrl = "https://cdn/c1", .angle = MlCaptureClipAngle::side}));
    EXPECT_EQ(this->stored("MlCaptureSessions/s1/clips/c1")["angle"], "side");
    settled(MlCaptureDb::updateClip("c1", "s1", {.angle = MlCaptureClipAngle::front, .clearAngle = true}));
    EXPECT_FALSE(this->stored("MlCaptureSessions/s1/clips/c1").contains("angle"));
    settled(MlCaptureDb::updateClip("nowhere", "s1", {})) ; // names no field: nothing is sent, so nothing fails
    settled(MlCaptureDb::resetClipRecordingState("c1", "s1"));
    const Json reset = this->stored("MlCaptureSessions/s1/clips/c1");
    EXPECT_EQ(reset["status"], "joined");
    EXPECT_EQ(reset["uploadProgress"], 0);
    EXPECT_FALSE(reset.contains("bunnyUrl"));
    EXPECT_FALSE(reset.contains("videoStartUtc"));

    std::vector<size_t> clips;
    auto clipListener = MlCaptureDb::watchClips("s1", [&](const std::vector<MlCaptureClip> &list) { clips.push_back(list.size()); });
    ASSERT_TRUE(waitUntil([&] { return clips.size() == 1; }));
    EXPECT_EQ(clips[0], 1u);

    settled(MlCaptureDb::sessionRef("s1").remove());
    ASSERT_TRUE(waitUntil([&] { return !watched.back(); })) << "a deleted session delivers none";
    as("carol");
    EXPECT_EQ(codeOf(MlCaptureDb::createSession(session("s9", "idle"))), "permission-denied")
        << "a session is made in the own name only";
}

TEST_F(CaptureSessions, LiveSessionsAreTheUnfinishedOnesNewestFirst)
{
    settled(MlCaptureDb::createSession(session("old", "armed")));
    serverSet("MlCaptureSessions/old", {{"createdAt", 1}});
    settled(MlCaptureDb::createSession(session("new", "idle")));
    serverSet("MlCaptureSessions/new", {{"createdAt", 2}});
    settled(MlCaptureDb::createSession(session("done", "complete")));
    serverSet("MlCaptureSessions/undated", session("undated", "recording").toJson(), false);

    std::vector<std::vector<std::string>> live;
    auto listener = MlCaptureDb::watchLiveSessions([&](const std::vector<MlCaptureSession> &sessions) {
        std::vector<std::string> ids;
        for (const auto &s : sessions)
            ids.push_back(s.id);
        live.push_back(ids);
    });
    ASSERT_TRUE(waitUntil([&] { return live.size() == 1; }));
    EXPECT_EQ(live[0], (std::vector<std::string>{"new", "old", "undated"}));

    as("carol");
    std::vector<size_t> others;
    auto otherListener = MlCaptureDb::watchLiveSessions([&](const auto &sessions) { others.push_back(sessions.size()); });
    ASSERT_TRUE(waitUntil([&] { return others.size() == 1; }));
    EXPECT_EQ(others[0], 0u) << "another user's sessions are not listed";
}

} // namespace
