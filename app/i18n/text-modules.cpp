#include "i18n/text-modules.h"

#include "i18n/text-tree.h"

#include <QCoreApplication>
#include <QPromise>

namespace movara {

TextModuleNotLoaded::TextModuleNotLoaded(AppLocale locale)
    : std::logic_error(("the texts of " + toString(locale) + " are not loaded").toStdString())
{
}

TextModules &TextModules::instance()
{
    static TextModules modules;
    return modules;
}

bool TextModules::isLoaded(const TextCatalog &catalog, AppLocale locale) const
{
    return locale == kBaseLocale || m_loaded.count({&catalog, locale}) > 0;
}

QFuture<void> TextModules::load(const TextCatalog &catalog, AppLocale locale)
{
    if (isLoaded(catalog, locale))
        return QtFuture::makeReadyFuture();
    // Each caller gets a future of its own: a QFuture takes only one continuation.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const Key key{&catalog, locale};
    auto &waiting = m_loading[key];
    waiting.push_back(promise);
    if (waiting.size() > 1)
        return promise->future();

    const auto finish = [this, key]() {
        m_loaded.insert(key);
        const auto waiting = std::move(m_loading[key]);
        m_loading.erase(key);
        for (const auto &promise : waiting)
            promise->finish();
    };
    // The texts are compiled in; what is deferred is their first use, so that selecting a locale never
    // builds its tree on the caller's stack.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), finish, Qt::QueuedConnection);
    else
        finish();
    return promise->future();
}

std::unique_ptr<TextTree> buildSync(AppLocale locale, const TextCatalog &catalog, const TextModules &modules)
{
    if (!modules.isLoaded(catalog, locale))
        throw TextModuleNotLoaded(locale);
    return catalog.makeRoot(catalog, locale);
}

QFuture<std::shared_ptr<TextTree>> build(AppLocale locale, const TextCatalog &catalog, TextModules &modules)
{
    if (locale == kBaseLocale)
        return QtFuture::makeReadyFuture(std::shared_ptr<TextTree>(buildSync(locale, catalog, modules)));
    return modules.load(catalog, locale).then(QtFuture::Launch::Sync, [locale, &catalog, &modules]() {
        return std::shared_ptr<TextTree>(buildSync(locale, catalog, modules));
    });
}

} // namespace movara
