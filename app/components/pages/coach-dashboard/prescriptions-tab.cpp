#include "components/pages/coach-dashboard/prescriptions-tab.h"

#include "api/dataconnect/_base.h"
#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/lists/generic-list.view-model.h"
#include "components/shared/lists/lazy-list.view-model.h"
#include "i18n/translations.generated.h"
#include "utils/all-done.h"
#include "utils/when-done.h"

namespace movara::coaching {

namespace {


const ExerciseBehavior &prescriptionOf(const ListRow &row)
{
    return std::any_cast<const ExerciseBehavior &>(row.item);
}

std::vector<ListColumn> prescriptionColumns(bool equalShares)
{
    auto *common = Texts::instance().coaching()->libraries();
    auto *texts = Texts::instance().coaching()->prescriptions();
    return {{common->columnName(), QStringLiteral("name"), true, equalShares ? 1 : 2},
            {common->columnCreatedAt(), QStringLiteral("createdAt"), false, 1},
            {texts->columnRepRange(), QStringLiteral("repRange"), false, 1},
            {texts->columnSets(), QStringLiteral("setCount"), false, 1},
            {texts->columnRest(), QStringLiteral("rest"), false, 1}};
}

/// The editor on a copy; a returned copy is saved behind the spinner, then afterSave runs. Leaving the
/// editor without saving stores nothing.
void editPrescription(QObject *owner, const ContentLibraryServices &services, const ExerciseBehavior &prescription,
                      bool isDuplicating, std::function<void()> afterSave)
{
    if (!services.openPrescriptionEditor)
        return;
    QPointer<QObject> alive(owner);
    whenDone(
        owner, services.openPrescriptionEditor(prescription, isDuplicating),
        [alive, services, afterSave](const std::optional<ExerciseBehavior> &edited) {
            if (!edited || !alive)
                return;
            runBehindSpinner(alive, *services.dialogs, services.prescriptions.savePrescription(*edited), afterSave);
        },
        [](const std::exception &) {});
}

std::vector<ListAction> prescriptionActions(QObject *owner, const ContentLibraryServices &services,
                                            std::function<void()> afterChange)
{
    auto *texts = Texts::instance().coaching()->prescriptions();
    return {{QStringLiteral("edit"), texts->edit(),
             [owner, services, afterChange](const ListRow &row) {
                 editPrescription(owner, services, prescriptionOf(row), false, afterChange);
             }},
            {QStringLiteral("content_copy"), texts->duplicate(),
             [owner, services, afterChange](const ListRow &row) {
                 editPrescription(owner, services, prescriptionOf(row), true, afterChange);
             }},
            {QStringLiteral("delete"), texts->delete_(), [owner, services, afterChange](const ListRow &row) {
                 const ExerciseBehavior prescription = prescriptionOf(row);
                 confirmThenRun(owner, *services.dialogs, Texts::instance().coaching()->prescriptions()->deleteTitle(),
                                [services, prescription] { return services.prescriptions.deletePrescription(prescription); },
                                afterChange);
             }}};
}

QList<QFuture<void>> startPrescriptionDeletions(const ContentLibraryServices &services, const std::vector<ListRow> &rows)
{
    QList<QFuture<void>> deletions;
    for (const ListRow &row : rows)
        deletions.append(services.prescriptions.deletePrescription(prescriptionOf(row)));
    return deletions;
}

QVariantMap prescriptionCreateTexts()
{
    auto *texts = Texts::instance().coaching()->prescriptions();
    return {{QStringLiteral("create"), texts->newPrescription()}, {QStringLiteral("createFirst"), texts->createFirst()}};
}

ListRow prescriptionPlaceholderRow(bool narrow)
{
    return prescriptionRow(newPrescription(), narrow);
}

} // namespace

ExerciseBehavior newPrescription()
{
    ExerciseBehavior prescription;
    prescription.repRangeMetric = "Reps";
    prescription.intensityMetric = "RIR";
    return prescription;
}

PrescriptionsTabLazyViewModel::PrescriptionsTabLazyViewModel(ContentLibraryServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_refresh(new RefreshCounter(this))
{
    auto *texts = Texts::instance().coaching()->prescriptions();
    const auto bump = [refresh = QPointer<RefreshCounter>(m_refresh)] {
        if (refresh)
            refresh->bump();
    };
    LazyListConfiguration c = libraryListConfiguration(
        {texts->searchHint(), texts->itemLabel(), QStringLiteral("fitness_center"), texts->emptyTitle(), texts->noResults()},
        prescriptionColumns(false));
    readPagesFrom<PrescriptionPage>(
        c, [this] { return m_services.prescriptionPages; }, [this] { return m_narrowScreen; },
        prescriptionRow);
    c.createPlaceholder = [this] { return prescriptionPlaceholderRow(m_narrowScreen); };
    c.actions = prescriptionActions(this, m_services, bump);
    c.onItemTap = [this, bump](const ListRow &row) { editPrescription(this, m_services, prescriptionOf(row), false, bump); };
    c.enableSelection = true;
    c.onMassDelete = [this](const std::vector<ListRow> &rows) {
        return deleteAllThenReload(startPrescriptionDeletions(m_services, rows), m_refresh);
    };
    c.massDeleteTitle = texts->massDeleteTitle();
    c.massDeleteMessage = texts->massDeleteText();
    m_list = new DataConnectLazyListViewModel(std::move(c), *m_services.listFeedback, this);
    connect(m_refresh, &RefreshCounter::bumped, m_list, &DataConnectLazyListViewModel::onRefreshNotified);
}

PrescriptionsTabLazyViewModel::~PrescriptionsTabLazyViewModel() = default;

QVariantMap PrescriptionsTabLazyViewModel::texts() const
{
    return prescriptionCreateTexts();
}

void PrescriptionsTabLazyViewModel::setScreenWidth(double width)
{
    if (!isKnownScreenWidth(width))
        return;
    const bool narrow = width < kNarrowScreenWidth;
    if (narrow == m_narrowScreen)
        return;
    m_narrowScreen = narrow;
    relayoutRows<ExerciseBehavior>(*m_list, narrow, prescriptionCells);
}

void PrescriptionsTabLazyViewModel::createPrescription()
{
    editPrescription(this, m_services, newPrescription(), false, [refresh = QPointer<RefreshCounter>(m_refresh)] {
        if (refresh)
            refresh->bump();
    });
}

PrescriptionsTabRefactoredViewModel::PrescriptionsTabRefactoredViewModel(ContentLibraryServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    auto *texts = Texts::instance().coaching()->prescriptions();
    GenericListConfiguration c;
    c.getItems = [this] {
        std::vector<ListRow> rows;
        if (m_services.prescriptions.prescriptions)
            for (const ExerciseBehavior &prescription : m_services.prescriptions.prescriptions())
                rows.push_back(prescriptionRow(prescription, false));
        return rows;
    };
    c.isLoaded = [this] { return m_services.prescriptions.isLoaded && m_services.prescriptions.isLoaded(); };
    c.createPlaceholder = [] { return prescriptionPlaceholderRow(false); };
    c.matchesSearch = [](const ListRow &row, const QString &query) {
        const auto &name = prescriptionOf(row).name;
        return name && QString::fromStdString(*name).toLower().contains(query);
    };
    c.compare = [](const ListRow &a, const ListRow &b, const QString &key) {
        return comparePrescriptions(prescriptionOf(a), prescriptionOf(b), key);
    };
    c.searchHint = texts->searchHint();
    c.itemLabel = texts->cachedItemLabel();
    c.emptyTitle = texts->emptyTitle();
    c.noResultsTitle = texts->noResults();
    c.hasEmptyAction = true;
    c.columns = prescriptionColumns(true);
    // The cache publishes every change on this back end; the list follows it without reloading.
    c.actions = prescriptionActions(this, m_services, {});
    c.onMassDelete = [this](const std::vector<ListRow> &rows) { return allDone(startPrescriptionDeletions(m_services, rows)); };
    c.massDeleteTitle = texts->massDeleteTitle();
    c.massDeleteMessage = texts->massDeleteText();
    c.showMassActions = true;
    m_list = new GenericListViewModel(std::move(c), *m_services.listFeedback, this);
    if (m_services.prescriptions.changes)
        m_services.prescriptions.changes(this, [this] { m_list->rebuild(); });
}

PrescriptionsTabRefactoredViewModel::~PrescriptionsTabRefactoredViewModel() = default;

QVariantMap PrescriptionsTabRefactoredViewModel::texts() const
{
    return prescriptionCreateTexts();
}

void PrescriptionsTabRefactoredViewModel::createPrescription()
{
    editPrescription(this, m_services, newPrescription(), false, {});
}

} // namespace movara::coaching
