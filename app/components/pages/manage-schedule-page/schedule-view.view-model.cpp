#include "components/pages/manage-schedule-page/schedule-view.view-model.h"

#include "blocs/program-page.state.h"
#include "components/pages/manage-schedule-page/schedule-phase-grid.view-model.h"
#include "components/pages/manage-schedule-page/week-controls.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/layout/breakpoints.h"
#include "i18n/translations.generated.h"
#include "models/schedule/local-calendar.h"
#include "models/unique-id.h"
#include "utils/future-start.h"
#include "utils/when-done.h"

#include <QDateTime>

#include <algorithm>

namespace movara {

namespace {

QVariantMap legendEntry(const char *color, const QString &text, bool current = false)
{
    return {{QStringLiteral("color"), QString::fromLatin1(color)},
            {QStringLiteral("text"), text},
            {QStringLiteral("current"), current}};
}

QVariantList phaseLegend(const SchedulePhase &phase)
{
    auto *texts = Texts::instance().program();
    const auto &days = phase.schedule;
    const auto any = [&](auto test) { return std::any_of(days.begin(), days.end(), test); };
    QVariantList legend{legendEntry("primaryAccent", texts->workoutDay())};
    if (any([](const ScheduleEntry &d) { return d.workoutId && d.isMissed == false; }))
        legend.append(legendEntry("success", texts->completedWorkout()));
    if (any([](const ScheduleEntry &d) { return d.isMissed == true && d.routineId && d.isOffDay != true; }))
        legend.append(legendEntry("error", texts->missedWorkout()));
    if (any([](const ScheduleEntry &d) { return d.isOffDay == true; }))
        legend.append(legendEntry("primaryAccentDark", texts->offDay()));
    legend.append(legendEntry("foreground", texts->restDay()));
    legend.append(legendEntry("primaryAccent", texts->marksCurrentDay(), true));
    return legend;
}

/// A phase made from the source's stored form: a new id, and every day open again with a new day id.
SchedulePhase duplicateOf(const SchedulePhase &source)
{
    SchedulePhase copy = SchedulePhase::fromJson(source.toJson());
    copy.id = generateUniqueId();
    for (ScheduleEntry &day : copy.schedule) {
        day.dayId = generateUniqueId();
        day.isMissed = false;
        day.workoutId.reset();
        day.finishedAt.reset();
    }
    return copy;
}

} // namespace

ScheduleViewViewModel::ScheduleViewViewModel(ProgramPageState &state, Services services, QObject *parent)
    : QAbstractListModel(parent), m_state(state), m_services(std::move(services))
{
    connect(&m_state, &ProgramPageState::changed, this, &ScheduleViewViewModel::refresh);
    refresh();
}

ScheduleViewViewModel::~ScheduleViewViewModel() = default;

std::vector<SchedulePhase> *ScheduleViewViewModel::phases() const
{
    return m_state.displayedPhases();
}

int ScheduleViewViewModel::phaseCount() const
{
    const auto *list = phases();
    return list ? static_cast<int>(list->size()) : 0;
}

bool ScheduleViewViewModel::editMode() const
{
    return m_state.editMode();
}

bool ScheduleViewViewModel::skipToMode() const
{
    return m_state.skipToMode();
}

bool ScheduleViewViewModel::isSkeleton() const
{
    const SchedulePtr schedule = m_state.schedule();
    return schedule && schedule->isSkeleton == true;
}

void ScheduleViewViewModel::linkDays()
{
    auto *list = phases();
    if (!list)
        return;
    for (size_t p = 0; p < list->size(); ++p)
        for (size_t d = 0; d < (*list)[p].schedule.size(); ++d) {
            (*list)[p].schedule[d].phaseIndex = static_cast<int64_t>(p);
            (*list)[p].schedule[d].entryIndex = static_cast<int64_t>(d);
        }
}

void ScheduleViewViewModel::refresh()
{
    // A grid's edit notifies the state, which comes back here: one pass is enough.
    if (m_refreshing)
        return;
    m_refreshing = true;
    linkDays();
    const int rows = phaseCount();
    // A row's delegate reads its grid as it is made and keeps it: grids are made before their rows are
    // inserted and deleted only after their rows are removed.
    if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    const SchedulePtr schedule = m_state.schedule();
    const ScheduleEntry *current = schedule ? schedule->currentDay() : nullptr;
    while (static_cast<int>(m_grids.size()) > rows) {
        delete m_grids.back();
        m_grids.pop_back();
    }
    for (int row = 0; row < rows; ++row) {
        SchedulePhaseGridViewModel::Inputs inputs;
        inputs.phase = [this, row]() -> SchedulePhase * {
            auto *list = phases();
            return list && row < static_cast<int>(list->size()) ? &(*list)[static_cast<size_t>(row)] : nullptr;
        };
        inputs.editable = m_state.isReorderMode();
        if (schedule && schedule->isTemplate != true)
            inputs.startDateMs = phaseStartMs(row);
        if (current)
            inputs.currentDayId = current->dayId;
        if (row < static_cast<int>(m_grids.size())) {
            m_grids[static_cast<size_t>(row)]->setInputs(std::move(inputs));
            continue;
        }
        SchedulePhaseGridViewModel::Services gridServices;
        gridServices.nowMs = m_services.nowMs;
        gridServices.showSnackbar = m_services.showSnackbar;
        gridServices.onDayTap = [this, row](const ScheduleEntry &day, int dayIndex) { tapDay(row, day, dayIndex); };
        m_grids.push_back(new SchedulePhaseGridViewModel(m_state, std::move(gridServices), std::move(inputs), this));
    }
    const int kept = m_rows;
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    emit changed();
    m_refreshing = false;
}

int ScheduleViewViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

SchedulePhaseGridViewModel *ScheduleViewViewModel::grid(int row) const
{
    return row >= 0 && row < static_cast<int>(m_grids.size()) ? m_grids[static_cast<size_t>(row)] : nullptr;
}

std::optional<int64_t> ScheduleViewViewModel::phaseStartMs(int row) const
{
    const SchedulePtr schedule = m_state.schedule();
    const auto *list = phases();
    if (!schedule || !schedule->startedAt || !list)
        return std::nullopt;
    int64_t before = 0;
    for (int p = 0; p < row && p < static_cast<int>(list->size()); ++p)
        before += static_cast<int64_t>((*list)[static_cast<size_t>(p)].schedule.size());
    return localCalendar::addDays(*schedule->startedAt, before);
}

QString ScheduleViewViewModel::dateRangeText(int row) const
{
    const auto start = phaseStartMs(row);
    const auto *list = phases();
    if (!start || !list || row < 0 || row >= static_cast<int>(list->size()))
        return {};
    const int64_t end = localCalendar::addDays(*start, static_cast<int64_t>((*list)[static_cast<size_t>(row)].schedule.size()));
    const auto written = [](int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("dd.MM.yyyy")); };
    return written(*start) + QStringLiteral(" - ") + written(end);
}

QVariant ScheduleViewViewModel::data(const QModelIndex &index, int role) const
{
    const auto *list = phases();
    if (!index.isValid() || !list || index.row() >= static_cast<int>(list->size()))
        return {};
    const int row = index.row();
    const SchedulePhase &phase = (*list)[static_cast<size_t>(row)];
    const size_t days = phase.schedule.size();
    switch (role) {
    case KeyRole: return QString::fromStdString(phase.id.value_or(std::to_string(row)));
    case TitleRole: return QString::fromStdString(phase.title.value_or(""));
    case NameRole:
        return phase.title && !phase.title->empty()
                   ? QString::fromStdString(*phase.title)
                   : QStringLiteral("%1 %2").arg(Texts::instance().program()->phase()).arg(row + 1);
    case SubtitleRole: return QString::fromStdString(phase.subtitle.value_or(""));
    case HasSubtitleRole: return phase.subtitle.has_value();
    case DateRangeRole: return dateRangeText(row);
    case GridRole: return QVariant::fromValue<QObject *>(grid(row));
    case LegendRole: return phaseLegend(phase);
    case ShowRemoveWeekRole: return weekControls::showsRemove(days, true);
    case ShowCopyWeekRole: return weekControls::showsCopy(days, true);
    case DayCountRole: return static_cast<int>(days);
    default: return {};
    }
}

QHash<int, QByteArray> ScheduleViewViewModel::roleNames() const
{
    return {{KeyRole, "key"},
            {TitleRole, "title"},
            {NameRole, "name"},
            {SubtitleRole, "subtitle"},
            {HasSubtitleRole, "hasSubtitle"},
            {DateRangeRole, "dateRange"},
            {GridRole, "grid"},
            {LegendRole, "legend"},
            {ShowRemoveWeekRole, "showRemoveWeek"},
            {ShowCopyWeekRole, "showCopyWeek"},
            {DayCountRole, "dayCount"}};
}

void ScheduleViewViewModel::changedPhases()
{
    m_state.notifyListeners();
}

void ScheduleViewViewModel::setPhaseTitle(int row, const QString &title)
{
    auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    (*list)[static_cast<size_t>(row)].title = title.toStdString();
    changedPhases();
}

void ScheduleViewViewModel::setPhaseSubtitle(int row, const QString &subtitle)
{
    auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    auto &phase = (*list)[static_cast<size_t>(row)];
    if (subtitle.isEmpty())
        phase.subtitle.reset();
    else
        phase.subtitle = subtitle.toStdString();
    changedPhases();
}

void ScheduleViewViewModel::addDescription(int row)
{
    auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    (*list)[static_cast<size_t>(row)].subtitle = std::string();
    changedPhases();
}

void ScheduleViewViewModel::deletePhase(int row)
{
    auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()) || !m_services.dialogs)
        return;
    auto *texts = Texts::instance().program();
    const std::optional<std::string> id = (*list)[static_cast<size_t>(row)].id;
    whenDone(
        this,
        m_services.dialogs->showConfirmDialog({}, texts->removePhase(), {},
                                              DialogButton{texts->remove(), DialogButtonStyle::Destructive, true}),
        [this, row, id](std::optional<bool> confirmed) {
            auto *now = phases();
            if (confirmed != true || !now)
                return;
            // The list may have changed while the question was open: the phase is found again.
            auto found = id ? std::find_if(now->begin(), now->end(), [&](const SchedulePhase &p) { return p.id == id; })
                            : (row < static_cast<int>(now->size()) ? now->begin() + row : now->end());
            if (found == now->end())
                return;
            now->erase(found);
            changedPhases();
        },
        [](const std::exception &) {});
}

void ScheduleViewViewModel::movePhase(int from, int to)
{
    auto *list = phases();
    const int count = list ? static_cast<int>(list->size()) : 0;
    if (from < 0 || from >= count || to < 0 || to > count)
        return;
    SchedulePhase moved = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    const int at = from < to ? to - 1 : to;
    list->insert(list->begin() + at, std::move(moved));
    changedPhases();
}

void ScheduleViewViewModel::addWeek(int row)
{
    auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    auto &days = (*list)[static_cast<size_t>(row)].schedule;
    const auto week = weekControls::newWeek();
    days.insert(days.end(), week.begin(), week.end());
    changedPhases();
}

void ScheduleViewViewModel::removeWeek(int row)
{
    auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    auto &days = (*list)[static_cast<size_t>(row)].schedule;
    if (days.empty())
        return;
    days.resize(weekControls::daysAfterRemovingWeek(days.size()));
    changedPhases();
}

void ScheduleViewViewModel::copyLastWeek(int row)
{
    auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    auto &days = (*list)[static_cast<size_t>(row)].schedule;
    if (!weekControls::showsCopy(days.size(), true))
        return;
    const auto copies = copyLastWeekEntries(days);
    days.insert(days.end(), copies.begin(), copies.end());
    changedPhases();
}

void ScheduleViewViewModel::addPhase()
{
    m_draft = std::make_unique<SchedulePhase>(SchedulePhase::create());
    m_draft->schedule = weekControls::newWeek();
    m_draftError.clear();
    emit draftChanged();
}

QString ScheduleViewViewModel::draftTitle() const
{
    return m_draft ? QString::fromStdString(m_draft->title.value_or("")) : QString();
}

QString ScheduleViewViewModel::draftSubtitle() const
{
    return m_draft ? QString::fromStdString(m_draft->subtitle.value_or("")) : QString();
}

void ScheduleViewViewModel::setDraftTitle(const QString &title)
{
    if (!m_draft)
        return;
    m_draft->title = title.toStdString();
    emit draftChanged();
}

void ScheduleViewViewModel::setDraftSubtitle(const QString &subtitle)
{
    if (!m_draft)
        return;
    m_draft->subtitle = subtitle.toStdString();
    emit draftChanged();
}

void ScheduleViewViewModel::confirmDraft()
{
    if (!m_draft)
        return;
    if (m_draft->title.value_or("").empty()) {
        m_draftError = Texts::instance().program()->pleaseEnterName();
        emit draftChanged();
        return;
    }
    SchedulePhase phase = std::move(*m_draft);
    m_draft.reset();
    m_draftError.clear();
    emit draftChanged();
    appendPhase(std::move(phase));
}

void ScheduleViewViewModel::cancelDraft()
{
    m_draft.reset();
    m_draftError.clear();
    emit draftChanged();
}

void ScheduleViewViewModel::appendPhase(SchedulePhase phase)
{
    auto *list = phases();
    if (!list) {
        // A schedule that shows no list yet gets its editable one.
        const SchedulePtr schedule = m_state.schedule();
        if (!schedule)
            return;
        schedule->templatePhases.emplace();
        list = phases();
        if (!list)
            return;
    }
    list->push_back(std::move(phase));
    changedPhases();
}

QVariantList ScheduleViewViewModel::duplicateChoices() const
{
    QVariantList choices;
    const auto *list = phases();
    if (!list)
        return choices;
    for (int row = 0; row < static_cast<int>(list->size()); ++row)
        choices.append(QVariantMap{{QStringLiteral("title"), data(index(row), NameRole)},
                                   {QStringLiteral("subtitle"), data(index(row), SubtitleRole)}});
    return choices;
}

void ScheduleViewViewModel::duplicatePhase()
{
    const int count = phaseCount();
    if (count == 0)
        return;
    if (count == 1) {
        chooseDuplicate(0);
        return;
    }
    m_duplicateChoiceOpen = true;
    emit duplicateChoiceChanged();
}

void ScheduleViewViewModel::chooseDuplicate(int row)
{
    if (m_duplicateChoiceOpen) {
        m_duplicateChoiceOpen = false;
        emit duplicateChoiceChanged();
    }
    const auto *list = phases();
    if (!list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    appendPhase(duplicateOf((*list)[static_cast<size_t>(row)]));
}

void ScheduleViewViewModel::cancelDuplicate()
{
    m_duplicateChoiceOpen = false;
    emit duplicateChoiceChanged();
}

void ScheduleViewViewModel::cancelSkipToMode()
{
    m_state.setSkipToMode(false);
}

void ScheduleViewViewModel::tapDay(int row, const ScheduleEntry &day, int dayIndex)
{
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule)
        return;
    if (m_state.skipToMode()) {
        schedule->jumpToDay(row, dayIndex);
        // The jump changed the copy; the mode switch alone would tell the views of an unchanged one.
        m_state.notifyListeners();
        m_state.setSkipToMode(false);
        return;
    }
    m_state.selectDay({.dayIndex = dayIndex, .phaseIndex = row}, day.routineId);
    if (m_state.isReorderMode() && !day.routineId && !schedule->isPersonalProgram()) {
        leaveRunning(this, futureOf([&] { return m_state.onScheduleRoutine(); }), "Scheduling a routine");
        return;
    }
    if (m_services.showSelectedRoutinePreview)
        m_services.showSelectedRoutinePreview(!m_state.isReorderMode());
}

bool ScheduleViewViewModel::showsScheduleBuilder(double windowWidth) const
{
    if (!m_services.openScheduleBuilder)
        return false;
    return !breakpoints::isSmallScreen(windowWidth) || (m_services.isCoach && m_services.isCoach());
}

void ScheduleViewViewModel::openScheduleBuilder(int row, double windowWidth)
{
    const auto *list = phases();
    if (!m_services.openScheduleBuilder || !list || row < 0 || row >= static_cast<int>(list->size()))
        return;
    if (breakpoints::isSmallScreen(windowWidth)) {
        auto *texts = Texts::instance().program()->editSchedulePage()->scheduleBuilder();
        if (m_services.dialogs)
            leaveRunning(this, m_services.dialogs->showAlertDialog(texts->notAvailableMessage(), texts->notAvailableTitle()).then([](const QVariant &) {}),
                         "The schedule builder alert");
        return;
    }
    const SchedulePhase &phase = (*list)[static_cast<size_t>(row)];
    const SchedulePtr schedule = m_state.schedule();
    whenDone(
        this, futureOf([&] { return m_services.openScheduleBuilder(phase, schedule ? schedule->uid : std::nullopt); }),
        [this, id = phase.id](std::optional<SchedulePhase> built) {
            if (built)
                applyScheduleBuilderResult(id, std::move(*built));
        },
        [](const std::exception &error) { log().warning(std::string("The schedule builder failed: ") + error.what()); });
}

void ScheduleViewViewModel::applyScheduleBuilderResult(const std::optional<std::string> &openedPhaseId, SchedulePhase result)
{
    auto *list = phases();
    if (list && openedPhaseId) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [&](const SchedulePhase &phase) { return phase.id == openedPhaseId; });
        if (found != list->end()) {
            *found = std::move(result);
            changedPhases();
            return;
        }
    }
    // The phase went while the builder was open: the work is kept at the end rather than dropped.
    appendPhase(std::move(result));
    if (m_services.showSnackbar)
        m_services.showSnackbar(Texts::instance().program()->editSchedulePage()->scheduleBuilder()->phaseAppended());
}

} // namespace movara
