#pragma once

#include "blocs/ai-assistant.state.h"
#include "blocs/program-page.state.h"

#include <string>

namespace movara {

class RootContext;

/// The assistant conversations that the pages over the root open: each assistant's conversation with its
/// server function, the program page's own, and the switch of the running workout's.
class AssistantConversations {
public:
    static constexpr const char *kProgramAssistantId = "program-assistant";

    explicit AssistantConversations(RootContext &root);

    /// Whether the workout assistant's switch admits the signed-in user.
    bool workoutAssistantAllowed() const;
    /// The conversation of the id, made with its assistant's server function on first use.
    AIAssistantState &instance(const std::string &instanceId);
    /// Makes the program assistant's conversation the one of the program page that asks.
    void registerProgramAssistant(ProgramPageState::ProgramAssistant assistant);
    /// Replaces an id in the general assistant's conversation, when there is one.
    static void replaceInGeneral(const std::string &from, const std::string &to);

private:
    RootContext &m_root;
};

} // namespace movara
