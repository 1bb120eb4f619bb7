#include "components/pages/home-page/upcoming-workouts.view-model.h"

#include "i18n/translations.generated.h"

#include <QDateTime>
#include <QPointer>

namespace movara {

namespace {

/// A routine without picture of its own shows the packaged gym photo.
constexpr const char *kUpcomingPlaceholderThumbnail = "qrc:/assets/images/gym.JPG";

/// A card stays the same card (with its loaded state) while its day, date and form stay the same.
std::string upcomingCardKey(const ScheduleEntry &entry, const QDate &date, bool highlighted)
{
    const auto number = [](const std::optional<int64_t> &value) { return value ? std::to_string(*value) : std::string("-"); };
    return entry.scheduleId.value_or("") + "/" + number(entry.phaseIndex) + "/" + number(entry.entryIndex) + "/" +
           entry.routineId.value_or("") + "/" + date.toString(Qt::ISODate).toStdString() + (highlighted ? "/h" : "");
}

} // namespace

UpcomingWorkoutPreviewCard::UpcomingWorkoutPreviewCard(std::unique_ptr<IUpcomingCardSource> source, bool isToday,
                                                       bool highlighted, QString dateText, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_isToday(isToday), m_highlighted(highlighted),
      m_dateText(std::move(dateText))
{
}

UpcomingWorkoutPreviewCard::~UpcomingWorkoutPreviewCard() = default;

bool UpcomingWorkoutPreviewCard::isLoading() const
{
    const auto routine = m_source->routine();
    return routine && routine->isSkeleton;
}

bool UpcomingWorkoutPreviewCard::loadFailed() const
{
    return !m_source->routine();
}

QString UpcomingWorkoutPreviewCard::routineName() const
{
    const auto routine = m_source->routine();
    return routine ? QString::fromStdString(routine->getName()) : QString();
}

QString UpcomingWorkoutPreviewCard::thumbnail() const
{
    const auto routine = m_source->routine();
    const auto address = routine && !routine->isSkeleton ? routine->thumbnail() : std::nullopt;
    return QString::fromStdString(address.value_or(kUpcomingPlaceholderThumbnail));
}

QString UpcomingWorkoutPreviewCard::durationText() const
{
    const auto routine = m_source->routine();
    if (!routine || routine->isSkeleton)
        return {};
    const auto minutes = routine->durationMinutes();
    return minutes ? Texts::instance().routine()->durationMinutes(QString::number(*minutes)) : QString();
}

bool UpcomingWorkoutPreviewCard::isCompleted() const
{
    const auto day = m_source->day();
    return day && day->isCompleted();
}

bool UpcomingWorkoutPreviewCard::showsStartActions() const
{
    const auto day = m_source->day();
    return m_isToday && (!day || !day->workoutId);
}

bool UpcomingWorkoutPreviewCard::showsCompletedAction() const
{
    const auto day = m_source->day();
    return m_isToday && day && day->workoutId;
}

void UpcomingWorkoutPreviewCard::setDateText(const QString &text)
{
    if (text == m_dateText)
        return;
    m_dateText = text;
    emit changed();
}

void UpcomingWorkoutPreviewCard::setDay(const ScheduleEntry &day)
{
    m_source->setDay(day);
    emit changed();
}

void UpcomingWorkoutPreviewCard::open()
{
    m_source->openRoutinePage();
}

void UpcomingWorkoutPreviewCard::start()
{
    if (showsStartActions())
        m_source->startWorkout();
}

void UpcomingWorkoutPreviewCard::openCompleted()
{
    const auto day = m_source->day();
    if (day && day->workoutId)
        m_source->openWorkoutLog(*day->workoutId);
}

HomePageUpcomingWorkoutsComponent::HomePageUpcomingWorkoutsComponent(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    refresh();
}

HomePageUpcomingWorkoutsComponent::~HomePageUpcomingWorkoutsComponent() = default;

bool HomePageUpcomingWorkoutsComponent::showsRestDay() const
{
    return !m_days.empty() && m_days.front().isToday && !m_days.front().hasRoutine();
}

bool HomePageUpcomingWorkoutsComponent::showsToday() const
{
    return !m_days.empty() && m_days.front().isToday && m_days.front().hasRoutine();
}

QString HomePageUpcomingWorkoutsComponent::todayTitle() const
{
    return Texts::instance().program()->todaysWorkout().toUpper();
}

UpcomingWorkoutPreviewCard *HomePageUpcomingWorkoutsComponent::cardFor(const ScheduleEntry &entry, const home::UpcomingDay &day,
                                                                      bool highlighted,
                                                                      std::map<std::string, UpcomingWorkoutPreviewCard *> &previous)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(m_services.nowMs()).date();
    const QString dateText = home::formatUpcomingDate(day.date, today, m_services.locale ? m_services.locale() : QLocale());
    const std::string key = upcomingCardKey(entry, day.date, highlighted);
    if (const auto found = previous.find(key); found != previous.end()) {
        UpcomingWorkoutPreviewCard *card = found->second;
        previous.erase(found);
        card->setDateText(dateText);
        // The same day of the same schedule, perhaps finished or marked done since the card was made.
        card->setDay(entry);
        m_cards[key] = card;
        return card;
    }
    // The state reports its changes to the card that owns it, which exists only once the state does.
    auto owner = std::make_shared<QPointer<UpcomingWorkoutPreviewCard>>();
    auto source = m_services.makeCardSource(entry, [owner] {
        if (*owner)
            emit (*owner)->changed();
    });
    auto *card = new UpcomingWorkoutPreviewCard(std::move(source), day.isToday, highlighted, dateText, this);
    *owner = card;
    m_cards[key] = card;
    return card;
}

void HomePageUpcomingWorkoutsComponent::refresh()
{
    const QList<QObject *> todayBefore = m_todayCards;
    const QList<QObject *> upcomingBefore = m_upcomingCards;
    const bool restDayBefore = showsRestDay(), todayShownBefore = showsToday(), hadDays = hasDays();
    m_days = m_services.schedules ? home::getUpcomingDays(m_services.schedules(), m_services.nowMs()) : std::vector<home::UpcomingDay>{};
    std::map<std::string, UpcomingWorkoutPreviewCard *> previous;
    previous.swap(m_cards);
    m_todayCards.clear();
    m_upcomingCards.clear();
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const auto &day = m_days[i];
        const bool todaySection = i == 0 && day.isToday;
        for (const auto &entry : day.entries) {
            if (!entry.routineId || !m_services.makeCardSource)
                continue;
            (todaySection ? m_todayCards : m_upcomingCards).append(cardFor(entry, day, todaySection, previous));
        }
    }
    // A refresh that keeps every card (the schedules published again, a day's state changed) announces
    // nothing: the views would make every card anew for the same list, and each card follows its own day.
    if (m_todayCards != todayBefore || m_upcomingCards != upcomingBefore || showsRestDay() != restDayBefore
        || showsToday() != todayShownBefore || hasDays() != hadDays)
        emit changed();
    // Cards whose day left the list go with their states, after the views let go of them.
    for (auto &[key, card] : previous)
        card->deleteLater();
}

} // namespace movara
