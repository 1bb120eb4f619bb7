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

} // namespace movara

Q_DECLARE_METATYPE(movara::TextSpan)
