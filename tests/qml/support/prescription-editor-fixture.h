#pragma once

#include "support/done-recorder.h"

#include "blocs/prescription.state.h"
#include "components/pages/edit-prescription-page/edit-prescription-page.view-model.h"
#include "components/pages/edit-prescription-page/prescription-form.view-model.h"
#include "components/pages/edit-prescription-page/prescription-selector.view-model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

#include <QPromise>
#include <QStringList>

#include <memory>

namespace movara::test_support {

/// The prescription editor's views over a library kept in memory: what the page hands back, which
/// prescription the selector applies, and when the editor page is opened for a new one, all go to `done`.
class PrescriptionEditorFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;

    /// A selector over prescriptions of these names ("" for an unnamed one), read by a fresh cache.
    Q_INVOKABLE movara::PrescriptionSelectorViewModel *selector(const QStringList &names)
    {
        m_library = std::make_shared<std::vector<ExerciseBehavior>>();
        for (const QString &name : names) {
            ExerciseBehavior prescription;
            prescription.id = "p" + std::to_string(m_library->size());
            if (!name.isEmpty())
                prescription.name = name.toStdString();
            m_library->push_back(prescription);
        }
        auto library = m_library;
        PrescriptionState::Library::Access memory{
            [library] { return QtFuture::makeReadyFuture(*library); },
            [](const std::string &) { return QtFuture::makeReadyFuture(std::optional<ExerciseBehavior>()); },
            [library](const ExerciseBehavior &p) {
                library->push_back(p);
                return QtFuture::makeReadyFuture();
            },
            [](const ExerciseBehavior &) { return QtFuture::makeReadyFuture(); }, "fetch"};
        m_state = std::make_unique<PrescriptionState>(PrescriptionState::Services{
            .backend = [] { return AppBackend::firestore; }, .relational = memory, .document = memory,
            .newId = [] { return std::string("new-id"); }, .logEvent = [](const std::string &, const Json &) {}});

        PrescriptionSelectorViewModel::Services services;
        services.prescriptions = [this]() -> PrescriptionState & { return *m_state; };
        services.openEditor = [this](const ExerciseBehavior &) {
            record("editor");
            m_editor = std::make_shared<QPromise<std::optional<ExerciseBehavior>>>();
            m_editor->start();
            return m_editor->future();
        };
        return new PrescriptionSelectorViewModel(
            std::move(services),
            [this](const ExerciseBehavior &chosen) { record("applied " + QString::fromStdString(chosen.name.value_or("?"))); },
            std::nullopt, this);
    }

    /// The page on a prescription with that name (none for an empty one) and a rep range of 8-12.
    Q_INVOKABLE movara::EditPrescriptionPageViewModel *page(const QString &name)
    {
        ExerciseBehavior prescription;
        if (!name.isEmpty())
            prescription.name = name.toStdString();
        prescription.repRange = "8-12";
        EditPrescriptionPageViewModel::Services services;
        services.close = [this](std::optional<ExerciseBehavior> edited) {
            record(edited ? "returned " + QString::fromStdString(edited->name.value_or("")) : QStringLiteral("returned nothing"));
        };
        return new EditPrescriptionPageViewModel(prescription, false, std::move(services), this);
    }

    /// Closes the editor page opened for a new prescription, with one named "Fresh" or with nothing.
    Q_INVOKABLE void finishEditor(bool withPrescription)
    {
        if (!m_editor)
            return;
        std::optional<ExerciseBehavior> result;
        if (withPrescription) {
            result.emplace();
            result->name = "Fresh";
        }
        m_editor->addResult(result);
        m_editor->finish();
        m_editor.reset();
    }

    /// The form of a routine exercise of four sets with a prescription of 8-12.
    Q_INVOKABLE movara::PrescriptionFormViewModel *exerciseForm()
    {
        m_exercise = std::make_unique<BaseExerciseRoutine>();
        m_exercise->sets = 4;
        m_exercise->behavior = ExerciseBehavior();
        m_exercise->behavior->repRange = "8-12";
        PrescriptionFormSetup setup;
        setup.behavior = &*m_exercise->behavior;
        setup.exercise.routine = m_exercise.get();
        return new PrescriptionFormViewModel(std::move(setup), this);
    }
    Q_INVOKABLE int exerciseSets() const { return m_exercise && m_exercise->sets ? int(*m_exercise->sets) : -1; }

private:
    std::shared_ptr<std::vector<ExerciseBehavior>> m_library = std::make_shared<std::vector<ExerciseBehavior>>();
    std::unique_ptr<PrescriptionState> m_state;
    std::shared_ptr<QPromise<std::optional<ExerciseBehavior>>> m_editor;
    std::unique_ptr<BaseExerciseRoutine> m_exercise;
};

} // namespace movara::test_support
