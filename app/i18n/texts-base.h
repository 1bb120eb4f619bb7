#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class LocaleSettings;
class TextTree;

/// What views reach texts through: the current tree, its locale and the locale switch. The generated
/// singleton adds the typed groups of its tree. Every property notifies when the current tree changes,
/// so a bound text follows a locale switch.
class TextsBase : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movara::TextTree *tree READ tree NOTIFY treeChanged)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
public:
    explicit TextsBase(LocaleSettings &settings, QObject *parent = nullptr);

    TextTree *tree() const;
    /// The language code of the active locale.
    QString locale() const;
    /// A name (a goal, an item) as it stands inside a sentence: lower case, except in German, where nouns
    /// keep their capital and the names are written as they stand in a sentence.
    QString inSentence(const QString &name) const;

    /// Switches to the locale a raw code names; the texts follow once its tree is built.
    Q_INVOKABLE void setLocale(const QString &raw);

signals:
    void treeChanged();
    void localeChanged();

protected:
    LocaleSettings &settings() const { return m_settings; }

private:
    LocaleSettings &m_settings;
};

} // namespace movara
