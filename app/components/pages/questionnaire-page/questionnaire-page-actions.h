#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace movara {

/// The two moves a questionnaire flow hands to each of its pages: on to the next page and one page back.
/// A page shown outside a flow gets none and so cannot move on.
class QuestionnairePageActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a questionnaire flow hands its moves to its pages")
    Q_PROPERTY(bool hasNext READ hasNext CONSTANT)
public:
    QuestionnairePageActions(std::function<void()> next, std::function<void()> previous, QObject *parent = nullptr);

    bool hasNext() const { return static_cast<bool>(m_next); }
    Q_INVOKABLE void next() const;
    Q_INVOKABLE void previous() const;

private:
    std::function<void()> m_next;
    std::function<void()> m_previous;
};

/// A page's answer: the page-answered event of its id (none without an id), started and not awaited, then
/// the flow's next move. Without a next move nothing happens, not even the event.
void answerQuestionnairePage(const std::optional<std::string> &pageId, const std::function<void()> &next);

} // namespace movara
