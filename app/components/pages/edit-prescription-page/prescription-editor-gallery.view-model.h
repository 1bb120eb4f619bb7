#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

template <typename T> class QPromise;

namespace movara {

class BaseExerciseRoutine;
class EditPrescriptionPageViewModel;
class ExerciseBehavior;
class PrescriptionFormViewModel;
class PrescriptionState;
class SnackbarHost;

/// The prescription editor on its own for the gallery: the page on a sample prescription (plain, or with
/// per-set values and EMOM), and the form of a routine exercise with the selector over a small library kept
/// in memory.
class PrescriptionEditorGalleryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/edit-prescription-page/edit-prescription-page.view-model.h")
    Q_MOC_INCLUDE("components/pages/edit-prescription-page/prescription-form.view-model.h")
    Q_MOC_INCLUDE("components/shared/feedback/snackbar-host.h")
    Q_PROPERTY(movara::EditPrescriptionPageViewModel *page READ page NOTIFY pageChanged)
    Q_PROPERTY(movara::PrescriptionFormViewModel *exerciseForm READ exerciseForm CONSTANT)
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
public:
    explicit PrescriptionEditorGalleryViewModel(QObject *parent = nullptr);
    ~PrescriptionEditorGalleryViewModel() override;

    EditPrescriptionPageViewModel *page() const { return m_page; }
    PrescriptionFormViewModel *exerciseForm() const { return m_exerciseForm; }
    SnackbarHost *snackbars() const { return m_snackbars; }

    Q_INVOKABLE void showPlain();
    Q_INVOKABLE void showSetSpecificEmom();

signals:
    void pageChanged();

private:
    void showPage(const ExerciseBehavior &prescription);

    std::shared_ptr<std::vector<ExerciseBehavior>> m_library;
    std::unique_ptr<PrescriptionState> m_prescriptions;
    std::unique_ptr<BaseExerciseRoutine> m_exercise;
    SnackbarHost *m_snackbars = nullptr;
    EditPrescriptionPageViewModel *m_page = nullptr;
    PrescriptionFormViewModel *m_exerciseForm = nullptr;
    /// The "New Prescription" of the exercise form waits for the page shown for it.
    std::shared_ptr<QPromise<std::optional<ExerciseBehavior>>> m_pendingEditor;
};

} // namespace movara
