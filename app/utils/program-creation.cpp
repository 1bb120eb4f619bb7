#include "utils/program-creation.h"

#include "models/schedule/local-calendar.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/measured-future.h"
#include "utils/then-for.h"

#include <algorithm>
#include <stdexcept>

namespace movara {

namespace {

/// Programs from this version on take the app's latest program version when they are regenerated.
constexpr double kVersionThatFollowsTheApp = 5;
/// The version of a program whose questionnaire names none.
constexpr double kUnversionedProgram = 4;

/// A body value of the questionnaire: a whole number, or none when it is absent or null.
std::optional<int64_t> wholeAnswer(const Json &questionnaire, const char *group, const char *key)
{
    const Json *map = json::find(questionnaire, group);
    const Json *value = map && map->is_object() ? json::find(*map, key) : nullptr;
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_number_integer())
        throw JsonTypeError(std::string(group) + "." + key, std::string("\"") + group + "\".\"" + key + "\" is "
                                                             + value->dump() + ", not a whole number");
    return value->get<int64_t>();
}

/// Every value is checked before any is recorded, so that a bad one records none.
ProgramBodyData bodyDataOf(const Json &questionnaire)
{
    return ProgramBodyData{.gender = wholeAnswer(questionnaire, "meta", "gender").value_or(0),
                           .age = wholeAnswer(questionnaire, "meta", "age"),
                           .weight = wholeAnswer(questionnaire, "meta", "weight"),
                           .height = wholeAnswer(questionnaire, "meta", "height"),
                           .experienceLevel = wholeAnswer(questionnaire, "experience", "experienceAssessment")};
}

void removeGenerationMarks(Json &questionnaire)
{
    if (!questionnaire.is_object())
        return;
    questionnaire.erase("modifiedSchedule");
    questionnaire.erase("fromEvolution");
}

/// The previous program's version as its questionnaire names it.
double previousVersion(const ProgramRequest &request)
{
    if (!request.currentSchedule || !request.currentSchedule->questionnaire)
        return kUnversionedProgram;
    const Json *version = json::find(*request.currentSchedule->questionnaire, "version");
    return version && version->is_number() ? version->get<double>() : kUnversionedProgram;
}

/// The ids once each, in first-seen order.
std::vector<std::string> idSet(const std::vector<std::string> &ids)
{
    std::vector<std::string> set;
    for (const std::string &id : ids)
        if (std::find(set.begin(), set.end(), id) == set.end())
            set.push_back(id);
    return set;
}

} // namespace

ProgramCreation::ProgramCreation(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

QFuture<ProgramCreation::Created> ProgramCreation::createOrUpdatePersonalProgram(const SchedulePtr &current,
                                                                                 Json questionnaire, const Options &options)
{
    // The caller's map is not touched: a failed generation leaves it as it was, and a successful one hands
    // the map that was sent back with the result.
    Json sent = std::move(questionnaire);
    if (!sent.is_object())
        sent = Json::object();
    sent["creationId"] = generateUniqueId();
    sent["isAdjustable"] = true;
    sent["locale"] = services::currentLanguageCode().value_or("en");
    if (!sent.contains("schedule") || sent["schedule"].is_null())
        sent["schedule"] = Json::object();
    const double latestVersion = m_services.latestProgramVersion();
    if (!current) {
        if (Json &schedule = sent["schedule"]; schedule.is_object() && schedule.contains("startingWeekday")
                                                && !schedule["startingWeekday"].is_null())
            schedule.erase("startingWeekday");
        sent["startingWeekday"] = localCalendar::weekday(options.startingDateMs.value_or(services::nowMs()));
        log().info("startingWeekday: " + sent["startingWeekday"].dump());
        sent["version"] = latestVersion;
    } else {
        sent["startingWeekday"] = localCalendar::weekday(current->startedAt.value_or(services::nowMs()));
        log().info("startingWeekday: " + sent["startingWeekday"].dump());
        if (current->programVersion.value_or(0) >= kVersionThatFollowsTheApp)
            sent["version"] = latestVersion;
        if (!current->startedAt)
            current->startedAt = services::nowMs();
    }

    ProgramBodyData body;
    try {
        body = bodyDataOf(sent);
    } catch (...) {
        return QtFuture::makeExceptionalFuture<Created>(std::current_exception());
    }
    m_services.recordBodyData(body);
    m_services.emitProgramCreated(sent);
    if (current)
        m_services.removeCachedRoutines(current->allRoutineIds());

    ProgramRequest request;
    request.questionnaire = sent;
    if (current) {
        request.previousQuestionnaire = current->questionnaire;
        request.currentSchedule = *current;
        request.appliedExerciseEvolutionIds = current->appliedExerciseEvolutionIds;
        request.addedExerciseEvolutionIds = current->addedExerciseEvolutionIds;
        request.removedExerciseEvolutionIds = current->removedExerciseEvolutionIds;
    }
    if (options.exercisePreferenceStatus)
        request.initialExercisePreferenceStatus = options.exercisePreferenceStatus->toJson();
    request.modifyCurrentWorkoutOnly = options.modifyCurrentWorkoutOnly;
    request.adjustedDayIndex = options.adjustedDayIndex;
    request.adjustedPhaseIndex = options.adjustedPhaseIndex;
    request.uid = options.uid;

    const int64_t start = services::nowMs();
    auto generated = futureOf([&] { return analytics::measuredFuture(getCreateProgram(request), "Create or Update Schedule"); });
    const bool isNew = !current;
    return thenFor<Created>(this, generated, [this, sent = std::move(sent), start, isNew](PersonalProgramResult result) mutable {
        m_services.logEvent("Create or Update Program took", Json{{"duration", services::nowMs() - start}});
        if (result.questionnaire)
            removeGenerationMarks(*result.questionnaire);
        removeGenerationMarks(sent);
        // The athlete's equipment presets survive whatever the generator kept of them.
        const Json *equipment = json::find(sent, "equipment");
        const Json *presets = equipment && equipment->is_object() ? json::find(*equipment, "presets") : nullptr;
        if (presets && !presets->is_null() && result.questionnaire && result.questionnaire->is_object()) {
            const auto kept = result.questionnaire->find("equipment");
            if (kept != result.questionnaire->end() && kept->is_object())
                (*kept)["presets"] = *presets;
        }
        if (isNew) {
            m_services.logEvent("Personal Program Created", Json::object());
            if (const auto uid = services::signedInUserId())
                m_services.addLeadLifecycleEvent(*uid, "program_created");
        } else {
            m_services.logEvent("Personal Program Updated", Json::object());
        }
        return Created{std::move(result), std::move(sent)};
    });
}

QFuture<PersonalProgramResult> ProgramCreation::getCreateProgram(const ProgramRequest &request)
{
    const Generators &g = m_services.generators;
    switch (const MovaraAppId edition = m_services.edition()) {
    case MovaraAppId::MOVARA:
        return g.createProgramWithAI(request.questionnaire, request.currentSchedule);
    case MovaraAppId::RAVELIN:
    case MovaraAppId::QUILLON:
    case MovaraAppId::VARESCO:
        if (previousVersion(request) < kUnversionedProgram)
            return g.getQuillonProgram(request);
        return g.getQuillonProgram03(request, m_services.useDataconnect());
    case MovaraAppId::BRISADE:
        return g.getBrisadeProgram(request);
    case MovaraAppId::HOLMGARD:
        return g.getHolmgardProgram(request);
    case MovaraAppId::TOLVERN:
        return g.getTolvernProgram(request);
    case MovaraAppId::TORMUND: {
        ProgramRequest whole = request;
        whole.adjustedDayIndex.reset();
        whole.adjustedPhaseIndex.reset();
        whole.modifyCurrentWorkoutOnly = false;
        return g.getQuillonProgram03(whole, m_services.useDataconnect());
    }
    default:
        return QtFuture::makeExceptionalFuture<PersonalProgramResult>(
            std::make_exception_ptr(std::runtime_error("Unknown MovaraAppId " + toString(edition))));
    }
}

SchedulePtr ProgramCreation::createOrUpdateScheduleInstanceFromResult(bool inPlace,
                                                                                       const std::optional<Json> &questionnaire,
                                                                                       PersonalProgramResult result,
                                                                                       std::optional<int64_t> startingDateMs)
{
    const std::optional<Json> answers = result.questionnaire ? result.questionnaire : questionnaire;
    if (inPlace) {
        if (!result.schedule)
            throw std::runtime_error("Schedule is null");
        // The read schedule itself, so that what its initialisation started goes on acting on it.
        SchedulePtr schedule = result.schedule;
        schedule->questionnaire = answers;
        setPersonalProgramResultToSchedule(*schedule, result);
        return schedule;
    }
    // Every schedule is sequential, so a result without one is the only kind that cannot be started.
    if (!result.schedule)
        throw std::runtime_error("Unknown schedule type Null");
    auto instance = std::make_shared<SequentialSchedule>(
        SequentialSchedule::startSchedule(*result.schedule, answers, startingDateMs.value_or(services::nowMs())));
    setPersonalProgramResultToSchedule(*instance, result);
    return instance;
}

void ProgramCreation::setPersonalProgramResultToSchedule(SequentialSchedule &schedule, const PersonalProgramResult &result)
{
    if (result.initialExerciseEvolutionIds) {
        schedule.appliedExerciseTransformationIds = idSet(*result.initialExerciseEvolutionIds);
        schedule.appliedExerciseEvolutionIds = idSet(*result.initialExerciseEvolutionIds);
        schedule.addedExerciseEvolutionIds.reset();
        schedule.removedExerciseEvolutionIds.reset();
    }
    if (result.evolutions)
        schedule.evolutions = result.evolutions;
    if (result.currentExercises) {
        json::OrderedMap<ValuePtr<BaseExerciseRoutine>> current;
        for (const auto &[key, exercise] : *result.currentExercises)
            current.emplace_back(key, ValuePtr<BaseExerciseRoutine>(exercise));
        schedule.currentExercises = std::move(current);
    }
    if (result.evolutionCategories)
        schedule.evolutionCategories = result.evolutionCategories;
    schedule.addFulfilledEvolutionLiteralsForCompletedEvolutions();
}

QFuture<void> ProgramCreation::savePersonalProgram(const SchedulePtr &schedule, bool modifyCurrentWorkoutOnly)
{
    const std::vector<std::string> routineIds = schedule->allRoutineIds();
    QList<QFuture<void>> writes;
    if (!modifyCurrentWorkoutOnly)
        writes.push_back(futureOf([&] { return m_services.activateSchedule(routineIds, m_services.useDataconnect()); }));
    writes.push_back(futureOf([&] { return m_services.updateScheduleStatus(schedule); }));
    QFuture<void> both = QtFuture::whenAll(writes.begin(), writes.end()).then([](const QList<QFuture<void>> &done) {
        for (QFuture<void> write : done)
            write.waitForFinished(); // rethrows the first failure in list order
    });
    return thenFor<void>(this, analytics::measuredFuture(both, "Save Created Schedule"), [this, routineIds]() {
        m_services.setActivatedRoutines(routineIds);
        m_services.emitProgramSaved();
        if (const auto uid = services::signedInUserId())
            m_services.addLeadLifecycleEvent(*uid, "program_saved");
        m_services.logEvent("Personal Program Saved", Json::object());
    });
}

QFuture<std::optional<PersonalProgramResult>> ProgramCreation::onCreatePersonalProgram(
    const ProgramReview &review, const std::optional<ExercisePreferenceStatus> &exercisePreferenceStatus,
    Json questionnaire, const std::optional<std::string> &uid)
{
    const Options options{.exercisePreferenceStatus = exercisePreferenceStatus, .uid = uid};
    auto created = createOrUpdatePersonalProgram(nullptr, std::move(questionnaire), options);
    return chainFor<std::optional<PersonalProgramResult>>(this, created, [this, review](Created done) {
        const SchedulePtr instance = createOrUpdateScheduleInstanceFromResult(false, done.questionnaire, done.result);
        if (!instance->id)
            throw std::runtime_error("The new program has no id");
        auto saved = std::make_shared<bool>(false);
        const auto onSave = [this, saved](const Schedule &program) -> QFuture<void> {
            const auto *sequential = dynamic_cast<const SequentialSchedule *>(&program);
            if (!sequential)
                return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("Unknown schedule type")));
            return savePersonalProgram(std::make_shared<SequentialSchedule>(*sequential)).then([saved]() { *saved = true; });
        };
        return thenFor<std::optional<PersonalProgramResult>>(
            this, review(instance, onSave), [saved, result = std::move(done.result)]() -> std::optional<PersonalProgramResult> {
                if (*saved)
                    return result;
                return std::nullopt;
            });
    });
}

QFuture<SchedulePtr> ProgramCreation::regeneratePersonalProgram(const SchedulePtr &current,
                                                                                 Json questionnaire, const Options &options)
{
    auto created = createOrUpdatePersonalProgram(current, std::move(questionnaire), options);
    const bool inPlace = current != nullptr;
    const bool currentWorkoutOnly = options.modifyCurrentWorkoutOnly;
    return chainFor<SchedulePtr>(this, created, [this, inPlace, currentWorkoutOnly](Created done) {
        const SchedulePtr instance = createOrUpdateScheduleInstanceFromResult(inPlace, std::nullopt, std::move(done.result));
        return thenFor<SchedulePtr>(this, savePersonalProgram(instance, currentWorkoutOnly), [instance]() { return instance; });
    });
}

} // namespace movara
