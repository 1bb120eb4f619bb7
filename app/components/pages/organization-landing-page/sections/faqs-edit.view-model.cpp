#include "components/pages/organization-landing-page/sections/faqs-edit.view-model.h"

#include "components/pages/organization-landing-page/landing-sections.h"
#include "i18n/translations.generated.h"

namespace movara::landing {

LandingFaqsEditPageViewModel::LandingFaqsEditPageViewModel(LandingEditorServices services, QObject *parent)
    : LandingItemsEditor(std::move(services), parent)
{
    const auto &page = m_frame->page();
    start(page && page->faqs ? QString::fromStdString(page->faqs->title) : QString());
}

int LandingFaqsEditPageViewModel::itemCount()
{
    const auto &page = m_frame->page();
    return page && page->faqs ? static_cast<int>(page->faqs->items.size()) : 0;
}

QVariantMap LandingFaqsEditPageViewModel::itemData(int row)
{
    const OrganizationFaqItem &item = m_frame->page()->faqs->items[static_cast<std::size_t>(row)];
    return {{QStringLiteral("question"), QString::fromStdString(item.question)},
            {QStringLiteral("answer"), QString::fromStdString(item.answer)}};
}

QString LandingFaqsEditPageViewModel::heading(int row)
{
    return Texts::instance().organization()->landingEditor()->items()->faqCard(QString::number(row + 1));
}

OrganizationFaqs &LandingFaqsEditPageViewModel::ensureSection()
{
    OrganizationLandingPage &page = m_frame->ensurePage();
    if (!page.faqs)
        page.faqs = OrganizationFaqs{};
    return *page.faqs;
}

void LandingFaqsEditPageViewModel::appendItem()
{
    ensureSection().items.push_back(OrganizationFaqItem{});
}

void LandingFaqsEditPageViewModel::eraseItem(int row)
{
    auto &items = m_frame->page()->faqs->items;
    items.erase(items.begin() + row);
}

void LandingFaqsEditPageViewModel::writeField(int row, const QString &field, const QString &text)
{
    OrganizationFaqItem &item = m_frame->page()->faqs->items[static_cast<std::size_t>(row)];
    if (field == QLatin1String("question"))
        item.question = text.toStdString();
    else if (field == QLatin1String("answer"))
        item.answer = text.toStdString();
}

void LandingFaqsEditPageViewModel::writeSectionTitle(const QString &text)
{
    ensureSection().title = text.toStdString();
}

std::optional<QString> LandingFaqsEditPageViewModel::validate()
{
    return validateFaqs(m_frame->page());
}

QString LandingFaqsEditPageViewModel::successText()
{
    return Texts::instance().organization()->landingEditor()->items()->faqsSaved();
}

} // namespace movara::landing
