#include "components/pages/coach-dashboard/exercises-tab.h"

#include "components/pages/coach-dashboard/content-library-actions.h"
#include "components/pages/coach-dashboard/content-library-cells.h"
#include "components/pages/coach-dashboard/exercises-template-tab.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/exercises/exercise-info.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "utils/all-done.h"
#include "utils/when-done.h"

#include <QMetaEnum>

#include <algorithm>
#include <numeric>

namespace movara::coaching {

namespace {

/// Exercises without an exercise-card set count (alternatives groups) sort before every count.
int64_t setCountKey(const ExerciseRoutine &exercise)
{
    return exerciseCardSetCount(exercise).value_or(-1);
}

bool lessBy(ExerciseSortOption option, const ExerciseRoutine &a, const ExerciseRoutine &b)
{
    switch (option) {
    case ExerciseSortOption::name:
        return a.localizedName() < b.localizedName();
    case ExerciseSortOption::type:
        return exerciseKindName(a) < exerciseKindName(b);
    case ExerciseSortOption::setCount:
        return setCountKey(a) < setCountKey(b);
    }
    return false;
}

} // namespace

QString toString(ExerciseSortOption option)
{
    const QMetaEnum meta = QMetaEnum::fromType<ExerciseSortOption>();
    return QStringLiteral("ExerciseSortOption.") + QLatin1String(meta.valueToKey(int(option)));
}

ExercisesTabViewModel::ExercisesTabViewModel(ContentLibraryServices services,
                                             std::function<void(const ValuePtr<ExerciseRoutine> &)> onExerciseSelected,
                                             QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services)), m_onExerciseSelected(std::move(onExerciseSelected))
{
    takeCache();
    if (m_services.templates.changes)
        m_services.templates.changes(this, [this] { takeCache(); });
}

bool ExercisesTabViewModel::isLoaded() const
{
    return m_services.templates.isLoaded && m_services.templates.isLoaded();
}

void ExercisesTabViewModel::takeCache()
{
    m_cache = m_services.templates.exercises ? m_services.templates.exercises() : ExerciseRoutineList{};
    m_cache.erase(std::remove_if(m_cache.begin(), m_cache.end(), [](const auto &e) { return !e; }), m_cache.end());
    // Searching and sorting work on the snapshot of the cache, its names folded for the search and their
    // places in name order, all taken when the cache publishes: typing and tapping the header then neither
    // copy the templates nor fold or compare a name again.
    std::vector<QString> names;
    names.reserve(m_cache.size());
    m_foldedNames.clear();
    m_foldedNames.reserve(m_cache.size());
    for (const auto &exercise : m_cache) {
        names.push_back(QString::fromStdString(exercise->localizedName()));
        m_foldedNames.push_back(names.back().toLower());
    }
    std::vector<size_t> byName(m_cache.size());
    std::iota(byName.begin(), byName.end(), size_t(0));
    std::stable_sort(byName.begin(), byName.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
    // Equal names share a place, so that either direction keeps them in the cache's order.
    m_nameRanks.assign(m_cache.size(), 0);
    for (size_t i = 1; i < byName.size(); ++i)
        m_nameRanks[byName[i]] = m_nameRanks[byName[i - 1]] + (names[byName[i - 1]] < names[byName[i]] ? 1 : 0);
    filter();
    sortShown();
}

void ExercisesTabViewModel::filter()
{
    m_matching.clear();
    for (size_t i = 0; i < m_cache.size(); ++i)
        if (m_search.isEmpty() || m_foldedNames[i].contains(m_search))
            m_matching.push_back(i);
}

void ExercisesTabViewModel::sortShown()
{
    // The matching rows are in the cache's order: a stable sort keeps rows of one key in that order.
    std::vector<size_t> rows = m_matching;
    const ExerciseSortOption option = m_sortOption;
    if (option == ExerciseSortOption::name && m_ascending)
        std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) { return m_nameRanks[a] < m_nameRanks[b]; });
    else if (option == ExerciseSortOption::name)
        std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) { return m_nameRanks[b] < m_nameRanks[a]; });
    else {
        const bool ascending = m_ascending;
        const auto less = [&](size_t a, size_t b) { return lessBy(option, *m_cache[a], *m_cache[b]); };
        std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) { return ascending ? less(a, b) : less(b, a); });
    }
    beginResetModel();
    m_shown.clear();
    m_shown.reserve(rows.size());
    for (size_t i : rows)
        m_shown.push_back(&m_cache[i]);
    endResetModel();
    emit stateChanged();
}

int ExercisesTabViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return isLoaded() ? int(m_shown.size()) : kPlaceholderRows;
}

const ValuePtr<ExerciseRoutine> *ExercisesTabViewModel::at(int row) const
{
    if (!isLoaded() || row < 0 || size_t(row) >= m_shown.size())
        return nullptr;
    return m_shown[size_t(row)];
}

QVariant ExercisesTabViewModel::data(const QModelIndex &index, int role) const
{
    if (role == PlaceholderRole)
        return !isLoaded();
    static const ValuePtr<ExerciseRoutine> skeleton(BaseExerciseRoutine::skeleton());
    const ValuePtr<ExerciseRoutine> *found = at(index.row());
    const ExerciseRoutine &exercise = found ? **found : *skeleton;
    switch (role) {
    case IdRole:
        return QString::fromStdString(exercise.id);
    case NameRole:
        return QString::fromStdString(exercise.localizedName());
    case TypeRole:
        return getExerciseType(exercise);
    case SetCountRole: {
        const auto count = exerciseCardSetCount(exercise);
        return count ? QString::number(*count) : Texts::instance().coaching()->libraries()->none();
    }
    case PictureRole:
        if (const auto *base = dynamic_cast<const BaseExerciseRoutine *>(&exercise))
            return QString::fromStdString(base->thumbnailUrl.value_or(ExercisePreset::kDefaultPreviewImageUrl));
        return QString();
    case ChipsRole: {
        QStringList chips;
        ExerciseInfoOptions options;
        options.setCount = exerciseCardSetCount(exercise);
        for (const InfoChip &chip : ExerciseInfoWrap::buildItems(const_cast<ExerciseRoutine *>(&exercise), options))
            if (chip.kind != QLatin1String("dot") && !chip.text.isEmpty())
                chips.append(chip.text);
        return chips;
    }
    case SelectedRole:
        return m_selection.contains(QString::fromStdString(exercise.id));
    }
    return {};
}

QHash<int, QByteArray> ExercisesTabViewModel::roleNames() const
{
    return {{IdRole, "itemId"},       {NameRole, "name"},   {TypeRole, "typeLabel"},     {SetCountRole, "setCountText"},
            {PictureRole, "picture"}, {ChipsRole, "chips"}, {SelectedRole, "selected"}, {PlaceholderRole, "isPlaceholder"}};
}

QString ExercisesTabViewModel::emptyTitle() const
{
    auto *texts = Texts::instance().coaching()->templates();
    return m_search.isEmpty() ? texts->emptyTitle() : texts->noResults();
}

QString ExercisesTabViewModel::selectionText() const
{
    return Texts::instance().coaching()->templates()->selected(m_selection.size());
}

QVariantMap ExercisesTabViewModel::texts() const
{
    auto *texts = Texts::instance().coaching()->templates();
    auto *common = Texts::instance().coaching()->libraries();
    return {{QStringLiteral("searchHint"), texts->searchPresetsHint()},
            {QStringLiteral("create"), texts->newPreset()},
            {QStringLiteral("createFirst"), texts->createFirst()},
            {QStringLiteral("clearSelection"), texts->clearSelection()},
            {QStringLiteral("deleteSelected"), texts->deleteSelected()},
            {QStringLiteral("columnName"), common->columnName()},
            {QStringLiteral("columnType"), texts->columnType()},
            {QStringLiteral("columnSetCount"), texts->columnSetCount()},
            {QStringLiteral("columnActions"), texts->columnActions()}};
}

void ExercisesTabViewModel::setAvailableWidth(double width)
{
    const bool wasWide = isWide();
    m_width = width;
    if (wasWide != isWide())
        emit stateChanged();
}

void ExercisesTabViewModel::setSearch(const QString &text)
{
    const QString lowered = text.toLower();
    if (lowered == m_search)
        return;
    m_search = lowered;
    filter();
    sortShown();
}

void ExercisesTabViewModel::sortBy(int option)
{
    const auto chosen = ExerciseSortOption(option);
    if (chosen == m_sortOption)
        m_ascending = !m_ascending;
    else {
        m_sortOption = chosen;
        m_ascending = true;
    }
    sortShown();
}

void ExercisesTabViewModel::setSelection(QSet<QString> selection, bool allSelected)
{
    m_selection = std::move(selection);
    m_allSelected = allSelected;
    if (!m_shown.empty())
        emit dataChanged(index(0), index(int(m_shown.size()) - 1), {SelectedRole});
    emit stateChanged();
}

void ExercisesTabViewModel::toggleSelection(const QString &id)
{
    QSet<QString> next = m_selection;
    if (!next.remove(id))
        next.insert(id);
    // All selected means as many ids as the cache holds, whatever the search lists.
    const bool all = size_t(next.size()) == m_cache.size();
    setSelection(std::move(next), all);
}

void ExercisesTabViewModel::toggleSelectAll()
{
    if (m_allSelected) {
        setSelection({}, false);
        return;
    }
    QSet<QString> listed;
    for (const ValuePtr<ExerciseRoutine> *exercise : m_shown)
        listed.insert(QString::fromStdString((*exercise)->id));
    setSelection(std::move(listed), true);
}

void ExercisesTabViewModel::clearSelection()
{
    setSelection({}, false);
}

void ExercisesTabViewModel::massDeleteSelected()
{
    // Every selected template goes, also those the search hides at the moment.
    ExerciseRoutineList targets;
    if (m_services.templates.exercises)
        for (ValuePtr<ExerciseRoutine> &exercise : m_services.templates.exercises())
            if (exercise && m_selection.contains(QString::fromStdString(exercise->id)))
                targets.push_back(std::move(exercise));
    if (targets.empty())
        return;
    auto *texts = Texts::instance().coaching()->templates();
    const int count = int(targets.size());
    CommonDialogs *dialogs = m_services.dialogs;
    whenDone(
        this, dialogs->showConfirmDialog(texts->massDeleteCount(count), texts->massDeleteTitle()),
        [this, targets = std::move(targets), count, dialogs](std::optional<bool> confirmed) {
            if (confirmed != true)
                return;
            QList<QFuture<void>> deletions;
            for (const auto &exercise : targets)
                deletions.append(m_services.templates.deleteExercise(exercise));
            SnackbarHost *snackbars = m_services.snackbars;
            runBehindSpinner(this, *dialogs, allDone(std::move(deletions)), [this, count, snackbars] {
                clearSelection();
                if (snackbars)
                    snackbars->showMessage(Texts::instance().coaching()->templates()->deleted(count));
            });
        },
        [](const std::exception &) {});
}

void ExercisesTabViewModel::tapRow(int row)
{
    if (const auto *exercise = at(row); exercise && m_onExerciseSelected)
        m_onExerciseSelected(*exercise);
}

void ExercisesTabViewModel::editRow(int row)
{
    if (const auto *exercise = at(row))
        openTemplateEditor(this, m_services, *exercise, {false, false}, {});
}

void ExercisesTabViewModel::deleteRow(int row)
{
    const auto *found = at(row);
    if (!found)
        return;
    const ValuePtr<ExerciseRoutine> exercise = *found;
    confirmThenRun(this, *m_services.dialogs, Texts::instance().coaching()->templates()->deleteTitle(),
                   [this, exercise] { return m_services.templates.deleteExercise(exercise); }, {});
}

void ExercisesTabViewModel::openCreateMenu()
{
    if (!m_services.openCreateMenu)
        return;
    QPointer<ExercisesTabViewModel> self(this);
    m_services.openCreateMenu(false, [self](ValuePtr<ExerciseRoutine> exercise) {
        if (self)
            saveNewTemplate(self, self->m_services, exercise, {});
    });
}

} // namespace movara::coaching
