#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace movara::knowledge::presetPage {

inline constexpr const char *kInstructionsTab = "instructions";
inline constexpr const char *kProgressionsTab = "progressions";
inline constexpr const char *kCommonMistakesTab = "commonMistakes";
inline constexpr const char *kRelatedExercisesTab = "relatedExercises";

/// The tabs the preset has content for, in their fixed order.
std::vector<std::string> tabs(const ExercisePreset &preset);
/// The selected index held inside the tabs there are (the last one when it lies beyond them); 0 without tabs.
int clampedTab(int selected, std::size_t tabCount);
/// The form cues stand in a card of their own above the tabs only when there is no guide to hold them.
bool showsFormCueCard(const ExercisePreset &preset);

/// The guide as one text per card: split before every line that opens with "#" characters and white
/// space (a Markdown heading), each part trimmed; text before the first heading is a card of its own.
std::vector<std::string> guideCards(const std::string &markdown);

/// Where the arrival at a progression leads: the Progressions tab (-1 when the preset has none) and the
/// progression's place among them (-1 when none matches, which is the item just above the tab content).
struct ProgressionJump {
    int tab = -1;
    int index = -1;
    bool operator==(const ProgressionJump &) const = default;
};
ProgressionJump progressionJump(const ExercisePreset *preset, const std::string &startProgressionId);

/// The body gives way to the no-access text for a real preset the signed-in user may not see; the
/// placeholder shown while loading never does.
bool isAccessGated(const ExercisePreset *shown);

/// The id the preset is known by in the catalogue: its presetId, else its own id.
std::string catalogueId(const ExercisePreset &preset);

/// The preset's address on the web app; with a section, the query key and the section's id, else "title"
/// and its title without blanks. Every part taken from the data is percent-encoded.
QString link(const QString &webUrl, const std::string &presetId, const std::string &queryKey = {},
             const std::optional<std::string> &sectionId = std::nullopt,
             const std::optional<std::string> &sectionTitle = std::nullopt);

/// What a progression's card says: its description, else its form cues (then without a leading heading
/// line); none when it has neither.
struct ProgressionText {
    std::string text;
    bool fromFormCues = false;
};
std::optional<ProgressionText> progressionText(const ExercisePreset &progression);

} // namespace movara::knowledge::presetPage
