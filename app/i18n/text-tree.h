#pragma once

#include "i18n/app-locale.h"
#include "i18n/text-catalog.h"
#include "i18n/text-function.h"
#include "i18n/text-span.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <utility>

namespace movara {

/// The locale of a tree and its lookup by dotted key, fixed when the tree is made.
struct TranslationMetadata {
    AppLocale locale;
    std::function<std::optional<TextValue>(QStringView key)> flatMapFunction;
};

/// A map leaf: each stored value with its display text, in source order.
using TextMap = QList<std::pair<QString, QString>>;

/// The root of one locale's text tree: answers every key of its catalog with the locale's text, and with the
/// base locale's text where the locale lacks one. The typed groups are generated on top of it.
class TextTree : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    TextTree(const TextCatalog &catalog, AppLocale locale);

    const TranslationMetadata &metadata() const { return m_metadata; }
    AppLocale locale() const { return m_metadata.locale; }
    const TextCatalog &catalog() const { return m_catalog; }

    /// The value of a dotted key: its text, a function for a text with arguments, or nothing for a key the
    /// tree does not hold (a group path included).
    std::optional<TextValue> operator[](QStringView key) const;

    /// For views: the plain text of a key; empty for an unknown key or one that takes arguments.
    Q_INVOKABLE QString text(const QString &key) const;
    /// For views: the text of a key built from named arguments; empty (and a warning) when the key is
    /// unknown or an argument is missing.
    Q_INVOKABLE QString format(const QString &key, const QVariantMap &args) const;
    /// For views: the pieces of a rich text as {text, style} maps; arguments are pieces or plain texts.
    Q_INVOKABLE QVariantList richText(const QString &key, const QVariantMap &args) const;
    /// For views: a rich text as escaped markup (styledMarkup), to show with Text.StyledText; empty (and a
    /// warning) like format.
    Q_INVOKABLE QString richMarkup(const QString &key, const QVariantMap &args) const;

    /// The display text of a stored value in a map leaf ("constants.equipments", "Leg Curl"), matched
    /// exactly (case and blanks count); nothing when the map has no such entry, so that the caller decides
    /// what to show instead.
    std::optional<QString> mapEntry(QStringView mapKey, QStringView stored) const;
    /// For views: the same, undefined when the map has no such entry.
    Q_INVOKABLE QVariant mapText(const QString &mapKey, const QString &stored) const;

    // The members of the typed groups, by key id.
    QString textOf(int id) const;
    QString formatOf(int id, const QStringList &args) const;
    QString pluralOf(int id, double count, const QStringList &args) const;
    RichText richOf(int id, const RichText &args) const;
    TextMap mapOf(int firstId, int count, int prefixLength) const;
    QStringList listOf(int firstId, int count) const;

private:
    struct Found {
        const TextEntry *entry;
        /// The rule of the locale whose entry it is.
        PluralRule rule;
        /// The entry is the base locale's, standing in for this locale's.
        bool fallback;
    };
    /// The entry of a key in this locale, or the base locale's when this one lacks it.
    Found entryOf(int id) const;
    QString marked(const Found &found, QString text) const;
    RichText spansOf(const QString &key, const QVariantMap &args) const;
    QString fill(int id, QStringView text, const QStringList &args) const;

    const TextCatalog &m_catalog;
    TranslationMetadata m_metadata;
};

} // namespace movara
