#include "text-catalogue.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace movara::test_support {

namespace {

/// The leaves of a text tree by dotted key.
void flatten(const QJsonObject &node, const QString &prefix, QHash<QString, QString> &leaves)
{
    for (auto it = node.begin(); it != node.end(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + '.' + it.key();
        if (it->isObject())
            flatten(it->toObject(), key, leaves);
        else if (it->isString())
            leaves.insert(key, it->toString());
    }
}

QHash<QString, QString> readTree(const QString &path)
{
    QFile file(path);
    QHash<QString, QString> leaves;
    if (file.open(QIODevice::ReadOnly))
        flatten(QJsonDocument::fromJson(file.readAll()).object(), {}, leaves);
    return leaves;
}

int letters(const QString &text)
{
    int count = 0;
    for (const QChar c : text)
        count += c.isLetter();
    return count;
}

/// The quoted strings of a source file that could be shown: with letters, not a name of an object, a file, an
/// import or a colour.
QStringList literalsOf(const QString &path, bool qml)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression kQuoted(QStringLiteral(R"re("((?:[^"\\\n]|\\.){2,120})")re"));
    static const QRegularExpression kSkippedLine(
        QStringLiteral(R"re(objectName|import |#include|source:|\.qml|\.svg|\.png|qrc:|Logger|log\(|qWarning|qDebug|debugPrint|throw |Q_PROPERTY|QStringLiteral\("[a-z])re"));
    QStringList found;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString &line : lines) {
        if (kSkippedLine.match(line).hasMatch() || line.trimmed().startsWith(QLatin1String("//")))
            continue;
        for (auto it = kQuoted.globalMatch(line); it.hasNext();) {
            const QString text = it.next().captured(1);
            // Identifiers, keys and wire values are single words of lower case, with dots and underscores, or with
            // capitals inside ("ProfileRoute").
            static const QRegularExpression kInnerCapital(QStringLiteral("^[A-Za-z0-9]*[a-z][A-Z][A-Za-z0-9]*$"));
            if (letters(text) < 3
                || (!text.contains(' ')
                    && (text.front().isLower() || text.contains('_') || text.contains('.') || kInnerCapital.match(text).hasMatch())))
                continue;
            if (!qml && !text.contains(' ') && !text.front().isUpper())
                continue;
            found << text;
        }
    }
    return found;
}

} // namespace

void TextCatalogue::Texts::add(const QString &text)
{
    static const QRegularExpression kPlaceholder(QStringLiteral(R"(\{[^}]*\}|%\d)"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    if (!kPlaceholder.match(trimmed).hasMatch()) {
        exact.insert(trimmed);
        return;
    }
    // A text that is little but its placeholders would match anything.
    QString literal = trimmed;
    literal.remove(kPlaceholder);
    if (letters(literal) < 4)
        return;
    QString pattern;
    qsizetype from = 0;
    for (auto it = kPlaceholder.globalMatch(trimmed); it.hasNext();) {
        const auto match = it.next();
        // A count stands for a number: "{n} phase" is no pattern for a phase's own name ("Strength phase").
        const bool count = match.captured() == QLatin1String("{n}") || match.captured() == QLatin1String("{count}");
        pattern += QRegularExpression::escape(trimmed.mid(from, match.capturedStart() - from))
                   + (count ? QStringLiteral("[0-9]+(?:[.,][0-9]+)?") : QStringLiteral(".+"));
        from = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(trimmed.mid(from));
    QRegularExpression expression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption);
    expression.optimize();
    patterns << expression;
}

bool TextCatalogue::Texts::matches(const QString &text) const
{
    if (exact.contains(text))
        return true;
    for (const QRegularExpression &pattern : patterns)
        if (pattern.match(text).hasMatch())
            return true;
    return false;
}

TextCatalogue TextCatalogue::load(const QString &sourceDir, const QString &allowList, const QStringList &content)
{
    TextCatalogue catalogue;
    for (const QString &text : content)
        for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")})
            catalogue.m_allowed[language].exact.insert(text.simplified());
    const QString data = sourceDir + QStringLiteral("/app/i18n/data/");
    const QHash<QString, QString> english = readTree(data + QStringLiteral("en.json"));
    for (const QString &text : english)
        catalogue.m_english.add(text);
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        const QHash<QString, QString> tree = readTree(data + language + QStringLiteral(".json"));
        Texts &translated = catalogue.m_translated[language];
        for (auto it = tree.begin(); it != tree.end(); ++it)
            if (english.value(it.key()) != it.value())
                translated.add(it.value());
        for (const char *key : {"app.workInProgressDialog.title", "app.workInProgressDialog.message", "app.workInProgressBadge.title"})
            catalogue.m_notBuilt.insert(tree.value(QString::fromLatin1(key)).trimmed());
    }
    for (const char *key : {"app.workInProgressDialog.title", "app.workInProgressDialog.message", "app.workInProgressBadge.title"})
        catalogue.m_notBuilt.insert(english.value(QString::fromLatin1(key)).trimmed());
    catalogue.m_notBuilt.remove(QString());
    for (const QString &folder : {QStringLiteral("/app/components"), QStringLiteral("/app/blocs"), QStringLiteral("/app/utils"),
                                   QStringLiteral("/app/root")}) {
        QDirIterator files(sourceDir + folder, {QStringLiteral("*.qml"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            for (const QString &literal : literalsOf(path, path.endsWith(QLatin1String(".qml"))))
                catalogue.m_literals.add(literal);
        }
    }
    QFile allowed(allowList);
    if (allowed.open(QIODevice::ReadOnly)) {
        for (const QString &line : QString::fromUtf8(allowed.readAll()).split('\n')) {
            if (line.trimmed().isEmpty() || line.startsWith('#'))
                continue;
            // "de: Text" allows the text in that language only; a plain line in both. A placeholder ("{n}") stands
            // for any text in its place, as in the text trees.
            const qsizetype colon = line.indexOf(QLatin1String(": "));
            const QString language = colon == 2 ? line.left(2) : QString();
            const QString text = (language.isEmpty() ? line : line.mid(4)).trimmed();
            for (const QString &each : {QStringLiteral("de"), QStringLiteral("fr")})
                if (language.isEmpty() || language == each)
                    catalogue.m_allowed[each].add(text);
        }
    }
    return catalogue;
}

QString TextCatalogue::englishIn(const QString &language, const QString &shown) const
{
    const QString text = shown.trimmed();
    if (letters(text) < 2 || m_allowed.value(language).matches(text.simplified()))
        return {};
    const auto translated = m_translated.constFind(language);
    if (translated != m_translated.cend() && translated->matches(text))
        return {};
    if (m_english.matches(text))
        return QStringLiteral("english-text");
    if (m_literals.matches(text))
        return QStringLiteral("english-literal");
    return {};
}

bool TextCatalogue::saysNotBuilt(const QString &shown) const
{
    const QString text = shown.trimmed();
    return m_notBuilt.contains(text) || text.contains(QLatin1String("Coming Very Soon"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("not built"), Qt::CaseInsensitive)
           || text.contains(QLatin1String("Work in Progress"), Qt::CaseInsensitive);
}

} // namespace movara::test_support
