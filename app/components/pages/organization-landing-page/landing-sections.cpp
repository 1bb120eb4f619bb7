#include "components/pages/organization-landing-page/landing-sections.h"

#include "i18n/translations.generated.h"

#include <algorithm>

namespace movara::landing {

namespace {

constexpr const char *kContent = "content_";
constexpr const char *kBanner = "banner_";
constexpr const char *kGallery = "gallery_";

/// The id after the prefix when the key has it.
std::optional<std::string> idAfter(const std::string &key, const char *prefix)
{
    const std::string p(prefix);
    if (key.size() < p.size() || key.compare(0, p.size(), p) != 0)
        return std::nullopt;
    return key.substr(p.size());
}

template <typename Record>
Record *findIn(std::optional<std::vector<Record>> &list, const std::string &id)
{
    if (!list)
        return nullptr;
    const auto found = std::find_if(list->begin(), list->end(), [&id](const Record &r) { return r.id == id; });
    return found == list->end() ? nullptr : &*found;
}

template <typename Record>
const Record *findIn(const std::optional<std::vector<Record>> &list, const std::string &id)
{
    return findIn(const_cast<std::optional<std::vector<Record>> &>(list), id);
}

template <typename Record> void eraseId(std::optional<std::vector<Record>> &list, const std::string &id)
{
    if (list)
        std::erase_if(*list, [&id](const Record &r) { return r.id == id; });
}

/// Drops the repeatable records the key names; false for a key of no repeatable kind.
bool eraseRepeatable(std::optional<OrganizationLandingPage> &page, const std::string &key)
{
    if (const auto id = idAfter(key, kContent)) {
        if (page)
            eraseId(page->contentSections, *id);
        return true;
    }
    if (const auto id = idAfter(key, kBanner)) {
        if (page)
            eraseId(page->bannerSections, *id);
        return true;
    }
    if (const auto id = idAfter(key, kGallery)) {
        if (page)
            eraseId(page->gallerySections, *id);
        return true;
    }
    return false;
}

template <typename Item, typename First, typename Second>
bool everyItemHas(const std::vector<Item> &items, First first, Second second)
{
    return std::all_of(items.begin(), items.end(),
                       [&](const Item &item) { return !isBlank(item.*first) && !isBlank(item.*second); });
}

/// The check of an item-list section: the empty-list message, else the item message for the first item
/// whose first or second field is blank.
template <typename Item, typename First, typename Second>
std::optional<QString> checkItems(const std::vector<Item> *items, First first, Second second, const QString &empty,
                                  const QString &itemMessage)
{
    if (!items || items->empty())
        return empty;
    if (!everyItemHas(*items, first, second))
        return itemMessage;
    return std::nullopt;
}

} // namespace

const std::vector<std::string> &defaultSectionOrder()
{
    static const std::vector<std::string> kOrder = {"services", "expertise", "testimonials", "faqs"};
    return kOrder;
}

std::vector<std::string> initialSectionOrder(const std::optional<OrganizationLandingPage> &page)
{
    if (page && page->sectionOrder && !page->sectionOrder->empty())
        return *page->sectionOrder;
    return defaultSectionOrder();
}

SectionTile sectionTile(const std::optional<OrganizationLandingPage> &page, const std::string &key)
{
    auto *texts = Texts::instance().organization()->landingEditor()->sections();
    if (key == "services")
        return {texts->servicesTitle(), texts->servicesSubtitle(), QStringLiteral("sell"), true};
    if (key == "expertise")
        return {texts->expertiseTitle(), texts->expertiseSubtitle(), QStringLiteral("workspace_premium"), true};
    if (key == "testimonials")
        return {texts->testimonialsTitle(), texts->testimonialsSubtitle(), QStringLiteral("format_quote"), true};
    if (key == "faqs")
        return {texts->faqsTitle(), texts->faqsSubtitle(), QStringLiteral("help_outline"), true};
    if (key == "certifications")
        return {texts->certificationsTitle(), texts->certificationsSubtitle(), QStringLiteral("school"), true};
    if (const auto id = idAfter(key, kContent)) {
        const OrganizationContentSection *content = page ? findIn(page->contentSections, *id) : nullptr;
        const QString title = content && !content->title.empty() ? QString::fromStdString(content->title)
                                                                 : texts->contentTitle();
        return {title, texts->contentSubtitle(), QStringLiteral("article"), true};
    }
    if (idAfter(key, kBanner))
        return {texts->bannerTitle(), texts->bannerSubtitle(), QStringLiteral("panorama"), true};
    if (const auto id = idAfter(key, kGallery)) {
        const OrganizationGallerySection *gallery = page ? findIn(page->gallerySections, *id) : nullptr;
        const QString title = gallery && gallery->title && !gallery->title->empty()
            ? QString::fromStdString(*gallery->title)
            : texts->galleryTitle();
        const qsizetype count = gallery ? static_cast<qsizetype>(gallery->images.size()) : 0;
        return {title, texts->imageCount(QString::number(count)), QStringLiteral("photo_library"), true};
    }
    return {};
}

std::vector<SectionOption> addSectionOptions(const std::vector<std::string> &order)
{
    std::vector<SectionOption> options;
    for (const char *single : {"services", "expertise", "testimonials", "faqs", "certifications"}) {
        if (std::find(order.begin(), order.end(), single) != order.end())
            continue;
        const SectionTile tile = sectionTile(std::nullopt, single);
        options.push_back({single, tile.title, tile.icon});
    }
    for (const auto &[option, key] : {std::pair{"content", "content_"}, std::pair{"banner", "banner_"},
                                      std::pair{"gallery", "gallery_"}}) {
        const SectionTile tile = sectionTile(std::nullopt, key);
        options.push_back({option, tile.title, tile.icon});
    }
    return options;
}

std::string addBlankSection(std::optional<OrganizationLandingPage> &page, const std::string &optionKey,
                            const std::string &id)
{
    const auto ensure = [&page]() -> OrganizationLandingPage & {
        if (!page)
            page = OrganizationLandingPage{};
        return *page;
    };
    if (optionKey == "content") {
        auto &list = ensure().contentSections;
        if (!list)
            list.emplace();
        list->push_back(OrganizationContentSection{.id = id, .title = {}, .subtitle = {}, .body = {}, .imageUrl = {}});
        return kContent + id;
    }
    if (optionKey == "banner") {
        auto &list = ensure().bannerSections;
        if (!list)
            list.emplace();
        list->push_back(OrganizationBannerSection{.id = id, .imageUrl = {}});
        return kBanner + id;
    }
    if (optionKey == "gallery") {
        auto &list = ensure().gallerySections;
        if (!list)
            list.emplace();
        list->push_back(OrganizationGallerySection{.id = id, .title = {}, .images = {}});
        return kGallery + id;
    }
    return optionKey;
}

bool isSectionValid(const std::optional<OrganizationLandingPage> &page, const std::string &key)
{
    if (!page)
        return false;
    if (key == "services")
        return page->services && page->services->productIds && !page->services->productIds->empty();
    if (key == "expertise")
        return !validateExpertise(page);
    if (key == "testimonials")
        return !validateTestimonials(page);
    if (key == "faqs")
        return !validateFaqs(page);
    if (key == "certifications")
        return !validateCertifications(page);
    if (const auto id = idAfter(key, kContent)) {
        const OrganizationContentSection *content = findIn(page->contentSections, *id);
        return content && !isBlank(content->title) && !isBlank(content->body);
    }
    if (const auto id = idAfter(key, kBanner))
        return !validateBanner(findIn(page->bannerSections, *id));
    if (const auto id = idAfter(key, kGallery))
        return !validateGallery(findIn(page->gallerySections, *id));
    return false;
}

void cleanUpSectionData(std::optional<OrganizationLandingPage> &page, const std::string &key)
{
    eraseRepeatable(page, key);
}

void removeSectionData(std::optional<OrganizationLandingPage> &page, const std::string &key)
{
    if (!page || eraseRepeatable(page, key))
        return;
    if (key == "services")
        page->services.reset();
    else if (key == "expertise")
        page->expertise.reset();
    else if (key == "testimonials")
        page->testimonials.reset();
    else if (key == "faqs")
        page->faqs.reset();
    else if (key == "certifications")
        page->certifications.reset();
}

void moveSection(std::vector<std::string> &order, int from, int to)
{
    const int size = static_cast<int>(order.size());
    if (from < 0 || from >= size)
        return;
    if (from < to)
        --to;
    to = std::clamp(to, 0, size - 1);
    std::string key = std::move(order[static_cast<std::size_t>(from)]);
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, std::move(key));
}

OrganizationBannerSection *findBanner(std::optional<OrganizationLandingPage> &page, const std::string &id)
{
    return page ? findIn(page->bannerSections, id) : nullptr;
}

OrganizationContentSection *findContent(std::optional<OrganizationLandingPage> &page, const std::string &id)
{
    return page ? findIn(page->contentSections, id) : nullptr;
}

OrganizationGallerySection *findGallery(std::optional<OrganizationLandingPage> &page, const std::string &id)
{
    return page ? findIn(page->gallerySections, id) : nullptr;
}

std::optional<QString> validateBanner(const OrganizationBannerSection *banner)
{
    if (!banner || !banner->imageUrl || banner->imageUrl->empty())
        return Texts::instance().organization()->landingEditor()->banner()->missingImage();
    return std::nullopt;
}

std::optional<QString> validateContent(const OrganizationContentSection *content)
{
    auto *texts = Texts::instance().organization()->landingEditor()->content();
    if (!content)
        return texts->notFound();
    if (isBlank(content->title))
        return texts->titleRequired();
    if (isBlank(content->body))
        return texts->bodyRequired();
    return std::nullopt;
}

std::optional<QString> validateGallery(const OrganizationGallerySection *gallery)
{
    if (!gallery || gallery->images.empty())
        return Texts::instance().organization()->landingEditor()->gallery()->missingImage();
    return std::nullopt;
}

std::optional<QString> validateCertifications(const std::optional<OrganizationLandingPage> &page)
{
    auto *texts = Texts::instance().organization()->landingEditor()->certifications();
    const auto *items = page && page->certifications ? &page->certifications->items : nullptr;
    if (!items || items->empty())
        return texts->empty();
    const bool named = std::all_of(items->begin(), items->end(),
                                   [](const OrganizationCertificationItem &item) { return !isBlank(item.name); });
    return named ? std::nullopt : std::optional<QString>(texts->missingName());
}

std::optional<QString> validateTestimonials(const std::optional<OrganizationLandingPage> &page)
{
    auto *texts = Texts::instance().organization()->landingEditor()->items();
    return checkItems(page && page->testimonials ? &page->testimonials->items : nullptr,
                      &OrganizationTestimonialItem::name, &OrganizationTestimonialItem::content,
                      texts->testimonialsEmpty(), texts->testimonialsItem());
}

std::optional<QString> validateExpertise(const std::optional<OrganizationLandingPage> &page)
{
    auto *texts = Texts::instance().organization()->landingEditor()->items();
    return checkItems(page && page->expertise ? &page->expertise->areas : nullptr, &OrganizationExpertiseArea::name,
                      &OrganizationExpertiseArea::description, texts->expertiseEmpty(), texts->expertiseItem());
}

std::optional<QString> validateFaqs(const std::optional<OrganizationLandingPage> &page)
{
    auto *texts = Texts::instance().organization()->landingEditor()->items();
    return checkItems(page && page->faqs ? &page->faqs->items : nullptr, &OrganizationFaqItem::question,
                      &OrganizationFaqItem::answer, texts->faqsEmpty(), texts->faqsItem());
}

bool isBlank(const std::string &text)
{
    return QString::fromStdString(text).trimmed().isEmpty();
}

std::optional<std::string> optionalText(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString());
}

std::string pickedFileName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

QString publicLandingAddress(const QString &baseAddress, const std::string &organizationId)
{
    QString base = baseAddress;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + QString::fromStdString(organizationId);
}

} // namespace movara::landing
