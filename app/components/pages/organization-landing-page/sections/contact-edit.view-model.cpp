#include "components/pages/organization-landing-page/sections/contact-edit.view-model.h"

#include "i18n/translations.generated.h"

namespace movara::landing {

namespace {

QString textOf(const std::optional<std::string> &value)
{
    return QString::fromStdString(value.value_or(""));
}

} // namespace

LandingContactEditPageViewModel::LandingContactEditPageViewModel(LandingEditorServices services, QObject *parent)
    : QObject(parent), m_frame(new LandingEditorFrame(std::move(services), this))
{
    const std::optional<OrganizationLandingPage> &page = m_frame->page();
    if (!page || !page->contact)
        return;
    const OrganizationContact &held = *page->contact;
    m_email = textOf(held.email);
    m_phone = textOf(held.phone);
    if (held.socialLinks) {
        m_instagram = textOf(held.socialLinks->instagram);
        m_linkedin = textOf(held.socialLinks->linkedin);
        m_twitter = textOf(held.socialLinks->twitter);
        m_facebook = textOf(held.socialLinks->facebook);
    }
}

OrganizationContact &LandingContactEditPageViewModel::contact()
{
    OrganizationLandingPage &page = m_frame->ensurePage();
    if (!page.contact)
        page.contact = OrganizationContact{};
    return *page.contact;
}

OrganizationSocialLinks &LandingContactEditPageViewModel::socialLinks()
{
    OrganizationContact &held = contact();
    if (!held.socialLinks)
        held.socialLinks = OrganizationSocialLinks{};
    return *held.socialLinks;
}

void LandingContactEditPageViewModel::setEmail(const QString &text)
{
    m_email = text;
    contact().email = text.toStdString();
}

void LandingContactEditPageViewModel::setPhone(const QString &text)
{
    m_phone = text;
    contact().phone = text.toStdString();
}

void LandingContactEditPageViewModel::setInstagram(const QString &text)
{
    m_instagram = text;
    socialLinks().instagram = text.toStdString();
}

void LandingContactEditPageViewModel::setLinkedin(const QString &text)
{
    m_linkedin = text;
    socialLinks().linkedin = text.toStdString();
}

void LandingContactEditPageViewModel::setTwitter(const QString &text)
{
    m_twitter = text;
    socialLinks().twitter = text.toStdString();
}

void LandingContactEditPageViewModel::setFacebook(const QString &text)
{
    m_facebook = text;
    socialLinks().facebook = text.toStdString();
}

std::optional<QString> LandingContactEditPageViewModel::validate() const
{
    if (m_email.trimmed().isEmpty() && m_phone.trimmed().isEmpty())
        return Texts::instance().organization()->landingEditor()->contact()->emailOrPhone();
    return std::nullopt;
}

void LandingContactEditPageViewModel::save()
{
    m_frame->save(validate(), Texts::instance().organization()->landingEditor()->contact()->saved());
}

} // namespace movara::landing
