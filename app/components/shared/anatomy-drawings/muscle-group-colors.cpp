#include "components/shared/anatomy-drawings/muscle-group-colors.h"

#include "utils/app-themes.h"

#include <cmath>
#include <initializer_list>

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
    : m_lists(std::move(lists)), m_brightness(brightness)
{
    m_colors[static_cast<size_t>(MuscleColorField::bodyBackground)] = QColor::fromRgba(kBodyBackground);
    for (const MuscleColorRow &row : kMuscleColorRows) {
        QStringList names;
        for (const char *name : row.muscleGroups)
            names << QString::fromLatin1(name);
        m_colors[static_cast<size_t>(row.field)] = getMuscleColor(names);
    }
}

QColor MuscleGroupColors::getMuscleColor(const QStringList &names) const
{
    const AppTheme &theme = themes::ravelinTheme();
    const QColor trained = QColor::fromRgba(theme.secondaryAccent.getColor(m_brightness));
    const QColor stretched = QColor::fromRgba(theme.primaryAccent.getColor(m_brightness));
    if (anyListed(m_lists.primary, names))
        return trained;
    if (anyListed(m_lists.primaryStretched, names))
        return stretched;
    if (anyListed(m_lists.secondary, names))
        return withOpacity(trained, kSecondaryOpacity);
    if (anyListed(m_lists.secondaryStretched, names))
        return withOpacity(stretched, kSecondaryOpacity);
    return QColor::fromRgba(kUninvolvedMuscle);
}

QString colorToHexWithAlpha(const QColor &color)
{
    const auto channel = [](float value) {
        return QStringLiteral("%1").arg(static_cast<int>(std::lround(value * 255)), 2, 16, QLatin1Char('0'));
    };
    return u'#' + channel(color.redF()) + channel(color.greenF()) + channel(color.blueF()) + channel(color.alphaF());
}

bool useFemaleAssets(std::optional<bool> femaleOverride, bool signedIn, std::optional<int64_t> gender)
{
    if (femaleOverride)
        return *femaleOverride;
    return signedIn && gender.value_or(0) != 0;
}

} // namespace movara::anatomy
