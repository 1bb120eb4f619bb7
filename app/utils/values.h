#pragma once

#include "utils/write-once.h"

#include <string>

namespace movara {

/// The edition the program runs as; the indices are stored and compared, so the order is fixed.
enum class MovaraAppId { MOVARA, RAVELIN, QUILLON, BRISADE, HOLMGARD, VARESCO, TOLVERN, TORMUND, JORY5 };

/// Where routines, schedules, exercises, prescriptions and lectures are read and written.
enum class AppBackend { firestore, dataConnect };

/// The user's choice of appearance; the device preferences store its index.
enum class BrightnessSelection { system, light, dark };

/// "MovaraAppId.MOVARA": the text form that analytics and crash reporting carry.
std::string toString(MovaraAppId id);
/// "AppBackend.dataConnect".
std::string toString(AppBackend backend);
/// "MOVARA": the value's own name.
const char *editionName(MovaraAppId id);

/// The edition a build runs as.
struct Edition {
    MovaraAppId id;
    AppBackend backend;
    bool isCoachingPlatform;
};

/// The edition globals: set first by the entry routine, read everywhere afterwards.
class EditionGlobals {
public:
    EditionGlobals() = default;
    /// The globals as the entry routine sets them, before anything reads them.
    explicit EditionGlobals(const Edition &edition) : backend(edition.backend), isCoachingPlatform(edition.isCoachingPlatform)
    {
        movaraAppId.set(edition.id);
    }

    /// Unset until the entry routine sets it; a second write fails.
    WriteOnce<MovaraAppId> movaraAppId{"movaraAppId"};
    AppBackend backend = AppBackend::firestore;
    bool isCoachingPlatform = false;
};

} // namespace movara
