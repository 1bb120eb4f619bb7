#include "app-field-indexes.h"

#include "backend/documents/document-store.h"

namespace movara::seed {

const std::vector<FieldIndexShape> &appFieldIndexes()
{
    static const std::vector<FieldIndexShape> shapes = {
        {false, "ExerciseEntries", {"hasRecordings", "workoutFinishedAt"}},
        {false, "ExerciseEntries", {"isStandaloneSubmission", "workoutFinishedAt"}},
        {false, "ExerciseEntries", {"presetId"}},
        {false, "ExerciseEntries", {"presetId", "workoutFinishedAt"}},
        {false, "Messages", {"sendAt"}},
        {false, "MessageThreads", {"organizationId"}},
        {false, "OrganizationInvitations", {"uid"}},
        {false, "Posts", {"organizationId", "postedAt"}},
        {false, "PresetStatuses", {"latestPrAchievedAt"}},
        {false, "Programs", {"availability"}},
        {false, "Programs", {"organizationId"}},
        {false, "ProgressMedia", {"uid", "createdAt"}},
        {false, "ProgressMedia", {"uid", "workoutId"}},
        {false, "ScheduleStatus", {"uid", "organizationId"}},
        {false, "WorkoutMonths", {"scope", "monthStart"}},
        {false, "WorkoutThreads", {"creatorUid", "createdAt"}},
        {false, "WorkoutThreads", {"creatorUid", "organizationId", "createdAt"}},
    };
    return shapes;
}

void prepareAppFieldIndexes(backend::DocumentStore &store)
{
    for (const FieldIndexShape &shape : appFieldIndexes())
        store.prepareIndex(shape.group, shape.collectionId, shape.fields);
}

std::string appFieldIndexesKey()
{
    std::string text;
    for (const FieldIndexShape &shape : appFieldIndexes()) {
        text += (shape.group ? "group " : "") + shape.collectionId;
        for (const std::string &field : shape.fields)
            text += " " + field;
        text += "\n";
    }
    return text;
}

} // namespace movara::seed
