#include "backend/landing/landing-site.h"

#include "backend/landing/landing-page-html.h"

#include <algorithm>
#include <cctype>

namespace movara::backend::landing {

namespace {

constexpr size_t kMaxIdLength = 128;

media::MediaResponse status(int code, std::string text)
{
    return media::MediaResponse{code, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(text), {}};
}

} // namespace

bool LandingSite::isSitePath(std::string_view path)
{
    return path == kPrefix.substr(0, kPrefix.size() - 1) || path.starts_with(kPrefix);
}

std::optional<std::string> LandingSite::organizationOf(std::string_view path)
{
    if (!path.starts_with(kPrefix))
        return std::nullopt;
    std::string_view id = path.substr(kPrefix.size());
    if (id.ends_with('/'))
        id.remove_suffix(1);
    const bool plain = std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    if (id.empty() || id.size() > kMaxIdLength || !plain)
        return std::nullopt;
    return std::string(id);
}

std::string LandingSite::siteAddress(const std::string &mediaBase)
{
    return mediaBase + std::string(kPrefix);
}

media::MediaResponse LandingSite::answer(const media::MediaRequest &request, DocumentStore &documents,
                                         const std::string &mediaBase)
{
    if (request.method != "GET" && request.method != "HEAD")
        return status(405, "only GET and HEAD");
    const std::optional<std::string> id = organizationOf(request.path);
    if (!id)
        return status(400, "not an organisation's page");
    // The organisation decides whether its page is public; a page it keeps private is not there for visitors.
    const std::optional<StoredDocument> organization = documents.getAsServer("Organizations/" + *id);
    if (!organization || !organization->data.is_object() ||
        organization->data.find("isPublicLandingPage") == organization->data.end() || organization->data["isPublicLandingPage"] != true)
        return status(404, "no such page");
    const std::optional<StoredDocument> landingPage = documents.getAsServer("OrganizationLandingPages/" + *id);
    media::MediaResponse page{200,
                              {{"Content-Type", "text/html; charset=utf-8"},
                               // Nothing but the page's own style and the endpoints' pictures: no script, no other host.
                               {"Content-Security-Policy", "default-src 'none'; img-src " + mediaBase + "; style-src 'unsafe-inline'"},
                               {"X-Content-Type-Options", "nosniff"},
                               {"Cache-Control", "no-store"}},
                              landingPageHtml(organization->data, landingPage ? landingPage->data : Json::object(), mediaBase),
                              {}};
    if (request.method == "HEAD") {
        page.contentLength = page.body.size();
        page.body.clear();
    }
    return page;
}

} // namespace movara::backend::landing
