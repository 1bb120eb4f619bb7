#include "models/content/routine-workout/exercises/exercise-meta/base-exercise.model.h"

namespace movara {

const std::vector<std::string> &tavikCompatibleEquipment()
{
    // The stations of the partner's machine line, as the combination-equipment table expands them, and the
    // machines that the sensor fits directly.
    static const std::vector<std::string> names = {
        "Adjustable Bench", "Adjustable Cable Tower", "Back Extension Bench", "Bottom Cable", "Calf Raise Machine",
        "Chest Fly Machine", "Chest Press Machine", "Crossover Cable", "Dip Bar", "Dip Machine", "Flat Bench",
        "Glute Kickback Machine", "Hack Squat Machine", "Hip Abduction Machine", "Hip Adduction Machine",
        "Hip Thrust Machine", "Incline Bench", "Landmine", "Lat Pulldown", "Leg Abduction", "Leg Adduction", "Leg Curl",
        "Leg Extension", "Leg Press", "Lying Leg Curl Machine", "Preacher Curl Machine", "Pull Up Bar",
        "Pull Up Machine", "Reverse Fly Machine", "Row Machine", "Seated Row", "Shoulder Press Machine",
        "Smith Machine", "Squat Rack", "Top Cable"};
    return names;
}

} // namespace movara
