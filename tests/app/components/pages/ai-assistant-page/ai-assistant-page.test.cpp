#include "components/pages/ai-assistant-page/ai-assistant-page.view-model.h"

#include "blocs/ai-assistant.state.h"
#include "components/pages/ai-assistant-page/ai-assistant-rules.h"
#include "components/pages/ai-assistant-page/mention-highlighter.h"
#include "components/shared/tagging/taggable-text-field.state.h"
#include "models/ai-assistant-response.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/user.model.h"
#include "api/functions.h"
#include "support/text-switch.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "support/assistant-conversations.h"
#include "support/future-results.h"
#include "utils/content-search/content-search.service.h"

#include <QPromise>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::settled;

namespace ai_assistant_page_tests {

using namespace movara::ai_assistant;

// ---- rules ----------------------------------------------------------------------------------------------

struct AdmitCase {
    std::optional<std::string> value;
    bool signedIn;
    bool coach;
    bool admitted;
};
class AssistantSwitchRows : public testing::TestWithParam<AdmitCase> {};

TEST_P(AssistantSwitchRows, AdmitsBySwitchAndRole)
{
    const AdmitCase &c = GetParam();
    EXPECT_EQ(assistantSwitchAdmits(c.value, c.signedIn, c.coach), c.admitted);
}

INSTANTIATE_TEST_SUITE_P(, AssistantSwitchRows,
                         testing::Values(AdmitCase{"user", true, false, true}, AdmitCase{"user", false, false, false},
                                         AdmitCase{"coach", true, false, false}, AdmitCase{"coach", true, true, true},
                                         AdmitCase{"none", true, true, false}, AdmitCase{std::nullopt, true, true, false}));

struct ReferenceOwnerCase {
    const char *name;
    std::optional<std::string> creator;
    std::optional<std::string> organization;
    std::optional<std::string> userOrganization;
    bool coach;
    bool mayChange;
};
class ReferenceOwnerRows : public testing::TestWithParam<ReferenceOwnerCase> {};

TEST_P(ReferenceOwnerRows, OffersEditAndDeleteOnlyForTheUsersOwnOrTheirOrganisationsItems)
{
    const ReferenceOwnerCase &c = GetParam();
    EXPECT_EQ(mayChangeReferencedItem(c.creator, c.organization, std::string("kim"), c.userOrganization, c.coach), c.mayChange);
}

INSTANTIATE_TEST_SUITE_P(
    , ReferenceOwnerRows,
    testing::Values(ReferenceOwnerCase{"ownItem", "kim", std::nullopt, std::nullopt, false, true},
                    ReferenceOwnerCase{"catalogueExercise", "movara-catalogue", std::nullopt, "org1", true, false},
                    ReferenceOwnerCase{"colleaguesItemForACoach", "lea", "org1", "org1", true, true},
                    ReferenceOwnerCase{"colleaguesItemForAMember", "lea", "org1", "org1", false, false},
                    ReferenceOwnerCase{"otherOrganisation", "lea", "org2", "org1", true, false},
                    ReferenceOwnerCase{"noOrganisationOnEitherSide", "lea", std::nullopt, std::nullopt, true, false},
                    ReferenceOwnerCase{"noCreator", std::nullopt, std::nullopt, std::nullopt, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct HighlightCase {
    const char *text;
    int start;
    int length;
    QColor color;
};
class MentionHighlightRows : public testing::TestWithParam<HighlightCase> {};

TEST_P(MentionHighlightRows, DrawsOnlyCompletePercentPieces)
{
    const HighlightCase &c = GetParam();
    QTextDocument document;
    MentionHighlighter highlighter(&document);
    document.setPlainText(QString::fromUtf8(c.text));
    // A new highlighter works through the document after the event loop turns; this does it now.
    highlighter.rehighlight();
    const QList<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
    if (c.length == 0) {
        EXPECT_TRUE(formats.isEmpty());
        return;
    }
    ASSERT_EQ(formats.size(), 1);
    EXPECT_EQ(formats[0].start, c.start);
    EXPECT_EQ(formats[0].length, c.length);
    EXPECT_EQ(formats[0].format.foreground().color(), c.color);
    EXPECT_EQ(formats[0].format.fontWeight(), 600);
}

INSTANTIATE_TEST_SUITE_P(, MentionHighlightRows,
                         testing::Values(HighlightCase{"Use %program:Strength% now", 4, 18, QColor(0x4C, 0xAF, 0x50)},
                                         HighlightCase{"Use %program:% now", 0, 0, {}},
                                         HighlightCase{"%routine:Push Day%", 0, 18, QColor(0x21, 0x96, 0xF3)},
                                         HighlightCase{"%workout:Push%", 0, 0, {}},
                                         HighlightCase{"for %user:Kim%", 4, 10, QColor(0xFF, 0x98, 0x00)}));

TEST(AIAssistantRules, ChipsTakeTheKindByTheTypeName)
{
    EXPECT_EQ(contentTypeLook(ContentType::routine).color, QColor(0x21, 0x96, 0xF3));
    EXPECT_EQ(contentTypeLook(ContentType::user).color, QColor(0x9C, 0x27, 0xB0));
    EXPECT_EQ(contentTypeLook(ContentType::program).icon, "today");
    for (ContentType other : {ContentType::schedule, ContentType::exercise, ContentType::prescription, ContentType::tutor,
                              ContentType::createRoutine}) {
        EXPECT_EQ(contentTypeLook(other).color, QColor(0x9E, 0x9E, 0x9E)) << contentTypeText(other);
        EXPECT_EQ(contentTypeLook(other).icon, "sell");
    }
}

struct ProgressCase {
    const char *name;
    std::optional<std::string> text;
    std::optional<int> startedMsAgo;
    std::optional<int> progressMsAgo;
    ProgressLine expected;
};
class ProgressLineRows : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressLineRows, ShowsTheAgeAndTheTotalOnlyWhenTheyDiffer)
{
    const ProgressCase &c = GetParam();
    const TimePoint now = TimePoint{} + std::chrono::hours(1000);
    const auto ago = [now](std::optional<int> ms) {
        return ms ? std::optional<TimePoint>(now - std::chrono::milliseconds(*ms)) : std::nullopt;
    };
    EXPECT_EQ(progressLine(c.text, now, ago(c.startedMsAgo), ago(c.progressMsAgo)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgressLineRows,
    testing::Values(ProgressCase{"atTheSend", std::nullopt, 0, 0, {"Thinking...", "  0s", ""}},
                    ProgressCase{"laterWithText", "Searching exercises", 7000, 2000, {"Searching exercises", "  2s", " (7s)"}},
                    ProgressCase{"withinHalfASecond", "Reading", 2400, 2000, {"Reading", "  2s", ""}},
                    ProgressCase{"missingTimesCountAsZero", std::nullopt, std::nullopt, std::nullopt, {"Thinking...", "  0s", ""}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AIAssistantRules, DurationHasOneDecimal)
{
    EXPECT_EQ(durationText(12345), "12.3s");
    EXPECT_EQ(durationText(800), "0.8s");
}

struct PiecesCase {
    const char *name;
    const char *text;
    std::vector<BubblePiece> expected;
};
class BubblePiecesRows : public testing::TestWithParam<PiecesCase> {};

TEST_P(BubblePiecesRows, FollowsTheTextOrder)
{
    const PiecesCase &c = GetParam();
    const ExerciseIdMapping mapping = [](const std::string &id) -> std::optional<std::string> {
        return id == "we-1" ? std::optional<std::string>("preset-bench") : std::nullopt;
    };
    EXPECT_EQ(bubblePieces(QString::fromUtf8(c.text), mapping), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    , BubblePiecesRows,
    testing::Values(
        PiecesCase{"sentenceCardSentenceCard",
                   "Try this. [exercise:e1]\n\nThen follow: [program:p1]",
                   {{false, "", "Try this.", true}, {true, "exercise", "e1", true}, {false, "", "Then follow:", true},
                    {true, "program", "p1", true}}},
        PiecesCase{"wholeTextReference", "[workout:w1]", {{true, "workout", "w1", true}}},
        PiecesCase{"emptyIdStaysText", "See [exercise:] here", {{false, "", "See [exercise:] here", false}}},
        PiecesCase{"runningWorkoutExercise", "[exercise:we-1]", {{true, "exercise", "preset-bench", true}}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- the page -------------------------------------------------------------------------------------------

/// A page over a conversation whose server answers what the test queues (or holds the answer back), with the
/// page's dialogs and messages recorded.
class AIAssistantPageTest : public testing::Test, protected test_support::AssistantConversations {
protected:
    AIAssistantPageTest()
    {
        ContentSearchService::Sources sources;
        sources.searchRoutines = [](const std::string &) {
            return QtFuture::makeReadyFuture(std::vector<Routine>{Routine::fromJson({{"id", "r-push"}, {"name", "Push Day"}})});
        };
        search = std::make_unique<ContentSearchService>(sources);
    }

    std::unique_ptr<AIAssistantPageViewModel> page(const std::string &instanceId = "default",
                                                   std::optional<std::string> clientId = {})
    {
        AIAssistantPageServices s;
        s.clientId = std::move(clientId);
        s.search = search.get();
        s.copyToClipboard = [this](const QString &text) { clipboard = text; };
        s.showSuccess = [this](const QString &text) { shown.push_back("success:" + text); };
        s.showError = [this](const QString &text) { shown.push_back("error:" + text); };
        s.showErrorWithAction = [this](const QString &text, const QString &action, std::function<void()> retry) {
            shown.push_back("error:" + text + "|" + action);
            this->retry = std::move(retry);
        };
        s.showReportDialog = [this](QObject *model) { report.reset(qobject_cast<AIReportDialogModel *>(model)); };
        s.pushSupportTicket = [this](const Json &ticket) {
            tickets.push_back(ticket);
            return failReports ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("offline")))
                               : QtFuture::makeReadyFuture();
        };
        s.signedInUser = [this] { return user; };
        return std::make_unique<AIAssistantPageViewModel>(AIAssistantState::instance({.instanceId = instanceId}), std::move(s));
    }

    static TaggableContent routineTag(const std::string &name)
    {
        TaggableContent item;
        item.id = "r-" + name;
        item.title = name;
        item.type = ContentType::routine;
        item.data = std::make_shared<const Routine>(Routine::fromJson({{"id", item.id}, {"name", name}}));
        return item;
    }

    test::EnglishRecordTexts texts;
    test::FakeModelServices models;
    std::unique_ptr<ContentSearchService> search;
    QString clipboard;
    std::vector<QString> shown;
    std::function<void()> retry;
    std::unique_ptr<AIReportDialogModel> report;
    std::vector<Json> tickets;
    bool failReports = false;
    std::optional<User> user;
};

TEST_F(AIAssistantPageTest, EnterSendsShiftEnterAndThePadEnterAreText)
{
    auto vm = page();
    vm->field()->edit("How many sets?", 14);
    EXPECT_FALSE(vm->handleKey(Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_FALSE(vm->handleKey(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(vm->field()->keyPressed(Qt::Key_Return, Qt::NoModifier));
    ASSERT_TRUE(test_support::waitUntil([&] { return !requests.empty(); }));
    EXPECT_EQ(vm->field()->text(), "") << "the input is cleared once sent";
}

TEST_F(AIAssistantPageTest, BlankInputIsNeitherSentNorCleared)
{
    auto vm = page();
    vm->field()->edit("   ", 3);
    settled(vm->handleSubmit());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(vm->field()->text(), "   ");
    EXPECT_EQ(vm->messages()->rowCount(), 1);
}

TEST_F(AIAssistantPageTest, TaggedContentGoesWithTheMessageAndIsClearedAfter)
{
    auto vm = page();
    vm->field()->edit("plain", 5);
    settled(vm->handleSubmit());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, "plain") << "without tags nothing is substituted";

    vm->field()->edit("Change @", 8);
    vm->field()->edit("Change @push", 12);
    ASSERT_TRUE(test_support::waitUntil([&] { return !search->searchResults().empty(); }));
    ASSERT_TRUE(vm->field()->keyPressed(Qt::Key_Return, Qt::NoModifier)) << "Enter with the list open picks";
    EXPECT_EQ(requests.size(), 1u) << "and does not send";
    ASSERT_EQ(vm->taggedChips().size(), 1);
    EXPECT_EQ(vm->taggedChips()[0].toMap().value("color").value<QColor>(), QColor(0x21, 0x96, 0xF3));

    settled(vm->handleSubmit());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[1].message, "Change @Push Day") << "the tag was replaced by its description";
    EXPECT_NE(requests[1].message.find("Push Day"), std::string::npos);
    EXPECT_EQ(vm->field()->taggedCount(), 0);
    EXPECT_TRUE(vm->taggedChips().isEmpty());
}

TEST_F(AIAssistantPageTest, InputIsOffWhileARequestRuns)
{
    auto vm = page();
    hold = true;
    vm->field()->edit("First", 5);
    auto first = vm->handleSubmit();
    ASSERT_TRUE(test_support::waitUntil([&] { return vm->isLoading(); }));
    EXPECT_EQ(vm->progressSeconds(), "  0s");
    EXPECT_EQ(vm->progressTotal(), "") << "no total right after the send";
    vm->field()->edit("Second", 6);
    settled(vm->handleSubmit());
    EXPECT_EQ(requests.size(), 1u) << "no second message while one runs";
    EXPECT_EQ(vm->field()->text(), "Second");
    held->addResult(AIAssistantResponse::fromJson({{"message", "ok"}, {"durationMs", 12345}}));
    held->finish();
    settled(first);
    EXPECT_FALSE(vm->isLoading());
    EXPECT_EQ(vm->messages()->field(2, "duration").toString(), "12.3s");
    EXPECT_TRUE(vm->messages()->field(2, "hasFooter").toBool());
    EXPECT_FALSE(vm->messages()->field(0, "hasFooter").toBool()) << "the welcome message has no footer";
}

TEST_F(AIAssistantPageTest, OnlyMessagesAfterTheWelcomeHaveAMenuAndCopyKeepsReferences)
{
    auto vm = page();
    answer = {{"message", "Here: [workout:w1] and [exercise:e1]"}};
    vm->field()->edit("Make one", 8);
    settled(vm->handleSubmit());
    ASSERT_EQ(vm->messages()->rowCount(), 3);
    EXPECT_FALSE(vm->messages()->field(0, "hasMenu").toBool());
    EXPECT_TRUE(vm->messages()->field(1, "hasMenu").toBool());
    EXPECT_TRUE(vm->messages()->field(2, "hasReferences").toBool());
    vm->copyMessage(2);
    EXPECT_EQ(clipboard, "Here: [workout:w1] and [exercise:e1]");
    EXPECT_EQ(shown.back(), "success:Message copied to clipboard!");
}

TEST_F(AIAssistantPageTest, ReportsKeepTheDialogWhenBlankAndWriteNullsWhenSignedOut)
{
    auto vm = page();
    vm->field()->edit("Question", 8);
    settled(vm->handleSubmit());
    vm->reportMessage(2);
    ASSERT_TRUE(report);
    bool closed = false;
    QObject::connect(report.get(), &AIReportDialogModel::closeRequested, [&] { closed = true; });
    report->setText("   ");
    report->submit();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(tickets.empty());

    report->setText("  Wrong answer ");
    report->submit();
    EXPECT_TRUE(closed);
    ASSERT_TRUE(test_support::waitUntil([&] { return !shown.empty(); }));
    ASSERT_EQ(tickets.size(), 1u);
    const Json &ticket = tickets[0];
    EXPECT_TRUE(ticket.at("email").is_null());
    EXPECT_TRUE(ticket.at("uid").is_null());
    EXPECT_EQ(ticket.at("message"), "Wrong answer");
    EXPECT_EQ(ticket.at("subject"), "ai-assistant-report");
    EXPECT_EQ(ticket.at("os"), "macos");
    EXPECT_EQ(ticket.at("reportedMessage"), "Done");
    EXPECT_EQ(ticket.at("conversationId"), AIAssistantState::instance().conversationId());
    EXPECT_EQ(ticket.size(), 8u) << "only the documented keys";
    EXPECT_EQ(shown.back(), "success:Report submitted. Thank you!");
}

TEST_F(AIAssistantPageTest, AFailedReportOffersToTryAgainWithTheSameText)
{
    auto vm = page();
    user = User::fromJson({{"email", "kim@example.com"}});
    user->uid = "kim";
    failReports = true;
    vm->sendReport(0, "It froze");
    ASSERT_TRUE(test_support::waitUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown.back(), "error:Failed to submit report|Try Again");
    EXPECT_EQ(tickets.back().at("email"), "kim@example.com");
    failReports = false;
    ASSERT_TRUE(retry);
    retry();
    ASSERT_TRUE(test_support::waitUntil([&] { return tickets.size() == 2; }));
    EXPECT_EQ(tickets.back().at("message"), "It froze");
}

TEST_F(AIAssistantPageTest, ClosedPagesLeaveNoListenersOnTheConversation)
{
    // receivers() is protected: a subclass that adds nothing reads it.
    struct ReceiverCount : QObject {
        static int of(QObject &object, const char *signal) { return static_cast<ReceiverCount &>(object).receivers(signal); }
    };
    AIAssistantState &state = AIAssistantState::instance();
    const auto listeners = [&state] {
        return ReceiverCount::of(state, SIGNAL(messagesChanged())) + ReceiverCount::of(state, SIGNAL(loadingChanged(bool)));
    };
    const int before = listeners();
    auto open = page();
    EXPECT_EQ(listeners(), before + 2) << "an open page follows the conversation";
    open.reset();
    for (int i = 0; i < 3; ++i)
        page().reset();
    EXPECT_EQ(listeners(), before);
}

TEST_F(AIAssistantPageTest, OffWithoutAModelAndNoSendingThen)
{
    AIAssistantPageServices s;
    s.isOff = [] { return true; };
    AIAssistantPageViewModel vm(AIAssistantState::instance(), std::move(s));
    EXPECT_TRUE(vm.isOff());
    EXPECT_TRUE(vm.offText().startsWith("The assistant is off: no language model is configured."));
    EXPECT_TRUE(vm.offText().contains("ai-endpoint.json"));
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(vm.offText(), "Der Assistent ist aus: Es ist kein Sprachmodell eingerichtet. Trage einen Modellserver in "
                                "ai-endpoint.json im Konfigurationsordner ein.");
    }
    vm.field()->edit("Hi", 2);
    settled(vm.handleSubmit());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(vm.messages()->rowCount(), 1) << "the conversation stays readable";
}

TEST_F(AIAssistantPageTest, TheClientGoesWithEveryMessage)
{
    auto vm = page("default", std::string("client-7"));
    vm->field()->edit("Plan for my client", 18);
    settled(vm->handleSubmit());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].clientId, "client-7");
}

TEST_F(AIAssistantPageTest, TheTagButtonIsHiddenForTheProgramAssistantOnly)
{
    EXPECT_TRUE(page("default")->showTagButton());
    EXPECT_TRUE(page("workout-assistant")->showTagButton());
    EXPECT_FALSE(page("program-assistant")->showTagButton());
}

} // namespace ai_assistant_page_tests
