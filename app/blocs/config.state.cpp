#include "blocs/config.state.h"

#include "i18n/locale-settings.h"
#include "utils/app-settings.h"
#include "utils/app-themes.h"
#include "utils/logging.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <memory>

namespace movara {

namespace {

class InstalledLanguage : public ICurrentLanguage {
public:
    std::optional<std::string> languageCode() const override
    {
        const ConfigState *state = ConfigState::Instance::find();
        return state ? state->languageCode() : std::nullopt;
    }
};

std::string currentCode(const std::string &code)
{
    static const std::map<std::string, std::string> successors{{"iw", "he"}, {"in", "id"}, {"ji", "yi"}};
    const auto it = successors.find(code);
    return it == successors.end() ? code : it->second;
}

/// The brightness a theme that allows no choice of its own shows.
BrightnessSelection fixedSelectionOf(const AppTheme &theme)
{
    return theme.brightness == Brightness::dark ? BrightnessSelection::dark : BrightnessSelection::light;
}

} // namespace

AppLanguage AppLanguage::parse(const std::string &text)
{
    const std::size_t separator = text.find('_');
    if (separator == std::string::npos)
        return {currentCode(text), std::nullopt};
    const std::size_t end = text.find('_', separator + 1);
    return {currentCode(text.substr(0, separator)), text.substr(separator + 1, end - separator - 1)};
}

std::string AppLanguage::text() const
{
    return countryCode ? languageCode + "_" + *countryCode : languageCode;
}

const std::vector<std::string> &ConfigState::supportedLanguages()
{
    static const std::vector<std::string> languages{"en", "de", "fr"};
    return languages;
}

ConfigState::ConfigState(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_appTheme(themes::themeForEdition(m_services.edition))
{
    initLocale();
    if (m_services.attach)
        m_services.attach(*this);
}

ConfigState &ConfigState::instance()
{
    return Instance::get();
}

void ConfigState::reset()
{
    if (ConfigState *current = Instance::find())
        Instance::replace(std::make_unique<ConfigState>(current->m_services));
}

const ICurrentLanguage &ConfigState::language()
{
    static const InstalledLanguage language;
    return language;
}

void ConfigState::setAppTheme(const std::optional<AppTheme> &theme)
{
    if (!theme)
        return;
    m_appTheme = *theme;
    if (!theme->allowThemeSelection && m_services.settings)
        m_services.settings->setSelectedThemeInMemory(fixedSelectionOf(*theme));
    emit appThemeChanged();
}

void ConfigState::restoreEditionTheme()
{
    m_appTheme = themes::themeForEdition(m_services.edition);
    if (m_services.settings) {
        if (m_appTheme.allowThemeSelection)
            m_services.settings->restoreSelectedTheme();
        else
            m_services.settings->setSelectedThemeInMemory(fixedSelectionOf(m_appTheme));
    }
    emit appThemeChanged();
}

AppLanguage ConfigState::deviceLocale() const
{
    const std::string name =
        m_services.deviceLocaleName ? m_services.deviceLocaleName() : QLocale::system().name().toStdString();
    log().info("Device locale: " + name);
    return AppLanguage::parse(name);
}

void ConfigState::initLocale()
{
    const std::optional<std::string> stored =
        m_services.settings ? m_services.settings->selectedLocale() : std::optional<std::string>();
    if (stored) {
        // A stored language is taken as it is; the text tree falls back for one it does not speak.
        m_currentLocale = AppLanguage::parse(*stored);
    } else {
        m_currentLocale = deviceLocale();
        const auto &supported = supportedLanguages();
        if (std::find(supported.begin(), supported.end(), m_currentLocale.languageCode) == supported.end())
            m_currentLocale = AppLanguage{"en", std::nullopt};
    }
    applyFormattingLocale();
    emit localeChanged();
}

void ConfigState::applyFormattingLocale()
{
    // Qt carries every locale's date and number data with it, so there is nothing to initialise that
    // could fail here.
    QLocale::setDefault(QLocale(QString::fromStdString(m_currentLocale.languageCode)));
}

QFuture<void> ConfigState::setLocale(const std::optional<AppLanguage> &locale)
{
    if (!locale) {
        QFuture<void> forgotten = m_services.settings ? m_services.settings->setSelectLocale(std::nullopt)
                                                      : QtFuture::makeReadyFuture();
        initLocale();
        return forgotten;
    }
    m_currentLocale = *locale;
    QFuture<void> stored = m_services.settings ? m_services.settings->setSelectLocale(locale->text())
                                               : QtFuture::makeReadyFuture();
    QFuture<void> switched = m_services.texts
                                 ? m_services.texts->setLocaleRaw(QString::fromStdString(locale->languageCode)).then([](AppLocale) {})
                                 : QtFuture::makeReadyFuture();
    applyFormattingLocale();
    emit localeChanged();
    return stored.then([switched] { return switched; }).unwrap();
}

void ConfigState::setConnectionIsMobile(bool isMobile)
{
    if (isMobile == m_isMobileConnection)
        return;
    m_isMobileConnection = isMobile;
    emit isMobileConnectionChanged();
}

} // namespace movara
