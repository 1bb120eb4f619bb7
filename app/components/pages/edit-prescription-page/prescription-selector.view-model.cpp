#include "components/pages/edit-prescription-page/prescription-selector.view-model.h"

#include "blocs/prescription.state.h"
#include "components/pages/edit-prescription-page/prescription-search.list-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara {

PrescriptionSelectorViewModel::PrescriptionSelectorViewModel(Services services,
                                                             std::function<void(const ExerciseBehavior &)> onPrescriptionSelected,
                                                             std::optional<QString> initialPrescriptionName, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_onSelected(std::move(onPrescriptionSelected)),
      m_selectedName(std::move(initialPrescriptionName)), m_search(new PrescriptionSearchModel(this))
{
    if (m_selectedName && m_selectedName->isEmpty())
        m_selectedName.reset();
    PrescriptionState &state = m_services.prescriptions();
    if (state.isRelational()) {
        // The one load of this selector: a prescription made meanwhile shows when the selector is made anew.
        m_loading = true;
        whenDone(
            this, state.fetchPrescriptions(),
            [this](std::vector<ExerciseBehavior> prescriptions) {
                m_list = std::move(prescriptions);
                m_loading = false;
                emit loadingChanged();
            },
            [this](const std::exception &) {
                m_list.clear();
                m_loading = false;
                emit loadingChanged();
            });
    } else {
        m_list = state.prescriptions();
        state.prescriptionsSubject().listen(this, [this](const std::vector<ExerciseBehavior> &prescriptions) {
            m_list = prescriptions;
        });
    }
}

PrescriptionSelectorViewModel::~PrescriptionSelectorViewModel() = default;

QString PrescriptionSelectorViewModel::fieldText() const
{
    if (m_loading)
        return Texts::instance().coaching()->prescriptionEditor()->selector()->loading();
    return m_selectedName ? *m_selectedName : Texts::instance().coaching()->prescriptionEditor()->selector()->placeholder();
}

void PrescriptionSelectorViewModel::setDialogOpen(bool open)
{
    if (open == m_dialogOpen)
        return;
    m_dialogOpen = open;
    emit dialogOpenChanged();
}

void PrescriptionSelectorViewModel::openDialog()
{
    if (m_loading)
        return;
    m_search->setPrescriptions(m_list);
    setDialogOpen(true);
}

void PrescriptionSelectorViewModel::closeDialog()
{
    setDialogOpen(false);
}

void PrescriptionSelectorViewModel::chooseNone()
{
    if (!m_dialogOpen)
        return;
    setDialogOpen(false);
    m_selectedName = Texts::instance().coaching()->prescriptionEditor()->selector()->none();
    emit fieldTextChanged();
}

void PrescriptionSelectorViewModel::choose(int row)
{
    const auto chosen = m_search->prescriptionAt(row);
    if (!m_dialogOpen || !chosen)
        return;
    setDialogOpen(false);
    m_selectedName = chosen->name ? QString::fromStdString(*chosen->name)
                                  : Texts::instance().coaching()->prescriptionEditor()->selector()->unnamed();
    emit fieldTextChanged();
    if (m_onSelected)
        m_onSelected(*chosen);
}

void PrescriptionSelectorViewModel::newPrescription()
{
    if (!m_services.openEditor)
        return;
    whenDone(
        this, m_services.openEditor(ExerciseBehavior()),
        [this](std::optional<ExerciseBehavior> created) {
            if (!created)
                return;
            QFuture<ExerciseBehavior> saving = m_services.prescriptions().savePrescription(*created);
            if (m_services.showSpinnerWhile)
                saving = m_services.showSpinnerWhile(std::move(saving));
            whenDone(
                this, std::move(saving),
                [this](const ExerciseBehavior &saved) {
                    try {
                        if (m_onSelected)
                            m_onSelected(saved);
                    } catch (const std::exception &error) {
                        log().warning(std::string("Applying the new prescription failed: ") + error.what());
                        if (m_services.showError)
                            m_services.showError();
                    }
                },
                [this](const std::exception &error) {
                    log().warning(std::string("Saving the new prescription failed: ") + error.what());
                    if (m_services.showError)
                        m_services.showError();
                });
        },
        [](const std::exception &error) { log().warning(std::string("The prescription editor failed: ") + error.what()); });
}

} // namespace movara
