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
    const Key key{&catalog, locale};
    if (const auto it = m_loading.find(key); it != m_loading.end())
        return it->second;

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    m_loading.emplace(key, future);
    const auto finish = [this, key, promise]() {
        m_loaded.insert(key);
        m_loading.erase(key);
        promise->finish();
    };
    // The texts are compiled in; what is deferred is their first use, so that selecting a locale never
    // builds its tree on the caller's stack.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), finish, Qt::QueuedConnection);
    else
        finish();
    return future;
}

std::unique_ptr<TextTree> buildSync(AppLocale locale, const TextCatalog &catalog)
{
    if (!TextModules::instance().isLoaded(catalog, locale))
        throw TextModuleNotLoaded(locale);
    return catalog.makeRoot(catalog, locale);
}

QFuture<std::shared_ptr<TextTree>> build(AppLocale locale, const TextCatalog &catalog)
{
    if (locale == kBaseLocale)
        return QtFuture::makeReadyFuture(std::shared_ptr<TextTree>(buildSync(locale, catalog)));
    return TextModules::instance().load(catalog, locale).then(QtFuture::Launch::Sync, [locale, &catalog]() {
        return std::shared_ptr<TextTree>(buildSync(locale, catalog));
    });
}

} // namespace movara
