#pragma once

#include "components/pages/coach-dashboard/content-library-services.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara::coaching {

class ExercisesTemplateTabLazyViewModel;
class ExercisesTemplateTabRefactoredViewModel;
class PrescriptionsTabLazyViewModel;
class PrescriptionsTabRefactoredViewModel;
class PresetsTabLazyViewModel;

/// The workspace's "Exercises" page: presets, templates and prescriptions as three tabs. The back end
/// chosen when the page is made decides between the paged and the cached template and prescription tabs;
/// exactly one of each pair is made.
class CoachPresetsListPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router.")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/exercises-template-tab.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/prescriptions-tab.h")
    Q_MOC_INCLUDE("components/pages/coach-dashboard/presets-tab-lazy.h")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(movara::coaching::PresetsTabLazyViewModel *presets READ presets CONSTANT)
    Q_PROPERTY(movara::coaching::ExercisesTemplateTabLazyViewModel *templatesLazy READ templatesLazy CONSTANT)
    Q_PROPERTY(movara::coaching::ExercisesTemplateTabRefactoredViewModel *templatesCached READ templatesCached CONSTANT)
    Q_PROPERTY(movara::coaching::PrescriptionsTabLazyViewModel *prescriptionsLazy READ prescriptionsLazy CONSTANT)
    Q_PROPERTY(movara::coaching::PrescriptionsTabRefactoredViewModel *prescriptionsCached READ prescriptionsCached CONSTANT)
public:
    explicit CoachPresetsListPageViewModel(ContentLibraryServices services, QObject *parent = nullptr);
    ~CoachPresetsListPageViewModel() override;

    QString title() const;
    QStringList tabTitles() const;
    PresetsTabLazyViewModel *presets() const { return m_presets; }
    ExercisesTemplateTabLazyViewModel *templatesLazy() const { return m_templatesLazy; }
    ExercisesTemplateTabRefactoredViewModel *templatesCached() const { return m_templatesCached; }
    PrescriptionsTabLazyViewModel *prescriptionsLazy() const { return m_prescriptionsLazy; }
    PrescriptionsTabRefactoredViewModel *prescriptionsCached() const { return m_prescriptionsCached; }

private:
    PresetsTabLazyViewModel *m_presets = nullptr;
    ExercisesTemplateTabLazyViewModel *m_templatesLazy = nullptr;
    ExercisesTemplateTabRefactoredViewModel *m_templatesCached = nullptr;
    PrescriptionsTabLazyViewModel *m_prescriptionsLazy = nullptr;
    PrescriptionsTabRefactoredViewModel *m_prescriptionsCached = nullptr;
};

} // namespace movara::coaching
