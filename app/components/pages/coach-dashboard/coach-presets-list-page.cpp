#include "components/pages/coach-dashboard/coach-presets-list-page.h"

#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/pages/coach-dashboard/prescriptions-tab.h"
#include "components/pages/coach-dashboard/presets-tab-lazy.h"
#include "i18n/translations.generated.h"

namespace movara::coaching {

CoachPresetsListPageViewModel::CoachPresetsListPageViewModel(ContentLibraryServices services, QObject *parent)
    : QObject(parent)
{
    const bool relational = !services.isRelationalBackend || services.isRelationalBackend();
    m_presets = new PresetsTabLazyViewModel(services, {}, this);
    if (relational) {
        m_templatesLazy = new ExercisesTemplateTabLazyViewModel(services, {}, this);
        m_prescriptionsLazy = new PrescriptionsTabLazyViewModel(services, this);
    } else {
        m_templatesCached = new ExercisesTemplateTabRefactoredViewModel(services, this);
        m_prescriptionsCached = new PrescriptionsTabRefactoredViewModel(services, this);
    }
}

CoachPresetsListPageViewModel::~CoachPresetsListPageViewModel() = default;

QString CoachPresetsListPageViewModel::title() const
{
    return Texts::instance().coaching()->presets()->title();
}

QStringList CoachPresetsListPageViewModel::tabTitles() const
{
    auto *texts = Texts::instance().coaching()->presets();
    return {texts->tabExercises(), texts->tabTemplates(), texts->tabPrescriptions()};
}

} // namespace movara::coaching
