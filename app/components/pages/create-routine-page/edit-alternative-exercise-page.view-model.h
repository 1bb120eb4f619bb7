#pragma once

#include "components/pages/create-routine-page/exercise-editor.services.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

class AddExercisePopupButtonViewModel;
class NestedReorderableExerciseListModel;
class WorkoutRoutine;

/// The editor of one alternatives group: its name and its members, of which the athlete does one. It
/// edits a private copy in the group's own form and hands it back on save.
class EditAlternativeExercisePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that opens it.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/add-exercise-popup-button.view-model.h")
    Q_MOC_INCLUDE("components/shared/nested-reorderable-exercise-list.component.h")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(bool showInvalidExercises READ showInvalidExercises NOTIFY errorsChanged)
    Q_PROPERTY(movara::NestedReorderableExerciseListModel *members READ members CONSTANT)
    Q_PROPERTY(movara::AddExercisePopupButtonViewModel *addMenu READ addMenu CONSTANT)
    Q_PROPERTY(QString invalidExercisesText READ invalidExercisesText CONSTANT)
public:
    struct Options {
        std::shared_ptr<WorkoutRoutine> routine;
        /// The add menu offers supersets too.
        bool allowSupersets = false;
        bool isDuplicating = false;
    };
    using Close = std::function<void(std::optional<DragListExercise> result)>;

    EditAlternativeExercisePageViewModel(const DragListExercise &group, Options options, ExerciseEditorServices services,
                                         Close close, QObject *parent = nullptr);
    ~EditAlternativeExercisePageViewModel() override;

    QString name() const;
    QString nameError() const { return m_nameError; }
    bool showInvalidExercises() const { return m_showInvalidExercises; }
    NestedReorderableExerciseListModel *members() const { return m_members; }
    AddExercisePopupButtonViewModel *addMenu() const { return m_addMenu; }
    QString invalidExercisesText() const;
    const DragListExercise &exercise() const { return m_copy; }
    bool hasChanges() const;

    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void onSave();
    Q_INVOKABLE void leave();

signals:
    void errorsChanged();

private:
    size_t memberCount() const;
    void finish(std::optional<DragListExercise> result);

    DragListExercise m_original;
    Options m_options;
    ExerciseEditorServices m_services;
    Close m_close;
    DragListExercise m_copy;
    QString m_nameError;
    bool m_showInvalidExercises = false;
    bool m_closed = false;
    NestedReorderableExerciseListModel *m_members = nullptr;
    AddExercisePopupButtonViewModel *m_addMenu = nullptr;
};

} // namespace movara
