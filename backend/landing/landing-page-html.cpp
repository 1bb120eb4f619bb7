#include "backend/landing/landing-page-html.h"

#include "backend/media/media-address.h"
#include "backend/media/media-store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <tuple>
#include <set>
#include <vector>

namespace movara::backend::landing {

namespace {

/// Sections shown when the page names no order of its own, as the editor lists them.
const std::vector<std::string> kDefaultOrder = {"services", "expertise", "testimonials", "faqs"};

constexpr const char *kStyle =
    "body{margin:0;font-family:sans-serif;color:#1d1d1f;background:#f6f6f8;line-height:1.5}"
    "header,section,footer{max-width:960px;margin:0 auto;padding:24px}"
    "header{text-align:center}.banner{width:100%;max-height:320px;object-fit:cover;display:block}"
    ".logo{width:96px;height:96px;border-radius:50%;object-fit:cover}"
    ".text{white-space:pre-line}.tags{list-style:none;padding:0}.tags li{display:inline-block;margin:4px;"
    "padding:2px 12px;border-radius:12px;background:#e3e3ea}"
    ".cards{display:grid;grid-template-columns:repeat(auto-fit,minmax(240px,1fr));gap:16px}"
    ".card{background:#fff;border-radius:12px;padding:16px}.highlighted{outline:2px solid #3b5bdb}"
    ".card img,.content img,.gallery img{max-width:100%;border-radius:8px}"
    ".gallery{display:grid;grid-template-columns:repeat(auto-fit,minmax(200px,1fr));gap:12px}"
    ".cta{display:inline-block;padding:8px 16px;border-radius:8px;background:#3b5bdb;color:#fff;text-decoration:none}"
    ".rating{color:#e8a200}details{background:#fff;border-radius:8px;padding:12px;margin:8px 0}"
    "summary{font-weight:bold;cursor:pointer}footer{text-align:center}footer a{margin:0 8px}";

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// The member's text when it is a text with more than blanks in it.
const std::string *textOf(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string() || isBlank(found->get_ref<const std::string &>()))
        return nullptr;
    return &found->get_ref<const std::string &>();
}

const Json *objectOf(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? &*found : nullptr;
}

/// The member's list; an empty one for anything else.
const Json &listOf(const Json &object, const char *key)
{
    static const Json kNone = Json::array();
    if (!object.is_object())
        return kNone;
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : kNone;
}

/// The object of the list whose "id" is id.
const Json *withId(const Json &list, const std::string &id)
{
    for (const Json &item : list)
        if (item.is_object() && item.contains("id") && item["id"] == id)
            return &item;
    return nullptr;
}

/// A web address a visitor may follow: http or https with a host, no blanks or control characters.
std::optional<std::string> webLink(std::string_view address)
{
    if (std::any_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
        return std::nullopt;
    for (std::string_view scheme : {"https://", "http://"}) {
        if (address.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), address.begin(),
                                                         [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; }))
            return std::string(address);
    }
    return std::nullopt;
}

/// The page as it is written: elements open and close in order; every text passes htmlEscaped.
class PageWriter {
public:
    explicit PageWriter(const std::string &mediaBase) : m_base(mediaBase) {}

    void raw(std::string_view markup) { m_out += markup; }
    void open(const char *tag, const char *cssClass = nullptr)
    {
        m_out += '<';
        m_out += tag;
        if (cssClass) {
            m_out += " class=\"";
            m_out += cssClass;
            m_out += '"';
        }
        m_out += '>';
    }
    void close(const char *tag)
    {
        m_out += "</";
        m_out += tag;
        m_out += '>';
    }
    void text(std::string_view text) { m_out += htmlEscaped(text); }
    /// An element holding the text; nothing when there is no text.
    void element(const char *tag, const std::string *text, const char *cssClass = nullptr)
    {
        if (!text)
            return;
        open(tag, cssClass);
        this->text(*text);
        close(tag);
    }
    bool canShow(const std::string &stored) const { return landingPictureAddress(stored, m_base).has_value(); }
    /// The picture of an address the page may show; nothing for any other.
    void picture(const std::string *stored, const char *cssClass, const std::string *alt = nullptr)
    {
        const std::optional<std::string> address = stored ? landingPictureAddress(*stored, m_base) : std::nullopt;
        if (!address)
            return;
        m_out += "<img";
        if (cssClass) {
            m_out += " class=\"";
            m_out += cssClass;
            m_out += '"';
        }
        m_out += " src=\"" + htmlEscaped(*address) + "\" alt=\"" + (alt ? htmlEscaped(*alt) : std::string()) + "\">";
    }
    void link(const std::string &address, std::string_view text, const char *cssClass = nullptr)
    {
        m_out += "<a";
        if (cssClass) {
            m_out += " class=\"";
            m_out += cssClass;
            m_out += '"';
        }
        m_out += " href=\"" + htmlEscaped(address) + "\" rel=\"noopener noreferrer\">";
        this->text(text);
        m_out += "</a>";
    }
    void openSection(const char *cssClass, const std::string *title)
    {
        open("section", cssClass);
        element("h2", title);
    }

    std::string take() { return std::move(m_out); }

private:
    const std::string &m_base;
    std::string m_out;
};

void writeHeader(PageWriter &page, const Json &organization, const Json &landingPage)
{
    page.picture(textOf(organization, "bannerUrl"), "banner");
    page.open("header");
    page.picture(textOf(organization, "logoUrl"), "logo", textOf(organization, "name"));
    page.element("h1", textOf(organization, "name"));
    page.element("p", textOf(organization, "descriptions"), "text");
    const Json &tags = listOf(organization, "tags");
    if (std::any_of(tags.begin(), tags.end(), [](const Json &tag) { return tag.is_string() && !isBlank(tag.get_ref<const std::string &>()); })) {
        page.open("ul", "tags");
        for (const Json &tag : tags)
            if (tag.is_string() && !isBlank(tag.get_ref<const std::string &>()))
                page.element("li", &tag.get_ref<const std::string &>());
        page.close("ul");
    }
    page.element("p", textOf(organization, "address"), "address");
    page.picture(textOf(landingPage, "heroImageUrl"), "hero");
    page.close("header");
}

void writeServices(PageWriter &page, const Json &services)
{
    page.openSection("services", textOf(services, "title"));
    page.element("p", textOf(services, "description"), "text");
    page.open("div", "cards");
    for (const Json &tier : listOf(services, "tiers")) {
        if (!tier.is_object())
            continue;
        page.open("div", tier.contains("highlighted") && tier["highlighted"] == true ? "card tier highlighted" : "card tier");
        page.element("h3", textOf(tier, "name"));
        if (const std::string *price = textOf(tier, "price")) {
            page.open("p", "price");
            page.text(*price);
            if (const std::string *period = textOf(tier, "period")) {
                page.text(" / ");
                page.text(*period);
            }
            page.close("p");
        }
        page.element("p", textOf(tier, "description"), "text");
        const Json &features = listOf(tier, "features");
        if (!features.empty()) {
            page.open("ul", "features");
            for (const Json &feature : features)
                if (feature.is_string())
                    page.element("li", &feature.get_ref<const std::string &>());
            page.close("ul");
        }
        const std::string *ctaText = textOf(tier, "ctaText");
        const std::string *ctaLink = textOf(tier, "ctaLink");
        if (const auto link = ctaLink ? webLink(*ctaLink) : std::nullopt; link && ctaText)
            page.link(*link, *ctaText, "cta");
        page.close("div");
    }
    page.close("div");
    page.close("section");
}

/// A titled section of cards, one for each object of the items, each written by writeCard inside its tag.
template <typename WriteCard>
void writeCardSection(PageWriter &page, const Json &section, const char *cssClass, const Json &items, const char *cardTag,
                      WriteCard writeCard)
{
    page.openSection(cssClass, textOf(section, "title"));
    page.open("div", "cards");
    for (const Json &item : items) {
        if (!item.is_object())
            continue;
        page.open(cardTag, "card");
        writeCard(item);
        page.close(cardTag);
    }
    page.close("div");
    page.close("section");
}

void writeExpertise(PageWriter &page, const Json &expertise)
{
    // The editor writes "areas"; older records hold "items".
    const Json &areas = expertise.contains("areas") ? listOf(expertise, "areas") : listOf(expertise, "items");
    writeCardSection(page, expertise, "expertise", areas, "div", [&page](const Json &area) {
        page.element("span", textOf(area, "icon"), "icon");
        page.element("h3", textOf(area, "name"));
        page.element("p", textOf(area, "description"), "text");
    });
}

void writeTestimonials(PageWriter &page, const Json &testimonials)
{
    writeCardSection(page, testimonials, "testimonials", listOf(testimonials, "items"), "figure", [&page](const Json &item) {
        page.picture(textOf(item, "imageUrl"), "portrait", textOf(item, "name"));
        page.element("blockquote", textOf(item, "content"), "text");
        if (item.contains("rating") && item["rating"].is_number()) {
            const int stars = std::clamp(static_cast<int>(item["rating"].get<double>() + 0.5), 0, 5);
            std::string shown;
            for (int n = 0; n < 5; ++n)
                shown += n < stars ? "\u2605" : "\u2606";
            page.element("p", &shown, "rating");
        }
        page.open("figcaption");
        page.element("strong", textOf(item, "name"));
        if (const std::string *role = textOf(item, "role")) {
            page.text(" \u00b7 ");
            page.text(*role);
        }
        page.close("figcaption");
        page.picture(textOf(item, "progressImageUrl"), "progress");
    });
}

void writeFaqs(PageWriter &page, const Json &faqs)
{
    page.openSection("faqs", textOf(faqs, "title"));
    for (const Json &item : listOf(faqs, "items")) {
        if (!textOf(item, "question"))
            continue;
        page.open("details");
        page.element("summary", textOf(item, "question"));
        page.element("p", textOf(item, "answer"), "text");
        page.close("details");
    }
    page.close("section");
}

void writeCertifications(PageWriter &page, const Json &certifications)
{
    writeCardSection(page, certifications, "certifications", listOf(certifications, "items"), "div", [&page](const Json &item) {
        page.picture(textOf(item, "imageUrl"), nullptr, textOf(item, "name"));
        page.element("h3", textOf(item, "name"));
        std::string detail;
        if (const std::string *institution = textOf(item, "institution"))
            detail = *institution;
        if (item.contains("year") && (item["year"].is_number_integer() || item["year"].is_string())) {
            const std::string year = item["year"].is_string() ? item["year"].get<std::string>() : std::to_string(item["year"].get<int64_t>());
            detail += detail.empty() ? year : ", " + year;
        }
        page.element("p", isBlank(detail) ? nullptr : &detail);
    });
}

void writeContent(PageWriter &page, const Json &content)
{
    page.openSection("content", textOf(content, "title"));
    page.element("h3", textOf(content, "subtitle"));
    page.picture(textOf(content, "imageUrl"), nullptr, textOf(content, "title"));
    page.element("p", textOf(content, "body"), "text");
    page.close("section");
}

void writeBanner(PageWriter &page, const Json &banner)
{
    // A banner is its picture alone: without one the page can show, there is no section.
    const std::string *picture = textOf(banner, "imageUrl");
    if (!picture || !page.canShow(*picture))
        return;
    page.open("section", "banner-section");
    page.picture(textOf(banner, "imageUrl"), "banner");
    page.close("section");
}

/// The address of a gallery's picture: stored as {"url", "subtitle"}, or in older records as the address alone.
const std::string *galleryPictureOf(const Json &image)
{
    return image.is_string() ? &image.get_ref<const std::string &>() : textOf(image, "url");
}

void writeGallery(PageWriter &page, const Json &gallery)
{
    std::vector<const Json *> shown;
    for (const Json &image : listOf(gallery, "images"))
        if (const std::string *url = galleryPictureOf(image); url && page.canShow(*url))
            shown.push_back(&image);
    // A gallery with no picture the page can show is left out rather than shown as an empty heading.
    if (shown.empty())
        return;
    page.openSection("gallery-section", textOf(gallery, "title"));
    page.open("div", "gallery");
    for (const Json *image : shown) {
        page.open("figure");
        page.picture(galleryPictureOf(*image), nullptr, textOf(*image, "subtitle"));
        page.element("figcaption", textOf(*image, "subtitle"));
        page.close("figure");
    }
    page.close("div");
    page.close("section");
}

void writeContact(PageWriter &page, const Json &contact)
{
    static const std::array<std::pair<const char *, const char *>, 4> kNetworks = {
        {{"instagram", "Instagram"}, {"linkedin", "LinkedIn"}, {"twitter", "X"}, {"facebook", "Facebook"}}};
    std::vector<std::pair<std::string, std::string>> links;
    if (const std::string *email = textOf(contact, "email"); email && email->find('@') != std::string::npos &&
                                                             !webLink(*email) && email->find_first_of(" \t\r\n:") == std::string::npos)
        links.emplace_back("mailto:" + *email, *email);
    if (const std::string *phone = textOf(contact, "phone")) {
        std::string dialled;
        std::copy_if(phone->begin(), phone->end(), std::back_inserter(dialled), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '+'; });
        if (!dialled.empty())
            links.emplace_back("tel:" + dialled, *phone);
    }
    if (const Json *social = objectOf(contact, "socialLinks"))
        for (const auto &[key, name] : kNetworks)
            if (const std::string *address = textOf(*social, key))
                if (const auto link = webLink(*address))
                    links.emplace_back(*link, name);
    if (links.empty())
        return;
    page.open("footer");
    for (const auto &[address, text] : links)
        page.link(address, text);
    page.close("footer");
}

/// The id after the prefix of a section key ("content_" + id), when the key has that prefix.
std::optional<std::string> idAfter(const std::string &key, std::string_view prefix)
{
    if (key.size() <= prefix.size() || !key.starts_with(prefix))
        return std::nullopt;
    return key.substr(prefix.size());
}

void writeSection(PageWriter &page, const Json &landingPage, const std::string &key)
{
    using Writer = void (*)(PageWriter &, const Json &);
    static const std::array<std::pair<const char *, Writer>, 5> kFixed = {{{"services", writeServices},
                                                                           {"expertise", writeExpertise},
                                                                           {"testimonials", writeTestimonials},
                                                                           {"faqs", writeFaqs},
                                                                           {"certifications", writeCertifications}}};
    for (const auto &[name, writer] : kFixed)
        if (key == name) {
            if (const Json *section = objectOf(landingPage, name))
                writer(page, *section);
            return;
        }
    static const std::array<std::tuple<std::string_view, const char *, Writer>, 3> kRepeated = {
        {{"content_", "contentSections", writeContent}, {"banner_", "bannerSections", writeBanner}, {"gallery_", "gallerySections", writeGallery}}};
    for (const auto &[prefix, list, writer] : kRepeated)
        if (const auto id = idAfter(key, prefix)) {
            if (const Json *section = withId(listOf(landingPage, list), *id))
                writer(page, *section);
            return;
        }
}

std::vector<std::string> sectionOrderOf(const Json &landingPage)
{
    std::vector<std::string> order;
    for (const Json &key : listOf(landingPage, "sectionOrder"))
        if (key.is_string())
            order.push_back(key.get<std::string>());
    return order.empty() ? kDefaultOrder : order;
}

} // namespace

std::string htmlEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> landingPictureAddress(std::string_view stored, const std::string &mediaBase)
{
    if (mediaBase.empty())
        return std::nullopt;
    std::string path;
    if (media::isMediaPath(stored)) {
        path = std::string(stored.starts_with('/') ? stored.substr(1) : stored);
    } else {
        for (std::string_view loopback : {"http://127.0.0.1:", "http://localhost:"}) {
            if (!stored.starts_with(loopback))
                continue;
            const std::string_view rest = stored.substr(loopback.size());
            const size_t slash = rest.find('/');
            const std::string_view port = rest.substr(0, slash);
            if (slash == std::string_view::npos || port.empty() ||
                !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                return std::nullopt;
            path = std::string(rest.substr(slash + 1));
        }
        if (path.empty())
            return std::nullopt;
    }
    // Only the pull zone's files: the rest of the endpoints answer with something other than a picture.
    const auto segments = media::safeSegments(path.substr(0, path.find_first_of("?#")));
    if (!segments || segments->size() < 2 || segments->front() != "cdn")
        return std::nullopt;
    return media::mediaPathAddress(path, mediaBase);
}

std::string landingPageHtml(const Json &organization, const Json &landingPage, const std::string &mediaBase)
{
    PageWriter page(mediaBase);
    page.raw("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>");
    if (const std::string *name = textOf(organization, "name"))
        page.text(*name);
    page.raw("</title><style>");
    page.raw(kStyle);
    page.raw("</style></head><body>");
    writeHeader(page, organization, landingPage);
    page.open("main");
    std::set<std::string> shown;
    for (const std::string &key : sectionOrderOf(landingPage))
        if (shown.insert(key).second)
            writeSection(page, landingPage, key);
    page.close("main");
    if (const Json *contact = objectOf(landingPage, "contact"))
        writeContact(page, *contact);
    page.raw("</body></html>\n");
    return page.take();
}

} // namespace movara::backend::landing
