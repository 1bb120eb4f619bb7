#pragma once

#include "models/json.h"

#include <string>

namespace movara {

/// The resistance band that assisted a set, as a set and a personal record name it.
enum class ResistanceBandValue { ultra_light, light, medium, heavy, super_heavy };

/// The wire strings, in declaration order; a text that is none of them fails the read.
inline constexpr WireName<ResistanceBandValue> kResistanceBandValueWire[] = {
    {ResistanceBandValue::ultra_light, "ultra_light"},
    {ResistanceBandValue::light, "light"},
    {ResistanceBandValue::medium, "medium"},
    {ResistanceBandValue::heavy, "heavy"},
    {ResistanceBandValue::super_heavy, "super_heavy"},
};

/// The text form of a band in logs: "ResistanceBandValue." and its name.
inline std::string resistanceBandText(ResistanceBandValue value)
{
    return std::string("ResistanceBandValue.") + enumToWire(kResistanceBandValueWire, value);
}

} // namespace movara
