#include "components/pages/create-routine-page/create-routine-page.view-model.h"

#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"
#include "components/pages/create-routine-page/create-routine-general-form.view-model.h"
#include "components/pages/create-routine-page/edit-exercise-drag-list.list-model.h"
#include "components/pages/create-routine-page/exercise-library-panel.view-model.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/chat-message.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPromise>

namespace movara {

CreateRoutinePageViewModel::CreateRoutinePageViewModel(CreateRoutinePageServices services,
                                                       EditRoutineState::Options options, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_state = new EditRoutineState(m_services.editor, std::move(options), this);
    m_state->onClose = [this](RoutinePtr saved) {
        if (m_services.close)
            m_services.close(std::move(saved));
    };
    m_state->setForm({.currentTab = [this] { return m_currentTab; },
                      .setCurrentTab = [this](int tab) { setCurrentTab(tab); },
                      .validate = [this] { return m_form && m_form->validate(); },
                      .save = {}});
    connect(m_state, &EditWorkoutRoutineState::changed, this, [this] {
        // A new working copy (loaded, copied, or replaced by the assistant's) builds a fresh form.
        if (m_state->workoutRoutine().get() != m_formRoutine)
            rebuildForm();
        if (m_state->showExerciseError() != m_listShowsError)
            rebuildList();
        emit changed();
    });
    connect(m_state, &EditWorkoutRoutineState::dragListReplaced, this, &CreateRoutinePageViewModel::rebuildList);
    // A page made before the chosen language's texts arrived (or open during a switch) speaks it at once.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &CreateRoutinePageViewModel::changed);

    QPointer<CreateRoutinePageViewModel> self(this);
    AssistantPageContext::Parts assistant;
    assistant.provider = [self]() -> QFuture<std::string> {
        if (!self)
            return QtFuture::makeReadyFuture(std::string());
        auto promise = std::make_shared<QPromise<std::string>>();
        promise->start();
        whenDone(
            self.data(), self->m_state->assistantContext(),
            [promise](const QString &context) {
                promise->addResult(context.toStdString());
                promise->finish();
            },
            [promise](const std::exception &error) {
                // The question goes without the routine rather than not at all.
                log().warning(std::string("Storing the routine for the assistant failed: ") + error.what());
                promise->addResult(std::string());
                promise->finish();
            });
        return promise->future();
    };
    assistant.handler = [self](ChatMessage &message) {
        if (!self)
            return;
        bool touchesWorkout = false;
        try {
            touchesWorkout = message.isWorkout();
        } catch (const std::exception &error) {
            log().warning(std::string("An assistant message with unreadable tool calls: ") + error.what());
        }
        self->m_state->assistantReplied(touchesWorkout);
    };
    assistant.label = [self] { return self ? self->assistantContextLabel() : QString(); };
    m_assistantPageContext = new AssistantPageContext(std::move(assistant), this);
    if (showAssistant() && m_services.ensureAssistant)
        m_services.ensureAssistant();

    rebuildForm();
    rebuildList();
}

CreateRoutinePageViewModel::~CreateRoutinePageViewModel()
{
    // The views of the list go before the list state they read.
    delete std::exchange(m_libraryPanel, nullptr);
    delete std::exchange(m_list, nullptr);
    delete std::exchange(m_menu, nullptr);
}

void CreateRoutinePageViewModel::rebuildForm()
{
    const RoutinePtr routine = m_state->workoutRoutine();
    m_formRoutine = routine.get();
    CreateRoutineGeneralFormViewModel::Options options;
    options.showAvailability = m_services.showAvailability && m_services.showAvailability();
    options.pickUsers = m_services.pickUsers;
    options.makeFileInput = m_services.makeFileInput;
    CreateRoutineGeneralFormViewModel *old = std::exchange(m_form, new CreateRoutineGeneralFormViewModel(routine, options, this));
    AddExercisePopupButtonViewModel::Options menu;
    menu.routine = routine;
    menu.options = {QStringLiteral("base"), QStringLiteral("superset"), QStringLiteral("warmup"),
                    QStringLiteral("select_template")};
    AddExercisePopupButtonViewModel *oldMenu = std::exchange(
        m_menu, new AddExercisePopupButtonViewModel(std::move(menu), m_services.addMenu,
                                                    [this](const DragListExercise &exercise) { m_state->addExercise(exercise); },
                                                    this));
    emit formChanged();
    if (old)
        old->deleteLater();
    if (oldMenu)
        oldMenu->deleteLater();
}

void CreateRoutinePageViewModel::rebuildList()
{
    m_listShowsError = m_state->showExerciseError();
    ExerciseDragListState *list = m_state->exerciseDragListState();
    EditExerciseDragListModel *old =
        std::exchange(m_list, list ? new EditExerciseDragListModel(list, m_listShowsError, true, this) : nullptr);
    ExerciseLibraryPanelViewModel *oldPanel = std::exchange(
        m_libraryPanel, list && m_services.makeLibraryPanel ? m_services.makeLibraryPanel(list, this) : nullptr);
    emit exerciseListChanged();
    if (old)
        old->deleteLater();
    if (oldPanel)
        oldPanel->deleteLater();
}

QString CreateRoutinePageViewModel::title() const
{
    auto *texts = Texts::instance().editRoutine()->pageTitle();
    return m_state->isNew() ? texts->create() : texts->edit();
}

bool CreateRoutinePageViewModel::showDelete() const
{
    // Only the creator deletes, and only the routine itself, not a copy made of it.
    return showMenu() && m_state->isEditingOwnRoutine();
}

bool CreateRoutinePageViewModel::showRefreshPresets() const
{
    return showMenu() && m_services.isDevUser && m_services.isDevUser();
}

bool CreateRoutinePageViewModel::showCopyHint() const
{
    return !m_state->isNew() && m_state->initialCopy() && !m_state->isEditingOwnRoutine();
}

bool CreateRoutinePageViewModel::showPersonalProgramHint() const
{
    const Routine &routine = *m_state->workoutRoutine();
    return routine.isGeneratedRoutine.value_or(false) && routine.programId.has_value();
}

bool CreateRoutinePageViewModel::showNotSignedInWarning() const
{
    return !(m_services.editor.userId && m_services.editor.userId());
}

bool CreateRoutinePageViewModel::showAssistant() const
{
    return m_services.assistantAvailable && m_services.assistantAvailable();
}

QString CreateRoutinePageViewModel::assistantContextLabel() const
{
    return QStringLiteral("Context aware of routine ") + QString::fromStdString(m_state->workoutRoutine()->localizedName());
}

void CreateRoutinePageViewModel::setCurrentTab(int tab)
{
    if (tab == m_currentTab)
        return;
    m_currentTab = tab;
    emit currentTabChanged();
}

void CreateRoutinePageViewModel::reportFailure(QFuture<EditorSaveResult> save)
{
    // The editor state has shown the failure already.
    whenDone(this, save, [](EditorSaveResult) {}, [](const std::exception &) {});
}

void CreateRoutinePageViewModel::save()
{
    reportFailure(m_state->onSave());
}

void CreateRoutinePageViewModel::saveAsNew()
{
    reportFailure(m_state->onSaveAsNew());
}

void CreateRoutinePageViewModel::deleteRoutine()
{
    leaveRunning(this, m_state->onDeleteRoutine(), "Deleting the routine");
}

void CreateRoutinePageViewModel::refreshPresets()
{
    auto busy = std::make_shared<EditRoutineServices::Busy>();
    if (m_services.editor.showBusy)
        *busy = m_services.editor.showBusy(QStringLiteral("Refreshing preset data"), false);
    const auto close = [busy] {
        if (busy->close)
            std::exchange(busy->close, nullptr)();
    };
    whenDone(this, m_state->refreshPresets(), close, [close](const std::exception &error) {
        close();
        log().severe(std::string("Refreshing preset data failed: ") + error.what());
    });
}

void CreateRoutinePageViewModel::openPreview()
{
    if (!m_services.openPreview || m_state->isLoading())
        return;
    m_services.openPreview(m_state->workoutRoutine());
}

void CreateRoutinePageViewModel::signIn()
{
    if (!m_services.openSignIn)
        return;
    whenDone(this, m_services.openSignIn(), [this] { emit changed(); }, [](const std::exception &) {});
}

void CreateRoutinePageViewModel::leave()
{
    whenDone(this, m_state->canPopScope(),
        [this](bool leave) {
            if (leave && m_services.close)
                m_services.close(nullptr);
        },
        [](const std::exception &error) { log().warning(std::string("Leaving the routine editor failed: ") + error.what()); });
}

} // namespace movara
