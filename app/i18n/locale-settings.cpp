#include "i18n/locale-settings.h"

#include "i18n/app-locale-utils.h"
#include "i18n/text-modules.h"
#include "i18n/text-tree.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QPromise>

namespace movara {

namespace {
Q_LOGGING_CATEGORY(localeLog, "texts")
} // namespace

LocaleSettings::LocaleSettings(const TextCatalog &catalog, Builder build, QObject *parent)
    : QObject(parent),
      m_build(build ? std::move(build) : [&catalog](AppLocale locale) { return movara::build(locale, catalog); })
{
    m_trees.emplace(kBaseLocale, std::shared_ptr<TextTree>(buildSync(kBaseLocale, catalog)));
    m_lastCurrent = &currentTree();
}

LocaleSettings::~LocaleSettings() = default;

LocaleSettings &LocaleSettings::instance()
{
    return forCatalog(textCatalog());
}

LocaleSettings &LocaleSettings::forCatalog(const TextCatalog &catalog)
{
    // Made once per catalog and kept for the life of the process, as the trees are.
    static std::map<const TextCatalog *, LocaleSettings *> settings;
    LocaleSettings *&entry = settings[&catalog];
    if (!entry)
        entry = new LocaleSettings(catalog);
    return *entry;
}

TextTree &LocaleSettings::currentTree() const
{
    const auto it = m_trees.find(activeLocale());
    return *(it != m_trees.end() ? it->second : m_trees.at(kBaseLocale));
}

QFuture<AppLocale> LocaleSettings::setLocaleRaw(const QString &raw)
{
    return switchLocale(AppLocaleUtils::instance().parseLocale(raw));
}

QFuture<AppLocale> LocaleSettings::switchLocale(AppLocale locale)
{
    const quint64 request = ++m_lastRequest;
    if (hasTree(locale) || isLoading(locale)) {
        activate(locale);
        return QtFuture::makeReadyFuture(locale);
    }

    m_loading.insert(locale);
    auto promise = std::make_shared<QPromise<AppLocale>>();
    promise->start();
    QFuture<AppLocale> result = promise->future();
    m_build(locale).then(QtFuture::Launch::Sync,
                         [self = QPointer(this), locale, request, promise](QFuture<std::shared_ptr<TextTree>> built) {
                             if (!self) {
                                 promise->finish();
                                 return;
                             }
                             self->m_loading.erase(locale);
                             try {
                                 self->m_trees[locale] = built.result();
                             } catch (const std::exception &error) {
                                 // The texts of the active locale stay as they were; English answers for a
                                 // locale that was activated while it loaded.
                                 qCWarning(localeLog).noquote() << error.what();
                                 promise->setException(std::current_exception());
                                 promise->finish();
                                 return;
                             } catch (...) {
                                 promise->setException(std::current_exception());
                                 promise->finish();
                                 return;
                             }
                             if (request == self->m_lastRequest)
                                 self->activate(locale);
                             else
                                 self->notifyIfTreeChanged();
                             promise->addResult(locale);
                             promise->finish();
                         });
    return result;
}

void LocaleSettings::activate(AppLocale locale)
{
    // An undefined locale differs from every locale, so the first switch is announced even to en.
    const bool announce = m_active != locale;
    m_active = locale;
    if (announce)
        emit localeChanges(locale);
    notifyIfTreeChanged();
}

void LocaleSettings::notifyIfTreeChanged()
{
    const TextTree *current = &currentTree();
    if (current == m_lastCurrent)
        return;
    m_lastCurrent = current;
    emit currentTreeChanged();
}

} // namespace movara
