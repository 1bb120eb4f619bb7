#include "components/pages/content-page/routine-list-page.view-model.h"

#include "models/services/model-services.h"

#include <QJSEngine>

namespace movara {

RoutineListPageViewModel::RoutineListPageViewModel(ContentListPageServices services,
                                                   std::optional<RoutineListDataConnectServices> paged,
                                                   RoutineListPageOptions options, QObject *parent)
    : ContentListPageModel(std::move(services), options.initialFilter, options.allowFilter, options.isHomePageAppBar,
                           QString::fromStdString(services::text("app.contentPage.searchHint")), parent),
      m_options(std::move(options))
{
    if (showWorkoutGenerator())
        m_workoutGenerator = new WorkoutGeneratorCtaViewModel(m_options.workoutGenerator, this);
    if (!paged) {
        start();
        return;
    }
    // The relational form: only the picker and the starting tab carry over.
    m_paged = new RoutineListDataConnectViewModel(
        std::move(*paged),
        m_options.startWithCategories ? RoutineListDataConnectViewModel::Categories : RoutineListDataConnectViewModel::Workouts,
        m_options.onSelected, this);
}

void RoutineListPageViewModel::setRoutineItemWrapper(const QJSValue &wrapper)
{
    m_jsWrapper = wrapper;
    emit routineItemWrapperChanged();
}

QQmlComponent *RoutineListPageViewModel::wrapperFor(const RoutineRecord &routine)
{
    if (!routine.isValid() || routine.isSkeleton)
        return nullptr;
    if (m_options.routineItemWrapper)
        return m_options.routineItemWrapper(*routine.routine());
    if (!m_jsWrapper.isCallable())
        return nullptr;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return nullptr;
    const QJSValue made = m_jsWrapper.call({engine->toScriptValue(routine)});
    return qobject_cast<QQmlComponent *>(made.toQObject());
}

void RoutineListPageViewModel::selectRoutine(const RoutineRecord &routine)
{
    if (!routine.isValid() || routine.isSkeleton)
        return;
    if (m_options.onSelected)
        m_options.onSelected(*routine.routine());
    emit routineSelected(routine);
}

} // namespace movara
