#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>
#include <vector>

namespace movara {

class CommonDialogs;

/// Where the account menu leads; the composition root wires the router, the account and the rating prompt.
struct ProfileSettingsMenuServices {
    /// Whether a user document is loaded, and whether an account is signed in at all.
    std::function<bool()> hasUser;
    std::function<bool()> isSignedIn;
    std::function<void()> openEditProfile;
    std::function<void()> openSupport;
    std::function<QFuture<void>()> writeReview;
    /// Offers the edition's share text, anchored at the menu's rectangle on screen.
    std::function<void(const QString &text, const QRectF &anchor)> share;
    std::function<QString()> shareMessage;
    std::function<void()> openSettings;
    std::function<QFuture<void>()> logout;
    /// Replaces the current route with the landing page once logged out.
    std::function<void()> openLanding;
    CommonDialogs *dialogs = nullptr;
};

/// The account menu: its entries for the signed-in state of the moment (edit the profile and log out only
/// with an account; share only where the page asks for it) and what choosing each does.
class ProfileSettingsMenuViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The page that shows the menu makes its model.")
public:
    enum Role { ValueRole = Qt::UserRole + 1, IconRole, TextRole, AccentRole };

    ProfileSettingsMenuViewModel(ProfileSettingsMenuServices services, bool showShare, QObject *parent = nullptr);

    /// The values of the entries shown, in order.
    std::vector<std::string> values() const { return m_values; }

    /// Reads the signed-in state again and adds or removes the entries that depend on it.
    Q_INVOKABLE void refresh();
    /// Acts on the entry with this value; anchor is the menu's rectangle on screen.
    Q_INVOKABLE void select(const QString &value, const QRectF &anchor = {});

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<std::string> wantedValues() const;
    void confirmLogout();

    ProfileSettingsMenuServices m_services;
    bool m_showShare;
    std::vector<std::string> m_values;
};

} // namespace movara
