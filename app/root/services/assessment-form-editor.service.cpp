#include "assessment-form-editor.service.h"

#include "auto_router/coach-routes.h"
#include "auto_router/stack-router.h"
#include "root/root-context.h"

namespace movara {

AssessmentFormEditor::AssessmentFormEditor(RootContext &root) : m_root(root) {}

QFuture<std::optional<AssessmentFormTemplate>> AssessmentFormEditor::open(const AssessmentFormTemplate &formTemplate)
{
    auto result = std::make_shared<std::optional<AssessmentFormTemplate>>();
    const auto onSave = [this, result](const AssessmentFormTemplate &saved) {
        *result = saved;
        StackRouter *navigator = m_root.navigator();
        if (navigator->currentRouteName() == QLatin1String(AssessmentFormEditRoute::kName))
            navigator->pop();
    };
    return m_root.pushUntilClosed(AssessmentFormEditRoute(formTemplate, onSave)).then([result] { return *result; });
}

} // namespace movara
