// The server functions of the media: upload signatures, signed addresses, private images and deletions.
#include "host/services/backend/backend-host.h"

#include "backend/backend-error.h"
#include "host/services/backend/mistake-annotation.h"

#include <QBuffer>
#include <QByteArray>

#include <sodium.h>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

std::string mediaFunctionCaller(const std::string &caller)
{
    if (caller.empty())
        throw BackendError("unauthenticated", "sign in first");
    return caller;
}

std::string mediaFunctionText(const Json &data, const char *key)
{
    if (!data.is_object() || !data.contains(key) || !data[key].is_string() || data[key].get<std::string>().empty())
        throw BackendError(backend::errorCodes::invalidArgument, std::string("\"") + key + "\" is needed");
    return data[key].get<std::string>();
}

int64_t mediaFunctionTtl(const Json &data)
{
    const auto ttl = data.is_object() ? data.find("ttlSeconds") : data.end();
    return ttl != data.end() && ttl->is_number() ? ttl->get<int64_t>() : 3600;
}

/// The first "storagePath" text of the document, looked for a few levels deep (a progress-media document keeps
/// it on its attachment).
std::optional<std::string> mediaFunctionStoragePath(const Json &value, int depth = 0)
{
    if (depth > 4)
        return std::nullopt;
    if (value.is_object()) {
        if (const auto path = value.find("storagePath"); path != value.end() && path->is_string())
            return path->get<std::string>();
        for (const auto &[key, child] : value.items())
            if (auto found = mediaFunctionStoragePath(child, depth + 1))
                return found;
    } else if (value.is_array()) {
        for (const auto &child : value)
            if (auto found = mediaFunctionStoragePath(child, depth + 1))
                return found;
    }
    return std::nullopt;
}

/// The owner of a private media file, "progress-media/{owner}/{name}": none for any other path, one that is
/// not plainly relative or that steps out of its folder.
std::optional<std::string> privateMediaOwner(const std::string &storagePath)
{
    const auto segments = backend::media::safeSegments(storagePath);
    if (!segments || segments->size() < 3 || segments->front() != "progress-media")
        return std::nullopt;
    return (*segments)[1];
}

/// The frame a snapshot reference names: a private file of someone whose media the caller may see, or an
/// image sent along; none for anything else.
std::optional<QImage> annotationFrame(BackendHost &host, const std::string &caller, const Json &reference)
{
    QImage image;
    if (reference.contains("storagePath") && reference["storagePath"].is_string()) {
        const std::string path = reference["storagePath"].get<std::string>();
        // "progress-media/{owner}/...": only the owner's frames, and only for who may see the owner's media.
        const auto first = path.find('/');
        const auto second = first == std::string::npos ? std::string::npos : path.find('/', first + 1);
        if (second == std::string::npos || !host.maySeeMediaOf(caller, path.substr(first + 1, second - first - 1)))
            throw BackendError(backend::errorCodes::permissionDenied, "The snapshot is not the caller's to annotate.");
        const auto bytes = host.media().readPrivateFile(path);
        if (!bytes || !image.loadFromData(QByteArray::fromStdString(*bytes)))
            return std::nullopt;
        return image;
    }
    if (reference.contains("base64") && reference["base64"].is_string()
        && image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(reference["base64"].get<std::string>()))))
        return image;
    return std::nullopt;
}

} // namespace

bool BackendHost::maySeeMediaOf(const std::string &caller, const std::string &owner)
{
    if (caller == owner)
        return true;
    const auto callerUser = documents().get(caller, "Users/" + caller);
    if (!callerUser)
        return false;
    if (callerUser->data.value("isAdmin", Json()) == true)
        return true;
    if (callerUser->data.value("isCoach", Json()) != true)
        return false;
    std::optional<backend::StoredDocument> ownerUser;
    try {
        ownerUser = documents().get(caller, "Users/" + owner);
    } catch (const BackendError &) {
        return false;
    }
    const Json organization = callerUser->data.value("organizationId", Json());
    return ownerUser && organization.is_string() && !organization.get<std::string>().empty()
        && ownerUser->data.value("organizationId", Json()) == organization;
}

void BackendHost::registerMediaFunctions(backend::FunctionRegistry &registry)
{
    registry.add("generateMistakeAnnotationImages", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        std::vector<AnnotatedMistake> mistakes;
        for (const Json &mistake : data.is_object() ? data.value("mistakes", Json::array()) : Json::array())
            if (mistake.is_object())
                mistakes.push_back({QString::fromStdString(mistake.value("title", std::string())),
                                    QString::fromStdString(mistake.value("solution", mistake.value("description", std::string())))});
        Json images = Json::array();
        const Json snapshots = data.is_object() ? data.value("snapshots", Json::array()) : Json::array();
        for (const Json &reference : snapshots.is_array() ? snapshots : Json::array()) {
            const auto frame = reference.is_object() ? annotationFrame(*this, uid, reference) : std::nullopt;
            if (!frame)
                continue;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            mistakeAnnotationImage(*frame, mistakes).save(&buffer, "PNG");
            const std::string stored = media().storePrivateFile(uid, "annotation.png", png.toStdString());
            images.push_back({{"publicUrl", media().signedFileUrl(stored, 86400)["url"]}, {"storagePath", stored}});
        }
        return Json{{"images", images}};
    });
    registry.add("getMediaAccessKey", [this](const Json &, const std::string &caller) {
        // Signed out, the key puts a file into the shared uploads folder only: a support request from the
        // start page attaches its files there.
        if (caller.empty())
            return media().signedOutAccessKey();
        const std::string uid = caller;
        // Roles and the organisation are fields only the server writes; a coach's key also opens the
        // organisation's folder, where its landing page pictures live.
        std::optional<std::string> coached;
        if (const auto user = documents().get(uid, "Users/" + uid); user && user->data.value("isCoach", Json()) == true) {
            const Json organization = user->data.value("organizationId", Json());
            if (organization.is_string() && !organization.get<std::string>().empty())
                coached = organization.get<std::string>();
        }
        return media().mediaAccessKey(uid, coached);
    });
    registry.add("createVideoUpload", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        const Json name = data.is_object() ? data.value("fileName", Json()) : Json();
        return media().createVideoUpload(uid, name.is_string() ? name.get<std::string>() : "video");
    });
    registry.add("signVideoUpload", [this](const Json &data, const std::string &caller) {
        return media().signVideoUpload(mediaFunctionCaller(caller), mediaFunctionText(data, "videoId"));
    });
    registry.add("notifyUploadComplete", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        const auto video = media().video(mediaFunctionText(data, "videoId"));
        if (!video || video->owner != uid)
            throw BackendError(backend::errorCodes::notFound, "no such video");
        // The media views follow this document: "ready" lets them play the video, and the owner named in it may
        // read it, whoever wrote it first.
        const std::string status = video->complete ? "ready" : "processing";
        documents().commitAsServer({{backend::DocumentWrite::Kind::set, "VideoProcessingStatus/" + video->videoId,
                                     Json{{"status", status}, {"videoId", video->videoId}, {"uid", uid}}, true}});
        return Json{{"videoId", video->videoId}, {"status", status}};
    });
    registry.add("deleteVideo", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        const auto video = media().video(mediaFunctionText(data, "videoId"));
        if (!video || video->libraryId != backend::media::MediaStore::kSignedLibraryId || video->owner != uid)
            throw BackendError(backend::errorCodes::notFound, "no such video");
        media().deleteVideo(video->videoId);
        return Json{{"deleted", true}};
    });
    registry.add("getSignedVideoUrl", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        const auto video = media().video(mediaFunctionText(data, "videoId"));
        // A video the caller may not see is answered like a missing one.
        if (!video || !maySeeMediaOf(uid, video->owner))
            throw BackendError(backend::errorCodes::notFound, "no such video");
        return media().signedVideoUrl(video->videoId, mediaFunctionText(data, "kind"), mediaFunctionTtl(data));
    });
    registry.add("getSignedAttachmentUrl", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        // The document is read with the caller's rights: whoever may read it may see its attachment.
        const auto document = documents().get(uid, mediaFunctionText(data, "docPath"));
        const auto storagePath = document ? mediaFunctionStoragePath(document->data) : std::nullopt;
        if (!storagePath || !media().hasPrivateFile(*storagePath))
            throw BackendError(backend::errorCodes::notFound, "no such attachment");
        return media().signedFileUrl(*storagePath, mediaFunctionTtl(data));
    });
    registry.add("getSignedStorageUrl", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        // A path the caller may not see, or that is no private media at all, is answered like a missing file,
        // so that the answer tells nothing of what is stored.
        const std::string storagePath = mediaFunctionText(data, "storagePath");
        const auto owner = privateMediaOwner(storagePath);
        if (!owner || !maySeeMediaOf(uid, *owner) || !media().hasPrivateFile(storagePath))
            throw BackendError(backend::errorCodes::notFound, "no such file");
        return media().signedFileUrl(storagePath, mediaFunctionTtl(data));
    });
    registry.add("uploadProgressMediaAttachment", [this](const Json &data, const std::string &caller) {
        const std::string uid = mediaFunctionCaller(caller);
        const std::string mimeType = mediaFunctionText(data, "mimeType");
        if (mimeType.rfind("image/", 0) != 0)
            throw BackendError(backend::errorCodes::invalidArgument, "only images are stored privately");
        const std::string encoded = mediaFunctionText(data, "bytesBase64");
        if (encoded.size() / 4 * 3 > backend::media::MediaStore::kMaxPrivateFileBytes + 3)
            throw BackendError(backend::errorCodes::invalidArgument, "the file is too large");
        std::string bytes(encoded.size() / 4 * 3 + 3, '\0');
        size_t length = 0;
        if (sodium_base642bin(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(), encoded.data(),
                              encoded.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL)
            != 0)
            throw BackendError(backend::errorCodes::invalidArgument, "\"bytesBase64\" is not Base64");
        bytes.resize(length);
        return Json{{"storagePath", media().storePrivateFile(uid, mediaFunctionText(data, "fileName"), bytes)}};
    });
}

} // namespace movara::host
