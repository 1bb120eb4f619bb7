#pragma once

// How the App opens the prescription editor page and what the prescription selector needs of it: the
// content libraries and the exercise editors open the page through here and await its result.

#include "components/pages/edit-prescription-page/prescription-selector.view-model.h"

#include <QFuture>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class CommonDialogs;
class ExerciseBehavior;
class PrescriptionState;

struct PrescriptionEditorEnvironment {
    CommonDialogs *dialogs = nullptr;
    std::function<std::optional<std::string>()> userId;
    std::function<PrescriptionState &()> prescriptions;
};

/// Shows the prescription editor page over the window on a copy of the prescription (a duplicate named
/// " - Copy" when asked); the future holds the edited copy, or none when the coach went back.
QFuture<std::optional<ExerciseBehavior>> openEditPrescriptionPage(const PrescriptionEditorEnvironment &environment,
                                                                  const ExerciseBehavior &prescription, bool isDuplicate);

/// The selector's services in the App: its "New Prescription" opens the page, saves under the spinner and
/// shows the common error dialog on failure.
PrescriptionSelectorViewModel::Services prescriptionSelectorServices(const PrescriptionEditorEnvironment &environment);

} // namespace movara
