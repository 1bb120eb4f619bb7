#include "components/pages/organization-landing-page/sections/content-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"

namespace movara::landing {

LandingContentEditPageViewModel::LandingContentEditPageViewModel(LandingEditorServices services, std::string contentId,
                                                                 QObject *parent)
    : QObject(parent), m_frame(new LandingEditorFrame(std::move(services), this)), m_contentId(std::move(contentId))
{
    if (const OrganizationContentSection *record = content()) {
        m_title = QString::fromStdString(record->title);
        m_subtitle = QString::fromStdString(record->subtitle.value_or(""));
        m_body = QString::fromStdString(record->body);
    }
    connect(m_frame, &LandingEditorFrame::changed, this, &LandingContentEditPageViewModel::recordChanged);
}

OrganizationContentSection *LandingContentEditPageViewModel::content()
{
    return findContent(m_frame->page(), m_contentId);
}

void LandingContentEditPageViewModel::updateSection(const std::function<void(OrganizationContentSection &)> &change)
{
    if (OrganizationContentSection *record = content())
        change(*record);
}

QString LandingContentEditPageViewModel::imageUrl()
{
    const OrganizationContentSection *record = content();
    return record ? QString::fromStdString(record->imageUrl.value_or("")) : QString();
}

void LandingContentEditPageViewModel::setTitle(const QString &text)
{
    updateSection([&text](OrganizationContentSection &record) { record.title = text.toStdString(); });
}

void LandingContentEditPageViewModel::setSubtitle(const QString &text)
{
    updateSection([&text](OrganizationContentSection &record) { record.subtitle = optionalText(text); });
}

void LandingContentEditPageViewModel::setBody(const QString &text)
{
    updateSection([&text](OrganizationContentSection &record) { record.body = text.toStdString(); });
}

void LandingContentEditPageViewModel::chooseImage()
{
    if (m_frame->uploading())
        return;
    m_frame->pickAndUploadImage("/organization/uploads/content/", [this](const std::string &address) {
        updateSection([&address](OrganizationContentSection &record) { record.imageUrl = address; });
    });
}

void LandingContentEditPageViewModel::removeImage()
{
    updateSection([](OrganizationContentSection &record) { record.imageUrl.reset(); });
    emit recordChanged();
}

void LandingContentEditPageViewModel::save()
{
    m_frame->save(validateContent(content()), Texts::instance().organization()->landingEditor()->content()->saved());
}

} // namespace movara::landing
