#include "blocs/ai-assistant.state.h"

#include "blocs/ai-assistant.mentions.h"

#include "api/functions.h"
#include "models/ai-assistant-response.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/user.model.h"
#include "sdk/document-database.h"
#include "sdk/functions-client.h"
#include "support/english-record-texts.h"
#include "support/fake-preferences.h"
#include "support/future-results.h"

#include <QCoreApplication>
#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

/// A listener the test fires by hand.
class AssistantTaskListener : public ListenerRegistration {
public:
    explicit AssistantTaskListener(bool &cancelled) : m_cancelled(cancelled) {}
    void cancel() override { m_cancelled = true; }

private:
    bool &m_cancelled;
};

AIAssistantResponse answerOf(const Json &json)
{
    return AIAssistantResponse::fromJson(json);
}

/// A conversation over fakes: the server function answers what the test queues (or fails with a code),
/// and every request it got is kept.
class AIAssistantStateTest : public ::testing::Test {
protected:
    AIAssistantStateTest()
    {
        AIAssistantStates::Services s;
        s.preferences = &preferences;
        s.callAIAssistant = [this](const functions::AssistantRequest &request) { return answer(request); };
        s.listenTask = [this](const std::string &taskId, std::function<void(const Json &)> onData) {
            taskIds.push_back(taskId);
            onTask = std::move(onData);
            listenerCancelled = false;
            return std::make_unique<AssistantTaskListener>(listenerCancelled);
        };
        s.organizationId = [this] { return organizationId; };
        s.isCoachingPlatform = [this] { return coachingPlatform; };
        s.refreshExercise = [this](const std::string &id) {
            refreshed.push_back("exercise:" + id);
            return QtFuture::makeReadyFuture();
        };
        s.refreshWorkout = [this](const std::string &id) {
            refreshed.push_back("workout:" + id);
            return QtFuture::makeReadyFuture();
        };
        s.refreshProgram = [this](const std::string &id) {
            refreshed.push_back("program:" + id);
            const auto found = schedules.find(id);
            return QtFuture::makeReadyFuture(found != schedules.end() ? found->second : std::shared_ptr<SequentialSchedule>());
        };
        s.storeClientSchedule = [this](const SequentialSchedule &copy) {
            clientCopies.push_back(copy);
            return QtFuture::makeReadyFuture();
        };
        s.restoreRoutine = [this](std::shared_ptr<Routine> routine) {
            restored.push_back(routine);
            return QtFuture::makeReadyFuture();
        };
        s.logEvent = [this](const std::string &name, const Json &properties) { events.push_back({name, properties}); };
        table = std::make_unique<AIAssistantStates>(std::move(s));
        scope = std::make_unique<AIAssistantStates::Instance::Scope>(*table);
    }

    QFuture<AIAssistantResponse> answer(const functions::AssistantRequest &request)
    {
        requests.push_back(request);
        if (!failures.empty()) {
            const std::string code = failures.front();
            failures.erase(failures.begin());
            return QtFuture::makeExceptionalFuture<AIAssistantResponse>(
                std::make_exception_ptr(FunctionsException(embedding::PlatformException(code, "refused"))));
        }
        if (hang)
            return hanging.future();
        if (answers.empty())
            return QtFuture::makeReadyFuture(answerOf(Json::object()));
        AIAssistantResponse next = answers.front();
        answers.erase(answers.begin());
        return QtFuture::makeReadyFuture(next);
    }

    /// One exchange: the user's text and an answer with the history the server keeps.
    void exchange(AIAssistantState &state, const std::string &question, Json answer)
    {
        answers.push_back(answerOf(answer));
        settled(state.sendMessage(question));
    }

    static Json userTurn(const std::string &text) { return {{"role", "user"}, {"content", text}}; }
    static Json modelTurn(const std::string &text) { return {{"role", "assistant"}, {"content", text}}; }

    test::EnglishRecordTexts texts;
    test_support::FakePreferences preferences;
    std::unique_ptr<AIAssistantStates> table;
    std::unique_ptr<AIAssistantStates::Instance::Scope> scope;
    std::vector<AIAssistantResponse> answers;
    std::vector<std::string> failures;
    bool hang = false;
    QPromise<AIAssistantResponse> hanging;
    std::vector<functions::AssistantRequest> requests;
    std::vector<std::string> taskIds;
    std::function<void(const Json &)> onTask;
    bool listenerCancelled = false;
    std::optional<std::string> organizationId = std::string("org-1");
    bool coachingPlatform = true;
    std::vector<std::string> refreshed;
    std::map<std::string, std::shared_ptr<SequentialSchedule>> schedules;
    std::vector<SequentialSchedule> clientCopies;
    std::vector<std::shared_ptr<Routine>> restored;
    std::vector<std::pair<std::string, Json>> events;
};

TEST_F(AIAssistantStateTest, OneInstancePerIdWithTheWelcomeFirst)
{
    AIAssistantState &general = AIAssistantState::instance();
    AIAssistantState &again = AIAssistantState::instance({.instanceId = "default", .title = std::string("Other")});
    EXPECT_EQ(&general, &again) << "later options are ignored";
    EXPECT_EQ(general.title(), "Coaching Assistant");
    ASSERT_EQ(general.messageCount(), 1u);
    EXPECT_EQ(general.messages()[0].text, general.welcomeMessage());
    EXPECT_FALSE(general.messages()[0].isUser);
    EXPECT_NE(&AIAssistantState::instance({.instanceId = "routine-assistant"}), &general);
}

TEST_F(AIAssistantStateTest, SendsTheRequestAndAppendsTheAnswer)
{
    AIAssistantState &state = AIAssistantState::instance();
    state.setContextProvider([] { return QtFuture::makeReadyFuture(std::string("{\"screen\":\"home\"}")); });
    int answersSeen = 0;
    state.setOnAssistantMessage([&](ChatMessage &) { ++answersSeen; });
    exchange(state, "  Plan my week  ",
             {{"message", "Here it is"},
              {"conversationHistory", Json::array({userTurn("Plan my week"), modelTurn("Here it is")})},
              {"durationMs", 1234},
              {"cost", {{"totalUSD", 0.01}, {"formatted", "$0.0100"}}}});

    ASSERT_EQ(requests.size(), 1u);
    const functions::AssistantRequest &sent = requests[0];
    EXPECT_EQ(sent.message, "Plan my week");
    EXPECT_TRUE(sent.conversationHistory.empty());
    EXPECT_EQ(sent.organizationId, "org-1");
    EXPECT_EQ(sent.provider, "geminiFlash");
    EXPECT_EQ(sent.context, Json("{\"screen\":\"home\"}"));
    EXPECT_EQ(sent.conversationId, state.conversationId());
    ASSERT_EQ(taskIds.size(), 1u);
    EXPECT_EQ(sent.taskId, taskIds[0]) << "the task followed is the request's";
    EXPECT_TRUE(listenerCancelled) << "the task listener ends with the request";

    const auto messages = state.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(messages[1].isUser);
    EXPECT_EQ(messages[1].text, "Plan my week");
    EXPECT_EQ(messages[2].text, "Here it is");
    EXPECT_EQ(messages[2].durationMs, 1234);
    EXPECT_EQ((*messages[2].cost)["formatted"], "$0.0100");
    EXPECT_EQ(state.conversationHistory().size(), 2u);
    EXPECT_EQ(answersSeen, 1);
    EXPECT_FALSE(state.isLoading());
    EXPECT_FALSE(state.progressText());
    EXPECT_FALSE(state.requestStartedAt());

    // The next request carries the server's history back.
    exchange(state, "And the next?", {{"message", "Next"}});
    EXPECT_EQ(requests[1].conversationHistory.size(), 2u);
}

TEST_F(AIAssistantStateTest, ShowsTheTaskStatusWhileTheServerWorks)
{
    AIAssistantState &state = AIAssistantState::instance();
    hang = true;
    QFuture<void> sending = state.sendMessage("Build me a workout");
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 1; }));
    EXPECT_TRUE(state.isLoading());
    EXPECT_EQ(state.progressText(), "Thinking...");
    const auto started = state.requestStartedAt();
    ASSERT_TRUE(started);
    EXPECT_EQ(state.sendMessage("A second one").isFinished(), true) << "one request at a time";
    EXPECT_EQ(state.messageCount(), 2u);

    onTask(Json{{"type", "routineAIAssistant"}});
    EXPECT_EQ(state.progressText(), "Thinking...") << "a snapshot without a status changes nothing";
    onTask(Json{{"status", "Searching exercises..."}});
    EXPECT_EQ(state.progressText(), "Searching exercises...");
    EXPECT_GE(*state.statusUpdatedAt(), *started);

    hanging.start();
    hanging.addResult(answerOf({{"message", "Done"}}));
    hanging.finish();
    settled(sending);
    EXPECT_FALSE(state.isLoading());
    EXPECT_FALSE(state.progressText());
}

struct AssistantFailureRow {
    const char *name;
    std::optional<std::string> code;
    bool withOrganization;
    const char *shown;
};

class AIAssistantStateFailures : public AIAssistantStateTest, public ::testing::WithParamInterface<AssistantFailureRow> {};

TEST_P(AIAssistantStateFailures, EndTheRequestWithTheirMessage)
{
    const AssistantFailureRow &row = GetParam();
    if (row.code)
        failures.push_back(*row.code);
    if (!row.withOrganization)
        organizationId.reset();
    AIAssistantState &state = AIAssistantState::instance();
    settled(state.sendMessage("Hello"));
    const auto messages = state.messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(messages[2].isError);
    EXPECT_EQ(messages[2].text, row.shown);
    EXPECT_EQ(messages[2].errorCode.has_value(), row.code == std::optional<std::string>("resource-exhausted"));
    EXPECT_FALSE(state.isLoading());
    EXPECT_FALSE(state.progressText());
    EXPECT_TRUE(listenerCancelled);
    if (!row.withOrganization) {
        EXPECT_TRUE(requests.empty()) << "nothing is sent without an organisation";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AIAssistantStateFailures,
    ::testing::Values(AssistantFailureRow{"OutOfUsage", std::string("resource-exhausted"), true, "Out of usage"},
                      AssistantFailureRow{"NoModel", std::string("failed-precondition"), true,
                                          "Something went wrong. Please try again."},
                      AssistantFailureRow{"Unavailable", std::string("unavailable"), true,
                                          "Something went wrong. Please try again."},
                      AssistantFailureRow{"NoOrganization", std::nullopt, false, "Something went wrong. Please try again."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AIAssistantStateTest, BlankTextsAndMissingMessagesAndRethrow)
{
    AIAssistantState &state = AIAssistantState::instance();
    settled(state.sendMessage("   \n "));
    EXPECT_EQ(state.messageCount(), 1u) << "a blank text adds nothing";
    EXPECT_TRUE(requests.empty());

    settled(state.sendMessage("Hi"));
    EXPECT_EQ(state.messages().back().text, "No response");

    failures.push_back("internal");
    QFuture<void> passedOn = state.sendMessage("Again", {.shouldRethrow = true});
    EXPECT_THROW(settled(passedOn), FunctionsException);
    EXPECT_TRUE(state.messages().back().isError) << "the chat shows the error before it is passed on";
}

TEST_F(AIAssistantStateTest, AHangingContextStillEndsTheRequest)
{
    AIAssistantStates::Services s = table->services();
    s.requestTimeout = std::chrono::milliseconds(50);
    AIAssistantStates shortTable(std::move(s));
    AIAssistantStates::Instance::Scope shortScope(shortTable);
    AIAssistantState &state = AIAssistantState::instance();
    auto never = std::make_shared<QPromise<std::string>>();
    never->start();
    state.setContextProvider([never] { return never->future(); });
    settled(state.sendMessage("Hi"));
    EXPECT_FALSE(state.isLoading());
    EXPECT_TRUE(state.messages().back().isError);
    EXPECT_TRUE(requests.empty());
    // The context that comes late belongs to a request that has ended: nothing is sent.
    never->addResult(std::string("late"));
    never->finish();
    QCoreApplication::processEvents();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(state.messageCount(), 3u);
}

TEST_F(AIAssistantStateTest, AnEmptyOrFailedContextSendsWithout)
{
    AIAssistantState &state = AIAssistantState::instance();
    state.setContextProvider([] { return QtFuture::makeReadyFuture(std::string()); });
    settled(state.sendMessage("One"));
    state.setContextProvider([] {
        return QtFuture::makeExceptionalFuture<std::string>(std::make_exception_ptr(std::runtime_error("gone")));
    });
    settled(state.sendMessage("Two"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[0].context);
    EXPECT_FALSE(requests[1].context);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "AI Assistant Context Missing");
    EXPECT_EQ(events[0].second["reason"], "empty");
    EXPECT_EQ(events[1].second["reason"], "exception");
}

struct AssistantDeleteRow {
    const char *name;
    int index;
    size_t messagesLeft;
    size_t historyLeft;
};

class AIAssistantStateDeletes : public AIAssistantStateTest, public ::testing::WithParamInterface<AssistantDeleteRow> {};

TEST_P(AIAssistantStateDeletes, CutTheChatAndTheHistory)
{
    AIAssistantState &state = AIAssistantState::instance();
    exchange(state, "Q1", {{"message", "A1"}, {"conversationHistory", Json::array({userTurn("Q1"), modelTurn("A1")})}});
    // The server's history of the second answer holds a tool turn between the user's turns.
    exchange(state, "Q2",
             {{"message", "A2"},
              {"conversationHistory", Json::array({userTurn("Q1"), modelTurn("A1"), userTurn("Q2"),
                                                   Json{{"role", "tool"}, {"content", "{}"}}, modelTurn("A2")})}});
    state.deleteMessageAndAfter(GetParam().index);
    EXPECT_EQ(state.messageCount(), GetParam().messagesLeft);
    EXPECT_EQ(state.conversationHistory().size(), GetParam().historyLeft);
}

INSTANTIATE_TEST_SUITE_P(, AIAssistantStateDeletes,
                         ::testing::Values(AssistantDeleteRow{"AtZeroNothing", 0, 5, 5},
                                           AssistantDeleteRow{"BeyondTheEndNothing", 5, 5, 5},
                                           AssistantDeleteRow{"TheSecondQuestion", 3, 3, 2},
                                           AssistantDeleteRow{"TheFirstAnswerKeepsItsQuestionsTurns", 2, 2, 2},
                                           AssistantDeleteRow{"TheLastAnswerBeyondTheUserTurns", 4, 4, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AIAssistantStateTest, DeletingWithFewerUserTurnsInTheHistoryKeepsItWhole)
{
    AIAssistantState &state = AIAssistantState::instance();
    exchange(state, "Q1", {{"message", "A1"}, {"conversationHistory", Json::array({modelTurn("summary")})}});
    exchange(state, "Q2", {{"message", "A2"}, {"conversationHistory", Json::array({modelTurn("summary")})}});
    state.deleteMessageAndAfter(4);
    EXPECT_EQ(state.messageCount(), 4u);
    EXPECT_EQ(state.conversationHistory().size(), 1u);
}

TEST_F(AIAssistantStateTest, OnlyTheNewestRoutineChangeCanBeUndone)
{
    AIAssistantState &state = AIAssistantState::instance();
    const Json before1 = {{"id", "push"}, {"name", "Push v1"}, {"exercises", Json::array()}};
    const Json before2 = {{"id", "push"}, {"name", "Push v2"}, {"exercises", Json::array()}};
    exchange(state, "Q1",
             {{"message", "A1"}, {"conversationHistory", Json::array({userTurn("Q1"), modelTurn("A1")})},
              {"result", {{"update_workout_before", before1}}}});
    exchange(state, "Q2",
             {{"message", "A2"},
              {"conversationHistory", Json::array({userTurn("Q1"), modelTurn("A1"), userTurn("Q2"), modelTurn("A2")})},
              {"result", {{"update_workout_before", before2}}}});
    EXPECT_FALSE(state.messages()[2].undoSnapshot) << "the older change lost its undo";
    settled(state.undoModification(2));
    EXPECT_TRUE(restored.empty());

    int told = 0;
    state.setOnAssistantMessage([&](ChatMessage &message) {
        ++told;
        EXPECT_FALSE(message.undoSnapshot);
    });
    settled(state.undoModification(4));
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]->name, "Push v2");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(state.messageCount(), 3u) << "the answer and its question are gone";
    EXPECT_EQ(state.messages().back().text, "A1");
    EXPECT_EQ(state.conversationHistory().size(), 2u) << "the history from that question on is gone";
}

TEST_F(AIAssistantStateTest, AnUndoSnapshotThatIsNoRoutineIsRefusedWhole)
{
    AIAssistantState &state = AIAssistantState::instance();
    exchange(state, "Q1",
             {{"message", "A1"}, {"result", {{"update_workout_before", {{"id", "../Users/bob"}, {"name", "x"}}}}}});
    settled(state.undoModification(2));
    EXPECT_TRUE(restored.empty());
    EXPECT_EQ(state.messageCount(), 3u) << "the chat stays as it was";
}

TEST_F(AIAssistantStateTest, TheRunningWorkoutsUndoGoesToTheWorkout)
{
    AIAssistantStates::Services s = table->services();
    int undone = 0;
    s.undoWorkoutModification = [&](ChatMessage &message) {
        ++undone;
        message.undoSnapshot.reset();
    };
    AIAssistantStates workoutTable(std::move(s));
    AIAssistantStates::Instance::Scope workoutScope(workoutTable);
    AIAssistantState &state = AIAssistantState::instance({.instanceId = "workout-assistant"});
    exchange(state, "Log it",
             {{"message", "Logged"},
              {"result", {{"modify_active_workout", {{"exercises", Json::array()}}},
                          {"modify_active_workout_before", {{"exercises", Json::array()}}}}}});
    EXPECT_EQ(state.messages()[2].undoSnapshotKey, "modify_active_workout_before");
    settled(state.undoModification(2));
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(state.messageCount(), 1u);
}

TEST_F(AIAssistantStateTest, TheStoredProviderIsReadBackAndSaved)
{
    preferences.values[AIAssistantState::kProviderKey] = std::string("geminiUltra");
    AIAssistantState &unknown = AIAssistantState::instance({.instanceId = "a"});
    EXPECT_EQ(unknown.selectedProvider(), LLMProvider::geminiFlash) << "an unknown name selects the first";
    preferences.values[AIAssistantState::kProviderKey] = std::string("geminiPro");
    AIAssistantState &known = AIAssistantState::instance({.instanceId = "b"});
    ASSERT_TRUE(waitUntil([&] { return known.selectedProvider() == LLMProvider::geminiPro; }));
    known.setSelectedProvider(LLMProvider::geminiFlash);
    EXPECT_EQ(std::get<std::string>(preferences.values[AIAssistantState::kProviderKey]), "geminiFlash");
}

TEST_F(AIAssistantStateTest, ReplacesInTheHistoryAndTheChat)
{
    AIAssistantState &state = AIAssistantState::instance();
    exchange(state, "Change provisional-r1", {{"message", "Changed [workout:provisional-r1]"}});
    state.replaceInConversationHistory("provisional-r1", "r1");
    EXPECT_EQ(state.messages()[2].text, "Changed [workout:provisional-r1]") << "an empty history changes nothing";

    exchange(state, "Again provisional-r1",
             {{"message", "Now [workout:provisional-r1]"},
              {"conversationHistory", Json::array({userTurn("Again provisional-r1")})}});
    state.replaceInConversationHistory("provisional-r1", "r1");
    EXPECT_EQ(state.conversationHistory()[0]["content"], "Again r1");
    EXPECT_EQ(state.messages()[4].text, "Now [workout:r1]");
}

TEST_F(AIAssistantStateTest, RefreshesWhatTheAnswerNamesAndStartsAClientsProgramOnce)
{
    auto coachOwn = std::make_shared<SequentialSchedule>();
    coachOwn->id = "p1";
    coachOwn->uid = "coach";
    coachOwn->title = "Strength";
    coachOwn->isStarted = false;
    auto clientOwn = std::make_shared<SequentialSchedule>();
    clientOwn->id = "p2";
    clientOwn->uid = "client-9";
    clientOwn->isStarted = false;
    schedules = {{"p1", coachOwn}, {"p2", clientOwn}};
    AIAssistantState &state = AIAssistantState::instance();
    answers.push_back(answerOf({{"message", "See [exercise:e1], [workout:w1], [program:p1] twice [program:p1], "
                                            "[program:p2], [exercise:] and [workout:../x]"}}));
    settled(state.sendMessage("Make a program", {.clientId = std::string("client-9")}));
    EXPECT_EQ(refreshed, (std::vector<std::string>{"exercise:e1", "workout:w1", "program:p1", "program:p2"}))
        << "in text order, each once, and never an id that names no document";
    ASSERT_EQ(clientCopies.size(), 1u) << "only the coach's program is started for the client";
    EXPECT_EQ(clientCopies[0].uid, "client-9");

    clientCopies.clear();
    answers.push_back(answerOf({{"message", "See [program:p1]"}}));
    settled(state.sendMessage("Again, about me"));
    EXPECT_TRUE(clientCopies.empty()) << "without a client nothing is started";
}

TEST_F(AIAssistantStateTest, MentionsAreReplacedInPlaceWithAnEmailAddressBetween)
{
    auto routine = std::make_shared<Routine>();
    routine->id = "r1";
    routine->name = "Push Day";
    auto user = std::make_shared<User>();
    user->uid = "u7";
    user->username = "Mia";
    TaggableContent routineTag{.id = "r1", .title = "Push Day", .type = ContentType::routine,
                               .data = std::shared_ptr<const Routine>(routine)};
    TaggableContent userTag{.id = "u7", .title = "Mia", .type = ContentType::user,
                            .data = std::shared_ptr<const User>(user)};
    AIAssistantState &state = AIAssistantState::instance();
    settled(state.sendMessage("Give @Push Day to mia@example.com and @Mia please",
                              {.taggedContent = {routineTag, userTag}}));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, "Give {\"type\":\"routine\",\"routineId\":\"r1\",\"name\":\"Push Day\"} to "
                                   "mia@example.com and {\"type\":\"user\",\"userId\":\"u7\",\"name\":\"Mia\"} please");
    EXPECT_EQ(state.messages()[1].text, "Give @Push Day to mia@example.com and @Mia please")
        << "the chat shows what was typed";
}

struct MentionPositionRow {
    const char *name;
    const char *text;
    std::vector<std::string> tags;
    std::vector<size_t> positions;
};

class AssistantMentionPositions : public ::testing::TestWithParam<MentionPositionRow> {};

TEST_P(AssistantMentionPositions, CountOnlyTagOpeningSigns)
{
    EXPECT_EQ(mentions::tagPositions(GetParam().text, GetParam().tags), GetParam().positions);
}

constexpr size_t kNoMention = std::string::npos;

INSTANTIATE_TEST_SUITE_P(
    , AssistantMentionPositions,
    ::testing::Values(MentionPositionRow{"AtTheStart", "@Legs now", {"Legs"}, {0}},
                      MentionPositionRow{"AfterALetterIsText", "me@Legs", {"Legs"}, {kNoMention}},
                      MentionPositionRow{"EmailBetween", "@A x@y.z @B", {"A", "B"}, {0, 9}},
                      MentionPositionRow{"AfterALineBreak", "hi\n@Legs", {"Legs"}, {3}},
                      MentionPositionRow{"ATypedSignBeforeTheTag", "@ @Legs", {"Legs"}, {2}},
                      MentionPositionRow{"AnEditedTagLeavesTheNext", "@Arms gone @Legs", {"Armsx", "Legs"},
                                         {kNoMention, 11}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AIAssistantStateTest, ResetsEveryConversationButTheRunningWorkouts)
{
    AIAssistantState &general = AIAssistantState::instance();
    AIAssistantState &routine = AIAssistantState::instance({.instanceId = "routine-assistant"});
    AIAssistantState &workout = AIAssistantState::instance({.instanceId = "workout-assistant"});
    for (AIAssistantState *state : {&general, &routine, &workout})
        exchange(*state, "Q", {{"message", "A"}, {"conversationHistory", Json::array({userTurn("Q")})}});
    const std::string generalConversation = general.conversationId();
    table->resetAll();
    EXPECT_EQ(general.messageCount(), 1u);
    EXPECT_EQ(routine.messageCount(), 1u) << "the next account never sees the routine conversation";
    EXPECT_TRUE(routine.conversationHistory().empty());
    EXPECT_NE(general.conversationId(), generalConversation);
    EXPECT_EQ(workout.messageCount(), 3u) << "the running workout's conversation goes on";

    table->disposeInstance();
    EXPECT_FALSE(table->find("workout-assistant"));
    EXPECT_TRUE(table->find("routine-assistant"));
}

} // namespace
