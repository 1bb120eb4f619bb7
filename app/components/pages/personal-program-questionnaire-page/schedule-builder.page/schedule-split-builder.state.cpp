#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/schedule-split-builder.state.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

namespace {

constexpr size_t kWeek = 7;
constexpr size_t kTwoWeeks = 14;

bool dayHolds(const std::vector<std::string> &day, const std::string &value)
{
    return std::find(day.begin(), day.end(), value) != day.end();
}

void removeFirstOf(std::vector<std::string> &day, const std::string &value)
{
    if (const auto it = std::find(day.begin(), day.end(), value); it != day.end())
        day.erase(it);
}

bool hasAnyComponent(const ScheduleSplitBuilderState::Split &split)
{
    return std::any_of(split.begin(), split.end(), [](const auto &day) { return !day.empty(); });
}

/// A week of another length than one or two weeks is filled up with rest days to the next of them; days
/// beyond two weeks stay in the week, unseen, so that storing it again loses nothing.
ScheduleSplitBuilderState::Split padded(ScheduleSplitBuilderState::Split split)
{
    if (split.size() < kWeek)
        split.resize(kWeek);
    else if (split.size() > kWeek && split.size() < kTwoWeeks)
        split.resize(kTwoWeeks);
    return split;
}

void appendRows(QVariantList &rows, const std::vector<SplitItem> &items, int depth, const QStringList &collapsed)
{
    for (const SplitItem &item : items) {
        const QString value = QString::fromStdString(item.value);
        const bool expanded = !collapsed.contains(value);
        rows.append(QVariantMap{{"value", value},
                                {"title", QString::fromStdString(item.title)},
                                {"depth", depth},
                                {"hasChildren", !item.children.empty()},
                                {"expanded", expanded}});
        if (expanded)
            appendRows(rows, item.children, depth + 1, collapsed);
    }
}

} // namespace

ScheduleSplitBuilderState::ScheduleSplitBuilderState(std::optional<Split> initialComponents, Json questionnaire,
                                                     SplitSource recommend, CommonDialogs *dialogs, QObject *parent)
    : QObject(parent), m_questionnaire(std::move(questionnaire)), m_dialogs(dialogs),
      m_tree(splitComponentTree(m_questionnaire)),
      m_weekdayNames{services::text("program.weekdays.monday"),    services::text("program.weekdays.tuesday"),
                     services::text("program.weekdays.wednesday"), services::text("program.weekdays.thursday"),
                     services::text("program.weekdays.friday"),    services::text("program.weekdays.saturday"),
                     services::text("program.weekdays.sunday")},
      m_splitComponents(padded(initialComponents.value_or(Split(kWeek))))
{
    publish();
    if (initialComponents && hasAnyComponent(*initialComponents)) {
        m_isLoading = false;
        m_baselineComponents = m_splitComponents;
        return;
    }
    if (!recommend) {
        m_isLoading = false;
        return;
    }
    whenDone(
        this, failedOnThrow([&] { return recommend(m_questionnaire); }),
        [this](const std::optional<Split> &recommended) {
            if (recommended)
                startWith(*recommended);
            m_isLoading = false;
            publish();
        },
        [this](const std::exception &error) {
            log().severe(std::string("Error fetching initial components: ") + error.what());
            m_isLoading = false;
            publish();
        });
}

void ScheduleSplitBuilderState::startWith(Split split)
{
    m_splitComponents = padded(std::move(split));
    m_isPrefilled = true;
    m_baselineComponents = m_splitComponents;
}

void ScheduleSplitBuilderState::publish()
{
    std::vector<SplitDaysModel::Day> days;
    const size_t shown = std::min(m_splitComponents.size(), kTwoWeeks);
    days.reserve(shown);
    for (size_t position = 0; position < shown; ++position) {
        SplitDaysModel::Day day{QString::fromStdString(dayHeader(int(position))), {}};
        day.chips.reserve(m_splitComponents[position].size());
        for (const std::string &value : m_splitComponents[position])
            day.chips.push_back({QString::fromStdString(value),
                                 QString::fromStdString(splitComponentTitle(m_tree, value))});
        days.push_back(std::move(day));
    }
    m_dayModel.setDays(std::move(days));
    emit changed();
}

QVariantList ScheduleSplitBuilderState::sheetRows() const
{
    QVariantList rows;
    appendRows(rows, m_tree, 0, m_collapsed);
    return rows;
}

void ScheduleSplitBuilderState::toggleExpanded(const QString &value)
{
    if (!m_collapsed.removeOne(value))
        m_collapsed.append(value);
    emit sheetRowsChanged();
}

std::string ScheduleSplitBuilderState::dayHeader(int position) const
{
    const std::string &name = m_weekdayNames[size_t(position) % kWeek];
    if (!twoWeeks())
        return name;
    return name + (size_t(position) < kWeek ? " A" : " B");
}

QString ScheduleSplitBuilderState::sheetTitle(int position) const
{
    const std::string week = twoWeeks() ? (size_t(position) < kWeek ? "A" : "B") : "";
    return QString::fromStdString("Select split components for " + m_weekdayNames[size_t(position) % kWeek] + " " + week);
}

bool ScheduleSplitBuilderState::isTicked(int position, const QString &value) const
{
    return position >= 0 && size_t(position) < m_splitComponents.size() &&
           dayHolds(m_splitComponents[size_t(position)], value.toStdString());
}

void ScheduleSplitBuilderState::toggleParent(int position, const QString &value)
{
    if (position < 0 || size_t(position) >= m_splitComponents.size())
        return;
    auto &day = m_splitComponents[size_t(position)];
    if (dayHolds(day, value.toStdString()))
        removeFirstOf(day, value.toStdString());
    else
        day.push_back(value.toStdString());
    edited();
}

void ScheduleSplitBuilderState::setLeaf(int position, const QString &value, bool ticked)
{
    if (position < 0 || size_t(position) >= m_splitComponents.size())
        return;
    auto &day = m_splitComponents[size_t(position)];
    if (!ticked)
        removeFirstOf(day, value.toStdString());
    else if (!dayHolds(day, value.toStdString()))
        day.push_back(value.toStdString());
    edited();
}

void ScheduleSplitBuilderState::removeChip(int position, const QString &value)
{
    setLeaf(position, value, false);
}

void ScheduleSplitBuilderState::dragChip(int source, const QString &value, int target)
{
    // One edit for the whole drag, so that the views follow it once.
    if (source < 0 || size_t(source) >= m_splitComponents.size())
        return;
    const std::string component = value.toStdString();
    removeFirstOf(m_splitComponents[size_t(source)], component);
    const bool onADay = target >= 0 && size_t(target) < m_splitComponents.size();
    // Outside every day it goes back to the end of its own; a day that holds it already keeps its one.
    auto &day = m_splitComponents[onADay ? size_t(target) : size_t(source)];
    if (!dayHolds(day, component))
        day.push_back(component);
    edited();
}

void ScheduleSplitBuilderState::dragStart(int source, const std::string &value)
{
    if (source < 0 || size_t(source) >= m_splitComponents.size())
        return;
    m_draggedComponent = value;
    m_dragSourceDay = source;
    removeFirstOf(m_splitComponents[size_t(source)], value);
    edited();
}

void ScheduleSplitBuilderState::drop(int target)
{
    if (!m_draggedComponent || target < 0 || size_t(target) >= m_splitComponents.size())
        return;
    auto &day = m_splitComponents[size_t(target)];
    if (dayHolds(day, *m_draggedComponent))
        return;
    day.push_back(*m_draggedComponent);
    m_draggedComponent.reset();
    m_dragSourceDay.reset();
    edited();
}

void ScheduleSplitBuilderState::dragCancel()
{
    if (!m_draggedComponent || !m_dragSourceDay)
        return;
    auto &day = m_splitComponents[size_t(*m_dragSourceDay)];
    if (!dayHolds(day, *m_draggedComponent))
        day.push_back(*m_draggedComponent);
    m_draggedComponent.reset();
    m_dragSourceDay.reset();
    edited();
}

void ScheduleSplitBuilderState::toggleBWeek()
{
    if (m_splitComponents.size() == kTwoWeeks) {
        m_splitComponents.resize(kWeek);
    } else if (m_splitComponents.size() == kWeek) {
        for (size_t day = 0; day < kWeek; ++day)
            m_splitComponents.push_back(m_splitComponents[day]);
    } else {
        log().warning("Invalid splitComponents length");
        return;
    }
    edited();
}

void ScheduleSplitBuilderState::clearAll()
{
    m_splitComponents = Split(kWeek);
    edited();
}

bool ScheduleSplitBuilderState::isUnchanged() const
{
    return m_baselineComponents && *m_baselineComponents == m_splitComponents;
}

void ScheduleSplitBuilderState::done()
{
    if (m_finished)
        return;
    m_finished = true;
    emit finished(isUnchanged() ? std::nullopt : std::optional(m_splitComponents));
}

void ScheduleSplitBuilderState::back()
{
    if (m_finished)
        return;
    if (isUnchanged() || !m_dialogs) {
        m_finished = true;
        emit finished(std::nullopt);
        return;
    }
    whenDone(
        this, m_dialogs->showUnsavedChangesDialog(),
        [this](const std::optional<bool> &save) {
            if (!save || m_finished)
                return; // dismissed: the builder stays open
            m_finished = true;
            emit finished(*save ? std::optional(m_splitComponents) : std::nullopt);
        },
        [](const std::exception &) {});
}

void ScheduleSplitBuilderState::edited()
{
    ++m_edits;
    publish();
}

} // namespace movara
