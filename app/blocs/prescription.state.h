#pragma once

#include "blocs/content-library.cache.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/json.h"
#include "utils/static-instance.h"

#include <QFuture>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The organisation's prescriptions (named, reusable programming of an exercise): cached and published with
/// the document back end, passed straight through with the relational one. Replaced by a fresh instance
/// whenever the signed-in account or organisation changes.
class PrescriptionState {
public:
    using Instance = StaticInstance<PrescriptionState>;
    using Library = ContentLibraryCache<ExerciseBehavior>;
    using Prescriptions = std::vector<ExerciseBehavior>;

    struct Services {
        std::function<AppBackend()> backend;
        Library::Access relational = liveRelational();
        Library::Access document = liveDocument();
        /// The selected organisation, read at every save.
        std::function<std::optional<std::string>()> organizationId;
        std::function<std::string()> newId;
        std::function<void(const std::string &name, const Json &properties)> logEvent;
    };
    static Library::Access liveRelational();
    static Library::Access liveDocument();

    explicit PrescriptionState(Services services);

    static PrescriptionState &instance();
    /// A fresh instance with the same services; nothing is carried over.
    static void reset();

    QFuture<Prescriptions> fetchPrescriptions();
    QFuture<std::optional<ExerciseBehavior>> getPrescription(const std::string &id);
    /// Writes the prescription with a new id when it has none and in the selected organisation when it names
    /// none; the future holds it as written.
    QFuture<ExerciseBehavior> savePrescription(ExerciseBehavior prescription);
    /// Fails for a prescription without id, which was never stored.
    QFuture<void> deletePrescription(const ExerciseBehavior &prescription);

    Prescriptions prescriptions() const { return m_library.values(); }
    bool isFetched() const { return m_library.isFetched(); }
    bool isRelational() const { return m_library.relational(); }
    LatestValue<Prescriptions> &prescriptionsSubject() { return m_library.subject(); }

private:
    Services m_services;
    Library m_library;
};

} // namespace movara
