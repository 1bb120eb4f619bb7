#pragma once

#include "assessment-forms-services.h"

#include <functional>

namespace movara {
class PageCatalog;
} // namespace movara

namespace movara::assessments {

/// The automation page and the assessment list placeholder of the coach workspace, the form editor, the
/// form page and the client's assigned-form page.
void addAssessmentFormPages(PageCatalog &catalog, std::function<AssessmentFormsServices()> services);

} // namespace movara::assessments
