#include "components/shared/cards/workout-streak-card.view-model.h"

#include "blocs/auth.state.h"
#include "blocs/workout-thread.state.h"
#include "i18n/translations.generated.h"
#include "models/services/model-services.h"
#include "utils/workout-streak.utils.h"

#include <QDateTime>

#include <array>
#include <tuple>

namespace movara {

namespace {

QDate workoutStreakLocalDate(int64_t epochMs)
{
    return QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime().date();
}

} // namespace

std::set<int> workoutStreakTrainedDays(const WorkoutThreadVisits &threads, const std::optional<std::string> &uid,
                                       int64_t nowMs)
{
    const WorkoutStreakUtils::YearWeek currentWeek = WorkoutStreakUtils::weekOf(nowMs);
    // The week began less than eight days ago wherever the clocks moved: an older thread needs no calendar.
    constexpr int64_t kEightDaysMs = 8LL * 24 * 60 * 60 * 1000;
    std::set<int> days;
    if (!threads)
        return days;
    threads([&](const WorkoutThread &thread) {
        if (!thread.createdAt || *thread.createdAt < nowMs - kEightDaysMs || (uid && thread.creatorUid != uid))
            return;
        if (WorkoutStreakUtils::weekOf(*thread.createdAt) == currentWeek)
            days.insert(workoutStreakLocalDate(*thread.createdAt).dayOfWeek());
    });
    return days;
}

WorkoutStreakCardViewModel::Services WorkoutStreakCardViewModel::Services::live()
{
    Services services;
    services.uid = []() -> std::optional<std::string> {
        const AuthState *auth = AuthState::Instance::find();
        return auth ? auth->uid() : std::nullopt;
    };
    services.user = []() -> const User * {
        const AuthState *auth = AuthState::Instance::find();
        return auth && auth->user() ? &*auth->user() : nullptr;
    };
    services.threads = [](const std::function<void(const WorkoutThread &)> &visit) {
        if (const WorkoutThreadState *threads = WorkoutThreadState::Instance::find())
            threads->forEachWorkout(visit);
    };
    services.workoutsLast7DaysCount = [](const std::string &uid) -> int64_t {
        const WorkoutThreadState *threads = WorkoutThreadState::Instance::find();
        return threads ? threads->getWorkoutsLast7DaysCount(uid) : 0;
    };
    return services;
}

WorkoutStreakCardViewModel::WorkoutStreakCardViewModel(QObject *parent)
    : WorkoutStreakCardViewModel(Services::live(), parent)
{
    followLiveHolders();
}

WorkoutStreakCardViewModel::WorkoutStreakCardViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // The labels follow a language switch.
    connect(&Texts::instance(), &TextsBase::treeChanged, this, &WorkoutStreakCardViewModel::changed);
    refresh();
}

void WorkoutStreakCardViewModel::followLiveHolders()
{
    const auto follow = [this] {
        if (WorkoutThreadState *threads = WorkoutThreadState::Instance::find(); threads != m_threadHolder) {
            disconnect(m_threadsConnection);
            m_threadHolder = threads;
            if (threads)
                m_threadsConnection = connect(threads, &WorkoutThreadState::workoutThreadsChanged, this,
                                              &WorkoutStreakCardViewModel::refresh);
        }
        refresh();
    };
    if (AuthState *auth = AuthState::Instance::find()) {
        connect(auth, &AuthState::userChanged, this, follow);
        connect(auth, &AuthState::uidChanged, this, follow);
    }
    follow();
}

void WorkoutStreakCardViewModel::refresh()
{
    const int64_t now = services::nowMs();
    // The user id is read at every refresh, so that a card that outlives an account change shows the new
    // account and not the old one.
    const std::optional<std::string> uid = m_services.uid ? m_services.uid() : std::nullopt;
    const User *user = m_services.user ? m_services.user() : nullptr;
    const int64_t streak = user ? WorkoutStreakUtils::getCurrentStreak(user->lastFinishedWorkout, user->weekStreak) : 0;
    const int64_t lastSevenDays = uid && m_services.workoutsLast7DaysCount ? m_services.workoutsLast7DaysCount(*uid) : 0;
    std::set<int> trainedDays = workoutStreakTrainedDays(m_services.threads, uid, now);
    const int today = workoutStreakLocalDate(now).dayOfWeek();

    if (std::tie(streak, lastSevenDays, trainedDays, today)
        == std::tie(m_streak, m_workoutsLast7Days, m_trainedDays, m_today))
        return;
    m_streak = streak;
    m_workoutsLast7Days = lastSevenDays;
    m_trainedDays = std::move(trainedDays);
    m_today = today;
    emit changed();
}

QString WorkoutStreakCardViewModel::streakLabel() const
{
    return Texts::instance().app()->workoutStreak()->weekStreak();
}

QString WorkoutStreakCardViewModel::workoutsLast7DaysLabel() const
{
    return Texts::instance().app()->workoutStreak()->workoutsLast7Days();
}

std::vector<WorkoutStreakDay> WorkoutStreakCardViewModel::dayList() const
{
    const auto *labels = Texts::instance().questionnaire()->schedule();
    const std::array<QString, 7> names = {labels->weekdaysMo(), labels->weekdaysTu(), labels->weekdaysWe(),
                                          labels->weekdaysTh(), labels->weekdaysFr(), labels->weekdaysSa(),
                                          labels->weekdaysSu()};
    std::vector<WorkoutStreakDay> days;
    for (int day = 1; day <= 7; ++day)
        days.push_back({names[day - 1], m_trainedDays.contains(day), day == m_today});
    return days;
}

QVariantList WorkoutStreakCardViewModel::days() const
{
    QVariantList days;
    for (const WorkoutStreakDay &day : dayList())
        days.append(QVariant::fromValue(day));
    return days;
}

} // namespace movara
