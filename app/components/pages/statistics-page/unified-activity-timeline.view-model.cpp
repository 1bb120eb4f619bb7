#include "components/pages/statistics-page/unified-activity-timeline.view-model.h"

#include "blocs/unified-timeline.state.h"
#include "components/pages/statistics-page/exercise-entries.state.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/user.model.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara::statistics {

namespace {

/// Without a clock of their own, the rows and the calendar read the state's.
UnifiedActivityTimelineViewModel::Services withClock(UnifiedActivityTimelineViewModel::Services services,
                                                     const std::shared_ptr<ExerciseEntriesState> &state)
{
    if (!services.nowMs)
        services.nowMs = [raw = state.get()] { return raw->nowMs(); };
    if (!services.rows.nowMs)
        services.rows.nowMs = services.nowMs;
    if (!services.rows.signedInUid)
        services.rows.signedInUid = services.signedInUid;
    return services;
}

UnifiedActivityCalendarViewModel::Services calendarServices(const UnifiedActivityTimelineViewModel::Services &services,
                                                            ExerciseEntriesState &state)
{
    UnifiedActivityCalendarViewModel::Services s;
    s.nowMs = services.nowMs;
    s.timeZone = services.timeZone;
    s.locale = services.locale;
    s.fetchWorkoutThreadUntilTimestamp = [&state](int64_t from) { return state.fetchWorkoutThreadUntilTimestamp(from); };
    s.rows = services.rows;
    return s;
}

} // namespace

UnifiedActivityTimelineViewModel::UnifiedActivityTimelineViewModel(std::shared_ptr<ExerciseEntriesState> state,
                                                                   Services services, QObject *parent)
    : QObject(parent), m_state(std::move(state)), m_services(withClock(std::move(services), m_state)),
      m_rows(new TimelineRowsModel(m_services.rows, this)),
      m_calendar(new UnifiedActivityCalendarViewModel(calendarServices(m_services, *m_state), this))
{
    // The texts are read anew in the language just chosen.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &UnifiedActivityTimelineViewModel::changed);
    connect(m_state.get(), &ExerciseEntriesState::changed, this, &UnifiedActivityTimelineViewModel::rebuild);
    rebuild();
}

UnifiedActivityTimelineViewModel::~UnifiedActivityTimelineViewModel() = default;

QString UnifiedActivityTimelineViewModel::title() const
{
    return Texts::instance().app()->profilePage()->latestActivities();
}

QString UnifiedActivityTimelineViewModel::emptyText() const
{
    return Texts::instance().app()->profilePage()->noActivitiesYet();
}

QString UnifiedActivityTimelineViewModel::avatarUrl() const
{
    if (m_userImageUrl && !m_userImageUrl->empty())
        return QString::fromStdString(*m_userImageUrl);
    return m_services.defaultAvatarUrl;
}

double UnifiedActivityTimelineViewModel::contentWidth(double sectionWidth)
{
    return std::max(0.0, sectionWidth - kRailAndInset);
}

void UnifiedActivityTimelineViewModel::showList()
{
    if (!m_isCalendar)
        return;
    m_isCalendar = false;
    m_calendar->stop();
    emit viewChanged();
}

void UnifiedActivityTimelineViewModel::showCalendar()
{
    if (m_isCalendar)
        return;
    m_isCalendar = true;
    m_calendar->start();
    emit viewChanged();
}

void UnifiedActivityTimelineViewModel::rebuild()
{
    std::optional<std::string> uid = m_state->uid();
    if (!uid && m_services.signedInUid)
        uid = m_services.signedInUid();
    if (uid != m_uid) {
        m_uid = uid;
        m_userImageUrl.reset();
        disconnect(m_timelineConnection);
        m_timeline = nullptr;
        if (m_uid) {
            // The cached record gives the avatar while the user loads.
            if (m_services.cachedUser) {
                if (const std::optional<User> cached = m_services.cachedUser(*m_uid))
                    m_userImageUrl = cached->userImageUrl;
            }
            if (m_services.fetchUser) {
                const std::string asked = *m_uid;
                whenDone(
                    this, failedOnThrow([&] { return m_services.fetchUser(asked); }),
                    [this, asked](const std::optional<User> &user) {
                        if (m_uid != asked)
                            return;
                        m_userImageUrl = user ? user->userImageUrl : std::nullopt;
                        emit changed();
                    },
                    [](const std::exception &) {});
            }
        }
    }
    if (m_uid && !m_timeline && m_services.timelineFor) {
        m_timeline = &m_services.timelineFor(*m_uid);
        m_timelineConnection =
            connect(m_timeline.data(), &UnifiedTimelineState::timelineChanged, this, &UnifiedActivityTimelineViewModel::showEntries);
    }
    // Every build binds the same thread list: the holder subscribes again only to a new one, and loads the
    // orphans that are neither loaded nor loading.
    if (m_timeline)
        m_timeline->bind(m_state->workoutThreadsSubject());
    showEntries();
}

void UnifiedActivityTimelineViewModel::showEntries()
{
    static const UnifiedTimelineState::Timeline kNone;
    const UnifiedTimelineState::Timeline &entries = m_uid && m_timeline ? m_timeline->timeline() : kNone;
    // The holder hands out a new list for every change; the same list is not shown again.
    if (entries.size() != m_rows->entries().size() || !std::equal(entries.begin(), entries.end(), m_rows->entries().begin())) {
        const std::string uid = m_uid.value_or("");
        m_rows->setEntries(entries, uid);
        m_calendar->setEntries(entries, uid);
    }
    emit changed();
}

void UnifiedActivityTimelineViewModel::photosChanged(const QString &key)
{
    const std::string text = key.toStdString();
    const auto bar = text.find('|');
    if (bar == std::string::npos)
        return;
    const std::string uid = text.substr(0, bar), workoutId = text.substr(bar + 1);
    m_rows->photosChanged(uid, workoutId);
    m_calendar->dayRows()->photosChanged(uid, workoutId);
}

} // namespace movara::statistics
