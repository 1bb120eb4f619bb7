#include "components/pages/exercise-set-note.page/video-review-request.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace movara::setnote {

namespace {

std::optional<std::string> textAt(const Json &map, const char *key)
{
    const auto it = map.is_object() ? map.find(key) : map.end();
    return it != map.end() && it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
}

std::optional<std::string> nonEmptyTextAt(const Json &map, const char *key)
{
    auto text = textAt(map, key);
    return text && !text->empty() ? text : std::nullopt;
}

bool hasFileUrl(const ExerciseSet &set)
{
    return set.attachment && set.attachment->fileUrl && !set.attachment->fileUrl->empty();
}

std::string imageMimeOf(const std::string &path)
{
    const auto dot = path.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return extension == "jpg" || extension == "jpeg" ? "image/jpeg" : "image/png";
}

std::string positionOf(const Json &snapshot)
{
    return textAt(snapshot, "position").value_or("unknown");
}

/// A storage reference from "rawStoragePath", else "storagePath"; else a Base64 one of the own local file;
/// none when the snapshot has neither.
std::optional<Json> referenceOf(const Json &snapshot, const ReadOwnFile &readOwnFile)
{
    for (const char *key : {"rawStoragePath", "storagePath"})
        if (const auto path = nonEmptyTextAt(snapshot, key))
            return Json{{"storagePath", *path}, {"position", positionOf(snapshot)}};
    if (const auto local = textAt(snapshot, "localFilePath"))
        if (const auto bytes = readOwnFile ? readOwnFile(*local) : std::nullopt)
            return Json{{"base64", bytes->toBase64().toStdString()}, {"mimeType", imageMimeOf(*local)},
                        {"position", positionOf(snapshot)}};
    return std::nullopt;
}

/// The exercise's JSON with the reviewed set's local snapshot images added; the set's own maps stay as they are.
Json exerciseWithSnapshotImages(const BaseExerciseWorkout &exercise, const ExerciseSet &set, const ReadOwnFile &readOwnFile)
{
    Json json = exercise.toJson();
    if (!json.contains("sets") || !json["sets"].is_array() || !set.id)
        return json;
    for (Json &setJson : json["sets"]) {
        if (!setJson.is_object() || setJson.value("id", Json()) != Json(*set.id))
            continue;
        if (set.poseEstimation)
            setJson["poseEstimation"] = *set.poseEstimation;
        Json *snapshots = setJson.contains("poseEstimation") && setJson["poseEstimation"].is_object() &&
                                  setJson["poseEstimation"].contains("snapshots")
                              ? &setJson["poseEstimation"]["snapshots"]
                              : nullptr;
        if (!snapshots || !snapshots->is_array())
            continue;
        for (Json &snapshot : *snapshots) {
            if (!snapshot.is_object() || snapshot.contains("storagePath"))
                continue;
            const auto local = textAt(snapshot, "localFilePath");
            if (const auto bytes = local && readOwnFile ? readOwnFile(*local) : std::nullopt) {
                snapshot["base64"] = bytes->toBase64().toStdString();
                snapshot["mimeType"] = "image/jpeg";
            }
        }
    }
    return json;
}

bool sameMistake(const CommonMistake &candidate, const CommonMistake &ai)
{
    return candidate.title == ai.title || candidate.id == ai.id;
}

} // namespace

bool needsPlaybackUrl(const ExerciseSet &set)
{
    return !hasFileUrl(set) && !set.localVideoPath();
}

Json videoReviewRequest(const BaseExerciseWorkout &exercise, const ExerciseSet &set, const VideoReviewCaller &caller,
                        const ReadOwnFile &readOwnFile)
{
    const bool savedInFinishedWorkout = exercise.workoutFinishedAt && exercise.workoutThreadId;
    Json request = {
        {"exerciseName", exercise.localizedName()},
        {"exerciseSubmissionId", exercise.entryId.value_or(exercise.id)},
        {"exerciseSetId", set.id ? Json(*set.id) : Json()},
        {"exercise", savedInFinishedWorkout ? Json() : exerciseWithSnapshotImages(exercise, set, readOwnFile)},
        {"userId", exercise.createdBy ? Json(*exercise.createdBy) : Json()},
        {"organizationId", caller.organizationId ? Json(*caller.organizationId) : Json()},
        {"isCoachingAssistant", caller.isCoach},
        {"locale", caller.locale},
    };
    if (hasFileUrl(set))
        return request;
    if (const auto local = set.localVideoPath()) {
        const auto bytes = readOwnFile ? readOwnFile(*local) : std::nullopt;
        if (!bytes)
            throw std::runtime_error("The recording could not be read");
        std::string mime = "video/mp4";
        if (set.attachment && set.attachment->mimeType && !set.attachment->mimeType->empty())
            mime = *set.attachment->mimeType;
        request["video"] = {{"base64", bytes->toBase64().toStdString()}, {"mimeType", mime}};
    } else if (caller.playbackUrl && !caller.playbackUrl->empty()) {
        request["videoUrl"] = *caller.playbackUrl;
    }
    return request;
}

void mergeAiMistakes(std::vector<CommonMistake> &available, const std::vector<CommonMistake> &ai)
{
    for (CommonMistake &candidate : available)
        candidate.isSelected = false;
    for (const CommonMistake &mistake : ai) {
        const auto found = std::find_if(available.begin(), available.end(),
                                        [&mistake](const CommonMistake &candidate) { return sameMistake(candidate, mistake); });
        if (found == available.end()) {
            CommonMistake added = mistake;
            added.isSelected = true;
            available.push_back(std::move(added));
            continue;
        }
        found->isSelected = true;
        if (mistake.timestampSec)
            found->timestampSec = mistake.timestampSec;
        if (mistake.annotatedImageStoragePath)
            found->annotatedImageStoragePath = mistake.annotatedImageStoragePath;
        if (mistake.description && !mistake.description->empty())
            found->description = mistake.description;
        if (mistake.solution && !mistake.solution->empty())
            found->solution = mistake.solution;
        if (mistake.magnitude)
            found->magnitude = mistake.magnitude;
        if (mistake.severity)
            found->severity = mistake.severity;
        if (mistake.scoreRationale && !mistake.scoreRationale->empty())
            found->scoreRationale = mistake.scoreRationale;
    }
}

std::vector<CommonMistake> selectedMistakesOf(const std::vector<CommonMistake> &available)
{
    std::vector<CommonMistake> selected;
    std::copy_if(available.begin(), available.end(), std::back_inserter(selected),
                 [](const CommonMistake &mistake) { return mistake.isSelected.value_or(false); });
    return selected;
}

std::string snapshotKey(const Json &snapshot, size_t index)
{
    if (const auto local = textAt(snapshot, "localFilePath"))
        return *local;
    if (const auto stored = textAt(snapshot, "storagePath"))
        return *stored;
    return "idx_" + std::to_string(index);
}

Json annotationSnapshotReferences(const Json &snapshots, const std::optional<std::set<std::string>> &keys,
                                  const ReadOwnFile &readOwnFile)
{
    Json references = Json::array();
    if (!snapshots.is_array())
        return references;
    const bool anyManual = std::any_of(snapshots.begin(), snapshots.end(),
                                       [](const Json &snapshot) { return positionOf(snapshot) == "manual"; });
    if (anyManual || (keys && !keys->empty())) {
        for (size_t i = 0; i < snapshots.size(); ++i) {
            if (!anyManual && !keys->contains(snapshotKey(snapshots[i], i)))
                continue;
            if (auto reference = referenceOf(snapshots[i], readOwnFile))
                references.push_back(std::move(*reference));
        }
        return references;
    }
    std::set<int64_t> repetitions;
    for (const Json &snapshot : snapshots)
        if (snapshot.is_object() && snapshot.contains("repNumber") && snapshot["repNumber"].is_number_integer())
            repetitions.insert(snapshot["repNumber"].get<int64_t>());
    if (repetitions.empty())
        return references;
    // For an even count the upper of the two middle repetitions.
    const int64_t middle = *std::next(repetitions.begin(), std::ptrdiff_t(repetitions.size() / 2));
    for (const Json &snapshot : snapshots) {
        const std::string position = positionOf(snapshot);
        const auto raw = nonEmptyTextAt(snapshot, "rawStoragePath");
        if (snapshot.value("repNumber", Json()) == Json(middle) && raw && (position == "top" || position == "bottom"))
            references.push_back({{"storagePath", *raw}, {"position", position}});
    }
    return references;
}

} // namespace movara::setnote
