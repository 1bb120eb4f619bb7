#pragma once

#include <QObject>
#include <QPointer>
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
    /// One page back, or the held back while a page holds it.
    Q_INVOKABLE void previous() const;

    /// While a page has something of its own open over it (an editor with unsaved work), the flow's back
    /// goes to that instead of leaving the page: `onBack` runs in place of the move back. One holder at a
    /// time; the last to take it wins, and it is given up by its holder or when the holder goes away.
    void holdBack(QObject *holder, std::function<void()> onBack);
    void releaseBack(const QObject *holder);
    /// Runs the holder's back and answers true; false when nobody holds it.
    bool interceptBack() const;

private:
    std::function<void()> m_next;
    std::function<void()> m_previous;
    QPointer<QObject> m_backHolder;
    std::function<void()> m_onHeldBack;
};

/// A page's answer: the page-answered event of its id (none without an id), started and not awaited, then
/// the flow's next move. Without a next move nothing happens, not even the event.
void answerQuestionnairePage(const std::optional<std::string> &pageId, const std::function<void()> &next);

} // namespace movara
