#include "components/pages/organization-landing-page/sections/certifications-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"

namespace movara::landing {

LandingCertificationsEditPageViewModel::LandingCertificationsEditPageViewModel(LandingEditorServices services,
                                                                               QObject *parent)
    : LandingItemsEditor(std::move(services), parent)
{
    const auto &page = m_frame->page();
    start(page && page->certifications ? QString::fromStdString(page->certifications->title) : QString());
}

void LandingCertificationsEditPageViewModel::pickPicture(int row)
{
    const std::uint64_t key = rowKey(row);
    if (key == 0 || m_uploading.count(key))
        return;
    const auto refresh = [this, key] { items()->rowChanged(rowOf(key)); };
    m_frame->pickAndUpload(LandingEditorFrame::Upload{
        .folder = "/organization/uploads/certifications/",
        .started =
            [this, key, refresh](const PickedFile &) {
                m_uploading.insert(key);
                refresh();
            },
        .uploaded =
            [this, key](const std::string &address) {
                const int now = rowOf(key);
                if (now >= 0)
                    item(now).imageUrl = address;
            },
        .failed = {},
        .finished =
            [this, key, refresh] {
                m_uploading.erase(key);
                refresh();
            },
        .silent = false,
    });
}

int LandingCertificationsEditPageViewModel::itemCount()
{
    const auto &page = m_frame->page();
    return page && page->certifications ? static_cast<int>(page->certifications->items.size()) : 0;
}

OrganizationCertificationItem &LandingCertificationsEditPageViewModel::item(int row)
{
    return m_frame->page()->certifications->items[static_cast<std::size_t>(row)];
}

QVariantMap LandingCertificationsEditPageViewModel::itemData(int row)
{
    const OrganizationCertificationItem &certification = item(row);
    return {{QStringLiteral("name"), QString::fromStdString(certification.name)},
            {QStringLiteral("institution"), QString::fromStdString(certification.institution.value_or(""))},
            {QStringLiteral("year"), QString::fromStdString(certification.year.value_or(""))},
            {QStringLiteral("imageUrl"), QString::fromStdString(certification.imageUrl.value_or(""))},
            {QStringLiteral("uploading"), m_uploading.count(rowKey(row)) > 0}};
}

QString LandingCertificationsEditPageViewModel::heading(int row)
{
    return Texts::instance().organization()->landingEditor()->certifications()->card(QString::number(row + 1));
}

OrganizationCertifications &LandingCertificationsEditPageViewModel::ensureSection()
{
    OrganizationLandingPage &page = m_frame->ensurePage();
    if (!page.certifications)
        page.certifications = OrganizationCertifications{};
    return *page.certifications;
}

void LandingCertificationsEditPageViewModel::appendItem()
{
    ensureSection().items.push_back(OrganizationCertificationItem{});
}

void LandingCertificationsEditPageViewModel::eraseItem(int row)
{
    m_uploading.erase(rowKey(row));
    auto &items = m_frame->page()->certifications->items;
    items.erase(items.begin() + row);
}

void LandingCertificationsEditPageViewModel::writeField(int row, const QString &field, const QString &text)
{
    OrganizationCertificationItem &certification = item(row);
    if (field == QLatin1String("name"))
        certification.name = text.toStdString();
    else if (field == QLatin1String("institution"))
        certification.institution = optionalText(text);
    else if (field == QLatin1String("year"))
        certification.year = optionalText(text);
}

void LandingCertificationsEditPageViewModel::writeSectionTitle(const QString &text)
{
    ensureSection().title = text.toStdString();
}

std::optional<QString> LandingCertificationsEditPageViewModel::validate()
{
    return validateCertifications(m_frame->page());
}

QString LandingCertificationsEditPageViewModel::successText()
{
    return Texts::instance().organization()->landingEditor()->certifications()->saved();
}

} // namespace movara::landing
