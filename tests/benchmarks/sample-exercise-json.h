#pragma once

// A plain exercise as a routine stores it, with behaviours, timings and a note, for benchmarks that read and
// write whole routines.

#include "models/json.h"

#include <string>

namespace movara::bench {

/// The exercise "e<key>" named "Exercise <key>"; `i` varies its sets, preset and weighting.
inline Json sampleExerciseJson(const std::string &key, int i)
{
    return {{"type", "BASE_EXERCISE"},
            {"id", "e" + key},
            {"name", "Exercise " + key},
            {"presetId", "p" + std::to_string(i % 9)},
            {"sets", 3 + i % 3},
            {"repRange", "8-12"},
            {"isWeighted", i % 2 == 0},
            {"primaryMuscleGroups", {"Chest", "Triceps"}},
            {"equipment", {"Barbell", "Flat Bench"}},
            {"exerciseTimings", {{"negative", 2}, {"holdBottom", 0.5}, {"positive", 1}, {"holdTop", 0}, {"rest", 90}}},
            {"note", std::string(120, 'n')}};
}

} // namespace movara::bench
