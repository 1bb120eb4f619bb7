#include "components/pages/admin-dashboard-page/admin-ai-conversation-detail.view-model.h"
#include "components/pages/admin-dashboard-page/admin-dashboard-page.view-model.h"
#include "components/pages/admin-dashboard-page/admin-texts.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;
using namespace movara::admin;
using namespace movara::test_support;

namespace {

/// The console over fakes: users ann (id "ann", address "ann@example.org") and the creator of organisation
/// "org1"; "org2" has no creator and "broken" cannot be read. `calls` lists every read and what opened.
class ConsoleFixture : public ::testing::Test {
protected:
    bool admin = true;
    std::vector<std::string> calls;
    int listsMade = 0;

    static std::optional<User> userNamed(const std::string &uid)
    {
        User user;
        user.uid = uid;
        return user;
    }

    AdminDashboardPageViewModel::Services services()
    {
        AdminDashboardPageViewModel::Services s;
        s.isAdmin = [this] { return admin; };
        s.startLoads = [this] { calls.push_back("startLoads"); };
        s.userById = [this](const std::string &uid) {
            calls.push_back("user:" + uid);
            return QtFuture::makeReadyFuture(uid == "ann" || uid == "org1" || uid == "creator" ? userNamed(uid) : std::nullopt);
        };
        s.userByEmail = [this](const std::string &email) {
            calls.push_back("email:" + email);
            return QtFuture::makeReadyFuture(email == "ann@example.org" ? userNamed("ann") : std::nullopt);
        };
        s.fetchOrganization = [this](const std::string &id) {
            calls.push_back("organization:" + id);
            if (id == "broken")
                return QtFuture::makeExceptionalFuture<std::optional<Organization>>(std::make_exception_ptr(std::runtime_error("denied")));
            Organization organization;
            organization.id = id;
            if (id == "org1")
                organization.creatorUid = "creator";
            return QtFuture::makeReadyFuture(id == "org1" || id == "org2" ? std::optional(organization) : std::nullopt);
        };
        s.openClient = [this](const User &user) { calls.push_back("open:" + user.uid); };
        s.showSnackbar = [this](const QString &text) { calls.push_back("snackbar:" + text.toStdString()); };
        s.makeList = [this](AdminDashboardPageViewModel::Tab tab, QObject *parent) -> QObject * {
            ++listsMade;
            calls.push_back("list:" + std::to_string(int(tab)));
            return tab == AdminDashboardPageViewModel::MessagesTab ? nullptr : new QObject(parent);
        };
        return s;
    }

    std::vector<std::string> search(AdminDashboardPageViewModel &console, const char *text)
    {
        calls.clear();
        console.setSearchText(QString::fromUtf8(text));
        console.search();
        drainEvents();
        return calls;
    }
};

TEST_F(ConsoleFixture, SomebodyWhoIsNoAdministratorSeesNothingAndNothingIsRead)
{
    admin = false;
    AdminDashboardPageViewModel console(services());
    console.selectTab(AdminDashboardPageViewModel::RecordingsTab);
    console.setSearchText("ann");
    console.search();
    drainEvents();
    EXPECT_FALSE(console.isAdmin());
    EXPECT_EQ(console.currentList(), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ConsoleFixture, SearchFindsByAddressIdOrOrganisation)
{
    AdminDashboardPageViewModel console(services());
    const struct {
        const char *text;
        std::vector<std::string> calls;
    } rows[] = {
        {"ann@example.org", {"email:ann@example.org", "open:ann"}},
        {"nobody@example.org", {"email:nobody@example.org", "snackbar:User not found"}},
        {"Ann@example.org", {"email:Ann@example.org", "snackbar:User not found"}},
        {"org1", {"user:org1", "open:org1"}},
        {"ann", {"user:ann", "open:ann"}},
        {"acme", {"user:acme", "organization:acme", "snackbar:User not found"}},
        {"org2", {"user:org2", "organization:org2", "snackbar:User not found"}},
        {"broken", {"user:broken", "organization:broken", "snackbar:User not found"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(search(console, row.text), row.calls) << row.text;
}

TEST_F(ConsoleFixture, EachSelectionMakesTheTabsListAnew)
{
    AdminDashboardPageViewModel console(services());
    EXPECT_EQ(calls, (std::vector<std::string>{"startLoads", "list:0"}));
    console.selectTab(AdminDashboardPageViewModel::RecordingsTab);
    QPointer<QObject> recordings = console.currentList();
    console.selectTab(AdminDashboardPageViewModel::RecordingsTab); // the selected one again: nothing changes
    EXPECT_EQ(console.currentList(), recordings.data());
    console.setSearchText("kept");
    console.selectTab(AdminDashboardPageViewModel::WorkoutTab);
    console.selectTab(AdminDashboardPageViewModel::RecordingsTab);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(recordings.isNull()) << "leaving a tab drops its list";
    EXPECT_NE(console.currentList(), nullptr);
    EXPECT_EQ(listsMade, 4);
    EXPECT_EQ(console.searchText(), "kept");
}

TEST_F(ConsoleFixture, TheTabsAndTitleAreSaidInTheLanguage)
{
    AdminDashboardPageViewModel console(services());
    EXPECT_EQ(console.tabs(), (QStringList{"Messages", "Support Tickets", "Events", "Workout", "Recordings", "AI Conversations"}));
    test_support::TextsIn german(AppLocale::de);
    EXPECT_EQ(console.title(), "Admin-Dashboard");
    EXPECT_EQ(console.tabs(), (QStringList{"Nachrichten", "Support-Tickets", "Ereignisse", "Workouts", "Aufnahmen", "KI-Unterhaltungen"}));
    EXPECT_EQ(adminText("searchHint"), "UID/E-Mail/Org-ID");
}

TEST(ConsoleSearchWithOrganizationCreator, FindsTheCreatorWhenTheIdIsNoUser)
{
    std::vector<std::string> opened;
    AdminDashboardPageViewModel::Services s;
    s.isAdmin = [] { return true; };
    s.userById = [](const std::string &uid) {
        User user;
        user.uid = uid;
        return QtFuture::makeReadyFuture(uid == "founder" ? std::optional(user) : std::nullopt);
    };
    s.userByEmail = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<User>()); };
    s.fetchOrganization = [](const std::string &id) {
        Organization organization;
        organization.id = id;
        organization.creatorUid = "founder";
        return QtFuture::makeReadyFuture(std::optional(organization));
    };
    s.openClient = [&opened](const User &user) { opened.push_back(user.uid); };
    s.showSnackbar = [](const QString &) {};
    AdminDashboardPageViewModel console(std::move(s));
    console.setSearchText("org9");
    console.search();
    drainEvents();
    EXPECT_EQ(opened, std::vector<std::string>{"founder"});
}

/// A detail page of one log; the clipboard and snackbar land in `calls`.
class ConversationDetailFixture : public ::testing::Test {
protected:
    std::vector<std::string> calls;

    std::unique_ptr<AdminAiConversationDetailViewModel> open(const Json &data)
    {
        AdminAiConversationDetailViewModel::Services s;
        s.getUser = [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<User>()); };
        s.copyText = [this](const QString &text) { calls.push_back("copy:" + text.toStdString()); };
        s.showSnackbar = [this](const QString &text, int ms) { calls.push_back("snackbar:" + text.toStdString() + ":" + std::to_string(ms)); };
        s.defaultAvatarUrl = "avatar.png";
        auto detail = std::make_unique<AdminAiConversationDetailViewModel>(AiConversationLog::fromDoc("AiConversationLogs/log7", data), std::move(s));
        drainEvents();
        return detail;
    }

    static std::vector<int> kinds(AdminAiConversationDetailViewModel &detail)
    {
        std::vector<int> kinds;
        for (int row = 0; row < detail.rowCount(); ++row)
            kinds.push_back(detail.data(detail.index(row), AdminAiConversationDetailViewModel::KindRole).toInt());
        return kinds;
    }
    static QString at(AdminAiConversationDetailViewModel &detail, int row, int role)
    {
        return detail.data(detail.index(row), role).toString();
    }
};

TEST_F(ConversationDetailFixture, LaysOutTurnsIterationsAndFooters)
{
    using D = AdminAiConversationDetailViewModel;
    const Json data = {
        {"assistantName", "Coach"},
        {"provider", "local"},
        {"userId", "ann"},
        {"turns",
         {{{"userMessage", "Plan my week"},
           {"timestamp", "2026-03-20T10:00:00Z"},
           {"iterations",
            {{{"index", 0},
              {"durationMs", 420},
              {"usage", {{"inputTokens", 100}, {"outputTokens", 20}}},
              {"toolCalls", {{{"name", "listRoutines"}, {"input", {{"limit", 3}}}, {"result", {{"ok", true}}}, {"durationMs", 12}}}},
              {"llmResponse", {{{"type", "text"}, {"text", "Here it is"}}, "not a map", {{"type", "tool_use"}, {"name", "save"}},
                               {{"type", "thinking"}, {"text", "hm"}}}}},
             {{"toolCalls", {{{"result", 1}}}}}}},
           {"status", "error"},
           {"error", "quota"},
           {"cost", {{"formatted", "$0.01"}, {"totalUSD", 0.01}}}},
          {{"userMessage", "Thanks"}}}},
    };
    auto detail = open(data);
    EXPECT_EQ(kinds(*detail), (std::vector<int>{D::TurnLine, D::UserBubble, D::ToolResult, D::TextBlock, D::ToolUse, D::RawJson,
                                                D::Statistics, D::ToolResult, D::Statistics, D::TurnFooter, D::Divider, D::TurnLine,
                                                D::UserBubble, D::TurnFooter}));
    EXPECT_EQ(at(*detail, 0, D::TextRole), "Turn 1 \u00b7 2026-03-20T10:00:00Z");
    EXPECT_EQ(at(*detail, 2, D::TextRole), "Result: listRoutines");
    EXPECT_EQ(at(*detail, 2, D::DurationRole), "12ms");
    EXPECT_EQ(at(*detail, 2, D::ExtraRole), "{\n  \"limit\": 3\n}") << "the input, two spaces a level";
    EXPECT_EQ(at(*detail, 4, D::TextRole), "Tool: save");
    EXPECT_EQ(at(*detail, 5, D::JsonRole), "{\n  \"type\": \"thinking\",\n  \"text\": \"hm\"\n}");
    EXPECT_EQ(at(*detail, 6, D::TextRole), "#0 \u00b7 420ms \u00b7 in 100 / out 20");
    EXPECT_EQ(at(*detail, 7, D::TextRole), "Result: unknown");
    EXPECT_EQ(at(*detail, 7, D::ExtraRole), "") << "no input, no Input label";
    EXPECT_EQ(at(*detail, 8, D::TextRole), "#? \u00b7 ?ms \u00b7 in ? / out ?");
    EXPECT_TRUE(detail->data(detail->index(9), D::IsErrorRole).toBool());
    EXPECT_EQ(at(*detail, 9, D::ErrorRole), "quota");
    EXPECT_EQ(at(*detail, 9, D::ExtraRole), "$0.01");
    EXPECT_EQ(at(*detail, 13, D::TextRole), "completed");
    EXPECT_FALSE(detail->data(detail->index(13), D::IsErrorRole).toBool());

    EXPECT_FALSE(detail->data(detail->index(2), D::ExpandedRole).toBool()) << "results start collapsed";
    detail->toggleResult(2);
    EXPECT_TRUE(detail->data(detail->index(2), D::ExpandedRole).toBool());

    EXPECT_EQ(detail->assistantName(), "Coach");
    EXPECT_EQ(detail->providerLine(), "local");
    EXPECT_EQ(detail->userIdentity(), "ann") << "without an account the user id";
    EXPECT_EQ(detail->meta(), (QStringList{"Turns: 2", "Total cost: $0.0100"}));
    {
        test_support::TextsIn german(AppLocale::de);
        EXPECT_EQ(detail->meta(), (QStringList{"Runden: 2", "Gesamtkosten: $0.0100"}));
    }
    detail->copyId();
    EXPECT_EQ(calls, (std::vector<std::string>{"copy:log7", "snackbar:Conversation ID copied:1000"}));
}

TEST_F(ConversationDetailFixture, ALogWithoutTurnsShowsTheHeaderAlone)
{
    auto detail = open(Json::object());
    EXPECT_EQ(detail->rowCount(), 0);
    EXPECT_EQ(detail->assistantName(), "AI Assistant");
    EXPECT_FALSE(detail->hasUser());
    EXPECT_EQ(detail->meta(), QStringList{"Turns: 0"});
    EXPECT_EQ(detail->idLine(), "ID: log7");
}

TEST(ConversationJson, WritesTwoSpacesPerLevelAndFallsBackToText)
{
    EXPECT_EQ(prettyJson(Json{{"a", {1, 2}}}), "{\n  \"a\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(prettyJson(Json("caf\xff")), "\"caf\xef\xbf\xbd\"") << "text that is no UTF-8 is still shown";
}

} // namespace
