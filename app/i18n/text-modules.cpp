#include "i18n/text-modules.h"

#include "i18n/text-tree.h"

#include <QCoreApplication>
#include <QPromise>

namespace movara {

TextModuleNotLoaded::TextModuleNotLoaded(AppLocale locale)
    : std::logic_error(("the texts of " + toString(locale) + " are not loaded").toStdString())
{
}

TextModuleLoadFailed::TextModuleLoadFailed(AppLocale locale, const std::string &reason)
    : std::runtime_error("the texts of " + toString(locale).toStdString() + " could not be loaded: " + reason)
{
}

namespace {

void loadFromCatalog(const TextCatalog &catalog, AppLocale locale)
{
    if (!catalog.locales[static_cast<std::size_t>(locale)])
        throw TextModuleLoadFailed(locale, "the App has no texts of this language");
}

} // namespace

TextModules::TextModules(Loader loader) : m_loader(loader ? std::move(loader) : Loader(loadFromCatalog)) {}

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

    // The texts are compiled in; what is deferred is their first use, so that selecting a locale never
    // builds its tree on the caller's stack.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this, key] { finishLoad(key); }, Qt::QueuedConnection);
    else
        finishLoad(key);
    return promise->future();
}

void TextModules::finishLoad(const Key &key)
{
    std::exception_ptr failure;
    try {
        m_loader(*key.first, key.second);
        m_loaded.insert(key);
    } catch (...) {
        failure = std::current_exception();
    }
    const auto waiting = std::move(m_loading[key]);
    m_loading.erase(key);
    for (const auto &promise : waiting) {
        if (failure)
            promise->setException(failure);
        promise->finish();
    }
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
