#include "components/content-cards/content-cards.singleton.h"
#include "components/content-cards/content-links.singleton.h"
#include "components/content-cards/content-reference.view-model.h"
#include "components/content-cards/content-references.h"
#include "components/content-cards/program-routine-card.view-model.h"
#include "components/content-cards/schedule-progress.view-model.h"
#include "components/content-cards/schedule-records.h"

#include "../../blocs/program-page-fixture.h"
#include "../../blocs/routine-page-fakes.h"
#include "components/content-cards/program-page-day-host.h"
#include "support/event-loop.h"
#include "support/text-switch.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace movara;
using namespace movara::contentcards;
using movara::test_support::drainEvents;

namespace {

/// `count` days, the first `routines` of them with a routine.
Json scheduleCardsDays(int count, int routines)
{
    Json days = Json::array();
    for (int i = 0; i < count; ++i)
        days.push_back(i < routines ? Json{{"routineId", "r" + std::to_string(i)}} : Json::object());
    return days;
}

SequentialSchedule scheduleCardsSchedule(Json json)
{
    return SequentialSchedule::recordFromJson(json);
}

std::vector<QString> scheduleCardsTexts(const std::vector<TagChip> &chips)
{
    std::vector<QString> texts;
    for (const auto &chip : chips)
        texts.push_back(chip.text);
    return texts;
}

} // namespace

TEST(ProgramTagChips, CountsTheScheduleWithoutTagsAndShowsTagsAfterTheCycle)
{
    // Two phases of 7 and 10 days, 12 of them with a routine.
    Json phases = Json::array({{{"schedule", scheduleCardsDays(7, 7)}}, {{"schedule", scheduleCardsDays(10, 5)}}});
    const SequentialSchedule plain = scheduleCardsSchedule({{"id", "s"}, {"scheduleRounds", 0}, {"phases", phases}});
    SequentialSchedule asTemplate = plain;
    asTemplate.isTemplate = true;
    const SequentialSchedule single = scheduleCardsSchedule(
        {{"id", "s"}, {"scheduleRounds", 2}, {"templatePhases", Json::array({{{"schedule", scheduleCardsDays(7, 1)}}})}});
    const SequentialSchedule restOnly =
        scheduleCardsSchedule({{"id", "s"}, {"phases", Json::array({{{"schedule", scheduleCardsDays(3, 0)}}})}});
    const SequentialSchedule empty = scheduleCardsSchedule({{"id", "s"}, {"phases", Json::array()}});
    SequentialSchedule personal = scheduleCardsSchedule({{"id", Schedule::kPersonalProgramId}, {"phases", phases}});
    SequentialSchedule personalStarted = personal;
    personalStarted.isStarted = true;
    SequentialSchedule startedProgram = plain;
    startedProgram.isStarted = true;

    using Tags = std::optional<std::vector<std::string>>;
    struct Case {
        const char *name;
        Tags tags;
        const SequentialSchedule *schedule;
        std::optional<int64_t> cycle;
        std::vector<QString> texts;
    };
    const std::vector<Case> cases{
        {"derived counts", {}, &plain, 1, {"1. Cycle", "3 weeks", "12 workouts", "2 phases"}},
        {"derived counts ignore the cycle given", {}, &plain, 7, {"1. Cycle", "3 weeks", "12 workouts", "2 phases"}},
        {"template mark last", {}, &asTemplate, {}, {"1. Cycle", "3 weeks", "12 workouts", "2 phases", "Template"}},
        {"singular at one, template phases", {}, &single, {}, {"3. Cycle", "1 week", "1 workout", "1 phase"}},
        {"rest days only", {}, &restOnly, {}, {"1. Cycle", "1 week", "0 workouts", "1 phase"}},
        {"no days", {}, &empty, {}, {"1. Cycle", "0 weeks", "0 workouts", "0 phases"}},
        {"personal program not started", {}, &personal, 1, {}},
        {"personal program started", {}, &personalStarted, 1, {"1. Cycle"}},
        {"empty tags without cycle", Tags{std::vector<std::string>{}}, &startedProgram, {}, {}},
        {"tags after the cycle", Tags{{"Strength", "Beginner"}}, &startedProgram, 2, {"2. Cycle", "Strength", "Beginner"}},
        {"no cycle chip before the start", Tags{{"Strength"}}, &plain, 2, {"Strength"}},
        {"nothing at all", {}, nullptr, 1, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scheduleCardsTexts(programTagChips(c.tags, c.schedule, c.cycle)), c.texts) << c.name;

    const auto chips = programTagChips({}, &asTemplate, {});
    std::vector<QString> icons;
    for (const auto &chip : chips)
        icons.push_back(chip.icon);
    EXPECT_EQ(icons, (std::vector<QString>{"repeat", "event", "fitness_center", "layers", "file_copy"}));
    EXPECT_TRUE(programTagChips(Tags{{"Strength"}}, &plain, {}).front().icon.isEmpty()) << "a program's own tag has no icon";
}

// A schedule editor's chips once read "1 week", "0 workouts" and "1 phase" in every language.
TEST(ProgramTagChips, CountInTheChosenLanguage)
{
    Json phases = Json::array({{{"schedule", scheduleCardsDays(7, 1)}}, {{"schedule", scheduleCardsDays(3, 0)}}});
    SequentialSchedule twoPhases = scheduleCardsSchedule({{"id", "s"}, {"phases", phases}, {"isTemplate", true}});
    SequentialSchedule onePhase =
        scheduleCardsSchedule({{"id", "s"}, {"phases", Json::array({{{"schedule", scheduleCardsDays(7, 0)}}})}});
    struct Case {
        AppLocale locale;
        const SequentialSchedule *schedule;
        std::vector<QString> texts;
    };
    const std::vector<Case> cases{
        {AppLocale::de, &twoPhases, {"1. Zyklus", "2 Wochen", "1 Workout", "2 Phasen", "Vorlage"}},
        {AppLocale::de, &onePhase, {"1. Zyklus", "1 Woche", "0 Workouts", "1 Phase"}},
        {AppLocale::fr, &twoPhases, {"1. Cycle", "2 semaines", "1 entraînement", "2 phases", "Modèle"}},
        // French takes the singular for zero.
        {AppLocale::fr, &onePhase, {"1. Cycle", "1 semaine", "0 entraînement", "1 phase"}},
    };
    for (const Case &c : cases) {
        const test_support::TextsIn switched(c.locale);
        EXPECT_EQ(scheduleCardsTexts(programTagChips({}, c.schedule, {})), c.texts) << languageCode(c.locale).toStdString();
    }
}

TEST(SchedulePhaseBar, ShowsTheWholePercentOfDoneWorkoutDays)
{
    struct Case { double progress; const char *text; };
    for (const Case &c : {Case{0, "0%"}, Case{0.6666, "66%"}, Case{0.29, "29%"}, Case{0.999, "99%"}, Case{1, "100%"}})
        EXPECT_EQ(phasePercentText(c.progress), c.text) << c.progress;

    const auto bar = [](Json days, Json title = nullptr) {
        Json phase{{"schedule", days}};
        if (!title.is_null())
            phase["title"] = title;
        return phaseBar(SchedulePhase::fromJson(phase));
    };
    const PhaseBar restDays = bar(scheduleCardsDays(4, 0));
    EXPECT_EQ(restDays.percentText, "0%");
    EXPECT_FALSE(restDays.complete);
    EXPECT_EQ(restDays.title, "Current Phase");
    // Markers count as done days.
    const PhaseBar done = bar(Json::array({{{"routineId", "a"}, {"workoutId", "w"}}, {{"routineId", "b"}, {"workoutId", "missed"}},
                                           Json::object()}),
                              "Base");
    EXPECT_EQ(done.percentText, "100%");
    EXPECT_TRUE(done.complete);
    EXPECT_EQ(done.title, "Base");
    const PhaseBar third = bar(Json::array({{{"routineId", "a"}, {"workoutId", "w"}}, {{"routineId", "b"}}, {{"routineId", "c"}}}));
    EXPECT_EQ(third.percentText, "33%");
    EXPECT_FALSE(third.complete);
}

TEST(ScheduleRecords, ReadTheCurrentPhaseCycleTagsAndTitles)
{
    auto schedule = std::make_shared<SequentialSchedule>(scheduleCardsSchedule(
        {{"id", "s"}, {"scheduleRounds", 2}, {"tags", Json::array({{{"tag", "Mobility"}}})},
         {"phases", Json::array({{{"title", "Base"}, {"schedule", Json::array({{{"routineId", "a"}, {"workoutId", "w"}}})}}})}}));
    const ScheduleRecord record(schedule);
    EXPECT_EQ(record.cycle, 3);
    EXPECT_EQ(record.tags.toList(), QVariantList{"Mobility"});
    EXPECT_EQ(record.currentPhaseBar.toMap()["percentText"], "100%");
    EXPECT_TRUE(record.title.isEmpty());

    const ScheduleRecord bare(std::make_shared<SequentialSchedule>(scheduleCardsSchedule({{"id", "s"}})));
    EXPECT_FALSE(bare.tags.isValid()) << "absent tags stay absent, unlike an empty list";
    EXPECT_FALSE(bare.currentPhaseBar.isValid());
    EXPECT_EQ(bare.cycle, 1);

    EXPECT_EQ(ArticleRecord(Tutor::fromJson({{"id", "l"}})).title, "Untitled Article");
    EXPECT_EQ(ArticleRecord(Tutor::fromJson({{"id", "l"}, {"title", "Rest"}})).title, "Rest");
}

TEST(ProgramDayMark, MarksDoneAndMissedDaysAndOffersTheStartOfOpenOnes)
{
    const auto day = [](Json json) { return ScheduleEntry::fromJson(json); };
    struct Case { const char *name; Json json; bool today; DayMark mark; };
    const std::vector<Case> cases{
        {"done", {{"routineId", "r"}, {"workoutId", "w1"}}, false, DayMark::done},
        {"done today", {{"routineId", "r"}, {"workoutId", "w1"}}, true, DayMark::done},
        {"missed whatever its workout id", {{"routineId", "r"}, {"workoutId", "missed"}, {"isMissed", true}}, false, DayMark::missed},
        {"missed without id", {{"routineId", "r"}, {"isMissed", true}}, true, DayMark::missed},
        // A passed-over day is not completed, yet its marker is a workout id.
        {"reset", {{"routineId", "r"}, {"workoutId", "reset"}}, true, DayMark::done},
        {"open today", {{"routineId", "r"}}, true, DayMark::startButton},
        {"open another day", {{"routineId", "r"}}, false, DayMark::startIcon},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dayMark(day(c.json), c.today), c.mark) << c.name;

    EXPECT_EQ(dayLabel(true, true), "Today's Workout");
    EXPECT_EQ(dayLabel(false, true), "Next Workout");
    EXPECT_TRUE(dayLabel(false, false).isEmpty());
}

namespace {

ReferencePiece scheduleCardsRun(const char *text, bool gap = true)
{
    return {.type = ReferencePiece::Type::markdown, .text = text, .gapAfter = gap};
}

ReferencePiece scheduleCardsCard(ReferenceKind kind, const char *id)
{
    return {.type = ReferencePiece::Type::reference, .kind = kind, .text = id, .gapAfter = true};
}

} // namespace

TEST(ContentReferencePieces, SplitsTheTextIntoRunsAndCardsByOffset)
{
    using K = ReferenceKind;
    struct Case { const char *name; const char *text; std::vector<ReferencePiece> pieces; };
    const std::vector<Case> cases{
        {"no reference", "Just **text**\n", {scheduleCardsRun("Just **text**\n", false)}},
        {"sentence, card, sentence, card, stop",
         "Warm up first. [exercise:e1] Then read this: [article:a1].",
         {scheduleCardsRun("Warm up first."), scheduleCardsCard(K::exercise, "e1"), scheduleCardsRun("Then read this:"),
          scheduleCardsCard(K::article, "a1"), scheduleCardsRun(".", false)}},
        {"reference first, two apart by blanks only", "[workout:w1] \n  [program:p1]\nafter",
         {scheduleCardsCard(K::workout, "w1"), scheduleCardsCard(K::program, "p1"), scheduleCardsRun("after", false)}},
        {"reference last", "before [program:p 1]", {scheduleCardsRun("before"), scheduleCardsCard(K::program, "p 1")}},
        {"overlapping kinds end at one bracket", "[exercise:x [workout:w1] tail",
         {scheduleCardsCard(K::exercise, "x [workout:w1"), scheduleCardsCard(K::workout, "w1"), scheduleCardsRun("tail", false)}},
        {"empty id", "see [exercise:] here", {scheduleCardsRun("see [exercise:] here", false)}},
        {"capitalised or unknown kind", "[Exercise:e1] [video:v1]", {scheduleCardsRun("[Exercise:e1] [video:v1]", false)}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(contentReferencePieces(c.text), c.pieces) << c.name;
}

TEST(ContentReferencePieces, TurnsLegacyMarkersIntoLinesFirst)
{
    EXPECT_EQ(cleanLegacyArtifacts("Intro#-#* item###* Title#!#*[pic](https://a/b.png)"),
              "Intro\n- item\n# Title\n![pic](https://a/b.png)");
    const auto pieces = contentReferencePieces("A#-#* one[exercise:e]");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].text, "A\n- one");
    EXPECT_TRUE(hasContentReferences("x [article:a]"));
    EXPECT_FALSE(hasContentReferences("x [article:]"));
}

namespace {

/// The links installed for one test, answering loads from what the test holds and recording what opened.
class ScheduleCardsLinks : public ::testing::Test {
protected:
    ContentLinks links{nullptr};
    ContentCards cards{nullptr};
    std::optional<std::string> uid = "coach1";
    bool coach = true;
    std::vector<std::pair<std::optional<std::string>, bool>> created;
    std::shared_ptr<QPromise<bool>> naming;
    std::vector<ScheduleOpening> openedSchedules;
    std::vector<std::string> openedPrograms;
    std::shared_ptr<QPromise<void>> page;
    std::vector<std::string> loads;
    int notSignedIn = 0;

    void SetUp() override
    {
        ContentLinks::install(&links);
        ContentCards::install(&cards);
        links.setServices(ContentLinks::Services{
            .getSchedule =
                [this](const std::string &id) {
                    loads.push_back("schedule " + id);
                    return QtFuture::makeReadyFuture(std::shared_ptr<SequentialSchedule>());
                },
            .getPreset =
                [this](const std::string &id) {
                    loads.push_back("preset " + id);
                    if (id == "broken")
                        return QtFuture::makeExceptionalFuture<std::shared_ptr<const ExercisePreset>>(
                            std::make_exception_ptr(std::runtime_error("unreadable")));
                    return QtFuture::makeReadyFuture(
                        std::make_shared<const ExercisePreset>(ExercisePreset::fromJson({{"id", id}, {"name", "Dip"}})));
                },
            .signedInUid = [this] { return uid; },
            .isCoach = [this] { return coach; },
            .showNotSignedInDialog = [this] { ++notSignedIn; },
            .createSchedule =
                [this](const std::optional<std::string> &owner, bool isTemplate) {
                    created.emplace_back(owner, isTemplate);
                    SequentialSchedule schedule = SequentialSchedule::create();
                    schedule.id = "new-1";
                    return schedule;
                },
            .nameProgram =
                [this](const std::shared_ptr<SequentialSchedule> &) {
                    naming = std::make_shared<QPromise<bool>>();
                    naming->start();
                    return naming->future();
                },
            .openSchedule =
                [this](const ScheduleOpening &opening) {
                    openedSchedules.push_back(opening);
                    return pageFuture();
                },
            .openProgramPage =
                [this](const std::string &programId) {
                    openedPrograms.push_back(programId);
                    return pageFuture();
                },
        });
    }
    void TearDown() override
    {
        ContentLinks::install(nullptr);
        ContentCards::install(nullptr);
    }

    QFuture<void> pageFuture()
    {
        page = std::make_shared<QPromise<void>>();
        page->start();
        return page->future();
    }
    void answerNaming(bool named)
    {
        naming->addResult(named);
        naming->finish();
        drainEvents();
    }
};

} // namespace

TEST_F(ScheduleCardsLinks, CreatingAProgramAsksForItsNameAndOpensOnlyANamedOne)
{
    links.createProgram("client7");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].first, "client7");
    EXPECT_TRUE(created[0].second) << "a coach's new program is a template";
    answerNaming(false);
    EXPECT_TRUE(openedSchedules.empty()) << "a cancelled naming keeps nothing";

    coach = false;
    links.createProgram("");
    EXPECT_EQ(created[1], (std::pair<std::optional<std::string>, bool>{"coach1", false}));
    answerNaming(true);
    ASSERT_EQ(openedSchedules.size(), 1u);
    EXPECT_EQ(openedSchedules[0].id, "new-1");
    EXPECT_TRUE(openedSchedules[0].initialIsEditing);
    ASSERT_TRUE(openedSchedules[0].schedule);
    EXPECT_EQ(openedSchedules[0].schedule->id, "new-1");
}

TEST_F(ScheduleCardsLinks, SignedOutTheProgramButtonShowsOnlyTheSignInDialog)
{
    uid.reset();
    QSignalSpy shown(&links, &ContentLinks::notSignedInShown);
    links.createProgram("");
    EXPECT_EQ(notSignedIn, 1);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(created.empty());
    EXPECT_FALSE(naming);
    EXPECT_TRUE(links.schedulesOf("").isEmpty());
}

TEST_F(ScheduleCardsLinks, ProgressTileOpensTheProgramOrTheScheduleAndReportsTheReturn)
{
    struct Case { const char *name; Json json; bool program; };
    for (const Case &c : {Case{"from a program", {{"id", "s1"}, {"programId", "p1"}}, true},
                          Case{"own schedule", {{"id", "s2"}}, false}}) {
        openedPrograms.clear();
        openedSchedules.clear();
        ScheduleProgressViewModel tile;
        tile.setSchedule(ScheduleRecord(std::make_shared<SequentialSchedule>(scheduleCardsSchedule(c.json))));
        QSignalSpy returned(&tile, &ScheduleProgressViewModel::returned);
        tile.open();
        drainEvents();
        EXPECT_EQ(returned.count(), 0) << c.name << ": not before the page closes";
        if (c.program) {
            EXPECT_EQ(openedPrograms, std::vector<std::string>{"p1"}) << c.name;
            EXPECT_TRUE(openedSchedules.empty()) << c.name;
        } else {
            ASSERT_EQ(openedSchedules.size(), 1u) << c.name;
            EXPECT_EQ(openedSchedules[0].id, "s2");
            EXPECT_FALSE(openedSchedules[0].isResult);
            EXPECT_FALSE(openedSchedules[0].initialIsEditing);
        }
        page->finish();
        drainEvents();
        EXPECT_EQ(returned.count(), 1) << c.name;
    }

    auto updating = std::make_shared<SequentialSchedule>(scheduleCardsSchedule({{"id", "s3"}}));
    ScheduleProgressViewModel tile;
    tile.setSchedule(ScheduleRecord(updating));
    updating->isUpdating = true;
    openedSchedules.clear();
    tile.open();
    EXPECT_TRUE(openedSchedules.empty()) << "a schedule being regenerated ignores taps";
}

TEST_F(ScheduleCardsLinks, ReferenceCardsLoadValidIdsAndShowNotFoundOtherwise)
{
    struct Case { const char *name; const char *kind; const char *id; ContentReferenceViewModel::State state; bool loads; };
    const std::vector<Case> cases{
        {"found preset", "exercise", "e1", ContentReferenceViewModel::Found, true},
        {"failed load", "exercise", "broken", ContentReferenceViewModel::NotFound, true},
        {"absent schedule", "program", "s1", ContentReferenceViewModel::NotFound, true},
        {"path in the id", "program", "Users/other/ScheduleStatus/s1", ContentReferenceViewModel::NotFound, false},
        {"parent segment", "exercise", "..", ContentReferenceViewModel::NotFound, false},
        {"no lecture holder", "article", "l1", ContentReferenceViewModel::NotFound, false},
    };
    for (const Case &c : cases) {
        loads.clear();
        ContentReferenceViewModel card;
        card.setKind(c.kind);
        card.setReferenceId(c.id);
        card.componentComplete();
        drainEvents();
        EXPECT_EQ(card.state(), c.state) << c.name;
        EXPECT_EQ(!loads.empty(), c.loads) << c.name;
        if (c.state == ContentReferenceViewModel::Found) {
            EXPECT_EQ(card.preset().name, "Dip") << c.name;
        }
    }
    ContentReferenceViewModel program;
    program.setKind("program");
    program.setReferenceId("s 9");
    EXPECT_EQ(program.notFoundText(), "Program not found: s 9");
}

namespace {

/// A program page with a program whose today is its second day, that answers the unsaved-changes question
/// as the test says and records the selections.
class ScheduleCardsHost : public ProgramDayHost, public IProgramPageState {
public:
    SchedulePtr program;
    std::shared_ptr<QPromise<bool>> confirmation;
    std::vector<std::pair<DayPointer, std::optional<std::string>>> selected;
    int previews = 0;

    IProgramPageState *programPageState() override { return this; }
    void selectDay(const DayPointer &day, const std::optional<std::string> &routineId) override
    {
        selected.emplace_back(day, routineId);
    }
    QFuture<bool> confirmUnsavedChangesBeforeStartWorkout() override
    {
        confirmation = std::make_shared<QPromise<bool>>();
        confirmation->start();
        return confirmation->future();
    }
    void showSelectedRoutinePreviewBottomSheet() override { ++previews; }

    SchedulePtr schedule() const override { return program; }
    bool isProvisional() const override { return false; }
    QFuture<SchedulePtr> updateSchedule() override { return QtFuture::makeReadyFuture(program); }
    void initSchedule(const SchedulePtr &schedule) override { program = schedule; }
    void notifyListeners() override {}
};

class ProgramRoutineCardTest : public ScheduleCardsLinks {
protected:
    ScheduleCardsHost host;
    movara::test_support::FakePageUi ui;
    std::vector<std::string> starts;
    bool routineExists = true;

    void SetUp() override
    {
        ScheduleCardsLinks::SetUp();
        host.program = std::make_shared<SequentialSchedule>(scheduleCardsSchedule(
            {{"id", "s1"}, {"isStarted", true},
             {"phases", Json::array({{{"schedule", Json::array({{{"routineId", "r1"}, {"workoutId", "w0"}, {"dayId", "d0"}},
                                                               {{"routineId", "r1"}, {"dayId", "d1"}},
                                                               {{"routineId", "r1"}, {"dayId", "d2"}}})}}})}}));
        for (int64_t i = 0; i < 3; ++i) {
            auto &day = host.program->phases->front().schedule[static_cast<size_t>(i)];
            day.scheduleId = "s1";
            day.phaseIndex = 0;
            day.entryIndex = i;
        }
        host.program->currentPhaseIndex = 0;
        host.program->currentDayInCurrentPhase = 1;
        auto services = links.services();
        services.makeRoutinePageState = [this](RoutinePageState::Options options) {
            return std::make_unique<RoutinePageState>(routineServices(), std::move(options));
        };
        links.setServices(services);
    }

    RoutinePageState::Services routineServices()
    {
        RoutinePageState::Services s;
        s.ui = &ui;
        s.getRoutine = [this](const std::string &id, bool, bool) {
            if (!routineExists)
                return QtFuture::makeReadyFuture(RoutinePtr());
            auto routine = std::make_shared<Routine>(Routine::fromJson({{"id", id}, {"name", "Push Day"}}));
            routine->storedExercises = ExerciseRoutineList{};
            return QtFuture::makeReadyFuture(routine);
        };
        s.loadRoutineExercises = [](const RoutinePtr &routine) { return QtFuture::makeReadyFuture(routine); };
        s.getScheduleStatus = [this](const std::string &) { return QtFuture::makeReadyFuture(host.program); };
        s.fetchAndApplyPresetStatuses = [](Routine &, const std::optional<std::string> &, const QObject *) {
            return QtFuture::makeReadyFuture();
        };
        s.resetExerciseStatuses = [] {};
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.checkConnection = [] { return QtFuture::makeReadyFuture(true); };
        s.runningWorkout = [] { return RoutinePageState::RunningWorkout::none; };
        s.startWorkout = [this](Routine routine, const std::optional<std::string> &, const std::optional<SelectedScheduleEntry> &,
                                bool) {
            starts.push_back(routine.id);
            return QtFuture::makeReadyFuture(true);
        };
        s.logEvent = [](const std::string &, const Json &) {};
        s.reportCaughtException = [](const std::string &, const std::string &, bool) {};
        s.nowMs = [] { return int64_t{0}; };
        return s;
    }

    std::unique_ptr<ProgramRoutineCardViewModel> card(size_t dayIndex, bool next = false, ProgramDayHost *dayHost = nullptr)
    {
        auto vm = std::make_unique<ProgramRoutineCardViewModel>();
        vm->setRoutineId("r1");
        vm->setEntry(ScheduleDayRecord(host.program->phases->front().schedule[dayIndex]));
        vm->setIsNextWorkout(next);
        vm->setHost(dayHost ? dayHost : &host);
        vm->componentComplete();
        drainEvents();
        return vm;
    }
};

} // namespace

TEST_F(ProgramRoutineCardTest, MarksTodayAndTheNextWorkoutAndSelectsEveryDay)
{
    const auto done = card(0);
    const auto today = card(1, true);
    const auto next = card(2, true);
    EXPECT_EQ(done->mark(), ProgramRoutineCardViewModel::Done);
    EXPECT_TRUE(done->label().isEmpty());
    EXPECT_EQ(today->mark(), ProgramRoutineCardViewModel::StartButton);
    EXPECT_EQ(today->label(), "Today's Workout");
    EXPECT_EQ(next->mark(), ProgramRoutineCardViewModel::StartIcon);
    EXPECT_EQ(next->label(), "Next Workout");
    EXPECT_EQ(today->routine().name, "Push Day");
    EXPECT_FALSE(today->isMissingRoutine());

    done->select();
    ASSERT_EQ(host.selected.size(), 1u);
    EXPECT_EQ(host.selected[0].first, (DayPointer{0, 0}));
    EXPECT_EQ(host.selected[0].second, "r1");
    EXPECT_EQ(host.previews, 1);
}

TEST_F(ProgramRoutineCardTest, StartsTheWorkoutOnlyAfterTheUnsavedChangesQuestionIsConfirmed)
{
    const auto today = card(1);
    today->start();
    host.confirmation->addResult(false);
    host.confirmation->finish();
    drainEvents();
    EXPECT_TRUE(starts.empty()) << "a declined question starts nothing";

    today->start();
    host.confirmation->addResult(true);
    host.confirmation->finish();
    drainEvents();
    EXPECT_EQ(starts, std::vector<std::string>{"r1"});
}

TEST_F(ProgramRoutineCardTest, ARoutineThatCannotBeFoundLeavesAnEmptyBox)
{
    routineExists = false;
    EXPECT_TRUE(card(1)->isMissingRoutine());
}

TEST_F(ProgramRoutineCardTest, OnAProgramPageTheCardAsksAboutThePagesUnsavedEdits)
{
    movara::test_support::ProgramPageFakes fakes;
    auto program = std::make_shared<SequentialSchedule>(*host.program);
    program->uid = "me";
    auto page = fakes.make({.originalSchedule = program});
    int previews = 0;
    ProgramPageDayHost pageHost(*page, [&] { ++previews; });
    const auto today = card(1, false, &pageHost);

    today->select();
    EXPECT_EQ(page->selectedDay(), (DayPointer{1, 0}));
    EXPECT_EQ(page->selectedRoutineId(), "r1");
    EXPECT_EQ(previews, 1);

    page->schedule()->title = "Edited";
    page->notifyListeners();
    fakes.ui.presses = {""};
    today->start();
    drainEvents();
    EXPECT_TRUE(starts.empty()) << "leaving the question open starts nothing";
    EXPECT_EQ(fakes.ui.titles(), std::vector<std::string>{"<program.unsavedChangesDialog.title>"});

    fakes.ui.presses = {"<app.general.save>"};
    today->start();
    drainEvents();
    EXPECT_EQ(starts, std::vector<std::string>{"r1"});
    ASSERT_EQ(fakes.stores.size(), 1u);
    EXPECT_EQ(fakes.stores[0]->title, "Edited");
}
