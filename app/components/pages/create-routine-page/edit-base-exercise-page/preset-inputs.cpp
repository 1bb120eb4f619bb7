#include "components/pages/create-routine-page/edit-base-exercise-page/preset-inputs.h"

#include "i18n/locale-settings.h"
#include "i18n/text-tree.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace movara::presetinputs {

QString storedDisplayName(QStringView mapKey, const QString &stored)
{
    return LocaleSettings::instance().currentTree().mapEntry(mapKey, stored).value_or(stored);
}

void toggleEquipment(std::vector<std::string> &list, const std::string &name)
{
    if (std::find(list.begin(), list.end(), name) != list.end())
        list.erase(std::remove(list.begin(), list.end(), name), list.end());
    else
        list.push_back(name);
    std::set<std::string> seen;
    list.erase(std::remove_if(list.begin(), list.end(), [&seen](const std::string &n) { return !seen.insert(n).second; }),
               list.end());
}

const std::vector<std::string> &strengthRatioLevels()
{
    static const std::vector<std::string> levels{"beginner", "intermediate", "advanced", "elite"};
    return levels;
}

const std::vector<std::string> &strengthRatioGenders()
{
    static const std::vector<std::string> genders{"Male", "Female"};
    return genders;
}

std::string strengthRatioKey(const std::string &level, const std::string &gender)
{
    return level + gender;
}

QString strengthRatioText(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return QString::fromStdString(text);
}

std::optional<double> parseStrengthRatio(const QString &text)
{
    // Only digits and one point reach here (the field's filter); a lone or second point is no number.
    if (text.isEmpty() || text.count(QLatin1Char('.')) > 1 || text == QLatin1String("."))
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('.'))
            return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void setStrengthRatio(ExercisePreset &preset, const std::string &key, const QString &text)
{
    if (!preset.bodyweightStrengthRatios)
        preset.bodyweightStrengthRatios.emplace();
    if (const auto value = parseStrengthRatio(text))
        (*preset.bodyweightStrengthRatios)[key] = *value;
    else
        preset.bodyweightStrengthRatios->erase(key);
}

void setAttachment(ExercisePreset &preset, const std::optional<FileAttachment> &attachment)
{
    preset.attachment = attachment;
    if (!attachment) {
        preset.previewUrl.reset();
        preset.previewType.reset();
        preset.thumbnailUrl.reset();
    }
}

} // namespace movara::presetinputs
