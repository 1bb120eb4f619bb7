#pragma once

#include "components/content-cards/content-records.h"
#include "components/pages/content-page/content-list-page.view-model.h"
#include "components/pages/content-page/routine-list-dataconnect.view-model.h"
#include "components/shared/cards/workout-generator-cta.view-model.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>

namespace movara {

/// How another page embeds the routine list; the route sets allowFilter and showCtas.
struct RoutineListPageOptions {
    std::optional<FilterOptions> initialFilter;
    /// Lets routine cards show their coach details.
    bool isHomePageAppBar = false;
    /// Picker mode: a tap on a routine card hands the routine here instead of opening it.
    std::function<void(const Routine &)> onSelected;
    bool allowFilter = false;
    bool showCtas = false;
    /// What is shown in place of a routine's card; null keeps the card.
    std::function<QQmlComponent *(const Routine &)> routineItemWrapper;
    /// Relational form only: open on the Categories tab.
    bool startWithCategories = false;
    /// The workout generator's card above the list, while the generator is switched on.
    WorkoutGeneratorCtaViewModel::Services workoutGenerator;
};

/// The routine ("workout") catalogue of the Search tab. With the relational back end the page shows the
/// paged server list, for which only the picker and the starting tab count; with the document back end it
/// is the client-side content list over the cached routines.
class RoutineListPageViewModel : public ContentListPageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for its page.")
    Q_PROPERTY(bool isRelational READ isRelational CONSTANT)
    /// The paged server list of the relational form; null in the document form.
    Q_PROPERTY(movara::RoutineListDataConnectViewModel *paged READ paged CONSTANT)
    Q_PROPERTY(bool pickerMode READ pickerMode CONSTANT)
    /// "Create Your Own Workout" stands above the list while nothing is searched.
    Q_PROPERTY(bool showAddRoutine READ showAddRoutine NOTIFY searchQueryChanged)
    Q_PROPERTY(bool showWorkoutGenerator READ showWorkoutGenerator CONSTANT)
    /// The card of showWorkoutGenerator; null while it is not shown.
    Q_PROPERTY(movara::WorkoutGeneratorCtaViewModel *workoutGenerator READ workoutGenerator CONSTANT)
    /// A view's own wrapper: a function (routine record) -> Component or null; the route's wins.
    Q_PROPERTY(QJSValue routineItemWrapper READ routineItemWrapper WRITE setRoutineItemWrapper NOTIFY routineItemWrapperChanged)
public:
    /// Nothing in the App turns the workout generator's call to action on.
    static constexpr bool workoutGeneratorEnabled = false;

    /// With paged services the page is the relational form and never reads the cached catalogue.
    RoutineListPageViewModel(ContentListPageServices services, std::optional<RoutineListDataConnectServices> paged,
                             RoutineListPageOptions options, QObject *parent = nullptr);

    bool isRelational() const { return m_paged != nullptr; }
    RoutineListDataConnectViewModel *paged() const { return m_paged; }
    bool pickerMode() const { return bool(m_options.onSelected) || m_jsPicker; }
    bool showAddRoutine() const { return searchQuery().isEmpty(); }
    bool showWorkoutGenerator() const { return workoutGeneratorEnabled && m_options.showCtas; }
    WorkoutGeneratorCtaViewModel *workoutGenerator() const { return m_workoutGenerator; }
    QJSValue routineItemWrapper() const { return m_jsWrapper; }
    void setRoutineItemWrapper(const QJSValue &wrapper);

    /// Makes the page a picker for views that embed it in QML.
    Q_INVOKABLE void setPicker(bool picker) { m_jsPicker = picker; }
    /// The view to show in place of the routine's card; null keeps the card.
    Q_INVOKABLE QQmlComponent *wrapperFor(const movara::RoutineRecord &routine);
    /// A tap on a routine card in picker mode.
    Q_INVOKABLE void selectRoutine(const movara::RoutineRecord &routine);

signals:
    void routineItemWrapperChanged();
    void routineSelected(const movara::RoutineRecord &routine);

private:
    RoutineListPageOptions m_options;
    RoutineListDataConnectViewModel *m_paged = nullptr;
    WorkoutGeneratorCtaViewModel *m_workoutGenerator = nullptr;
    bool m_jsPicker = false;
    QJSValue m_jsWrapper;
};

} // namespace movara
