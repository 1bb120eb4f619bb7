#pragma once

#include "api/functions.h"
#include "blocs/ai-assistant.state.h"
#include "models/ai-assistant-response.model.h"
#include "support/fake-preferences.h"
#include "models/json.h"

#include <QFuture>
#include <QPromise>

#include <memory>
#include <vector>

namespace movara::test_support {

/// The assistant's conversations for the length of a test, over a server that records every request and
/// answers with `answer`, or, while `hold` is set, keeps the answer back in `held` for the test to settle.
/// A test fixture derives from it, so that the conversations exist before the fixture's own members.
class AssistantConversations {
protected:
    AssistantConversations()
    {
        AIAssistantStates::Services services;
        services.preferences = &preferences;
        services.callAIAssistant = [this](const functions::AssistantRequest &request) {
            requests.push_back(request);
            if (hold) {
                held = std::make_shared<QPromise<AIAssistantResponse>>();
                held->start();
                return held->future();
            }
            return QtFuture::makeReadyFuture(AIAssistantResponse::fromJson(answer));
        };
        m_table = std::make_unique<AIAssistantStates>(std::move(services));
        m_scope = std::make_unique<AIAssistantStates::Instance::Scope>(*m_table);
    }

    FakePreferences preferences;
    std::vector<functions::AssistantRequest> requests;
    Json answer = {{"message", "Done"}};
    bool hold = false;
    std::shared_ptr<QPromise<AIAssistantResponse>> held;

private:
    std::unique_ptr<AIAssistantStates> m_table;
    std::unique_ptr<AIAssistantStates::Instance::Scope> m_scope;
};

} // namespace movara::test_support
