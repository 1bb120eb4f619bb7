#include "root/services/prescription-editor.services.h"

#include "root/services/app-services.h"
#include "blocs/prescription.state.h"

namespace movara {

PrescriptionEditorEnvironment prescriptionEditorEnvironment(AppServices &app, CommonDialogs &dialogs)
{
    return {.dialogs = &dialogs,
            .userId = [&app] { return app.auth().uid(); },
            .prescriptions = []() -> PrescriptionState & { return PrescriptionState::instance(); }};
}

} // namespace movara
