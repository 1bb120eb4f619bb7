#include "api/firestore/preset-status.h"

#include "api/firestore/_base.h"
#include "utils/debug-print.h"

namespace movara::firestore {

namespace {

CollectionReference presetStatusesOf(const std::string &uid)
{
    return database().collection("Users").doc(uid).collection("PresetStatuses");
}

PresetStatusGroup readPresetStatusGroup(const Json &data, const std::string &id)
{
    if (data.is_object() && !data.contains("id")) {
        Json withId = data;
        withId["id"] = id;
        return PresetStatusGroup::fromJson(withId);
    }
    return PresetStatusGroup::fromJson(data);
}

} // namespace

QFuture<std::optional<PresetStatusGroup>> fetchPresetStatus(const std::string &uid, const std::string &presetId)
{
    return readDocument<PresetStatusGroup>(presetStatusesOf(uid).doc(presetId), readPresetStatusGroup,
                                           OnFailure::logAndRethrow, "Error fetching preset status ");
}

QFuture<void> updatePresetStatus(const std::string &uid, const PresetStatusGroup &group)
{
    const Json data = group.toJson();
    const std::string id = group.id();
    return guardedWrite(
        [uid, id, data] {
            return presetStatusesOf(uid).doc(id).set(data).then(
                [uid, id] { debugPrint("Preset status updated for " + uid + " " + id); });
        },
        OnFailure::logAndGoOn, "Error updating preset status ");
}

QFuture<std::vector<PresetStatusGroup>> fetchRecentPresetStatuses(const std::string &uid)
{
    return failedOnThrow([&] {
        const Query recent = database()
                                 .collection("Users")
                                 .doc(pathSegment(uid))
                                 .collection("PresetStatuses")
                                 .orderBy("latestPrAchievedAt", true)
                                 .limit(25);
        return readQuery<PresetStatusGroup>(recent, readPresetStatusGroup, OnFailure::logAndReturnEmpty,
                                            "Error fetching recent preset statuses ", std::nullopt, false);
    });
}

QFuture<std::optional<ExerciseStatusGroup>> fetchExerciseStatusGroup(const std::string &uid)
{
    return failedOnThrow([&] {
        return database()
            .collection("Users")
            .doc(pathSegment(uid))
            .collection("ExerciseStatusGroups")
            .doc("PersonalProgramExerciseStatusGroup")
            .get()
            .then([](const DocumentSnapshot &snapshot) -> std::optional<ExerciseStatusGroup> {
                if (!snapshot.exists || !snapshot.data.is_object())
                    return std::nullopt;
                searchForInfinityInJson(snapshot.data, "");
                Json withId = snapshot.data;
                withId["id"] = snapshot.id;
                return ExerciseStatusGroup::fromJson(withId);
            });
    });
}

QFuture<std::vector<PresetStatusGroup>> fetchAllPresetStatuses(const std::string &uid)
{
    return readQuery<PresetStatusGroup>(Query(presetStatusesOf(uid)), readPresetStatusGroup,
                                        OnFailure::logAndReturnEmpty, "Error fetching all preset statuses ");
}

QFuture<std::vector<ExerciseStatusGroup>> fetchExerciseStatusGroups(const std::string &uid)
{
    const auto reader = [](const Json &data, const std::string &id) {
        Json withId = data;
        if (withId.is_object())
            withId["id"] = id;
        return ExerciseStatusGroup::fromJson(withId);
    };
    return readQuery<ExerciseStatusGroup>(
        Query(database().collection("Users").doc(uid).collection("ExerciseStatusGroups")), reader,
        OnFailure::propagates, "Error fetching exercise status groups");
}

} // namespace movara::firestore
