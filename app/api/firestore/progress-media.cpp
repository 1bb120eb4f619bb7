#include "api/firestore/progress-media.h"

#include "api/firestore/_base.h"

#include <algorithm>

namespace movara::firestore {

namespace {

CollectionReference progressMediaCollection()
{
    return database().collection("ProgressMedia");
}

/// The media with its id and the document path that the signed-address resolver signs its file by.
ProgressMedia progressMediaOf(const Json &data, const std::string &id)
{
    ProgressMedia media = ProgressMedia::fromJson(dataWithDocumentId(data, id));
    media.id = id;
    media.attachment.docPath = "ProgressMedia/" + id;
    return media;
}

} // namespace

QFuture<void> pushProgressMedia(const ProgressMedia &media)
{
    const Json data = media.toJson();
    const std::string id = media.id;
    return guardedWrite([id, data] { return progressMediaCollection().doc(pathSegment(id)).set(data); },
                        OnFailure::logAndRethrow, "error pushing progress media", false);
}

QFuture<void> deleteProgressMedia(const std::string &mediaId)
{
    return failedOnThrow([&] { return progressMediaCollection().doc(pathSegment(mediaId)).remove(); });
}

std::unique_ptr<ListenerRegistration> listenProgressMediaForWorkout(
    const std::string &uid, const std::string &workoutId, std::function<void(const std::vector<ProgressMedia> &)> onChange)
{
    const Query query = progressMediaCollection().where("uid", "==", uid).where("workoutId", "==", workoutId);
    return listenQuery<ProgressMedia>(
        query, progressMediaOf,
        [onChange](std::vector<ProgressMedia> media) {
            std::stable_sort(media.begin(), media.end(),
                             [](const ProgressMedia &a, const ProgressMedia &b) { return a.createdAt > b.createdAt; });
            onChange(media);
        },
        "error listening progress media", false);
}

QFuture<std::vector<ProgressMedia>> fetchOrphanProgressMedia(const std::string &uid)
{
    return readQuery<ProgressMedia>(progressMediaCollection().where("uid", "==", uid).orderBy("createdAt", true),
                                    progressMediaOf, OnFailure::propagates, "", std::nullopt, false);
}

} // namespace movara::firestore
