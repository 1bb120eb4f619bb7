#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara {

namespace coaching {
class ExercisesTemplateTabLazyViewModel;
class PresetsTabLazyViewModel;
} // namespace coaching

class ExerciseDragListState;

/// The library beside a wide exercise list: the presets and, where templates are on, the templates, each
/// without management actions and with rows that drag into the list; a tap on a preset opens the base
/// editor on a new exercise from it, a tap on a template appends a copy.
class ExerciseLibraryPanelViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that shows the exercise list.")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/presets-tab-lazy.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/exercises-template-tab.h")
    Q_PROPERTY(movara::coaching::PresetsTabLazyViewModel *presets READ presets CONSTANT)
    /// Null where templates are off: the panel is the preset library alone.
    Q_PROPERTY(movara::coaching::ExercisesTemplateTabLazyViewModel *templates READ templates CONSTANT)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
public:
    ExerciseLibraryPanelViewModel(coaching::ContentLibraryServices services, ExerciseDragListState *list,
                                  bool exerciseTemplatesEnabled, QObject *parent = nullptr);
    ~ExerciseLibraryPanelViewModel() override;

    coaching::PresetsTabLazyViewModel *presets() const { return m_presets; }
    coaching::ExercisesTemplateTabLazyViewModel *templates() const { return m_templates; }
    QStringList tabTitles() const;

private:
    QPointer<ExerciseDragListState> m_list;
    coaching::PresetsTabLazyViewModel *m_presets = nullptr;
    coaching::ExercisesTemplateTabLazyViewModel *m_templates = nullptr;
};

} // namespace movara
