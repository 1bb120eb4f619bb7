#include "components/pages/create-routine-page/exercise-library-panel.view-model.h"

#include "blocs/exercise-drag-list.state.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

namespace {

void libraryPanelLogFailure(const QObject *receiver, QFuture<void> added)
{
    whenDone(
        receiver, std::move(added), [] {},
        [](const std::exception &error) { log().warning(std::string("Adding from the exercise library failed: ") + error.what()); });
}

} // namespace

ExerciseLibraryPanelViewModel::ExerciseLibraryPanelViewModel(coaching::ContentLibraryServices services,
                                                             ExerciseDragListState *list, bool exerciseTemplatesEnabled,
                                                             QObject *parent)
    : QObject(parent), m_list(list)
{
    coaching::PresetsTabLazyViewModel::Options presetOptions;
    presetOptions.showActions = false;
    presetOptions.allowDragging = true;
    presetOptions.allowMultiSelection = false;
    presetOptions.onPresetSelected = [this](const ExercisePreset &preset) {
        if (m_list)
            libraryPanelLogFailure(this, m_list->addPreset(std::make_shared<const ExercisePreset>(preset)));
    };
    m_presets = new coaching::PresetsTabLazyViewModel(services, std::move(presetOptions), this);
    if (!exerciseTemplatesEnabled)
        return;
    coaching::ExercisesTemplateTabLazyViewModel::Options templateOptions;
    templateOptions.showActions = false;
    templateOptions.allowDragging = true;
    templateOptions.allowMultiSelection = false;
    // The list inserts a copy with a new id that remembers the template.
    templateOptions.onExerciseSelected = [this](const ValuePtr<ExerciseRoutine> &exercise) {
        if (m_list)
            libraryPanelLogFailure(this, m_list->addExercise(DragListExercise{exercise, {}}));
    };
    m_templates = new coaching::ExercisesTemplateTabLazyViewModel(std::move(services), std::move(templateOptions), this);
}

ExerciseLibraryPanelViewModel::~ExerciseLibraryPanelViewModel() = default;

QStringList ExerciseLibraryPanelViewModel::tabTitles() const
{
    if (!m_templates)
        return {};
    return {Texts::instance().app()->exerciseLibrary()->title(),
            Texts::instance().editRoutine()->exerciseEditors()->selectTemplate()->title()};
}

} // namespace movara
