#pragma once

#include "i18n/text-catalog.h"
#include "i18n/text-span.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <stdexcept>
#include <variant>

namespace movara {

class TextTree;

/// A text function was called without one of its arguments, or with a count that is not a number.
class MissingTextArgument : public std::invalid_argument {
public:
    MissingTextArgument(const QString &key, const QString &param);
};

/// The value that the lookup by dotted key gives for a parameterised, plural or rich text: called with its
/// named arguments, all required, it builds the same text as the typed member.
class TextFunction {
public:
    TextFunction(const TextTree &tree, int id) : m_tree(&tree), m_id(id) {}

    TextKind kind() const;
    QStringList parameters() const;

    /// The text; a rich text gives its pieces joined. Arguments are turned into their text forms.
    QString operator()(const QVariantMap &args) const;
    /// The pieces of a rich text (arguments may be TextSpan values or plain texts); any other text gives
    /// one unstyled piece.
    RichText rich(const QVariantMap &args) const;

private:
    QString keyOf() const;
    QVariant argument(const QVariantMap &args, const TextParam &param) const;
    QStringList textArguments(const QVariantMap &args) const;

    const TextTree *m_tree;
    int m_id;
};

/// A plain text, or a function for a text that takes arguments.
using TextValue = std::variant<QString, TextFunction>;

/// The text form of an argument: numbers without needless decimals, spans by their text.
QString argumentText(const QVariant &value);
QString numberText(double value);
/// A real number in its shortest form that reads back as the same value, a whole value with ".0".
QString realText(double value);

} // namespace movara
