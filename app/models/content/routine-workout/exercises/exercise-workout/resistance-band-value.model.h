#pragma once

#include "models/json.h"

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

} // namespace movara
