#include "blocs/bulk-preset-creation.state.h"

#include "api/backend-clients.h"
#include "api/functions.h"
#include "embedding/api-binary-messenger.h"
#include "embedding/encodable-json.h"
#include "embedding/messenger-hub.h"
#include "embedding/method-channel.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/file-attachment.model.h"
#include "sdk/functions-client.h"
#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// The server function as the App reaches it, over the functions channel with time-outs on virtual time;
/// every call waits until the test answers it. Presets are fetched from a table the test fills.
class BulkPresetCreationTest : public ::testing::Test {
protected:
    struct PendingCall {
        Json request;
        embedding::MethodResult result;
    };

    void SetUp() override
    {
        embedding::MethodChannel(hub.hostMessenger(), FunctionsClient::kChannel)
            .setMethodCallHandler([this](const embedding::MethodCall &call, const embedding::MethodResult &result) {
                calls.push_back({embedding::encodableToJson(call.arguments), result});
            });
        backendClients().functions = &functions;
    }
    void TearDown() override { backendClients() = previous; }

    BulkPresetCreationState::Services services()
    {
        return {.createPresetWithAI = &functions::createPresetWithAI,
                .fetchPreset =
                    [this](const std::string &id) {
                        fetched.push_back(id);
                        std::shared_ptr<const ExercisePreset> preset;
                        if (stored.count(id)) {
                            auto made = std::make_shared<ExercisePreset>();
                            made->id = id;
                            made->name = "Made " + id;
                            preset = made;
                        }
                        return QtFuture::makeReadyFuture(preset);
                    },
                .uploadAttachment =
                    [this](std::shared_ptr<FileAttachment> attachment) {
                        uploaded.push_back(attachment->fileName.value_or(""));
                        attachment->fileUrl = "http://127.0.0.1:9/user-uploads/kim/" + attachment->fileName.value_or("");
                        attachment->fileType = "image";
                        attachment->thumbnailUrl = "http://127.0.0.1:9/thumbs/1.jpg";
                        return QtFuture::makeReadyFuture();
                    },
                .organizationId = [] { return std::optional<std::string>("org1"); },
                .addPresetLocally = [this](const ExercisePreset &preset) { cached.push_back(preset.id); }};
    }

    static BulkPresetCreation named(const std::string &name)
    {
        BulkPresetCreation task;
        task.name = name;
        return task;
    }

    /// The request of the call, and its name and region.
    const Json &requestOf(size_t call) const { return calls.at(call).request; }
    std::string taskNameOf(size_t call) const { return requestOf(call)["data"]["task"]["name"]; }

    /// Answers the call with the server's map; a success names the preset "p-<task name>", which is stored.
    void answer(size_t call, Json reply)
    {
        calls.at(call).result.success(embedding::jsonToEncodable(reply));
        drainEvents();
    }
    void succeed(size_t call)
    {
        const std::string id = "p-" + taskNameOf(call);
        stored.insert(id);
        answer(call, {{"success", true}, {"presetId", id}});
    }
    void refuse(size_t call, const std::string &code)
    {
        calls.at(call).result.error(code, "the server refused");
        drainEvents();
    }

    std::vector<std::string> statusOf(const BulkPresetCreationState &state) const
    {
        static const char *kNames[] = {"failed", "completed", "inProgress", "scheduled", "notStarted"};
        std::vector<std::string> statuses;
        for (const auto &task : state.tasks())
            statuses.push_back(kNames[int(task.status())]);
        return statuses;
    }

    test_support::VirtualSingleShots time;
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    FunctionsClient functions{appMessenger, time.singleShot()};
    BackendClients previous = backendClients();
    std::vector<PendingCall> calls;
    std::set<std::string> stored;
    std::vector<std::string> fetched, uploaded, cached;
};

} // namespace

TEST_F(BulkPresetCreationTest, TwelveTasksRunAsFiveFiveAndTwoEachBatchWaitingForItsSlowest)
{
    BulkPresetCreationState state(services());
    for (int i = 0; i < 12; ++i)
        state.addTask(named("t" + std::to_string(i)));
    QSignalSpy changes(&state, &BulkPresetCreationState::changed);

    QFuture<void> run = state.startTasks();
    drainEvents();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(statusOf(state)[0], "inProgress");
    EXPECT_EQ(statusOf(state)[5], "scheduled");
    EXPECT_TRUE(state.isInProgress());

    for (size_t call = 0; call < 4; ++call)
        succeed(call);
    EXPECT_EQ(calls.size(), 5u) << "four of five finished: the second batch still waits";
    succeed(4);
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(taskNameOf(5), "t5") << "batches follow the list";
    for (size_t call = 5; call < 10; ++call)
        succeed(call);
    ASSERT_EQ(calls.size(), 12u);
    succeed(11);
    succeed(10);

    EXPECT_TRUE(run.isFinished());
    EXPECT_EQ(state.completedCount(), 12);
    EXPECT_FALSE(state.isInProgress());
    EXPECT_EQ(cached.size(), 12u);
    EXPECT_EQ(state.tasks()[3].createdPreset->id, "p-t3");

    // The call as the server receives it: the region, and no attachment keys at all.
    const Json &request = requestOf(0);
    EXPECT_EQ(request["name"], "createPresetWithAI");
    EXPECT_EQ(request["region"], "europe-west3");
    EXPECT_EQ(request["data"]["organizationId"], "org1");
    ASSERT_EQ(request["data"]["task"]["name"], "t0");
    for (const char *key : {"attachmentUrl", "attachmentType", "thumbnailUrl"})
        EXPECT_FALSE(request["data"]["task"].contains(key)) << key;
    EXPECT_TRUE(uploaded.empty());

    // Scheduling all twelve was one notification; after that each task moves on its own.
    EXPECT_GE(changes.count(), 1 + 12 * 2);
}

TEST_F(BulkPresetCreationTest, OnlyCompletedTasksStartNothingAndSayNothing)
{
    BulkPresetCreationState state(services());
    state.addTask(named("done"));
    state.startTasks();
    drainEvents();
    succeed(0);
    QSignalSpy changes(&state, &BulkPresetCreationState::changed);

    EXPECT_TRUE(state.startTasks().isFinished());
    drainEvents();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(changes.count(), 0);
}

struct FailedAnswerCase {
    const char *what;
    Json answer;
    bool presetStored;
    const char *message;
};

class BulkPresetFailedAnswer : public BulkPresetCreationTest, public testing::WithParamInterface<FailedAnswerCase> {};

TEST_P(BulkPresetFailedAnswer, MarksTheTaskFailedWithTheAnswersText)
{
    BulkPresetCreationState state(services());
    state.addTask(named("squat"));
    state.startTasks();
    drainEvents();
    if (GetParam().presetStored)
        stored.insert("p-squat");
    answer(0, GetParam().answer);

    const BulkPresetCreation &task = state.tasks()[0];
    EXPECT_EQ(statusOf(state)[0], "failed");
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(task.errorMessage, std::optional<std::string>(GetParam().message));
    EXPECT_TRUE(cached.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , BulkPresetFailedAnswer,
    testing::Values(FailedAnswerCase{"no error text", {{"success", false}}, false, "Exception: Failed to create preset"},
                    FailedAnswerCase{"the server's text", {{"success", false}, {"error", "Quota reached"}}, false,
                                     "Exception: Quota reached"},
                    FailedAnswerCase{"a success without a preset id", {{"success", true}}, false,
                                     "Exception: Failed to create preset"},
                    FailedAnswerCase{"a created preset that is not there",
                                     {{"success", true}, {"presetId", "p-gone"}}, false,
                                     "Exception: Failed to fetch created preset"}),
    [](const testing::TestParamInfo<FailedAnswerCase> &info) { return "Case" + std::to_string(info.index); });

TEST_F(BulkPresetCreationTest, ACallPastTwoMinutesFailsAloneAndTheRestOfTheBatchGoesOn)
{
    BulkPresetCreationState state(services());
    state.addTask(named("slow"));
    state.addTask(named("quick"));
    state.startTasks();
    drainEvents();
    ASSERT_EQ(calls.size(), 2u);

    time.advance(std::chrono::seconds(119));
    drainEvents();
    EXPECT_EQ(statusOf(state), (std::vector<std::string>{"inProgress", "inProgress"}));
    succeed(1);
    time.advance(std::chrono::seconds(2));
    drainEvents();

    EXPECT_EQ(statusOf(state), (std::vector<std::string>{"failed", "completed"}));
    EXPECT_NE(state.tasks()[0].errorMessage.value_or("").find("timed out"), std::string::npos);
}

TEST_F(BulkPresetCreationTest, ASecondRunRetriesTheFailedAndUnstartedTasksOnly)
{
    BulkPresetCreationState state(services());
    state.addTask(named("ok"));
    state.addTask(named("broken"));
    state.startTasks();
    drainEvents();
    succeed(0);
    refuse(1, "unavailable");
    state.addTask(named("new"));
    EXPECT_EQ(statusOf(state), (std::vector<std::string>{"completed", "failed", "notStarted"}));

    state.startTasks();
    drainEvents();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(taskNameOf(2), "broken");
    EXPECT_EQ(taskNameOf(3), "new");
    EXPECT_FALSE(state.tasks()[1].hasFailed) << "a retry clears the last failure";
    EXPECT_FALSE(state.tasks()[1].errorMessage);
}

TEST_F(BulkPresetCreationTest, APresetMadeButNotFetchedIsOnlyFetchedAgainOnRetry)
{
    BulkPresetCreationState state(services());
    state.addTask(named("press"));
    state.startTasks();
    drainEvents();
    answer(0, {{"success", true}, {"presetId", "p-press"}});
    ASSERT_EQ(statusOf(state)[0], "failed");

    stored.insert("p-press");
    state.startTasks();
    drainEvents();
    EXPECT_EQ(calls.size(), 1u) << "the server is not asked for a second preset";
    EXPECT_EQ(fetched, (std::vector<std::string>{"p-press", "p-press"}));
    EXPECT_EQ(statusOf(state)[0], "completed");
    EXPECT_EQ(cached, (std::vector<std::string>{"p-press"}));
}

TEST_F(BulkPresetCreationTest, ATaskIsNeitherReplacedNorRemovedWhileScheduledOrRunning)
{
    BulkPresetCreationState state(services());
    for (const char *name : {"a", "b", "c", "d", "e", "f"})
        state.addTask(named(name));
    const std::string runningId = state.tasks()[0].id;
    const std::string scheduledId = state.tasks()[5].id;
    state.startTasks();
    drainEvents();
    QSignalSpy changes(&state, &BulkPresetCreationState::changed);

    state.updateTask(0, named("edited"));
    state.updateTask(5, named("edited"));
    state.removeTask(runningId);
    state.removeTask(scheduledId);
    state.updateTask(6, named("outside"));
    state.updateTask(-1, named("outside"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(state.tasks().size(), 6u);

    // Finished, the same task can be edited; it keeps its id, so the list has one entry per task.
    succeed(0);
    state.updateTask(0, named("edited"));
    EXPECT_EQ(state.tasks()[0].name, "edited");
    EXPECT_EQ(state.tasks()[0].id, runningId);
    state.removeTask(runningId);
    EXPECT_EQ(state.indexOf(runningId), -1);
}

TEST_F(BulkPresetCreationTest, AnAttachmentIsUploadedFirstAndTheCreatedPresetTakesIt)
{
    auto withoutOrganization = services();
    withoutOrganization.organizationId = [] { return std::optional<std::string>(); };
    BulkPresetCreationState state(withoutOrganization);
    BulkPresetCreation task = named("row");
    task.attachment = std::make_shared<FileAttachment>();
    task.attachment->fileName = "row.jpg";
    state.addTask(task);
    state.startTasks();
    drainEvents();

    EXPECT_EQ(uploaded, (std::vector<std::string>{"row.jpg"}));
    const Json sent = requestOf(0)["data"]["task"];
    EXPECT_EQ(sent["attachmentUrl"], "http://127.0.0.1:9/user-uploads/kim/row.jpg");
    EXPECT_EQ(sent["attachmentType"], "image");
    EXPECT_EQ(sent["thumbnailUrl"], "http://127.0.0.1:9/thumbs/1.jpg");
    EXPECT_FALSE(requestOf(0)["data"].contains("organizationId")) << "no organisation selected: the key is left out";
    succeed(0);
    ASSERT_TRUE(state.tasks()[0].createdPreset);
    ASSERT_TRUE(state.tasks()[0].createdPreset->attachment);
    EXPECT_EQ(state.tasks()[0].createdPreset->attachment->fileName, "row.jpg");
}

TEST_F(BulkPresetCreationTest, AnAccountChangeClearsTheListAndARunStillFinishingTouchesNothing)
{
    BulkPresetCreationState state(services());
    state.addTask(named("mine"));
    state.startTasks();
    drainEvents();

    state.clear();
    EXPECT_TRUE(state.tasks().empty());
    QSignalSpy changes(&state, &BulkPresetCreationState::changed);
    state.addTask(named("theirs"));
    succeed(0);

    EXPECT_EQ(changes.count(), 1) << "only the new account's own task";
    EXPECT_TRUE(cached.empty()) << "the old account's preset is not cached for the new one";
    EXPECT_EQ(statusOf(state), (std::vector<std::string>{"notStarted"}));
}
