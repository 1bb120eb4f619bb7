#pragma once

#include "components/pages/edit-prescription-page/prescription-editor.environment.h"

namespace movara {

class AppServices;
class CommonDialogs;

/// The prescription editor over the App's holders: the window's dialogs, the signed-in user as the creator
/// of duplicates, and the process-wide prescription holder (looked up at every use, as a reset replaces it).
PrescriptionEditorEnvironment prescriptionEditorEnvironment(AppServices &app, CommonDialogs &dialogs);

} // namespace movara
