#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"
#include "components/shared/lists/list-row.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {
class CommonDialogs;
class DialogStack;
class IListFeedback;
class KitListFeedback;
class SnackbarHost;
} // namespace movara

namespace movara::coaching {

class CoachPresetsListPageViewModel;
class ExercisesTabViewModel;
class RoutinesListLazyPageViewModel;

/// Libraries over a few sample presets, templates, prescriptions and routines in memory, for galleries.
ContentLibraryServices sampleContentLibraryServices(CommonDialogs *dialogs, SnackbarHost *snackbars, IListFeedback *feedback);

/// The content libraries over a few sample records in memory, for looking at them in the page preview.
class ContentLibrariesGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/coach-dashboard/coach-presets-list-page.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/exercises-tab.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/routines-list-lazy-page.h")
    Q_PROPERTY(movara::coaching::CoachPresetsListPageViewModel *exercisesPage READ exercisesPage CONSTANT)
    Q_PROPERTY(movara::coaching::RoutinesListLazyPageViewModel *routinesPage READ routinesPage CONSTANT)
    Q_PROPERTY(movara::coaching::ExercisesTabViewModel *exercisesTab READ exercisesTab CONSTANT)
public:
    explicit ContentLibrariesGalleryState(QObject *parent = nullptr);
    ~ContentLibrariesGalleryState() override;

    CoachPresetsListPageViewModel *exercisesPage() const { return m_exercisesPage; }
    RoutinesListLazyPageViewModel *routinesPage() const { return m_routinesPage; }
    ExercisesTabViewModel *exercisesTab() const { return m_exercisesTab; }

private:
    std::unique_ptr<DialogStack> m_stack;
    std::unique_ptr<CommonDialogs> m_dialogs;
    std::unique_ptr<SnackbarHost> m_snackbars;
    std::unique_ptr<KitListFeedback> m_feedback;
    CoachPresetsListPageViewModel *m_exercisesPage = nullptr;
    RoutinesListLazyPageViewModel *m_routinesPage = nullptr;
    ExercisesTabViewModel *m_exercisesTab = nullptr;
};

} // namespace movara::coaching
