#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace movara {

/// One piece of a rich text. The caller's pieces carry the caller's style name; the fixed pieces of a text
/// carry none.
struct TextSpan {
    QString text;
    QString style;

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

using RichText = QList<TextSpan>;

/// A rich text as markup for a view that shows styled text (Text.StyledText): every piece is escaped, so
/// that a user's name, an e-mail or an error message stays text however it is written; a piece with a style
/// of its own is set in bold.
QString styledMarkup(const RichText &spans);

} // namespace movara

Q_DECLARE_METATYPE(movara::TextSpan)
