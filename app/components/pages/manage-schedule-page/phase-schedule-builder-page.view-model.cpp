#include "components/pages/manage-schedule-page/phase-schedule-builder-page.view-model.h"

#include "components/pages/manage-schedule-page/week-controls.h"
#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace movara {

namespace {

auto *builderPageTexts()
{
    return Texts::instance().program()->editSchedulePage()->phaseScheduleBuilder();
}

} // namespace

PhaseScheduleBuilderPageViewModel::PhaseScheduleBuilderPageViewModel(const SchedulePhase &phase,
                                                                     std::optional<std::string> userId, Services services,
                                                                     QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
    PhaseScheduleBuilderState::Services builder = m_services.builder;
    builder.close = [this](const SchedulePhase &edited) {
        if (m_services.closePage)
            m_services.closePage(edited);
    };
    m_builder = std::make_unique<PhaseScheduleBuilderState>(std::move(userId), phase, std::move(builder));
    if (m_services.makeLibraries)
        m_libraries = m_services.makeLibraries(this);
    connect(m_builder.get(), &PhaseScheduleBuilderState::changed, this, [this] {
        refreshWeeks();
        emit changed();
        emit shiftHeldChanged();
    });
    refreshWeeks();
    // Every key event of the application passes here, and none is consumed: text fields still get theirs.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

PhaseScheduleBuilderPageViewModel::~PhaseScheduleBuilderPageViewModel()
{
    // The cells read the builder: they go first.
    for (auto &[day, item] : m_dayItems)
        delete item;
    m_dayItems.clear();
}

int PhaseScheduleBuilderPageViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_weeks;
}

QVariant PhaseScheduleBuilderPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_weeks)
        return {};
    const int week = index.row();
    switch (role) {
    case TitleRole:
        return builderPageTexts()->week(week + 1);
    case DaysRole: {
        QVariantList days;
        for (int column = 0; column < 7; ++column) {
            const int day = week * 7 + column;
            days.append(day < m_builder->dayCount() ? day : -1);
        }
        return days;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> PhaseScheduleBuilderPageViewModel::roleNames() const
{
    return {{TitleRole, "title"}, {DaysRole, "days"}};
}

void PhaseScheduleBuilderPageViewModel::refreshWeeks()
{
    const int weeks = m_builder->totalWeeks();
    if (weeks > m_weeks) {
        beginInsertRows({}, m_weeks, weeks - 1);
        m_weeks = weeks;
        endInsertRows();
    } else if (weeks < m_weeks) {
        beginRemoveRows({}, weeks, m_weeks - 1);
        m_weeks = weeks;
        endRemoveRows();
    }
    // The last week may have grown or shrunk within itself.
    if (m_weeks > 0)
        emit dataChanged(index(m_weeks - 1), index(m_weeks - 1), {DaysRole});
}

QString PhaseScheduleBuilderPageViewModel::title() const
{
    const auto &title = m_builder->phase().title;
    return title && !title->empty() ? QString::fromStdString(*title) : builderPageTexts()->title();
}

QString PhaseScheduleBuilderPageViewModel::summaryText() const
{
    return builderPageTexts()->weeksAndDays(m_builder->totalWeeks(), m_builder->dayCount());
}

QString PhaseScheduleBuilderPageViewModel::newRoutinesText() const
{
    const auto count = m_builder->newlyCreatedRoutineIds().size();
    return count == 0 ? QString() : builderPageTexts()->newRoutines(static_cast<double>(count));
}

PhaseScheduleDayItemViewModel *PhaseScheduleBuilderPageViewModel::dayItem(int dayIndex)
{
    if (dayIndex < 0)
        return nullptr;
    auto &item = m_dayItems[dayIndex];
    if (!item)
        item = new PhaseScheduleDayItemViewModel(*m_builder, dayIndex, m_services.day, this);
    return item;
}

void PhaseScheduleBuilderPageViewModel::removeLastWeek()
{
    if (showsRemoveWeek())
        m_builder->removeLastWeek();
}

void PhaseScheduleBuilderPageViewModel::copyLastWeek()
{
    if (showsCopyWeek())
        m_builder->addCopiedWeek(copyLastWeekEntries(m_builder->phase().schedule));
}

void PhaseScheduleBuilderPageViewModel::setModifyRoutinesIndividually(bool value)
{
    if (m_shiftHeld)
        return;
    m_builder->setModifyRoutinesIndividually(value);
}

void PhaseScheduleBuilderPageViewModel::toggleSidebar()
{
    m_sidebarHidden = !m_sidebarHidden;
    emit sidebarHiddenChanged();
}

void PhaseScheduleBuilderPageViewModel::save()
{
    leaveRunning(this, m_builder->save(), "Saving the phase schedule builder");
}

void PhaseScheduleBuilderPageViewModel::back()
{
    if (m_asking || !m_services.askUnsavedChanges)
        return;
    m_asking = true;
    whenDone(
        this, m_services.askUnsavedChanges(),
        [this](const std::optional<bool> &answer) {
            m_asking = false;
            if (!answer)
                return;
            if (*answer)
                save();
            else if (m_services.closePage)
                m_services.closePage(std::nullopt);
        },
        [this](const std::exception &) { m_asking = false; });
}

void PhaseScheduleBuilderPageViewModel::setShiftHeld(bool held)
{
    if (m_shiftHeld == held)
        return;
    m_shiftHeld = held;
    emit shiftHeldChanged();
}

bool PhaseScheduleBuilderPageViewModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The Shift key's own events carry the modifiers of before them.
        const bool held = key->key() == Qt::Key_Shift ? event->type() == QEvent::KeyPress
                                                       : key->modifiers().testFlag(Qt::ShiftModifier);
        setShiftHeld(held);
    }
    return QAbstractListModel::eventFilter(watched, event);
}

} // namespace movara
