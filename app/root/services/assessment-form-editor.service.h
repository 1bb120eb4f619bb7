#pragma once

#include "models/assessment-form-template.model.h"

#include <QFuture>

#include <optional>

namespace movara {

class RootContext;

/// The assessment form editor over the root, for the form pages and the content search's create action.
class AssessmentFormEditor {
public:
    explicit AssessmentFormEditor(RootContext &root);

    /// The form editor over the template; the edited template when the coach saved, none otherwise.
    QFuture<std::optional<AssessmentFormTemplate>> open(const AssessmentFormTemplate &formTemplate);

private:
    RootContext &m_root;
};

} // namespace movara
