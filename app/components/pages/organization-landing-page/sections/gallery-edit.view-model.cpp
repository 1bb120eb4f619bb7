#include "components/pages/organization-landing-page/sections/gallery-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"

namespace movara::landing {

LandingGalleryEditPageViewModel::LandingGalleryEditPageViewModel(LandingEditorServices services, std::string galleryId,
                                                                 QObject *parent)
    : LandingItemsEditor(std::move(services), parent), m_galleryId(std::move(galleryId))
{
    const OrganizationGallerySection *section = gallery();
    start(section ? QString::fromStdString(section->title.value_or("")) : QString());
    connect(items(), &LandingItemListModel::countChanged, this, &LandingGalleryEditPageViewModel::imagesChanged);
}

OrganizationGallerySection *LandingGalleryEditPageViewModel::gallery()
{
    return findGallery(m_frame->page(), m_galleryId);
}

QString LandingGalleryEditPageViewModel::imagesHeading()
{
    return Texts::instance().organization()->landingEditor()->gallery()->images(QString::number(itemCount()));
}

void LandingGalleryEditPageViewModel::addImages()
{
    m_frame->pickAndUploadImages(
        "/organization/uploads/gallery/", [this] { return gallery() != nullptr; },
        [this](const std::string &address) {
            if (!gallery())
                return;
            appendRow([this, &address] { gallery()->images.push_back(OrganizationGalleryImage{.url = address, .subtitle = {}}); });
        });
}

int LandingGalleryEditPageViewModel::itemCount()
{
    const OrganizationGallerySection *section = gallery();
    return section ? static_cast<int>(section->images.size()) : 0;
}

QVariantMap LandingGalleryEditPageViewModel::itemData(int row)
{
    const OrganizationGalleryImage &image = gallery()->images[static_cast<std::size_t>(row)];
    return {{QStringLiteral("url"), QString::fromStdString(image.url)},
            {QStringLiteral("subtitle"), QString::fromStdString(image.subtitle.value_or(""))}};
}

QString LandingGalleryEditPageViewModel::heading(int)
{
    return {};
}

void LandingGalleryEditPageViewModel::appendItem()
{
    // Images only come by upload (addItem picks them): an empty image is never added.
}

void LandingGalleryEditPageViewModel::eraseItem(int row)
{
    auto &images = gallery()->images;
    images.erase(images.begin() + row);
}

void LandingGalleryEditPageViewModel::writeField(int row, const QString &field, const QString &text)
{
    if (field == QLatin1String("subtitle"))
        gallery()->images[static_cast<std::size_t>(row)].subtitle = optionalText(text);
}

void LandingGalleryEditPageViewModel::writeSectionTitle(const QString &text)
{
    if (OrganizationGallerySection *section = gallery())
        section->title = optionalText(text);
}

std::optional<QString> LandingGalleryEditPageViewModel::validate()
{
    return validateGallery(gallery());
}

QString LandingGalleryEditPageViewModel::successText()
{
    return Texts::instance().organization()->landingEditor()->gallery()->saved();
}

} // namespace movara::landing
