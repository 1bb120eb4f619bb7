#include "components/content-cards/content-reference.view-model.h"

#include "api/firestore/_base.h"
#include "components/content-cards/content-cards.singleton.h"
#include "components/content-cards/content-links.singleton.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

void ContentReferenceViewModel::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

void ContentReferenceViewModel::setReferenceId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit referenceIdChanged();
}

QString ContentReferenceViewModel::notFoundText() const
{
    const QString word = m_kind == QLatin1String("exercise") ? QStringLiteral("Exercise")
                       : m_kind == QLatin1String("workout")  ? QStringLiteral("Workout")
                       : m_kind == QLatin1String("program")  ? QStringLiteral("Program")
                                                             : QStringLiteral("Article");
    return word + QStringLiteral(" not found: ") + m_id;
}

void ContentReferenceViewModel::settle(State state)
{
    m_state = state;
    emit stateChanged();
}

template <typename T, typename OnValue> void ContentReferenceViewModel::load(QFuture<T> future, OnValue onValue)
{
    // Not found covers a failed load as well as an absent item; a card closed before the answer drops it.
    whenDone(
        this, std::move(future), [this, onValue](T value) { settle(onValue(std::move(value)) ? Found : NotFound); },
        [this](const std::exception &) { settle(NotFound); });
}

void ContentReferenceViewModel::componentComplete()
{
    const std::string id = m_id.toStdString();
    if (!firestore::isPathSegment(id)) {
        log().warning("A content reference names no valid id");
        settle(NotFound);
        return;
    }
    if (m_kind == QLatin1String("exercise")) {
        load(ContentLinks::current().getPreset(id), [this](std::shared_ptr<const ExercisePreset> preset) {
            if (preset)
                m_owner = {preset->createdBy, preset->organizationId};
            m_preset = PresetRecord(std::move(preset));
            return m_preset.isValid();
        });
    } else if (m_kind == QLatin1String("workout")) {
        load(ContentCards::current().getRoutine(id), [this](std::shared_ptr<const Routine> routine) {
            if (routine)
                m_owner = {routine->creatorUid, routine->organizationId};
            m_routine = RoutineRecord(std::move(routine));
            return m_routine.isValid();
        });
    } else if (m_kind == QLatin1String("program")) {
        load(ContentLinks::current().getSchedule(id), [this](std::shared_ptr<SequentialSchedule> schedule) {
            if (schedule)
                m_owner = {schedule->creatorUid, schedule->organizationId};
            m_schedule = ScheduleRecord(std::move(schedule));
            return m_schedule.isValid();
        });
    } else if (m_kind == QLatin1String("article")) {
        load(ContentLinks::current().getLecture(id), [this](std::optional<Tutor> lecture) {
            if (lecture) {
                m_owner = {lecture->createdBy, lecture->organizationId};
                m_article = ArticleRecord(*lecture);
            }
            return m_article.isValid();
        });
    } else {
        settle(NotFound);
    }
}

} // namespace movara
