#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace movara::tagging {

/// Whether the "@" at the position opens a tag: at the start, or after a blank or a line break. Any other
/// "@" (an e-mail address) is text, so it never counts as a tag's ordinal.
bool opensTagAt(const QString &text, int at);
/// The tag-opening "@" characters before the position.
int tagOpeningsBefore(const QString &text, int end);

/// The open tag the caret stands in: the text typed after its "@", and where the "@" is.
struct TagContext {
    QString query;
    int at = -1;
    bool operator==(const TagContext &) const = default;
};
/// The tag being typed at the caret, or none: the walk back stops at a line break, the "@" must open a tag,
/// and a completed tag (one with a tagged item for its ordinal) is not open.
std::optional<TagContext> findTagContext(const QString &text, int caret, int taggedCount);

/// A text change with the caret where it ends up.
struct TextEdit {
    QString text;
    int caret = 0;
    bool operator==(const TextEdit &) const = default;
};

/// Backspace right after (or inside) a tag's name: the tag to forget and the text without "@name". The key
/// is consumed, so nothing before the "@" goes with it. None where Backspace is an ordinary key.
struct TagRemoval {
    int index = -1;
    TextEdit edit;
};
std::optional<TagRemoval> backspaceTag(const QString &text, int caret, const QStringList &taggedUserTexts);

/// The open tag from its "@" to the caret replaced by "@", the item's text and a blank; the caret right after
/// the name.
TextEdit pickEdit(const QString &text, int tagStart, int caret, const QString &userText);
/// Where a picked item goes in the tagged list: at its "@"'s ordinal among the tags before the caret.
int pickIndex(const QString &text, int caret, int taggedCount);

/// A tag started at the caret: "@" at the start or after a blank or line break, " @" inside a word.
struct TagStart {
    TextEdit edit;
    int at = 0;
};
TagStart triggerEdit(const QString &text, int caret);

/// Where the list scrolls to bring the row into view (rows 60 high, 120 of slack above the offset), clamped
/// to 0 .. the largest extent; the offset itself when no move is needed.
qreal scrollTarget(int index, qreal offset, qreal maxExtent);

/// The floating list's frame in window coordinates.
struct ListFrame {
    qreal x = 0;
    qreal y = 0;
    qreal width = 0;
    bool operator==(const ListFrame &) const = default;
};
ListFrame listFrame(qreal windowWidth, qreal fieldLeft, qreal fieldTop);

} // namespace movara::tagging
