#pragma once

#include "utils/questionnaire/manual-volume-prompt.h"

namespace movara {

class CommonDialogs;

/// The manual-volume question on the kit's dialogs: the markdown description above "Keep Manual Volume"
/// (false) and "Overwrite manual volume" (true); a click beside it keeps. The dialogs must outlive the
/// function.
questionnaire::AskOverwriteManualVolume askOverwriteManualVolume(CommonDialogs &dialogs);

} // namespace movara
