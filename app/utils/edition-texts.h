#pragma once

#include "utils/values.h"

#include <QString>

namespace movara {

/// The dotted key of the text group that invites the user of an edition to create a personal program; empty
/// for an edition whose invitation is fixed apart from the text tree.
QString programCtaTextGroup(MovaraAppId edition);

/// The dotted key of the text group that titles the workout generator's card in an edition.
QString workoutGeneratorTextGroup(MovaraAppId edition);

} // namespace movara
