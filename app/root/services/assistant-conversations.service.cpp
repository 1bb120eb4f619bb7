#include "assistant-conversations.service.h"

#include "api/functions.h"
#include "components/pages/ai-assistant-page/ai-assistant-buttons.singleton.h"
#include "components/pages/ai-assistant-page/ai-assistant-rules.h"
#include "components/pages/routine-page/routine-page.view-model.h"
#include "root/root-context.h"
#include "root/services/app-services.h"

namespace movara {

AssistantConversations::AssistantConversations(RootContext &root) : m_root(root) {}

bool AssistantConversations::workoutAssistantAllowed() const
{
    const AppServices &app = m_root.app();
    return ai_assistant::assistantSwitchAdmits(app.editionConfig.ALLOW_WORKOUT_ASSISTANT, app.auth().isSignedIn(),
                                               app.auth().isCoach());
}

AIAssistantState &AssistantConversations::instance(const std::string &instanceId)
{
    // Each assistant speaks to its own server function; the program page brings its own conversation.
    if (instanceId == RoutinePageViewModel::kAssistantId)
        return AIAssistantState::instance({.instanceId = instanceId,
                                           .welcomeMessage = AIAssistantState::routineWelcomeMessage(),
                                           .callFunction = functions::callRoutineAIAssistant});
    if (instanceId == kProgramAssistantId)
        return AIAssistantState::instance({.instanceId = instanceId, .welcomeMessage = AIAssistantState::programWelcomeMessage()});
    return AIAssistantState::instance({.instanceId = instanceId});
}

void AssistantConversations::registerProgramAssistant(ProgramPageState::ProgramAssistant assistant)
{
    // The conversation belongs to the program page that opened last: its request carries that page's program.
    AIAssistantStates &table = AIAssistantStates::get();
    table.disposeInstance(kProgramAssistantId);
    AIAssistantState &state = table.instance({.instanceId = kProgramAssistantId,
                                              .welcomeMessage = AIAssistantState::programWelcomeMessage(),
                                              .callFunction = std::move(assistant.callFunction)});
    state.setOnAssistantMessage([handle = std::move(assistant.onAssistantMessage)](ChatMessage &message) {
        if (handle)
            handle(message);
    });
    AIAssistantButtons::current().accessMayHaveChanged();
}

void AssistantConversations::replaceInGeneral(const std::string &from, const std::string &to)
{
    if (AIAssistantState *general = AIAssistantStates::get().find(AIAssistantState::kDefaultInstanceId))
        general->replaceInConversationHistory(from, to);
}

} // namespace movara
