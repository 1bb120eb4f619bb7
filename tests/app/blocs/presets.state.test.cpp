#include "blocs/presets.state.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

/// A back end whose reads wait until the test answers them, in any order.
struct HeldPresetReads {
    struct Read {
        std::string id;
        std::shared_ptr<QPromise<std::optional<ExercisePreset>>> answer;
    };
    std::vector<Read> reads;

    PresetState::Fetch fetch()
    {
        return [this](const std::string &id) {
            auto answer = std::make_shared<QPromise<std::optional<ExercisePreset>>>();
            answer->start();
            reads.push_back(Read{id, answer});
            return answer->future();
        };
    }
    std::vector<std::string> ids() const
    {
        std::vector<std::string> ids;
        for (const Read &read : reads)
            ids.push_back(read.id);
        return ids;
    }
    void answer(size_t index, std::optional<std::string> name = std::nullopt)
    {
        auto &promise = *reads.at(index).answer;
        if (name)
            promise.addResult(ExercisePreset::fromJson(Json{{"id", reads[index].id}, {"name", *name}}));
        else
            promise.addResult(std::optional<ExercisePreset>());
        promise.finish();
        drainEvents();
    }
    void fail(size_t index)
    {
        auto &promise = *reads.at(index).answer;
        promise.setException(std::make_exception_ptr(std::runtime_error("offline")));
        promise.finish();
        drainEvents();
    }
};

std::vector<std::string> presetStateIds(int from, int to)
{
    std::vector<std::string> ids;
    for (int i = from; i < to; ++i)
        ids.push_back("p" + std::to_string(i));
    return ids;
}

TEST(PresetState, RunsAtMostSixReadsAndStartsTheWaitingOnesInRequestOrder)
{
    HeldPresetReads backEnd;
    PresetState presets(backEnd.fetch());
    std::vector<QFuture<std::shared_ptr<ExercisePreset>>> asked;
    for (const std::string &id : presetStateIds(0, 20))
        asked.push_back(presets.getPreset(id));
    EXPECT_EQ(backEnd.ids(), presetStateIds(0, 6));
    EXPECT_EQ(presets.activeFetches(), 6);

    backEnd.answer(2, "Dip");
    EXPECT_EQ(backEnd.ids(), presetStateIds(0, 7)) << "one answer frees one slot";
    ASSERT_TRUE(asked[2].isFinished());
    EXPECT_EQ(asked[2].result()->name, "Dip");

    // A failed read gives its slot back too, and its callers get the failure.
    backEnd.fail(0);
    EXPECT_EQ(backEnd.ids(), presetStateIds(0, 8));
    ASSERT_TRUE(asked[0].isFinished());
    EXPECT_THROW(asked[0].result(), std::runtime_error);
    EXPECT_EQ(presets.activeFetches(), 6);

    // Every answer starts the next waiting read, so the list grows while it is answered.
    for (size_t i = 0; i < backEnd.reads.size(); ++i)
        if (!backEnd.reads[i].answer->future().isFinished())
            backEnd.answer(i, "any");
    EXPECT_EQ(backEnd.ids(), presetStateIds(0, 20)) << "each id read once, in request order";
    EXPECT_EQ(presets.activeFetches(), 0);
}

TEST(PresetState, CallersOfOneIdShareOneReadAndOnePreset)
{
    HeldPresetReads backEnd;
    PresetState presets(backEnd.fetch());
    auto first = presets.getPreset("dip");
    auto second = presets.getPreset("dip");
    auto third = presets.getPreset("dip");
    EXPECT_EQ(presets.getCachedPreset("dip"), nullptr) << "nothing cached while the read runs";
    ASSERT_EQ(backEnd.ids(), std::vector<std::string>{"dip"});
    backEnd.answer(0, "Ring Dip");
    ASSERT_TRUE(first.isFinished() && second.isFinished() && third.isFinished());
    EXPECT_EQ(first.result(), second.result());
    EXPECT_EQ(first.result(), third.result());
    EXPECT_EQ(presets.getCachedPreset("dip"), first.result()) << "the cached object is the one every reader holds";

    auto later = presets.getPreset("dip");
    ASSERT_TRUE(later.isFinished()) << "answered from the cache";
    EXPECT_EQ(later.result(), first.result());
    EXPECT_EQ(backEnd.reads.size(), 1u);
}

TEST(PresetState, AMissingPresetIsNotRememberedAndOverwritingReadsAnew)
{
    HeldPresetReads backEnd;
    PresetState presets(backEnd.fetch());
    auto missing = presets.getPreset("gone");
    backEnd.answer(0);
    ASSERT_TRUE(missing.isFinished());
    EXPECT_EQ(missing.result(), nullptr);
    presets.getPreset("gone");
    EXPECT_EQ(backEnd.reads.size(), 2u) << "asked again";
    backEnd.answer(1);

    auto cached = presets.getPreset("dip");
    backEnd.answer(2, "Old");
    const auto old = cached.result();
    auto fresh = presets.getPreset("dip", true);
    EXPECT_EQ(presets.getCachedPreset("dip"), nullptr) << "no stale copy while the new read runs";
    // A plain request meanwhile joins the new read rather than the dropped copy.
    auto joined = presets.getPreset("dip");
    ASSERT_EQ(backEnd.reads.size(), 4u);
    backEnd.answer(3, "New");
    EXPECT_NE(fresh.result(), old);
    EXPECT_EQ(fresh.result()->name, "New");
    EXPECT_EQ(joined.result(), fresh.result());
    EXPECT_EQ(presets.getCachedPreset("dip"), fresh.result());

    // Overwriting with nothing found leaves the id uncached.
    auto emptied = presets.getPreset("dip", true);
    backEnd.answer(4);
    EXPECT_EQ(emptied.result(), nullptr);
    EXPECT_EQ(presets.getCachedPreset("dip"), nullptr);
}

TEST(PresetState, AnOverwritingReadDoesNotStrandTheCallersOfTheReadItReplaced)
{
    HeldPresetReads backEnd;
    PresetState presets(backEnd.fetch());
    auto early = presets.getPreset("dip");
    auto overwriting = presets.getPreset("dip", true);
    ASSERT_EQ(backEnd.reads.size(), 2u) << "an overwriting request never joins";
    backEnd.answer(1, "New");
    backEnd.answer(0, "Old");
    ASSERT_TRUE(early.isFinished());
    EXPECT_EQ(early.result()->name, "Old");
    EXPECT_EQ(overwriting.result()->name, "New");
}

TEST(PresetState, ASlotFreedWhileRequestsKeepComingIsHandedOnNeverShared)
{
    HeldPresetReads backEnd;
    PresetState presets(backEnd.fetch());
    size_t answered = 0, mostRunning = 0;
    const auto running = [&] { return backEnd.reads.size() - answered; };
    for (const std::string &id : presetStateIds(0, 20))
        presets.getPreset(id);
    EXPECT_EQ(backEnd.reads.size(), 6u);
    // Each answer's callers ask for two more presets at once, before the freed slot's waiter has run further.
    int next = 20;
    for (size_t i = 0; i < backEnd.reads.size() && i < 40; ++i) {
        presets.getPreset(backEnd.reads[i].id).then([&](std::shared_ptr<ExercisePreset>) {
            presets.getPreset("q" + std::to_string(next++));
            presets.getPreset("q" + std::to_string(next++));
            mostRunning = std::max(mostRunning, running());
        });
        ++answered;
        backEnd.answer(i, "any");
        mostRunning = std::max(mostRunning, running());
        EXPECT_LE(presets.activeFetches(), PresetState::kMaxConcurrentFetches);
    }
    EXPECT_EQ(mostRunning, 6u);
    EXPECT_EQ(running(), 6u);
    // Answer what is still out while the cache and the counters above still live.
    for (size_t i = answered; i < backEnd.reads.size(); ++i)
        backEnd.answer(i, "any");
}

/// A back end that also reads several presets in one request, held until the test answers it.
struct HeldSeveralReads : HeldPresetReads {
    struct Request {
        std::vector<std::string> ids;
        std::shared_ptr<QPromise<std::vector<ExercisePreset>>> answer;
    };
    std::vector<Request> requests;

    PresetState::Services services()
    {
        return PresetState::Services{
            .fetchPreset = fetch(),
            .fetchPresetsByAbility = {},
            .pushPreset = {},
            .deletePreset = {},
            .logEvent = {},
            .fetchPresets =
                [this](const std::vector<std::string> &ids) {
                    auto answer = std::make_shared<QPromise<std::vector<ExercisePreset>>>();
                    answer->start();
                    requests.push_back(Request{ids, answer});
                    return answer->future();
                },
        };
    }
    /// Answers the request with the presets of the ids named, in reverse, as a back end may.
    void answerSeveral(size_t index, const std::vector<std::string> &found)
    {
        std::vector<ExercisePreset> presets;
        for (auto id = found.rbegin(); id != found.rend(); ++id)
            presets.push_back(ExercisePreset::fromJson(Json{{"id", *id}, {"name", "Named " + *id}}));
        requests.at(index).answer->addResult(presets);
        requests.at(index).answer->finish();
        drainEvents();
    }
};

TEST(PresetState, PresetsAskedForTogetherComeInOneRequest)
{
    HeldSeveralReads backEnd;
    PresetState presets(backEnd.services());
    presets.getPreset("cached");
    backEnd.answer(0, "Cached");
    auto running = presets.getPreset("running");

    auto asked = presets.getPresets({"cached", "running", "a", "b", "gone", "a"});
    ASSERT_EQ(asked.size(), 6u);
    ASSERT_EQ(backEnd.requests.size(), 1u);
    EXPECT_EQ(backEnd.requests[0].ids, (std::vector<std::string>{"a", "b", "gone"})) << "only what is neither held nor on its way";
    EXPECT_EQ(backEnd.ids(), (std::vector<std::string>{"cached", "running"})) << "no single read for the others";
    EXPECT_EQ(presets.activeFetches(), 2) << "the request holds one slot";
    ASSERT_TRUE(asked[0].isFinished());
    EXPECT_EQ(asked[0].result(), presets.getCachedPreset("cached"));

    backEnd.answerSeveral(0, {"a", "b"});
    EXPECT_EQ(presets.activeFetches(), 1);
    ASSERT_TRUE(asked[2].isFinished() && asked[3].isFinished() && asked[4].isFinished() && asked[5].isFinished());
    EXPECT_EQ(asked[2].result()->name, "Named a");
    EXPECT_EQ(asked[3].result()->name, "Named b");
    EXPECT_EQ(asked[4].result(), nullptr) << "missing from the answer is missing, not a failure";
    EXPECT_EQ(asked[5].result(), asked[2].result());
    EXPECT_EQ(presets.getCachedPreset("b"), asked[3].result());
    EXPECT_EQ(presets.getCachedPreset("gone"), nullptr);

    EXPECT_FALSE(asked[1].isFinished()) << "joined the read already running";
    backEnd.answer(1, "Running");
    ASSERT_TRUE(asked[1].isFinished());
    EXPECT_EQ(asked[1].result(), running.result());
    EXPECT_EQ(presets.activeFetches(), 0);
}

TEST(PresetState, AFailedRequestOfSeveralFailsEachOfItsCallersAndLongListsGoInParts)
{
    HeldSeveralReads backEnd;
    PresetState presets(backEnd.services());
    const std::vector<std::string> ids = presetStateIds(0, int(PresetState::kMaxPresetsPerFetch) * 2 + 5);
    auto asked = presets.getPresets(ids);
    ASSERT_EQ(backEnd.requests.size(), 3u);
    EXPECT_EQ(backEnd.requests[0].ids, presetStateIds(0, int(PresetState::kMaxPresetsPerFetch)));
    EXPECT_EQ(backEnd.requests[2].ids.size(), 5u);
    EXPECT_TRUE(backEnd.reads.empty());

    backEnd.requests[0].answer->setException(std::make_exception_ptr(std::runtime_error("offline")));
    backEnd.requests[0].answer->finish();
    drainEvents();
    for (size_t i = 0; i < PresetState::kMaxPresetsPerFetch; ++i) {
        ASSERT_TRUE(asked[i].isFinished());
        EXPECT_THROW(asked[i].result(), std::runtime_error);
    }
    EXPECT_FALSE(asked[PresetState::kMaxPresetsPerFetch].isFinished());
    EXPECT_EQ(presets.activeFetches(), 2);
    // A failed id is asked again next time.
    presets.getPresets({"p0"});
    EXPECT_EQ(backEnd.ids(), std::vector<std::string>{"p0"});
    backEnd.answer(0, "Again");
    backEnd.answerSeveral(1, {});
    backEnd.answerSeveral(2, {});
    EXPECT_EQ(presets.activeFetches(), 0);
}

/// The write side of the back end: pushes and deletes answered at once, or failing when told to.
struct PresetWrites {
    std::vector<ExercisePreset> pushed;
    std::vector<std::string> deleted;
    std::vector<std::pair<std::string, Json>> events;
    bool failing = false;

    PresetState::Services services(PresetState::Fetch fetch = {})
    {
        return PresetState::Services{
            .fetchPreset = std::move(fetch),
            .fetchPresetsByAbility = {},
            .pushPreset =
                [this](const ExercisePreset &preset) {
                    pushed.push_back(preset);
                    return failing ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("offline")))
                                   : QtFuture::makeReadyFuture();
                },
            .deletePreset =
                [this](const std::string &id) {
                    deleted.push_back(id);
                    return failing ? QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("offline")))
                                   : QtFuture::makeReadyFuture();
                },
            .logEvent = [this](const std::string &name, const Json &properties) { events.emplace_back(name, properties); },
        };
    }
};

std::vector<std::string> presetStateIdsOf(const PresetState::Presets &presets)
{
    std::vector<std::string> ids;
    for (const auto &preset : presets)
        ids.push_back(preset->id);
    return ids;
}

TEST(PresetState, FinalisingAProvisionalPresetSavesItUnderItsFinalIdAndDeletesTheCopy)
{
    PresetWrites backEnd;
    PresetState presets(backEnd.services());
    presets.addPresetLocally(ExercisePreset::fromJson(Json{{"id", "provisional-X"}, {"name", "Dip"}}));
    ASSERT_TRUE(presets.getCachedPreset("provisional-X"));
    EXPECT_EQ(presets.getCachedPreset("provisional-X")->isProvisional, true);
    EXPECT_TRUE(backEnd.pushed.empty()) << "a local preset is not written";

    ExercisePreset edited = *presets.getCachedPreset("provisional-X");
    edited.organizationId = "org1";
    auto saved = presets.addOrUpdatePreset(edited, true);
    movara::test_support::drainEvents();
    ASSERT_TRUE(saved.isFinished());
    EXPECT_EQ(saved.result()->id, "X");
    ASSERT_EQ(backEnd.pushed.size(), 1u);
    EXPECT_EQ(backEnd.pushed[0].id, "X");
    EXPECT_EQ(backEnd.pushed[0].isProvisional, false);
    EXPECT_EQ(backEnd.deleted, std::vector<std::string>{"provisional-X"});
    EXPECT_EQ(presets.getCachedPreset("X"), saved.result());
    EXPECT_EQ(presets.getCachedPreset("provisional-X"), nullptr);
    ASSERT_TRUE(presets.presetsSubject().value());
    EXPECT_EQ(presetStateIdsOf(*presets.presetsSubject().value()), std::vector<std::string>{"X"});
    ASSERT_EQ(backEnd.events.size(), 1u);
    EXPECT_EQ(backEnd.events[0].first, "exercise_preset_saved");
    EXPECT_EQ(backEnd.events[0].second, (Json{{"preset_id", "X"}, {"preset_name", "Dip"}, {"organization_id", "org1"}}));

    // Saving without finalising keeps the id and deletes nothing; no organisation is told as "null".
    auto again = presets.addOrUpdatePreset(ExercisePreset::fromJson(Json{{"id", "provisional-Y"}, {"name", "Row"}}));
    movara::test_support::drainEvents();
    EXPECT_EQ(again.result()->id, "provisional-Y");
    EXPECT_EQ(backEnd.deleted.size(), 1u);
    EXPECT_EQ(backEnd.events.back().second["organization_id"], "null");
    EXPECT_EQ(presetStateIdsOf(*presets.presetsSubject().value()), (std::vector<std::string>{"X", "provisional-Y"}));
}

TEST(PresetState, AFailedWriteOrDeleteLeavesTheCacheAsItWas)
{
    PresetWrites backEnd;
    PresetState presets(backEnd.services());
    presets.addOrUpdatePreset(ExercisePreset::fromJson(Json{{"id", "p1"}, {"name", "Dip"}}));
    movara::test_support::drainEvents();
    const auto kept = presets.getCachedPreset("p1");
    ASSERT_TRUE(kept);
    const size_t published = presets.presetsSubject().value()->size();

    backEnd.failing = true;
    auto write = presets.addOrUpdatePreset(ExercisePreset::fromJson(Json{{"id", "p1"}, {"name", "Ring Dip"}}));
    auto newOne = presets.addOrUpdatePreset(ExercisePreset::fromJson(Json{{"id", "p2"}, {"name", "Row"}}));
    auto removal = presets.deletePreset("p1");
    movara::test_support::drainEvents();
    for (auto *failed : {&write, &newOne})
        EXPECT_THROW(failed->result(), std::runtime_error);
    EXPECT_THROW(removal.waitForFinished(), std::runtime_error);
    EXPECT_EQ(presets.getCachedPreset("p1"), kept);
    EXPECT_EQ(kept->name, "Dip");
    EXPECT_EQ(presets.getCachedPreset("p2"), nullptr);
    EXPECT_EQ(presets.presetsSubject().value()->size(), published);
    EXPECT_EQ(backEnd.events.size(), 1u) << "only the save that landed is told";

    backEnd.failing = false;
    presets.deletePreset("p1");
    movara::test_support::drainEvents();
    EXPECT_EQ(presets.getCachedPreset("p1"), nullptr);
    EXPECT_TRUE(presets.presetsSubject().value()->empty());
}

TEST(PresetState, AnAbilityWithoutPresetsHasNone)
{
    std::optional<std::vector<ExercisePreset>> answer;
    PresetState::Services services{.fetchPresetsByAbility = [&answer](const std::string &) { return QtFuture::makeReadyFuture(answer); }};
    PresetState presets(std::move(services));
    for (const auto &none : {std::optional<std::vector<ExercisePreset>>(), std::optional(std::vector<ExercisePreset>{})}) {
        answer = none;
        auto found = presets.fetchPresetsForAbility("legs");
        movara::test_support::drainEvents();
        EXPECT_EQ(found.result(), std::nullopt);
    }
    answer = std::vector<ExercisePreset>{ExercisePreset::fromJson(Json{{"id", "p1"}, {"name", "Squat"}})};
    auto found = presets.fetchPresetsForAbility("legs");
    movara::test_support::drainEvents();
    ASSERT_TRUE(found.result());
    EXPECT_EQ(found.result()->at(0).id, "p1");
    EXPECT_EQ(presets.getCachedPreset("p1"), nullptr) << "not cached";
}

} // namespace
