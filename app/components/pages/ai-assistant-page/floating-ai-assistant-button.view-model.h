#pragma once

#include "blocs/ai-assistant.state.h"
#include "components/pages/ai-assistant-page/ai-assistant-buttons.singleton.h"
#include "components/pages/ai-assistant-page/ai-assistant-page.view-model.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The progress of one assistant conversation, for a button that shows a spinner while it answers.
class AIAssistantInstanceWatch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(movara::AIAssistantButtons *buttons READ buttons WRITE setButtons NOTIFY buttonsChanged)
    Q_PROPERTY(QString instanceId READ instanceId WRITE setInstanceId NOTIFY instanceIdChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
public:
    explicit AIAssistantInstanceWatch(QObject *parent = nullptr);

    AIAssistantButtons *buttons() const { return m_buttons; }
    void setButtons(AIAssistantButtons *buttons);
    QString instanceId() const { return m_instanceId; }
    void setInstanceId(const QString &id);
    bool isLoading() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void buttonsChanged();
    void instanceIdChanged();
    void loadingChanged();

protected:
    /// The conversation, once the button is complete and has its services; null before.
    AIAssistantState *state() const { return m_state; }
    /// The conversation was found (again).
    virtual void attached() {}
    bool isComplete() const { return m_complete; }

private:
    void attach();

    QPointer<AIAssistantButtons> m_buttons;
    QString m_instanceId = QString::fromLatin1(AIAssistantState::kDefaultInstanceId);
    QPointer<AIAssistantState> m_state;
    QMetaObject::Connection m_loading;
    bool m_complete = false;
};

/// The floating assistant button of a page: shown while the switches allow the instance's assistant for the
/// signed-in user; a press opens the chat full screen on narrow windows and as a panel over the page from
/// 1200 pixels. It hands the page's context and answer handler to the conversation, and unless it belongs
/// to the app shell takes them back when it goes.
class FloatingAIAssistantButtonModel : public AIAssistantInstanceWatch {
    Q_OBJECT
    QML_ELEMENT
    /// The page's AssistantPageContext, whose parts the conversation gets; none for a button that gives nothing.
    Q_PROPERTY(QObject *page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool isGlobal MEMBER m_isGlobal NOTIFY optionsChanged)
    Q_PROPERTY(QString clientId MEMBER m_clientId NOTIFY optionsChanged)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY optionsChanged)
    Q_PROPERTY(double windowWidth MEMBER m_windowWidth NOTIFY optionsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY optionsChanged)
    Q_PROPERTY(bool isChatOpen READ isChatOpen NOTIFY chatChanged)
    /// The panel's chat, built at its first opening and kept while the panel is closed.
    Q_PROPERTY(movara::AIAssistantPageViewModel *chatPage READ chatPage NOTIFY chatChanged)
public:
    explicit FloatingAIAssistantButtonModel(QObject *parent = nullptr);
    ~FloatingAIAssistantButtonModel() override;

    QObject *page() const { return m_page; }
    void setPage(QObject *page);
    bool shown() const;
    QString tooltip() const;
    bool isChatOpen() const { return m_isChatOpen; }
    AIAssistantPageViewModel *chatPage() const { return m_chatPage; }

    /// Full screen below 1200 pixels, else the panel.
    Q_INVOKABLE void press();
    Q_INVOKABLE void showChat();
    Q_INVOKABLE void hideChat();
    /// The open panel's size in a window of that size.
    Q_INVOKABLE static double panelWidth(double windowWidth) { return 0.6 * windowWidth; }
    Q_INVOKABLE static double panelHeight(double windowHeight) { return 0.9 * windowHeight - 50; }

signals:
    void pageChanged();
    void optionsChanged();
    void shownChanged();
    void chatChanged();

protected:
    void attached() override;

private:
    void registerPage();
    void unregisterPage();
    QString contextLabel() const;
    std::optional<std::string> client() const;

    QPointer<QObject> m_page;
    bool m_isGlobal = false;
    QString m_clientId;
    QString m_label;
    double m_windowWidth = 0;
    bool m_isChatOpen = false;
    QPointer<AIAssistantPageViewModel> m_chatPage;
    // What this button gave the conversation, so that it takes back only its own.
    QPointer<AIAssistantState> m_registeredWith;
    bool m_gaveProvider = false;
    bool m_gaveHandler = false;
};

} // namespace movara
