#pragma once

#include "assessment-forms-services.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movara::assessments {

class AssessmentFormModel;

/// The client's page for the form assigned to them: the answers go into a copy, Done stores it and marks the
/// assignment completed, and the bin deletes the client's stored questionnaire results.
class UserAssessmentFormPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/pages/assessment-forms/assessment-form.list-model.h")
    Q_PROPERTY(movara::assessments::AssessmentFormModel *form READ form CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    UserAssessmentFormPageViewModel(AssessmentFormsServices services, const std::optional<Json> &assessmentForm,
                                    QObject *parent = nullptr);

    /// None without a form.
    AssessmentFormModel *form() const { return m_form; }
    QVariantMap texts() const;

    /// Without a form there is nothing to store, and nothing happens.
    Q_INVOKABLE void done();
    Q_INVOKABLE void deleteResults();

private:
    /// Says the form is completed and closes the page.
    void finish();

    AssessmentFormsServices m_services;
    AssessmentFormModel *m_form = nullptr;
    std::string m_assignmentId;
};

} // namespace movara::assessments
