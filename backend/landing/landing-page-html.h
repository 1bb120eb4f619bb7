#pragma once

#include "backend/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace movara::backend::landing {

/// Text made safe to stand as HTML content and as a quoted attribute value: "&", "<", ">", '"' and "'" become
/// character references, so that a coach's text never becomes markup.
std::string htmlEscaped(std::string_view text);

/// The address a picture of the page is shown from, on the media endpoints at mediaBase ("http://127.0.0.1:port"):
/// a media path ("cdn/organizations/..."), or an address of the endpoints' pull zone at any loopback port (an
/// upload keeps the port of the run that stored it). None for anything else: another host, a file, a resource of
/// the App, or while the endpoints have no address.
std::optional<std::string> landingPictureAddress(std::string_view stored, const std::string &mediaBase);

/// The organisation's public page as one HTML document: its header (the "Organizations" document) and the
/// sections of its landing page document in their stored order, with pictures from the media endpoints only.
/// A section the order does not name is a draft and stays out; nothing else of either document is shown.
std::string landingPageHtml(const Json &organization, const Json &landingPage, const std::string &mediaBase);

} // namespace movara::backend::landing
