#include "relational-store-fixture.h"

#include <string>
#include <vector>

namespace movara::backend::test_support {
namespace {

/// Lectures, prescriptions and assessment forms of "org1", written by its coach; "coach2" coaches "org2".
class BackOfficeContent : public RelationalStoreTest {
protected:
    static dataconnect::RelationalCaller otherCoach()
    {
        return {.uid = "coach2", .organizationId = "org2", .isCoach = true, .organizationOf = organizationOf};
    }

    std::string otherCoachRefusal(const std::string &operation, const Json &variables)
    {
        return errorCode([&] { store->execute(otherCoach(), operation, variables); });
    }

    void lecture(const std::string &id, const std::string &title, const std::string &availability, Json extra = Json::object())
    {
        Json variables{{"id", id},        {"title", title},           {"body", ""},
                       {"embeddingText", title}, {"createdBy", "coach"}, {"organizationId", "org1"},
                       {"availability", availability}};
        variables.update(extra);
        run("coach", "UpsertTutor", variables);
    }

    void assign(const std::string &tutor, const std::string &user)
    {
        run("coach", "AssignUserToTutor", {{"tutorId", tutor}, {"userId", user}, {"organizationId", "org1"}, {"assignedBy", "coach"}});
    }

    std::vector<std::string> lectureIds(const std::string &uid, Json variables = Json::object())
    {
        Json page{{"organizationId", "org1"}, {"userId", uid}, {"limit", 50}, {"offset", 0}};
        page.update(variables);
        const std::string operation = page.contains("searchQuery") ? "SearchTutorsPaginated" : "ListTutorsPaginated";
        const std::vector<std::string> found = ids(run(uid, operation, page).at("tutors"));
        Json count = page;
        for (const char *key : {"limit", "offset", "orderByTitle", "orderByCreatedAt"})
            count.erase(key);
        EXPECT_EQ(run(uid, page.contains("searchQuery") ? "CountTutorsSearch" : "CountTutors", count)["tutors"][0]["_count"],
                  int64_t(found.size()));
        return found;
    }

    int64_t rowsOf(const std::string &sql)
    {
        SqliteStatement count(store->database(), sql);
        count.step();
        return count.integer(0);
    }

    void submission(const std::string &uid, const std::string &id, Json extra = Json::object())
    {
        Json variables{{"id", id}, {"organizationId", "org1"}, {"status", "user_completed"}, {"completedBy", uid},
                       {"submittedBy", uid}, {"assignedBy", "coach"}, {"assignedTo", uid}};
        variables.update(extra);
        run(uid, "UpsertAssessmentFormSubmission", variables);
    }

    static std::vector<std::string> ids(const Json &rows)
    {
        std::vector<std::string> result;
        for (const Json &row : rows)
            result.push_back(row.at("id").get<std::string>());
        return result;
    }
};

TEST_F(BackOfficeContent, APrivateLectureIsReadOnlyByThoseAssignedToItAndTheCoaches)
{
    lecture("t1", "Private hips", "private");
    now += 1000;
    lecture("t2", "Public knees", "public");
    EXPECT_EQ(lectureIds("alice"), std::vector<std::string>{"t2"});
    EXPECT_EQ(refusal("alice", "GetTutor", {{"id", "t1"}, {"userId", "alice"}, {"organizationId", "org1"}}), "permission-denied");
    EXPECT_EQ(run("alice", "SearchTutors", {{"organizationId", "org1"}, {"titleContains", "%hips%"}})["tutors"], Json::array());
    EXPECT_EQ(refusal("alice", "GetTutorAssignments", {{"tutorId", "t1"}}), "permission-denied");
    EXPECT_EQ(lectureIds("coach"), (std::vector<std::string>{"t2", "t1"}));

    assign("t1", "alice");
    EXPECT_EQ(lectureIds("alice"), (std::vector<std::string>{"t2", "t1"}));
    const Json read = run("alice", "GetTutor", {{"id", "t1"}, {"userId", "alice"}})["tutors"];
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["tutorAssignments_on_tutor"], Json::parse(R"([{"userId": "alice"}])"));
    EXPECT_EQ(read[0]["createdBy"], "coach");
    EXPECT_EQ(lectureIds("bob"), std::vector<std::string>{"t2"}) << "another client of the organisation";
    // Who is assigned stays the coach's business.
    EXPECT_EQ(refusal("alice", "GetTutorAssignments", {{"tutorId", "t1"}}), "permission-denied");
    EXPECT_EQ(run("coach", "GetTutorAssignments", {{"tutorId", "t1"}})["tutorAssignments"].at(0)["assignedBy"], "coach");
    // A reader names itself and its own organisation.
    EXPECT_EQ(refusal("alice", "ListTutorsPaginated", {{"userId", "bob"}, {"limit", 10}, {"offset", 0}}), "permission-denied");
    EXPECT_EQ(refusal("carol", "CountTutors", {{"userId", "carol"}, {"organizationId", "org1"}}), "permission-denied");
    EXPECT_EQ(lectureIds("carol", {{"organizationId", nullptr}}), std::vector<std::string>{});
}

TEST_F(BackOfficeContent, AClientReadsTheLecturesOfTheirCoursesAndOnlyTheirOrganisations)
{
    lecture("t1", "Private hips", "private");
    run("coach2", "UpsertTutor",
        {{"id", "x1"}, {"title", "Elsewhere"}, {"body", ""}, {"embeddingText", ""}, {"createdBy", "coach2"},
         {"organizationId", "org2"}, {"availability", "private"}});
    // What the courses assigned to alice list, as the host looks it up.
    const auto inAlicesCourses = [](const std::string &id) { return id == "t1" || id == "x1"; };
    dataconnect::RelationalCaller alice = caller("alice");
    alice.hasLectureInCourse = inAlicesCourses;
    const auto get = [&](const dataconnect::RelationalCaller &who, const std::string &id) {
        return errorCode([&] {
            const Json rows = store->execute(who, "GetTutor", {{"id", id}, {"userId", who.uid}})["tutors"];
            EXPECT_EQ(rows.size(), 1u) << id;
        });
    };
    EXPECT_EQ(get(alice, "t1"), "");
    EXPECT_EQ(get(caller("alice"), "t1"), "permission-denied") << "without a course listing it";
    EXPECT_EQ(get(alice, "x1"), "permission-denied") << "a course cannot hand out another organisation's lecture";
    dataconnect::RelationalCaller bob = caller("bob");
    bob.hasLectureInCourse = [](const std::string &) { return false; };
    EXPECT_EQ(get(bob, "t1"), "permission-denied");
    // A course lets its lectures be read one by one, not listed among the client's own.
    EXPECT_EQ(ids(store->execute(alice, "ListTutorsPaginated",
                                 {{"organizationId", "org1"}, {"userId", "alice"}, {"limit", 50}, {"offset", 0}})["tutors"]),
              std::vector<std::string>{});
}

TEST_F(BackOfficeContent, OnlyTheOrganisationsCoachesWriteLecturesWhichKeepTheirCreatorAndTimes)
{
    EXPECT_EQ(refusal("alice", "UpsertTutor",
                      {{"id", "t1"}, {"body", ""}, {"embeddingText", ""}, {"createdBy", "alice"}, {"organizationId", "org1"}}),
              "permission-denied");
    lecture("t1", "Hips", "public", {{"createdBy", "alice"}, {"attachment", {{"fileUrl", "https://x/a.pdf"}}}});
    now += 5000;
    lecture("t1", "Hips and knees", "public");
    const Json row = run("coach", "GetTutor", {{"id", "t1"}, {"userId", "coach"}})["tutors"][0];
    EXPECT_EQ(row["createdBy"], "coach") << "the creator is whoever wrote it first, not what the request says";
    EXPECT_EQ(row["title"], "Hips and knees");
    EXPECT_EQ(row["attachment"], Json({{"fileUrl", "https://x/a.pdf"}})) << "an unsent variable keeps its column";
    EXPECT_EQ(row["createdAt"], "2024-05-01T08:00:00.123Z");
    EXPECT_EQ(row["updatedAt"], "2024-05-01T08:00:05.123Z");
    EXPECT_EQ(refusal("alice", "DeleteTutor", {{"id", "t1"}}), "permission-denied");
}

TEST_F(BackOfficeContent, AnotherOrganisationsCoachIsRefusedEveryRecordById)
{
    lecture("t1", "Hips", "public");
    assign("t1", "alice");
    run("coach", "UpsertPrescription", {{"id", "p1"}, {"organizationId", "org1"}, {"name", "Heavy"}});
    run("coach", "UpsertAssessmentFormTemplate", {{"id", "f1"}, {"organizationId", "org1"}, {"title", "Intake"}});
    submission("alice", "s1");

    struct Case {
        const char *operation;
        Json variables;
    };
    const std::vector<Case> cases{
        {"GetTutor", {{"id", "t1"}, {"userId", "coach2"}, {"organizationId", "org2"}}},
        {"UpsertTutor", {{"id", "t1"}, {"body", ""}, {"embeddingText", ""}, {"createdBy", "coach2"}, {"organizationId", "org2"}}},
        {"DeleteTutor", {{"id", "t1"}}},
        {"GetTutorAssignments", {{"tutorId", "t1"}}},
        {"AssignUserToTutor", {{"tutorId", "t1"}, {"userId", "carol"}, {"organizationId", "org2"}}},
        {"UnassignUserFromTutor", {{"tutorId", "t1"}, {"userId", "alice"}}},
        {"DeleteTutorAssignments", {{"tutorId", "t1"}}},
        {"GetPrescription", {{"id", "p1"}}},
        {"UpsertPrescription", {{"id", "p1"}, {"organizationId", "org2"}}},
        {"DeletePrescription", {{"id", "p1"}}},
        {"GetAssessmentFormTemplate", {{"id", "f1"}, {"organizationId", "org2"}}},
        {"UpsertAssessmentFormTemplate", {{"id", "f1"}, {"organizationId", "org2"}}},
        {"GetAssessmentFormSubmission", {{"id", "s1"}, {"organizationId", "org2"}}},
        {"UpsertAssessmentFormSubmission", {{"id", "s1"}, {"organizationId", "org2"}}},
        {"DeleteAssessmentFormSubmission", {{"id", "s1"}}},
        {"ListUserAssessmentFormSubmissions", {{"userId", "alice"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(otherCoachRefusal(c.operation, c.variables), "permission-denied") << c.operation;
    // Nothing moved or went.
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "tutors" WHERE "organizationId" = 'org1')"), 1);
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "tutorAssignments")"), 1);
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "prescriptions" WHERE "organizationId" = 'org1')"), 1);
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "assessmentFormTemplates" WHERE "organizationId" = 'org1')"), 1);
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "assessmentFormSubmissions" WHERE "organizationId" = 'org1')"), 1);
    // A record that is nowhere is no refusal.
    EXPECT_EQ(store->execute(otherCoach(), "GetPrescription", {{"id", "nothing"}}), Json::parse(R"({"prescription": null})"));
}

TEST_F(BackOfficeContent, AnAssignmentDeleteLosesNothingOnItsOwnAndTheLectureTakesItsAssignmentsAlong)
{
    lecture("t1", "Hips", "private");
    assign("t1", "alice");
    assign("t1", "bob");
    EXPECT_EQ(run("coach", "DeleteTutorAssignments", {{"tutorId", "t1"}}), Json::parse(R"({"tutorAssignment_deleteMany": 0})"));
    EXPECT_EQ(run("coach", "GetTutorAssignments", {{"tutorId", "t1"}})["tutorAssignments"].size(), 2u);
    // The delete of the lecture fails: the lecture keeps the users it is assigned to.
    EXPECT_EQ(refusal("alice", "DeleteTutor", {{"id", "t1"}}), "permission-denied");
    EXPECT_EQ(lectureIds("bob"), std::vector<std::string>{"t1"});

    EXPECT_EQ(run("coach", "DeleteTutor", {{"id", "t1"}}), Json::parse(R"({"tutor_delete": {"id": "t1"}})"));
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "tutorAssignments")"), 0);
    EXPECT_EQ(run("coach", "DeleteTutor", {{"id", "t1"}}), Json::parse(R"({"tutor_delete": null})"));
    EXPECT_EQ(run("coach", "DeleteTutorAssignments", {{"tutorId", "t1"}}), Json::parse(R"({"tutorAssignment_deleteMany": 0})"));
}

TEST_F(BackOfficeContent, UnassigningCountsWhatWentAndAssigningTwiceKeepsOneAssignment)
{
    lecture("t1", "Hips", "private");
    assign("t1", "alice");
    assign("t1", "alice");
    EXPECT_EQ(run("coach", "GetTutorAssignments", {{"tutorId", "t1"}})["tutorAssignments"].size(), 1u);
    EXPECT_EQ(refusal("coach", "AssignUserToTutor", {{"tutorId", "t1"}, {"userId", "carol"}, {"organizationId", "org1"}}),
              "permission-denied")
        << "only users of the organisation";
    EXPECT_EQ(refusal("coach", "AssignUserToTutor",
                      {{"tutorId", "t1"}, {"userId", "bob"}, {"organizationId", "org1"}, {"assignedBy", "alice"}}),
              "permission-denied")
        << "the assigning coach is the caller";
    const Json unassign{{"tutorId", "t1"}, {"userId", "alice"}};
    EXPECT_EQ(run("coach", "UnassignUserFromTutor", unassign), Json::parse(R"({"tutorAssignment_deleteMany": 1})"));
    EXPECT_EQ(run("coach", "UnassignUserFromTutor", unassign), Json::parse(R"({"tutorAssignment_deleteMany": 0})"));
}

TEST_F(BackOfficeContent, SearchesMatchTheirColumnsLiterallyAndIgnoringCase)
{
    lecture("t1", "Up 50% faster", "public");
    lecture("t2", "Up 500 faster", "public");
    lecture("t3", "a_b drills", "public");
    lecture("t4", "AXB drills", "public");
    EXPECT_EQ(lectureIds("alice", {{"searchQuery", "%50%%"}}), std::vector<std::string>{"t1"});
    EXPECT_EQ(lectureIds("alice", {{"searchQuery", "%A_B%"}}), std::vector<std::string>{"t3"});
    EXPECT_EQ(lectureIds("alice", {{"searchQuery", "%axb%"}}), std::vector<std::string>{"t4"});
    EXPECT_EQ(lectureIds("alice", {{"searchQuery", "%%"}, {"orderByTitle", "ASC"}}),
              (std::vector<std::string>{"t3", "t4", "t1", "t2"}));
    EXPECT_EQ(ids(run("alice", "SearchTutors", {{"organizationId", "org1"}, {"titleContains", "%DRILLS%"}})["tutors"]),
              (std::vector<std::string>{"t3", "t4"}));

    for (const auto &[id, title] : {std::pair{"f1", "Intake 100%"}, std::pair{"f2", "Intake 1000"}})
        run("coach", "UpsertAssessmentFormTemplate", {{"id", id}, {"organizationId", "org1"}, {"title", title}});
    const Json templateSearch{{"organizationId", "org1"}, {"searchQuery", "%100%%"}, {"limit", 20}, {"offset", 0}};
    EXPECT_EQ(ids(run("alice", "SearchAssessmentFormTemplatesPaginated", templateSearch)["assessmentFormTemplates"]),
              std::vector<std::string>{"f1"});
    EXPECT_EQ(run("alice", "CountAssessmentFormTemplatesSearch", {{"organizationId", "org1"}, {"searchQuery", "%intake%"}}),
              Json::parse(R"({"assessmentFormTemplates": [{"_count": 2}]})"));

    run("coach", "UpsertPrescription", {{"id", "p1"}, {"organizationId", "org1"}, {"name", "Push 50%"}});
    run("coach", "UpsertPrescription", {{"id", "p2"}, {"organizationId", "org1"}, {"name", "push 500"}});
    const Json prescriptionSearch{{"organizationId", "org1"}, {"searchQuery", "%PUSH%"}, {"limit", 20}, {"offset", 0},
                                  {"orderByName", "DESC"}};
    EXPECT_EQ(ids(run("coach", "SearchPrescriptionsPaginated", prescriptionSearch)["prescriptions"]),
              (std::vector<std::string>{"p2", "p1"}));
    EXPECT_EQ(run("coach", "CountPrescriptionsSearch", {{"organizationId", "org1"}, {"searchQuery", "%h 50%%"}}),
              Json::parse(R"({"prescriptions": [{"_count": 1}]})"));
}

TEST_F(BackOfficeContent, PrescriptionsAreTheCoachesLibraryAndKeepEveryColumn)
{
    const Json written = Json::parse(R"({"id": "p1", "name": "Hypertrophy", "minRepRange": 8, "maxRepRange": 12,
        "repRange": "8-12", "repRangeMetric": "Reps", "intensity": "2", "intensityMetric": "RIR", "useSecondsGoal": false,
        "useRepGoal": true, "goal": 10, "rest": 90, "exerciseingDuration": 40, "setCount": 3, "isWarmup": false,
        "coachInstruction": "Slow down", "isEmom": true, "emomDuration": 60, "labels": [], "setSpecifics": [{"rest": 60}],
        "organizationId": "org1", "createdBy": "alice", "enableProgressiveOverload": true})");
    EXPECT_EQ(run("coach", "UpsertPrescription", written), Json::parse(R"({"prescription_upsert": {"id": "p1"}})"));
    Json row = run("coach", "GetPrescription", {{"id", "p1"}})["prescription"];
    EXPECT_EQ(row["createdBy"], "coach");
    EXPECT_EQ(row["createdAt"], "2024-05-01T08:00:00.123Z");
    for (const char *key : {"createdBy", "createdAt", "updatedAt"})
        row.erase(key);
    Json expected = written;
    expected.erase("createdBy");
    expectSameMembers(row, expected);

    // A write that sends a column as null clears it.
    run("coach", "UpsertPrescription", {{"id", "p1"}, {"organizationId", "org1"}, {"labels", nullptr}});
    EXPECT_FALSE(run("coach", "GetPrescription", {{"id", "p1"}})["prescription"].contains("labels"));

    for (const auto &[operation, variables] : std::vector<std::pair<std::string, Json>>{
             {"ListPrescriptions", {{"organizationId", "org1"}}},
             {"GetPrescription", {{"id", "p1"}}},
             {"UpsertPrescription", {{"id", "p2"}, {"organizationId", "org1"}}},
             {"DeletePrescription", {{"id", "p1"}}}})
        EXPECT_EQ(refusal("alice", operation, variables), "permission-denied") << operation;
    EXPECT_EQ(run("coach", "DeletePrescription", {{"id", "p1"}}), Json::parse(R"({"prescription_delete": {"id": "p1"}})"));
    EXPECT_EQ(run("coach", "GetPrescription", {{"id", "p1"}}), Json::parse(R"({"prescription": null})"));
}

TEST_F(BackOfficeContent, APrescriptionSearchTakesPercentAndUnderscoreLiterally)
{
    for (const auto &[id, name] : {std::pair{"p1", "Up 50% load"}, std::pair{"p2", "Up 500 load"}, std::pair{"p3", "a_b sets"},
                                   std::pair{"p4", "AXB sets"}})
        run("coach", "UpsertPrescription", {{"id", id}, {"organizationId", "org1"}, {"name", name}});
    const auto search = [&](const std::string &pattern) {
        const auto found = ids(run("coach", "SearchPrescriptionsPaginated",
                                   {{"organizationId", "org1"}, {"searchQuery", pattern}, {"limit", 20}, {"offset", 0}})["prescriptions"]);
        EXPECT_EQ(run("coach", "CountPrescriptionsSearch", {{"organizationId", "org1"}, {"searchQuery", pattern}})["prescriptions"][0]["_count"],
                  int64_t(found.size()))
            << pattern;
        return found;
    };
    EXPECT_EQ(search("%50%%"), std::vector<std::string>{"p1"});
    EXPECT_EQ(search("%a_b%"), std::vector<std::string>{"p3"});
    EXPECT_EQ(search("%axb%"), std::vector<std::string>{"p4"});
    EXPECT_EQ(search("%%").size(), 4u);
    // Every prescription of the organisation is paged through by its count.
    EXPECT_EQ(ids(run("coach", "ListPrescriptionsPaginated",
                      {{"organizationId", "org1"}, {"limit", 3}, {"offset", 1}, {"orderByName", "ASC"}})["prescriptions"]),
              (std::vector<std::string>{"p4", "p1", "p2"}));
    EXPECT_EQ(run("coach", "CountPrescriptions", {{"organizationId", "org1"}}), Json::parse(R"({"prescriptions": [{"_count": 4}]})"));
}

TEST_F(BackOfficeContent, TemplatesAreReadByMembersAndWrittenByCoaches)
{
    const Json form = Json::parse(R"([{"id": "q1", "type": "radio", "options": [{"id": "o1", "label": "Yes"}]}])");
    run("coach", "UpsertAssessmentFormTemplate", {{"id", "f1"}, {"title", "Intake"}, {"organizationId", "org1"}, {"form", form}});
    now += 1000;
    run("coach", "UpsertAssessmentFormTemplate", {{"id", "f2"}, {"title", "Check-in"}, {"organizationId", "org1"}});
    const Json list = run("alice", "ListAssessmentFormTemplates", {{"organizationId", "org1"}})["assessmentFormTemplates"];
    EXPECT_EQ(ids(list), (std::vector<std::string>{"f2", "f1"}));
    EXPECT_EQ(list[1]["form"], form);
    EXPECT_EQ(list[1]["createdBy"], "coach");
    EXPECT_EQ(run("alice", "GetAssessmentFormTemplate", {{"id", "nothing"}, {"organizationId", "org1"}}),
              Json::parse(R"({"assessmentFormTemplate": null})"));
    EXPECT_EQ(refusal("alice", "UpsertAssessmentFormTemplate", {{"id", "f3"}, {"organizationId", "org1"}}), "permission-denied");
    EXPECT_EQ(refusal("coach", "UpsertAssessmentFormTemplate", {{"id", "f1"}, {"organizationId", nullptr}}), "permission-denied")
        << "a template stays in its organisation";
    EXPECT_EQ(refusal("coach", "UpsertAssessmentFormTemplate", {{"id", "f4"}}), "permission-denied") << "and has one";
}

TEST_F(BackOfficeContent, ASubmissionIsThePersonsAndTheCoachesAndIsStampedWhenFirstCompleted)
{
    submission("alice", "s1", {{"status", "assigned"}, {"completedBy", nullptr}, {"name", "Alice A"}, {"email", "alice@example.org"},
                               {"form", Json::array({{{"id", "q1"}, {"answer", "Yes"}}})}, {"data", 42}});
    EXPECT_FALSE(run("coach", "GetAssessmentFormSubmission", {{"id", "s1"}, {"organizationId", "org1"}})["assessmentFormSubmission"]
                     .contains("submittedAt"));
    now += 1000;
    submission("alice", "s1");
    now += 1000;
    submission("alice", "s1", {{"title", "Intake"}});
    const Json stored = run("alice", "GetAssessmentFormSubmission", {{"id", "s1"}, {"organizationId", "org1"}})["assessmentFormSubmission"];
    EXPECT_EQ(stored["submittedAt"], "2024-05-01T08:00:01.123Z") << "the first completed write";
    EXPECT_EQ(stored["createdAt"], "2024-05-01T08:00:00.123Z");
    EXPECT_EQ(stored["updatedAt"], "2024-05-01T08:00:02.123Z");
    EXPECT_EQ(stored["data"], 42);
    EXPECT_EQ(stored["name"], "Alice A");

    // Bob is neither its person nor a coach; nobody completes for someone else.
    EXPECT_EQ(refusal("bob", "GetAssessmentFormSubmission", {{"id", "s1"}, {"organizationId", "org1"}}), "permission-denied");
    EXPECT_EQ(refusal("bob", "UpsertAssessmentFormSubmission", {{"id", "s1"}, {"organizationId", "org1"}, {"title", "Mine"}}),
              "permission-denied");
    EXPECT_EQ(refusal("bob", "UpsertAssessmentFormSubmission", {{"id", "s2"}, {"organizationId", "org1"}, {"completedBy", "alice"}}),
              "permission-denied");
    EXPECT_EQ(refusal("bob", "UpsertAssessmentFormSubmission", {{"id", "s2"}, {"organizationId", "org1"}, {"assignedTo", "carol"}}),
              "permission-denied");
    EXPECT_EQ(refusal("bob", "ListUserAssessmentFormSubmissions", {{"userId", "alice"}}), "permission-denied");
    EXPECT_EQ(refusal("alice", "DeleteAssessmentFormSubmission", {{"id", "s1"}}), "permission-denied");

    // Her own list, and her coach's view of it, carry no name or e-mail.
    for (const char *reader : {"alice", "coach"}) {
        const Json mine = run(reader, "ListUserAssessmentFormSubmissions", {{"userId", "alice"}})["assessmentFormSubmissions"];
        ASSERT_EQ(mine.size(), 1u) << reader;
        EXPECT_FALSE(mine[0].contains("name"));
        EXPECT_FALSE(mine[0].contains("email"));
        EXPECT_EQ(mine[0]["form"].at(0)["answer"], "Yes");
    }
    EXPECT_EQ(run("coach", "DeleteAssessmentFormSubmission", {{"id", "s1"}}),
              Json::parse(R"({"assessmentFormSubmission_delete": {"id": "s1"}})"));
    EXPECT_EQ(run("coach", "DeleteAssessmentFormSubmission", {{"id", "s1"}}), Json::parse(R"({"assessmentFormSubmission_delete": null})"));
}

TEST_F(BackOfficeContent, TheOrganisationsSubmissionsAreNewestFirstAndSearchedByTitleNameAndEmail)
{
    submission("alice", "s1", {{"title", "Intake"}, {"name", "Alice"}});
    now += 1000;
    submission("bob", "s2", {{"title", "Check-in"}, {"email", "BOB@example.org"}});
    now += 1000;
    submission("bob", "s3", {{"title", "Intake 50%"}});
    const auto page = [&](Json extra) {
        Json variables{{"organizationId", "org1"}, {"limit", 10}, {"offset", 0}};
        variables.update(extra);
        const bool search = variables.contains("searchQuery");
        const auto found = ids(run("coach", search ? "SearchAssessmentFormSubmissionsPaginated" : "ListAssessmentFormSubmissionsPaginated",
                                   variables)["assessmentFormSubmissions"]);
        Json count{{"organizationId", "org1"}};
        if (search)
            count["searchQuery"] = variables["searchQuery"];
        EXPECT_EQ(run("coach", search ? "CountAssessmentFormSubmissionsSearch" : "CountAssessmentFormSubmissions", count)
                      ["assessmentFormSubmissions"][0]["_count"],
                  int64_t(found.size()));
        return found;
    };
    EXPECT_EQ(page(Json::object()), (std::vector<std::string>{"s3", "s2", "s1"}));
    EXPECT_EQ(page({{"orderBySubmittedAt", "ASC"}}), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_EQ(page({{"searchQuery", "%intake%"}}), (std::vector<std::string>{"s3", "s1"}));
    EXPECT_EQ(page({{"searchQuery", "%bob@%"}}), std::vector<std::string>{"s2"});
    EXPECT_EQ(page({{"searchQuery", "%alice%"}}), std::vector<std::string>{"s1"});
    EXPECT_EQ(page({{"searchQuery", "%50%%"}}), std::vector<std::string>{"s3"});
    EXPECT_EQ(refusal("alice", "ListAssessmentFormSubmissionsPaginated", {{"organizationId", "org1"}, {"limit", 10}, {"offset", 0}}),
              "permission-denied");
}

// The plain count of an organisation's submissions is a kept number: it follows every submission written
// again, moved, deleted or taken along with a removed account, is one lookup rather than a walk over the
// submissions, and is made from the rows held when a database of the last version is opened.
TEST_F(BackOfficeContent, TheOrganisationsSubmissionCountIsKeptThroughWritesMovesAndRemovalsAlsoAfterAMigration)
{
    const auto counted = [&](const std::string &coach, const std::string &organization) {
        return run(coach, "CountAssessmentFormSubmissions", {{"organizationId", organization}})["assessmentFormSubmissions"][0]["_count"]
            .get<int64_t>();
    };
    EXPECT_EQ(counted("coach", "org1"), 0);
    submission("alice", "s1");
    submission("bob", "s2");
    submission("bob", "s3");
    submission("alice", "s1", {{"title", "Written again"}});
    EXPECT_EQ(counted("coach", "org1"), 3);
    EXPECT_EQ(counted("coach2", "org2"), 0);
    store->database().execute(R"sql(UPDATE "assessmentFormSubmissions" SET "organizationId" = 'org2' WHERE "id" = 's3')sql");
    EXPECT_EQ(counted("coach", "org1"), 2);
    EXPECT_EQ(counted("coach2", "org2"), 1);
    run("coach", "DeleteAssessmentFormSubmission", {{"id", "s1"}});
    EXPECT_EQ(counted("coach", "org1"), 1);
    store->prepareUserRemoval("bob")->commit();
    EXPECT_EQ(counted("coach", "org1"), 0);
    EXPECT_EQ(counted("coach2", "org2"), 0);

    const dataconnect::OperationSpec &spec = *dataconnect::findOperation("CountAssessmentFormSubmissions");
    SqliteStatement plan(store->database(),
                         "EXPLAIN QUERY PLAN " + dataconnect::operationDefinitions().at("CountAssessmentFormSubmissions").sql(spec));
    std::string steps;
    while (plan.step())
        steps += plan.text(3) + "\n";
    EXPECT_EQ(steps.find("assessmentFormSubmissions "), std::string::npos) << steps;

    submission("alice", "s4");
    submission("alice", "s5");
    store.reset();
    {
        SqliteDatabase db(fileName());
        db.execute(R"sql(
            DROP TRIGGER "submissionCounted"; DROP TRIGGER "submissionUncounted"; DROP TRIGGER "submissionRecounted";
            DROP TABLE "assessmentFormSubmissionCounts";
            INSERT INTO "assessmentFormSubmissions" ("id", "organizationId") VALUES ('s6', 'org1'), ('s7', 'org2');
            PRAGMA user_version = 7;
        )sql");
    }
    store = std::make_unique<dataconnect::RelationalStore>(fileName(), [this]() { return now; });
    EXPECT_EQ(counted("coach", "org1"), 3);
    EXPECT_EQ(counted("coach2", "org2"), 1);
    submission("alice", "s8");
    EXPECT_EQ(counted("coach", "org1"), 4) << "a migrated database keeps counting";
    EXPECT_EQ(rowsOf("PRAGMA user_version"), dataconnect::RelationalStore::kSchemaVersion);
}

TEST_F(BackOfficeContent, ARemovedAccountTakesItsAssignmentsAndAnswersAlong)
{
    lecture("t1", "Hips", "private");
    assign("t1", "alice");
    assign("t1", "bob");
    submission("alice", "s1");
    submission("bob", "s2");
    store->prepareUserRemoval("alice")->commit();
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "tutorAssignments" WHERE "userId" = 'alice')"), 0);
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "tutorAssignments")"), 1);
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "assessmentFormSubmissions")"), 1);
    EXPECT_EQ(rowsOf(R"(SELECT COUNT(*) FROM "tutors")"), 1) << "the organisation's lecture stays";
}

} // namespace
} // namespace movara::backend::test_support
