#include "utils/values.h"

#include "models/services/model-services.h"

#include <algorithm>

namespace movara {

const char *editionName(MovaraAppId id)
{
    switch (id) {
    case MovaraAppId::MOVARA: return "MOVARA";
    case MovaraAppId::RAVELIN: return "RAVELIN";
    case MovaraAppId::QUILLON: return "QUILLON";
    case MovaraAppId::BRISADE: return "BRISADE";
    case MovaraAppId::HOLMGARD: return "HOLMGARD";
    case MovaraAppId::VARESCO: return "VARESCO";
    case MovaraAppId::TOLVERN: return "TOLVERN";
    case MovaraAppId::TORMUND: return "TORMUND";
    case MovaraAppId::JORY5: return "JORY5";
    }
    return "?";
}

std::string toString(MovaraAppId id)
{
    return std::string("MovaraAppId.") + editionName(id);
}

std::string toString(AppBackend backend)
{
    return backend == AppBackend::dataConnect ? "AppBackend.dataConnect" : "AppBackend.firestore";
}

ValueTitles ValueTextKeys::titles() const
{
    ValueTitles titles;
    titles.reserve(keys.size());
    for (const auto &[value, key] : keys)
        titles.emplace_back(value, services::text(std::string(group) + "." + key));
    return titles;
}

std::optional<std::string> ValueTextKeys::titleOf(std::string_view value) const
{
    const auto entry = std::find_if(keys.begin(), keys.end(), [value](const auto &pair) { return pair.first == value; });
    if (entry == keys.end())
        return std::nullopt;
    return services::text(std::string(group) + "." + entry->second);
}

const std::vector<std::string> &MuscleGroupValues::values()
{
    static const std::vector<std::string> names{
        "Front Shoulder", "Serratus", "Tricep", "Upper Chest", "Chest", "Lat", "Trapezius", "Lower Chest",
        "Rear Shoulder", "Middle Traps", "Bicep", "External Rotators", "Quadrizeps", "Hip Adductors", "Gluteus",
        "Hamstrings", "Obliques", "Side Shoulder", "Hip Abductors", "Forearm Flexors", "Tibialis", "Calf",
        "Back Extensors", "Hip Flexors", "Abs", "Front Neck", "Upper Traps", "Forearm Extensors", "Rear Neck",
        "Quadratus Lumborum", "Rectus Femoris", "Internal Rotators", "Upper Back", "Lower Back",
        "Hip External Rotators", "Hip Internal Rotators", "Shoulder External Rotators", "Shoulder Internal Rotators",
        "Subscapularis", "Calf (Gastrocnemius)", "Calf (Soleus)"};
    return names;
}

const std::vector<std::pair<std::string, std::vector<std::string>>> &MuscleGroupValues::synonymMuscleGroups()
{
    static const std::vector<std::pair<std::string, std::vector<std::string>>> synonyms{
        {"Chest", {"Upper Chest", "Lower Chest"}},
        {"Calf", {"Calf (Gastrocnemius)", "Calf (Soleus)"}},
        {"Shoulder External Rotators", {"External Rotators"}}};
    return synonyms;
}

std::vector<std::string> MuscleGroupValues::expandSynonyms(std::vector<std::string> muscleGroups)
{
    const auto holds = [&muscleGroups](const std::string &name) {
        return std::find(muscleGroups.begin(), muscleGroups.end(), name) != muscleGroups.end();
    };
    for (const auto &[general, specifics] : synonymMuscleGroups()) {
        if (!holds(general))
            continue;
        for (const auto &specific : specifics)
            if (!holds(specific))
                muscleGroups.push_back(specific);
    }
    return muscleGroups;
}

const ValueTextKeys &SkillGoalValues::valueTitleMap()
{
    static const ValueTextKeys table{
        "questionnaire.goals.calisthenics",
        {{"pullups", "pullUps"},
         {"dips", "dips"},
         {"handstand", "handstand"},
         {"muscleup", "muscleUp"},
         {"ring-muscleup", "ringMuscleUp"},
         {"fl", "frontLever"},
         {"bl", "backLever"},
         {"planch", "planche"},
         {"hspu", "handstandPushUp"},
         {"oapu", "oapu"},
         {"lsit", "lSit"},
         {"dragonflag", "dragonFlag"},
         {"humanflag", "humanFlag"},
         {"pistol-squat", "pistolSquat"}}};
    return table;
}

const ValueTextKeys &HandstandSkillGoalValues::valueTitleMap()
{
    static const ValueTextKeys table{"questionnaire.brisade.skills",
                                     {{"frogstand", "frogstand"},
                                      {"handstand", "handstand"},
                                      {"hspu", "hspu"},
                                      {"handstand90DegreePushup", "handstand90DegreePushup"},
                                      {"handstandPriouette", "handstandPriouette"},
                                      {"oneArmHandstandStraddle", "oneArmHandstandStraddle"},
                                      {"oneArmHandstandCandle", "oneArmHandstandCandle"},
                                      {"straddlePress", "straddlePress"},
                                      {"stalderPress", "stalderPress"},
                                      {"pikePress", "pikePress"},
                                      {"bendArmPress", "bendArmPress"},
                                      {"planchePress", "planchePress"}}};
    return table;
}

const ValueTextKeys &MAIN_LIFTS::valueTitleMap()
{
    static const ValueTextKeys table{"questionnaire.goals",
                                     {{"Bench Press", "benchPress"},
                                      {"Barbell Squat", "barbellSquat"},
                                      {"Deadlift", "deadlift"},
                                      {"Military Press", "militaryPress"},
                                      {"Pull Ups", "weightedPullUps"},
                                      {"Dips", "weightedDips"}}};
    return table;
}

const ValueTextKeys &GeneralGoals::valueTitleMap()
{
    // "Loose Weight" is the stored value as written in existing answers; only its title is spelt right.
    static const ValueTextKeys table{"questionnaire.goals",
                                     {{"Build Muscle", "buildMuscle"},
                                      {"Increase Overall Strength", "increaseOverallStrength"},
                                      {"Improve Main Lifts", "powerlifting"},
                                      {"Loose Weight", "loseWeight"},
                                      {"Improve Mobility", "improveMobility"},
                                      {"Achieve Mobility Skills", "achieveMobilitySkills"},
                                      {"Prehab & Rehab", "prehabRehab"},
                                      {"Athletic Training", "athleticTraining"},
                                      {"Bodyweight/Calisthenics Skills", "calisthenicsSkills"},
                                      {"Improve Cardio", "improveCardio"}}};
    return table;
}

const ValueTextKeys &MobilityProgramGoals::valueTitleMap()
{
    static const ValueTextKeys table{"questionnaire.goals.mobilityGoals",
                                     {{"Improve General Flexibility", "flexibility"},
                                      {"Improve Active Mobility", "mobility"},
                                      {"Strong and Resilient Joints", "strengthAndResilience"},
                                      {"Build Muscle and Strength", "muscleAndStrength"},
                                      {"Achieve Mobility Skills", "mobilitySkills"},
                                      {"Active Recovery", "activeRecovery"},
                                      {"Injury Prevention & Prehab", "injuryPrevention"},
                                      {"End Range Strength", "endRangeStrength"},
                                      {"Improve Sports Performance", "sportsPerformance"},
                                      {"Improve Posture", "posture"},
                                      {"Relaxation", "relaxation"}}};
    return table;
}

const ValueTextKeys &MobilitySports::valueTitleMap()
{
    static const ValueTextKeys table{"questionnaire.goals.mobilitySports",
                                     {{"Running", "running"},
                                      {"Cycling", "cycling"},
                                      {"Martial Arts", "martialArts"},
                                      {"Soccer", "soccer"},
                                      {"Football", "football"},
                                      {"Basketball", "basketball"},
                                      {"Volleyball", "volleyball"},
                                      {"Golf", "golf"},
                                      {"Equestrian Sport", "equestrianSport"},
                                      {"Swimming", "swimming"},
                                      {"Cricket, Baseball", "cricketBaseball"},
                                      {"Skiing, Wintersport", "skiingWintersport"},
                                      {"Climbing, Bouldering", "climbingBouldering"},
                                      {"Tack & Field, Athletics", "tackFieldAthletics"},
                                      {"Crossfit, Crosstraining, Hyrox", "crossfitCrosstrainingHyrrox"},
                                      {"Handball", "handball"},
                                      {"Hockey", "hockey"},
                                      {"Tennis, Badminton, Table Tennis, etc.", "tennisBadmintonTableTennis"}}};
    return table;
}

ExercisePreviewThumbnails::ExercisePreviewThumbnails(std::string pullZoneBase) : m_base(std::move(pullZoneBase))
{
    if (!m_base.empty() && m_base.back() != '/')
        m_base += '/';
}

std::string ExercisePreviewThumbnails::address(std::string_view videoId) const
{
    return m_base + std::string(videoId) + "/preview.webp";
}

} // namespace movara
