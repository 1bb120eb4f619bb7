#include "blocs/prescription.state.h"

#include "api/analytics-logging.h"
#include "api/dataconnect/prescriptions-db-dataconnect.h"
#include "api/firestore/content.h"
#include "models/unique-id.h"
#include "utils/when-done.h"

#include <stdexcept>

namespace movara {

PrescriptionState::Library::Access PrescriptionState::liveRelational()
{
    return {[] {
                return dataconnect::fetchPrescriptionsDataConnect().then(
                    [](std::optional<Prescriptions> prescriptions) { return prescriptions.value_or(Prescriptions()); });
            },
            [](const std::string &id) { return dataconnect::fetchPrescriptionDataConnect(id); },
            [](const ExerciseBehavior &prescription) { return dataconnect::pushPrescriptionDataConnect(prescription); },
            [](const ExerciseBehavior &prescription) { return dataconnect::deletePrescriptionDataConnect(*prescription.id); },
            "fetch Prescription (DataConnect)"};
}

PrescriptionState::Library::Access PrescriptionState::liveDocument()
{
    return {[] { return firestore::fetchPrescriptions(); },
            [](const std::string &id) { return firestore::fetchPrescription(id); },
            [](const ExerciseBehavior &prescription) { return firestore::pushPrescription(prescription); },
            [](const ExerciseBehavior &prescription) { return firestore::deletePrescription(prescription); },
            "fetch Prescription"};
}

PrescriptionState::PrescriptionState(Services services) : m_services(std::move(services)), m_library([&] {
    if (!m_services.backend)
        m_services.backend = [] { return AppBackend::dataConnect; };
    return Library::Binding{m_services.backend, m_services.relational, m_services.document,
                            [](const ExerciseBehavior &prescription) { return prescription.id.value_or(""); }};
}())
{
    if (!m_services.organizationId)
        m_services.organizationId = [] { return std::optional<std::string>(); };
    if (!m_services.newId)
        m_services.newId = [] { return generateUniqueId(); };
    if (!m_services.logEvent)
        m_services.logEvent = [](const std::string &name, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(name, properties), "Logging " + name);
        };
    m_library.startInitialFetch("Fetching the prescriptions");
}

PrescriptionState &PrescriptionState::instance()
{
    return Instance::get();
}

void PrescriptionState::reset()
{
    Instance::replace(std::make_unique<PrescriptionState>(instance().m_services));
}

QFuture<PrescriptionState::Prescriptions> PrescriptionState::fetchPrescriptions()
{
    return m_library.fetchAll();
}

QFuture<std::optional<ExerciseBehavior>> PrescriptionState::getPrescription(const std::string &id)
{
    return m_library.get(id);
}

QFuture<ExerciseBehavior> PrescriptionState::savePrescription(ExerciseBehavior prescription)
{
    if (!prescription.id)
        prescription.id = m_services.newId();
    if (!prescription.organizationId)
        prescription.organizationId = m_services.organizationId();
    const Json properties{{"prescription_id", *prescription.id},
                          {"prescription_name", prescription.name.value_or("null")},
                          {"organization_id", prescription.organizationId.value_or("null")}};
    auto logEvent = m_services.logEvent;
    return m_library.save(prescription).then([logEvent, properties, prescription]() {
        logEvent("prescription_saved", properties);
        return prescription;
    });
}

QFuture<void> PrescriptionState::deletePrescription(const ExerciseBehavior &prescription)
{
    if (!prescription.id)
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::invalid_argument("The prescription has no id")));
    return m_library.remove(prescription);
}

} // namespace movara
