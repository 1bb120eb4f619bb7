#pragma once

#include "support/done-recorder.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/coach-dashboard/exercises-tab.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "components/pages/coach-dashboard/routines-list-lazy-page.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"

#include <QFuture>

namespace movara::test_support {

/// The content libraries over fed pages: a template picker and a routine list whose rows can be dragged,
/// with what they open or hand over recorded in `done` ("picked <id>", "editor <id>", "menu").
class ContentLibrariesFixture : public DoneRecorder, public IListFeedback {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;

    /// The template list in picker mode: no row actions, rows dragged as templates.
    Q_INVOKABLE movara::coaching::ExercisesTemplateTabLazyViewModel *templatePicker()
    {
        coaching::ExercisesTemplateTabLazyViewModel::Options options;
        options.onExerciseSelected = [this](const ValuePtr<ExerciseRoutine> &e) { record("picked " + QString::fromStdString(e->id)); };
        options.showActions = false;
        options.allowDragging = true;
        return new coaching::ExercisesTemplateTabLazyViewModel(services(), std::move(options), this);
    }
    /// The routine list as a schedule editor embeds it: no selection, rows dragged as schedule entries.
    Q_INVOKABLE movara::coaching::RoutinesListLazyPageViewModel *draggableRoutines()
    {
        return new coaching::RoutinesListLazyPageViewModel(services(),
                                                           {.showAppBar = false, .allowMultiSelection = false, .allowDragging = true},
                                                           this);
    }

    /// The add-exercise menu's list of the cached templates, over two of them.
    Q_INVOKABLE movara::coaching::ExercisesTabViewModel *cachedTemplates()
    {
        return new coaching::ExercisesTabViewModel(services(), {}, this);
    }

    /// The preset library over one preset, its filter sheet closed.
    Q_INVOKABLE movara::coaching::PresetsTabLazyViewModel *presets()
    {
        return new coaching::PresetsTabLazyViewModel(services(), {}, this);
    }

    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &error) override { record("error " + error); }
    void showMessage(const QString &message) override { record(message); }

private:
    coaching::ContentLibraryServices services()
    {
        coaching::ContentLibraryServices s;
        s.templatePages.fetch = [](int64_t, int64_t, bool, const std::optional<std::string> &) {
            coaching::TemplatePage page;
            page.items = {exerciseFromJson({{"type", "BASE_EXERCISE"}, {"id", "t1"}, {"name", "Goblet Squat"}})};
            page.totalCount = 1;
            return QtFuture::makeReadyFuture(page);
        };
        s.templatePages.search = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::TemplatePage{}); };
        s.openTemplateEditor = [this](const ValuePtr<ExerciseRoutine> &e, coaching::TemplateEditorOptions, auto) {
            record("editor " + QString::fromStdString(e->id));
        };
        s.openCreateMenu = [this](bool, auto) { record("menu"); };
        s.routinePages.fetch = [](int64_t, int64_t, bool, const std::optional<std::string> &) {
            coaching::RoutinePage page;
            Routine routine = Routine::empty();
            routine.id = "r1";
            routine.setName("Upper Body");
            page.items = {routine};
            page.totalCount = 1;
            return QtFuture::makeReadyFuture(page);
        };
        s.fetchPresets = [](int64_t, int64_t, const PresetFilters &, bool, const std::optional<std::string> &) {
            coaching::PresetPage page;
            ExercisePreset preset = ExercisePreset::skeleton();
            preset.isSkeleton = false;
            preset.id = "p1";
            preset.name = "Bench Press";
            page.items = {preset};
            page.totalCount = 1;
            return QtFuture::makeReadyFuture(page);
        };
        s.searchPresets = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::PresetPage{}); };
        s.routinePages.search = [](auto &&...) { return QtFuture::makeReadyFuture(coaching::RoutinePage{}); };
        s.openRoutineEditor = [this](std::optional<Routine> routine, bool) {
            record("editor " + QString::fromStdString(routine ? routine->id : "new"));
            return QtFuture::makeReadyFuture();
        };
        s.templates.exercises = [] {
            return ExerciseRoutineList{exerciseFromJson({{"type", "BASE_EXERCISE"}, {"id", "c1"}, {"name", "Goblet Squat"}}),
                                       exerciseFromJson({{"type", "BASE_EXERCISE"}, {"id", "c2"}, {"name", "Bench Press"}})};
        };
        s.templates.isLoaded = [] { return true; };
        s.templates.changes = [](QObject *, std::function<void()>) { return QMetaObject::Connection(); };
        s.dialogs = &m_dialogs;
        s.snackbars = &m_snackbars;
        s.listFeedback = this;
        return s;
    }

    DialogStack m_stack;
    CommonDialogs m_dialogs{m_stack, Texts::instance(), {}};
    SnackbarHost m_snackbars;
};

} // namespace movara::test_support
