#include "components/pages/ai-assistant-page/ai-assistant-buttons.singleton.h"
#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "components/pages/ai-assistant-page/floating-ai-assistant-button.view-model.h"

#include "api/functions.h"
#include "blocs/ai-assistant.state.h"
#include "models/ai-assistant-response.model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "support/assistant-conversations.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

using namespace movara;
using movara::test_support::drainEvents;

namespace assistant_buttons_tests {

/// The buttons over remote switches the test sets (the edition's defaults at first), a signed-in user who
/// may be a coach, and conversations whose server records each request and may be held.
class AssistantButtonsTest : public testing::Test, protected test_support::AssistantConversations {
protected:
    AssistantButtonsTest()
    {
        AIAssistantButtons::Services b;
        b.switchValue = [this](const std::string &key) -> std::optional<std::string> {
            const auto at = switches.find(key);
            return at == switches.end() ? std::nullopt : std::optional(at->second);
        };
        b.isSignedIn = [this] { return signedIn; };
        b.isCoach = [this] { return coach; };
        b.instance = [](const std::string &id) -> AIAssistantState & { return AIAssistantState::instance({.instanceId = id}); };
        b.openFullscreen = [this](const std::string &id, const std::optional<std::string> &client, const QString &label) {
            opened.push_back(id + "|" + client.value_or("") + "|" + label.toStdString());
        };
        b.makeChatPage = [this](const std::string &id, const std::optional<std::string> &, const QString &,
                                std::function<void()> onClose) -> AIAssistantPageViewModel * {
            panels.push_back(id);
            closePanel = std::move(onClose);
            return nullptr;
        };
        buttons().setServices(std::move(b));
    }
    ~AssistantButtonsTest() override { buttons().setServices({}); }

    static AIAssistantButtons &buttons() { return AIAssistantButtons::current(); }

    std::unique_ptr<FloatingAIAssistantButtonModel> button(const QString &instanceId, QObject *page = nullptr,
                                                           bool isGlobal = false)
    {
        auto made = std::make_unique<FloatingAIAssistantButtonModel>();
        made->classBegin();
        made->setButtons(&buttons());
        made->setInstanceId(instanceId);
        made->setProperty("isGlobal", isGlobal);
        made->setPage(page);
        made->componentComplete();
        return made;
    }

    /// The context the conversation of the id sends with its next question.
    std::optional<Json> sentContext(const std::string &instanceId)
    {
        requests.clear();
        AIAssistantState::instance({.instanceId = instanceId}).sendMessage("Hi");
        drainEvents();
        return requests.empty() ? std::nullopt : requests.back().context;
    }

    test::EnglishRecordTexts texts;
    std::map<std::string, std::string> switches{{"allow_ai_assistant", "coach"},
                                                {"allow_workout_assistant", "user"},
                                                {"allow_personal_program_assistant", "none"},
                                                {"allow_routine_ai_assistant", "none"}};
    bool signedIn = true;
    bool coach = true;
    std::vector<std::string> opened;
    std::vector<std::string> panels;
    std::function<void()> closePanel;
};

struct PlacementCase {
    const char *place;
    const char *instanceId;
    std::map<std::string, std::string> remote;
    bool coach;
    bool shown;
};
class AssistantButtonPlacements : public AssistantButtonsTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(AssistantButtonPlacements, ShowOnlyWhereTheSwitchesAdmitTheUser)
{
    for (const auto &[key, value] : GetParam().remote)
        switches[key] = value;
    coach = GetParam().coach;
    auto shown = button(GetParam().instanceId);
    EXPECT_EQ(shown->shown(), GetParam().shown) << GetParam().place;
}

INSTANTIATE_TEST_SUITE_P(
    , AssistantButtonPlacements,
    testing::Values(
        // The edition's defaults: the general and routine assistants for coaches, the program assistant for nobody.
        PlacementCase{"tab bar, coach", "default", {}, true, true},
        PlacementCase{"coach workspace", "default", {}, true, true},
        PlacementCase{"routine page, coach", "routine-assistant", {}, true, true},
        PlacementCase{"personal program page, coach", "program-assistant", {}, true, false},
        PlacementCase{"tab bar, athlete", "default", {}, false, false},
        PlacementCase{"routine page, athlete", "routine-assistant", {}, false, false},
        PlacementCase{"workout overview, athlete", "workout-assistant", {}, false, true},
        // The routine switch alone lets everyone have the routine assistant.
        PlacementCase{"routine page, routine switch", "routine-assistant",
                      {{"allow_ai_assistant", "none"}, {"allow_routine_ai_assistant", "user"}}, false, true},
        PlacementCase{"personal program page, switched on", "program-assistant",
                      {{"allow_personal_program_assistant", "user"}}, false, true},
        // No language model: every switch reads "none".
        PlacementCase{"schedule editor, no model", "default", {{"allow_ai_assistant", "none"}}, true, false},
        PlacementCase{"unknown value", "default", {{"allow_ai_assistant", "everyone"}}, true, false}));

TEST_F(AssistantButtonsTest, NobodySignedInSeesNoButton)
{
    signedIn = false;
    switches["allow_ai_assistant"] = "user";
    EXPECT_FALSE(button("default")->shown());
}

TEST_F(AssistantButtonsTest, NewRemoteValuesShowOrHideTheButtonOfAnOpenPage)
{
    auto shown = button("default");
    QSignalSpy changed(shown.get(), &FloatingAIAssistantButtonModel::shownChanged);
    ASSERT_TRUE(shown->shown());
    switches["allow_ai_assistant"] = "none";
    buttons().accessMayHaveChanged();
    EXPECT_FALSE(shown->shown());
    EXPECT_GE(changed.count(), 1);
}

TEST_F(AssistantButtonsTest, BelowTwelveHundredPixelsThePressOpensTheFullScreenChat)
{
    auto narrow = button("default");
    narrow->setProperty("windowWidth", 1199.0);
    narrow->setProperty("clientId", QStringLiteral("client-7"));
    narrow->press();
    EXPECT_EQ(opened, std::vector<std::string>{"default|client-7|"});
    EXPECT_FALSE(narrow->isChatOpen());
    EXPECT_TRUE(panels.empty());

    auto wide = button("default");
    wide->setProperty("windowWidth", 1200.0);
    wide->press();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(panels, std::vector<std::string>{"default"});
    EXPECT_TRUE(wide->isChatOpen());
    // The panel's close control (or a tap beside it) closes it, and the button opens it again.
    closePanel();
    EXPECT_FALSE(wide->isChatOpen());
    wide->press();
    EXPECT_TRUE(wide->isChatOpen());
}

TEST_F(AssistantButtonsTest, AButtonThatIsOffDoesNothingWhenPressed)
{
    coach = false;
    auto off = button("default");
    off->setProperty("windowWidth", 800.0);
    off->press();
    EXPECT_TRUE(opened.empty());
}

TEST_F(AssistantButtonsTest, APagesContextGoesWithItsButtonUnlessTheButtonIsGlobal)
{
    QObject owner;
    auto *page = new AssistantPageContext(
        {.provider = [] { return QtFuture::makeReadyFuture(std::string("routine r1")); }}, &owner);
    {
        auto routineButton = button("default", page);
        EXPECT_EQ(sentContext("default"), Json("routine r1"));
    }
    EXPECT_NE(sentContext("default"), Json("routine r1")) << "a closed page leaves no provider behind";

    {
        auto shellButton = button("default", page, true);
    }
    EXPECT_EQ(sentContext("default"), Json("routine r1")) << "a global button clears nothing";
}

TEST_F(AssistantButtonsTest, TheIconButtonsSpinnerFollowsTheWorkoutAssistant)
{
    AIAssistantInstanceWatch watch;
    watch.classBegin();
    watch.setButtons(&buttons());
    watch.setInstanceId("workout-assistant");
    watch.componentComplete();
    QSignalSpy loading(&watch, &AIAssistantInstanceWatch::loadingChanged);
    hold = true;
    AIAssistantState::instance({.instanceId = "workout-assistant"}).sendMessage("Add a set");
    drainEvents();
    EXPECT_TRUE(watch.isLoading());
    held->addResult(AIAssistantResponse::fromJson({{"message", "Done"}}));
    held->finish();
    drainEvents();
    EXPECT_FALSE(watch.isLoading());
    EXPECT_GE(loading.count(), 2);
}

} // namespace assistant_buttons_tests
