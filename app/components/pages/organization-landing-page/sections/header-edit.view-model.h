#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"
#include "components/shared/maps/address-search.view-model.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara::landing {

class AssessmentFormChoice;
class LandingBasicInfoEditPageViewModel;
class LocationChoice;
struct AssessmentFormChoiceServices;
struct LandingOrganizationServices;

/// A social network the header links to: the stored address is its prefix followed by the handle.
struct SocialNetwork {
    const char *key;   ///< "instagram", "linkedin", "twitter" or "facebook"
    const char *host;  ///< the profile host, without "www."
    const char *path;  ///< what follows the host in the prefix: "/" or "/in/"
    std::string storedPrefix() const { return std::string("https://") + host + path; }
};
const SocialNetwork *socialNetwork(const QString &key);

/// What the field shows of a stored address: the handle after the prefix (with or without "www."),
/// else the address whole; none for an absent or empty one.
std::optional<QString> stripSocialPrefix(const std::optional<std::string> &stored, const SocialNetwork &network);
/// What is stored for the field's text: empty for a blank text, the prefix and the trimmed handle for a
/// handle, an address on the network's own host as https; none (refused) for any other address.
std::optional<std::string> buildSocialUrl(const SocialNetwork &network, const QString &text);

std::optional<QString> validateRequiredName(const QString &text);
std::optional<QString> validateEmail(const QString &text);
std::optional<QString> validatePhone(const QString &text);

/// The whole top of the landing page in one form: the organisation's pictures, texts, tags and place, the
/// landing page's hero picture, call to action and contact data. Save stores both records together.
class LandingHeaderEditPageViewModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/organization-landing-page/sections/basic-info-edit.view-model.h")
    Q_MOC_INCLUDE("components/pages/organization-landing-page/sections/cta-edit.view-model.h")
    Q_MOC_INCLUDE("components/pages/organization-landing-page/location-choice.h")
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LandingEditorFrame *frame READ frame CONSTANT)
    Q_PROPERTY(movara::landing::LandingBasicInfoEditPageViewModel *basicInfo READ basicInfo CONSTANT)
    Q_PROPERTY(movara::landing::AssessmentFormChoice *choice READ choice CONSTANT)
    Q_PROPERTY(movara::landing::LocationChoice *location READ location CONSTANT)
    Q_PROPERTY(QString heroImageUrl READ heroImageUrl NOTIFY recordChanged)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString phone READ phone CONSTANT)
    /// The social fields' texts as the editor opened, by network key.
    Q_PROPERTY(QVariantMap social READ social CONSTANT)
    /// A message per field that fails its rule ("name", "email", "phone" or a network key).
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
public:
    LandingHeaderEditPageViewModel(LandingEditorServices services, LandingOrganizationServices organization,
                                   AssessmentFormChoiceServices forms, AddressSearchServices search,
                                   QObject *parent = nullptr);

    LandingEditorFrame *frame() const { return m_frame; }
    LandingBasicInfoEditPageViewModel *basicInfo() const { return m_basicInfo; }
    AssessmentFormChoice *choice() const { return m_choice; }
    LocationChoice *location() const { return m_location; }
    QString heroImageUrl();
    QString email() const { return m_email; }
    QString phone() const { return m_phone; }
    QVariantMap social() const { return m_social; }
    QVariantMap errors() const { return m_errors; }

    /// The prefix the network's field shows before the handle: the host and path without "https://".
    Q_INVOKABLE QString shownPrefix(const QString &network) const;
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setEmail(const QString &text);
    Q_INVOKABLE void setPhone(const QString &text);
    Q_INVOKABLE void setSocial(const QString &network, const QString &text);
    Q_INVOKABLE void chooseHeroImage();
    Q_INVOKABLE void removeHeroImage();
    Q_INVOKABLE void save();

signals:
    void recordChanged();
    void errorsChanged();

private:
    OrganizationContact &contact();
    void setError(const QString &field, const std::optional<QString> &message);
    bool validateAll();

    LandingEditorServices m_services;
    LandingEditorFrame *m_frame;
    LandingBasicInfoEditPageViewModel *m_basicInfo;
    AssessmentFormChoice *m_choice;
    LocationChoice *m_location;
    QString m_name, m_email, m_phone;
    QVariantMap m_social;
    QVariantMap m_errors;
};

} // namespace movara::landing
