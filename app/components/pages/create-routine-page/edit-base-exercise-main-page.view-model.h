#pragma once

#include "components/pages/create-routine-page/exercise-editor.services.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

class EditBaseExerciseInfoInputViewModel;
class EditBaseExerciseProgressionInputViewModel;
class EditBaseExerciseRequiredInputViewModel;
class EditExercisePresetConfigViewModel;
class ExercisePreset;
class PrescriptionFormViewModel;

/// The editor of one base exercise of a routine or a workout: it edits a private copy of the exercise,
/// keeping its kind (a challenge keeps its challenge, an interval exercise its kind), and hands the copy
/// back when the user saves; leaving with changes asks whether to save them.
class EditBaseExerciseMainPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that opens it.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-required-input.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/edit-exercise-preset-config.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-info-input.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-base-exercise-page/edit-base-exercise-progression-input.view-model.h")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool isWide READ isWide NOTIFY layoutChanged)
    Q_PROPERTY(movara::EditBaseExerciseRequiredInputViewModel *required READ required NOTIFY inputsChanged)
    Q_PROPERTY(movara::EditExercisePresetConfigViewModel *config READ config NOTIFY inputsChanged)
    Q_PROPERTY(movara::EditBaseExerciseInfoInputViewModel *info READ info NOTIFY inputsChanged)
    Q_PROPERTY(movara::PrescriptionFormViewModel *prescription READ prescription NOTIFY inputsChanged)
    Q_PROPERTY(movara::EditBaseExerciseProgressionInputViewModel *progressions READ progressions NOTIFY inputsChanged)
    /// Narrow windows show the card only for an exercise with progressions; wide ones on the coaching
    /// platform always, so that the first can be added.
    Q_PROPERTY(bool showProgressions READ showProgressions NOTIFY progressionsShownChanged)
public:
    struct Options {
        bool isEditing = true;
        bool isInSuperset = false;
        bool isCircuit = false;
        std::optional<int64_t> rounds;
        bool showInternalTemplateTitle = false;
        bool isDuplicating = false;
    };
    /// Called with the result when the page closes: the copy, or none when the user discarded it.
    using Close = std::function<void(std::optional<DragListExercise> result)>;

    EditBaseExerciseMainPageViewModel(const DragListExercise &exercise, Options options, ExerciseEditorServices services,
                                      Close close, QObject *parent = nullptr);
    ~EditBaseExerciseMainPageViewModel() override;

    QString title() const;
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    bool isWide() const;
    EditBaseExerciseRequiredInputViewModel *required() const { return m_required; }
    EditExercisePresetConfigViewModel *config() const { return m_config; }
    EditBaseExerciseInfoInputViewModel *info() const { return m_info; }
    PrescriptionFormViewModel *prescription() const { return m_prescription; }
    EditBaseExerciseProgressionInputViewModel *progressions() const { return m_progressions; }
    bool showProgressions() const;
    /// The working copy.
    const DragListExercise &exercise() const { return *m_copy; }
    bool hasChanges() const;

    /// The check mark, and Enter anywhere on the page.
    Q_INVOKABLE void onSave();
    /// Every other way of leaving the page.
    Q_INVOKABLE void leave();
    Q_INVOKABLE void switchPreset();

signals:
    void layoutChanged();
    void inputsChanged();
    void progressionsShownChanged();

private:
    ExercisePreset *preset() const;
    void makeInputs();
    void finish(std::optional<DragListExercise> result);

    DragListExercise m_original;
    Options m_options;
    ExerciseEditorServices m_services;
    Close m_close;
    /// Shared with the inputs, which point into the exercise it holds.
    std::shared_ptr<DragListExercise> m_copy;
    qreal m_windowWidth = 0;
    bool m_closed = false;
    EditBaseExerciseRequiredInputViewModel *m_required = nullptr;
    EditExercisePresetConfigViewModel *m_config = nullptr;
    EditBaseExerciseInfoInputViewModel *m_info = nullptr;
    PrescriptionFormViewModel *m_prescription = nullptr;
    EditBaseExerciseProgressionInputViewModel *m_progressions = nullptr;
};

} // namespace movara
