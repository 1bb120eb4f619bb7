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
class EditExerciseDragListModel;
class WorkoutRoutine;

/// The editor of one superset or warm-up block: its name, its set count (the rounds, given to every
/// member) and its members in a drag list of their own. It edits a private copy and hands it back on save.
class EditSupersetExercisePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that opens it.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/add-exercise-popup-button.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-exercise-drag-list.list-model.h")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool isWide READ isWide NOTIFY layoutChanged)
    Q_PROPERTY(bool showInternalTemplateTitle READ showInternalTemplateTitle CONSTANT)
    Q_PROPERTY(QString internalTemplateTitle READ internalTemplateTitle CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString setsText READ setsText CONSTANT)
    Q_PROPERTY(QString setsError READ setsError NOTIFY errorsChanged)
    Q_PROPERTY(bool showInvalidExercises READ showInvalidExercises NOTIFY errorsChanged)
    Q_PROPERTY(movara::ExerciseDragListState *members READ members CONSTANT)
    Q_PROPERTY(movara::EditExerciseDragListModel *memberRows READ memberRows CONSTANT)
    Q_PROPERTY(QString invalidExercisesText READ invalidExercisesText CONSTANT)
    Q_PROPERTY(movara::AddExercisePopupButtonViewModel *addMenu READ addMenu CONSTANT)
public:
    struct Options {
        /// The routine or running workout the superset belongs to; none for a warm-up block.
        std::shared_ptr<WorkoutRoutine> routine;
        bool showInternalTemplateTitle = false;
        bool isDuplicating = false;
    };
    using Close = std::function<void(std::optional<DragListExercise> result)>;

    EditSupersetExercisePageViewModel(const DragListExercise &superset, Options options, ExerciseEditorServices services,
                                      Close close, QObject *parent = nullptr);
    ~EditSupersetExercisePageViewModel() override;

    QString title() const;
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    bool isWide() const;
    bool showInternalTemplateTitle() const;
    QString internalTemplateTitle() const;
    QString name() const;
    QString nameError() const { return m_nameError; }
    QString setsText() const;
    QString setsError() const { return m_setsError; }
    bool showInvalidExercises() const { return m_showInvalidExercises; }
    ExerciseDragListState *members() const { return m_members; }
    EditExerciseDragListModel *memberRows() const { return m_memberRows; }
    QString invalidExercisesText() const;
    AddExercisePopupButtonViewModel *addMenu() const { return m_addMenu; }
    const DragListExercise &exercise() const { return m_copy; }
    bool hasChanges() const;

    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void setSets(const QString &text);
    Q_INVOKABLE void setInternalTemplateTitle(const QString &title);
    Q_INVOKABLE void onSave();
    Q_INVOKABLE void leave();

signals:
    void layoutChanged();
    void errorsChanged();

private:
    std::optional<int64_t> sets() const;
    void finish(std::optional<DragListExercise> result);

    DragListExercise m_original;
    Options m_options;
    ExerciseEditorServices m_services;
    Close m_close;
    DragListExercise m_copy;
    QString m_nameError;
    QString m_setsError;
    bool m_showInvalidExercises = false;
    bool m_closed = false;
    qreal m_windowWidth = 0;
    ExerciseDragListState *m_members = nullptr;
    EditExerciseDragListModel *m_memberRows = nullptr;
    AddExercisePopupButtonViewModel *m_addMenu = nullptr;
};

} // namespace movara
