#include "components/shared/tagging/tag-text.h"

#include <algorithm>

namespace movara::tagging {

namespace {

constexpr int kRowHeight = 60;
constexpr int kScrollSlack = 120;
constexpr qreal kListWidth = 450;
constexpr qreal kListMargin = 8;
constexpr qreal kListRise = 210;

bool isBreak(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\t' || c == u'\r';
}

} // namespace

bool opensTagAt(const QString &text, int at)
{
    if (at < 0 || at >= text.size() || text[at] != u'@')
        return false;
    return at == 0 || isBreak(text[at - 1]);
}

int tagOpeningsBefore(const QString &text, int end)
{
    int count = 0;
    for (int i = 0; i < std::min<int>(end, text.size()); ++i)
        count += opensTagAt(text, i) ? 1 : 0;
    return count;
}

std::optional<TagContext> findTagContext(const QString &text, int caret, int taggedCount)
{
    if (caret <= 0 || caret > text.size())
        return std::nullopt;
    int at = caret - 1;
    while (at >= 0 && text[at] != u'@') {
        if (text[at] == u'\n')
            return std::nullopt;
        --at;
    }
    if (at < 0 || !opensTagAt(text, at))
        return std::nullopt;
    if (taggedCount >= tagOpeningsBefore(text, at + 1))
        return std::nullopt;
    return TagContext{text.mid(at + 1, caret - at - 1), at};
}

std::optional<TagRemoval> backspaceTag(const QString &text, int caret, const QStringList &taggedUserTexts)
{
    if (caret <= 0 || caret > text.size())
        return std::nullopt;
    const int ordinal = tagOpeningsBefore(text, caret);
    if (ordinal == 0 || taggedUserTexts.size() < ordinal)
        return std::nullopt;
    int at = caret - 1;
    while (!opensTagAt(text, at))
        --at;
    const int index = ordinal - 1;
    if (caret > at + 1 + taggedUserTexts[index].size())
        return std::nullopt;
    QString rest = text;
    rest.remove(at, caret - at);
    return TagRemoval{index, TextEdit{rest, at}};
}

TextEdit pickEdit(const QString &text, int tagStart, int caret, const QString &userText)
{
    const int end = std::clamp<int>(caret, tagStart, text.size());
    return TextEdit{text.left(tagStart) + u'@' + userText + u' ' + text.mid(end), tagStart + 1 + int(userText.size())};
}

int pickIndex(const QString &text, int caret, int taggedCount)
{
    const int ordinal = tagOpeningsBefore(text, caret);
    return taggedCount < ordinal ? taggedCount : std::max(0, ordinal - 1);
}

TagStart triggerEdit(const QString &text, int caret)
{
    const int at = caret < 0 || caret > text.size() ? int(text.size()) : caret;
    const bool startsFresh = at == 0 || isBreak(text[at - 1]);
    const QString inserted = startsFresh ? QStringLiteral("@") : QStringLiteral(" @");
    QString changed = text;
    changed.insert(at, inserted);
    const int end = at + int(inserted.size());
    return TagStart{TextEdit{changed, end}, end - 1};
}

qreal scrollTarget(int index, qreal offset, qreal maxExtent)
{
    if (index < 0)
        return offset;
    qreal target = qreal(index) * kRowHeight;
    if (target > offset + kScrollSlack)
        target -= kScrollSlack;
    else if (target >= offset)
        target = offset;
    return std::clamp<qreal>(target, 0, std::max<qreal>(0, maxExtent));
}

ListFrame listFrame(qreal windowWidth, qreal fieldLeft, qreal fieldTop)
{
    const qreal width = windowWidth >= kListWidth + 2 * kListMargin ? kListWidth : windowWidth - 2 * kListMargin;
    const qreal right = std::max(kListMargin, windowWidth - width - kListMargin);
    return ListFrame{std::clamp(fieldLeft, kListMargin, right), fieldTop - kListRise, width};
}

} // namespace movara::tagging
