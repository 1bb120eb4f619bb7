#pragma once

#include "components/shared/lists/list-row.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {
class ExerciseBehavior;
class ExercisePreset;
class ExerciseRoutine;
class Routine;
class SequentialSchedule;
struct PresetFilters;
} // namespace movara

namespace movara::coaching {

/// Below this screen width names carry the compact availability line and info chips.
constexpr double kNarrowScreenWidth = 576;
/// Up to this width the template lists show info chips under the name.
constexpr double kSmallScreenWidth = 800;
/// Whether a width tells anything of the screen. A page made before it stands in a window reads 0; taken for a
/// narrow screen, it would load the first page once in the narrow layout and again in the right one.
constexpr bool isKnownScreenWidth(double width) { return width > 0; }

/// The label of a template's kind, decided by its exact kind: kinds derived from a base exercise (challenges,
/// EMOM) are "Unknown" although they show a base exercise's picture.
QString getExerciseType(const ExerciseRoutine &exercise);
/// The class name of the exact kind; the cached template list sorts "Type" by it.
QString exerciseKindName(const ExerciseRoutine &exercise);
/// Exactly a plain base exercise, a superset (warm-up blocks included) or an alternatives group: the kinds
/// the template editors and the create menu handle.
bool isEditableTemplateKind(const ExerciseRoutine &exercise);
/// The template lists' set count: the planned sets, 3 when absent.
int64_t templateSetCount(const ExerciseRoutine &exercise);
/// The exercise card's set count: a base kind's planned sets, a superset's sets or 1, nothing for others.
std::optional<int64_t> exerciseCardSetCount(const ExerciseRoutine &exercise);

/// "dd.MM.yyyy HH:mm" in local time, else "-".
QString createdAtText(const std::optional<int64_t> &epochMs);

/// What a content row's availability is: public, private with users to show, or private to nobody.
/// "generated" counts as public only where the caller says so (routines).
struct Availability {
    bool isPublic = false;
    std::vector<std::string> assignedUserIds;
};
Availability availabilityOf(const std::optional<std::string> &availability,
                            const std::optional<std::vector<std::string>> &assignedUserIds, bool generatedIsPublic);
/// The wide availability cell: "Public", the assigned users' avatars (24 px, step 16), or "Private (No
/// clients assigned)".
QVariant availabilityCell(const Availability &availability);
/// The compact line under a name on narrow screens: "Public · <time>", or the avatars (20 px, step 14) and
/// the time; the time only when known.
QVariantMap compactAvailabilityLine(const Availability &availability, const std::optional<int64_t> &createdAt);

/// A narrow screen's name cell: the name over the compact line, drawn by the library's own cell ("compactName"),
/// or, where the line shows no avatars, as the two texts it is by a list that draws its texts itself.
QVariantMap compactNameCell(const QString &name, const QVariantMap &line);

/// The filter button's tooltip: "Filters", with " (<count>)" while filters are active.
QString presetFilterTooltip(const PresetFilters &filters);

/// The rows of the preset library: name (with the progressions or, narrow, the compact line), created at,
/// availability; the animated picture or the placeholder picture as leading cell.
ListRow presetRow(const ExercisePreset &preset, bool narrowScreen);
/// The template lists' row: title (internal title, else the name, with the name under it when a title
/// exists and info chips on small screens), created at, type, set count; the kind picture as leading cell.
ListRow templateRow(const ExerciseRoutine &exercise, bool showInfoChips);
ListRow routineRow(Routine &routine, bool narrowScreen);
/// The prescription lists' row: name or "Unnamed Prescription" (with info chips on narrow screens), created
/// at, rep range, sets and rest ("-" where absent).
ListRow prescriptionRow(const ExerciseBehavior &prescription, bool narrowScreen);

/// The cells of the rows above alone: a change of the window's width gives the rows these in place, and
/// keeps their pictures and items.
QVariantList presetCells(const ExercisePreset &preset, bool narrowScreen);
QVariantList templateCells(const ExerciseRoutine &exercise, bool showInfoChips);
QVariantList routineCells(const Routine &routine, bool narrowScreen);
QVariantList prescriptionCells(const ExerciseBehavior &prescription, bool narrowScreen);

/// The picker's completion cell: "Not Started", "Paused" or the whole percentage with "%".
QString scheduleCompletionText(const SequentialSchedule &schedule);

/// The cached lists' comparators: negative, zero or positive for ascending order by the key.
int compareTemplates(const ExerciseRoutine &a, const ExerciseRoutine &b, const QString &sortKey);
int comparePrescriptions(const ExerciseBehavior &a, const ExerciseBehavior &b, const QString &sortKey);
int compareSchedules(const SequentialSchedule &a, const SequentialSchedule &b, const QString &sortKey);

/// The picture shown for content without one.
QString defaultPlaceholderPicture();

} // namespace movara::coaching
