#pragma once

#include "i18n/app-locale.h"
#include "i18n/text-catalog.h"

#include <QFuture>
#include <QPromise>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

namespace movara {

class TextTree;

/// A locale's tree was built before its texts were loaded.
class TextModuleNotLoaded : public std::logic_error {
public:
    explicit TextModuleNotLoaded(AppLocale locale);
};

/// A locale's texts could not be loaded; the locale stays unloaded and a later load tries again.
class TextModuleLoadFailed : public std::runtime_error {
public:
    TextModuleLoadFailed(AppLocale locale, const std::string &reason);
};

/// Keeps the texts of the locales other than the base locale off the start-up path: they count as loaded
/// only after an asynchronous load, done at most once per catalog and locale. The base locale needs none.
class TextModules {
public:
    /// Makes a locale's texts ready to use, on the event loop; throws to fail the load.
    using Loader = std::function<void(const TextCatalog &catalog, AppLocale locale)>;

    static TextModules &instance();
    /// By default a locale loads when its catalog holds texts for it.
    explicit TextModules(Loader loader = {});

    bool isLoaded(const TextCatalog &catalog, AppLocale locale) const;
    /// Completes on a later turn of the event loop the first time; once loaded, at once. Fails with the
    /// loader's error, for every caller waiting on that load.
    QFuture<void> load(const TextCatalog &catalog, AppLocale locale);

private:
    using Key = std::pair<const TextCatalog *, AppLocale>;
    void finishLoad(const Key &key);

    Loader m_loader;
    std::set<Key> m_loaded;
    std::map<Key, std::vector<std::shared_ptr<QPromise<void>>>> m_loading;
};

/// A new tree of the locale without waiting; fails with TextModuleNotLoaded for a locale whose texts have
/// not been loaded yet.
std::unique_ptr<TextTree> buildSync(AppLocale locale, const TextCatalog &catalog = textCatalog(),
                                    const TextModules &modules = TextModules::instance());

/// A new tree of the locale, after loading its texts when they are not loaded yet.
QFuture<std::shared_ptr<TextTree>> build(AppLocale locale, const TextCatalog &catalog = textCatalog(),
                                         TextModules &modules = TextModules::instance());

} // namespace movara
