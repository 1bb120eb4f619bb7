#pragma once

#include "i18n/app-locale.h"
#include "i18n/text-catalog.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace movara {

class TextTree;

/// The locale switch: keeps one tree per locale once built (the base locale's from the start), the active
/// locale, and the tree that texts are read from now.
class LocaleSettings : public QObject {
    Q_OBJECT
public:
    using Builder = std::function<QFuture<std::shared_ptr<TextTree>>(AppLocale)>;

    /// Builds the base locale's tree at once; other trees come from build (by default, the catalog's).
    explicit LocaleSettings(const TextCatalog &catalog, Builder build = {}, QObject *parent = nullptr);
    ~LocaleSettings() override;

    /// The locale settings of the App's own texts.
    static LocaleSettings &instance();
    /// The one process-wide locale settings of a catalog, made on first use.
    static LocaleSettings &forCatalog(const TextCatalog &catalog);

    /// Selects the locale that a raw code names and makes it active; completes with that locale.
    QFuture<AppLocale> setLocaleRaw(const QString &raw);
    /// Makes the locale active, building its tree first unless it is built or being built. A locale that
    /// is being built becomes active at once, and the base tree answers until its build completes. When a
    /// build fails, the future fails and the active locale stays as it was.
    QFuture<AppLocale> switchLocale(AppLocale locale);

    /// The base locale until the first switch.
    AppLocale activeLocale() const { return m_active.value_or(kBaseLocale); }
    /// The tree of the active locale, or the base locale's tree while that one is not built.
    TextTree &currentTree() const;

    bool hasTree(AppLocale locale) const { return m_trees.count(locale) > 0; }
    bool isLoading(AppLocale locale) const { return m_loading.count(locale) > 0; }

signals:
    /// The active locale changed; never sent for a switch to the locale that is already active.
    void localeChanges(movara::AppLocale locale);
    /// currentTree() answers with another tree: after a switch, or when the active locale's build completes.
    void currentTreeChanged();

private:
    void activate(AppLocale locale);
    void notifyIfTreeChanged();

    Builder m_build;
    std::map<AppLocale, std::shared_ptr<TextTree>> m_trees;
    std::set<AppLocale> m_loading;
    std::optional<AppLocale> m_active;
    /// Counts switch requests, so that a build that completes late does not undo a later switch.
    quint64 m_lastRequest = 0;
    const TextTree *m_lastCurrent = nullptr;
};

} // namespace movara
