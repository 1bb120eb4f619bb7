#include "components/pages/coach-dashboard/exercises-template-tab.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/pages/coach-dashboard/dragged-exercise.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/lists/generic-list.view-model.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "utils/all-done.h"

namespace movara::coaching {

namespace {


const ValuePtr<ExerciseRoutine> &templateOfRow(const ListRow &row)
{
    return std::any_cast<const ValuePtr<ExerciseRoutine> &>(row.item);
}

ListRow templateListRow(const ValuePtr<ExerciseRoutine> &exercise, bool smallScreen)
{
    ListRow row = templateRow(*exercise, smallScreen);
    row.item = exercise;
    return row;
}

ListRow templatePlaceholderRow(bool smallScreen)
{
    return templateListRow(ValuePtr<ExerciseRoutine>(BaseExerciseRoutine::skeleton()), smallScreen);
}

std::vector<ListColumn> templateColumns()
{
    auto *common = Texts::instance().coaching()->libraries();
    auto *texts = Texts::instance().coaching()->templates();
    return {{common->columnName(), QStringLiteral("name"), true, 2},
            {common->columnCreatedAt(), QStringLiteral("createdAt"), false, 1},
            {texts->columnType(), QStringLiteral("type"), false, 1},
            {texts->columnSetCount(), QStringLiteral("setCount"), false, 1}};
}

/// Edit, duplicate and delete, as the library's rows offer them; afterChange follows a save or a delete.
std::vector<ListAction> templateActions(QObject *owner, const ContentLibraryServices &services,
                                        std::function<void()> afterChange)
{
    auto *texts = Texts::instance().coaching()->templates();
    return {{QStringLiteral("edit"), texts->edit(),
             [owner, services, afterChange](const ListRow &row) {
                 openTemplateEditor(owner, services, templateOfRow(row), {true, false}, afterChange);
             }},
            {QStringLiteral("content_copy"), texts->duplicate(),
             [owner, services, afterChange](const ListRow &row) {
                 openTemplateEditor(owner, services, templateOfRow(row), {true, true}, afterChange);
             }},
            {QStringLiteral("delete"), texts->delete_(), [owner, services, afterChange](const ListRow &row) {
                 const ValuePtr<ExerciseRoutine> exercise = templateOfRow(row);
                 confirmThenRun(owner, *services.dialogs, Texts::instance().coaching()->templates()->deleteTitle(),
                                [services, exercise] { return services.templates.deleteExercise(exercise); }, afterChange);
             }}};
}

QList<QFuture<void>> startTemplateDeletions(const ContentLibraryServices &services, const std::vector<ListRow> &rows)
{
    QList<QFuture<void>> deletions;
    for (const ListRow &row : rows)
        deletions.append(services.templates.deleteExercise(templateOfRow(row)));
    return deletions;
}

QVariantMap templateCreateTexts(const QString &createButton)
{
    auto *texts = Texts::instance().coaching()->templates();
    return {{QStringLiteral("create"), createButton}, {QStringLiteral("createFirst"), texts->createFirst()}};
}

} // namespace

void saveNewTemplate(QObject *owner, const ContentLibraryServices &services, const ValuePtr<ExerciseRoutine> &exercise,
                     std::function<void()> afterSave)
{
    if (!exercise || !isEditableTemplateKind(*exercise)) {
        (void)services.dialogs->showErrorDialog(Texts::instance().coaching()->templates()->unknownType());
        return;
    }
    SnackbarHost *snackbars = services.snackbars;
    runBehindSpinner(owner, *services.dialogs, services.templates.saveExercise(exercise), [snackbars, afterSave] {
        if (snackbars)
            snackbars->showSuccess(Texts::instance().coaching()->templates()->saved());
        if (afterSave)
            afterSave();
    });
}

void openTemplateEditor(QObject *owner, const ContentLibraryServices &services, const ValuePtr<ExerciseRoutine> &exercise,
                        TemplateEditorOptions options, std::function<void()> afterSave)
{
    if (!exercise)
        return;
    if (!isEditableTemplateKind(*exercise)) {
        if (services.snackbars)
            services.snackbars->showMessage(Texts::instance().coaching()->templates()->comingSoon());
        return;
    }
    if (!services.openTemplateEditor)
        return;
    QPointer<QObject> alive(owner);
    services.openTemplateEditor(exercise, options, [alive, services, afterSave](ValuePtr<ExerciseRoutine> edited) {
        // The editor may save after the list behind it reloaded or closed; the save still goes to the cache.
        if (alive)
            saveNewTemplate(alive, services, edited, afterSave);
    });
}

ExercisesTemplateTabLazyViewModel::ExercisesTemplateTabLazyViewModel(ContentLibraryServices services, Options options,
                                                                     QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_options(std::move(options)), m_refresh(new RefreshCounter(this))
{
    auto *texts = Texts::instance().coaching()->templates();
    const auto bump = [refresh = QPointer<RefreshCounter>(m_refresh)] {
        if (refresh)
            refresh->bump();
    };
    LazyListConfiguration c = libraryListConfiguration(
        {texts->searchHint(), texts->itemLabel(), QStringLiteral("fitness_center"), texts->emptyTitle(), texts->noResults()},
        templateColumns());
    readPagesFrom<TemplatePage>(
        c, [this] { return m_services.templatePages; }, [this] { return m_smallScreen; },
        templateListRow);
    c.createPlaceholder = [small = m_smallScreen] { return templatePlaceholderRow(small); };
    c.enableSelection = m_options.allowMultiSelection;
    c.onItemTap = [this, bump](const ListRow &row) {
        if (m_options.onExerciseSelected)
            m_options.onExerciseSelected(templateOfRow(row));
        else
            openTemplateEditor(this, m_services, templateOfRow(row), {true, false}, bump);
    };
    if (m_options.showActions) {
        c.actions = templateActions(this, m_services, bump);
        c.onMassDelete = [this](const std::vector<ListRow> &rows) {
            return deleteAllThenReload(startTemplateDeletions(m_services, rows), m_refresh);
        };
        c.massDeleteTitle = texts->massDeleteTitle();
        c.massDeleteMessage = texts->massDeleteText();
    }
    if (m_options.allowDragging)
        c.dragData = [](const ListRow &row) { return QVariant::fromValue(DraggedExercise::ofExercise(templateOfRow(row))); };
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
}

ExercisesTemplateTabLazyViewModel::~ExercisesTemplateTabLazyViewModel() = default;

QVariantMap ExercisesTemplateTabLazyViewModel::texts() const
{
    return templateCreateTexts(Texts::instance().coaching()->templates()->newTemplate());
}

void ExercisesTemplateTabLazyViewModel::setScreenWidth(double width)
{
    if (!isKnownScreenWidth(width))
        return;
    const bool small = width <= kSmallScreenWidth;
    if (small == m_smallScreen)
        return;
    m_smallScreen = small;
    relayoutRows<ValuePtr<ExerciseRoutine>>(*m_list, small, [](const ValuePtr<ExerciseRoutine> &exercise, bool isSmall) {
        return templateCells(*exercise, isSmall);
    });
}

void ExercisesTemplateTabLazyViewModel::openCreateMenu()
{
    if (!m_services.openCreateMenu)
        return;
    QPointer<ExercisesTemplateTabLazyViewModel> self(this);
    m_services.openCreateMenu(true, [self](ValuePtr<ExerciseRoutine> exercise) {
        if (self)
            saveNewTemplate(self, self->m_services, exercise, [self] {
                if (self)
                    self->m_refresh->bump();
            });
    });
}

ExercisesTemplateTabRefactoredViewModel::ExercisesTemplateTabRefactoredViewModel(ContentLibraryServices services,
                                                                                 QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    auto *texts = Texts::instance().coaching()->templates();
    GenericListConfiguration c;
    c.getItems = [this] {
        std::vector<ListRow> rows;
        if (m_services.templates.exercises)
            for (const ValuePtr<ExerciseRoutine> &exercise : m_services.templates.exercises())
                if (exercise)
                    rows.push_back(templateListRow(exercise, false));
        return rows;
    };
    c.isLoaded = [this] { return m_services.templates.isLoaded && m_services.templates.isLoaded(); };
    c.createPlaceholder = [] { return templatePlaceholderRow(false); };
    c.matchesSearch = [](const ListRow &row, const QString &query) {
        return QString::fromStdString(templateOfRow(row)->localizedName()).toLower().contains(query);
    };
    c.compare = [](const ListRow &a, const ListRow &b, const QString &key) {
        return compareTemplates(*templateOfRow(a), *templateOfRow(b), key);
    };
    c.searchHint = texts->searchPresetsHint();
    c.itemLabel = texts->itemLabel();
    c.emptyTitle = texts->emptyTitle();
    c.noResultsTitle = texts->noResults();
    c.hasEmptyAction = true;
    c.columns = templateColumns();
    // After a change the cache publishes and the list follows it; nothing to reload.
    c.actions = templateActions(this, m_services, {});
    c.onItemTap = [this](const ListRow &row) { coaching::openTemplateEditor(this, m_services, templateOfRow(row), {true, false}, {}); };
    c.onMassDelete = [this](const std::vector<ListRow> &rows) { return allDone(startTemplateDeletions(m_services, rows)); };
    c.massDeleteTitle = texts->massDeleteTitle();
    c.massDeleteMessage = texts->massDeleteText();
    m_list = new GenericListViewModel(std::move(c), *m_services.listFeedback, this);
    if (m_services.templates.changes)
        m_services.templates.changes(this, [this] { m_list->rebuild(); });
}

ExercisesTemplateTabRefactoredViewModel::~ExercisesTemplateTabRefactoredViewModel() = default;

QVariantMap ExercisesTemplateTabRefactoredViewModel::texts() const
{
    return templateCreateTexts(Texts::instance().coaching()->templates()->newPreset());
}

void ExercisesTemplateTabRefactoredViewModel::openCreateMenu()
{
    if (!m_services.openCreateMenu)
        return;
    QPointer<ExercisesTemplateTabRefactoredViewModel> self(this);
    m_services.openCreateMenu(true, [self](ValuePtr<ExerciseRoutine> exercise) {
        if (self)
            saveNewTemplate(self, self->m_services, exercise, {});
    });
}

} // namespace movara::coaching
