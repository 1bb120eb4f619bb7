#include "components/pages/statistics-page/exercise-entries.state.h"

#include "blocs/preset-cache.interface.h"
#include "i18n/statistics-texts.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-status/preset-status-group.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/utils.h"
#include "utils/values.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace movara::statistics {

namespace {

constexpr int64_t kDayMs = 86'400'000;

/// A value rounded to one decimal the way it is shown: written with one decimal and read back.
double roundToOneDecimal(double value)
{
    return QString::number(value, 'f', 1).toDouble();
}

/// A number of at most one decimal in its shortest form; a whole number keeps ".0".
QString oneDecimalText(double value)
{
    return QString::number(value, 'f', 1);
}

const std::vector<std::string> kNoGroups;

const std::vector<std::string> &listOrEmpty(const std::optional<std::vector<std::string>> &list)
{
    return list ? *list : kNoGroups;
}

const std::vector<std::string> *synonymsOf(const std::string &name)
{
    for (const auto &[general, specific] : MuscleGroupValues::synonymMuscleGroups()) {
        if (general == name)
            return &specific;
    }
    return nullptr;
}

bool holds(const std::vector<std::string> &list, const std::string &name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

/// Adds n for each name of the list and for its synonyms; with skipListed a synonym that the list names
/// itself is left to its own turn, so that it is not counted twice.
void addGroups(anatomy::MuscleGroupVolume &into, const std::vector<std::string> &list, double n, bool skipListed)
{
    for (const std::string &name : list) {
        if (const std::vector<std::string> *synonyms = synonymsOf(name)) {
            for (const std::string &synonym : *synonyms) {
                if (!skipListed || !holds(list, synonym))
                    into[synonym] += n;
            }
        }
        into[name] += n;
    }
}

/// The least and greatest of the values the entries give; none when none gives one.
struct Spread {
    std::optional<double> smallest;
    std::optional<double> greatest;
};

template <typename ValueOf> Spread spreadOf(const Facts &facts, ValueOf valueOf)
{
    Spread spread;
    for (const EntryFacts &each : facts) {
        const std::optional<double> value = valueOf(each.summary);
        if (!value)
            continue;
        spread.smallest = std::min(*value, spread.smallest.value_or(*value));
        spread.greatest = std::max(*value, spread.greatest.value_or(*value));
    }
    return spread;
}

Facts factsOf(const Entries &entries)
{
    Facts facts;
    facts.reserve(entries.size());
    for (const EntryPtr &entry : entries)
        facts.push_back(EntryFacts::of(entry));
    return facts;
}

std::exception_ptr asException(const std::exception &error)
{
    return std::make_exception_ptr(std::runtime_error(error.what()));
}

/// Settles when every fetch has settled, whatever their outcome.
QFuture<void> allSettled(QList<QFuture<void>> fetches)
{
    if (fetches.isEmpty())
        return QtFuture::makeReadyFuture();
    return QtFuture::whenAll(fetches.begin(), fetches.end()).then([](const QList<QFuture<void>> &) {});
}

} // namespace

EntryFacts EntryFacts::of(const EntryPtr &entry)
{
    return {ExerciseSummaryEntry::of(*entry), entry->workoutFinishedAt, entry, 1};
}

void OrderedCounts::add(const std::string &key, int64_t amount)
{
    const auto found = m_index.find(key);
    if (found != m_index.end()) {
        m_pairs[found->second].second += amount;
        return;
    }
    m_index.emplace(key, m_pairs.size());
    m_pairs.emplace_back(key, amount);
}

int64_t OrderedCounts::value(const std::string &key) const
{
    const auto found = m_index.find(key);
    return found == m_index.end() ? 0 : m_pairs[found->second].second;
}

void OrderedCounts::clear()
{
    m_pairs.clear();
    m_index.clear();
}

void OrderedIds::add(const std::string &id)
{
    if (m_seen.insert(id).second)
        m_ids.push_back(id);
}

ExerciseEntriesState::ExerciseEntriesState(Services services, std::optional<std::string> uid, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_uid(std::move(uid))
{
}

QStringList ExerciseEntriesState::timeFrameLabels() const
{
    // Read at each call, so that they are those of the language chosen last.
    const TranslationsStatisticsTimeFramesEn &frames = *Texts::instance().statistics()->timeFrames();
    return {frames.k7Days(), frames.k1Month(), frames.k3Months(), frames.k6Months(), frames.k1Year(), frames.All()};
}

ExerciseEntriesState::~ExerciseEntriesState() = default;

const std::vector<int> &ExerciseEntriesState::timeFrameDays()
{
    static const std::vector<int> days{7, 30, 90, 180, 365, -1};
    return days;
}

std::optional<std::string> ExerciseEntriesState::user() const
{
    if (m_uid)
        return m_uid;
    return m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
}

void ExerciseEntriesState::init()
{
    // The recent workouts and the frame's entries are read side by side: the frame does not need them, and
    // loading from the start means a tab shown again meanwhile finds this load running instead of starting
    // a second one beside it. The frame is asked first: its workouts' exercises are read once they came,
    // and the recent workouts' rows are then made while those are read instead of before.
    QFuture<void> entries = fetchEntries();
    // A client's page asks for no more than it shows: neither the recent workouts, which only the timeline
    // shows, nor the long frames ahead.
    if (!m_uid) {
        whenDone(this, loadRecentWorkouts(), [](bool) {},
                 [](const std::exception &error) {
                     log().severe("Error loading the recent workouts of the statistics: " + std::string(error.what()));
                 });
        whenDone(this, entries, [this] { prefetchLongFrames(); }, [](const std::exception &) {});
    }
    (void)fetchExerciseEntriesWithVideos();
    (void)fetchRecentPresetStatuses();
}

std::optional<std::string> ExerciseEntriesState::selectedMuscleGroup() const
{
    return m_selectedMuscleGroup ? std::optional<std::string>(m_selectedMuscleGroup->muscleGroup) : std::nullopt;
}

std::vector<WorkoutThread> ExerciseEntriesState::workoutThreads() const
{
    std::vector<WorkoutThread> threads;
    threads.reserve(m_workoutThreads.size());
    for (const auto &entry : m_workoutThreads)
        threads.push_back(entry.second);
    return threads;
}

std::optional<QString> ExerciseEntriesState::selectedTimeFrameDescription() const
{
    if (timeFrameDays().at(m_selectedTimeFrameIndex) == -1)
        return std::nullopt;
    return timeFrameLabels().value(m_selectedTimeFrameIndex);
}

QString ExerciseEntriesState::selectedTimeFrameText() const
{
    const auto description = selectedTimeFrameDescription();
    if (!description)
        return {};
    return Texts::instance().statistics()->inTheLast() + u' ' + *description;
}

int64_t ExerciseEntriesState::timeFrameBound(int index) const
{
    const int days = timeFrameDays().at(index);
    if (days == -1)
        return 0;
    // Counted in microseconds as the clock is, then rounded down to whole milliseconds.
    const int64_t micros = m_services.nowMs() * 1000 - int64_t(days) * 86'400'000'000;
    return micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
}

void ExerciseEntriesState::storeThreads(const std::vector<WorkoutThread> &threads)
{
    for (const WorkoutThread &thread : threads) {
        const auto found = m_threadIndex.find(thread.id);
        if (found != m_threadIndex.end()) {
            m_workoutThreads[found->second].second = thread;
        } else {
            m_threadIndex.emplace(thread.id, m_workoutThreads.size());
            m_workoutThreads.emplace_back(thread.id, thread);
        }
    }
}

void ExerciseEntriesState::publishThreads()
{
    m_workoutThreadsSubject.add(workoutThreads());
}

QFuture<void> ExerciseEntriesState::fetchEntries(bool doNotNotify)
{
    const std::optional<std::string> uid = user();
    if (!uid)
        return QtFuture::makeReadyFuture();
    const uint64_t run = ++m_fetchRun;
    m_isLoading = true;
    if (!doNotNotify)
        notify();
    const int64_t from = timeFrameBound(m_selectedTimeFrameIndex);

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const Load load{run, *uid, from, promise, [this, run, promise](const std::exception &error) {
                        // A replaced run leaves the state to the run that replaced it.
                        if (run == m_fetchRun) {
                            m_isLoading = false;
                            m_loadError = QString::fromUtf8(error.what());
                            log().severe("Error fetching the statistics entries: " + std::string(error.what()));
                            notify();
                        }
                        promise->setException(asException(error));
                        promise->finish();
                    }};
    const int days = timeFrameDays().at(m_selectedTimeFrameIndex);
    if ((days != -1 && days < kMonthsFromDays) || !m_services.fetchWorkoutMonths) {
        loadFromThreads(load, false);
        return promise->future();
    }
    // A long frame reads the summaries of its whole months and the workouts of the month it starts in.
    const int64_t firstWhole = firstWholeMonth(from);
    const int64_t after = days == -1 ? 0 : m_services.nowMs() - int64_t(days) * kDayMs;
    whenDone(
        this, monthsFrom(*uid, firstWhole),
        [this, load, firstWhole, after, days](const std::optional<std::vector<WorkoutMonthSummary>> &months) {
            // A month whose exercises finished before the frame's start would count some the frame leaves out.
            const bool exact = months && std::none_of(months->begin(), months->end(), [&](const WorkoutMonthSummary &m) {
                                   return days != -1 && m.earliestFinishedAt.value_or(after + 1) <= after;
                               });
            if (exact)
                loadFromMonths(load, *months, firstWhole);
            else
                loadFromThreads(load, !months && load.from == 0);
        },
        [this, load](const std::exception &error) {
            log().warning("The statistics read the workouts, as the month summaries failed: " + std::string(error.what()));
            loadFromThreads(load, false);
        });
    return promise->future();
}

int64_t ExerciseEntriesState::firstWholeMonth(int64_t from)
{
    return from == 0 || WorkoutMonthSummary::monthStartOf(from) == from ? from : WorkoutMonthSummary::nextMonthStart(from);
}

QFuture<std::optional<std::vector<WorkoutMonthSummary>>> ExerciseEntriesState::monthsFrom(const std::string &uid,
                                                                                         int64_t firstWhole)
{
    const auto since = [firstWhole](const std::vector<WorkoutMonthSummary> &all) {
        std::vector<WorkoutMonthSummary> months;
        for (const WorkoutMonthSummary &month : all)
            if (month.monthStart.value_or(0) >= firstWhole)
                months.push_back(month);
        return std::optional<std::vector<WorkoutMonthSummary>>(std::move(months));
    };
    if (m_months)
        return QtFuture::makeReadyFuture(since(*m_months));
    // All of them at once: a few lines a month, and every long frame then counts without asking again.
    return thenFor<std::optional<std::vector<WorkoutMonthSummary>>>(
        this, failedOnThrow([&] { return m_services.fetchWorkoutMonths(uid, 0); }),
        [this, since](const std::optional<std::vector<WorkoutMonthSummary>> &all) -> std::optional<std::vector<WorkoutMonthSummary>> {
            if (!all)
                return std::nullopt;
            m_months = *all;
            return since(*all);
        });
}

QFuture<std::vector<WorkoutThread>> ExerciseEntriesState::threadsOfStartMonth(const std::string &uid, int64_t from,
                                                                             int64_t firstWhole)
{
    if (from >= firstWhole)
        return QtFuture::makeReadyFuture(std::vector<WorkoutThread>{});
    const int64_t start = WorkoutMonthSummary::monthStartOf(from);
    const auto since = [from](const std::vector<WorkoutThread> &month) {
        std::vector<WorkoutThread> threads;
        for (const WorkoutThread &thread : month)
            if (thread.createdAt.value_or(std::numeric_limits<int64_t>::min()) >= from)
                threads.push_back(thread);
        return threads;
    };
    if (const auto found = m_startMonths.find(start); found != m_startMonths.end())
        return QtFuture::makeReadyFuture(since(found->second));
    // The whole month, so that the frame, whose start moves with the clock, finds it held later too.
    return thenFor<std::vector<WorkoutThread>>(
        this, failedOnThrow([&] { return m_services.fetchWorkoutThreadFromTo(uid, firstWhole - 1, start); }),
        [this, start, since](const std::vector<WorkoutThread> &month) {
            m_startMonths[start] = month;
            return since(month);
        });
}

QFuture<std::vector<WorkoutThread>> ExerciseEntriesState::namedThreads(const std::vector<std::string> &ids)
{
    std::vector<std::string> unheld;
    for (const std::string &id : ids)
        if (!m_threadIndex.count(id) && !m_namedThreads.count(id))
            unheld.push_back(id);
    const auto held = [this, ids] {
        std::vector<WorkoutThread> threads;
        for (const std::string &id : ids) {
            if (const auto found = m_threadIndex.find(id); found != m_threadIndex.end())
                threads.push_back(m_workoutThreads[found->second].second);
            else if (const auto named = m_namedThreads.find(id); named != m_namedThreads.end())
                threads.push_back(named->second);
        }
        return threads;
    };
    if (unheld.empty() || !m_services.fetchWorkoutThreadsById)
        return QtFuture::makeReadyFuture(held());
    return thenFor<std::vector<WorkoutThread>>(
        this, failedOnThrow([&] { return m_services.fetchWorkoutThreadsById(unheld); }),
        [this, held](const std::vector<WorkoutThread> &fetched) {
            for (const WorkoutThread &thread : fetched)
                m_namedThreads.insert_or_assign(thread.id, thread);
            return held();
        });
}

std::vector<std::string> ExerciseEntriesState::firstThreadIds(const std::vector<WorkoutMonthSummary> &months,
                                                              std::set<std::string> &seen)
{
    std::vector<std::string> ids;
    for (const WorkoutMonthSummary &month : months) {
        const auto &named = month.firstThreads.value_or(std::map<std::string, std::string>{});
        for (const WorkoutMonthFact &fact : month.facts.value_or(std::vector<WorkoutMonthFact>{})) {
            const std::optional<std::string> &presetId = fact.entry ? fact.entry->presetId : std::nullopt;
            if (!presetId || !seen.insert(*presetId).second)
                continue;
            if (const auto found = named.find(*presetId);
                found != named.end() && std::find(ids.begin(), ids.end(), found->second) == ids.end())
                ids.push_back(found->second);
        }
    }
    return ids;
}

void ExerciseEntriesState::prefetchLongFrames()
{
    const std::optional<std::string> uid = user();
    if (!uid || !m_services.fetchWorkoutMonths)
        return;
    // What the year and "All" read is small: held once the tab stands, choosing them counts at once.
    const int64_t from = timeFrameBound(int(timeFrameDays().size()) - 2);
    const std::string who = *uid;
    whenDone(
        this, monthsFrom(who, 0),
        [this, who, from](const std::optional<std::vector<WorkoutMonthSummary>> &months) {
            if (!months)
                return;
            std::set<std::string> seen;
            const std::vector<std::string> ids = firstThreadIds(*months, seen);
            whenDone(this, namedThreads(ids),
                     [this](const std::vector<WorkoutThread> &threads) {
                         whenDone(this, failedOnThrow([&] { return m_services.fetchExercisesForWorkouts(threads); }),
                                  [](const std::vector<WorkoutThread> &) {}, [](const std::exception &) {});
                     },
                     [](const std::exception &) {});
            whenDone(this, threadsOfStartMonth(who, from, firstWholeMonth(from)), [](const std::vector<WorkoutThread> &) {},
                     [](const std::exception &) {});
        },
        [](const std::exception &error) {
            log().warning("The month summaries were not read ahead: " + std::string(error.what()));
        });
}

void ExerciseEntriesState::loadFromThreads(const Load &load, bool summarize)
{
    const bool shared = !m_services.isCoachingPlatform && !m_uid && m_services.sharedHistoryUntil;
    QFuture<std::vector<WorkoutThread>> threads = shared
        ? failedOnThrow([&] { return m_services.sharedHistoryUntil(load.from); })
        : fetchWorkoutThreadUntilTimestamp(load.from);
    whenDone(
        this, threads,
        [this, load, summarize](const std::vector<WorkoutThread> &loaded) {
            std::vector<WorkoutThread> kept;
            for (const WorkoutThread &thread : loaded) {
                if (thread.creatorUid == load.uid)
                    kept.push_back(thread);
            }
            // A thread's summary counts its exercises; they are read only where it has none, and where a preset
            // comes first, whose entry its rows show. So a long frame reads its threads, not every logged set.
            std::set<std::string> seen;
            const std::vector<WorkoutThread> toRead = threadsToRead(kept, seen);
            fetchPresetsOf(kept);
            whenDone(
                this, failedOnThrow([&] { return m_services.fetchExercisesForWorkouts(toRead); }),
                [this, load, kept, summarize](const std::vector<WorkoutThread> &withExercises) {
                    if (load.run != m_fetchRun) {
                        load.promise->finish();
                        return;
                    }
                    setFrameTotals(kept, {});
                    storeThreads(withExercises);
                    publishThreads();
                    storeEntries({}, kept, withExercises);
                    if (summarize && m_services.storeWorkoutMonths)
                        summarizeHistory(load.uid, kept, withExercises);
                    countLoaded(load);
                },
                load.fail);
        },
        load.fail);
}

void ExerciseEntriesState::loadFromMonths(const Load &load, const std::vector<WorkoutMonthSummary> &months,
                                          int64_t firstWhole)
{
    whenDone(
        this, threadsOfStartMonth(load.uid, load.from, firstWhole),
        [this, load, months](const std::vector<WorkoutThread> &loaded) {
            std::vector<WorkoutThread> kept;
            for (const WorkoutThread &thread : loaded) {
                if (thread.creatorUid == load.uid)
                    kept.push_back(thread);
            }
            // The workout where each preset comes first gives the entry its row shows: the months name it.
            std::set<std::string> seen;
            const std::vector<std::string> firstIds = firstThreadIds(months, seen);
            const std::vector<WorkoutThread> partial = threadsToRead(kept, seen);
            whenDone(
                this, namedThreads(firstIds),
                [this, load, months, kept, partial](const std::vector<WorkoutThread> &named) {
                    std::vector<WorkoutThread> toRead = partial;
                    toRead.insert(toRead.end(), named.begin(), named.end());
                    whenDone(
                        this, failedOnThrow([&] { return m_services.fetchExercisesForWorkouts(toRead); }),
                        [this, load, months, kept](const std::vector<WorkoutThread> &withExercises) {
                            if (load.run != m_fetchRun) {
                                load.promise->finish();
                                return;
                            }
                            setFrameTotals(kept, months);
                            storeEntries(months, kept, withExercises);
                            countLoaded(load);
                        },
                        load.fail);
                },
                load.fail);
        },
        load.fail);
}

std::vector<WorkoutThread> ExerciseEntriesState::threadsToRead(const std::vector<WorkoutThread> &threads,
                                                               std::set<std::string> &seen)
{
    std::vector<WorkoutThread> toRead;
    for (const WorkoutThread &thread : threads) {
        bool firstOfPreset = !thread.exerciseSummary || (thread.workout && thread.workout->exercisesLoaded());
        for (const ExerciseSummaryEntry &entry : thread.exerciseSummary.value_or(std::vector<ExerciseSummaryEntry>{}))
            firstOfPreset = (entry.presetId && seen.insert(*entry.presetId).second) || firstOfPreset;
        if (firstOfPreset)
            toRead.push_back(thread);
    }
    return toRead;
}

void ExerciseEntriesState::setFrameTotals(const std::vector<WorkoutThread> &threads,
                                          const std::vector<WorkoutMonthSummary> &months)
{
    CardioTotals cardio;
    int64_t workouts = int64_t(threads.size());
    for (const WorkoutMonthSummary &month : months) {
        workouts += month.workouts.value_or(0);
        cardio.workouts += month.cardioWorkouts.value_or(0);
        cardio.distanceKm += month.cardioDistanceKm.value_or(0.0);
    }
    for (const WorkoutThread &thread : threads) {
        if (thread.workoutType != WorkoutType::CARDIO)
            continue;
        ++cardio.workouts;
        cardio.distanceKm += thread.workout ? thread.workout->distance.value_or(0.0) : 0.0;
    }
    m_workoutCount = workouts;
    m_cardioTotals = cardio;
}

void ExerciseEntriesState::summarizeHistory(const std::string &uid, const std::vector<WorkoutThread> &threads,
                                            const std::vector<WorkoutThread> &withExercises)
{
    std::unordered_map<std::string_view, const WorkoutThread *> read;
    for (const WorkoutThread &thread : withExercises)
        read.emplace(thread.id, &thread);
    std::vector<WorkoutThread> history;
    history.reserve(threads.size());
    for (const WorkoutThread &thread : threads) {
        const auto found = read.find(thread.id);
        const WorkoutThread &best = found != read.end() && found->second->workout && found->second->workout->storedExercises
            ? *found->second
            : thread;
        // A thread without a summary whose exercises could not be read would be counted as empty.
        if (!best.exerciseSummary && !(best.workout && best.workout->storedExercises))
            return;
        history.push_back(best);
    }
    whenDone(
        this, failedOnThrow([&] { return m_services.storeWorkoutMonths(uid, WorkoutMonthSummary::ofHistory(history)); }),
        [] {}, [](const std::exception &error) {
            log().warning("Could not keep the workouts' month summaries: " + std::string(error.what()));
        });
}

void ExerciseEntriesState::fetchPresetsOf(const std::vector<WorkoutThread> &threads)
{
    // The counts wait for the presets of the frame's entries: the summaries name them, so they are asked for
    // beside the exercises rather than once the exercises came.
    std::set<std::string> ids;
    for (const WorkoutThread &thread : threads)
        for (const ExerciseSummaryEntry &entry : thread.exerciseSummary.value_or(std::vector<ExerciseSummaryEntry>{}))
            if (entry.presetId)
                ids.insert(*entry.presetId);
    std::vector<std::string> uncached;
    for (const std::string &id : ids)
        if (!m_services.presets->getCachedPreset(id))
            uncached.push_back(id);
    if (!uncached.empty())
        (void)m_services.presets->getPresets(uncached);
}

void ExerciseEntriesState::countLoaded(const Load &load)
{
    // The presets are in the cache before counting, so that the counts read their lists.
    std::set<std::string> ids;
    for (const EntryFacts &each : m_facts) {
        if (each.summary.presetId)
            ids.insert(*each.summary.presetId);
    }
    std::vector<std::string> uncached;
    for (const std::string &id : ids) {
        if (!m_services.presets->getCachedPreset(id))
            uncached.push_back(id);
    }
    QList<QFuture<void>> fetches;
    if (!uncached.empty())
        for (QFuture<std::shared_ptr<ExercisePreset>> &preset : m_services.presets->getPresets(uncached))
            fetches.push_back(preset.then([](const std::shared_ptr<ExercisePreset> &) {}));
    // The entries read carry the muscle groups of their presets and stand in for those still on their way:
    // counted from them now, the views are made while the presets come, rather than after them. The load
    // goes on until the presets came and counts again then.
    const bool presetsOnTheirWay =
        std::any_of(fetches.begin(), fetches.end(), [](const QFuture<void> &fetch) { return !fetch.isFinished(); });
    if (presetsOnTheirWay && load.run == m_fetchRun) {
        calculateData();
        notify();
    }
    QFuture<void> all = fetches.isEmpty() ? QtFuture::makeReadyFuture()
                                          : QtFuture::whenAll(fetches.begin(), fetches.end()).then([](const QList<QFuture<void>> &done) {
                                                for (QFuture<void> future : done)
                                                    future.waitForFinished(); // rethrows
                                            });
    whenDone(
        this, all,
        [this, load] {
            if (load.run == m_fetchRun) {
                calculateData();
                m_isLoading = false;
                m_loadError.clear();
                notify();
            }
            load.promise->finish();
        },
        load.fail);
}

void ExerciseEntriesState::storeEntries(const std::vector<WorkoutMonthSummary> &months, const std::vector<WorkoutThread> &frame,
                                        std::vector<WorkoutThread> loaded)
{
    std::unordered_map<std::string_view, WorkoutThread *> read;
    for (WorkoutThread &thread : loaded) {
        if (thread.workout && thread.workout->storedExercises)
            read.emplace(thread.id, &thread);
    }
    Entries entries;
    Facts facts;
    m_firstEntries.clear();
    const auto addEntries = [&](WorkoutThread &thread, bool withFacts) {
        for (ValuePtr<ExerciseWorkout> &exercise : *thread.workout->storedExercises) {
            if (!exercise)
                continue;
            for (BaseExerciseWorkout *base : exercise->getBaseExercises()) {
                if (base->isWarmup.value_or(false))
                    continue;
                auto entry = std::make_shared<BaseExerciseWorkout>(*base);
                entry->workoutFinishedAt = thread.workout->finishedAt;
                if (entry->presetId)
                    m_firstEntries.emplace(*entry->presetId, entry);
                if (withFacts)
                    facts.push_back(EntryFacts::of(entry));
                entries.push_back(std::move(entry));
            }
        }
    };
    // The months are newer than the workouts of the month the frame starts in; the workouts they name give
    // entries and no facts, as the months count them.
    for (const WorkoutMonthSummary &month : months) {
        for (const WorkoutMonthFact &fact : month.facts.value_or(std::vector<WorkoutMonthFact>{}))
            if (fact.entry)
                facts.push_back({*fact.entry, fact.finishedAt, nullptr, fact.count.value_or(0)});
    }
    if (!months.empty()) {
        std::set<std::string_view> inFrame;
        for (const WorkoutThread &thread : frame)
            inFrame.insert(thread.id);
        std::vector<WorkoutThread *> named;
        for (auto &[id, thread] : read)
            if (!inFrame.count(id))
                named.push_back(thread);
        std::sort(named.begin(), named.end(), [](const WorkoutThread *a, const WorkoutThread *b) {
            return std::make_pair(a->createdAt.value_or(0), a->id) > std::make_pair(b->createdAt.value_or(0), b->id);
        });
        for (WorkoutThread *thread : named)
            addEntries(*thread, false);
    }
    for (const WorkoutThread &inFrame : frame) {
        const auto found = read.find(inFrame.id);
        if (found == read.end()) {
            const std::optional<int64_t> finishedAt = inFrame.workout ? inFrame.workout->finishedAt : std::nullopt;
            for (const ExerciseSummaryEntry &entry : inFrame.exerciseSummary.value_or(std::vector<ExerciseSummaryEntry>{}))
                facts.push_back({entry, finishedAt, nullptr});
            continue;
        }
        addEntries(*found->second, true);
    }
    m_entries = std::move(entries);
    m_facts = std::move(facts);
}

const ExercisePreset *ExerciseEntriesState::standInFor(const EntryFacts &facts) const
{
    if (facts.entry)
        return facts.entry.get();
    const auto found = facts.summary.presetId ? m_firstEntries.find(*facts.summary.presetId) : m_firstEntries.end();
    return found == m_firstEntries.end() ? nullptr : found->second.get();
}

QFuture<std::vector<WorkoutThread>> ExerciseEntriesState::fetchWorkoutThreadUntilTimestamp(int64_t from)
{
    const auto inRange = [this, from] {
        std::vector<WorkoutThread> threads;
        for (const auto &entry : m_workoutThreads) {
            if (entry.second.createdAt.value_or(std::numeric_limits<int64_t>::min()) >= from)
                threads.push_back(entry.second);
        }
        return threads;
    };
    const int64_t upper = m_loadedFrom.value_or(m_services.nowMs());
    const std::optional<std::string> uid = user();
    if (from >= upper || !uid)
        return QtFuture::makeReadyFuture(inRange());
    return thenFor<std::vector<WorkoutThread>>(
        this, failedOnThrow([&] { return m_services.fetchWorkoutThreadFromTo(*uid, upper, from); }),
        [this, from, inRange](const std::vector<WorkoutThread> &loaded) {
            // Two loads may overlap; the bound only ever moves down.
            m_loadedFrom = std::min(from, m_loadedFrom.value_or(from));
            storeThreads(loaded);
            publishThreads();
            return inRange();
        });
}

QFuture<bool> ExerciseEntriesState::loadRecentWorkouts()
{
    const std::optional<std::string> uid = user();
    if (!uid)
        return QtFuture::makeReadyFuture(true);
    const int64_t before =
        m_workoutThreads.empty() ? m_services.nowMs() : m_workoutThreads.back().second.createdAt.value_or(0) - 1;
    return thenFor<bool>(
        this, failedOnThrow([&] { return m_services.fetchWorkoutThreadsBefore(*uid, before, kRecentWorkoutsPage); }),
        [this](const std::vector<WorkoutThread> &threads) {
            storeThreads(threads);
            publishThreads();
            return threads.empty();
        });
}

QFuture<void> ExerciseEntriesState::fetchRecentPresetStatuses()
{
    const std::optional<std::string> uid = user();
    if (!uid)
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto done = [this, promise] {
        notify();
        promise->finish();
    };
    whenDone(
        this, failedOnThrow([&] { return m_services.fetchRecentPresetStatuses(*uid); }),
        [this, uid, done](const std::vector<PresetStatusGroup> &groups) {
            std::vector<std::string> uncached;
            for (const PresetStatusGroup &group : groups) {
                if (m_services.storePresetStatus)
                    m_services.storePresetStatus(*uid, group);
                if (!m_services.presets->getCachedPreset(group.id()))
                    uncached.push_back(group.id());
            }
            QList<QFuture<void>> fetches;
            if (!uncached.empty())
                for (QFuture<std::shared_ptr<ExercisePreset>> &preset : m_services.presets->getPresets(uncached))
                    fetches.push_back(preset.then([](const std::shared_ptr<ExercisePreset> &) {}));
            whenDone(this, allSettled(fetches), done, [done](const std::exception &) { done(); });
        },
        [done](const std::exception &error) {
            log().severe("Error fetching recent preset statuses " + std::string(error.what()));
            done();
        });
    return promise->future();
}

QFuture<bool> ExerciseEntriesState::fetchExerciseEntriesWithVideos()
{
    const std::optional<std::string> uid = user();
    if (!uid)
        return QtFuture::makeReadyFuture(true);
    return thenFor<bool>(
        this, failedOnThrow([&] { return m_services.fetchExerciseEntriesWithVideo(*uid, m_videoCursor); }),
        [this](const firestore::ExerciseEntriesQueryResult &page) {
            if (page.lastDocument)
                m_videoCursor = page.lastDocument;
            for (const BaseExerciseWorkout &entry : page.entries)
                m_videoEntries.push_back(std::make_shared<BaseExerciseWorkout>(entry));
            notify();
            return page.entries.empty();
        });
}

void ExerciseEntriesState::updateEntry(const BaseExerciseWorkout &entry)
{
    if (m_entries) {
        auto updated = std::make_shared<BaseExerciseWorkout>(entry);
        const auto found = std::find_if(m_entries->begin(), m_entries->end(),
                                        [&](const EntryPtr &held) { return held->id == entry.id; });
        // The facts of the entry replaced are those that point at it: ids may repeat across workouts.
        const EntryPtr replaced = found != m_entries->end() ? *found : nullptr;
        const auto fact = std::find_if(m_facts.begin(), m_facts.end(),
                                       [&](const EntryFacts &each) { return replaced && each.entry == replaced; });
        if (found != m_entries->end())
            *found = updated;
        else
            m_entries->push_back(updated);
        // An entry of a workout that a month's summary counts has no fact of its own: the month's stay.
        if (fact != m_facts.end())
            *fact = EntryFacts::of(updated);
        else if (!replaced)
            m_facts.push_back(EntryFacts::of(updated));
        for (auto &[presetId, first] : m_firstEntries) {
            if (replaced && first == replaced)
                first = updated;
        }
    }
    notify();
}

void ExerciseEntriesState::applyUploadedAttachment(const std::string &entryId, const std::string &setId,
                                                   const Json &attachment, const std::optional<Json> &poseEstimation)
{
    bool changed = false;
    // Held entries are shared with the views that drew them: the changed one is replaced by a copy.
    const auto apply = [&](Entries &entries) {
        for (EntryPtr &held : entries) {
            if (!held || held->entryId != entryId)
                continue;
            auto copy = std::make_shared<BaseExerciseWorkout>(*held);
            for (ExerciseSet &set : copy->sets) {
                if (set.id != setId)
                    continue;
                set.attachment = FileAttachment::fromJson(attachment);
                if (poseEstimation)
                    set.poseEstimation = *poseEstimation;
                copy->hasRecordings = true;
                held = std::move(copy);
                changed = true;
                break;
            }
        }
    };
    apply(m_videoEntries);
    if (m_entries)
        apply(*m_entries);
    if (changed)
        notify();
}

QFuture<void> ExerciseEntriesState::refresh()
{
    m_months.reset();
    m_startMonths.clear();
    m_namedThreads.clear();
    m_loadedFrom.reset();
    m_workoutThreads.clear();
    m_threadIndex.clear();
    m_videoCursor.reset();
    m_videoEntries = Entries();
    return thenFor<void>(this, loadRecentWorkouts(), [this](bool) {
        (void)fetchEntries();
        (void)fetchExerciseEntriesWithVideos();
    });
}

void ExerciseEntriesState::reset()
{
    m_entries.reset();
    m_facts.clear();
    m_firstEntries.clear();
    m_totalSets.reset();
    m_exerciseCount.reset();
    m_workoutCount.reset();
    m_cardioTotals = {};
    m_primary.clear();
    m_secondary.clear();
    m_primaryStretched.clear();
    m_secondaryStretched.clear();
    m_presetEntryCounts.clear();
    m_presetSetCounts.clear();
    m_selectedMuscleGroup.reset();
    m_selectedTimeFrameIndex = 0;
    m_videoEntries = Entries();
}

std::vector<const EntryFacts *> ExerciseEntriesState::candidates() const
{
    std::vector<const EntryFacts *> found;
    if (!m_entries)
        return found;
    const int days = timeFrameDays().at(m_selectedTimeFrameIndex);
    const int64_t after = days == -1 ? 0 : m_services.nowMs() - int64_t(days) * kDayMs;
    for (const EntryFacts &each : m_facts) {
        if (!each.workoutFinishedAt || !each.summary.presetId)
            continue;
        if (days != -1 && *each.workoutFinishedAt <= after)
            continue;
        found.push_back(&each);
    }
    return found;
}

void ExerciseEntriesState::calculateData()
{
    m_totalSets = 0;
    m_exerciseCount = 0;
    m_primary.clear();
    m_secondary.clear();
    m_primaryStretched.clear();
    m_secondaryStretched.clear();
    m_presetEntryCounts.clear();
    m_presetSetCounts.clear();
    // The muscle groups of a preset are added once with the sets of all its entries rather than once per
    // entry: the maps are keyed by text, and a history holds many entries of few presets. The sums are whole
    // numbers, so adding them up first changes no total.
    struct PresetTotals {
        std::shared_ptr<ExercisePreset> cached;
        int64_t entries = 0;
        int64_t sets = 0;
    };
    struct SourceSets {
        const ExercisePreset *source;
        int64_t sets;
    };
    std::vector<std::pair<const std::string *, PresetTotals>> presets;
    std::unordered_map<std::string_view, std::size_t> presetIndex;
    std::vector<SourceSets> sources;
    std::unordered_map<const ExercisePreset *, std::size_t> sourceIndex;
    for (const EntryFacts *each : candidates()) {
        const int64_t n = each->summary.completedSets.value_or(0);
        if (n == 0)
            continue;
        const std::string &presetId = *each->summary.presetId;
        auto [found, added] = presetIndex.try_emplace(presetId, presets.size());
        if (added)
            presets.push_back({&presetId, {m_services.presets->getCachedPreset(presetId)}});
        PresetTotals &totals = presets[found->second].second;
        totals.entries += each->count;
        totals.sets += n;
        *m_totalSets += n;
        *m_exerciseCount += each->count;
        // An entry carries the same four lists as a preset; it stands in for a preset the cache lacks.
        const ExercisePreset *source = totals.cached ? totals.cached.get() : standInFor(*each);
        if (!source)
            continue;
        auto [at, isNew] = sourceIndex.try_emplace(source, sources.size());
        if (isNew)
            sources.push_back({source, 0});
        sources[at->second].sets += n;
    }
    for (const auto &[presetId, totals] : presets) {
        m_presetEntryCounts.add(*presetId, totals.entries);
        m_presetSetCounts.add(*presetId, totals.sets);
    }
    const bool trained = m_filter != TrainedStretchedFilter::STRETCHED;
    const bool stretched = m_filter != TrainedStretchedFilter::TRAINED;
    for (const SourceSets &each : sources) {
        const double sets = double(each.sets);
        if (trained) {
            addGroups(m_primary, listOrEmpty(each.source->muscleGroups), sets, true);
            addGroups(m_secondary, listOrEmpty(each.source->secondaryMuscleGroups), sets, true);
        }
        if (stretched) {
            addGroups(m_primaryStretched, listOrEmpty(each.source->primaryStretchedMuscleGroups), sets, false);
            addGroups(m_secondaryStretched, listOrEmpty(each.source->secondaryStretchedMuscleGroups), sets, false);
        }
    }
}

void ExerciseEntriesState::selectMuscleGroup(const std::optional<std::string> &name)
{
    if (!name) {
        m_selectedMuscleGroup.reset();
        return;
    }
    if (m_selectedMuscleGroup && m_selectedMuscleGroup->muscleGroup == *name)
        return;
    HeatMapMuscleGroupData data;
    data.muscleGroup = *name;
    for (const EntryFacts *each : candidates()) {
        const std::string &presetId = *each->summary.presetId;
        const std::shared_ptr<ExercisePreset> cached = m_services.presets->getCachedPreset(presetId);
        if (!cached)
            debugPrint("No preset found for exercise: " + each->summary.id.value_or(""));
        const ExercisePreset *stand = cached ? cached.get() : standInFor(*each);
        const int64_t n = each->summary.completedSets.value_or(0);
        if (n == 0 || !stand)
            continue;
        const ExercisePreset &source = *stand;
        const auto tally = [&](const std::optional<std::vector<std::string>> &list, int64_t &sets, OrderedIds &ids) {
            if (holds(listOrEmpty(list), *name)) {
                ids.add(presetId);
                sets += n;
            }
        };
        tally(source.muscleGroups, data.primarySets, data.primaryPresetIds);
        tally(source.secondaryMuscleGroups, data.secondarySets, data.secondaryPresetIds);
        tally(source.primaryStretchedMuscleGroups, data.primaryStretchedSets, data.primaryStretchedPresetIds);
        tally(source.secondaryStretchedMuscleGroups, data.secondaryStretchedSets, data.secondaryStretchedPresetIds);
    }
    m_selectedMuscleGroup = std::move(data);
}

void ExerciseEntriesState::setSelectedTimeFrameIndex(int index)
{
    if (index < 0 || index >= int(timeFrameDays().size()))
        return;
    m_selectedTimeFrameIndex = index;
    (void)fetchEntries();
    calculateData();
}

void ExerciseEntriesState::setTrainedStretchedFilter(TrainedStretchedFilter filter)
{
    m_filter = filter;
    calculateData();
    notify();
}

std::optional<QString> ExerciseEntriesState::myCalculateRepsImprovements(const std::string &presetId,
                                                                         const std::optional<std::string> &progressionId) const
{
    return repsImprovements(m_facts, presetId, progressionId, m_services.presets);
}

std::optional<QString> ExerciseEntriesState::myCalculateOneRmImprovements(const std::string &presetId) const
{
    return oneRmImprovements(m_facts, presetId);
}

std::optional<QString> ExerciseEntriesState::myCalculateProgressionImprovements(const std::string &presetId) const
{
    return progressionImprovements(m_facts, presetId, m_services.presets);
}

std::optional<QString> ExerciseEntriesState::calculateRepsImprovements(const Entries &entries, const std::string &presetId,
                                                                       const std::optional<std::string> &progressionId,
                                                                       const PresetCache *presets)
{
    return repsImprovements(factsOf(entries), presetId, progressionId, presets);
}

std::optional<QString> ExerciseEntriesState::calculateOneRmImprovements(const Entries &entries, const std::string &presetId)
{
    return oneRmImprovements(factsOf(entries), presetId);
}

std::optional<QString> ExerciseEntriesState::calculateProgressionImprovements(const Entries &entries,
                                                                              const std::string &presetId,
                                                                              const PresetCache *presets)
{
    return progressionImprovements(factsOf(entries), presetId, presets);
}

std::optional<QString> ExerciseEntriesState::repsImprovements(const Facts &facts, const std::string &presetId,
                                                              const std::optional<std::string> &progressionId,
                                                              const PresetCache *presets)
{
    const std::shared_ptr<ExercisePreset> preset = presets ? presets->getCachedPreset(presetId) : nullptr;
    if (!preset)
        return std::nullopt;
    const Spread spread = spreadOf(facts, [&](const ExerciseSummaryEntry &entry) -> std::optional<double> {
        if (entry.presetId != presetId || (progressionId && entry.selectedProgressionId != progressionId))
            return std::nullopt;
        return entry.avrgReps;
    });
    if (!spread.smallest)
        return std::nullopt;
    const double d = roundToOneDecimal(*spread.greatest - *spread.smallest);
    if (d == 0)
        return std::nullopt;
    return QStringLiteral("+") + oneDecimalText(d) + QStringLiteral(" \u00f8") + QString::fromStdString(preset->getMetric());
}

std::optional<QString> ExerciseEntriesState::oneRmImprovements(const Facts &facts, const std::string &presetId)
{
    const ExerciseSummaryEntry *last = nullptr;
    const Spread spread = spreadOf(facts, [&](const ExerciseSummaryEntry &entry) -> std::optional<double> {
        if (entry.presetId != presetId)
            return std::nullopt;
        last = &entry;
        return entry.avrgOneRm;
    });
    const std::optional<double> &smallest = spread.smallest;
    if (!smallest)
        return std::nullopt;
    const double c = roundToOneDecimal(*spread.greatest - *smallest);
    if (c == 0)
        return std::nullopt;
    const std::optional<std::string> unit = last ? last->weightUnit : std::nullopt;
    const double d = roundToOneDecimal(convertWeightForDisplay(unit, c));
    QString text = (d > 0 ? QStringLiteral("+") : QString()) + oneDecimalText(d) + QString::fromStdString(weightMetric()) +
                   QStringLiteral(" 1RM");
    // A smallest estimate that shows as 0 gives no share to speak of.
    if (roundToOneDecimal(*smallest) != 0)
        text += QStringLiteral(" (+") + QString::number(int64_t(std::round(c / *smallest * 100))) + QStringLiteral("%)");
    return text;
}

std::optional<QString> ExerciseEntriesState::progressionImprovements(const Facts &facts, const std::string &presetId,
                                                                     const PresetCache *presets)
{
    const std::shared_ptr<ExercisePreset> preset = presets ? presets->getCachedPreset(presetId) : nullptr;
    if (!preset || !preset->progressions || preset->progressions->empty())
        return std::nullopt;
    const auto &progressions = *preset->progressions;
    std::vector<int> indices;
    for (const EntryFacts &each : facts) {
        const ExerciseSummaryEntry &entry = each.summary;
        if (entry.presetId != presetId || !entry.selectedProgressionId || entry.avrgReps.value_or(0) <= 0)
            continue;
        for (std::size_t i = 0; i < progressions.size(); ++i) {
            if (progressions[i] && progressions[i]->id == *entry.selectedProgressionId) {
                indices.push_back(int(i));
                break;
            }
        }
    }
    if (indices.size() < 2)
        return std::nullopt;
    int rise = 0;
    int lowest = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        rise = std::max(rise, indices[i] - lowest);
        lowest = std::min(lowest, indices[i]);
    }
    if (rise == 0)
        return std::nullopt;
    return progressionImprovementText(*Texts::instance().statistics(), rise);
}

std::vector<std::string> ExerciseEntriesState::correctMuscleGroupValues(const std::vector<std::string> &groups)
{
    return MuscleGroupValues::expandSynonyms(groups);
}

} // namespace movara::statistics
