#pragma once

#include "models/json.h"

namespace movara {

/// The kind of fitness machine of a cardio workout and of a saved interval plan.
enum class CardioType { indoorBike, running, rowing };

inline constexpr WireName<CardioType> kCardioTypeWire[] = {
    {CardioType::indoorBike, "indoorBike"}, {CardioType::running, "running"}, {CardioType::rowing, "rowing"}};

/// The name a new cardio workout of the kind gets.
inline constexpr WireName<CardioType> kCardioTypeLabel[] = {
    {CardioType::indoorBike, "Indoor Bike"}, {CardioType::running, "Running"}, {CardioType::rowing, "Rowing"}};

} // namespace movara
