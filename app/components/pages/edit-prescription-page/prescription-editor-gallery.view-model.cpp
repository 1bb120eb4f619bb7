#include "components/pages/edit-prescription-page/prescription-editor-gallery.view-model.h"

#include "blocs/prescription.state.h"
#include "components/pages/edit-prescription-page/edit-prescription-page.view-model.h"
#include "components/pages/edit-prescription-page/prescription-form.view-model.h"
#include "components/pages/edit-prescription-page/prescription-selector.view-model.h"
#include "components/shared/feedback/snackbar-host.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include <QPromise>

#include <utility>

namespace movara {

namespace {

ExerciseBehavior galleryPrescription(const char *id, const char *name, const char *repRange, const char *intensity)
{
    ExerciseBehavior prescription;
    prescription.id = id;
    prescription.name = name;
    prescription.setCount = 3;
    prescription.repRange = repRange;
    prescription.intensity = intensity;
    prescription.rest = 90;
    return prescription;
}

} // namespace

PrescriptionEditorGalleryViewModel::PrescriptionEditorGalleryViewModel(QObject *parent)
    : QObject(parent), m_library(std::make_shared<std::vector<ExerciseBehavior>>()), m_snackbars(new SnackbarHost(this))
{
    *m_library = {galleryPrescription("g1", "Push Day", "8-12", "1-2"), galleryPrescription("g2", "Strength 5x5", "5", "2"),
                  galleryPrescription("g3", "Hypertrophy", "10-15", "")};
    (*m_library)[1].setCount = 5;
    m_library->push_back(ExerciseBehavior());
    m_library->back().id = "g4";
    auto library = m_library;
    PrescriptionState::Library::Access memory{
        [library] { return QtFuture::makeReadyFuture(*library); },
        [library](const std::string &id) {
            for (const ExerciseBehavior &p : *library)
                if (p.id == id)
                    return QtFuture::makeReadyFuture(std::optional<ExerciseBehavior>(p));
            return QtFuture::makeReadyFuture(std::optional<ExerciseBehavior>());
        },
        [library](const ExerciseBehavior &p) {
            library->push_back(p);
            return QtFuture::makeReadyFuture();
        },
        [](const ExerciseBehavior &) { return QtFuture::makeReadyFuture(); }, "fetch Prescription"};
    m_prescriptions = std::make_unique<PrescriptionState>(PrescriptionState::Services{
        .backend = [] { return AppBackend::firestore; }, .relational = memory, .document = memory,
        .organizationId = [] { return std::optional<std::string>("gallery"); },
        .logEvent = [](const std::string &, const Json &) {}});

    m_exercise = std::make_unique<BaseExerciseRoutine>();
    m_exercise->name = "Bench Press";
    m_exercise->sets = 4;
    m_exercise->isWeighted = true;
    m_exercise->behavior = ExerciseBehavior();
    PrescriptionFormSetup setup;
    setup.behavior = &*m_exercise->behavior;
    setup.exercise.routine = m_exercise.get();
    setup.showPrescriptionSelector = true;
    setup.showSuccess = [this](const QString &message) { m_snackbars->showSuccess(message); };
    setup.makeSelector = [this](std::function<void(const ExerciseBehavior &)> onSelected, std::optional<QString> initialName,
                                QObject *owner) {
        PrescriptionSelectorViewModel::Services services;
        services.prescriptions = [this]() -> PrescriptionState & { return *m_prescriptions; };
        services.openEditor = [this](const ExerciseBehavior &fresh) {
            auto promise = std::make_shared<QPromise<std::optional<ExerciseBehavior>>>();
            promise->start();
            showPage(fresh);
            m_pendingEditor = promise;
            return promise->future();
        };
        return new PrescriptionSelectorViewModel(std::move(services), std::move(onSelected), std::move(initialName), owner);
    };
    m_exerciseForm = new PrescriptionFormViewModel(std::move(setup), this);
    showPlain();
}

PrescriptionEditorGalleryViewModel::~PrescriptionEditorGalleryViewModel() = default;

void PrescriptionEditorGalleryViewModel::showPage(const ExerciseBehavior &prescription)
{
    EditPrescriptionPageViewModel::Services services;
    services.userId = [] { return std::optional<std::string>("gallery-coach"); };
    services.close = [this](std::optional<ExerciseBehavior> edited) {
        if (auto pending = std::exchange(m_pendingEditor, nullptr)) {
            pending->addResult(std::move(edited));
            pending->finish();
        }
    };
    auto *previous = std::exchange(m_page, new EditPrescriptionPageViewModel(prescription, false, std::move(services), this));
    emit pageChanged();
    if (previous)
        previous->deleteLater();
}

void PrescriptionEditorGalleryViewModel::showPlain()
{
    showPage(m_library->front());
}

void PrescriptionEditorGalleryViewModel::showSetSpecificEmom()
{
    ExerciseBehavior prescription = galleryPrescription("g5", "EMOM Pyramid", "8-12", "1-2");
    prescription.isEmom = true;
    prescription.emomDuration = 60;
    prescription.useRepGoal = true;
    prescription.goal = 12;
    std::vector<ExerciseBehavior> sets(3);
    const char *ranges[] = {"10-12", "8-10", "6-8"};
    for (size_t i = 0; i < sets.size(); ++i) {
        sets[i].rest = int64_t(60 + 30 * i);
        sets[i].repRange = ranges[i];
        sets[i].intensity = i == 2 ? "0-1" : "1-2";
    }
    prescription.setSpecifics = sets;
    showPage(prescription);
}

} // namespace movara
