#pragma once

#include "blocs/edit-routine.state.h"
#include "components/pages/create-routine-page/exercise-editor.services.h"
#include "components/pages/create-routine-page/routine-availability-settings.view-model.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class AddExercisePopupButtonViewModel;
class AssistantPageContext;
class CreateRoutineGeneralFormViewModel;
class EditExerciseDragListModel;
class ExerciseLibraryPanelViewModel;
class SingleFileInputViewModel;

/// What the routine editor page shows and opens beyond its editor state.
struct CreateRoutinePageServices {
    EditRoutineServices editor;
    AddExerciseMenuServices addMenu;
    /// From the signed-in user's document.
    std::function<bool()> isDevUser;
    /// A coach on the coaching platform.
    std::function<bool()> showAvailability;
    RoutineAvailabilitySettingsViewModel::PickUsers pickUsers;
    std::function<SingleFileInputViewModel *(QObject *parent)> makeFileInput;
    /// The routine page over the unsaved routine.
    std::function<void(const RoutinePtr &routine)> openPreview;
    /// The landing page as a dialog; settles when it closed.
    std::function<QFuture<void>()> openSignIn;
    /// The page's own condition for offering the routine assistant; its floating button also follows the
    /// assistant's remote switch and the configured endpoint.
    std::function<bool()> assistantAvailable;
    /// Makes the routine assistant's conversation unless it exists.
    std::function<void()> ensureAssistant;
    /// The library beside the exercises on wide windows, adding to the list; none leaves the list alone.
    std::function<ExerciseLibraryPanelViewModel *(ExerciseDragListState *list, QObject *parent)> makeLibraryPanel;
    /// Closes the page, with the saved routine when there is one.
    std::function<void(RoutinePtr saved)> close;
};

/// The page on which a routine is created, edited, duplicated or deleted: the general form and the exercise
/// list (two tabs below 1200 pixels, side by side from there), the hints about what a save will do, the
/// app-bar actions and the question before unsaved changes are dropped. Every decision is the editor
/// state's; the page turns it into what the views bind to.
class CreateRoutinePageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/pages/create-routine-page/add-exercise-popup-button.view-model.h")
    Q_MOC_INCLUDE("components/pages/ai-assistant-page/assistant-page-context.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/create-routine-general-form.view-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/edit-exercise-drag-list.list-model.h")
    Q_MOC_INCLUDE("components/pages/create-routine-page/exercise-library-panel.view-model.h")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool showMenu READ showMenu CONSTANT)
    Q_PROPERTY(bool showDelete READ showDelete NOTIFY changed)
    Q_PROPERTY(bool showRefreshPresets READ showRefreshPresets NOTIFY changed)
    Q_PROPERTY(bool routineNotFound READ routineNotFound NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool showCopyHint READ showCopyHint NOTIFY changed)
    Q_PROPERTY(bool showPersonalProgramHint READ showPersonalProgramHint NOTIFY changed)
    Q_PROPERTY(bool showNotSignedInWarning READ showNotSignedInWarning NOTIFY changed)
    Q_PROPERTY(bool showAssistant READ showAssistant CONSTANT)
    Q_PROPERTY(QString assistantContextLabel READ assistantContextLabel NOTIFY changed)
    /// What the routine assistant's button over the page hands its conversation.
    Q_PROPERTY(movara::AssistantPageContext *assistantPageContext READ assistantPageContext CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(movara::CreateRoutineGeneralFormViewModel *form READ form NOTIFY formChanged)
    Q_PROPERTY(movara::EditExerciseDragListModel *exerciseList READ exerciseList NOTIFY exerciseListChanged)
    Q_PROPERTY(movara::ExerciseLibraryPanelViewModel *libraryPanel READ libraryPanel NOTIFY exerciseListChanged)
    Q_PROPERTY(movara::AddExercisePopupButtonViewModel *addMenu READ addMenu NOTIFY formChanged)
public:
    /// From this width on the form and the exercises stand side by side.
    static constexpr qreal kWideWidth = 1200;
    static constexpr qreal kGeneralColumnWidth = 400;

    CreateRoutinePageViewModel(CreateRoutinePageServices services, EditRoutineState::Options options,
                               QObject *parent = nullptr);
    ~CreateRoutinePageViewModel() override;

    QString title() const;
    bool isNew() const { return m_state->isNew(); }
    bool showMenu() const { return !m_state->isNew(); }
    bool showDelete() const;
    bool showRefreshPresets() const;
    bool routineNotFound() const { return m_state->routineNotFound(); }
    bool isLoading() const { return m_state->isLoading(); }
    bool showCopyHint() const;
    bool showPersonalProgramHint() const;
    bool showNotSignedInWarning() const;
    bool showAssistant() const;
    QString assistantContextLabel() const;
    AssistantPageContext *assistantPageContext() const { return m_assistantPageContext; }
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    CreateRoutineGeneralFormViewModel *form() const { return m_form; }
    EditExerciseDragListModel *exerciseList() const { return m_list; }
    ExerciseLibraryPanelViewModel *libraryPanel() const { return m_libraryPanel; }
    AddExercisePopupButtonViewModel *addMenu() const { return m_menu; }
    EditRoutineState &state() const { return *m_state; }

    /// The done button.
    Q_INVOKABLE void save();
    Q_INVOKABLE void saveAsNew();
    Q_INVOKABLE void deleteRoutine();
    /// "Refresh preset data", under a spinner.
    Q_INVOKABLE void refreshPresets();
    Q_INVOKABLE void openPreview();
    /// "Sign In Now".
    Q_INVOKABLE void signIn();
    /// A back navigation: closes the page when the editor allows it.
    Q_INVOKABLE void leave();

signals:
    void changed();
    void currentTabChanged();
    void formChanged();
    void exerciseListChanged();

private:
    void rebuildForm();
    void rebuildList();
    void reportFailure(QFuture<EditorSaveResult> save);

    CreateRoutinePageServices m_services;
    EditRoutineState *m_state = nullptr;
    CreateRoutineGeneralFormViewModel *m_form = nullptr;
    EditExerciseDragListModel *m_list = nullptr;
    ExerciseLibraryPanelViewModel *m_libraryPanel = nullptr;
    AddExercisePopupButtonViewModel *m_menu = nullptr;
    AssistantPageContext *m_assistantPageContext = nullptr;
    const void *m_formRoutine = nullptr;
    int m_currentTab = 0;
    bool m_listShowsError = false;
};

} // namespace movara
