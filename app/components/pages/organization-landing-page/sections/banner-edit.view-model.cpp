#include "components/pages/organization-landing-page/sections/banner-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"

namespace movara::landing {

LandingBannerEditPageViewModel::LandingBannerEditPageViewModel(LandingEditorServices services, std::string bannerId,
                                                               QObject *parent)
    : QObject(parent), m_frame(new LandingEditorFrame(std::move(services), this)), m_bannerId(std::move(bannerId))
{
    connect(m_frame, &LandingEditorFrame::changed, this, &LandingBannerEditPageViewModel::recordChanged);
}

OrganizationBannerSection *LandingBannerEditPageViewModel::banner()
{
    return findBanner(m_frame->page(), m_bannerId);
}

QString LandingBannerEditPageViewModel::imageUrl()
{
    const OrganizationBannerSection *record = banner();
    return record ? QString::fromStdString(record->imageUrl.value_or("")) : QString();
}

void LandingBannerEditPageViewModel::chooseImage()
{
    if (m_frame->uploading())
        return;
    m_frame->pickAndUploadImage("/organization/uploads/banner/", [this](const std::string &address) {
        if (OrganizationBannerSection *record = banner())
            record->imageUrl = address;
    });
}

void LandingBannerEditPageViewModel::removeImage()
{
    if (OrganizationBannerSection *record = banner()) {
        record->imageUrl.reset();
        emit recordChanged();
    }
}

void LandingBannerEditPageViewModel::save()
{
    m_frame->save(validateBanner(banner()), Texts::instance().organization()->landingEditor()->banner()->saved());
}

} // namespace movara::landing
