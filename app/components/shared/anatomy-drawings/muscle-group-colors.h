#pragma once

#include "models/adaptive-color.model.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace movara::anatomy {

/// The four lists a static muscle figure is coloured from.
struct MuscleGroupLists {
    QStringList primary;
    QStringList secondary;
    QStringList primaryStretched;
    QStringList secondaryStretched;

    /// Primary, secondary, primary-stretched, then secondary-stretched, repeats kept.
    QStringList joined() const { return primary + secondary + primaryStretched + secondaryStretched; }
};

/// The colour fields of the drawings, in the order they are worked out.
enum class MuscleColorField {
    frontShoulder, serratus, tricep, upperChest, lat, lowerChest, rearShoulder, trapezius, middleTraps,
    upperTraps, bicep, externalRotators, quadriceps, adductors, gluteus, hamstrings, obliques, sideShoulder,
    hipAbductors, forearmFlexors, tibialis, calf, backExtensors, hipFlexors, abs, frontNeck, forearmExtensors,
    rearNeck, quadratusLumborum, bodyBackground,
};
constexpr size_t kMuscleColorFieldCount = static_cast<size_t>(MuscleColorField::bodyBackground) + 1;

/// The field of a drawing's colour name ("frontShoulderColor", "bodyBackground"); none for another name.
std::optional<MuscleColorField> muscleColorFieldNamed(std::string_view name);

/// The colour of every drawn muscle for one set of lists, worked out once for the brightness where the
/// figures are shown; the accents come from the fixed map theme whatever theme runs.
class MuscleGroupColors {
public:
    MuscleGroupColors(MuscleGroupLists lists, Brightness brightness);

    /// The colour of a muscle described by the names: primary, then primary-stretched, then secondary (at
    /// 0.6), then secondary-stretched (at 0.6) decide, the first list holding one of the names; grey else.
    QColor getMuscleColor(const QStringList &names) const;
    QColor color(MuscleColorField field) const { return m_colors[static_cast<size_t>(field)]; }
    const MuscleGroupLists &lists() const { return m_lists; }

private:
    MuscleGroupLists m_lists;
    // The fixed map theme's accents for the brightness, resolved once: every field asks for them.
    QColor m_trained;
    QColor m_stretched;
    std::array<QColor, kMuscleColorFieldCount> m_colors;
};

/// "#" and red, green, blue and alpha as two lower-case hexadecimal digits each, alpha last.
QString colorToHexWithAlpha(const QColor &color);

/// Female drawings: the explicit flag when given; else female for a signed-in user whose gender is present
/// and not 0, male otherwise and when nobody is signed in.
bool useFemaleAssets(std::optional<bool> femaleOverride, bool signedIn, std::optional<int64_t> gender);

} // namespace movara::anatomy
