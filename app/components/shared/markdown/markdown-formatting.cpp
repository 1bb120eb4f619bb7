#include "components/shared/markdown/markdown-formatting.h"

#include <QStringList>

#include <algorithm>

namespace movara::markdown {

namespace {

QString prefixEveryLine(const QString &selected, const QString &prefix)
{
    QStringList lines = selected.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.prepend(prefix);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

Formatted applyMarkdownAction(const QString &text, int base, int extent, MarkdownAction action, int titleSize)
{
    const int length = int(text.size());
    const int start = std::clamp(std::min(base, extent), 0, length);
    const int end = std::clamp(std::max(base, extent), 0, length);
    const QString selected = text.mid(start, end - start);
    const QString fence = QStringLiteral("```");

    QString replacement;
    int stepsBack = 0;
    switch (action) {
    case MarkdownAction::bold:
        replacement = "**" + selected + "**";
        stepsBack = 2;
        break;
    case MarkdownAction::italic:
        replacement = "_" + selected + "_";
        stepsBack = 1;
        break;
    case MarkdownAction::strikethrough:
        replacement = "~~" + selected + "~~";
        stepsBack = 2;
        break;
    case MarkdownAction::link:
        replacement = "[" + selected + "](" + selected + ")";
        stepsBack = 3;
        break;
    case MarkdownAction::heading:
        replacement = QString(std::clamp(titleSize, 1, 6), QLatin1Char('#')) + " " + selected;
        break;
    case MarkdownAction::list:
        replacement = prefixEveryLine(selected, QStringLiteral("* "));
        break;
    case MarkdownAction::code:
        replacement = fence + selected + fence;
        stepsBack = 3;
        break;
    case MarkdownAction::quote:
        replacement = prefixEveryLine(selected, QStringLiteral("> "));
        break;
    case MarkdownAction::separator:
        replacement = "\n------\n" + selected;
        break;
    case MarkdownAction::image:
        replacement = "![" + selected + "](" + selected + ")";
        stepsBack = 3;
        break;
    }

    Formatted result{text.left(start) + replacement + text.mid(end), start + int(replacement.size())};
    if (base == extent)
        result.cursor -= stepsBack;
    return result;
}

} // namespace movara::markdown
