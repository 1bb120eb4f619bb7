#pragma once

// Recorded sets as earlier workouts and their uploads leave them, for the benchmarks of views that list them.

#include "backend/documents/document-store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace movara::benchmarks {

/// The writes of `entries` finished Lat Pulldowns of `uid`, a day apart before `now`, each with `setsPerEntry`
/// submitted sets that hold an uploaded video.
inline std::vector<backend::DocumentWrite> recordedSetsWrites(const std::string &uid, int64_t now, int entries, int setsPerEntry)
{
    using backend::DocumentWrite;
    using backend::Json;
    std::vector<DocumentWrite> writes;
    for (int e = 0; e < entries; ++e) {
        Json sets = Json::array();
        for (int s = 0; s < setsPerEntry; ++s) {
            const std::string id = "set-" + std::to_string(e) + "-" + std::to_string(s);
            sets.push_back({{"id", id}, {"reps", 8}, {"weight", 50 + s}, {"isSubmitted", true},
                            {"attachment", {{"id", "clip-" + id}, {"fileType", "video"}, {"fileName", id + ".mp4"},
                                            {"fileUrl", "https://cdn.example/" + id + ".mp4"}}}});
        }
        const std::string entry = "entry-" + std::to_string(e);
        writes.push_back({DocumentWrite::Kind::set, "Users/" + uid + "/ExerciseEntries/" + entry,
                          {{"type", "BASE_EXERCISE"}, {"id", "catalogue-upper-body-supersets-us-a2"}, {"name", "Lat Pulldown"},
                           {"entryId", entry}, {"createdBy", uid}, {"isWeighted", true}, {"hasRecordings", true},
                           {"workoutFinishedAt", now - (e + 1) * 86'400'000LL}, {"sets", sets}},
                          false});
    }
    return writes;
}

} // namespace movara::benchmarks
