#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Draws the mention pieces written in the percent form ("%routine:Push Day%") at weight 600 in their
/// kind's colour; the text itself is left as it is.
class MentionHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override;
};

/// The assistant input's text controller: puts the mention highlighting on the input's document.
class AIAssistantTextController : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void attach(QQuickTextDocument *document);

private:
    // The document owns it and may go first.
    QPointer<MentionHighlighter> m_highlighter;
};

} // namespace movara
