#include "components/shared/anatomy-drawings/muscle-group-colors.h"

#include "utils/app-themes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace movara::anatomy {

namespace {

constexpr QRgb kUninvolvedMuscle = 0xFF676D71;
constexpr QRgb kBodyBackground = 0xFF3E4245;
constexpr double kSecondaryOpacity = 0.6;

struct MuscleColorRow {
    MuscleColorField field;
    std::string_view name;
    std::initializer_list<const char *> muscleGroups;
};

// The names that select each field, in the order the fields are worked out.
const MuscleColorRow kMuscleColorRows[] = {
    {MuscleColorField::frontShoulder, "frontShoulderColor", {"Front Shoulder"}},
    {MuscleColorField::serratus, "serratusColor", {"Serratus"}},
    {MuscleColorField::tricep, "tricepColor", {"Tricep"}},
    {MuscleColorField::upperChest, "upperChestColor", {"Upper Chest", "Chest"}},
    {MuscleColorField::lat, "latColor", {"Lat"}},
    {MuscleColorField::lowerChest, "lowerChestColor", {"Lower Chest", "Chest"}},
    {MuscleColorField::rearShoulder, "rearShoulderColor", {"Rear Shoulder"}},
    {MuscleColorField::trapezius, "trapeziusColor", {"Trapezius"}},
    {MuscleColorField::middleTraps, "middleTrapsColor", {"Middle Traps"}},
    {MuscleColorField::upperTraps, "upperTrapsColor", {"Upper Traps"}},
    {MuscleColorField::bicep, "bicepColor", {"Bicep"}},
    {MuscleColorField::externalRotators, "externalRotatorsColor", {"External Rotators", "Shoulder External Rotators"}},
    {MuscleColorField::quadriceps, "quadricepsColor", {"Quadrizeps"}},
    {MuscleColorField::adductors, "adductorsColor", {"Hip Adductors"}},
    {MuscleColorField::gluteus, "gluteusColor", {"Gluteus"}},
    {MuscleColorField::hamstrings, "hamstringsColor", {"Hamstrings"}},
    {MuscleColorField::obliques, "obliquesColor", {"Obliques"}},
    {MuscleColorField::sideShoulder, "sideShoulderColor", {"Side Shoulder"}},
    {MuscleColorField::hipAbductors, "hipAbductorsColor", {"Hip Abductors"}},
    {MuscleColorField::forearmFlexors, "forearmFlexorsColor", {"Forearm Flexors"}},
    {MuscleColorField::tibialis, "tibialisColor", {"Tibialis"}},
    {MuscleColorField::calf, "calfColor", {"Calf"}},
    {MuscleColorField::backExtensors, "backExtensorsColor", {"Back Extensors", "Lower Back"}},
    {MuscleColorField::hipFlexors, "hipFlexorsColor", {"Hip Flexors"}},
    {MuscleColorField::abs, "absColor", {"Abs"}},
    {MuscleColorField::frontNeck, "frontNeckColor", {"Front Neck"}},
    {MuscleColorField::forearmExtensors, "forearmExtensorsColor", {"Forearm Extensors"}},
    {MuscleColorField::rearNeck, "rearNeckColor", {"Rear Neck"}},
    {MuscleColorField::quadratusLumborum, "quadratusLumborumColor", {"Quadratus Lumborum", "Lower Back"}},
};

bool anyListed(const QStringList &list, const QStringList &names)
{
    for (const QString &name : names)
        if (list.contains(name))
            return true;
    return false;
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

/// The names of each row of the table, in its order, made once: a list of presets builds colours per row.
const std::vector<QStringList> &muscleColorRowNames()
{
    static const std::vector<QStringList> names = [] {
        std::vector<QStringList> rows;
        for (const MuscleColorRow &row : kMuscleColorRows) {
            QStringList groups;
            for (const char *name : row.muscleGroups)
                groups << QString::fromLatin1(name);
            rows.push_back(groups);
        }
        return rows;
    }();
    return names;
}

} // namespace

std::optional<MuscleColorField> muscleColorFieldNamed(std::string_view name)
{
    if (name == "bodyBackground")
        return MuscleColorField::bodyBackground;
    for (const MuscleColorRow &row : kMuscleColorRows)
        if (row.name == name)
            return row.field;
    return std::nullopt;
}

MuscleGroupColors::MuscleGroupColors(MuscleGroupLists lists, Brightness brightness)
    : m_lists(std::move(lists)),
      m_trained(QColor::fromRgba(themes::ravelinTheme().secondaryAccent.getColor(brightness))),
      m_stretched(QColor::fromRgba(themes::ravelinTheme().primaryAccent.getColor(brightness)))
{
    m_colors[static_cast<size_t>(MuscleColorField::bodyBackground)] = QColor::fromRgba(kBodyBackground);
    const std::vector<QStringList> &names = muscleColorRowNames();
    for (size_t i = 0; i < names.size(); ++i)
        m_colors[static_cast<size_t>(kMuscleColorRows[i].field)] = getMuscleColor(names[i]);
}

QColor MuscleGroupColors::getMuscleColor(const QStringList &names) const
{
    if (anyListed(m_lists.primary, names))
        return m_trained;
    if (anyListed(m_lists.primaryStretched, names))
        return m_stretched;
    if (anyListed(m_lists.secondary, names))
        return withOpacity(m_trained, kSecondaryOpacity);
    if (anyListed(m_lists.secondaryStretched, names))
        return withOpacity(m_stretched, kSecondaryOpacity);
    return QColor::fromRgba(kUninvolvedMuscle);
}

QString colorToHexWithAlpha(const QColor &color)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    const float channels[] = {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    QString text(9, u'#');
    for (int i = 0; i < 4; ++i) {
        const long value = std::clamp(std::lround(channels[i] * 255), 0L, 255L);
        text[1 + 2 * i] = QChar(kDigits[value >> 4]);
        text[2 + 2 * i] = QChar(kDigits[value & 15]);
    }
    return text;
}

bool useFemaleAssets(std::optional<bool> femaleOverride, bool signedIn, std::optional<int64_t> gender)
{
    if (femaleOverride)
        return *femaleOverride;
    return signedIn && gender.value_or(0) != 0;
}

} // namespace movara::anatomy
