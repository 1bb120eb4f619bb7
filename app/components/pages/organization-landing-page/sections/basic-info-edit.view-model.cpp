#include "components/pages/organization-landing-page/sections/basic-info-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"
#include "models/organization.model.h"
#include "utils/when-done.h"

#include <QUrl>

#include <algorithm>

namespace movara::landing {

bool addTagTo(std::optional<std::vector<std::string>> &tags, const QString &text)
{
    if (text.isEmpty())
        return false;
    if (!tags)
        tags.emplace();
    tags->push_back(text.toStdString());
    return true;
}

void removeTagFrom(std::optional<std::vector<std::string>> &tags, const QString &text)
{
    if (!tags)
        return;
    const auto found = std::find(tags->begin(), tags->end(), text.toStdString());
    if (found != tags->end())
        tags->erase(found);
}

LandingBasicInfoEditPageViewModel::LandingBasicInfoEditPageViewModel(LandingEditorServices services,
                                                                     LandingOrganizationServices organization,
                                                                     QObject *parent)
    : QObject(parent), m_services(services), m_organization(std::move(organization)),
      m_frame(new LandingEditorFrame(std::move(services), this))
{
    if (const std::optional<Organization> held = m_organization.organization()) {
        m_name = QString::fromStdString(held->name.value_or(""));
        m_description = QString::fromStdString(held->descriptions.value_or(""));
    }
}

QStringList LandingBasicInfoEditPageViewModel::tags() const
{
    QStringList shown;
    if (const std::optional<Organization> held = m_organization.organization())
        for (const std::string &tag : held->tags.value_or(std::vector<std::string>{}))
            shown << QString::fromStdString(tag);
    return shown;
}

QString LandingBasicInfoEditPageViewModel::bannerSource() const
{
    if (m_banner)
        return QUrl::fromLocalFile(QString::fromStdString(m_banner->path)).toString();
    const std::optional<Organization> held = m_organization.organization();
    return held ? QString::fromStdString(held->bannerUrl.value_or("")) : QString();
}

QString LandingBasicInfoEditPageViewModel::logoSource() const
{
    if (m_logo)
        return QUrl::fromLocalFile(QString::fromStdString(m_logo->path)).toString();
    const std::optional<Organization> held = m_organization.organization();
    return held ? QString::fromStdString(held->logoUrl.value_or("")) : QString();
}

void LandingBasicInfoEditPageViewModel::setName(const QString &text)
{
    m_name = text;
    m_organization.changeOrganization([&text](Organization &record) { record.name = text.toStdString(); });
}

void LandingBasicInfoEditPageViewModel::setDescription(const QString &text)
{
    m_description = text;
    m_organization.changeOrganization([&text](Organization &record) { record.descriptions = text.toStdString(); });
}

bool LandingBasicInfoEditPageViewModel::addTag(const QString &text)
{
    if (!canAddTag(text))
        return false;
    m_organization.changeOrganization([&text](Organization &record) { addTagTo(record.tags, text); });
    emit recordChanged();
    return true;
}

void LandingBasicInfoEditPageViewModel::removeTag(const QString &text)
{
    m_organization.changeOrganization([&text](Organization &record) { removeTagFrom(record.tags, text); });
    emit recordChanged();
}

void LandingBasicInfoEditPageViewModel::pick(std::optional<PickedFile> &into)
{
    whenDone(
        this, m_services.pickImage(),
        [this, &into](const std::optional<PickedFile> &file) {
            if (!file)
                return;
            into = file;
            emit recordChanged();
        },
        [](const std::exception &) {});
}

void LandingBasicInfoEditPageViewModel::pickBanner()
{
    pick(m_banner);
}

void LandingBasicInfoEditPageViewModel::pickLogo()
{
    pick(m_logo);
}

void LandingBasicInfoEditPageViewModel::uploadPicked(const std::optional<PickedFile> &file, const QString &message,
                                                     std::function<void(Organization &, const std::string &)> write,
                                                     std::function<void()> next)
{
    if (!file) {
        next();
        return;
    }
    const std::string path = "/organization/uploads/" + pickedFileName(file->path);
    whenDone(
        this,
        failedOnThrow([&] { return m_organization.upload(QString::fromStdString(file->path), path, message); }),
        [this, write, next](const std::string &address) {
            m_organization.changeOrganization([&](Organization &record) { write(record, address); });
            next();
        },
        [this](const std::exception &) { failed(); });
}

void LandingBasicInfoEditPageViewModel::uploadPictures(std::function<void()> then)
{
    auto *texts = Texts::instance().organization()->landingEditor()->basicInfo();
    const auto logo = [this, texts, then] {
        uploadPicked(m_logo, texts->uploadingLogo(),
                     [](Organization &record, const std::string &address) { record.logoUrl = address; }, then);
    };
    uploadPicked(m_banner, texts->uploadingBanner(),
                 [](Organization &record, const std::string &address) { record.bannerUrl = address; }, logo);
}

void LandingBasicInfoEditPageViewModel::forgetPictures()
{
    m_banner.reset();
    m_logo.reset();
    emit recordChanged();
}

void LandingBasicInfoEditPageViewModel::save()
{
    uploadPictures([this] {
        whenDone(
            this, failedOnThrow([this] { return m_organization.saveOrganization(); }),
            [this] {
                forgetPictures();
                m_services.showSuccess(Texts::instance().organization()->landingEditor()->basicInfo()->saved());
            },
            [this](const std::exception &) { failed(); });
    });
}

void LandingBasicInfoEditPageViewModel::failed()
{
    m_services.showError(Texts::instance().organization()->landingEditor()->frame()->saveFailed());
    emit recordChanged();
}

} // namespace movara::landing
