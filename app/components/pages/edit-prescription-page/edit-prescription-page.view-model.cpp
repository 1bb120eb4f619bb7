#include "components/pages/edit-prescription-page/edit-prescription-page.view-model.h"

#include "components/pages/edit-prescription-page/prescription-form.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/unique-id.h"

namespace movara {

EditPrescriptionPageViewModel::EditPrescriptionPageViewModel(const ExerciseBehavior &prescription, bool isDuplicate,
                                                             Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      // Through the stored form: the copy shares nothing with the prescription, per-set entries included.
      m_copy(std::make_unique<ExerciseBehavior>(ExerciseBehavior::fromJson(prescription.toJson())))
{
    if (!m_services.newId)
        m_services.newId = [] { return generateUniqueId(); };
    if (!m_services.userId)
        m_services.userId = [] { return std::optional<std::string>(); };
    if (!m_copy->id)
        m_copy->id = m_services.newId();
    if (isDuplicate) {
        m_copy->id = m_services.newId();
        m_copy->name = m_copy->name.value_or("") + Texts::instance().coaching()->prescriptionEditor()->copySuffix().toStdString();
        m_copy->createdBy = m_services.userId();
    }
    m_nameText = QString::fromStdString(m_copy->name.value_or(""));
    m_form = new PrescriptionFormViewModel({.behavior = m_copy.get(), .showSuccess = m_services.showSuccess}, this);
}

EditPrescriptionPageViewModel::~EditPrescriptionPageViewModel() = default;

void EditPrescriptionPageViewModel::editName(const QString &text)
{
    m_nameText = text;
    m_copy->name = text.toStdString();
    emit nameTextChanged();
}

void EditPrescriptionPageViewModel::save()
{
    const QString error =
        m_nameText.trimmed().isEmpty() ? Texts::instance().coaching()->prescriptionEditor()->nameRequired() : QString();
    if (error != m_nameError) {
        m_nameError = error;
        emit nameErrorChanged();
    }
    const bool rangesValid = m_form->validate();
    if (!error.isEmpty() || !rangesValid || m_closed)
        return;
    m_copy->name = m_nameText.toStdString();
    m_closed = true;
    if (m_services.close)
        m_services.close(*m_copy);
}

void EditPrescriptionPageViewModel::back()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_services.close)
        m_services.close(std::nullopt);
}

} // namespace movara
