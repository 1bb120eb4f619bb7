#pragma once

#include "utils/write-once.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace movara {

/// The edition the program runs as; the indices are stored and compared, so the order is fixed.
enum class MovaraAppId { MOVARA, RAVELIN, QUILLON, BRISADE, HOLMGARD, VARESCO, TOLVERN, TORMUND, JORY5 };

/// Where routines, schedules, exercises, prescriptions and lectures are read and written.
enum class AppBackend { firestore, dataConnect };

/// The user's choice of appearance; the device preferences store its index.
enum class BrightnessSelection { system, light, dark };

/// "MovaraAppId.MOVARA": the text form that analytics and crash reporting carry.
std::string toString(MovaraAppId id);
/// "AppBackend.dataConnect".
std::string toString(AppBackend backend);
/// "MOVARA": the value's own name.
const char *editionName(MovaraAppId id);

/// The edition a build runs as.
struct Edition {
    MovaraAppId id;
    AppBackend backend;
    bool isCoachingPlatform;
};

/// The edition globals: set first by the entry routine, read everywhere afterwards.
class EditionGlobals {
public:
    EditionGlobals() = default;
    /// The globals as the entry routine sets them, before anything reads them.
    explicit EditionGlobals(const Edition &edition) : backend(edition.backend), isCoachingPlatform(edition.isCoachingPlatform)
    {
        movaraAppId.set(edition.id);
    }

    /// Unset until the entry routine sets it; a second write fails.
    WriteOnce<MovaraAppId> movaraAppId{"movaraAppId"};
    AppBackend backend = AppBackend::firestore;
    bool isCoachingPlatform = false;
};

/// Stored values with their display titles, in a fixed order. A title is read from the current language each
/// time the table is read, so a switch of the app language reaches every page that shows one.
using ValueTitles = std::vector<std::pair<std::string, std::string>>;

/// The text key of each stored value of a table, in the table's order.
struct ValueTextKeys {
    const char *group;
    std::vector<std::pair<const char *, const char *>> keys;

    /// Every value with its title in the current language.
    ValueTitles titles() const;
    /// The title of one stored value, or none for a value that the table does not hold.
    std::optional<std::string> titleOf(std::string_view value) const;
};

/// The muscle-group names as questionnaires, presets and statistics store them.
struct MuscleGroupValues {
    /// The 41 names in their fixed order.
    static const std::vector<std::string> &values();
    /// A general name and the more specific names it stands for.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> &synonymMuscleGroups();
    /// The list with, for each general name it holds, the specific names it does not hold yet, added at the
    /// end in the table's order.
    static std::vector<std::string> expandSynonyms(std::vector<std::string> muscleGroups);
};

/// Calisthenics skill keys of the questionnaires.
struct SkillGoalValues {
    static const ValueTextKeys &valueTitleMap();
};

/// Skill keys of the handstand questionnaire.
struct HandstandSkillGoalValues {
    static const ValueTextKeys &valueTitleMap();
};

/// The main lifts a strength questionnaire asks about.
struct MAIN_LIFTS {
    static const ValueTextKeys &valueTitleMap();
};

/// The general goals a questionnaire offers.
struct GeneralGoals {
    static const ValueTextKeys &valueTitleMap();
};

/// The goals of a mobility program.
struct MobilityProgramGoals {
    static const ValueTextKeys &valueTitleMap();
};

/// The sports a mobility program can be tailored to.
struct MobilitySports {
    static const ValueTextKeys &valueTitleMap();
};

/// Preview images of the main lifts: WebP previews in the video library, the same for every edition.
class ExercisePreviewThumbnails {
public:
    /// pullZoneBase is the video library's pull-zone address; a missing trailing "/" is added.
    explicit ExercisePreviewThumbnails(std::string pullZoneBase);

    std::string BENCH_PRESS() const { return address("c7431228-a625-4893-9c36-6abd39964363"); }
    std::string DEADLIFT() const { return address("350f47e2-6009-464a-b437-9dd96863ef3a"); }
    std::string BARBELL_BACK_SQUAT() const { return address("74a3cbb1-6ff1-4d85-8d42-641a622501fa"); }
    std::string MILITARY_PRESS() const { return address("31d7438d-b5f2-4101-91c9-3872b8c818f3"); }
    std::string PULL_UPS() const { return address("d351abb7-1bba-41ec-ae8e-792f1220be32"); }
    std::string DIPS() const { return address("2901b29b-277b-4967-a779-8726c4b35809"); }

    /// The preview of a video of the library.
    std::string address(std::string_view videoId) const;

private:
    std::string m_base;
};

} // namespace movara
