#include "i18n/text-tree.h"

#include <QLoggingCategory>

namespace movara {

namespace {

Q_LOGGING_CATEGORY(textsLog, "texts")

/// Walks a template, handing each fixed piece and each "{name}" placeholder to the callbacks; a brace that
/// does not open a placeholder is kept as text.
template <typename OnText, typename OnParam>
void walkTemplate(QStringView text, OnText onText, OnParam onParam)
{
    qsizetype pieceStart = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'{') {
            qsizetype end = i + 1;
            while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'_') && text[end].unicode() < 128)
                ++end;
            if (end < text.size() && end > i + 1 && text[end] == u'}' && !text[i + 1].isDigit()) {
                if (i > pieceStart)
                    onText(text.mid(pieceStart, i - pieceStart));
                onParam(text.mid(i + 1, end - i - 1));
                i = end + 1;
                pieceStart = i;
                continue;
            }
        }
        ++i;
    }
    if (text.size() > pieceStart)
        onText(text.mid(pieceStart));
}

int paramIndex(const TextCatalog &catalog, int id, QStringView name)
{
    const auto params = catalog.paramsOf(id);
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (name == QLatin1StringView(params[i].name))
            return static_cast<int>(i);
    }
    return -1;
}

QString constant(const char16_t *text)
{
    const QStringView view(text);
    return QString::fromRawData(reinterpret_cast<const QChar *>(view.data()), view.size());
}

} // namespace

TextTree::TextTree(const TextCatalog &catalog, AppLocale locale)
    : m_catalog(catalog),
      m_metadata{locale, [this](QStringView key) { return (*this)[key]; }}
{
}

std::optional<TextValue> TextTree::operator[](QStringView key) const
{
    const std::optional<int> id = m_catalog.find(key);
    if (!id)
        return std::nullopt;
    if (m_catalog.keys[*id].kind == TextKind::plain)
        return TextValue{textOf(*id)};
    return TextValue{TextFunction(*this, *id)};
}

TextTree::Found TextTree::entryOf(int id) const
{
    for (AppLocale locale : {m_metadata.locale, kBaseLocale}) {
        const LocaleTexts *texts = m_catalog.locales[static_cast<std::size_t>(locale)];
        if (!texts)
            continue;
        const TextEntry &entry = texts->entries[static_cast<std::size_t>(id)];
        if (entry.text || entry.plural)
            return {&entry, pluralRuleFor(languageCode(locale)), locale != m_metadata.locale};
    }
    // The generator gives every key a base-locale text, so this is never reached for a key of the catalog.
    static const TextEntry empty{u"", nullptr};
    return {&empty, pluralRuleFor(u"en"), false};
}

QString TextTree::marked(const Found &found, QString text) const
{
    if (found.fallback && m_catalog.markFallbacks)
        text.prepend(QStringView(kFallbackMark));
    return text;
}

QString TextTree::fill(int id, QStringView text, const QStringList &args) const
{
    QString result;
    walkTemplate(
        text, [&result](QStringView piece) { result += piece; },
        [&](QStringView name) {
            const int index = paramIndex(m_catalog, id, name);
            if (index >= 0 && index < args.size())
                result += args[index];
            else
                result += u'{' + name.toString() + u'}';
        });
    return result;
}

QString TextTree::textOf(int id) const
{
    const Found found = entryOf(id);
    return marked(found, constant(found.entry->text));
}

QString TextTree::formatOf(int id, const QStringList &args) const
{
    const Found found = entryOf(id);
    return marked(found, fill(id, found.entry->text, args));
}

QString TextTree::pluralOf(int id, double count, const QStringList &args) const
{
    const Found found = entryOf(id);
    if (!found.entry->plural)
        return marked(found, fill(id, found.entry->text ? QStringView(found.entry->text) : QStringView(), args));
    return marked(found, fill(id, found.rule(count, *found.entry->plural), args));
}

RichText TextTree::richOf(int id, const RichText &args) const
{
    const Found found = entryOf(id);
    RichText spans;
    if (found.fallback && m_catalog.markFallbacks)
        spans.append({QStringView(kFallbackMark).toString(), {}});
    walkTemplate(
        found.entry->text, [&spans](QStringView piece) { spans.append({piece.toString(), {}}); },
        [&](QStringView name) {
            const int index = paramIndex(m_catalog, id, name);
            if (index >= 0 && index < args.size())
                spans.append(args[index]);
        });
    return spans;
}

TextMap TextTree::mapOf(int firstId, int count, int prefixLength) const
{
    TextMap map;
    for (int id = firstId; id < firstId + count; ++id) {
        QStringView entryKey = QStringView(m_catalog.keys[id].key).mid(prefixLength);
        if (entryKey.size() >= 2 && entryKey.startsWith(u'"') && entryKey.endsWith(u'"'))
            entryKey = entryKey.mid(1, entryKey.size() - 2);
        map.append({entryKey.toString(), textOf(id)});
    }
    return map;
}

QStringList TextTree::listOf(int firstId, int count) const
{
    QStringList items;
    for (int id = firstId; id < firstId + count; ++id)
        items.append(textOf(id));
    return items;
}

std::optional<QString> TextTree::mapEntry(QStringView mapKey, QStringView stored) const
{
    if (stored.isEmpty())
        return std::nullopt;
    // An entry's key holds the stored value in quotes when the value has a point, so that no stored value
    // reaches past its own map.
    QString key = mapKey.toString() + u'.';
    if (stored.contains(u'.'))
        key += u'"' + stored.toString() + u'"';
    else
        key += stored;
    const std::optional<int> id = m_catalog.find(key);
    if (!id || m_catalog.keys[*id].kind != TextKind::plain)
        return std::nullopt;
    return textOf(*id);
}

QVariant TextTree::mapText(const QString &mapKey, const QString &stored) const
{
    const std::optional<QString> text = mapEntry(mapKey, stored);
    return text ? QVariant(*text) : QVariant();
}

QString TextTree::text(const QString &key) const
{
    const std::optional<int> id = m_catalog.find(key);
    if (!id || m_catalog.keys[*id].kind != TextKind::plain)
        return {};
    return textOf(*id);
}

QString TextTree::format(const QString &key, const QVariantMap &args) const
{
    const std::optional<TextValue> value = (*this)[key];
    if (!value) {
        qCWarning(textsLog) << "no text under" << key;
        return {};
    }
    if (const QString *text = std::get_if<QString>(&*value))
        return *text;
    try {
        return std::get<TextFunction>(*value)(args);
    } catch (const MissingTextArgument &error) {
        qCWarning(textsLog) << error.what();
        return {};
    }
}

RichText TextTree::spansOf(const QString &key, const QVariantMap &args) const
{
    const std::optional<TextValue> value = (*this)[key];
    if (!value) {
        qCWarning(textsLog) << "no text under" << key;
        return {};
    }
    if (const QString *text = std::get_if<QString>(&*value))
        return {{*text, {}}};
    try {
        return std::get<TextFunction>(*value).rich(args);
    } catch (const MissingTextArgument &error) {
        qCWarning(textsLog) << error.what();
        return {};
    }
}

QVariantList TextTree::richText(const QString &key, const QVariantMap &args) const
{
    QVariantList result;
    for (const TextSpan &span : spansOf(key, args))
        result.append(QVariantMap{{QStringLiteral("text"), span.text}, {QStringLiteral("style"), span.style}});
    return result;
}

QString TextTree::richMarkup(const QString &key, const QVariantMap &args) const
{
    return styledMarkup(spansOf(key, args));
}

} // namespace movara
