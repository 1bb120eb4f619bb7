#include "components/pages/app-settings-page/app-settings-page.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

const std::vector<std::optional<std::string>> &AppSettingsPageViewModel::languageCodes()
{
    static const std::vector<std::optional<std::string>> codes{std::nullopt, "de", "en", "fr"};
    return codes;
}

AppSettingsPageViewModel::AppSettingsPageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_reminders(m_services.reminders)
{
}

bool AppSettingsPageViewModel::showsDeveloperRows() const
{
    return m_services.isAdmin();
}

bool AppSettingsPageViewModel::showsDeleteAccount() const
{
    return m_services.isSignedIn();
}

QStringList AppSettingsPageViewModel::languageNames() const
{
    auto *texts = Texts::instance().app()->settingsPage();
    return {texts->auto_(), texts->german(), texts->english(), texts->french()};
}

int AppSettingsPageViewModel::languageIndex() const
{
    const auto &stored = m_services.settings->selectedLocale();
    const auto &codes = languageCodes();
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == stored)
            return static_cast<int>(i);
    }
    // A code no entry offers shows the first entry.
    return 0;
}

bool AppSettingsPageViewModel::useLbs() const
{
    return m_services.settings->useLbs();
}

int AppSettingsPageViewModel::themeIndex() const
{
    return static_cast<int>(m_services.settings->selectedTheme());
}

bool AppSettingsPageViewModel::dataSaveMode() const
{
    return m_services.settings->dataSaveMode();
}

bool AppSettingsPageViewModel::workoutReminder() const
{
    return m_services.settings->enableWorkoutReminder();
}

bool AppSettingsPageViewModel::unfinishedWorkoutReminder() const
{
    return m_services.settings->enableUnfinishedWorkoutReminder();
}

void AppSettingsPageViewModel::chooseLanguage(int index)
{
    const auto &codes = languageCodes();
    if (index < 0 || index >= static_cast<int>(codes.size()))
        return;
    m_services.setLocale(codes[static_cast<size_t>(index)]);
    emit changed();
}

void AppSettingsPageViewModel::chooseWeightUnit(bool lbs)
{
    m_services.settings->setUseLbs(lbs);
    emit changed();
}

void AppSettingsPageViewModel::chooseTheme(int index)
{
    if (index < 0 || index > static_cast<int>(BrightnessSelection::dark))
        return;
    m_services.settings->setSelectTheme(static_cast<BrightnessSelection>(index));
    m_services.applyTheme();
    emit changed();
}

void AppSettingsPageViewModel::setDataSaveMode(bool on)
{
    m_services.settings->setDataSaveMode(on);
    emit changed();
}

void AppSettingsPageViewModel::setWorkoutReminder(bool on)
{
    if (on)
        m_reminders.switchOn();
    else
        m_reminders.switchOff();
    emit changed();
}

void AppSettingsPageViewModel::setUnfinishedWorkoutReminder(bool on)
{
    m_services.settings->setEnableUnfinishedWorkoutReminder(on);
    if (!on)
        (void)m_services.clearUnfinishedWorkoutReminder();
    emit changed();
}

void AppSettingsPageViewModel::deleteAccount()
{
    if (!m_services.hasUser()) {
        m_services.showNotSignedIn();
        return;
    }
    whenDone(
        this, m_services.confirmDeleteAccount(),
        [this](bool confirmed) {
            if (confirmed)
                deleteConfirmed();
        },
        [](const std::exception &) {});
}

void AppSettingsPageViewModel::deleteConfirmed()
{
    whenDone(
        this, m_services.deleteAccount(),
        [this](bool deleted) {
            if (!deleted) {
                m_services.showDeleteAccountError();
                return;
            }
            whenDone(this, m_services.logout(), [this] { m_services.openLanding(); },
                     [this](const std::exception &error) {
                         log().warning(std::string("Signing out after the deletion failed: ") + error.what());
                         m_services.openLanding();
                     });
        },
        [this](const std::exception &error) {
            // A failed call is no deletion: the user stays signed in and is told.
            log().warning(std::string("The account was not deleted: ") + error.what());
            m_services.showDeleteAccountError();
        });
}

} // namespace movara
