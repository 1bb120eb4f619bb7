#pragma once

#include "models/json.h"

#include <QVariant>

namespace movara {

/// A record as QML holds it, as the models read it; null for what JSON cannot hold.
Json jsonOfVariant(const QVariant &value);
/// The record as QML holds it: objects as maps, arrays as lists.
QVariant variantOfJson(const Json &json);

} // namespace movara
