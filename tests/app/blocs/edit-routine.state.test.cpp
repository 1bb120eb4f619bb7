#include "blocs/edit-routine.state.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "signed-in-fixture.h"
#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

#include <map>

using namespace movara;
using namespace movara::test_support;
using namespace std::chrono_literals;

namespace {

/// The editor's dialogs: each answers as the test set it up and is written down.
struct FakeEditorUi {
    std::vector<std::string> asked;
    std::optional<bool> unsavedAnswer;
    std::optional<bool> confirmAnswer = true;
    std::optional<bool> chooseAnswer;
    std::vector<std::string> errors;
    std::vector<std::string> successes;
    std::vector<std::pair<std::string, std::string>> renamed;
    int signIns = 0;
};

Json plan(const std::vector<Json> &exercises)
{
    Json list = Json::array();
    for (const Json &exercise : exercises)
        list.push_back(exercise);
    return list;
}

Json base(const std::string &id, const std::string &name, std::optional<std::string> presetId = {})
{
    Json j{{"type", "BASE_EXERCISE"}, {"id", id}, {"name", name}, {"sets", 3}};
    if (presetId)
        j["presetId"] = *presetId;
    return j;
}

/// The editors over the embedded back end: routines are stored documents read and written by the App's
/// routine cache; dialogs, presets and time are the test's.
class EditRoutineTest : public SignedInTest {
protected:
    FakeEditorUi ui;
    VirtualSingleShots time;
    std::map<std::string, std::shared_ptr<ExercisePreset>> presets;
    std::unique_ptr<RoutineState::Instance::Scope> routines;
    int tab = 0;
    bool formValid = true;
    int formValidations = 0;
    std::optional<RoutinePtr> closedWith;
    std::vector<RoutinePtr> written;
    std::optional<std::optional<Workout>> workoutClosedWith;

    void SetUp() override
    {
        SignedInTest::SetUp();
        RoutineState::Services s;
        s.backend = [] { return AppBackend::firestore; };
        s.favoriteRoutineIds = [] { return std::optional<std::vector<std::string>>(); };
        s.logEvent = [](const std::string &, const Json &) {};
        routines = std::make_unique<RoutineState::Instance::Scope>(std::make_unique<RoutineState>(std::move(s)));
    }

    void TearDown() override
    {
        routines.reset();
        SignedInTest::TearDown();
    }

    EditRoutineServices services()
    {
        EditRoutineServices s;
        s.userId = [] { return AuthState::instance().uid(); };
        s.userName = [] {
            const auto &user = AuthState::instance().user();
            return user ? user->username : std::nullopt;
        };
        s.isCoach = [] { return AuthState::instance().isCoach(); };
        s.nowMs = [] { return int64_t(1'700'000'000'000); };
        s.getRoutine = [](const std::string &id) { return RoutineState::instance().getRoutine(id, true, true); };
        s.editRoutine = [this](const RoutinePtr &routine, bool finalize) {
            written.push_back(routine);
            return RoutineState::instance().editRoutine(routine, finalize);
        };
        s.deleteRoutine = [](const std::string &id) { return RoutineState::instance().deleteRoutine(id); };
        s.fetchPreset = [this](const std::string &id) {
            const auto found = presets.find(id);
            return QtFuture::makeReadyFuture(found == presets.end() ? nullptr : found->second);
        };
        s.applyPreset = [](const BaseExerciseRoutine &exercise, const ExercisePreset &preset) {
            BaseExerciseRoutine applied = exercise;
            applied.name = preset.name;
            return ValuePtr<ExerciseRoutine>(std::move(applied));
        };
        s.signIn = [this] {
            ++ui.signIns;
            ui.asked.push_back("sign in");
            return QtFuture::makeReadyFuture(AuthState::instance().isSignedIn());
        };
        s.askUnsavedChanges = [this] {
            ui.asked.push_back("Save changes?");
            return QtFuture::makeReadyFuture(ui.unsavedAnswer);
        };
        s.confirm = [this](const QString &title, const QString &) {
            ui.asked.push_back(title.toStdString());
            return QtFuture::makeReadyFuture(ui.confirmAnswer);
        };
        s.inform = [this](const QString &title, const QString &, const QString &) {
            ui.asked.push_back(title.toStdString());
            return QtFuture::makeReadyFuture();
        };
        s.choose = [this](const QString &title, const QString &, const QString &, const QString &) {
            ui.asked.push_back(title.toStdString());
            return QtFuture::makeReadyFuture(ui.chooseAnswer);
        };
        s.showError = [this](const QString &message, const QString &) { ui.errors.push_back(message.toStdString()); };
        s.showSuccess = [this](const QString &message) { ui.successes.push_back(message.toStdString()); };
        s.replaceInConversationHistory = [this](const std::string &from, const std::string &to) {
            ui.renamed.push_back({from, to});
        };
        s.singleShot = time.singleShot();
        return s;
    }

    std::unique_ptr<EditRoutineState> editor(EditRoutineState::Options options)
    {
        auto state = std::make_unique<EditRoutineState>(services(), std::move(options));
        state->setForm({.currentTab = [this] { return tab; },
                        .setCurrentTab = [this](int index) { tab = index; },
                        .validate = [this] {
                            ++formValidations;
                            return formValid;
                        },
                        .save = {}});
        state->onClose = [this](RoutinePtr saved) { closedWith = std::move(saved); };
        return state;
    }

    std::unique_ptr<EditRoutineState> opened(const std::string &id, bool isDuplicating = false)
    {
        auto state = editor({.routineId = id, .routine = nullptr, .isDuplicating = isDuplicating, .shouldSaveRoutine = true});
        EXPECT_TRUE(waitUntil([&] { return !state->isLoading(); }));
        return state;
    }

    void storeRoutine(const std::string &id, const std::string &creator, Json exercises, Json extra = Json::object())
    {
        Json routine{{"id", id}, {"name", "Push Day"}, {"creatorUid", creator}, {"availability", "public"},
                     {"organizationId", "org1"}};
        routine.update(extra);
        serverSet("Routines/" + id, routine);
        serverSet("Routines/" + id + "/Exercises/Exercises", {{"exercises", exercises}});
    }

    EditorSaveResult saved(QFuture<EditorSaveResult> save) { return settled(std::move(save)); }

    /// The stored document, null when missing (a missing routine is refused like another's).
    Json stored(const std::string &path)
    {
        try {
            return SignedInTest::stored(path);
        } catch (const std::exception &) {
            return Json();
        }
    }
};

} // namespace

TEST_F(EditRoutineTest, AnOwnRoutineIsEditedInPlaceAndAnotherUsersBecomesAPrivateCopy)
{
    const std::string uid = signInMember("ann@example.com", {{"username", "Ann"}});
    storeRoutine("mine", uid, plan({base("e1", "Dip", "p1")}));
    storeRoutine("theirs", "bob", plan({base("e1", "Row")}), {{"assignedUserIds", {"carol"}}});

    auto own = opened("mine");
    EXPECT_TRUE(own->isEditingOwnRoutine());
    EXPECT_EQ(own->workoutRoutine()->id, "mine");
    own->workoutRoutine()->setName("Push Day B");
    EXPECT_EQ(saved(own->onSave()), EditorSaveResult::saved);
    EXPECT_EQ(stored("Routines/mine")["name"], "Push Day B");
    ASSERT_TRUE(closedWith && *closedWith);
    EXPECT_EQ((*closedWith)->id, "mine");

    struct Case { const char *id; bool duplicating; const char *originalCreator; };
    for (const Case &c : {Case{"theirs", false, "bob"}, Case{"mine", true, nullptr}}) {
        closedWith.reset();
        auto copy = opened(c.id, c.duplicating);
        const Routine &working = *copy->workoutRoutine();
        EXPECT_FALSE(copy->isEditingOwnRoutine()) << c.id;
        EXPECT_NE(working.id, c.id);
        EXPECT_EQ(working.id.size(), 36u);
        EXPECT_EQ(working.originalId, c.id);
        EXPECT_EQ(working.originalCreatorUid, c.originalCreator ? std::optional<std::string>(c.originalCreator) : uid);
        EXPECT_EQ(working.creatorUid, uid);
        EXPECT_EQ(working.creatorUsername, "Ann");
        EXPECT_EQ(working.availability, "private");
        EXPECT_EQ(working.localizedName().substr(working.localizedName().size() - 7), " - Copy");
        // Not a coach: the copy is assigned to its maker.
        EXPECT_EQ(working.assignedUserIds, std::vector<std::string>{uid});
        const std::string copyId = working.id;
        const Json sourceBefore = stored(std::string("Routines/") + c.id);
        EXPECT_EQ(saved(copy->onSave()), EditorSaveResult::saved);
        EXPECT_EQ(stored("Routines/" + copyId)["originalId"], c.id);
        EXPECT_EQ(stored(std::string("Routines/") + c.id), sourceBefore);
    }
    // Base exercises without a preset id got one; those with one kept it.
    auto again = opened("theirs");
    const auto *exercise = again->exercises().front().as<BaseExerciseRoutine>();
    ASSERT_TRUE(exercise && exercise->presetId);
    EXPECT_EQ(exercise->presetId->size(), 36u);
}

TEST_F(EditRoutineTest, ValidationSwitchesToTheTabThatShowsWhatIsMissing)
{
    signInMember("ann@example.com");
    struct Case { const char *name; const char *type; std::optional<int> rounds; bool withExercise; int startTab;
                  int expectedTab; bool formAskedLater; bool exerciseError; };
    for (const Case &c : {Case{"", "SETS_AND_REPS", {}, true, 1, 0, true, false},
                          Case{"Legs", "CIRCUIT", 0, true, 1, 0, true, false},
                          Case{"Legs", "CIRCUIT", {}, true, 1, 0, true, false},
                          Case{"Legs", "CIRCUIT", 1, false, 0, 1, false, true},
                          Case{"Legs", "SETS_AND_REPS", {}, false, 1, 1, false, true}}) {
        auto state = editor({});
        Routine &routine = *state->workoutRoutine();
        routine.setName(c.name);
        routine.workoutType = std::string(c.type) == "CIRCUIT" ? WorkoutType::CIRCUIT : WorkoutType::SETS_AND_REPS;
        if (c.rounds)
            routine.rounds = *c.rounds;
        if (c.withExercise)
            state->addExercise({BaseExerciseRoutine::fromJson(base("e1", "Dip")), {}});
        tab = c.startTab;
        formValidations = 0;
        EXPECT_FALSE(state->validateInput()) << c.name << c.type;
        EXPECT_EQ(tab, c.expectedTab) << c.name << c.type;
        EXPECT_FALSE(state->showExerciseError());
        time.advance(99ms);
        EXPECT_FALSE(state->showExerciseError());
        time.advance(1ms);
        EXPECT_EQ(state->showExerciseError(), c.exerciseError) << c.name << c.type;
        EXPECT_EQ(formValidations > 0, c.formAskedLater || c.startTab == 0) << c.name << c.type;
    }
    // On the general tab the form's own validators decide.
    auto state = editor({});
    state->workoutRoutine()->setName("Legs");
    state->addExercise({BaseExerciseRoutine::fromJson(base("e1", "Dip")), {}});
    tab = 0;
    formValid = false;
    EXPECT_FALSE(state->validateInput());
    formValid = true;
    EXPECT_TRUE(state->validateInput());
}

TEST_F(EditRoutineTest, SaveAsNewWritesTheEditedListUnderANewId)
{
    const std::string uid = signInMember("ann@example.com");
    storeRoutine("mine", uid, plan({base("e1", "Dip"), base("e2", "Row")}));
    auto state = opened("mine");
    std::swap(state->exercises()[0], state->exercises()[1]);
    EXPECT_EQ(saved(state->onSaveAsNew()), EditorSaveResult::saved);
    ASSERT_TRUE(closedWith && *closedWith);
    const std::string newId = (*closedWith)->id;
    EXPECT_NE(newId, "mine");
    EXPECT_EQ((*closedWith)->originalId, "mine");
    EXPECT_EQ((*closedWith)->userEdited, true);
    EXPECT_EQ(stored("Routines/" + newId + "/Exercises/Exercises")["exercises"][0]["id"], "e2");
    EXPECT_EQ(stored("Routines/mine/Exercises/Exercises")["exercises"][0]["id"], "e1");
}

TEST_F(EditRoutineTest, ADeleteIsRefusedWhileTheRoutineIsAssignedToSomebodyElse)
{
    const std::string uid = signInMember("ann@example.com");
    storeRoutine("shared", uid, plan({base("e1", "Dip")}), {{"assignedUserIds", {uid, "bob"}}});
    storeRoutine("own", uid, plan({base("e1", "Dip")}), {{"assignedUserIds", {uid}}});

    auto shared = opened("shared");
    settled(shared->onDeleteRoutine());
    EXPECT_EQ(ui.asked, std::vector<std::string>{"Cannot delete Routine"});
    EXPECT_FALSE(stored("Routines/shared").is_null());
    EXPECT_FALSE(closedWith);

    ui.asked.clear();
    auto own = opened("own");
    settled(own->onDeleteRoutine());
    EXPECT_EQ(ui.asked, std::vector<std::string>{"Delete Routine permanently?"});
    EXPECT_TRUE(stored("Routines/own").is_null());
    EXPECT_EQ(ui.successes, std::vector<std::string>{"Workout deleted"});
    ASSERT_TRUE(closedWith);
    EXPECT_FALSE(*closedWith);

    // The back end refuses another user's routine; the editor says so and stays.
    storeRoutine("foreign", "bob", plan({base("e1", "Dip")}));
    auto foreign = opened("foreign");
    closedWith.reset();
    foreign->workoutRoutine()->id = "foreign";
    EXPECT_FALSE(settled(foreign->deleteRoutine()));
    EXPECT_EQ(ui.errors, std::vector<std::string>{"Error deleting Routine"});
    EXPECT_FALSE(stored("Routines/foreign").is_null());
}

TEST_F(EditRoutineTest, LeavingAsksOnlyAfterAChangeAndStaysWhenTheSaveStoppedEarly)
{
    const std::string uid = signInMember("ann@example.com");
    storeRoutine("mine", uid, plan({base("e1", "Dip"), base("e2", "Row")}));
    EXPECT_TRUE(settled(opened("mine")->canPopScope()));
    EXPECT_TRUE(ui.asked.empty());

    struct Case { std::optional<bool> answer; bool emptyName; bool leaves; bool written; };
    for (const Case &c : {Case{std::nullopt, false, false, false}, Case{false, false, true, false},
                          Case{true, true, false, false}, Case{true, false, false, true}}) {
        closedWith.reset();
        ui.asked.clear();
        auto state = opened("mine");
        std::swap(state->exercises()[0], state->exercises()[1]);
        if (c.emptyName)
            state->workoutRoutine()->setName("");
        ui.unsavedAnswer = c.answer;
        tab = 1;
        EXPECT_EQ(settled(state->canPopScope()), c.leaves);
        EXPECT_EQ(ui.asked, std::vector<std::string>{"Save changes?"});
        // A save that went through closes the page itself, with the routine.
        EXPECT_EQ(closedWith.has_value(), c.written);
        EXPECT_EQ(stored("Routines/mine/Exercises/Exercises")["exercises"][0]["id"], c.written ? "e2" : "e1");
    }
}

TEST_F(EditRoutineTest, TheAssistantWorksOnAProvisionalRecordThatASaveFinalisesAndALeaveDrops)
{
    const std::string uid = signInMember("ann@example.com");
    storeRoutine("mine", uid, plan({base("e1", "Dip")}));
    auto state = opened("mine");
    const QString context = settled(state->assistantContext());
    EXPECT_TRUE(context.startsWith("User is currently editing the workout with id provisional-mine and name Push Day."));
    EXPECT_EQ(state->workoutRoutine()->id, "provisional-mine");
    EXPECT_FALSE(stored("Routines/provisional-mine").is_null());
    settled(state->assistantContext());
    EXPECT_EQ(ui.renamed, (std::vector<std::pair<std::string, std::string>>{{"mine", "provisional-mine"}}));

    // The assistant changed the provisional record; its reply brings the change into the editor.
    serverSet("Routines/provisional-mine/Exercises/Exercises", {{"exercises", plan({base("e1", "Dip"), base("e9", "Curl")})}});
    state->assistantReplied(false);
    drainEvents();
    EXPECT_EQ(state->exercises().size(), 1u);
    state->assistantReplied(true);
    ASSERT_TRUE(waitUntil([&] { return state->exercises().size() == 2; }));

    EXPECT_EQ(saved(state->onSave()), EditorSaveResult::saved);
    EXPECT_EQ(ui.renamed.back(), (std::pair<std::string, std::string>{"provisional-mine", "mine"}));
    ASSERT_TRUE(waitUntil([&] { return stored("Routines/provisional-mine").is_null(); }));
    EXPECT_EQ(stored("Routines/mine/Exercises/Exercises")["exercises"].size(), 2u);

    // A new routine the assistant touched and the user then left unchanged leaves no record behind.
    auto fresh = editor({});
    settled(fresh->assistantContext());
    const std::string provisional = fresh->workoutRoutine()->id;
    EXPECT_FALSE(stored("Routines/" + provisional).is_null());
    EXPECT_TRUE(settled(fresh->canPopScope()));
    EXPECT_TRUE(stored("Routines/" + provisional).is_null());
}

TEST_F(EditRoutineTest, RefreshingPresetsReplacesLinkedExercisesAndKeepsTheRest)
{
    const std::string uid = signInMember("ann@example.com");
    storeRoutine("mine", uid,
                 plan({base("e1", "Dip", "p1"), base("e2", "Row", "gone"),
                       {{"type", "SUPERSET_EXERCISE"}, {"id", "s1"}, {"name", "Pair"}, {"exercises", plan({base("m1", "Curl", "p1")})}}}));
    auto state = opened("mine");
    // Opening gave the exercise without a preset id one of its own, which names no stored preset.
    auto preset = std::make_shared<ExercisePreset>();
    preset->id = "p1";
    preset->name = "Ring Dip";
    presets["p1"] = preset;
    settled(state->refreshPresets());
    EXPECT_EQ(state->exercises()[0]->name, "Ring Dip");
    EXPECT_EQ(state->exercises()[1]->name, "Row");
    EXPECT_EQ(state->exercises()[2].as<SupersetExerciseRoutine>()->exercises[0]->name, "Ring Dip");
    EXPECT_EQ(state->workoutRoutine()->storedExercises->size(), 3u);
}

namespace {

Json logged(const std::string &id, const std::string &name, const char *type = "BASE_EXERCISE")
{
    return {{"type", type}, {"id", id}, {"name", name}, {"sets", Json::array({Json::object(), Json::object()})}};
}

Workout runningWorkout(Json exercises, Json extra = Json::object())
{
    Json j{{"id", "w1"}, {"name", "Push Day"}, {"routineId", "r1"}, {"currentExercise", 2}, {"exercises", exercises}};
    j.update(extra);
    return Workout::fromJson(j);
}

} // namespace

class EditWorkoutTest : public EditRoutineTest {
protected:
    std::unique_ptr<EditWorkoutState> editor(const Workout &workout) { return editor(workout, services()); }
    std::unique_ptr<EditWorkoutState> editor(const Workout &workout, EditRoutineServices s)
    {
        auto state = std::make_unique<EditWorkoutState>(std::move(s), workout);
        state->onClose = [this](std::optional<Workout> edited) { workoutClosedWith = std::move(edited); };
        return state;
    }
};

TEST_F(EditWorkoutTest, RemovingTheExerciseInPlayMovesItToTheNewLast)
{
    signInMember("ann@example.com");
    const Workout running = runningWorkout(Json::array({logged("a", "Dip"), logged("b", "Row"), logged("c", "Curl")}),
                                           {{"isGeneratedRoutine", true}});
    auto state = editor(running);
    state->exercises().pop_back();
    EXPECT_EQ(settled(state->onSave()), EditorSaveResult::saved);
    // A generated routine's workout is saved without the question.
    EXPECT_TRUE(ui.asked.empty());
    ASSERT_TRUE(workoutClosedWith && *workoutClosedWith);
    EXPECT_EQ((*workoutClosedWith)->currentExercise, 1);
    EXPECT_EQ((*workoutClosedWith)->storedExercises->size(), 2u);
    EXPECT_EQ(running.storedExercises->size(), 3u);

    // No exercises: refused, and the error shows a moment later.
    workoutClosedWith.reset();
    state->exercises().clear();
    EXPECT_EQ(settled(state->onSave()), EditorSaveResult::stopped);
    time.advance(100ms);
    EXPECT_TRUE(state->showExerciseError());
    EXPECT_FALSE(workoutClosedWith);
}

TEST_F(EditWorkoutTest, UpdatingAnotherUsersRoutineWritesAPrivateCopy)
{
    const std::string uid = signInMember("ann@example.com");
    storeRoutine("r1", "bob", plan({base("a", "Dip")}));
    auto state = editor(runningWorkout(Json::array({logged("a", "Dip"), logged("b", "Row")})));
    ui.chooseAnswer = true;
    EXPECT_EQ(settled(state->onSave()), EditorSaveResult::saved);
    EXPECT_EQ(ui.asked, std::vector<std::string>{"Safe changes for future workouts?"});
    ASSERT_EQ(ui.successes.size(), 1u);
    EXPECT_EQ(ui.successes[0], "Updated Push Day - Copy");
    EXPECT_EQ(stored("Routines/r1/Exercises/Exercises")["exercises"].size(), 1u);
    ASSERT_TRUE(workoutClosedWith && *workoutClosedWith);
    ASSERT_EQ(written.size(), 1u);
    const RoutinePtr copy = written[0];
    EXPECT_EQ(copy->originalId, "r1");
    EXPECT_EQ(copy->creatorUid, uid);
    EXPECT_EQ(copy->availability, "private");
    EXPECT_EQ(stored("Routines/" + copy->id + "/Exercises/Exercises")["exercises"].size(), 2u);
}

TEST_F(EditWorkoutTest, AnEmomAtTheTopLevelChangesOnlyTheWorkout)
{
    const std::string uid = signInMember("ann@example.com");
    storeRoutine("r1", uid, plan({base("a", "Dip")}));
    auto state = editor(runningWorkout(Json::array({logged("a", "Dip"), logged("e", "Minute", "EMOM_TYPE")})));
    ui.chooseAnswer = true;
    EXPECT_EQ(settled(state->onSave()), EditorSaveResult::saved);
    EXPECT_EQ(ui.errors, std::vector<std::string>{
                             "Could not update Routine, applying changes only to this Workout. (Unknown exercise type)"});
    EXPECT_EQ(stored("Routines/r1/Exercises/Exercises")["exercises"].size(), 1u);
    ASSERT_TRUE(workoutClosedWith && *workoutClosedWith);
    EXPECT_EQ((*workoutClosedWith)->storedExercises->size(), 2u);
}

TEST_F(EditWorkoutTest, SignedOutTheUpdateAsksToSignInAndThePageStays)
{
    // Nobody signed in reads no routine from the back end: this one comes from the cache.
    EditRoutineServices s = services();
    s.getRoutine = [](const std::string &) {
        return QtFuture::makeReadyFuture(std::make_shared<Routine>(
            Routine::fromJson({{"id", "r1"}, {"name", "Push Day"}, {"creatorUid", "bob"}, {"exercises", Json::array()}})));
    };
    auto state = editor(runningWorkout(Json::array({logged("a", "Dip")})), std::move(s));
    ui.chooseAnswer = true;
    EXPECT_EQ(settled(state->onSave()), EditorSaveResult::stopped);
    EXPECT_EQ(ui.signIns, 1);
    EXPECT_FALSE(workoutClosedWith);
}

TEST_F(EditWorkoutTest, LeavingAfterAReorderAsksAndKeepsTheRunningOrder)
{
    signInMember("ann@example.com");
    const Workout running = runningWorkout(Json::array({logged("a", "Dip"), logged("b", "Row")}));
    auto state = editor(running);
    EXPECT_TRUE(settled(state->canPopScope()));
    EXPECT_TRUE(ui.asked.empty());
    std::swap(state->exercises()[0], state->exercises()[1]);
    for (const std::optional<bool> answer : {std::optional<bool>(), std::optional<bool>(false), std::optional<bool>(true)}) {
        ui.asked.clear();
        ui.confirmAnswer = answer;
        EXPECT_EQ(settled(state->canPopScope()), answer == true);
        EXPECT_EQ(ui.asked, std::vector<std::string>{"Return without saving?"});
    }
    EXPECT_EQ((*running.storedExercises)[0]->id, "a");
    EXPECT_FALSE(workoutClosedWith);
}
