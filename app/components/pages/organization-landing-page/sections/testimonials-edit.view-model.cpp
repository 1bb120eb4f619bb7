#include "components/pages/organization-landing-page/sections/testimonials-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"

#include <QUrl>

#include <charconv>

namespace movara::landing {

namespace {

QString pictureSource(const std::string &localFile, const std::optional<std::string> &address)
{
    if (!localFile.empty())
        return QUrl::fromLocalFile(QString::fromStdString(localFile)).toString();
    return QString::fromStdString(address.value_or(""));
}

} // namespace

LandingTestimonialsEditPageViewModel::LandingTestimonialsEditPageViewModel(LandingEditorServices services, QObject *parent)
    : LandingItemsEditor(std::move(services), parent)
{
    const auto &page = m_frame->page();
    start(page && page->testimonials ? QString::fromStdString(page->testimonials->title) : QString());
}

std::optional<int64_t> LandingTestimonialsEditPageViewModel::ratingOf(const QString &text)
{
    std::string digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.push_back(static_cast<char>(c.unicode()));
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

void LandingTestimonialsEditPageViewModel::pickPicture(int row, bool progress)
{
    const std::uint64_t key = rowKey(row);
    if (key == 0)
        return;
    Picture &picture = progress ? picturesOf(row).progress : picturesOf(row).profile;
    if (picture.uploading)
        return;
    const auto pictureOf = [this, key, progress]() -> Picture * {
        const auto found = m_pictures.find(key);
        if (found == m_pictures.end())
            return nullptr;
        return progress ? &found->second.progress : &found->second.profile;
    };
    const auto refresh = [this, key] { items()->rowChanged(rowOf(key)); };
    m_frame->pickAndUpload(LandingEditorFrame::Upload{
        .folder = progress ? "/organization/uploads/testimonials/progress_" : "/organization/uploads/testimonials/",
        .started =
            [pictureOf, refresh](const PickedFile &file) {
                if (Picture *p = pictureOf()) {
                    p->localFile = file.path;
                    p->uploading = true;
                }
                refresh();
            },
        .uploaded =
            [this, key, progress](const std::string &address) {
                const int now = rowOf(key);
                if (now < 0)
                    return;
                (progress ? item(now).progressImageUrl : item(now).imageUrl) = address;
            },
        .failed =
            [pictureOf] {
                if (Picture *p = pictureOf())
                    p->localFile.clear();
            },
        .finished =
            [pictureOf, refresh] {
                if (Picture *p = pictureOf())
                    p->uploading = false;
                refresh();
            },
        .silent = true,
    });
}

void LandingTestimonialsEditPageViewModel::clearPicture(int row, bool progress)
{
    if (row < 0 || row >= itemCount())
        return;
    (progress ? item(row).progressImageUrl : item(row).imageUrl).reset();
    (progress ? picturesOf(row).progress : picturesOf(row).profile).localFile.clear();
    items()->rowChanged(row);
}

int LandingTestimonialsEditPageViewModel::itemCount()
{
    const auto &page = m_frame->page();
    return page && page->testimonials ? static_cast<int>(page->testimonials->items.size()) : 0;
}

OrganizationTestimonialItem &LandingTestimonialsEditPageViewModel::item(int row)
{
    return m_frame->page()->testimonials->items[static_cast<std::size_t>(row)];
}

LandingTestimonialsEditPageViewModel::CardPictures &LandingTestimonialsEditPageViewModel::picturesOf(int row)
{
    return m_pictures[rowKey(row)];
}

QVariantMap LandingTestimonialsEditPageViewModel::itemData(int row)
{
    auto *texts = Texts::instance().organization()->landingEditor();
    const OrganizationTestimonialItem &testimonial = item(row);
    const CardPictures pictures = picturesOf(row);
    const auto hint = [texts](const Picture &picture, const QString &idle) {
        return picture.uploading ? texts->frame()->uploading() : idle;
    };
    return {{QStringLiteral("name"), QString::fromStdString(testimonial.name)},
            {QStringLiteral("role"), QString::fromStdString(testimonial.role.value_or(""))},
            {QStringLiteral("content"), QString::fromStdString(testimonial.content)},
            {QStringLiteral("rating"), testimonial.rating ? QString::number(*testimonial.rating) : QString()},
            {QStringLiteral("profileSource"), pictureSource(pictures.profile.localFile, testimonial.imageUrl)},
            {QStringLiteral("progressSource"), pictureSource(pictures.progress.localFile, testimonial.progressImageUrl)},
            {QStringLiteral("profileUploading"), pictures.profile.uploading},
            {QStringLiteral("progressUploading"), pictures.progress.uploading},
            {QStringLiteral("hasProfile"), testimonial.imageUrl && !testimonial.imageUrl->empty()},
            {QStringLiteral("hasProgress"), testimonial.progressImageUrl && !testimonial.progressImageUrl->empty()},
            {QStringLiteral("profileHint"), hint(pictures.profile, texts->items()->profileHint())},
            {QStringLiteral("progressHint"), hint(pictures.progress, texts->items()->progressHint())}};
}

QString LandingTestimonialsEditPageViewModel::heading(int row)
{
    return Texts::instance().organization()->landingEditor()->items()->testimonialCard(QString::number(row + 1));
}

OrganizationTestimonials &LandingTestimonialsEditPageViewModel::ensureSection()
{
    OrganizationLandingPage &page = m_frame->ensurePage();
    if (!page.testimonials)
        page.testimonials = OrganizationTestimonials{};
    return *page.testimonials;
}

void LandingTestimonialsEditPageViewModel::appendItem()
{
    ensureSection().items.push_back(OrganizationTestimonialItem{});
}

void LandingTestimonialsEditPageViewModel::eraseItem(int row)
{
    m_pictures.erase(rowKey(row));
    auto &items = m_frame->page()->testimonials->items;
    items.erase(items.begin() + row);
}

void LandingTestimonialsEditPageViewModel::writeField(int row, const QString &field, const QString &text)
{
    OrganizationTestimonialItem &testimonial = item(row);
    if (field == QLatin1String("name"))
        testimonial.name = text.toStdString();
    else if (field == QLatin1String("role"))
        testimonial.role = text.toStdString(); // an emptied role stays an empty text
    else if (field == QLatin1String("content"))
        testimonial.content = text.toStdString();
    else if (field == QLatin1String("rating"))
        testimonial.rating = ratingOf(text);
}

void LandingTestimonialsEditPageViewModel::writeSectionTitle(const QString &text)
{
    ensureSection().title = text.toStdString();
}

std::optional<QString> LandingTestimonialsEditPageViewModel::validate()
{
    return validateTestimonials(m_frame->page());
}

QString LandingTestimonialsEditPageViewModel::successText()
{
    return Texts::instance().organization()->landingEditor()->items()->testimonialsSaved();
}

} // namespace movara::landing
