#pragma once

#include "blocs/ai-assistant.state.h"
#include "blocs/workout.bloc.h"

#include <memory>

namespace movara {

class AppServices;

/// The App's table of assistant conversations over the live stores, installed while it lives, and the
/// running workout's assistant as the workout holder sets it up and disposes of it.
class AppAssistants : public IWorkoutAssistant {
public:
    explicit AppAssistants(AppServices &app);
    ~AppAssistants() override;

    AIAssistantStates &table() { return m_table; }
    void create(Setup setup) override;
    void disposeInstance(const std::string &instanceId) override;

private:
    static AIAssistantStates::Services services(AppServices &app);
    AIAssistantStates m_table;
    AIAssistantStates::Instance::Scope m_scope{m_table};
};

} // namespace movara
