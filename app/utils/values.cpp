#include "utils/values.h"

namespace movara {

const char *editionName(MovaraAppId id)
{
    switch (id) {
    case MovaraAppId::MOVARA: return "MOVARA";
    case MovaraAppId::RAVELIN: return "RAVELIN";
    case MovaraAppId::QUILLON: return "QUILLON";
    case MovaraAppId::BRISADE: return "BRISADE";
    case MovaraAppId::HOLMGARD: return "HOLMGARD";
    case MovaraAppId::VARESCO: return "VARESCO";
    case MovaraAppId::TOLVERN: return "TOLVERN";
    case MovaraAppId::TORMUND: return "TORMUND";
    case MovaraAppId::JORY5: return "JORY5";
    }
    return "?";
}

std::string toString(MovaraAppId id)
{
    return std::string("MovaraAppId.") + editionName(id);
}

std::string toString(AppBackend backend)
{
    return backend == AppBackend::dataConnect ? "AppBackend.dataConnect" : "AppBackend.firestore";
}

} // namespace movara
