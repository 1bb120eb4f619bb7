#include "components/pages/manage-schedule-page/schedule-options.view-model.h"

#include "blocs/program-page.state.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "utils/app-settings.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/when-done.h"

namespace movara {

ScheduleOptionsViewModel::ScheduleOptionsViewModel(ProgramPageState &state, Services services, QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services))
{
    connect(&m_state, &ProgramPageState::changed, this, &ScheduleOptionsViewModel::changed);
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &ScheduleOptionsViewModel::changed);
}

bool ScheduleOptionsViewModel::isVisible() const
{
    return !m_state.questionnaire().has_value();
}

bool ScheduleOptionsViewModel::showReminder() const
{
    const SchedulePtr schedule = m_state.schedule();
    if (!m_services.settings || !schedule || schedule->isTemplate == true || !schedule->uid)
        return false;
    const auto uid = m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
    return uid && *uid == *schedule->uid;
}

std::optional<QTime> ScheduleOptionsViewModel::storedTime() const
{
    if (!m_services.settings)
        return std::nullopt;
    const auto &stored = m_services.settings->workoutReminderTime();
    if (!stored)
        return std::nullopt;
    try {
        const QTime time = stringToTimeOfDay(QString::fromStdString(*stored));
        return time.isValid() ? std::optional(time) : std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString ScheduleOptionsViewModel::reminderLabel() const
{
    auto *texts = Texts::instance().program()->programSettingOptions();
    return m_services.settings && m_services.settings->enableWorkoutReminder() ? texts->disableWorkoutReminder() : texts->setWorkoutReminder();
}

QString ScheduleOptionsViewModel::reminderStatus() const
{
    if (!m_services.settings || !m_services.settings->workoutReminderTime())
        return {};
    const auto time = storedTime();
    // A stored text that is no time still says that a reminder is set, without the time it cannot read.
    const QLocale locale = m_services.locale ? m_services.locale() : QLocale();
    const QString shown = time ? locale.toString(*time, QLocale::ShortFormat)
                               : QString::fromStdString(*m_services.settings->workoutReminderTime());
    auto *texts = Texts::instance().program();
    return texts->workoutReminderStatus(m_services.settings->enableWorkoutReminder() ? texts->active() : texts->disabled(),
                                        shown);
}

QString ScheduleOptionsViewModel::missedWorkoutLabel() const
{
    return Texts::instance().program()->programSettingOptions()->changeMissedWorkoutBehavior();
}

QVariant ScheduleOptionsViewModel::missedWorkoutBehavior() const
{
    const SchedulePtr schedule = m_state.schedule();
    return schedule && schedule->handleMissedWorkouts ? QVariant(static_cast<int>(*schedule->handleMissedWorkouts))
                                                      : QVariant();
}

QString ScheduleOptionsViewModel::missedWorkoutBehaviorText() const
{
    auto *texts = Texts::instance().program()->missedWorkoutBehavior();
    const QVariant behavior = missedWorkoutBehavior();
    if (behavior.isValid() && behavior.toInt() == 1)
        return texts->noRescheduling();
    if (behavior.isValid() && behavior.toInt() == 2)
        return texts->reschedulingOnlyToSelectedWeekdays();
    return texts->automaticRescheduling();
}

QString ScheduleOptionsViewModel::editLabel() const
{
    auto *texts = Texts::instance().program()->programSettingOptions();
    return m_state.isReorderMode() ? texts->disableScheduleEditTitle() : texts->editScheduleTitle();
}

QString ScheduleOptionsViewModel::editIcon() const
{
    return m_state.isReorderMode() ? QStringLiteral("edit_off") : QStringLiteral("edit");
}

QString ScheduleOptionsViewModel::editSubtitle() const
{
    return Texts::instance().program()->programSettingOptions()->editScheduleSubtitle();
}

void ScheduleOptionsViewModel::toggleReminder()
{
    if (!showReminder())
        return;
    auto *texts = Texts::instance().program();
    if (m_services.settings->enableWorkoutReminder()) {
        (void)m_services.clearWorkoutReminderNotification();
        m_services.settings->setEnableWorkoutReminder(false);
        (void)m_services.settings->setWorkoutReminderTime(std::nullopt);
        m_state.notifyListeners();
        m_services.showSnackbar(texts->workoutReminderDisabled());
        return;
    }
    const QTime initial = storedTime().value_or(m_services.now ? m_services.now() : QTime::currentTime());
    whenDone(
        this, futureOf([&] { return m_services.pickTime(initial); }),
        [this](const std::optional<QTime> &picked) {
            if (!picked)
                return;
            (void)m_services.settings->setWorkoutReminderTime(timeOfDayToString(*picked).toStdString());
            m_services.settings->setEnableWorkoutReminder(true);
            m_state.notifyListeners();
            // One daily reminder exists: only the user's own running schedule sets it, never every cached one
            // (a client's copy or a template would each replace it in turn).
            const SchedulePtr schedule = m_state.schedule();
            if (schedule && schedule->isStarted == true && showReminder())
                m_services.scheduleNextWorkoutReminder(*schedule);
            m_services.showSnackbar(Texts::instance().program()->workoutReminderEnabled());
        },
        [](const std::exception &error) { log().warning(std::string("The time picker failed: ") + error.what()); });
}

void ScheduleOptionsViewModel::setMissedWorkoutBehavior(int behavior)
{
    const SchedulePtr schedule = m_state.schedule();
    if (schedule)
        schedule->handleMissedWorkouts = behavior;
    m_state.notifyListeners();
}

QFuture<void> ScheduleOptionsViewModel::afterSync(bool sync, std::function<void()> after)
{
    if (!sync) {
        after();
        return QtFuture::makeReadyFuture();
    }
    auto promise = startedPromise<void>();
    const QString message = Texts::instance().program()->syncingScheduleWithChanges();
    whenDone(
        this,
        futureOf([&] {
            const auto work = [this] { return m_state.syncPhasesFromTemplate(); };
            return m_services.showSpinnerWhile ? m_services.showSpinnerWhile(message, work) : work();
        }),
        [promise, after] {
            after();
            promise->finish();
        },
        [this, promise](const std::exception &error) {
            // The modes stay: the user is still editing what could not be merged.
            if (m_services.reportCaughtException)
                m_services.reportCaughtException(kSyncError, error.what(), false);
            log().severe(std::string(kSyncError) + ": " + error.what());
            if (m_services.showError)
                m_services.showError(QString::fromUtf8(error.what()));
            promise->finish();
        });
    return promise->future();
}

QFuture<void> ScheduleOptionsViewModel::toggleScheduleEditingAndAwait()
{
    return afterSync(m_state.isReorderMode(), [this] { m_state.setEditModes(!m_state.editMode(), !m_state.isReorderMode()); });
}

QFuture<void> ScheduleOptionsViewModel::finishScheduleEditingAndAwait()
{
    return afterSync(true, [this] { m_state.setEditModes(false, false); });
}

void ScheduleOptionsViewModel::toggleScheduleEditing()
{
    (void)toggleScheduleEditingAndAwait();
}

void ScheduleOptionsViewModel::finishScheduleEditing()
{
    (void)finishScheduleEditingAndAwait();
}

} // namespace movara
