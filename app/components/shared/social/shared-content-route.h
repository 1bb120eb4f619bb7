#pragma once

#include "auto_router/page-route-info.h"

#include <QString>

#include <optional>
#include <string>

namespace movara {

class AssessmentFormTemplate;

/// The page a tap on a shared content card opens, by the content's wire type ("routine", "program",
/// "schedule", "preset", "tutor", "user"); none for a kind that opens nothing. An assessment form is opened
/// from its loaded template (below), so it has no route by id.
std::optional<PageRouteInfo> sharedContentRoute(const QString &contentType, const std::string &id);

/// The assessment form page for a shared form's template, to be filled in and submitted.
PageRouteInfo sharedAssessmentFormRoute(const AssessmentFormTemplate &formTemplate);

} // namespace movara
