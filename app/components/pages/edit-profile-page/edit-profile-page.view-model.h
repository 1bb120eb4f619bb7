#pragma once

#include "models/user.model.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

/// Edits the profile part of a user record (picture, username, gender, age, height, weight, experience)
/// and stores it: the signed-in user's own or, for a coach, a client's. Gender and experience go into the
/// record at once; the rest only with a successful save. Heights and weights show in the device's units,
/// converted from the units the record was stored in.
class EditProfilePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile menu makes it.")
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged)
    Q_PROPERTY(QString age READ age WRITE setAge NOTIFY fieldsChanged)
    Q_PROPERTY(QString height READ height WRITE setHeight NOTIFY fieldsChanged)
    Q_PROPERTY(QString heightInch READ heightInch WRITE setHeightInch NOTIFY fieldsChanged)
    Q_PROPERTY(QString weight READ weight WRITE setWeight NOTIFY fieldsChanged)
    /// The username's message under its field after a save was tried; empty when it passes.
    Q_PROPERTY(QString usernameError READ usernameError NOTIFY usernameErrorChanged)
    Q_PROPERTY(int gender READ gender NOTIFY recordChanged)
    Q_PROPERTY(int experienceLevel READ experienceLevel NOTIFY recordChanged)
    Q_PROPERTY(bool useLbs READ useLbs NOTIFY unitsChanged)
    Q_PROPERTY(bool useInch READ useInch NOTIFY unitsChanged)
    Q_PROPERTY(QString heightHint READ heightHint NOTIFY unitsChanged)
    Q_PROPERTY(QString heightSuffix READ heightSuffix NOTIFY unitsChanged)
    Q_PROPERTY(int heightMaxLength READ heightMaxLength NOTIFY unitsChanged)
    Q_PROPERTY(QString weightSuffix READ weightSuffix NOTIFY unitsChanged)
    /// The picture to show: the one picked during this visit, else the record's; empty for the default.
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY recordChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY busyChanged)
public:
    struct Services {
        /// The record being edited; null once it is gone (signed out).
        std::function<User *()> user;
        /// Whether the record is the signed-in user's own.
        bool isCurrentUser = true;
        std::function<bool()> deviceUsesLbs;
        std::function<bool()> deviceUsesInch;
        std::function<void(bool)> setDeviceUsesLbs;
        std::function<void(bool)> setDeviceUsesInch;
        /// The local path of a picture from the gallery; none when cancelled.
        std::function<QFuture<std::optional<QString>>()> pickImage;
        /// Uploads the picture (behind its progress dialog) and answers its public address.
        std::function<QFuture<QString>(const QString &localPath)> uploadImage;
        /// Stores the signed-in user's record, or another user's under their uid (behind the progress
        /// dialog); settles once written.
        std::function<QFuture<void>()> saveCurrentUser;
        std::function<QFuture<void>(const std::string &uid, const User &user)> saveUser;
        std::function<void(const QString &title, const QString &error)> showError;
        std::function<void(const QString &message)> showSuccess;
    };

    explicit EditProfilePageViewModel(Services services, QObject *parent = nullptr);

    QString username() const { return m_username; }
    QString age() const { return m_age; }
    QString height() const { return m_height; }
    QString heightInch() const { return m_heightInch; }
    QString weight() const { return m_weight; }
    void setUsername(const QString &text);
    void setAge(const QString &text);
    void setHeight(const QString &text);
    void setHeightInch(const QString &text);
    void setWeight(const QString &text);
    QString usernameError() const { return m_usernameError; }
    int gender() const;
    int experienceLevel() const;
    bool useLbs() const { return m_services.deviceUsesLbs(); }
    bool useInch() const { return m_services.deviceUsesInch(); }
    QString heightHint() const;
    QString heightSuffix() const;
    int heightMaxLength() const { return useInch() ? 1 : 3; }
    QString weightSuffix() const;
    QString pictureUrl() const;
    bool canSave() const { return !m_busy; }

    /// The digits of the text, at most maxDigits of them: what a number field keeps of an edit.
    static QString digitsOnly(const QString &text, int maxDigits);
    /// The username's message, or empty when it passes: 3 to 30 characters.
    static QString validateUsername(const QString &username);

    Q_INVOKABLE void setGender(int gender);
    Q_INVOKABLE void setExperienceLevel(int level);
    /// Switches the weight unit, converting the number in the field; choosing the unit in use does nothing.
    Q_INVOKABLE void chooseWeightUnit(bool lbs);
    Q_INVOKABLE void chooseHeightUnit(bool inch);
    Q_INVOKABLE void pickImage();
    /// Validates, uploads a picked picture, stores the record and closes; one save at a time.
    Q_INVOKABLE void save();
    /// Closes without storing; the gender and experience chosen stay in the record in memory.
    Q_INVOKABLE void leave();

signals:
    void fieldsChanged();
    void usernameErrorChanged();
    void recordChanged();
    void unitsChanged();
    void busyChanged();
    /// The page closes: saved, or left.
    void closed();

private:
    void setBusy(bool busy);
    void store();
    void copyFieldsInto(User &user) const;

    Services m_services;
    QString m_username, m_age, m_height, m_heightInch, m_weight;
    QString m_usernameError;
    QString m_pickedPath;
    bool m_busy = false;
};

} // namespace movara
