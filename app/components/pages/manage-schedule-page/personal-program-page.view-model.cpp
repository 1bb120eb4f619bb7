#include "components/pages/manage-schedule-page/personal-program-page.view-model.h"

#include "blocs/program-page.state.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/content-cards/schedule-records.h"
#include "components/pages/manage-schedule-page/program-journey-sections.view-model.h"
#include "components/pages/routine-page/routine-exercises/ability-option-preview.h"
#include "components/shared/cards/info-item-view.h"
#include "components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h"
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "models/schedule/local-calendar.h"
#include "models/schedule/program-improvement-hint.model.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"
#include "utils/locale-date-format.h"
#include "utils/questionnaire/questionnaire-utils.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"
#include "utils/utils.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace movara {

const QColor PersonalProgramPageViewModel::kWarningAccent = QColor(0xFF, 0xA0, 0x00);
const QColor PersonalProgramPageViewModel::kNeutralAccent = QColor(0x42, 0xA5, 0xF5);

namespace {

bool isProgramHintNote(const ProgramImprovementHint &hint)
{
    return hint.type == ProgramImprovementHintType::hint;
}

QString personalProgramText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString();
}

} // namespace

PersonalProgramPageViewModel::PersonalProgramPageViewModel(ProgramPageState &state, Services services, QObject *parent)
    : QObject(parent), m_state(state), m_services(std::move(services)),
      m_nutritionQuestionnaire(new QuestionnaireAnswerMap(Json::object(), this))
{
    connect(&m_state, &ProgramPageState::changed, this, &PersonalProgramPageViewModel::followQuestionnaire);
    connect(&m_state, &ProgramPageState::changed, this, &PersonalProgramPageViewModel::changed);
    // A page made before the chosen language's texts arrived (or open during a switch) shows them at once.
    connect(&LocaleSettings::instance(), &LocaleSettings::currentTreeChanged, this, &PersonalProgramPageViewModel::changed);
    followQuestionnaire();
    m_journeySections = new ProgramJourneySectionsViewModel(
        m_state,
        {.executeEvolution = [this](const std::string &id, bool reverse) { return executeEvolutionAndAwait(id, reverse); },
         .closeTopRoute = m_services.closeTopRoute},
        this);
    m_fulfilledEvolutions = new FulfilledExerciseEvolutionsListNewModel(this);
    m_fulfilledEvolutions->setExecute([this](const std::string &id) { return executeEvolutionAndAwait(id, false); });
    // The list reads the program as it is at each change, the one the page holds now.
    const auto followProgram = [this] { m_fulfilledEvolutions->setSchedule(m_state.schedule()); };
    connect(&m_state, &ProgramPageState::changed, m_fulfilledEvolutions, followProgram);
    followProgram();
    if (m_services.reminder.input.reminders.settings) {
        QuickReminderViewModel::Services reminder = m_services.reminder;
        if (!reminder.showSnackbar)
            reminder.showSnackbar = m_services.showSnackbar;
        m_reminder = new QuickReminderViewModel(std::move(reminder), this);
    }
}

void PersonalProgramPageViewModel::followQuestionnaire()
{
    // Only a real change is passed on: the card computes its plan again on every change of the map.
    const Json answers = m_state.questionnaire().value_or(Json::object());
    if (answers != m_nutritionQuestionnaire->answers())
        m_nutritionQuestionnaire->setAnswers(answers);
}

bool PersonalProgramPageViewModel::canAdjustProgramSettings() const
{
    return m_state.questionnaire().has_value() && m_state.schedule() != nullptr;
}

void PersonalProgramPageViewModel::openProgramSettings()
{
    if (canAdjustProgramSettings() && m_services.openProgramSettings)
        m_services.openProgramSettings(m_state);
}

bool PersonalProgramPageViewModel::canOpenAdvancedConfigurations() const
{
    if (!canAdjustProgramSettings())
        return false;
    const auto *phases = m_state.schedule()->workingPhases();
    return phases && std::all_of(phases->begin(), phases->end(),
                                 [](const SchedulePhase &phase) { return phase.abilityConfig.has_value(); });
}

void PersonalProgramPageViewModel::openAdvancedConfigurations()
{
    if (!canOpenAdvancedConfigurations() || !m_services.openAdvancedConfigurations)
        return;
    m_advancedGroups.clear();
    for (const SchedulePhase &phase : *m_state.schedule()->workingPhases())
        m_advancedGroups.push_back(*phase.abilityConfig);
    Json answers = *m_state.questionnaire();
    std::vector<std::string> equipment = questionnaire::getEquipment(answers).value_or(std::vector<std::string>{});
    m_services.openAdvancedConfigurations(
        m_advancedGroups, std::move(equipment),
        [page = QPointer(this)](const std::vector<AbilityConfigGroup> &groups, const std::vector<std::string> &chosen) {
            return page ? page->saveAdvancedConfigurations(groups, chosen) : QtFuture::makeReadyFuture();
        });
}

QFuture<void> PersonalProgramPageViewModel::saveAdvancedConfigurations(const std::vector<AbilityConfigGroup> &groups,
                                                                       const std::vector<std::string> &equipment)
{
    auto promise = startedPromise<void>();
    // Through the state's snapshot: a failed regeneration puts program and answers back, and the list stays
    // open with its edits, as its failed save leaves it.
    whenDone(
        this,
        m_state.updateScheduleAfter([this, groups, equipment] {
            if (const SchedulePtr program = m_state.schedule())
                matchAbilityConfigGroups(*program, groups);
            if (Json *answers = m_state.questionnaireRef()) {
                Json &entry = (*answers)["equipment"];
                if (!entry.is_object())
                    entry = Json::object();
                entry["equipment"] = equipment;
            }
        }),
        [promise](const SchedulePtr &) { promise->finish(); },
        [promise](const std::exception &error) {
            promise->setException(std::make_exception_ptr(std::runtime_error(error.what())));
            promise->finish();
        });
    return promise->future();
}

QVariantList PersonalProgramPageViewModel::explanationItems() const
{
    QVariantList items;
    const SchedulePtr schedule = m_state.schedule();
    if (schedule && schedule->scheduleExplanationItems)
        for (const InfoItem &item : *schedule->scheduleExplanationItems)
            items.append(QVariant::fromValue(InfoItemView::from(item)));
    return items;
}

void PersonalProgramPageViewModel::toggleExplanation(int index)
{
    m_expandedExplanationIndex = m_expandedExplanationIndex == index ? -1 : index;
    emit explanationToggled();
}

bool PersonalProgramPageViewModel::showNutrition() const
{
    return m_state.questionnaire().has_value();
}

void PersonalProgramPageViewModel::openNutrition(bool opensEditor)
{
    if (!m_services.openNutrition || !m_state.questionnaire())
        return;
    // A save may come after this page went: it then has nowhere to go.
    m_services.openNutrition(*m_state.questionnaire(), opensEditor, [page = QPointer(this)](const Json &edited) {
        if (page)
            page->m_state.keepQuestionnaire(edited);
    });
}

int64_t PersonalProgramPageViewModel::now() const
{
    return m_services.nowMs ? m_services.nowMs() : services::nowMs();
}

bool PersonalProgramPageViewModel::showEvolutionPrompts() const
{
    return !m_state.isQuestionnaireResult() && m_state.schedule() != nullptr;
}

QVariantMap PersonalProgramPageViewModel::message(const char *key, const QString &title, const QString &text,
                                                  const QString &action, const QString &secondary, bool compact,
                                                  bool filled) const
{
    return {{"key", QString::fromLatin1(key)}, {"title", title},       {"text", text},    {"action", action},
            {"secondaryAction", secondary},    {"compact", compact}, {"filled", filled}};
}

QString PersonalProgramPageViewModel::cycleEndText() const
{
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule || !schedule->startedAt)
        return {};
    int64_t days = 0;
    if (const auto *phases = schedule->workingPhases())
        for (const auto &phase : *phases)
            days += static_cast<int64_t>(phase.schedule.size());
    return dateToDateString(QDateTime::fromMSecsSinceEpoch(localCalendar::addDays(*schedule->startedAt, days)));
}

QVariantList PersonalProgramPageViewModel::statusMessages() const
{
    QVariantList messages;
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule)
        return messages;
    auto *texts = Texts::instance().program();
    if (m_state.isMissingRoutines()) {
        auto *missing = texts->missingWorkouts();
        messages.append(message(kMissingRoutines, missing->title(), missing->message(), missing->generateWorkouts(),
                                missing->contactSupport()));
    }
    if (m_state.sameNextWorkout()) {
        auto *same = texts->sameNextWorkout();
        messages.append(message(kSameNextWorkout, same->title(), same->message(), same->correctOrder()));
    }
    if (m_state.manuallyReordered())
        messages.append(message(kManuallyReordered, {}, texts->scheduleManuallyReordered(), texts->reset(), {}, true));
    if (schedule->programCycleFinished() && schedule->startedAt) {
        const int cycle = static_cast<int>(schedule->scheduleRounds.value_or(0) + 1);
        const QString title = texts->programCycleFinishedTitle(cycle);
        if (schedule->startNextCycle == true)
            messages.append(message(kStartNextCycle, title, texts->startNextCycleNow(), texts->startNextCycle(), {},
                                    false, true));
        else
            messages.append(message(kCycleFinished, title, texts->programCycleFinishedMessage(cycle, cycleEndText()),
                                    texts->startNextCycle()));
    }
    if (m_state.divergingLanguage()) {
        const QString program = QString::fromStdString(getLanguageName(schedule->locale.value_or("en")));
        const QString app = QString::fromStdString(
            getLanguageName(m_services.languageCode ? m_services.languageCode() : std::string("en")));
        auto *diverging = texts->divergingLanguage();
        messages.append(
            message(kDivergingLanguage, diverging->title(), diverging->message(app, program), diverging->changeLanguage()));
    }
    return messages;
}

QStringList PersonalProgramPageViewModel::statusMessageKeys() const
{
    QStringList keys;
    for (const QVariant &entry : statusMessages())
        keys.append(entry.toMap().value("key").toString());
    return keys;
}

void PersonalProgramPageViewModel::messageAction(const QString &key, bool secondary)
{
    if (key == QLatin1String(kMissingRoutines)) {
        if (secondary) {
            if (m_services.openSupport)
                m_services.openSupport();
            return;
        }
        generateWorkouts();
    } else if (key == QLatin1String(kSameNextWorkout)) {
        correctOrder();
    } else if (key == QLatin1String(kManuallyReordered)) {
        try {
            m_state.resetManualReorder();
        } catch (const std::exception &error) {
            log().severe(std::string("Error resetting manual reorder: ") + error.what());
            if (m_services.showError)
                m_services.showError(QString::fromUtf8(error.what()), {});
        }
    } else if (key == QLatin1String(kCycleFinished)) {
        startNextCycle(true);
    } else if (key == QLatin1String(kStartNextCycle)) {
        startNextCycle(false);
    } else if (key == QLatin1String(kDivergingLanguage)) {
        m_state.reorderScheduleToWeekdays();
    }
}

void PersonalProgramPageViewModel::correctOrder()
{
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule)
        return;
    Json *questionnaire = m_state.questionnaireRef();
    const auto &options = schedule->scheduleSplitStartingDayOptions;
    if (options && !options->empty()) {
        if (!questionnaire)
            return;
        (*questionnaire)["scheduleSplitStartingDayIndex"] =
            (schedule->scheduleSplitStartingDayIndex.value_or(0) + 1) % static_cast<int64_t>(options->size());
    } else {
        // Without options of its own the schedule follows the questionnaire's; with neither nothing moves.
        if (!questionnaire || !questionnaire->is_object())
            return;
        const auto found = questionnaire->find("scheduleSplitStartingDayOptions");
        if (found == questionnaire->end() || !found->is_array() || found->empty())
            return;
        const auto index = questionnaire->value("scheduleSplitStartingDayIndex", Json(0));
        const int64_t current = index.is_number_integer() ? index.get<int64_t>() : 0;
        (*questionnaire)["scheduleSplitStartingDayIndex"] = (current + 1) % static_cast<int64_t>(found->size());
    }
    m_state.updateSchedule();
}

QFuture<void> PersonalProgramPageViewModel::startNextCycle(bool fromFinished)
{
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule)
        return QtFuture::makeReadyFuture();
    const int64_t at = now();
    // Through the state's snapshot: a failed regeneration puts the old start and rounds back, so the page
    // shows the finished cycle again and a later save cannot store a cycle no program was made for.
    auto change = [this, at, fromFinished] {
        const SchedulePtr copy = m_state.schedule();
        copy->startedAt = at;
        if (copy->questionnaire && copy->questionnaire->is_object())
            (*copy->questionnaire)["startingWeekday"] = localCalendar::weekday(at);
        // The page's answers are what the generator plans from: the new cycle's first weekday goes there too.
        if (Json *answers = m_state.questionnaireRef(); answers && answers->is_object())
            (*answers)["startingWeekday"] = localCalendar::weekday(at);
        copy->currentPhaseIndex = 0;
        copy->currentDayInCurrentPhase = 0;
        copy->daysSinceStarted = 0;
        copy->scheduleRounds = copy->scheduleRounds.value_or(0) + 1;
        if (fromFinished)
            copy->startNextCycle = true;
    };
    auto promise = startedPromise<void>();
    whenDone(this, m_state.updateScheduleAfter(change),
             [this, promise](const SchedulePtr &) {
                 m_state.notifyListeners();
                 promise->finish();
             },
             [this, promise](const std::exception &error) {
                 log().severe(std::string("Error starting next cycle: ") + error.what());
                 if (m_services.showError)
                     m_services.showError(QString::fromUtf8(error.what()), {});
                 promise->finish();
             });
    return promise->future();
}

QFuture<void> PersonalProgramPageViewModel::generateWorkouts()
{
    auto promise = startedPromise<void>();
    whenDone(this, m_state.updateSchedule(),
             [this, promise](const SchedulePtr &) {
                 if (m_services.showSnackbar)
                     m_services.showSnackbar(Texts::instance().program()->missingWorkouts()->workoutsGenerated());
                 promise->finish();
             },
             // The state has shown the failure; no success follows.
             [promise](const std::exception &) { promise->finish(); });
    return promise->future();
}

void PersonalProgramPageViewModel::executeEvolution(const QString &evolutionId, bool reverse)
{
    executeEvolutionAndAwait(evolutionId.toStdString(), reverse);
}

QFuture<bool> PersonalProgramPageViewModel::executeEvolutionAndAwait(const std::string &evolutionId, bool reverse)
{
    auto promise = startedPromise<bool>();
    whenDone(this, m_state.executeEvolutionNew(evolutionId, reverse),
             [this, promise](bool executed) {
                 if (executed && m_services.showSnackbar)
                     m_services.showSnackbar(Texts::instance().program()->evolutionExecuted());
                 promise->addResult(executed);
                 promise->finish();
             },
             [promise](const std::exception &) {
                 promise->addResult(false);
                 promise->finish();
             });
    return promise->future();
}

QString PersonalProgramPageViewModel::upcomingHeading() const
{
    return Texts::instance().program()->upcomingWorkouts();
}

QString PersonalProgramPageViewModel::upcomingDateText(int64_t dateMs, int64_t nowMs, const QLocale &locale)
{
    // Calendar dates only: a workout later today is still today's.
    const int64_t days = localCalendar::daysBetween(nowMs, dateMs);
    auto *calendar = Texts::instance().program()->calendar();
    if (days == 0)
        return calendar->today();
    if (days == 1)
        return calendar->tomorrow();
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(dateMs);
    return formatDateBySkeleton(date, days > 6 ? QStringLiteral("MMMd") : QStringLiteral("EEEE"), locale);
}

QVariantList PersonalProgramPageViewModel::upcomingRoutinesOf(int count) const
{
    QVariantList rows;
    const SchedulePtr schedule = m_state.schedule();
    const std::vector<SchedulePhase> *phases = schedule ? schedule->workingPhases() : nullptr;
    if (!phases)
        return rows;
    // The days from the current one on that carry a routine, and the current day itself, each dated by
    // its place in the whole schedule.
    const int64_t currentPhase = schedule->currentPhaseIndex;
    const int64_t currentDay = schedule->currentDayInCurrentPhase;
    const int64_t start = schedule->startedAt.value_or(0);
    const int64_t today = now();
    const QLocale locale = m_services.locale.value_or(QLocale());
    const bool hasToday = currentPhase >= 0 && currentPhase < static_cast<int64_t>(phases->size()) && currentDay >= 0
        && currentDay < static_cast<int64_t>((*phases)[static_cast<size_t>(currentPhase)].schedule.size());
    int64_t position = 0;
    // Without a current day every day with a routine is upcoming.
    bool reachedToday = !hasToday;
    for (size_t p = 0; p < phases->size() && static_cast<int>(rows.size()) < count; ++p) {
        const auto &days = (*phases)[p].schedule;
        for (size_t d = 0; d < days.size() && static_cast<int>(rows.size()) < count; ++d, ++position) {
            const bool isCurrent = static_cast<int64_t>(p) == currentPhase && static_cast<int64_t>(d) == currentDay;
            reachedToday = reachedToday || isCurrent;
            if (!reachedToday || (!isCurrent && !days[d].routineId))
                continue;
            ScheduleEntry day = days[d];
            day.phaseIndex = static_cast<int64_t>(p);
            day.entryIndex = static_cast<int64_t>(d);
            const ScheduleDayRecord record(day);
            const int64_t date = localCalendar::addDays(start, position);
            rows.append(QVariantMap{{"key", record.cardKey()},
                                    {"routineId", record.routineId()},
                                    {"entry", QVariant::fromValue(record)},
                                    {"dateText", upcomingDateText(date, today, locale)},
                                    {"isRest", !day.routineId.has_value()},
                                    {"isToday", localCalendar::daysBetween(today, date) == 0},
                                    {"isNext", rows.isEmpty()}});
        }
    }
    return rows;
}

QString PersonalProgramPageViewModel::phasesHeading() const
{
    return Texts::instance().program()->programPhases();
}

QVariantList PersonalProgramPageViewModel::phaseTimeline() const
{
    QVariantList items;
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule)
        return items;
    // The phases the page shows: a client's copy keeps the template's phases beside its own running ones.
    const std::vector<SchedulePhase> *phases = m_state.displayedPhases();
    if (!phases || phases->size() < 2)
        return items;
    // A schedule without an owner is a program, not somebody's running copy: it has no current phase.
    const bool isTemplate = !schedule->uid.has_value();
    const int64_t current = schedule->currentPhaseIndex;
    const SchedulePhase *running = schedule->currentPhase();
    const bool runningDone = running && running->scheduleProgress() == 1.0;
    auto *texts = Texts::instance().program();
    for (size_t i = 0; i < phases->size(); ++i) {
        const SchedulePhase &phase = (*phases)[i];
        const auto index = static_cast<int64_t>(i);
        const bool isCurrent = !isTemplate && index == current;
        const bool isCompleted = (!isTemplate && index < current) || (index == current && runningDone);
        const int64_t weeks = phase.totalWeeks();
        const double progress = phase.scheduleProgress();
        const int number = static_cast<int>(i) + 1;
        items.append(QVariantMap{
            {"number", number},
            {"title", phase.title ? QString::fromStdString(*phase.title)
                                  : texts->phase() + QLatin1Char(' ') + QString::number(number)},
            {"weeksText", weeks > 0 ? QString::number(weeks) + QLatin1Char(' ') + (weeks == 1 ? texts->week() : texts->weeks())
                                    : QString()},
            {"subtitle", personalProgramText(phase.subtitle)},
            {"workoutsText", isTemplate && phase.totalWorkouts() > 0
                                 ? QString::number(phase.totalWorkouts()) + QLatin1Char(' ') + texts->editSchedulePage()->workouts()
                                 : QString()},
            {"isTemplate", isTemplate},
            {"isCurrent", isCurrent},
            {"isCompleted", isCompleted},
            {"isLast", i + 1 == phases->size()},
            {"progress", progress},
            {"percentText", QString::number(static_cast<int>(std::lround(progress * 100))) + QLatin1Char('%')},
            {"completedText", QStringLiteral("%1 / %2 %3")
                                  .arg(phase.completedWorkouts())
                                  .arg(phase.totalWorkouts())
                                  .arg(texts->workoutsCompleted())},
        });
    }
    return items;
}

namespace {

std::optional<int64_t> answeredScheduleInt(const Json &answers, const char *key)
{
    if (!answers.is_object())
        return std::nullopt;
    const auto schedule = answers.find("schedule");
    if (schedule == answers.end() || !schedule->is_object())
        return std::nullopt;
    const auto found = schedule->find(key);
    if (found == schedule->end() || !found->is_number())
        return std::nullopt;
    // A JSON round trip may hand back a whole number as a real.
    const double value = found->get<double>();
    if (value != std::floor(value))
        return std::nullopt;
    return static_cast<int64_t>(value);
}

std::optional<QString> firstProgramTag(const SequentialSchedule &schedule, const char *description)
{
    if (!schedule.tags)
        return std::nullopt;
    for (const auto &tag : *schedule.tags)
        if (tag.description == description && tag.tag)
            return contentcards::programTagText(tag);
    return std::nullopt;
}

} // namespace

bool PersonalProgramPageViewModel::showQuickSettings() const
{
    const SchedulePtr schedule = m_state.schedule();
    return schedule && m_state.questionnaire() && schedule->isPersonalProgram();
}

QString PersonalProgramPageViewModel::durationLabel() const
{
    const auto &answers = m_state.questionnaire();
    const auto specify = answers ? answeredScheduleInt(*answers, "specifyDuration") : std::nullopt;
    const auto duration = answers ? answeredScheduleInt(*answers, "duration") : std::nullopt;
    if (!specify || *specify == 1 || !duration)
        return Texts::instance().routine()->recommendedDuration();
    return QStringLiteral("~%1 min").arg(*duration * 15 + 30);
}

QString PersonalProgramPageViewModel::equipmentLabel() const
{
    const auto &answers = m_state.questionnaire();
    if (answers)
        if (const Json *preset = questionnaire::getSelectedEquipmentPresetMap(*answers))
            if (preset->is_object() && preset->contains("name") && (*preset)["name"].is_string())
                return QString::fromStdString((*preset)["name"].get<std::string>());
    return Texts::instance().routine()->routineAdjustments()->equipmentSelection();
}

QString PersonalProgramPageViewModel::frequencySplitLabel() const
{
    const SchedulePtr schedule = m_state.schedule();
    if (!schedule)
        return {};
    const auto frequency = firstProgramTag(*schedule, "program frequency");
    const auto split = firstProgramTag(*schedule, "program split");
    if (frequency && split)
        return *frequency + QStringLiteral(" \u00b7 ") + *split;
    if (frequency || split)
        return frequency ? *frequency : *split;
    auto *options = Texts::instance().questionnaire()->schedule()->splitSelectionOptions();
    QString splitText = options->optimal();
    const auto &answers = m_state.questionnaire();
    const Json none = Json::object();
    const Json &map = answers ? *answers : none;
    const auto chosen = answeredScheduleInt(map, "split");
    if (answeredScheduleInt(map, "chooseSplit") != 1 && chosen && *chosen >= 0 && *chosen <= 4) {
        const QString names[] = {options->optimal(), options->fullBody(), options->upperLower(), options->pushPull(),
                                 options->pushPullLegs()};
        splitText = names[*chosen];
    }
    if (const auto perWeek = questionnaire::getWorkoutFrequency(map))
        return QStringLiteral("%1x \u00b7 %2").arg(*perWeek).arg(splitText);
    return splitText;
}

QStringList PersonalProgramPageViewModel::durationOptions() const
{
    QStringList options{Texts::instance().routine()->recommendedDuration()};
    for (int minutes = 30; minutes <= 120; minutes += 15)
        options.append(Texts::instance().routine()->workoutDurationSelection(QString::number(minutes)));
    return options;
}

int PersonalProgramPageViewModel::durationSelection() const
{
    if (!m_sheetCopy)
        return 0;
    if (answeredScheduleInt(*m_sheetCopy, "specifyDuration") == 1)
        return 0;
    return static_cast<int>(answeredScheduleInt(*m_sheetCopy, "duration").value_or(0)) + 1;
}

void PersonalProgramPageViewModel::openDurationSheet()
{
    m_sheetCopy = m_state.questionnaire();
    emit sheetChanged();
}

void PersonalProgramPageViewModel::chooseDuration(int option)
{
    if (!m_sheetCopy || !m_sheetCopy->is_object() || !m_sheetCopy->contains("schedule")
        || !(*m_sheetCopy)["schedule"].is_object())
        return;
    Json &schedule = (*m_sheetCopy)["schedule"];
    if (option <= 0) {
        schedule["specifyDuration"] = 1;
    } else {
        schedule["specifyDuration"] = 0;
        schedule["duration"] = option - 1;
    }
    emit sheetChanged();
}

QuestionnaireAnswerMap *PersonalProgramPageViewModel::sheetAnswers()
{
    m_sheetCopy = m_state.questionnaire();
    dropSheetAnswers();
    auto *answers = new QuestionnaireAnswerMap(m_sheetCopy.value_or(Json::object()), this);
    connect(answers, &QuestionnaireAnswerMap::changed, this, [this, answers] {
        if (m_sheetCopy && (answers == m_equipmentSheetAnswers || answers == m_scheduleSheetAnswers))
            m_sheetCopy = answers->answers();
    });
    return answers;
}

void PersonalProgramPageViewModel::openEquipmentSheet()
{
    m_equipmentSheetAnswers = sheetAnswers();
    emit sheetChanged();
}

void PersonalProgramPageViewModel::openScheduleSheet()
{
    m_scheduleSheetAnswers = sheetAnswers();
    emit sheetChanged();
}

void PersonalProgramPageViewModel::dropSheetAnswers()
{
    // The sheet's page may still hold its answers while it closes.
    for (QuestionnaireAnswerMap **answers : {&m_equipmentSheetAnswers, &m_scheduleSheetAnswers})
        if (*answers) {
            (*answers)->deleteLater();
            *answers = nullptr;
        }
}

void PersonalProgramPageViewModel::cancelSheet()
{
    m_sheetCopy.reset();
    dropSheetAnswers();
    emit sheetChanged();
}

void PersonalProgramPageViewModel::applySheet()
{
    applySheetAndAwait();
}

QFuture<void> PersonalProgramPageViewModel::applySheetAndAwait()
{
    if (!m_sheetCopy || !m_state.questionnaireRef())
        return QtFuture::makeReadyFuture();
    const Json edited = *m_sheetCopy;
    m_sheetCopy.reset();
    dropSheetAnswers();
    emit sheetChanged();
    auto promise = startedPromise<void>();
    // Through the state's snapshot: a failed regeneration puts the previous answers back, so the bar never
    // shows a setting no program was made for and a later save cannot store it.
    whenDone(this, m_state.updateScheduleAfter([this, edited] { *m_state.questionnaireRef() = edited; }),
             [promise](const SchedulePtr &) { promise->finish(); },
             [promise](const std::exception &) { promise->finish(); });
    return promise->future();
}

bool PersonalProgramPageViewModel::showHints() const
{
    const SchedulePtr schedule = m_state.schedule();
    return schedule && schedule->programImprovementHints && !schedule->programImprovementHints->empty();
}

bool PersonalProgramPageViewModel::hintsWarning() const
{
    if (!showHints())
        return false;
    const auto &hints = *m_state.schedule()->programImprovementHints;
    return std::any_of(hints.begin(), hints.end(), [](const ProgramImprovementHint &h) { return !isProgramHintNote(h); });
}

QString PersonalProgramPageViewModel::hintsTitle() const
{
    auto *texts = Texts::instance().program()->programImprovementHints();
    return hintsWarning() ? texts->title() : texts->neutralTitle();
}

QString PersonalProgramPageViewModel::hintsSubtitle() const
{
    if (!showHints())
        return {};
    auto *texts = Texts::instance().program()->programImprovementHints();
    const auto count = static_cast<double>(m_state.schedule()->programImprovementHints->size());
    return hintsWarning() ? texts->subtitle(count) : texts->neutralSubtitle(count);
}

QString PersonalProgramPageViewModel::hintsSheetTitle() const
{
    return Texts::instance().program()->programImprovementHints()->title();
}

QVariantList PersonalProgramPageViewModel::hintCards() const
{
    QVariantList cards;
    if (!showHints())
        return cards;
    std::vector<ProgramImprovementHint> sorted = *m_state.schedule()->programImprovementHints;
    std::stable_partition(sorted.begin(), sorted.end(), isProgramHintNote);
    for (const auto &hint : sorted)
        cards.append(QVariantMap{{"title", personalProgramText(hint.title)},
                                 {"issue", personalProgramText(hint.issue)},
                                 {"solution", personalProgramText(hint.solution)},
                                 {"isHint", isProgramHintNote(hint)},
                                 {"accent", isProgramHintNote(hint) ? kNeutralAccent : kWarningAccent}});
    return cards;
}

} // namespace movara
