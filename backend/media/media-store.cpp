#include "backend/media/media-store.h"

#include "backend/backend-error.h"
#include "backend/media/byte-range.h"
#include "backend/media/media-signing.h"
#include "backend/media/mp4-duration.h"
#include "backend/private-files.h"

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace movara::backend::media {

namespace fs = std::filesystem;

namespace {

/// The bytes compared or copied at a time.
constexpr size_t kMediaBlock = 64 * 1024;

std::string mediaReadFile(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw BackendError(errorCodes::notFound, "no such file");
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string mediaReadSlice(const fs::path &file, uint64_t first, uint64_t length)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw BackendError(errorCodes::notFound, "no such file");
    in.seekg(static_cast<std::streamoff>(first));
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

void mediaWriteFile(const fs::path &file, std::string_view bytes, bool append = false)
{
    privateFiles::makeDirectory(file.parent_path());
    std::ofstream out(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw BackendError(errorCodes::internal, "a media file could not be written");
}

/// Whether file holds exactly source's bytes, compared a block at a time: the clips and pictures a start
/// checks are never held whole.
bool mediaSameContent(const fs::path &file, const fs::path &source)
{
    std::error_code failed;
    const auto size = fs::file_size(file, failed);
    if (failed || size != fs::file_size(source, failed) || failed)
        return false;
    std::ifstream one(file, std::ios::binary);
    std::ifstream other(source, std::ios::binary);
    std::vector<char> oneBlock(kMediaBlock);
    std::vector<char> otherBlock(kMediaBlock);
    while (one && other) {
        one.read(oneBlock.data(), std::streamsize(oneBlock.size()));
        other.read(otherBlock.data(), std::streamsize(otherBlock.size()));
        if (one.gcount() != other.gcount() || !std::equal(oneBlock.begin(), oneBlock.begin() + one.gcount(), otherBlock.begin()))
            return false;
    }
    return one.eof() && other.eof();
}

/// Copies source into file a block at a time through a part file renamed into place, so that a reader never
/// meets half a file.
void mediaCopyInto(const fs::path &source, const fs::path &file)
{
    privateFiles::makeDirectory(file.parent_path());
    const fs::path part = file.string() + ".part";
    {
        std::ifstream in(source, std::ios::binary);
        if (!in)
            throw BackendError(errorCodes::notFound, "no such file");
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        std::vector<char> block(kMediaBlock);
        while (in) {
            in.read(block.data(), std::streamsize(block.size()));
            out.write(block.data(), in.gcount());
        }
        if (!out || in.bad())
            throw BackendError(errorCodes::internal, "a media file could not be written");
    }
    fs::rename(part, file);
}

Json mediaReadJson(const fs::path &file)
{
    return parseBoundedText(mediaReadFile(file), errorCodes::internal);
}

MediaResponse mediaStatus(int status, std::string body = {})
{
    MediaResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

MediaResponse mediaJson(int status, const Json &body)
{
    MediaResponse response = mediaStatus(status, body.dump());
    response.headers.emplace_back("Content-Type", "application/json");
    return response;
}

std::optional<int64_t> mediaNumber(const std::string &text)
{
    if (text.empty() || text.size() > 19 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(text);
}

bool mediaPlainId(const std::string &id)
{
    return !id.empty() && id.size() <= 64
        && std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
}

// The renditions a video offers: the upload itself stands for the 720-line MP4, since nothing transcodes here.
constexpr const char *kMediaOriginal = "play_720p.mp4";

/// Seconds with three decimals, as a playlist gives a segment's length.
std::string mediaSeconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace

std::string MediaRequest::header(const std::string &name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::optional<std::vector<std::string>> safeSegments(const std::string &path)
{
    if (path.empty() || path.front() == '/' || path.size() > 1024)
        return std::nullopt;
    std::vector<std::string> segments;
    std::string segment;
    std::istringstream in(path);
    while (std::getline(in, segment, '/')) {
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string::npos
            || segment.find('\0') != std::string::npos)
            return std::nullopt;
        segments.push_back(segment);
    }
    if (path.back() == '/')
        return std::nullopt;
    return segments;
}

std::string sanitizedFileName(const std::string &name)
{
    std::string base = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    for (char &c : base)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            c = '_';
    base.erase(0, base.find_first_not_of('.'));
    if (base.size() > 120)
        base.erase(0, base.size() - 120);
    return base.empty() ? "file" : base;
}

MediaStore::MediaStore(fs::path root, fs::path keysFile, Clock clock)
    : m_root(std::move(root)), m_keysFile(std::move(keysFile)), m_clock(std::move(clock))
{
}

int64_t MediaStore::now() const
{
    if (m_clock)
        return m_clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void MediaStore::loadKeys() const
{
    if (!m_secret.empty())
        return;
    Json keys = Json::object();
    if (fs::exists(m_keysFile))
        keys = mediaReadJson(m_keysFile);
    bool changed = false;
    const auto ensure = [&](Json &object, const std::string &key) {
        if (!object.contains(key) || !object[key].is_string() || object[key].get<std::string>().size() < 32) {
            object[key] = randomSecretHex();
            changed = true;
        }
        return object[key].get<std::string>();
    };
    m_secret = ensure(keys, "signingSecret");
    if (!keys.contains("libraryKeys") || !keys["libraryKeys"].is_object())
        keys["libraryKeys"] = Json::object();
    for (const char *library : {kLegacyLibraryId, kSignedLibraryId})
        m_libraryKeys[library] = ensure(keys["libraryKeys"], library);
    if (changed) {
        privateFiles::makeDirectory(m_keysFile.parent_path());
        privateFiles::prepareFile(m_keysFile);
        mediaWriteFile(m_keysFile, keys.dump(2));
    }
}

const std::string &MediaStore::secret() const
{
    loadKeys();
    return m_secret;
}

std::string MediaStore::libraryKey(const std::string &libraryId) const
{
    loadKeys();
    const auto found = m_libraryKeys.find(libraryId);
    return found == m_libraryKeys.end() ? std::string() : found->second;
}

void MediaStore::setBaseAddress(const std::string &base)
{
    std::lock_guard lock(m_mutex);
    m_base = base;
}

std::string MediaStore::baseAddress() const
{
    std::lock_guard lock(m_mutex);
    return m_base;
}

Json MediaStore::endpoints() const
{
    const std::string base = baseAddress();
    return Json{{"storageApi", base + "/storage"},
                {"pullZone", base + "/cdn"},
                {"videoApi", base + "/video"},
                {"legacyLibraryId", kLegacyLibraryId},
                {"legacyPullZone", base + "/stream/" + kLegacyLibraryId},
                {"signedLibraryId", kSignedLibraryId},
                {"geocoder", base}};
}

Json MediaStore::mediaAccessKey(const std::string &uid, const std::optional<std::string> &coachedOrganizationId)
{
    std::lock_guard lock(m_mutex);
    const int64_t expires = now() + kAccessKeySeconds;
    std::string payload = uid + "." + std::to_string(expires);
    // The organisation rides in the signed payload, so that the upload endpoint checks the folder without asking
    // the documents; an id that could not stand as one path segment grants no folder.
    if (coachedOrganizationId && coachedOrganizationId->find('.') == std::string::npos) {
        const auto segments = safeSegments(*coachedOrganizationId);
        if (segments && segments->size() == 1)
            payload += "." + *coachedOrganizationId;
    }
    return Json{{"accessKey", payload + "." + hmacHex(secret(), "access|" + payload)}, {"expires", expires}};
}

Json MediaStore::signedOutAccessKey()
{
    std::lock_guard lock(m_mutex);
    const int64_t expires = now() + kSignedOutAccessKeySeconds;
    const std::string payload = std::string(kSignedOutOwner) + "." + std::to_string(expires);
    return Json{{"accessKey", payload + "." + hmacHex(secret(), "access|" + payload)}, {"expires", expires}};
}

std::optional<MediaStore::AccessKeyHolder> MediaStore::accessKeyHolder(const std::string &accessKey) const
{
    std::lock_guard lock(m_mutex);
    const auto last = accessKey.rfind('.');
    if (last == std::string::npos)
        return std::nullopt;
    const std::string payload = accessKey.substr(0, last);
    if (!sameSignature(accessKey.substr(last + 1), hmacHex(secret(), "access|" + payload)))
        return std::nullopt;
    // uid "." expires, then "." organisation for a coach; the signature above vouches for every part.
    std::vector<std::string> parts;
    std::istringstream in(payload);
    for (std::string part; std::getline(in, part, '.');)
        parts.push_back(part);
    if ((parts.size() != 2 && parts.size() != 3) || parts[0].empty())
        return std::nullopt;
    const auto expires = mediaNumber(parts[1]);
    if (!expires || *expires <= now())
        return std::nullopt;
    AccessKeyHolder holder{parts[0], std::nullopt};
    if (parts.size() == 3 && !parts[2].empty())
        holder.coachedOrganizationId = parts[2];
    return holder;
}

std::optional<std::string> MediaStore::accessKeyOwner(const std::string &accessKey) const
{
    // A signed-out key owns nothing: it only puts files into the shared uploads folder.
    const auto holder = accessKeyHolder(accessKey);
    return holder && holder->uid != kSignedOutOwner ? std::optional<std::string>(holder->uid) : std::nullopt;
}

std::string MediaStore::signedQuery(const std::string &scope, int64_t expires) const
{
    return "token=" + hmacHex(secret(), scope + "|" + std::to_string(expires)) + "&expires=" + std::to_string(expires);
}

bool MediaStore::validSignedQuery(const MediaRequest &request, const std::string &scope) const
{
    const auto token = request.query.find("token");
    const auto expiresText = request.query.find("expires");
    if (token == request.query.end() || expiresText == request.query.end())
        return false;
    const auto expires = mediaNumber(expiresText->second);
    if (!expires || *expires <= now())
        return false;
    return sameSignature(token->second, hmacHex(secret(), scope + "|" + std::to_string(*expires)));
}

fs::path MediaStore::videoFolder(const std::string &libraryId, const std::string &videoId) const
{
    return m_root / "videos" / libraryId / videoId;
}

std::optional<MediaVideo> MediaStore::readVideo(const fs::path &folder) const
{
    if (!fs::exists(folder / "video.json"))
        return std::nullopt;
    const Json data = mediaReadJson(folder / "video.json");
    MediaVideo video;
    video.videoId = data.value("videoId", "");
    video.libraryId = data.value("libraryId", "");
    video.owner = data.value("owner", "");
    video.complete = fs::exists(folder / kMediaOriginal);
    return video;
}

void MediaStore::writeVideo(const fs::path &folder, const Json &data)
{
    mediaWriteFile(folder / "video.json", data.dump());
}

std::string MediaStore::createVideo(const std::string &libraryId, const std::string &owner, const Json &extra)
{
    const std::string videoId = randomUuid();
    Json data{{"videoId", videoId}, {"libraryId", libraryId}, {"owner", owner}, {"createdAt", now()}};
    data.update(extra);
    writeVideo(videoFolder(libraryId, videoId), data);
    return videoId;
}

std::optional<MediaVideo> MediaStore::video(const std::string &videoId) const
{
    std::lock_guard lock(m_mutex);
    if (!mediaPlainId(videoId))
        return std::nullopt;
    for (const char *library : {kLegacyLibraryId, kSignedLibraryId})
        if (auto found = readVideo(videoFolder(library, videoId)))
            return found;
    return std::nullopt;
}

std::optional<fs::path> MediaStore::videoFile(const std::string &videoId) const
{
    const auto found = video(videoId);
    if (!found || !found->complete)
        return std::nullopt;
    const fs::path file = videoFolder(found->libraryId, found->videoId) / kMediaOriginal;
    std::error_code error;
    return fs::is_regular_file(file, error) ? std::optional<fs::path>(file) : std::nullopt;
}

bool MediaStore::deleteVideo(const std::string &videoId)
{
    std::lock_guard lock(m_mutex);
    const auto found = video(videoId);
    if (!found)
        return false;
    fs::remove_all(videoFolder(found->libraryId, videoId));
    return true;
}

Json MediaStore::createVideoUpload(const std::string &uid, const std::string &title)
{
    std::lock_guard lock(m_mutex);
    const std::string videoId = createVideo(kSignedLibraryId, uid, Json{{"title", title}});
    const int64_t expires = now() + kUploadSignatureSeconds;
    return Json{{"videoId", videoId},
                {"libraryId", kSignedLibraryId},
                {"signature", tusSignature(kSignedLibraryId, libraryKey(kSignedLibraryId), expires, videoId)},
                {"expires", expires}};
}

Json MediaStore::signVideoUpload(const std::string &uid, const std::string &videoId)
{
    std::lock_guard lock(m_mutex);
    const auto found = video(videoId);
    if (!found || found->owner != uid)
        throw BackendError(errorCodes::notFound, "no such video");
    const int64_t expires = now() + kUploadSignatureSeconds;
    return Json{{"videoId", videoId},
                {"libraryId", found->libraryId},
                {"signature", tusSignature(found->libraryId, libraryKey(found->libraryId), expires, videoId)},
                {"expires", expires}};
}

Json MediaStore::signedVideoUrl(const std::string &videoId, const std::string &kind, int64_t ttlSeconds)
{
    static const std::map<std::string, std::string> kFiles{
        {"hls", "playlist.m3u8"}, {"mp4_720p", "play_720p.mp4"}, {"mp4_480p", "play_480p.mp4"}, {"thumbnail", "thumbnail.jpg"}};
    const auto file = kFiles.find(kind);
    if (file == kFiles.end())
        throw BackendError(errorCodes::invalidArgument, "unknown kind of address");
    std::lock_guard lock(m_mutex);
    const auto found = video(videoId);
    if (!found || found->libraryId != kSignedLibraryId)
        throw BackendError(errorCodes::notFound, "no such video");
    const int64_t expires = now() + std::clamp<int64_t>(ttlSeconds, 60, 86400);
    const std::string query = signedQuery("video|" + found->libraryId + "|" + videoId, expires);
    return Json{{"url", m_base + "/stream/" + found->libraryId + "/" + videoId + "/" + file->second + "?" + query},
                {"expires", expires}};
}

std::string MediaStore::storePrivateFile(const std::string &uid, const std::string &fileName, const std::string &bytes)
{
    if (bytes.size() > kMaxPrivateFileBytes)
        throw BackendError(errorCodes::invalidArgument, "the file is too large");
    if (const auto uidSegments = safeSegments(uid); !uidSegments || uidSegments->size() != 1)
        throw BackendError(errorCodes::invalidArgument, "not a user id");
    std::lock_guard lock(m_mutex);
    const std::string storagePath = "progress-media/" + uid + "/" + randomUuid() + "-" + sanitizedFileName(fileName);
    mediaWriteFile(m_root / "private" / storagePath, bytes);
    return storagePath;
}

bool MediaStore::hasPrivateFile(const std::string &storagePath) const
{
    const auto segments = safeSegments(storagePath);
    std::lock_guard lock(m_mutex);
    return segments && fs::is_regular_file(m_root / "private" / storagePath);
}

std::optional<std::string> MediaStore::readPrivateFile(const std::string &storagePath) const
{
    if (!hasPrivateFile(storagePath))
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    return mediaReadFile(m_root / "private" / storagePath);
}

void MediaStore::putServerFile(const std::string &storagePath, std::string_view bytes)
{
    if (const auto segments = safeSegments(storagePath); !segments || segments->empty())
        throw BackendError(errorCodes::invalidArgument, "not a storage path");
    std::lock_guard lock(m_mutex);
    const fs::path file = m_root / "private" / storagePath;
    std::error_code ignored;
    if (fs::is_regular_file(file) && fs::file_size(file, ignored) == bytes.size() && mediaReadFile(file) == bytes)
        return;
    mediaWriteFile(file, bytes);
}

fs::path MediaStore::serverVideoFile(const std::string &videoId, const std::string &owner)
{
    if (!mediaPlainId(videoId))
        throw BackendError(errorCodes::invalidArgument, "not a video id");
    const fs::path folder = videoFolder(kLegacyLibraryId, videoId);
    if (!fs::exists(folder / "video.json"))
        writeVideo(folder, Json{{"videoId", videoId}, {"libraryId", kLegacyLibraryId}, {"owner", owner}, {"createdAt", now()}});
    return folder / kMediaOriginal;
}

void MediaStore::putServerVideo(const std::string &videoId, const std::string &owner, std::string_view bytes)
{
    std::lock_guard lock(m_mutex);
    const fs::path file = serverVideoFile(videoId, owner);
    std::error_code ignored;
    if (fs::is_regular_file(file) && fs::file_size(file, ignored) == bytes.size() && mediaReadFile(file) == bytes)
        return;
    // Renamed into place, so that a reader never meets half a video: its presence is what makes it complete.
    const fs::path part = file.string() + ".part";
    mediaWriteFile(part, bytes);
    fs::rename(part, file);
}

void MediaStore::putServerVideoFrom(const std::string &videoId, const std::string &owner, const fs::path &source)
{
    std::lock_guard lock(m_mutex);
    const fs::path file = serverVideoFile(videoId, owner);
    if (!mediaSameContent(file, source))
        mediaCopyInto(source, file);
}

std::vector<std::string> MediaStore::videosOwnedBy(const std::string &owner) const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> ids;
    for (const char *library : {kLegacyLibraryId, kSignedLibraryId}) {
        const fs::path folder = m_root / "videos" / library;
        if (!fs::is_directory(folder))
            continue;
        for (const auto &entry : fs::directory_iterator(folder))
            if (const auto found = readVideo(entry.path()); found && found->owner == owner)
                ids.push_back(found->videoId);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void MediaStore::replaceShippedPictures(const std::map<std::string, std::optional<fs::path>> &pictures)
{
    for (const auto &[name, source] : pictures)
        if (const auto segments = safeSegments(name); !segments || segments->empty())
            throw BackendError(errorCodes::invalidArgument, "not a picture name: " + name);
    std::lock_guard lock(m_mutex);
    const fs::path folder = m_root / "storage" / kShippedPictureFolder;
    std::error_code ignored;
    for (const auto &[name, source] : pictures) {
        const fs::path file = folder / name;
        if (source && !mediaSameContent(file, *source))
            mediaCopyInto(*source, file);
    }
    if (!fs::is_directory(folder))
        return;
    std::vector<fs::path> stale;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !pictures.count(entry.path().lexically_relative(folder).generic_string()))
            stale.push_back(entry.path());
    for (const fs::path &file : stale)
        fs::remove(file, ignored);
}

Json MediaStore::signedFileUrl(const std::string &storagePath, int64_t ttlSeconds)
{
    if (!hasPrivateFile(storagePath))
        throw BackendError(errorCodes::notFound, "no such file");
    std::lock_guard lock(m_mutex);
    const int64_t expires = now() + std::clamp<int64_t>(ttlSeconds, 60, 86400);
    return Json{{"url", m_base + "/protected/" + storagePath + "?" + signedQuery("file|" + storagePath, expires)},
                {"expires", expires}};
}

MediaResponse MediaStore::handle(const MediaRequest &request)
{
    std::lock_guard lock(m_mutex);
    try {
        const std::string path = request.path.empty() || request.path.front() != '/' ? request.path : request.path.substr(1);
        const auto segments = safeSegments(path);
        if (!segments || segments->empty())
            return mediaStatus(400, "bad path");
        const std::string &area = segments->front();
        if (area == "storage")
            return storagePut(request, *segments);
        if (area == "cdn") {
            if (segments->size() < 2)
                return mediaStatus(404);
            if (request.method != "GET" && request.method != "HEAD")
                return mediaStatus(405);
            return pullZone(request, m_root / "storage" / path.substr(4), "application/octet-stream");
        }
        if (area == "video" && segments->size() >= 2 && (*segments)[1] == "tusupload")
            return tus(request, *segments);
        if (area == "video")
            return libraryCall(request, *segments);
        if (area == "stream")
            return stream(request, *segments);
        if (area == "protected")
            return protectedFile(request, *segments);
        return mediaStatus(404);
    } catch (const BackendError &e) {
        return mediaStatus(e.code() == errorCodes::notFound ? 404 : 500);
    } catch (const std::exception &) {
        return mediaStatus(500);
    }
}

MediaResponse MediaStore::storagePut(const MediaRequest &request, const std::vector<std::string> &segments)
{
    // storage / zone / folder / ...
    if (request.method != "PUT")
        return mediaStatus(405);
    const auto holder = accessKeyHolder(request.header("accesskey"));
    if (!holder)
        return mediaStatus(401, "a valid AccessKey is needed");
    if (segments.size() < 4 || segments[1] != kZone)
        return mediaStatus(400, "bad path");
    const std::string &folder = segments[2];
    // Signed out, one file of bounded size into the shared uploads folder (checked below) and nothing else.
    if (holder->uid == kSignedOutOwner) {
        if (folder != "user-uploads")
            return mediaStatus(403, "sign in first");
        if (request.body.size() > kMaxSignedOutUploadBytes)
            return mediaStatus(413, "too large for an upload without an account");
    }
    // A user writes only their own folders of uploads and objects, a coach also their organisation's folder;
    // capture clips are shared by the devices of a session.
    if (folder == "user-uploads") {
        if (segments.size() != 5 || segments[3] != holder->uid)
            return mediaStatus(403, "not your folder");
    } else if (folder == "users") {
        // The user's object folder has folders of its own ("uploads/" for a post's picture, say).
        if (segments.size() < 5 || segments[3] != holder->uid)
            return mediaStatus(403, "not your folder");
    } else if (folder == "organizations") {
        if (segments.size() < 5 || segments[3] != holder->coachedOrganizationId)
            return mediaStatus(403, "not your organisation's folder");
    } else if (folder != "ml-captures") {
        return mediaStatus(403, "unknown folder");
    }
    fs::path file = m_root / "storage";
    for (size_t i = 2; i < segments.size(); ++i)
        file /= segments[i];
    mediaWriteFile(file, request.body);
    return mediaJson(201, Json{{"HttpCode", 201}, {"Message", "File uploaded."}});
}

MediaResponse MediaStore::pullZone(const MediaRequest &request, const fs::path &file, const std::string &type)
{
    if (!fs::is_regular_file(file))
        return mediaStatus(404);
    const uint64_t size = fs::file_size(file);
    MediaResponse response;
    response.headers.emplace_back("Content-Type", type);
    response.headers.emplace_back("Accept-Ranges", "bytes");
    if (request.method == "HEAD") {
        response.contentLength = size;
        return response;
    }
    const ByteRange range = byteRangeOf(request.header("range"), size);
    switch (range.kind) {
    case ByteRange::Kind::whole:
        response.body = mediaReadFile(file);
        break;
    case ByteRange::Kind::part:
        response.status = 206;
        response.headers.emplace_back("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                                           std::to_string(range.last) + "/" + std::to_string(size));
        response.body = mediaReadSlice(file, range.first, range.length());
        break;
    case ByteRange::Kind::unsatisfiable:
        response.status = 416;
        response.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        break;
    }
    return response;
}

MediaResponse MediaStore::libraryCall(const MediaRequest &request, const std::vector<std::string> &segments)
{
    // video / library / {id} / collections | videos [/ {videoId}]
    if (segments.size() < 4 || segments[1] != "library" || segments[2] != kLegacyLibraryId)
        return mediaStatus(404);
    const auto owner = accessKeyOwner(request.header("accesskey"));
    if (!owner)
        return mediaStatus(401, "a valid AccessKey is needed");
    const Json body = request.body.empty() ? Json::object() : parseBoundedText(request.body, errorCodes::invalidArgument);
    if (!body.is_object())
        return mediaStatus(400);
    if (segments[3] == "collections" && segments.size() == 4 && request.method == "POST") {
        const std::string guid = randomUuid();
        const Json collection{{"guid", guid}, {"name", body.value("name", "")}, {"owner", *owner}};
        mediaWriteFile(m_root / "collections" / kLegacyLibraryId / (guid + ".json"), collection.dump());
        return mediaJson(200, Json{{"guid", guid}, {"name", collection["name"]}});
    }
    if (segments[3] != "videos")
        return mediaStatus(404);
    if (segments.size() == 4 && request.method == "POST") {
        const std::string collectionId = body.value("collectionId", "");
        const fs::path collection = m_root / "collections" / kLegacyLibraryId / (collectionId + ".json");
        if (!mediaPlainId(collectionId) || !fs::exists(collection) || mediaReadJson(collection).value("owner", "") != *owner)
            return mediaStatus(400, "unknown collection");
        const std::string title = body.value("title", "");
        const std::string videoId = createVideo(kLegacyLibraryId, *owner, Json{{"title", title}, {"collectionId", collectionId}});
        return mediaJson(200, Json{{"guid", videoId}, {"title", title}, {"collectionId", collectionId}});
    }
    if (segments.size() == 5 && request.method == "DELETE") {
        const auto found = video(segments[4]);
        // Another user's video is answered as missing, so that its existence is not revealed.
        if (!found || found->libraryId != kLegacyLibraryId || found->owner != *owner)
            return mediaStatus(404);
        fs::remove_all(videoFolder(kLegacyLibraryId, segments[4]));
        return mediaJson(200, Json{{"success", true}, {"statusCode", 200}});
    }
    return mediaStatus(405);
}

std::optional<MediaVideo> MediaStore::signedUploadVideo(const MediaRequest &request)
{
    const std::string videoId = request.header("videoid");
    const std::string libraryId = request.header("libraryid");
    const auto expires = mediaNumber(request.header("authorizationexpire"));
    const std::string key = libraryKey(libraryId);
    if (key.empty() || !expires || *expires <= now())
        return std::nullopt;
    if (!sameSignature(request.header("authorizationsignature"), tusSignature(libraryId, key, *expires, videoId)))
        return std::nullopt;
    auto found = video(videoId);
    if (!found || found->libraryId != libraryId)
        return std::nullopt;
    return found;
}

MediaResponse MediaStore::tus(const MediaRequest &request, const std::vector<std::string> &segments)
{
    const auto withTus = [](MediaResponse response) {
        response.headers.emplace_back("Tus-Resumable", "1.0.0");
        return response;
    };
    if (request.method == "OPTIONS") {
        MediaResponse response = mediaStatus(204);
        response.headers = {{"Tus-Version", "1.0.0"}, {"Tus-Extension", "creation"},
                            {"Tus-Max-Size", std::to_string(kMaxUploadBytes)}};
        return withTus(response);
    }
    if (request.header("tus-resumable") != "1.0.0") {
        MediaResponse response = mediaStatus(412);
        response.headers.emplace_back("Tus-Version", "1.0.0");
        return withTus(response);
    }
    const auto found = signedUploadVideo(request);
    if (!found)
        return withTus(mediaStatus(403, "the upload signature is not valid"));
    const fs::path uploads = m_root / "tus";
    if (segments.size() == 2 && request.method == "POST") {
        const auto length = mediaNumber(request.header("upload-length"));
        if (!length)
            return withTus(mediaStatus(400, "Upload-Length is needed"));
        if (static_cast<uint64_t>(*length) > kMaxUploadBytes)
            return withTus(mediaStatus(413));
        const std::string uploadId = randomUuid();
        const Json upload{{"videoId", found->videoId}, {"libraryId", found->libraryId}, {"length", *length},
                          {"metadata", request.header("upload-metadata")}};
        mediaWriteFile(uploads / (uploadId + ".json"), upload.dump());
        mediaWriteFile(uploads / (uploadId + ".part"), "");
        MediaResponse response = mediaStatus(201);
        // Relative, so that the client continues at the address it reached the endpoint by.
        response.headers.emplace_back("Location", "/video/tusupload/" + uploadId);
        if (*length == 0)
            fs::rename(uploads / (uploadId + ".part"), videoFolder(found->libraryId, found->videoId) / kMediaOriginal);
        return withTus(response);
    }
    if (segments.size() != 3 || !mediaPlainId(segments[2]) || !fs::exists(uploads / (segments[2] + ".json")))
        return withTus(mediaStatus(404));
    const std::string &uploadId = segments[2];
    const Json upload = mediaReadJson(uploads / (uploadId + ".json"));
    if (upload.value("videoId", "") != found->videoId || upload.value("libraryId", "") != found->libraryId)
        return withTus(mediaStatus(403, "the signature is for another video"));
    const fs::path part = uploads / (uploadId + ".part");
    const int64_t length = upload.value("length", int64_t(0));
    const int64_t offset = fs::exists(part) ? static_cast<int64_t>(fs::file_size(part)) : length;
    if (request.method == "HEAD") {
        MediaResponse response = mediaStatus(200);
        response.headers = {{"Upload-Offset", std::to_string(offset)}, {"Upload-Length", std::to_string(length)},
                            {"Cache-Control", "no-store"}};
        response.contentLength = 0;
        return withTus(response);
    }
    if (request.method != "PATCH")
        return withTus(mediaStatus(405));
    if (request.header("content-type") != "application/offset+octet-stream")
        return withTus(mediaStatus(415));
    const auto claimed = mediaNumber(request.header("upload-offset"));
    if (!claimed || *claimed != offset)
        return withTus(mediaStatus(409, "Upload-Offset does not match"));
    if (offset + static_cast<int64_t>(request.body.size()) > length)
        return withTus(mediaStatus(413, "more bytes than the upload's length"));
    mediaWriteFile(part, request.body, true);
    const int64_t reached = offset + static_cast<int64_t>(request.body.size());
    if (reached == length)
        fs::rename(part, videoFolder(found->libraryId, found->videoId) / kMediaOriginal);
    MediaResponse response = mediaStatus(204);
    response.headers.emplace_back("Upload-Offset", std::to_string(reached));
    return withTus(response);
}

MediaResponse MediaStore::stream(const MediaRequest &request, const std::vector<std::string> &segments)
{
    // stream / {libraryId} / {videoId} / {file}
    if (request.method != "GET" && request.method != "HEAD")
        return mediaStatus(405);
    if (segments.size() != 4)
        return mediaStatus(404);
    const auto found = video(segments[2]);
    if (!found || found->libraryId != segments[1])
        return mediaStatus(404);
    if (found->libraryId == kSignedLibraryId && !validSignedQuery(request, "video|" + found->libraryId + "|" + found->videoId))
        return mediaStatus(403, "a valid signed address is needed");
    const fs::path folder = videoFolder(found->libraryId, found->videoId);
    const std::string &file = segments[3];
    if (file == "playlist.m3u8") {
        if (!found->complete)
            return mediaStatus(404);
        std::string query;
        for (const auto &[key, value] : request.query)
            query += (query.empty() ? "?" : "&") + key + "=" + value;
        // One media playlist whose only segment is the whole file: a stream entry would have to name another
        // playlist, and players refuse a video file there.
        const double seconds = mp4DurationSeconds(folder / kMediaOriginal).value_or(0);
        const std::string playlist = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-TARGETDURATION:"
            + std::to_string(static_cast<long long>(std::ceil(seconds))) + "\n#EXTINF:" + mediaSeconds(seconds) + ",\n"
            + std::string(kMediaOriginal) + query + "\n#EXT-X-ENDLIST\n";
        MediaResponse response = mediaStatus(200, playlist);
        response.headers.emplace_back("Content-Type", "application/vnd.apple.mpegurl");
        if (request.method == "HEAD") {
            response.contentLength = response.body.size();
            response.body.clear();
        }
        return response;
    }
    if (file == kMediaOriginal)
        return pullZone(request, folder / file, "video/mp4");
    if (file == "thumbnail.jpg")
        return pullZone(request, folder / file, "image/jpeg");
    return mediaStatus(404);
}

MediaResponse MediaStore::protectedFile(const MediaRequest &request, const std::vector<std::string> &segments)
{
    if (request.method != "GET" && request.method != "HEAD")
        return mediaStatus(405);
    std::string storagePath;
    for (size_t i = 1; i < segments.size(); ++i)
        storagePath += (i > 1 ? "/" : "") + segments[i];
    if (storagePath.empty() || !validSignedQuery(request, "file|" + storagePath))
        return mediaStatus(403, "a valid signed address is needed");
    return pullZone(request, m_root / "private" / storagePath, "application/octet-stream");
}

namespace {

/// Files moved into a folder of their own: committing deletes the folder, dropping it moves them back.
class MovedFiles : public PendingRemoval {
public:
    explicit MovedFiles(fs::path aside) : m_aside(std::move(aside)) {}
    ~MovedFiles() override
    {
        if (m_committed)
            return;
        std::error_code ignored;
        for (auto it = m_moves.rbegin(); it != m_moves.rend(); ++it)
            fs::rename(it->second, it->first, ignored);
        fs::remove_all(m_aside, ignored);
    }

    void move(const fs::path &from)
    {
        fs::create_directories(m_aside);
        const fs::path to = m_aside / std::to_string(m_moves.size());
        fs::rename(from, to);
        m_moves.emplace_back(from, to);
    }

    void commit() override
    {
        m_committed = true;
        std::error_code ignored;
        fs::remove_all(m_aside, ignored);
    }

private:
    fs::path m_aside;
    std::vector<std::pair<fs::path, fs::path>> m_moves;
    bool m_committed = false;
};

} // namespace

std::unique_ptr<PendingRemoval> MediaStore::prepareUserRemoval(const std::string &uid)
{
    std::lock_guard lock(m_mutex);
    if (const auto segments = safeSegments(uid); !segments || segments->size() != 1)
        throw BackendError("invalid-argument", "not a user id");
    auto moved = std::make_unique<MovedFiles>(m_root / "removing" / randomUuid());
    for (const fs::path &folder : {m_root / "storage" / "user-uploads" / uid, m_root / "storage" / "users" / uid,
                                   m_root / "private" / "progress-media" / uid})
        if (fs::exists(folder))
            moved->move(folder);
    const auto ownedBy = [&uid](const fs::path &record) {
        return fs::is_regular_file(record) && mediaReadJson(record).value("owner", "") == uid;
    };
    for (const char *kind : {"videos", "collections"}) {
        if (!fs::is_directory(m_root / kind))
            continue;
        for (const auto &library : fs::directory_iterator(m_root / kind)) {
            std::vector<fs::path> owned;
            for (const auto &entry : fs::directory_iterator(library.path()))
                if (ownedBy(entry.is_directory() ? entry.path() / "video.json" : entry.path()))
                    owned.push_back(entry.path());
            for (const auto &path : owned)
                moved->move(path);
        }
    }
    return moved;
}

} // namespace movara::backend::media
