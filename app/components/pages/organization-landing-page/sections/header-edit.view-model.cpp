#include "components/pages/organization-landing-page/sections/header-edit.view-model.h"

#include "components/pages/organization-landing-page/location-choice.h"
#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/cta-edit.view-model.h"
#include "i18n/translations.generated.h"
#include "models/organization.model.h"
#include "utils/all-done.h"
#include "utils/when-done.h"

#include <QRegularExpression>
#include <QUrl>

namespace movara::landing {

namespace {

constexpr SocialNetwork kNetworks[] = {
    {"instagram", "instagram.com", "/"},
    {"linkedin", "linkedin.com", "/in/"},
    {"twitter", "x.com", "/"},
    {"facebook", "facebook.com", "/"},
};

std::optional<std::string> *socialField(OrganizationSocialLinks &links, const std::string &key)
{
    if (key == "instagram")
        return &links.instagram;
    if (key == "linkedin")
        return &links.linkedin;
    if (key == "twitter")
        return &links.twitter;
    if (key == "facebook")
        return &links.facebook;
    return nullptr;
}

auto *headerTexts()
{
    return Texts::instance().organization()->landingEditor()->header();
}

} // namespace

const SocialNetwork *socialNetwork(const QString &key)
{
    for (const SocialNetwork &network : kNetworks)
        if (key == QLatin1String(network.key))
            return &network;
    return nullptr;
}

std::optional<QString> stripSocialPrefix(const std::optional<std::string> &stored, const SocialNetwork &network)
{
    if (!stored || stored->empty())
        return std::nullopt;
    const std::string prefix = network.storedPrefix();
    if (stored->rfind(prefix, 0) == 0)
        return QString::fromStdString(stored->substr(prefix.size()));
    static const std::string www = "https://www.";
    if (stored->rfind(www, 0) == 0) {
        const std::string without = "https://" + stored->substr(www.size());
        if (without.rfind(prefix, 0) == 0)
            return QString::fromStdString(without.substr(prefix.size()));
    }
    return QString::fromStdString(*stored);
}

std::optional<std::string> buildSocialUrl(const SocialNetwork &network, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::string();
    if (!trimmed.startsWith(QLatin1String("http")))
        return network.storedPrefix() + trimmed.toStdString();
    // A pasted address is shown to visitors as a link: only the network's own host, and only over https.
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return std::nullopt;
    const QString host = url.host().toLower();
    const QString own = QLatin1String(network.host);
    const bool onNetwork = host == own || host == QLatin1String("www.") + own ||
                           (own == QLatin1String("x.com") && (host == "twitter.com" || host == "www.twitter.com"));
    if (!onNetwork || !url.userInfo().isEmpty() || url.port() != -1)
        return std::nullopt;
    url.setScheme(QStringLiteral("https"));
    return url.toString(QUrl::FullyEncoded).toStdString();
}

std::optional<QString> validateRequiredName(const QString &text)
{
    if (text.trimmed().isEmpty())
        return headerTexts()->nameRequired();
    return std::nullopt;
}

std::optional<QString> validateEmail(const QString &text)
{
    if (text.trimmed().isEmpty() || text.contains(QLatin1Char('@')))
        return std::nullopt;
    return headerTexts()->invalidEmail();
}

std::optional<QString> validatePhone(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    static const QRegularExpression separators(QStringLiteral("[\\s\\-()]"));
    static const QRegularExpression digits(QStringLiteral("^\\+?[0-9]+$"));
    QString rest = text;
    rest.remove(separators);
    if (rest.size() < 6)
        return headerTexts()->invalidPhone();
    if (!digits.match(rest).hasMatch())
        return headerTexts()->phoneCharacters();
    return std::nullopt;
}

LandingHeaderEditPageViewModel::LandingHeaderEditPageViewModel(LandingEditorServices services,
                                                               LandingOrganizationServices organization,
                                                               AssessmentFormChoiceServices forms,
                                                               AddressSearchServices search, QObject *parent)
    : QObject(parent), m_services(services), m_frame(new LandingEditorFrame(services, this)),
      m_basicInfo(new LandingBasicInfoEditPageViewModel(services, organization, this)), m_choice(nullptr),
      m_location(new LocationChoice(std::move(organization), std::move(search), std::nullopt, this))
{
    const std::optional<OrganizationLandingPage> &page = m_frame->page();
    m_choice = new AssessmentFormChoice(std::move(forms), page ? page->assessmentFormId : std::nullopt, this);
    m_name = m_basicInfo->name();
    const OrganizationContact *held = page && page->contact ? &*page->contact : nullptr;
    if (held) {
        m_email = QString::fromStdString(held->email.value_or(""));
        m_phone = QString::fromStdString(held->phone.value_or(""));
    }
    for (const SocialNetwork &network : kNetworks) {
        std::optional<std::string> stored;
        if (held && held->socialLinks) {
            OrganizationSocialLinks links = *held->socialLinks;
            stored = *socialField(links, network.key);
        }
        m_social.insert(QLatin1String(network.key), stripSocialPrefix(stored, network).value_or(QString()));
    }
    connect(m_frame, &LandingEditorFrame::changed, this, &LandingHeaderEditPageViewModel::recordChanged);
}

QString LandingHeaderEditPageViewModel::heroImageUrl()
{
    const std::optional<OrganizationLandingPage> &page = m_frame->page();
    return page ? QString::fromStdString(page->heroImageUrl.value_or("")) : QString();
}

OrganizationContact &LandingHeaderEditPageViewModel::contact()
{
    OrganizationLandingPage &page = m_frame->ensurePage();
    if (!page.contact)
        page.contact = OrganizationContact{};
    return *page.contact;
}

void LandingHeaderEditPageViewModel::setError(const QString &field, const std::optional<QString> &message)
{
    const QString shown = message.value_or(QString());
    if (m_errors.value(field).toString() == shown)
        return;
    if (shown.isEmpty())
        m_errors.remove(field);
    else
        m_errors.insert(field, shown);
    emit errorsChanged();
}

QString LandingHeaderEditPageViewModel::shownPrefix(const QString &key) const
{
    const SocialNetwork *network = socialNetwork(key);
    return network ? QLatin1String(network->host) + QLatin1String(network->path) : QString();
}

void LandingHeaderEditPageViewModel::setName(const QString &text)
{
    m_name = text;
    m_basicInfo->setName(text);
    setError(QStringLiteral("name"), validateRequiredName(text));
}

void LandingHeaderEditPageViewModel::setEmail(const QString &text)
{
    m_email = text;
    contact().email = text.toStdString();
    setError(QStringLiteral("email"), validateEmail(text));
}

void LandingHeaderEditPageViewModel::setPhone(const QString &text)
{
    m_phone = text;
    contact().phone = text.toStdString();
    setError(QStringLiteral("phone"), validatePhone(text));
}

void LandingHeaderEditPageViewModel::setSocial(const QString &key, const QString &text)
{
    const SocialNetwork *network = socialNetwork(key);
    if (!network)
        return;
    m_social.insert(key, text);
    const std::optional<std::string> address = buildSocialUrl(*network, text);
    setError(key, address ? std::nullopt : std::optional<QString>(headerTexts()->socialRefused()));
    if (!address)
        return; // the former address stays until the field holds one that can be stored
    OrganizationContact &held = contact();
    if (!held.socialLinks)
        held.socialLinks = OrganizationSocialLinks{};
    *socialField(*held.socialLinks, network->key) = *address;
}

void LandingHeaderEditPageViewModel::chooseHeroImage()
{
    if (m_frame->uploading())
        return;
    m_frame->pickAndUploadImage("/organization/uploads/hero/", [this](const std::string &address) {
        m_frame->ensurePage().heroImageUrl = address;
    });
}

void LandingHeaderEditPageViewModel::removeHeroImage()
{
    if (std::optional<OrganizationLandingPage> &page = m_frame->page())
        page->heroImageUrl.reset();
    emit recordChanged();
}

bool LandingHeaderEditPageViewModel::validateAll()
{
    setError(QStringLiteral("name"), validateRequiredName(m_name));
    setError(QStringLiteral("email"), validateEmail(m_email));
    setError(QStringLiteral("phone"), validatePhone(m_phone));
    // A social field keeps the message of its last edit; one never edited keeps its stored address.
    return m_errors.isEmpty();
}

void LandingHeaderEditPageViewModel::save()
{
    if (!validateAll())
        return;
    if (m_email.trimmed().isEmpty() && m_phone.trimmed().isEmpty()) {
        m_services.showMessage(Texts::instance().organization()->landingEditor()->contact()->emailOrPhone());
        return;
    }
    m_basicInfo->uploadPictures([this] {
        m_frame->ensurePage().assessmentFormId = m_choice->selectedId();
        const auto both = failedOnThrow([this] {
            return allDone({failedOnThrow([this] { return m_basicInfo->organizationServices().saveOrganization(); }),
                            failedOnThrow([this] { return m_services.saveLandingPage(); })});
        });
        whenDone(
            this, both,
            [this] {
                m_basicInfo->forgetPictures();
                m_services.showSuccess(headerTexts()->saved());
                m_services.close();
            },
            [this](const std::exception &) { m_basicInfo->failed(); });
    });
}

} // namespace movara::landing
