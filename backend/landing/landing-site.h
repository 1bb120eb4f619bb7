#pragma once

#include "backend/documents/document-store.h"
#include "backend/media/media-store.h"

#include <optional>
#include <string>
#include <string_view>

namespace movara::backend::landing {

/// The organisations' public pages, served beside the media endpoints at "/org/<organisationId>/".
class LandingSite {
public:
    static constexpr std::string_view kPrefix = "/org/";

    /// Whether the (decoded) path is one of the site's, to be answered by answer().
    static bool isSitePath(std::string_view path);
    /// The organisation the path names, "/org/<id>" or "/org/<id>/", when the id has the form of a document id the
    /// back end makes (letters, digits, "-" and "_"); none for any other path.
    static std::optional<std::string> organizationOf(std::string_view path);
    /// Where the pages are on the endpoints at mediaBase ("http://127.0.0.1:port/org/"); an organisation's page
    /// is this followed by its id and "/".
    static std::string siteAddress(const std::string &mediaBase);

    /// Worker thread (it reads the documents): 405 for anything but GET and HEAD, 400 for a path that names
    /// no organisation, 404 for an organisation that does not exist or does not publish its page, else the page.
    static media::MediaResponse answer(const media::MediaRequest &request, DocumentStore &documents,
                                       const std::string &mediaBase);
};

} // namespace movara::backend::landing
