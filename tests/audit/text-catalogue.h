#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace movara::test_support {

/// The texts a page may show, to tell an English one in a German or French page: every text of the English,
/// German and French text trees, the string literals of the App's views and view models, and the allow-list of
/// words that are the same in both languages (names, units, the brand).
class TextCatalogue {
public:
    /// Reads the trees and the literals from the source tree, the allow-list from `allowList`. The content that
    /// users and the shipped catalogue wrote (`content`) is shown as written, in whatever language: it is allowed.
    static TextCatalogue load(const QString &sourceDir, const QString &allowList, const QStringList &content = {});

    /// Why `text`, shown in a page of `language`, is English: "english-text" when it is the English text of a key
    /// (a key the language leaves untranslated, or a lookup in the wrong language), "english-literal" when it is a
    /// literal of a view; empty when it is neither, when the language's own tree has it, or when it is allowed.
    QString englishIn(const QString &language, const QString &text) const;
    /// Whether the text says that a feature is not built: "Work in Progress" and its kin, in any language.
    bool saysNotBuilt(const QString &text) const;

private:
    /// Texts with placeholders ("{n}", "%1") match any text in their place.
    struct Texts {
        QSet<QString> exact;
        QList<QRegularExpression> patterns;
        void add(const QString &text);
        bool matches(const QString &text) const;
    };

    Texts m_english;
    Texts m_literals;
    QHash<QString, Texts> m_translated;
    QHash<QString, Texts> m_allowed;
    QSet<QString> m_notBuilt;
};

} // namespace movara::test_support
