#include "components/shared/social/message-references.h"

#include "components/shared/social/message-rules.h"
#include "components/shared/social/messaging.singleton.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/utils.h"
#include "utils/when-done.h"

#include <QDateTime>

namespace movara {

namespace {

QVariantMap referenceChip(const QString &text, const QString &icon, bool accent, bool filled)
{
    return {{"text", text}, {"icon", icon}, {"accent", accent}, {"filled", filled}};
}

/// The message with that id among the feed's state's messages; none without a state.
std::optional<Message> referencedMessage(const MessageFeedModel *feed, const QString &id)
{
    const ChatThreadState *state = feed ? feed->state() : nullptr;
    return state ? state->getMessageById(id.toStdString()) : std::nullopt;
}

} // namespace

QFuture<void> openExerciseSetNotePage(const ChatThreadState *state, ChatThreadState::ExercisePtr exercise,
                                      ChatThreadState::SetPtr set, const Message &message, bool isPeek)
{
    SetNoteOpening opening;
    opening.exercise = std::move(exercise);
    opening.exerciseSet = std::move(set);
    opening.message = message;
    opening.thread = state ? std::optional<MessageThread>(state->thread()) : std::nullopt;
    opening.isPeek = isPeek;
    return Messaging::current().openExerciseSetNotePage(opening);
}

SetReferenceModel::SetReferenceModel(QObject *parent) : QObject(parent) {}

void SetReferenceModel::setFeed(MessageFeedModel *feed)
{
    if (feed == m_feed)
        return;
    disconnect(m_stateConnection);
    m_feed = feed;
    if (feed && feed->state())
        m_stateConnection = connect(feed->state(), &ChatThreadState::changed, this, &SetReferenceModel::update);
    emit inputChanged();
    update();
}

void SetReferenceModel::setMessageId(const QString &id)
{
    if (id == m_messageId)
        return;
    m_messageId = id;
    emit inputChanged();
    update();
}

void SetReferenceModel::update()
{
    m_message = referencedMessage(m_feed, m_messageId);
    m_entry.reset();
    m_set.reset();
    m_position = 0;
    const ChatThreadState *state = m_feed ? m_feed->state() : nullptr;
    if (state && m_message && m_message->referencingExerciseId) {
        m_entry = state->getExerciseEntryById(ChatThreadState::exerciseOwnerOf(*m_message), *m_message->referencingExerciseId);
        if (m_entry) {
            for (size_t i = 0; i < m_entry->sets.size(); ++i) {
                if (m_entry->sets[i].id && m_entry->sets[i].id == m_message->referencingSetId) {
                    m_set = m_entry->sets[i];
                    m_position = static_cast<int>(i) + 1;
                    break;
                }
            }
        }
    }
    emit changed();
}

bool SetReferenceModel::isLoading() const
{
    const ChatThreadState *state = m_feed ? m_feed->state() : nullptr;
    return state && m_message && m_message->referencingExerciseId && !m_entry &&
           state->isFetchingExerciseEntry(ChatThreadState::exerciseOwnerOf(*m_message), *m_message->referencingExerciseId);
}

bool SetReferenceModel::shown() const
{
    return m_entry || isLoading();
}

bool SetReferenceModel::isSkeleton() const
{
    return isLoading() || (m_entry && m_entry->isSkeleton);
}

QString SetReferenceModel::title() const
{
    if (!m_entry)
        return Texts::instance().app()->setReference()->loadingExercise();
    return QString::fromStdString(m_entry->localizedName());
}

QString SetReferenceModel::line() const
{
    if (!m_entry)
        return QStringLiteral("1. Set - 12 reps @ 50 kg");
    if (!m_set)
        return Texts::instance().app()->setReference()->exerciseSet();
    // A copy: the summary asks the exercise for its preset, which a shared entry must not change.
    BaseExerciseWorkout entry = *m_entry;
    return Texts::instance().workout()->setInput()->setHeading(int(m_position)) + QStringLiteral(" - ") +
           QString::fromStdString(setSummaryText(m_set->reps, entry.getPreset().getMetric(), entry.isWeightedExercise(),
                                                 m_set->weightUnit, m_set->weight));
}

QVariantList SetReferenceModel::chips() const
{
    if (!m_entry) {
        // The placeholder card's chips, drawn as the shimmer's shapes.
        return {referenceChip(QStringLiteral("Video"), QStringLiteral("play_circle_outline"), true, false),
                referenceChip(QStringLiteral("Open"), {}, false, false)};
    }
    if (!m_set)
        return {};
    QVariantList chips;
    if (m_set->hasVideoAttached())
        chips.push_back(referenceChip(QStringLiteral("Video"), QStringLiteral("play_circle_outline"), true, false));
    const size_t mistakes = m_set->classifiedMistakes ? m_set->classifiedMistakes->size() : 0;
    if (mistakes > 0)
        chips.push_back(referenceChip(QString::number(mistakes) + QStringLiteral(" Mistakes"), {}, false, false));
    else if (m_set->submissionClosed == true)
        chips.push_back(referenceChip(QStringLiteral("Closed"), {}, false, false));
    else
        chips.push_back(referenceChip(QStringLiteral("Open"), {}, false, true));
    return chips;
}

void SetReferenceModel::open()
{
    if (!m_set || !m_entry || !m_message || !m_feed)
        return;
    (void)openExerciseSetNotePage(m_feed->state(), m_entry, std::make_shared<const ExerciseSet>(*m_set), *m_message,
                                  !m_feed->rootMessageId().isEmpty());
}

WorkoutReferenceModel::WorkoutReferenceModel(QObject *parent) : QObject(parent) {}

void WorkoutReferenceModel::setFeed(MessageFeedModel *feed)
{
    if (feed == m_feed)
        return;
    disconnect(m_stateConnection);
    m_feed = feed;
    if (feed && feed->state())
        m_stateConnection = connect(feed->state(), &ChatThreadState::changed, this, &WorkoutReferenceModel::update);
    emit inputChanged();
    update();
}

void WorkoutReferenceModel::setMessageId(const QString &id)
{
    if (id == m_messageId)
        return;
    m_messageId = id;
    emit inputChanged();
    update();
}

void WorkoutReferenceModel::update()
{
    m_message = referencedMessage(m_feed, m_messageId);
    const ChatThreadState *state = m_feed ? m_feed->state() : nullptr;
    const WorkoutThread *workout =
        state && m_message && m_message->referenceWorkoutId ? state->workoutThread(*m_message->referenceWorkoutId) : nullptr;
    m_workout = workout ? std::optional<WorkoutThread>(*workout) : std::nullopt;
    loadCreator();
    emit changed();
}

void WorkoutReferenceModel::loadCreator()
{
    if (!m_workout || !m_workout->creatorUid || m_creatorLoadedFor == m_workout->creatorUid)
        return;
    const std::string uid = *m_workout->creatorUid;
    m_creatorLoadedFor = uid;
    m_creator.reset();
    whenDone(this, Messaging::current().getUser(uid),
             [this, uid](const std::optional<User> &user) {
                 if (m_creatorLoadedFor != uid)
                     return;
                 m_creator = user;
                 emit changed();
             },
             [](const std::exception &) {});
}

QString WorkoutReferenceModel::creatorLine() const
{
    if (!m_workout || !m_workout->workout || !m_workout->workout->finishedAt || !m_workout->creatorUid)
        return {};
    const QString name = m_creator && m_creator->username && !m_creator->username->empty()
                             ? QString::fromStdString(*m_creator->username)
                             : QStringLiteral("Unknown");
    return name + QStringLiteral(" - ") + social::chatTime(m_workout->workout->finishedAt);
}

QString WorkoutReferenceModel::name() const
{
    return m_workout && m_workout->workout ? QString::fromStdString(m_workout->workout->localizedName()) : QString();
}

void WorkoutReferenceModel::open()
{
    ChatThreadState *state = m_feed ? m_feed->state() : nullptr;
    if (!state || !m_message)
        return;
    if (m_feed->rootMessageId().isEmpty()) {
        // The discussion loads the workout by its id, so it opens also while the workout is not loaded here.
        state->openWorkoutPreview(*m_message, m_workout);
        return;
    }
    if (m_workout)
        Messaging::current().openWorkoutLog(*m_workout);
}

} // namespace movara
