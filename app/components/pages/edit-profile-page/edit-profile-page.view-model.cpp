#include "components/pages/edit-profile-page/edit-profile-page.view-model.h"

#include "components/pages/edit-profile-page/profile-units.h"
#include "components/shared/first-login/first-login-dialog.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QUrl>

namespace movara {

namespace {

QString numberText(std::optional<int64_t> value)
{
    return value ? QString::number(*value) : QString();
}

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

EditProfilePageViewModel::EditProfilePageViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    const User *user = m_services.user();
    if (!user)
        return;
    m_username = user->username ? QString::fromStdString(*user->username) : QString();
    m_age = numberText(user->age);

    // The record says in which units it was stored; the fields show the device's. A record without the
    // flags is shown as stored.
    std::optional<int64_t> weight = user->weight;
    if (weight && user->useLbs.has_value() && *user->useLbs != useLbs())
        weight = useLbs() ? profile::kilogramsToPounds(*weight) : profile::poundsToKilograms(*weight);
    m_weight = numberText(weight);

    std::optional<int64_t> height = user->height;
    std::optional<int64_t> inches = user->heightInch;
    if (height && user->useInch.has_value() && *user->useInch != useInch()) {
        if (useInch()) {
            const auto converted = profile::centimetresToFeetInches(*height);
            height = converted.feet;
            inches = converted.inches;
        } else {
            height = profile::feetInchesToCentimetres(*height, inches.value_or(0));
            inches.reset();
        }
    }
    m_height = numberText(height);
    m_heightInch = numberText(inches);
}

void EditProfilePageViewModel::setUsername(const QString &text)
{
    if (text == m_username)
        return;
    m_username = text;
    emit fieldsChanged();
}

void EditProfilePageViewModel::setAge(const QString &edited)
{
    const QString text = digitsOnly(edited, 2);
    if (text == m_age)
        return;
    m_age = text;
    emit fieldsChanged();
}

void EditProfilePageViewModel::setHeight(const QString &edited)
{
    const QString text = digitsOnly(edited, heightMaxLength());
    if (text == m_height)
        return;
    m_height = text;
    emit fieldsChanged();
}

void EditProfilePageViewModel::setHeightInch(const QString &edited)
{
    const QString text = digitsOnly(edited, 2);
    if (text == m_heightInch)
        return;
    m_heightInch = text;
    emit fieldsChanged();
}

void EditProfilePageViewModel::setWeight(const QString &edited)
{
    const QString text = digitsOnly(edited, 3);
    if (text == m_weight)
        return;
    m_weight = text;
    emit fieldsChanged();
}

int EditProfilePageViewModel::gender() const
{
    const User *user = m_services.user();
    return user && user->gender ? static_cast<int>(*user->gender) : -1;
}

int EditProfilePageViewModel::experienceLevel() const
{
    const User *user = m_services.user();
    return user && user->experienceLevel ? static_cast<int>(*user->experienceLevel) : -1;
}

QString EditProfilePageViewModel::heightHint() const
{
    auto *texts = Texts::instance().questionnaire()->userData();
    return useInch() ? texts->feet() : texts->height();
}

QString EditProfilePageViewModel::heightSuffix() const
{
    auto *texts = Texts::instance().questionnaire()->userData();
    return useInch() ? texts->feet() : texts->cm();
}

QString EditProfilePageViewModel::weightSuffix() const
{
    auto *texts = Texts::instance().questionnaire()->userData();
    return useLbs() ? texts->lbSuffix() : texts->kgSuffix();
}

QString EditProfilePageViewModel::pictureUrl() const
{
    if (!m_pickedPath.isEmpty())
        return QUrl::fromLocalFile(m_pickedPath).toString();
    const User *user = m_services.user();
    return user && user->userImageUrl ? QString::fromStdString(*user->userImageUrl) : QString();
}

QString EditProfilePageViewModel::digitsOnly(const QString &text, int maxDigits)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < maxDigits)
            digits.append(c);
    }
    return digits;
}

QString EditProfilePageViewModel::validateUsername(const QString &username)
{
    // The same rule as the welcome dialog's, where a new user first picks the name.
    return FirstLoginDialogViewModel::validateUsername(username).value_or(QString());
}

void EditProfilePageViewModel::setGender(int gender)
{
    if (User *user = m_services.user()) {
        user->gender = gender;
        emit recordChanged();
    }
}

void EditProfilePageViewModel::setExperienceLevel(int level)
{
    if (User *user = m_services.user()) {
        user->experienceLevel = level;
        emit recordChanged();
    }
}

void EditProfilePageViewModel::chooseWeightUnit(bool lbs)
{
    if (lbs == useLbs())
        return;
    if (const auto value = profile::wholeNumber(m_weight))
        m_weight = QString::number(lbs ? profile::kilogramsToPounds(*value) : profile::poundsToKilograms(*value));
    m_services.setDeviceUsesLbs(lbs);
    emit fieldsChanged();
    emit unitsChanged();
}

void EditProfilePageViewModel::chooseHeightUnit(bool inch)
{
    if (inch == useInch())
        return;
    if (const auto value = profile::wholeNumber(m_height)) {
        if (inch) {
            const auto converted = profile::centimetresToFeetInches(*value);
            m_height = QString::number(converted.feet);
            m_heightInch = QString::number(converted.inches);
        } else {
            m_height = QString::number(profile::feetInchesToCentimetres(*value, profile::wholeNumber(m_heightInch).value_or(0)));
        }
    }
    m_services.setDeviceUsesInch(inch);
    emit fieldsChanged();
    emit unitsChanged();
}

void EditProfilePageViewModel::pickImage()
{
    whenDone(
        this, m_services.pickImage(),
        [this](const std::optional<QString> &path) {
            if (!path)
                return;
            m_pickedPath = *path;
            emit recordChanged();
        },
        [](const std::exception &error) { log().warning(std::string("No picture was picked: ") + error.what()); });
}

void EditProfilePageViewModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void EditProfilePageViewModel::save()
{
    if (m_busy)
        return;
    const QString error = validateUsername(m_username);
    if (error != m_usernameError) {
        m_usernameError = error;
        emit usernameErrorChanged();
    }
    if (!error.isEmpty())
        return;
    setBusy(true);
    if (m_pickedPath.isEmpty()) {
        store();
        return;
    }
    whenDone(
        this, m_services.uploadImage(m_pickedPath),
        [this](const QString &address) {
            if (User *user = m_services.user())
                user->userImageUrl = address.toStdString();
            m_pickedPath.clear();
            emit recordChanged();
            store();
        },
        [this](const std::exception &failure) {
            log().warning(std::string("The profile picture was not uploaded: ") + failure.what());
            m_services.showError(Texts::instance().app()->editProfilePage()->uploadError(), errorText(failure));
            store();
        });
}

void EditProfilePageViewModel::leave()
{
    emit closed();
}

void EditProfilePageViewModel::copyFieldsInto(User &user) const
{
    user.username = m_username.toStdString();
    user.age = profile::wholeNumber(m_age);
    user.weight = profile::wholeNumber(m_weight);
    user.height = profile::wholeNumber(m_height);
    user.heightInch = useInch() ? profile::wholeNumber(m_heightInch) : std::nullopt;
    user.useInch = useInch();
    user.useLbs = useLbs();
}

void EditProfilePageViewModel::store()
{
    const auto failed = [this](const std::exception &failure) {
        log().warning(std::string("The profile was not saved: ") + failure.what());
        setBusy(false);
        m_services.showError(Texts::instance().app()->editProfilePage()->profileUpdateError(), errorText(failure));
    };
    User *user = m_services.user();
    if (!user) {
        failed(std::runtime_error("No User Data"));
        return;
    }
    copyFieldsInto(*user);
    QFuture<void> write = m_services.isCurrentUser ? m_services.saveCurrentUser() : m_services.saveUser(user->uid, *user);
    whenDone(
        this, write,
        [this] {
            setBusy(false);
            emit closed();
            m_services.showSuccess(Texts::instance().app()->editProfilePage()->profileUpdated());
        },
        failed);
}

} // namespace movara
