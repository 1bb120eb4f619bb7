#include "components/pages/organization-landing-page/sections/expertise-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::landing {

LandingExpertiseEditPageViewModel::LandingExpertiseEditPageViewModel(LandingEditorServices services,
                                                                     ChooseEmoji chooseEmoji, QObject *parent)
    : LandingItemsEditor(std::move(services), parent), m_chooseEmoji(std::move(chooseEmoji))
{
    const auto &page = m_frame->page();
    start(page && page->expertise ? QString::fromStdString(page->expertise->title) : QString());
}

void LandingExpertiseEditPageViewModel::pickEmoji(int row)
{
    const std::uint64_t key = rowKey(row);
    if (key == 0)
        return;
    whenDone(
        this, m_chooseEmoji(),
        [this, key](const std::optional<std::string> &emoji) {
            const int now = rowOf(key);
            if (!emoji || now < 0)
                return;
            area(now).icon = *emoji;
            items()->rowChanged(now);
        },
        [](const std::exception &) {});
}

void LandingExpertiseEditPageViewModel::removeIcon(int row)
{
    if (row < 0 || row >= itemCount())
        return;
    area(row).icon.reset();
    items()->rowChanged(row);
}

int LandingExpertiseEditPageViewModel::itemCount()
{
    const auto &page = m_frame->page();
    return page && page->expertise ? static_cast<int>(page->expertise->areas.size()) : 0;
}

OrganizationExpertiseArea &LandingExpertiseEditPageViewModel::area(int row)
{
    return m_frame->page()->expertise->areas[static_cast<std::size_t>(row)];
}

QVariantMap LandingExpertiseEditPageViewModel::itemData(int row)
{
    const OrganizationExpertiseArea &item = area(row);
    const QString icon = QString::fromStdString(item.icon.value_or(""));
    return {{QStringLiteral("name"), QString::fromStdString(item.name)},
            {QStringLiteral("description"), QString::fromStdString(item.description)},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("hasIcon"), !icon.isEmpty()}};
}

QString LandingExpertiseEditPageViewModel::heading(int row)
{
    return Texts::instance().organization()->landingEditor()->items()->expertiseCard(QString::number(row + 1));
}

OrganizationExpertise &LandingExpertiseEditPageViewModel::ensureSection()
{
    OrganizationLandingPage &page = m_frame->ensurePage();
    if (!page.expertise)
        page.expertise = OrganizationExpertise{};
    return *page.expertise;
}

void LandingExpertiseEditPageViewModel::appendItem()
{
    ensureSection().areas.push_back(OrganizationExpertiseArea{});
}

void LandingExpertiseEditPageViewModel::eraseItem(int row)
{
    auto &areas = m_frame->page()->expertise->areas;
    areas.erase(areas.begin() + row);
}

void LandingExpertiseEditPageViewModel::writeField(int row, const QString &field, const QString &text)
{
    if (field == QLatin1String("name"))
        area(row).name = text.toStdString();
    else if (field == QLatin1String("description"))
        area(row).description = text.toStdString();
}

void LandingExpertiseEditPageViewModel::writeSectionTitle(const QString &text)
{
    ensureSection().title = text.toStdString();
}

std::optional<QString> LandingExpertiseEditPageViewModel::validate()
{
    return validateExpertise(m_frame->page());
}

QString LandingExpertiseEditPageViewModel::successText()
{
    return Texts::instance().organization()->landingEditor()->items()->expertiseSaved();
}

} // namespace movara::landing
