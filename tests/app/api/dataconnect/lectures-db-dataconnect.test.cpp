#include "api/dataconnect/lectures-db-dataconnect.h"

#include "support/future-results.h"
#include "support/scripted-transport.h"

#include <gtest/gtest.h>

namespace movara::dataconnect {
namespace {

using movara::test_support::failureOf;
using movara::test_support::settled;

Json lectureRow(const std::string &id, Json extra = Json::object())
{
    Json row{{"id", id}, {"createdBy", "u1"}, {"tutorAssignments_on_tutor", Json::array()}};
    row.update(extra);
    return row;
}

Json lectureCount(int64_t n)
{
    return Json::array({{{"_count", n}}});
}

/// "u1" signed in with "org1" selected; every lecture operation answers an empty result until a test says
/// otherwise, and the lecture "t1" has the stored assignments the test puts in storedAssignments.
class LectureAccess : public movara::test_support::TimedDataConnectAccessTest {
protected:
    void SetUp() override
    {
        TimedDataConnectAccessTest::SetUp();
        for (const char *read : {"GetTutor", "ListTutorsPaginated", "SearchTutorsPaginated", "SearchTutors"})
            transport.answers[read] = {{"tutors", Json::array()}};
        for (const char *count : {"CountTutors", "CountTutorsSearch"})
            transport.answers[count] = {{"tutors", lectureCount(0)}};
        transport.answers["UpsertTutor"] = {{"tutor_upsert", {{"id", "t1"}}}};
        transport.answers["DeleteTutor"] = {{"tutor_delete", {{"id", "t1"}}}};
        transport.answers["AssignUserToTutor"] = {{"tutorAssignment_insert", {{"id", "x"}}}};
        for (const char *removal : {"UnassignUserFromTutor", "DeleteTutorAssignments"})
            transport.answers[removal] = {{"tutorAssignment_deleteMany", 0}};
        storedAssignments({});
    }

    void storedAssignments(const std::vector<std::string> &users)
    {
        Json rows = Json::array();
        for (const std::string &user : users)
            rows.push_back({{"id", "a-" + user}, {"userId", user}, {"organizationId", "org1"}});
        transport.answers["GetTutorAssignments"] = {{"tutorAssignments", rows}};
    }

    /// The operations sent with the user each assignment call names.
    std::vector<std::string> sentWithUsers() const
    {
        std::vector<std::string> sent;
        for (const auto &s : transport.sent)
            sent.push_back(s.operation + (s.variables.contains("userId") && s.operation != "GetTutor"
                                              ? " " + s.variables["userId"].get<std::string>()
                                              : ""));
        return sent;
    }

    static Tutor privateLecture(std::optional<std::vector<std::string>> assigned)
    {
        Tutor lecture;
        lecture.id = "t1";
        lecture.title = "Mobility";
        lecture.createdBy = "u1";
        lecture.availability = "private";
        lecture.assignedUserIds = std::move(assigned);
        return lecture;
    }
};

TEST_F(LectureAccess, TheEmbeddingTextJoinsTheTitleAndTheBodyThatAreNotEmpty)
{
    struct Case {
        std::optional<std::string> title, body;
        const char *expected;
    };
    for (const Case &c : {Case{"Mobility", "", "Mobility"}, Case{"Mobility", std::nullopt, "Mobility"},
                          Case{"Hips", "Open them.", "Hips. Open them."}, Case{std::nullopt, "Only text", "Only text"},
                          Case{"", "", ""}, Case{std::nullopt, std::nullopt, ""}}) {
        Tutor lecture = privateLecture(std::nullopt);
        lecture.title = c.title;
        lecture.body = c.body;
        EXPECT_EQ(buildTutorEmbeddingText(lecture), c.expected);
    }
}

TEST_F(LectureAccess, ASaveSendsEveryFieldAndNullWhereTheLectureHasNone)
{
    Tutor lecture = privateLecture(std::nullopt);
    lecture.availability = "public";
    lecture.attachment = FileAttachment::fromJson(Json{{"fileUrl", "https://cdn.example/a.pdf"}});
    settled(pushLectureDataConnect(lecture));
    ASSERT_EQ(transport.names(), std::vector<std::string>{"UpsertTutor"});
    EXPECT_EQ(transport.sent[0].variables.dump(),
              R"({"id":"t1","title":"Mobility","body":"","embeddingText":"Mobility","mediaUrl":null,"mediaType":null,)"
              R"("attachment":{"fileUrl":"https://cdn.example/a.pdf"},"organizationId":"org1","createdBy":"u1",)"
              R"("isIndexableForAI":null,"availability":"public"})");

    // Without an organisation or an author nothing is sent.
    services.organization.reset();
    transport.sent.clear();
    EXPECT_STREQ(failureOf<std::runtime_error>(pushLectureDataConnect(privateLecture({}))).what(), "Organization ID is required");
    Tutor anonymous = privateLecture({});
    anonymous.organizationId = "org1";
    anonymous.createdBy.reset();
    EXPECT_STREQ(failureOf<std::runtime_error>(pushLectureDataConnect(anonymous)).what(), "Created by is required");
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(severes.size(), 2u);
}

TEST_F(LectureAccess, APrivateLecturesAssignmentsAreBroughtInLineOneCallAfterAnother)
{
    storedAssignments({"b", "c"});
    transport.held = {"AssignUserToTutor"};
    auto save = pushLectureDataConnect(privateLecture(std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(movara::test_support::waitFor(save, 50));
    // The removal waits for the assignment's answer.
    EXPECT_EQ(sentWithUsers(), (std::vector<std::string>{"UpsertTutor", "GetTutorAssignments", "AssignUserToTutor a"}));
    EXPECT_EQ(transport.sent[2].variables.dump(), R"({"tutorId":"t1","userId":"a","organizationId":"org1","assignedBy":"u1"})");
    transport.pending.at(0).addResult(Json{{"tutorAssignment_insert", {{"id", "x"}}}});
    transport.pending.at(0).finish();
    settled(save);
    EXPECT_EQ(sentWithUsers(),
              (std::vector<std::string>{"UpsertTutor", "GetTutorAssignments", "AssignUserToTutor a", "UnassignUserFromTutor c"}));
    EXPECT_EQ(transport.sent[3].variables.dump(), R"({"tutorId":"t1","userId":"c"})");
}

TEST_F(LectureAccess, WhichAssignmentCallsASaveMakes)
{
    struct Case {
        const char *label;
        const char *availability;
        std::optional<std::vector<std::string>> wanted;
        std::vector<std::string> sent;
    };
    storedAssignments({"b", "c"});
    for (const Case &c : {
             Case{"nobody wanted", "private", std::vector<std::string>{},
                  {"UpsertTutor", "GetTutorAssignments", "UnassignUserFromTutor b", "UnassignUserFromTutor c"}},
             Case{"no wanted set", "private", std::nullopt, {"UpsertTutor"}},
             Case{"the same users", "private", std::vector<std::string>{"c", "b"}, {"UpsertTutor", "GetTutorAssignments"}},
             Case{"a public lecture keeps its assignments", "public", std::vector<std::string>{"a"}, {"UpsertTutor"}},
         }) {
        transport.sent.clear();
        Tutor lecture = privateLecture(c.wanted);
        lecture.availability = c.availability;
        settled(pushLectureDataConnect(lecture));
        EXPECT_EQ(sentWithUsers(), c.sent) << c.label;
    }
}

TEST_F(LectureAccess, ALectureOfItsOwnOrganisationIsWrittenThenItsSyncNeedsASelectedOne)
{
    services.organization.reset();
    Tutor lecture = privateLecture(std::vector<std::string>{"a"});
    lecture.organizationId = "org1";
    EXPECT_STREQ(failureOf<std::runtime_error>(pushLectureDataConnect(lecture)).what(), "Organization ID is required");
    ASSERT_EQ(transport.names(), std::vector<std::string>{"UpsertTutor"});
    EXPECT_EQ(transport.sent[0].variables["organizationId"], "org1");
    // Logged by the sync and again by the save.
    ASSERT_EQ(severes.size(), 2u);
    EXPECT_EQ(severes[0].rfind("Error syncing tutor assignments", 0), 0u);
    EXPECT_EQ(severes[1].rfind("Error pushing lecture to Data Connect", 0), 0u);
}

TEST_F(LectureAccess, AFailedAssignmentEndsTheSyncAndKeepsWhatWasDone)
{
    storedAssignments({"c"});
    transport.failWhen = [](const std::string &operation, const Json &variables) -> std::exception_ptr {
        if (operation == "AssignUserToTutor" && variables["userId"] == "b")
            return std::make_exception_ptr(OperationError("permission-denied", "not a member"));
        return nullptr;
    };
    EXPECT_ANY_THROW(settled(syncTutorAssignmentsDataConnect("t1", {"a", "b", "d"})));
    EXPECT_EQ(sentWithUsers(), (std::vector<std::string>{"GetTutorAssignments", "AssignUserToTutor a", "AssignUserToTutor b"}));
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_EQ(severes[0].rfind("Error syncing tutor assignments", 0), 0u);
}

TEST_F(LectureAccess, DeletingSendsTheAssignmentsFirstAndStopsWhenTheyFail)
{
    settled(deleteLectureDataConnect("t1"));
    EXPECT_EQ(transport.names(), (std::vector<std::string>{"DeleteTutorAssignments", "DeleteTutor"}));
    EXPECT_EQ(transport.sent[0].variables.dump(), R"({"tutorId":"t1"})");
    EXPECT_EQ(transport.sent[1].variables.dump(), R"({"id":"t1"})");

    transport.sent.clear();
    transport.failures["DeleteTutorAssignments"] = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_ANY_THROW(settled(deleteLectureDataConnect("t1")));
    EXPECT_EQ(transport.names(), std::vector<std::string>{"DeleteTutorAssignments"});
    EXPECT_EQ(severes.at(0).rfind("Error deleting lecture from Data Connect", 0), 0u);
}

TEST_F(LectureAccess, ReadsAreTheSignedInUsersAndSendTheOrganisationEvenWhenNoneIsSelected)
{
    services.user.reset();
    EXPECT_FALSE(settled(fetchLectureDataConnect("t1")));
    EXPECT_TRUE(settled(fetchLecturesPaginatedDataConnect(20, 0, true, "title")).items.empty());
    EXPECT_EQ(settled(searchLecturesPaginatedDataConnect("hip", 20, 0)).totalCount, 0);
    EXPECT_TRUE(transport.sent.empty());

    services.user = "u1";
    services.organization.reset();
    transport.answers["GetTutor"] = {{"tutors", Json::array({lectureRow("t1", {{"title", "First"}}), lectureRow("t1")})}};
    EXPECT_EQ(settled(fetchLectureDataConnect("t1"))->title, "First");
    EXPECT_EQ(transport.sent.at(0).variables.dump(), R"({"id":"t1","userId":"u1","organizationId":null})");
    settled(fetchLecturesPaginatedDataConnect(20, 0, true, std::nullopt));
    EXPECT_EQ(transport.sent.at(1).variables.dump(),
              R"({"organizationId":null,"userId":"u1","limit":20,"offset":0,"orderByCreatedAt":"ASC"})");
    EXPECT_EQ(transport.sent.at(2).variables.dump(), R"({"organizationId":null,"userId":"u1"})");

    // The unpaged title search needs a selected organisation.
    EXPECT_EQ(settled(searchLecturesDataConnect("hip")), std::vector<Tutor>{});
    EXPECT_EQ(transport.sent.size(), 3u);
    // No lecture: none, and nothing severe.
    transport.answers["GetTutor"] = {{"tutors", Json::array()}};
    EXPECT_FALSE(settled(fetchLectureDataConnect("t9")));
    EXPECT_TRUE(severes.empty());
}

TEST_F(LectureAccess, TheSortKeyChoosesOneOrderVariable)
{
    struct Case {
        std::optional<std::string> sortKey;
        bool ascending;
        const char *order;
    };
    for (const Case &c : {Case{"title", false, R"("orderByTitle":"DESC")"}, Case{"title", true, R"("orderByTitle":"ASC")"},
                          Case{"createdAt", false, R"("orderByCreatedAt":"DESC")"}, Case{std::nullopt, true, R"("orderByCreatedAt":"ASC")"},
                          Case{"name", true, R"("orderByCreatedAt":"ASC")"}}) {
        transport.sent.clear();
        settled(fetchLecturesPaginatedDataConnect(20, 40, c.ascending, c.sortKey));
        EXPECT_EQ(transport.sent.at(0).variables.dump(),
                  std::string(R"({"organizationId":"org1","userId":"u1","limit":20,"offset":40,)") + c.order + "}");
        settled(searchLecturesPaginatedDataConnect("50%", 10, 0, c.ascending, c.sortKey));
        EXPECT_EQ(transport.sent.at(2).variables.dump(),
                  std::string(R"({"organizationId":"org1","userId":"u1","searchQuery":"%50%%","limit":10,"offset":0,)") + c.order
                      + "}");
        EXPECT_EQ(transport.sent.at(3).variables.dump(), R"({"organizationId":"org1","userId":"u1","searchQuery":"%50%%"})");
    }
    EXPECT_TRUE(printed("Fetching tutors: limit=20, offset=40, sortKey=title, asc=false"));
    EXPECT_TRUE(printed("Searching tutors: query=50%, limit=10, offset=0, sortKey=null"));
    EXPECT_TRUE(printed("Search results: 0 items"));
    EXPECT_TRUE(printed("Search count fetched"));
}

TEST_F(LectureAccess, APageTellsWhetherMoreFollowsAndTimesOutStepByStep)
{
    Json rows = Json::array();
    for (int i = 0; i < 10; ++i)
        rows.push_back(lectureRow("t" + std::to_string(i)));
    transport.answers["ListTutorsPaginated"] = {{"tutors", rows}};
    for (const auto &[count, more] : {std::pair{int64_t(31), true}, std::pair{int64_t(30), false}}) {
        transport.answers["CountTutors"] = {{"tutors", lectureCount(count)}};
        const auto page = settled(fetchLecturesPaginatedDataConnect(10, 20, true, std::nullopt));
        EXPECT_EQ(page.items.size(), 10u);
        EXPECT_EQ(page.hasMore, more) << count;
    }
    EXPECT_TRUE(printed("Tutors fetched: 10 items"));

    struct Case {
        const char *held;
        bool search;
        const char *message;
    };
    for (const Case &c : {Case{"ListTutorsPaginated", false, "Query timed out"}, Case{"CountTutors", false, "Count query timed out"},
                          Case{"SearchTutorsPaginated", true, "Search query timed out"},
                          Case{"CountTutorsSearch", true, "Search count query timed out"}}) {
        transport.held = {c.held};
        auto page = c.search ? searchLecturesPaginatedDataConnect("a", 10, 0) : fetchLecturesPaginatedDataConnect(10, 0, true, {});
        EXPECT_FALSE(movara::test_support::waitFor(page, 20));
        clock->advance(30'000);
        EXPECT_STREQ(failureOf<std::runtime_error>(page).what(), c.message);
    }
    EXPECT_EQ(severes.size(), 4u);
    EXPECT_EQ(severes[3].rfind("Error searching paginated lectures from Data Connect", 0), 0u);
}

TEST_F(LectureAccess, AReadTheServiceRefusesIsNotFoundWithoutASevereEntry)
{
    transport.failures["GetTutor"] = std::make_exception_ptr(OperationError("permission-denied", "private"));
    EXPECT_FALSE(settled(fetchLectureDataConnect("t1")));
    EXPECT_TRUE(printed("Tutor not found: t1 (private)"));
    EXPECT_TRUE(severes.empty());
    transport.failures["GetTutor"] = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_FALSE(settled(fetchLectureDataConnect("t1")));
    ASSERT_EQ(severes.size(), 1u);
    EXPECT_EQ(severes[0].rfind("Error fetching lecture from Data Connect", 0), 0u);
}

TEST_F(LectureAccess, RowsMapWithoutFailingOnTheirAttachmentOrAssignments)
{
    const Tutor full = mapTutorFromDataConnect(Json::parse(R"({"id": "t1", "title": "Hips", "createdBy": "u2",
        "availability": "private", "isIndexableForAI": true, "createdAt": "2024-05-01T08:00:00.007Z",
        "attachment": {"fileUrl": "https://cdn.example/a.pdf", "fileSize": 12},
        "tutorAssignments_on_tutor": [{"userId": "a"}, {"userId": "b"}, {"userId": "a"}]})"));
    EXPECT_EQ(full.createdAt, 1'714'550'400'007);
    EXPECT_FALSE(full.updatedAt);
    EXPECT_EQ(full.isIndexableForAI, true);
    EXPECT_EQ(full.attachment->fileSize, 12);
    EXPECT_EQ(full.assignedUserIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(full.infoItems);

    for (const char *attachment : {R"([1, 2])", R"({"fileSize": "big"})", R"("a.pdf")"}) {
        const Tutor lecture = mapTutorFromDataConnect(lectureRow("t1", {{"attachment", Json::parse(attachment)}}));
        EXPECT_FALSE(lecture.attachment) << attachment;
    }
    // An empty list and the title search's rows leave the assigned users unset.
    EXPECT_FALSE(mapTutorFromDataConnect(lectureRow("t1")).assignedUserIds);
    transport.answers["SearchTutors"] = {{"tutors", Json::parse(R"([{"id": "t1", "createdBy": "u1", "availability": "private"}])")}};
    const auto found = settled(searchLecturesDataConnect("Hip"));
    ASSERT_EQ(found->size(), 1u);
    EXPECT_FALSE(found->at(0).assignedUserIds);
    EXPECT_EQ(transport.sent.at(0).variables.dump(), R"({"organizationId":"org1","titleContains":"%Hip%"})");
}

TEST_F(LectureAccess, UnderTheTestHarnessNothingIsSent)
{
    qputenv("MOVARA_TEST_HARNESS", "1");
    EXPECT_FALSE(settled(fetchLectureDataConnect("t1")));
    EXPECT_FALSE(settled(searchLecturesDataConnect("x")));
    EXPECT_FALSE(settled(fetchLecturesPaginatedDataConnect(20, 0, true, {})).hasMore);
    settled(pushLectureDataConnect(privateLecture(std::vector<std::string>{"a"})));
    settled(deleteLectureDataConnect("t1"));
    EXPECT_TRUE(transport.sent.empty());
}

} // namespace
} // namespace movara::dataconnect
