#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <vector>

namespace movara {

class ExercisePreset;
class FileAttachment;

// The rules the shared inputs of the exercise and preset editors write by: each one edits the preset it was
// given in place, and the page that owns the preset stores it.
namespace presetinputs {

/// The display text of a stored value of a constants map ("constants.equipments"); the value itself when
/// the map has no entry for it.
QString storedDisplayName(QStringView mapKey, const QString &stored);

/// A name that the list holds leaves it (every occurrence), else it is appended; then every later
/// duplicate goes, so that a stored list with a name twice is cleaned by the first tap.
void toggleEquipment(std::vector<std::string> &list, const std::string &name);

/// The levels and genders of the strength ratios, in their table order.
const std::vector<std::string> &strengthRatioLevels();
const std::vector<std::string> &strengthRatioGenders();
/// The stored key: the level name followed by the gender word ("intermediateMale").
std::string strengthRatioKey(const std::string &level, const std::string &gender);
/// A stored ratio as its field shows it: the shortest text that reads back as the same number, whole
/// numbers with ".0".
QString strengthRatioText(double value);
/// The number a typed ratio stands for; none for an empty text or one that is not a number.
std::optional<double> parseStrengthRatio(const QString &text);
/// Stores one typed ratio: a number sets the key, anything else removes it; the map exists afterwards.
void setStrengthRatio(ExercisePreset &preset, const std::string &key, const QString &text);

/// The list as a drag from one position to another leaves it, with the positions a reorderable list
/// reports (the target counted before the dragged item is taken out).
template <typename T> void moveDragged(std::vector<T> &list, int oldIndex, int newIndex)
{
    const int size = static_cast<int>(list.size());
    if (oldIndex < 0 || oldIndex >= size || newIndex < 0 || newIndex > size)
        return;
    if (oldIndex < newIndex)
        --newIndex;
    T moved = std::move(list[static_cast<std::size_t>(oldIndex)]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(moved));
}

/// The media set by the media input; none also clears the legacy preview fields, so that the migration
/// run when the preset is next opened cannot bring removed media back.
void setAttachment(ExercisePreset &preset, const std::optional<FileAttachment> &attachment);

} // namespace presetinputs
} // namespace movara
