#include "components/pages/ai-assistant-page/mention-highlighter.h"

#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTextCharFormat>

#include <array>

namespace movara {

namespace {

struct MentionKind {
    QRegularExpression pattern;
    QColor color;
};

const std::array<MentionKind, 5> &mentionKinds()
{
    // Material palette, shade 500: blue, green, purple, orange, red.
    static const std::array<MentionKind, 5> kinds{{
        {QRegularExpression(QStringLiteral("%routine:[^%]+%")), QColor(0x21, 0x96, 0xF3)},
        {QRegularExpression(QStringLiteral("%program:[^%]+%")), QColor(0x4C, 0xAF, 0x50)},
        {QRegularExpression(QStringLiteral("%schedule:[^%]+%")), QColor(0x9C, 0x27, 0xB0)},
        {QRegularExpression(QStringLiteral("%user:[^%]+%")), QColor(0xFF, 0x98, 0x00)},
        {QRegularExpression(QStringLiteral("%preset:[^%]+%")), QColor(0xF4, 0x43, 0x36)},
    }};
    return kinds;
}

} // namespace

void MentionHighlighter::highlightBlock(const QString &text)
{
    for (const MentionKind &kind : mentionKinds()) {
        QTextCharFormat format;
        format.setForeground(kind.color);
        format.setFontWeight(600);
        for (auto it = kind.pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
        }
    }
}

void AIAssistantTextController::attach(QQuickTextDocument *document)
{
    if (!document || !document->textDocument())
        return;
    delete m_highlighter;
    m_highlighter = new MentionHighlighter(document->textDocument());
}

} // namespace movara
