#pragma once

#include <QFuture>

#include <memory>

namespace movara {

class EditProfilePageViewModel;
class ProfileSettingsMenuViewModel;
class RootContext;

/// The profile editor and the account menu over the root, for the profile page, the workspace's drawer, the
/// running workout and a coach's client page.
class ProfileEditor {
public:
    explicit ProfileEditor(RootContext &root);

    /// Opens the profile editor of the signed-in user over the whole window; settles when it was closed (at
    /// once without a user).
    QFuture<void> openEditProfile();
    /// Shows the profile editor over the pages and deletes its model once it is closed.
    QFuture<void> showEditProfileDialog(EditProfilePageViewModel *model);
    /// The account menu of the profile page (with "share") or of the coach workspace's drawer (without).
    std::unique_ptr<ProfileSettingsMenuViewModel> makeSettingsMenu(bool showShare);

private:
    RootContext &m_root;
};

} // namespace movara
