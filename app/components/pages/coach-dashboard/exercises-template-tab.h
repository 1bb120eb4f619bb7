#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {
class DataConnectLazyListViewModel;
class GenericListViewModel;
} // namespace movara

namespace movara::coaching {

class RefreshCounter;

/// The organisation's exercise templates as a paged, searchable, sortable table with the template editors,
/// the create menu, deletion and mass deletion; with a selection callback and no actions it is the template
/// picker, whose rows can also be dragged into a plan.
class ExercisesTemplateTabLazyViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise library page or a picker.")
    Q_MOC_INCLUDE("components/shared/lists/lazy-list.view-model.h")
    Q_PROPERTY(movara::DataConnectLazyListViewModel *list READ list CONSTANT)
    /// Empty while the template pages can be read; else the notice of what brings them.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    struct Options {
        std::function<void(const ValuePtr<ExerciseRoutine> &)> onExerciseSelected;
        bool showActions = true;
        bool allowDragging = false;
        bool allowMultiSelection = true;
    };

    ExercisesTemplateTabLazyViewModel(ContentLibraryServices services, Options options, QObject *parent = nullptr);
    ~ExercisesTemplateTabLazyViewModel() override;

    DataConnectLazyListViewModel *list() const { return m_list; }
    RefreshCounter &refreshCounter() const { return *m_refresh; }
    QVariantMap texts() const;

    Q_INVOKABLE void setScreenWidth(double width);
    /// "New Exercise Template" and "Create First Exercise".
    Q_INVOKABLE void openCreateMenu();

private:
    ContentLibraryServices m_services;
    Options m_options;
    RefreshCounter *m_refresh = nullptr;
    bool m_smallScreen = false;
    DataConnectLazyListViewModel *m_list = nullptr;
};

/// The same library over the cached templates of the document back end: searched and sorted in memory, and
/// following the cache instead of reloading.
class ExercisesTemplateTabRefactoredViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise library page.")
    Q_MOC_INCLUDE("components/shared/lists/generic-list.view-model.h")
    Q_PROPERTY(movara::GenericListViewModel *list READ list CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    explicit ExercisesTemplateTabRefactoredViewModel(ContentLibraryServices services, QObject *parent = nullptr);
    ~ExercisesTemplateTabRefactoredViewModel() override;

    GenericListViewModel *list() const { return m_list; }
    QVariantMap texts() const;
    /// "New Exercise Preset" and "Create First Exercise", which both open the create menu.
    Q_INVOKABLE void openCreateMenu();

private:
    ContentLibraryServices m_services;
    GenericListViewModel *m_list = nullptr;
};

/// Hands a new template from the create menu to the cache: only the kinds the editors make are saved
/// ("Unknown exercise type" otherwise); a save shows "Exercise saved", then afterSave runs.
void saveNewTemplate(QObject *owner, const ContentLibraryServices &services, const ValuePtr<ExerciseRoutine> &exercise,
                     std::function<void()> afterSave);
/// Opens the editor of the template's kind; a kind without one only says "Edit exercise functionality coming
/// soon". The editor's save goes to the cache, then afterSave runs.
void openTemplateEditor(QObject *owner, const ContentLibraryServices &services, const ValuePtr<ExerciseRoutine> &exercise,
                        TemplateEditorOptions options, std::function<void()> afterSave);

} // namespace movara::coaching
