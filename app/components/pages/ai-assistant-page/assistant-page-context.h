#pragma once

#include "blocs/ai-assistant.state.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

/// What a page gives the assistant button over it: the page's data sent with each question, what applies
/// an answer's changes to the page, and the line that tells the user what the assistant sees. Each part is
/// optional; the page owns the object.
class AssistantPageContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page whose data it gives.")
public:
    struct Parts {
        AIAssistantState::ContextProvider provider;
        AIAssistantState::OnAssistantMessage handler;
        std::function<QString()> label;
    };

    explicit AssistantPageContext(Parts parts, QObject *parent = nullptr) : QObject(parent), m_parts(std::move(parts)) {}

    const AIAssistantState::ContextProvider &provider() const { return m_parts.provider; }
    const AIAssistantState::OnAssistantMessage &handler() const { return m_parts.handler; }
    QString label() const { return m_parts.label ? m_parts.label() : QString(); }

private:
    Parts m_parts;
};

} // namespace movara
