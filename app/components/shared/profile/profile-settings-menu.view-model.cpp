#include "profile-settings-menu.view-model.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>
#include <array>

namespace movara {

namespace {

/// Every entry the menu can have, in menu order.
constexpr std::array<const char *, 6> kProfileMenuValues{"edit-profile", "support", "review", "share", "settings", "logout"};

} // namespace

ProfileSettingsMenuViewModel::ProfileSettingsMenuViewModel(ProfileSettingsMenuServices services, bool showShare, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services)), m_showShare(showShare), m_values(wantedValues())
{
    // The entries' labels are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, [this] {
        if (!m_values.empty())
            emit dataChanged(index(0), index(int(m_values.size()) - 1), {TextRole});
    });
}

std::vector<std::string> ProfileSettingsMenuViewModel::wantedValues() const
{
    std::vector<std::string> values;
    for (const std::string value : kProfileMenuValues) {
        if (value == "edit-profile" && !(m_services.hasUser && m_services.hasUser()))
            continue;
        if (value == "share" && !m_showShare)
            continue;
        if (value == "logout" && !(m_services.isSignedIn && m_services.isSignedIn()))
            continue;
        values.push_back(value);
    }
    return values;
}

void ProfileSettingsMenuViewModel::refresh()
{
    const std::vector<std::string> wanted = wantedValues();
    // Both lists keep menu order, so one walk over the full list finds each row to add or remove.
    int row = 0;
    for (const std::string value : kProfileMenuValues) {
        const bool shown = std::find(m_values.begin(), m_values.end(), value) != m_values.end();
        const bool want = std::find(wanted.begin(), wanted.end(), value) != wanted.end();
        if (shown && !want) {
            beginRemoveRows({}, row, row);
            m_values.erase(m_values.begin() + row);
            endRemoveRows();
        } else if (!shown && want) {
            beginInsertRows({}, row, row);
            m_values.insert(m_values.begin() + row, value);
            endInsertRows();
            ++row;
        } else if (shown) {
            ++row;
        }
    }
}

void ProfileSettingsMenuViewModel::select(const QString &value, const QRectF &anchor)
{
    const std::string chosen = value.toStdString();
    if (chosen == "edit-profile" && m_services.openEditProfile)
        m_services.openEditProfile();
    else if (chosen == "support" && m_services.openSupport)
        m_services.openSupport();
    else if (chosen == "review" && m_services.writeReview)
        leaveRunning(this, m_services.writeReview(), "Writing a review");
    else if (chosen == "share" && m_services.share && m_services.shareMessage)
        m_services.share(m_services.shareMessage(), anchor);
    else if (chosen == "settings" && m_services.openSettings)
        m_services.openSettings();
    else if (chosen == "logout")
        confirmLogout();
}

void ProfileSettingsMenuViewModel::confirmLogout()
{
    if (!m_services.dialogs || !m_services.logout)
        return;
    auto *texts = Texts::instance().app();
    const QList<DialogButton> buttons{DialogButton{texts->general()->cancel(), DialogButtonStyle::Plain, false},
                                      DialogButton{texts->profilePage()->logoutConfirm(), DialogButtonStyle::SecondaryAccent, true}};
    CommonDialogs *dialogs = m_services.dialogs;
    whenDone(
        this, dialogs->showConfirmDialog({}, texts->profilePage()->logoutNow(), buttons),
        [this, dialogs](const std::optional<bool> &confirmed) {
            if (confirmed != true)
                return;
            // A failed log-out leaves the user where they were; the spinner passes the failure on.
            whenDone(
                this, dialogs->showSpinnerWhile(m_services.logout()),
                [this] {
                    if (m_services.openLanding)
                        m_services.openLanding();
                },
                [](const std::exception &error) { log().warning(std::string("Logging out failed: ") + error.what()); });
        },
        [](const std::exception &) {});
}

int ProfileSettingsMenuViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_values.size());
}

QVariant ProfileSettingsMenuViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::string &value = m_values[static_cast<size_t>(index.row())];
    auto *texts = Texts::instance().app()->profilePage();
    switch (role) {
    case ValueRole: return QString::fromStdString(value);
    case IconRole:
        return value == "edit-profile" ? QStringLiteral("edit")
               : value == "support"    ? QStringLiteral("help")
               : value == "review"     ? QStringLiteral("reviews")
               : value == "share"      ? QStringLiteral("share")
               : value == "settings"   ? QStringLiteral("settings")
                                       : QStringLiteral("logout");
    case TextRole:
        return value == "edit-profile" ? texts->editProfile()
               : value == "support"    ? texts->support()
               : value == "review"     ? texts->writeReview()
               : value == "share"      ? texts->shareApp()
               : value == "settings"   ? texts->settings()
                                       : texts->logout();
    case AccentRole: return value == "logout";
    default: return {};
    }
}

QHash<int, QByteArray> ProfileSettingsMenuViewModel::roleNames() const
{
    return {{ValueRole, "value"}, {IconRole, "iconName"}, {TextRole, "label"}, {AccentRole, "secondaryAccent"}};
}

} // namespace movara
