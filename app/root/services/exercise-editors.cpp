// The editors of one exercise and the add-exercise menu on the root: they open over this root's dialogs,
// as full pages on narrow windows and in an inset dialog on wide ones, and fill exercises from the preset
// holder.
#include "root/my-app.state.h"

#include "root/services/app-services.h"
#include "blocs/prescription.state.h"
#include "blocs/presets.state.h"
#include "components/pages/create-routine-page/add-exercise-popup-button.view-model.h"
#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/pages/create-routine-page/exercise-editor-pages.h"
#include "components/pages/create-routine-page/exercise-library-panel.view-model.h"
#include "components/pages/create-routine-page/exercise-library-picker.view-model.h"
#include "i18n/translations.generated.h"
#include "root/services/preset-editor.services.h"
#include "auto_router/stack-router.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "root/services/standalone-submission.ui.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QGuiApplication>
#include <QWindow>

namespace movara {

namespace {

/// The widest shown window: the one the editors open over.
qreal exerciseEditorsWindowWidth()
{
    qreal width = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            width = std::max<qreal>(width, window->width());
    }
    return width;
}

} // namespace

std::shared_ptr<ExerciseEditorEnvironment> MyAppState::exerciseEditors()
{
    if (m_exerciseEditors)
        return m_exerciseEditors;
    AppServices &app = *m_services.app;
    ExerciseEditorBasics basics;
    basics.dialogs = m_commonDialogs.get();
    basics.presets = [&app]() -> PresetCache & { return app.presets(); };
    basics.followPresets = [&app](QObject *context, std::function<void()> changed) {
        (void)app.presets().presetsSubject().listen(context, [changed](const PresetState::Presets &) { changed(); });
    };
    basics.userId = [&app] { return app.auth().uid(); };
    const auto pick = [this] { return presetPicker().pickPreset(Texts::instance().editRoutine()->selectExercisePreset()); };
    basics.pickPreset = [pick] {
        return pick().then([](const std::optional<ExercisePreset> &preset) {
            return preset ? std::make_shared<const ExercisePreset>(*preset) : std::shared_ptr<const ExercisePreset>();
        });
    };
    basics.selectExercise = [pick] {
        return pick().then([](const std::optional<ExercisePreset> &preset) {
            if (!preset)
                return std::optional<AddExerciseMenuServices::NewExerciseChoice>();
            return std::optional<AddExerciseMenuServices::NewExerciseChoice>({std::make_shared<const ExercisePreset>(*preset), {}});
        });
    };
    basics.fetchPrescriptions = [] { (void)PrescriptionState::instance().fetchPrescriptions(); };
    // A progression level opens in the preset editor's own progression dialog, which closes itself.
    basics.editProgression = [this, &app](const ExercisePreset &progression) {
        return editExercisePresetPageServices(app, *m_commonDialogs, m_snackbars, [this] { return m_router->navigator(); },
                                              [](const std::optional<ExercisePreset> &) {})
            .editProgression(progression);
    };
    basics.showSnackBar = [this](const QString &message) { m_snackbars.showMessage(message); };
    basics.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    // Both pickers hand over the chosen exercise itself; the list decides whether it copies it.
    basics.selectTemplate = [this] {
        return pickFromExerciseLibrary(m_commonDialogs->stack(), ExerciseLibraryPickerViewModel::Library::templates,
                                       contentLibraryServices());
    };
    basics.selectSavedExercise = [this] {
        return pickFromExerciseLibrary(m_commonDialogs->stack(), ExerciseLibraryPickerViewModel::Library::saved,
                                       contentLibraryServices());
    };
    m_exerciseEditors = makeExerciseEditorEnvironment(m_commonDialogs->stack(), &exerciseEditorsWindowWidth, std::move(basics));
    m_exerciseEditors->makeLibraryPanel = [this](ExerciseDragListState *list, QObject *parent) {
        return new ExerciseLibraryPanelViewModel(contentLibraryServices(), list, true, parent);
    };
    return m_exerciseEditors;
}

void MyAppState::openAddExerciseMenu(const QStringList &options, bool isTemplate,
                                     std::function<void(ValuePtr<ExerciseRoutine>)> onAdd)
{
    const ExerciseEditorServices services = exerciseEditors()->services();
    AddExercisePopupButtonViewModel::Options menuOptions;
    menuOptions.options = options;
    menuOptions.isTemplate = isTemplate;
    delete m_addExerciseMenu.data();
    auto *menu = new AddExercisePopupButtonViewModel(
        std::move(menuOptions), services.addMenu,
        [onAdd](const DragListExercise &exercise) {
            if (exercise.plan && onAdd)
                onAdd(exercise.plan);
        },
        this);
    m_addExerciseMenu = menu;
    // The library's create button shows the menu's entries as the choices of a dialog.
    QList<DialogButton> entries;
    for (const QVariant &entry : menu->entries()) {
        const QVariantMap fields = entry.toMap();
        entries.append({fields.value("label").toString(), DialogButtonStyle::Plain, fields.value("key")});
    }
    entries.append({Texts::instance().app()->general()->cancel(), DialogButtonStyle::Neutral, QVariant()});
    whenDone(
        menu, m_commonDialogs->showAlertDialog(QString(), Texts::instance().coaching()->templates()->newTemplate(), entries),
        [menu](const QVariant &key) {
            if (key.isValid() && !key.isNull())
                menu->select(key.toString());
        },
        [](const std::exception &error) { log().warning(std::string("The add-exercise menu failed: ") + error.what()); });
}

} // namespace movara
