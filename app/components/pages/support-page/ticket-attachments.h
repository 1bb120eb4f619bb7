#pragma once

#include <string>

// How the administrators' ticket list shows one attachment address of a ticket. Addresses are written by
// anyone who sends a ticket, so none of this trusts them.
namespace movara::support {

/// The address in lower case up to its first "?".
std::string attachmentPath(const std::string &url);
/// ".jpg", ".jpeg", ".png", ".gif", ".webp" or ".heic", in any case, before any query part.
bool isImageAttachment(const std::string &url);
/// ".mp4", ".mov" or ".webm".
bool isVideoAttachment(const std::string &url);
/// The chip's icon: "play_circle" for a video, "description" for a PDF, "insert_drive_file" otherwise.
std::string attachmentIcon(const std::string &url);
/// The last path segment up to the first "?", percent-decoded, without the unique prefix the upload put
/// before the file's own name; "attachment" when the segment is empty.
std::string attachmentFileName(const std::string &url);
/// Whether the address may be opened outside the app: http and https addresses only.
bool isOpenableAttachment(const std::string &url);

} // namespace movara::support
