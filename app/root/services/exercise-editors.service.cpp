// The editors of one exercise and the add-exercise menu on the root: they open over this root's dialogs,
// as full pages on narrow windows and in an inset dialog on wide ones, and fill exercises from the preset
// holder.
#include "exercise-editors.service.h"

#include "root/root-context.h"
#include "root/services/app-services.h"
#include "root/services/content-libraries.service.h"
#include "root/services/root-services.h"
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
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"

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

ExerciseEditors::ExerciseEditors(RootContext &root) : m_root(root) {}

ExerciseEditorEnvironment &ExerciseEditors::environment()
{
    if (m_exerciseEditors)
        return *m_exerciseEditors;
    AppServices &app = m_root.app();
    ExerciseEditorBasics basics;
    basics.dialogs = &m_root.commonDialogs();
    basics.presets = [&app]() -> PresetCache & { return app.presets(); };
    basics.followPresets = [&app](QObject *context, std::function<void()> changed) {
        (void)app.presets().presetsSubject().listen(context, [changed](const PresetState::Presets &) { changed(); });
    };
    basics.userId = [&app] { return app.auth().uid(); };
    const auto pick = [this] {
        return m_root.services().presetPicker().pickPreset(Texts::instance().editRoutine()->selectExercisePreset());
    };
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
        return editExercisePresetPageServices(app, m_root.commonDialogs(), m_root.snackbars(),
                                              [this] { return m_root.navigator(); },
                                              [](const std::optional<ExercisePreset> &) {})
            .editProgression(progression);
    };
    basics.showSnackBar = [this](const QString &message) { m_root.snackbars().showMessage(message); };
    basics.isCoachingPlatform = app.editionGlobals.isCoachingPlatform;
    // Both pickers hand over the chosen exercise itself; the list decides whether it copies it.
    basics.selectTemplate = [this] {
        return pickFromExerciseLibrary(m_root.commonDialogs().stack(), ExerciseLibraryPickerViewModel::Library::templates,
                                       m_root.services().contentLibraries().services());
    };
    basics.selectSavedExercise = [this] {
        return pickFromExerciseLibrary(m_root.commonDialogs().stack(), ExerciseLibraryPickerViewModel::Library::saved,
                                       m_root.services().contentLibraries().services());
    };
    m_exerciseEditors = makeExerciseEditorEnvironment(m_root.commonDialogs().stack(), &exerciseEditorsWindowWidth, std::move(basics));
    m_exerciseEditors->makeLibraryPanel = [this](ExerciseDragListState *list, QObject *parent) {
        return new ExerciseLibraryPanelViewModel(m_root.services().contentLibraries().services(), list, true, parent);
    };
    return *m_exerciseEditors;
}

void ExerciseEditors::openAddExerciseMenu(const QStringList &options, bool isTemplate,
                                          std::function<void(ValuePtr<ExerciseRoutine>)> onAdd)
{
    const ExerciseEditorServices services = environment().services();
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
        &m_root);
    m_addExerciseMenu = menu;
    // The library's create button shows the menu's entries as the choices of a dialog.
    QList<DialogButton> entries;
    for (const QVariant &entry : menu->entries()) {
        const QVariantMap fields = entry.toMap();
        entries.append({fields.value("label").toString(), DialogButtonStyle::Plain, fields.value("key")});
    }
    entries.append({Texts::instance().app()->general()->cancel(), DialogButtonStyle::Neutral, QVariant()});
    whenDone(
        menu, m_root.commonDialogs().showAlertDialog(QString(), Texts::instance().coaching()->templates()->newTemplate(), entries),
        [menu](const QVariant &key) {
            if (key.isValid() && !key.isNull())
                menu->select(key.toString());
        },
        [](const std::exception &error) { log().warning(std::string("The add-exercise menu failed: ") + error.what()); });
}

} // namespace movara
