#include "components/pages/coach-dashboard/routines-list-lazy-page.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

namespace movara::coaching {

namespace {


const Routine &routineOf(const ListRow &row)
{
    return std::any_cast<const Routine &>(row.item);
}

ListRow routineListRow(Routine routine, bool narrow)
{
    ListRow row = routineRow(routine, narrow);
    row.item = std::move(routine);
    return row;
}

} // namespace

RoutinesListLazyPageViewModel::RoutinesListLazyPageViewModel(ContentLibraryServices services, Options options, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_options(options), m_refresh(new RefreshCounter(this))
{
    auto *texts = Texts::instance().coaching()->routines();
    auto *common = Texts::instance().coaching()->libraries();
    LazyListConfiguration c = libraryListConfiguration(
        {texts->searchHint(), texts->itemLabel(), QStringLiteral("fitness_center"), texts->emptyTitle(), texts->noResults()},
        {{common->columnName(), QStringLiteral("name"), true, 2},
         {common->columnCreatedAt(), QStringLiteral("createdAt"), false, 1},
         {common->columnAvailability(), QStringLiteral("availability"), false, 1}});
    readPagesFrom<RoutinePage>(
        c, [this] { return m_services.routinePages; }, [this] { return m_narrowScreen; },
        routineListRow);
    c.createPlaceholder = [this] { return routineListRow(Routine::skeleton(), m_narrowScreen); };
    c.actions = {{QStringLiteral("visibility"), texts->view(),
                  [this](const ListRow &row) {
                      if (m_services.openRoutinePage)
                          m_services.openRoutinePage(routineOf(row));
                  }},
                 {QStringLiteral("edit"), texts->edit(), [this](const ListRow &row) { editRoutine(routineOf(row), false); }},
                 {QStringLiteral("content_copy"), texts->duplicate(),
                  [this](const ListRow &row) { editRoutine(routineOf(row), true); }},
                 {QStringLiteral("delete"), texts->delete_(), [this](const ListRow &row) {
                      const std::string id = routineOf(row).id;
                      confirmThenRun(this, *m_services.dialogs, Texts::instance().coaching()->routines()->deleteTitle(),
                                     [this, id] { return m_services.deleteRoutine(id); }, [this] { m_refresh->bump(); });
                  }}};
    c.onItemTap = [this](const ListRow &row) { editRoutine(routineOf(row), false); };
    c.enableSelection = m_options.allowMultiSelection;
    if (m_options.allowMultiSelection) {
        c.onMassDelete = [this](const std::vector<ListRow> &rows) {
            QList<QFuture<void>> deletions;
            for (const ListRow &row : rows)
                deletions.append(m_services.deleteRoutine(routineOf(row).id));
            return deleteAllThenReload(std::move(deletions), m_refresh);
        };
        c.massDeleteTitle = texts->massDeleteTitle();
        c.massDeleteMessage = texts->massDeleteText();
    }
    if (m_options.allowDragging)
        c.dragData = [](const ListRow &row) {
            const Routine &routine = routineOf(row);
            return QVariant::fromValue(DraggedScheduleEntry{QString::fromStdString(routine.id),
                                                            QString::fromStdString(routine.localizedName())});
        };
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
    // The feed replays its latest value: a page opened after a change reloads once right away.
    if (m_services.routineChanges)
        m_services.routineChanges(this, [this] { m_refresh->bump(); });
}

RoutinesListLazyPageViewModel::~RoutinesListLazyPageViewModel() = default;

QString RoutinesListLazyPageViewModel::title() const
{
    // Named as the workspace's navigation item that opens it.
    return Texts::instance().app()->navigation()->workouts();
}

QVariantMap RoutinesListLazyPageViewModel::texts() const
{
    auto *texts = Texts::instance().coaching()->routines();
    return {{QStringLiteral("create"), texts->newRoutine()}, {QStringLiteral("createFirst"), texts->createFirst()}};
}

void RoutinesListLazyPageViewModel::setScreenWidth(double width)
{
    if (!isKnownScreenWidth(width))
        return;
    const bool narrow = width < kNarrowScreenWidth;
    if (narrow == m_narrowScreen)
        return;
    m_narrowScreen = narrow;
    relayoutRows<Routine>(*m_list, narrow, routineCells);
}

void RoutinesListLazyPageViewModel::createRoutine()
{
    editRoutine(std::nullopt, false);
}

void RoutinesListLazyPageViewModel::editRoutine(std::optional<Routine> routine, bool isDuplicating)
{
    if (!m_services.openRoutineEditor)
        return;
    // Closing the editor reloads the table, whatever it returns.
    whenDone(this, m_services.openRoutineEditor(std::move(routine), isDuplicating), [this] { m_refresh->bump(); },
             [](const std::exception &) {});
}

} // namespace movara::coaching
