// The lecture holders over fed operations: finalising provisional records, the whole list read page by
// page, the editor's copy-on-open, change detection, leaving and saving, and the AI task runs.
#include "blocs/bulk-lecture-creation.state.h"
#include "blocs/edit-lecture.state.h"
#include "blocs/lecture.state.h"

#include "api/dataconnect/_base.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

Tutor lectureNamed(const std::string &id, const std::string &title, const std::string &author = "kim")
{
    Tutor t;
    t.id = id;
    t.title = title;
    t.body = "Body of " + title;
    t.createdBy = author;
    t.availability = "private";
    return t;
}

/// The access layer as the holder sees it: writes and deletions are recorded, pages come from a list.
struct LectureStoreFake {
    std::vector<std::string> pushed;
    std::vector<std::string> deleted;
    std::vector<Tutor> all;
    std::vector<std::pair<int64_t, int64_t>> pageRequests;

    LectureState::Services services()
    {
        return {.fetchLecture = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<Tutor>()); },
                .pushLecture = [this](const Tutor &t) {
                    pushed.push_back(t.id.value_or(""));
                    return QtFuture::makeReadyFuture();
                },
                .deleteLecture = [this](const std::string &id) {
                    deleted.push_back(id);
                    return QtFuture::makeReadyFuture();
                },
                .fetchPage = [this](int64_t limit, int64_t offset) {
                    pageRequests.emplace_back(limit, offset);
                    dataconnect::PaginatedResult<Tutor> page;
                    for (int64_t i = offset; i < std::min<int64_t>(offset + limit, int64_t(all.size())); ++i)
                        page.items.push_back(all[size_t(i)]);
                    page.totalCount = int64_t(all.size());
                    page.hasMore = offset + limit < int64_t(all.size());
                    return QtFuture::makeReadyFuture(page);
                },
                .organizationId = [] { return std::optional<std::string>("org1"); },
                .logSevere = {}};
    }
};

TEST(LectureStateFinalising, AProvisionalIdIsSavedPlainAndItsRecordDeletedAPlainIdDeletesNothing)
{
    struct FinaliseCase {
        const char *id;
        bool finalize;
        const char *saved;
        std::vector<std::string> deleted;
    };
    const FinaliseCase cases[] = {
        {"provisional-x", true, "x", {"provisional-x"}},
        {"x", true, "x", {}},
        {"provisional-x", false, "provisional-x", {}},
    };
    for (const FinaliseCase &c : cases) {
        LectureStoreFake store;
        LectureState state(store.services());
        Tutor lecture = lectureNamed(c.id, "A");
        lecture.isProvisional = true;
        QFuture<Tutor> saved = state.addOrUpdateLecture(lecture, c.finalize);
        drainEvents();
        ASSERT_TRUE(saved.isFinished()) << c.id;
        EXPECT_EQ(saved.result().id, c.saved) << c.id;
        EXPECT_EQ(saved.result().isProvisional, !c.finalize) << c.id;
        EXPECT_EQ(saved.result().organizationId, "org1") << "written into the selected organisation";
        EXPECT_EQ(store.pushed, std::vector<std::string>{c.saved}) << c.id;
        EXPECT_EQ(store.deleted, c.deleted) << c.id;
    }
}

TEST(LectureStateLoadAll, ReadsEveryPageThenCountsAsLoadedAndAResetForgetsIt)
{
    LectureStoreFake store;
    for (int i = 0; i < 230; ++i)
        store.all.push_back(lectureNamed("l" + std::to_string(i), "Lecture " + std::to_string(i)));
    LectureState state(store.services());
    EXPECT_FALSE(state.isLoaded());
    EXPECT_FALSE(state.lectures().has_value());
    state.loadAll();
    drainEvents();
    ASSERT_TRUE(state.isLoaded());
    ASSERT_TRUE(state.lectures().has_value());
    EXPECT_EQ(state.lectures()->size(), 230u);
    EXPECT_EQ(store.pageRequests, (std::vector<std::pair<int64_t, int64_t>>{{100, 0}, {100, 100}, {100, 200}}));

    // A saved lecture shows in the loaded list; a deleted one leaves it.
    state.addOrUpdateLecture(lectureNamed("new", "New one"), true);
    state.deleteLecture(lectureNamed("l0", ""));
    drainEvents();
    EXPECT_EQ(state.lectures()->size(), 230u);
    EXPECT_EQ(state.lectures()->back().id, "new");
    EXPECT_EQ(state.lectures()->front().id, "l1");

    state.reset();
    EXPECT_FALSE(state.isLoaded());
    EXPECT_FALSE(state.lectures().has_value());
}

/// What the editor reaches, with every dialog answered by the test.
struct EditorFake {
    std::vector<Tutor> saved;
    std::vector<std::string> deleted;
    std::optional<bool> unsavedAnswer;
    bool unsavedAsked = false;
    int closed = 0;
    std::vector<QString> errors;
    std::vector<QString> successes;
    int ids = 0;

    EditLectureState::Services services()
    {
        return {.uid = [] { return std::optional<std::string>("kim"); },
                .nowMs = [] { return int64_t(1'700'000'000'000); },
                .newId = [this] { return "fresh-" + std::to_string(++ids); },
                .saveLecture = [this](const Tutor &t, bool finalize) {
                    Tutor written = t;
                    if (finalize)
                        written.id = LectureState::finalId(t.id.value_or(""));
                    saved.push_back(written);
                    return QtFuture::makeReadyFuture(written);
                },
                .deleteLecture = [this](const Tutor &t) {
                    deleted.push_back(t.id.value_or(""));
                    return QtFuture::makeReadyFuture();
                },
                .uploadAttachment = {},
                .whileBusy = [](QFuture<void> work, const QString &) { return work; },
                .confirm = [](const QString &, const QString &) { return QtFuture::makeReadyFuture(true); },
                .askUnsavedChanges = [this] {
                    unsavedAsked = true;
                    return QtFuture::makeReadyFuture(unsavedAnswer);
                },
                .showError = [this](const QString &m) { errors.push_back(m); },
                .showSuccess = [this](const QString &m) { successes.push_back(m); },
                .close = [this] { ++closed; },
                .replaceInConversationHistory = {},
                .logSevere = {}};
    }
};

TEST(EditLectureOpening, OwnLecturesAreEditedAsTheyAreAnotherAuthorsAsACopy)
{
    EditorFake fake;
    EditLectureState own(lectureNamed("mine", "Squats", "kim"), fake.services());
    EXPECT_FALSE(own.isCopy());
    EXPECT_EQ(own.lecture().id, "mine");
    EXPECT_FALSE(own.hasChanges()) << "opened and left unchanged";

    EditLectureState other(lectureNamed("theirs", "Squats", "ana"), fake.services());
    EXPECT_TRUE(other.isCopy());
    EXPECT_EQ(other.lecture().id, "fresh-1");
    EXPECT_EQ(other.lecture().title, "Squats - Copy");
    EXPECT_EQ(other.lecture().createdBy, "kim");
    EXPECT_TRUE(other.hasChanges()) << "the title differs from the opened one, so leaving asks";

    Tutor untitled = lectureNamed("anon", "", "ana");
    untitled.title.reset();
    EXPECT_EQ(EditLectureState(untitled, fake.services()).lecture().title, " - Copy");

    EditLectureState fresh(std::nullopt, fake.services());
    EXPECT_EQ(fresh.lecture().id, "fresh-3");
    EXPECT_EQ(fresh.lecture().availability, "private") << "a new lecture stores what its editor shows";
    EXPECT_EQ(fresh.lecture().createdAt, 1'700'000'000'000);
    EXPECT_FALSE(fresh.hasChanges());
}

struct EditLectureChangeCase {
    const char *field;
    std::function<void(EditLectureState &)> edit;
};

class EditLectureChanges : public ::testing::TestWithParam<EditLectureChangeCase> {};

TEST_P(EditLectureChanges, EveryEditedFieldCountsForOpenedAndNewLectures)
{
    EditorFake fake;
    Tutor opened = lectureNamed("mine", "Squats");
    opened.assignedUserIds = std::vector<std::string>{"lea"};
    EditLectureState existing(opened, fake.services());
    GetParam().edit(existing);
    EXPECT_TRUE(existing.hasChanges()) << GetParam().field << " on an opened lecture";

    EditLectureState fresh(std::nullopt, fake.services());
    GetParam().edit(fresh);
    EXPECT_TRUE(fresh.hasChanges()) << GetParam().field << " on a new lecture";
}

INSTANTIATE_TEST_SUITE_P(
    , EditLectureChanges,
    ::testing::Values(EditLectureChangeCase{"title", [](EditLectureState &s) { s.updateTitle("Deadlifts"); }},
                      EditLectureChangeCase{"body", [](EditLectureState &s) { s.updateBody("Other text"); }},
                      EditLectureChangeCase{"ai", [](EditLectureState &s) { s.updateIsIndexableForAI(true); }},
                      EditLectureChangeCase{"availability", [](EditLectureState &s) { s.updateAvailability(true); }},
                      EditLectureChangeCase{"assigned", [](EditLectureState &s) { s.updateAssignedUserIds({"max"}); }},
                      EditLectureChangeCase{"attachment", [](EditLectureState &s) {
                          FileAttachment file;
                          file.fileUrl = "https://cdn.example/a.jpg";
                          file.fileType = "image";
                          s.updateAttachment(file);
                      }}),
    [](const auto &info) { return std::string(info.param.field); });

TEST(EditLectureChangesBack, EditingBackToTheOpenedValueIsNoChange)
{
    EditorFake fake;
    EditLectureState state(lectureNamed("mine", "Squats"), fake.services());
    state.updateTitle("Deadlifts");
    state.updateTitle("Squats");
    state.updateAssignedUserIds({});
    EXPECT_FALSE(state.hasChanges()) << "no assigned users equals an empty set";
}

TEST(EditLectureLeaving, AsksOnlyWithChangesAndDiscardingDropsAProvisionalRecord)
{
    {
        EditorFake fake;
        EditLectureState state(lectureNamed("mine", "Squats"), fake.services());
        QFuture<bool> mayClose = state.canPopScope();
        drainEvents();
        EXPECT_TRUE(mayClose.result());
        EXPECT_FALSE(fake.unsavedAsked);
    }
    {
        EditorFake fake;
        EditLectureState state(std::nullopt, fake.services());
        state.updateBody("Typed work");
        fake.unsavedAnswer = std::nullopt;
        QFuture<bool> dismissed = state.canPopScope();
        drainEvents();
        EXPECT_TRUE(fake.unsavedAsked) << "typed work on a new lecture is never dropped without a question";
        EXPECT_FALSE(dismissed.result());
    }
    {
        EditorFake fake;
        EditLectureState state(lectureNamed("mine", "Squats"), fake.services());
        state.assistantContext();
        drainEvents();
        ASSERT_EQ(fake.saved.size(), 1u);
        EXPECT_EQ(fake.saved[0].id, "provisional-mine") << "the assistant sees the edits under a provisional id";
        // Leaving without changes still removes the provisional twin.
        QFuture<bool> mayClose = state.canPopScope();
        drainEvents();
        EXPECT_TRUE(mayClose.result());
        EXPECT_EQ(fake.deleted, std::vector<std::string>{"provisional-mine"});
    }
    {
        EditorFake fake;
        EditLectureState state(lectureNamed("mine", "Squats"), fake.services());
        state.assistantContext();
        state.updateTitle("Changed");
        fake.unsavedAnswer = false;
        QFuture<bool> discarded = state.canPopScope();
        drainEvents();
        EXPECT_TRUE(discarded.result());
        EXPECT_EQ(fake.deleted, std::vector<std::string>{"provisional-mine"});
        EXPECT_EQ(fake.saved.size(), 1u) << "only the provisional write: the stored lecture stays";
    }
}

TEST(EditLectureSaving, ValidatesThenWritesTheFinalIdClosesAndSaysSo)
{
    EditorFake fake;
    EditLectureState state(std::nullopt, fake.services());
    state.onSave();
    drainEvents();
    EXPECT_EQ(state.titleError(), "Please enter a title");
    EXPECT_EQ(state.bodyError(), "Please enter lecture content");
    state.updateTitle(" ");
    state.updateBody("   ");
    state.onSave();
    drainEvents();
    EXPECT_TRUE(state.titleError().isEmpty()) << "a title of blanks passes";
    EXPECT_EQ(state.bodyError(), "Please enter lecture content");
    EXPECT_TRUE(fake.saved.empty());

    state.updateBody("Content");
    state.onSave();
    drainEvents();
    ASSERT_EQ(fake.saved.size(), 1u);
    EXPECT_EQ(fake.saved[0].availability, "private");
    EXPECT_EQ(fake.closed, 1);
    EXPECT_EQ(fake.successes, std::vector<QString>{"Lecture saved successfully"});
}

TEST(EditLectureSaving, APickedFileIsUploadedUnderTheProgressDialogBeforeTheLectureIsWritten)
{
    EditorFake fake;
    EditLectureState::Services services = fake.services();
    std::shared_ptr<FileAttachment> uploading;
    std::function<void(double)> reportUpload;
    auto uploaded = std::make_shared<QPromise<void>>();
    uploaded->start();
    services.uploadAttachment = [&](std::shared_ptr<FileAttachment> attachment, std::function<void(double)> onProgress) {
        uploading = attachment;
        reportUpload = std::move(onProgress);
        return uploaded->future();
    };
    std::vector<QString> dialogs;
    std::vector<double> shownProgress;
    services.withUploadProgress = [&](std::function<QFuture<void>(std::function<double(double)>)> task,
                                      const QString &message) {
        dialogs.push_back(message);
        return task([&](double fraction) {
            shownProgress.push_back(fraction);
            return fraction;
        });
    };
    services.whileBusy = [&](QFuture<void> work, const QString &message) {
        dialogs.push_back(message);
        return work;
    };

    EditLectureState state(lectureNamed("mine", "Squats"), services);
    state.updateAttachment(FileAttachment::fromLocalFile("/tmp/squat.mp4", "video"));
    state.onSave();
    drainEvents();
    ASSERT_TRUE(uploading);
    EXPECT_EQ(dialogs, std::vector<QString>{"Uploading attachment..."});
    EXPECT_TRUE(fake.saved.empty()) << "nothing is written while the file uploads";
    reportUpload(0.25);
    reportUpload(1.0);
    EXPECT_EQ(shownProgress, (std::vector<double>{0.25, 1.0}));

    uploading->fileUrl = "https://cdn/squat.mp4";
    uploaded->finish();
    drainEvents();
    EXPECT_EQ(dialogs, (std::vector<QString>{"Uploading attachment...", "Saving lecture..."}));
    ASSERT_EQ(fake.saved.size(), 1u);
    ASSERT_TRUE(fake.saved[0].attachment);
    EXPECT_EQ(fake.saved[0].attachment->fileUrl, "https://cdn/squat.mp4") << "the lecture points at the uploaded file";
    EXPECT_EQ(fake.closed, 1);
}

TEST(EditLectureSaving, AFailedUploadWritesNothingAndKeepsTheEditorOpen)
{
    EditorFake fake;
    EditLectureState::Services services = fake.services();
    services.uploadAttachment = [](std::shared_ptr<FileAttachment>, std::function<void(double)>) {
        return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("storage down")));
    };
    std::vector<std::string> logged;
    services.logSevere = [&](const std::string &line) { logged.push_back(line); };
    EditLectureState state(lectureNamed("mine", "Squats"), services);
    state.updateAttachment(FileAttachment::fromLocalFile("/tmp/squat.png", "image"));
    state.onSave();
    drainEvents();
    EXPECT_TRUE(fake.saved.empty());
    EXPECT_EQ(fake.closed, 0);
    EXPECT_EQ(fake.errors.size(), 1u);
    EXPECT_EQ(logged, std::vector<std::string>{"Error saving lecture: storage down"});
    EXPECT_TRUE(state.hasChanges()) << "the picked file is still there to save again";
}

/// The server function and the lecture read, each call held until the test answers it.
struct BulkLectureFake {
    struct Call {
        Json request;
        std::shared_ptr<QPromise<Json>> answer;
    };
    std::vector<Call> calls;
    std::map<std::string, Tutor> stored;

    BulkLectureCreationState::Services services()
    {
        return {.createLectureWithAI = [this](const Json &request) {
                    auto promise = std::make_shared<QPromise<Json>>();
                    promise->start();
                    calls.push_back({request, promise});
                    return promise->future();
                },
                .fetchLecture = [this](const std::string &id) {
                    const auto it = stored.find(id);
                    return QtFuture::makeReadyFuture(it == stored.end() ? std::optional<Tutor>() : std::optional<Tutor>(it->second));
                },
                .organizationId = [] { return std::optional<std::string>("org1"); }};
    }
    void answer(size_t call, Json result)
    {
        calls.at(call).answer->addResult(std::move(result));
        calls.at(call).answer->finish();
        drainEvents();
    }
    void succeed(size_t call, const std::string &id)
    {
        stored[id] = lectureNamed(id, "Made " + id);
        answer(call, {{"success", true}, {"lectureId", id}});
    }
};

BulkLectureCreation lectureTask(const std::string &title)
{
    BulkLectureCreation task;
    task.title = title;
    task.description = "About " + title;
    return task;
}

TEST(BulkLectureRuns, SevenTasksRunInGroupsOfThreeThreeAndOneEachGroupAfterTheLast)
{
    BulkLectureFake fake;
    BulkLectureCreationState state(fake.services());
    for (int i = 0; i < 7; ++i)
        state.addTask(lectureTask("T" + std::to_string(i)));
    state.startTasks();
    drainEvents();
    ASSERT_EQ(fake.calls.size(), 3u);
    EXPECT_EQ(fake.calls[0].request, (Json{{"task", {{"title", "T0"}, {"description", "About T0"}}}, {"organizationId", "org1"}}));
    EXPECT_EQ(state.tasks()[3].status(), BulkLectureCreation::Status::scheduled) << "the second group waits";
    fake.succeed(0, "a");
    fake.succeed(1, "b");
    EXPECT_EQ(fake.calls.size(), 3u) << "one call of the first group is still running";
    fake.answer(2, {{"success", false}});
    ASSERT_EQ(fake.calls.size(), 6u);
    EXPECT_EQ(state.tasks()[2].errorMessage, "Failed to create lecture") << "no error text: the default one";
    for (size_t i = 3; i < 6; ++i)
        fake.succeed(i, "id" + std::to_string(i));
    ASSERT_EQ(fake.calls.size(), 7u);
    fake.answer(6, {{"success", true}, {"lectureId", "missing"}});
    EXPECT_EQ(state.tasks()[6].errorMessage, "Failed to fetch created lecture");
    EXPECT_EQ(state.completedCount(), 5);
    EXPECT_EQ(state.tasks()[0].lecture->title, "Made a");

    // Another run takes only the failed tasks.
    state.startTasks();
    drainEvents();
    ASSERT_EQ(fake.calls.size(), 9u);
    EXPECT_EQ(fake.calls[7].request["task"]["title"], "T2");
    EXPECT_EQ(fake.calls[8].request["task"]["title"], "T6");
}

TEST(BulkLectureTasks, RunningTasksCannotBeChangedAndTheListOutOfRangeChangesNothing)
{
    BulkLectureFake fake;
    BulkLectureCreationState state(fake.services());
    state.addTask(lectureTask("A"));
    int notified = 0;
    QObject::connect(&state, &BulkLectureCreationState::changed, [&] { ++notified; });
    state.updateTask(1, lectureTask("B"));
    EXPECT_EQ(notified, 0) << "an index equal to the count does nothing";
    EXPECT_EQ(state.tasks()[0].title, "A");

    state.startTasks();
    drainEvents();
    const std::string id = state.tasks()[0].id;
    state.updateTask(0, lectureTask("Edited"));
    state.removeTask(id);
    ASSERT_EQ(state.tasks().size(), 1u) << "a running task stays in the list";
    EXPECT_EQ(state.tasks()[0].title, "A");
    fake.answer(0, {{"success", false}, {"error", "Model overloaded"}});
    EXPECT_EQ(state.tasks()[0].status(), BulkLectureCreation::Status::failed);
    EXPECT_EQ(state.tasks()[0].errorMessage, "Model overloaded");
    EXPECT_FALSE(state.isInProgress()) << "the run button is free again";

    state.clear();
    EXPECT_TRUE(state.tasks().empty()) << "the next account sees none of these tasks";
}

} // namespace
