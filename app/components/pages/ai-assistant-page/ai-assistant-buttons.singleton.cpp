#include "components/pages/ai-assistant-page/ai-assistant-buttons.singleton.h"

#include "components/pages/ai-assistant-page/ai-assistant-rules.h"

#include <QJSEngine>

namespace movara {

AIAssistantButtons::AIAssistantButtons(QObject *parent) : QObject(parent) {}

AIAssistantButtons *AIAssistantButtons::create(QQmlEngine *, QJSEngine *)
{
    AIAssistantButtons *buttons = &current();
    QJSEngine::setObjectOwnership(buttons, QJSEngine::CppOwnership);
    return buttons;
}

AIAssistantButtons &AIAssistantButtons::current()
{
    static AIAssistantButtons *buttons = new AIAssistantButtons(nullptr);
    return *buttons;
}

void AIAssistantButtons::setServices(Services services)
{
    m_services = std::move(services);
    accessMayHaveChanged();
}

void AIAssistantButtons::accessMayHaveChanged()
{
    ++m_accessVersion;
    emit accessChanged();
}

bool AIAssistantButtons::admits(const char *switchKey) const
{
    if (!m_services.switchValue)
        return false;
    return ai_assistant::assistantSwitchAdmits(m_services.switchValue(switchKey), m_services.isSignedIn(),
                                               m_services.isCoach());
}

bool AIAssistantButtons::allows(const QString &instanceId) const
{
    if (instanceId == u"workout-assistant")
        return admits("allow_workout_assistant");
    if (instanceId == u"program-assistant")
        return admits("allow_personal_program_assistant");
    // The routine assistant answers to either switch.
    if (instanceId == u"routine-assistant")
        return admits("allow_ai_assistant") || admits("allow_routine_ai_assistant");
    return admits("allow_ai_assistant");
}

} // namespace movara
