#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class AuthState;
class CommonDialogs;
class SnackbarHost;

/// The welcome page a coach's client sees after the first sign-in: a profile picture and a user name,
/// saved into the user's record so that the coach can tell clients apart.
class FirstLoginDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The page's owner makes it with the signed-in user and the media services.")
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    /// Why the name cannot be saved; empty until Save is pressed, and while the name is fine.
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY usernameErrorChanged)
    /// The picked picture, else the user's own, else the default one.
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY avatarSourceChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY textsChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY textsChanged)
    Q_PROPERTY(QString changePhotoHint READ changePhotoHint NOTIFY textsChanged)
public:
    struct Services {
        AuthState *auth = nullptr;
        /// Lets the user pick a picture from the gallery: its local path, or none when cancelled.
        std::function<QFuture<std::optional<QString>>()> pickImage;
        /// Uploads a local file under a name and gives its public address.
        std::function<QFuture<QString>(const QString &localPath, const QString &name)> uploadFile;
        CommonDialogs *dialogs = nullptr;
        SnackbarHost *snackbars = nullptr;
        /// Shown for a user without a picture of their own.
        QString defaultProfilePicture;
    };

    FirstLoginDialogViewModel(Services services, QObject *parent = nullptr);

    /// The reason a user name cannot be saved: required, at least 3 and at most 30 characters as typed.
    static std::optional<QString> validateUsername(const QString &username);

    QString username() const { return m_username; }
    void setUsername(const QString &username);
    QString usernameError() const { return m_usernameError; }
    QString avatarSource() const;
    bool saving() const { return m_saving; }
    QString title() const;
    QString heading() const;
    QString explanation() const;
    QString changePhotoHint() const;

    /// Opens the gallery; a picked picture shows at once, a cancelled pick changes nothing.
    Q_INVOKABLE void pickImage();
    /// Uploads the picked picture, sets the name and saves the record; closes on success, and on failure
    /// shows the error and stays open for another try.
    Q_INVOKABLE void save();
    /// Closes without saving; does nothing while saving.
    Q_INVOKABLE void close();

signals:
    /// The texts switched to another language.
    void textsChanged();
    void usernameChanged();
    void usernameErrorChanged();
    void avatarSourceChanged();
    void savingChanged();
    /// The page is done and goes.
    void closed();

private:
    QFuture<void> uploadAndSave();
    void setSaving(bool saving);
    void setUsernameError(const QString &error);

    Services m_services;
    QString m_username;
    QString m_usernameError;
    std::optional<QString> m_pickedImage;
    bool m_saving = false;
    bool m_validated = false;
};

} // namespace movara
