#include "components/pages/ai-assistant-page/floating-ai-assistant-button.view-model.h"

#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "components/pages/ai-assistant-page/ai-assistant-buttons.singleton.h"
#include "components/pages/ai-assistant-page/ai-assistant-page.view-model.h"

namespace movara {

AIAssistantInstanceWatch::AIAssistantInstanceWatch(QObject *parent) : QObject(parent) {}

void AIAssistantInstanceWatch::setButtons(AIAssistantButtons *buttons)
{
    if (buttons == m_buttons)
        return;
    m_buttons = buttons;
    emit buttonsChanged();
    attach();
}

void AIAssistantInstanceWatch::setInstanceId(const QString &id)
{
    if (id == m_instanceId)
        return;
    m_instanceId = id;
    emit instanceIdChanged();
    attach();
}

bool AIAssistantInstanceWatch::isLoading() const
{
    return m_state && m_state->isLoading();
}

void AIAssistantInstanceWatch::componentComplete()
{
    m_complete = true;
    attach();
}

void AIAssistantInstanceWatch::attach()
{
    if (!m_complete || !m_buttons || !m_buttons->services().instance)
        return;
    AIAssistantState *state = &m_buttons->services().instance(m_instanceId.toStdString());
    if (state == m_state)
        return;
    disconnect(m_loading);
    m_state = state;
    m_loading = connect(state, &AIAssistantState::loadingChanged, this, &AIAssistantInstanceWatch::loadingChanged);
    emit loadingChanged();
    attached();
}

FloatingAIAssistantButtonModel::FloatingAIAssistantButtonModel(QObject *parent) : AIAssistantInstanceWatch(parent)
{
    connect(this, &AIAssistantInstanceWatch::buttonsChanged, this, [this] {
        if (buttons())
            connect(buttons(), &AIAssistantButtons::accessChanged, this, &FloatingAIAssistantButtonModel::shownChanged,
                    Qt::UniqueConnection);
        emit shownChanged();
    });
    connect(this, &AIAssistantInstanceWatch::instanceIdChanged, this, &FloatingAIAssistantButtonModel::shownChanged);
}

FloatingAIAssistantButtonModel::~FloatingAIAssistantButtonModel()
{
    unregisterPage();
}

void FloatingAIAssistantButtonModel::setPage(QObject *page)
{
    if (page == m_page)
        return;
    unregisterPage();
    m_page = page;
    emit pageChanged();
    registerPage();
}

bool FloatingAIAssistantButtonModel::shown() const
{
    return buttons() && buttons()->allows(instanceId());
}

QString FloatingAIAssistantButtonModel::tooltip() const
{
    return m_label.isEmpty() ? QStringLiteral("AI Fitness Assistant") : m_label;
}

QString FloatingAIAssistantButtonModel::contextLabel() const
{
    auto *context = qobject_cast<AssistantPageContext *>(m_page.data());
    return context ? context->label() : QString();
}

std::optional<std::string> FloatingAIAssistantButtonModel::client() const
{
    return m_clientId.isEmpty() ? std::nullopt : std::optional<std::string>(m_clientId.toStdString());
}

void FloatingAIAssistantButtonModel::attached()
{
    unregisterPage();
    registerPage();
}

void FloatingAIAssistantButtonModel::registerPage()
{
    AIAssistantState *conversation = state();
    auto *context = qobject_cast<AssistantPageContext *>(m_page.data());
    if (!conversation || !context)
        return;
    // The page may go before the conversation: what it gave then answers with nothing.
    QPointer<QObject> page(m_page);
    if (auto provide = context->provider()) {
        conversation->setContextProvider([page, provide]() {
            return page ? provide() : QtFuture::makeReadyFuture(std::string());
        });
        m_gaveProvider = true;
    }
    if (auto handle = context->handler()) {
        conversation->setOnAssistantMessage([page, handle](ChatMessage &message) {
            if (page)
                handle(message);
        });
        m_gaveHandler = true;
    }
    m_registeredWith = conversation;
}

void FloatingAIAssistantButtonModel::unregisterPage()
{
    // A button of the app shell never takes back what the conversation holds.
    if (m_registeredWith && !m_isGlobal) {
        if (m_gaveProvider)
            m_registeredWith->setContextProvider({});
        if (m_gaveHandler)
            m_registeredWith->setOnAssistantMessage({});
    }
    m_registeredWith = nullptr;
    m_gaveProvider = false;
    m_gaveHandler = false;
}

void FloatingAIAssistantButtonModel::press()
{
    if (!shown())
        return;
    if (m_windowWidth < AIAssistantButtons::kPanelWidth) {
        if (buttons()->services().openFullscreen)
            buttons()->services().openFullscreen(instanceId().toStdString(), client(), contextLabel());
        return;
    }
    showChat();
}

void FloatingAIAssistantButtonModel::showChat()
{
    // Another page sharing the conversation may have replaced the context since.
    unregisterPage();
    registerPage();
    if (!m_chatPage && buttons() && buttons()->services().makeChatPage) {
        QPointer<FloatingAIAssistantButtonModel> self(this);
        m_chatPage = buttons()->services().makeChatPage(instanceId().toStdString(), client(), contextLabel(), [self] {
            if (self)
                self->hideChat();
        });
        if (m_chatPage && !m_chatPage->parent())
            m_chatPage->setParent(this);
    }
    m_isChatOpen = !m_isChatOpen;
    emit chatChanged();
}

void FloatingAIAssistantButtonModel::hideChat()
{
    if (!m_isChatOpen)
        return;
    m_isChatOpen = false;
    emit chatChanged();
}

} // namespace movara
