// The preset editor's working copy: opening, the copy rule, saving, save-as-new, deleting, leaving and the
// assistant's provisional record, over a store that answers at once.
#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-page.view-model.h"

#include "components/pages/ai-assistant-page/assistant-page-context.h"
#include "models/chat-message.model.h"

#include "app/auto_router/router-fixture.h"
#include "auto_router/app-routes.h"
#include "auto_router/root-router.h"
#include "auto_router/routed-page.h"
#include "auto_router/stack-router.h"
#include "components/pages/edit-exercise-preset-page/edit-exercise-preset-pages.h"

#include "components/shared/media/single-file-input.view-model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

class PresetEditorPage : public ::testing::Test {
protected:
    movara::test::EnglishRecordTexts texts;
    std::map<std::string, ExercisePreset> store;
    std::vector<std::string> writes;
    std::vector<std::pair<std::string, std::string>> historyReplacements;
    std::vector<QString> errors, busy, successes;
    std::optional<std::optional<ExercisePreset>> closed;
    std::optional<bool> unsavedAnswer;
    std::optional<bool> confirmAnswer = true;
    int unsavedAsked = 0;
    int notSignedIn = 0;
    bool failUpload = false;
    bool failStore = false;
    bool failDelete = false;
    bool coach = true;

    void SetUp() override
    {
        texts.fakes.user = "me";
        texts.fakes.organization = "org1";
    }

    EditExercisePresetPageServices services()
    {
        EditExercisePresetPageServices s;
        s.getPreset = [this](const std::string &id) {
            const auto found = store.find(id);
            return QtFuture::makeReadyFuture(found == store.end() ? std::shared_ptr<ExercisePreset>()
                                                                  : std::make_shared<ExercisePreset>(found->second));
        };
        s.addOrUpdatePreset = [this](const ExercisePreset &preset, bool finalize) {
            if (failStore)
                return QtFuture::makeExceptionalFuture<std::shared_ptr<ExercisePreset>>(
                    std::make_exception_ptr(std::runtime_error("store")));
            ExercisePreset stored = preset;
            if (finalize && stored.id.rfind("provisional-", 0) == 0) {
                store.erase(stored.id);
                stored.id = stored.id.substr(12);
            }
            if (finalize)
                stored.isProvisional = false;
            writes.push_back(stored.id);
            store[stored.id] = stored;
            return QtFuture::makeReadyFuture(std::make_shared<ExercisePreset>(stored));
        };
        s.deletePreset = [this](const std::string &id) {
            if (failDelete)
                return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("delete")));
            store.erase(id);
            return QtFuture::makeReadyFuture();
        };
        s.uploadPreviews = [this](std::shared_ptr<ExercisePreset>, std::function<void(double)> progress) {
            progress(1);
            if (failUpload)
                return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(std::runtime_error("upload")));
            return QtFuture::makeReadyFuture();
        };
        s.userId = [this] { return texts.fakes.user; };
        s.isCoach = [this] { return coach; };
        s.isDevUser = [] { return false; };
        s.askUnsavedChanges = [this] {
            ++unsavedAsked;
            return QtFuture::makeReadyFuture(unsavedAnswer);
        };
        s.confirm = [this](const QString &, const QString &) { return QtFuture::makeReadyFuture(confirmAnswer); };
        s.showBusy = [this](const QString &message, bool) {
            busy.push_back(message);
            return EditExercisePresetPageServices::Busy{[](double) {}, [] {}};
        };
        s.showError = [this](const QString &message) { errors.push_back(message); };
        s.showNotSignedIn = [this] { ++notSignedIn; };
        s.showSuccess = [this](const QString &message) { successes.push_back(message); };
        s.close = [this](std::optional<ExercisePreset> result) { closed = std::move(result); };
        s.replaceInConversationHistory = [this](const std::string &from, const std::string &to) {
            historyReplacements.emplace_back(from, to);
        };
        return s;
    }

    std::unique_ptr<EditExercisePresetPageViewModel> open(EditExercisePresetPageOptions options = {})
    {
        auto page = std::make_unique<EditExercisePresetPageViewModel>(services(), std::move(options));
        drainEvents();
        return page;
    }

    static ExercisePreset presetBy(const std::string &creator, const std::string &id = "p1")
    {
        return ExercisePreset::fromJson({{"id", id}, {"presetId", "cat-" + id}, {"name", "Ring Row"}, {"createdBy", creator},
                                         {"availability", "public"}, {"assignedUserIds", {"u1"}}, {"isDefault", true}});
    }

    EditExercisePresetPageOptions editing(const ExercisePreset &preset, bool duplicating = false)
    {
        EditExercisePresetPageOptions options;
        options.initialPreset = std::make_shared<const ExercisePreset>(preset);
        options.isDuplicating = duplicating;
        return options;
    }
};

TEST_F(PresetEditorPage, ANewPresetIsBlankPrivateAndTheUsersOwn)
{
    auto page = open();
    EXPECT_FALSE(page->isLoading());
    const ExercisePreset &preset = page->preset();
    EXPECT_FALSE(preset.id.empty());
    EXPECT_TRUE(preset.presetId.has_value());
    EXPECT_EQ(preset.name, "");
    EXPECT_EQ(preset.createdBy, "me");
    EXPECT_EQ(preset.organizationId, "org1");
    EXPECT_EQ(preset.availability, "private");
    EXPECT_EQ(preset.isWeighted, false);
    EXPECT_TRUE(preset.exerciseTimings.has_value());
    EXPECT_NE(page->progressions(), nullptr);
    EXPECT_TRUE(page->showAvailability());

    // Leaving a new preset always asks, even untouched; Discard stores nothing.
    unsavedAnswer = false;
    page->leave();
    drainEvents();
    EXPECT_EQ(unsavedAsked, 1);
    ASSERT_TRUE(closed.has_value());
    EXPECT_FALSE(closed->has_value());
    EXPECT_TRUE(store.empty());
}

struct CopyCase {
    const char *name;
    const char *creator;
    bool duplicating;
    bool copied;
};

class PresetEditorCopyRule : public PresetEditorPage, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(PresetEditorCopyRule, AnotherUsersOrADuplicatedPresetBecomesTheUsersOwnCopy)
{
    const CopyCase &c = GetParam();
    const ExercisePreset source = presetBy(c.creator);
    store["p1"] = source;
    auto page = open(editing(source, c.duplicating));
    const ExercisePreset &working = page->preset();
    EXPECT_EQ(working.presetId, "cat-p1");
    EXPECT_EQ(working.createdBy, "me");
    EXPECT_EQ(working.availability, "public");
    EXPECT_EQ(working.isDefault, true);
    if (c.copied) {
        EXPECT_NE(working.id, "p1");
        EXPECT_EQ(working.name, "Ring Row - Copy");
    } else {
        EXPECT_EQ(working.id, "p1");
        EXPECT_EQ(working.name, "Ring Row");
    }
    page->onSave();
    drainEvents();
    ASSERT_TRUE(closed.has_value());
    EXPECT_FALSE(closed->has_value());
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0], working.id);
    EXPECT_EQ(store.at("p1").name, c.copied ? "Ring Row" : "Ring Row");
    EXPECT_EQ(store.at("p1").createdBy, c.copied ? std::optional<std::string>(c.creator) : std::optional<std::string>("me"));
    EXPECT_EQ(store.size(), c.copied ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(, PresetEditorCopyRule, ::testing::Values(
    CopyCase{"OwnPreset", "me", false, false},
    CopyCase{"AnotherUsersPreset", "someone", false, true},
    CopyCase{"OwnPresetDuplicated", "me", true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PresetEditorPage, TheStoredVersionIsEditedAndAMissingOneFallsBackToTheGivenPreset)
{
    ExercisePreset stored = presetBy("me");
    stored.name = "Ring Row (stored)";
    store["p1"] = stored;
    auto page = open(editing(presetBy("me")));
    EXPECT_EQ(page->preset().name, "Ring Row (stored)");
    auto fallback = open(editing(presetBy("me", "p9")));
    EXPECT_EQ(fallback->preset().name, "Ring Row");
}

TEST_F(PresetEditorPage, SaveAsNewMakesAFreshPrivatePreset)
{
    auto page = open(editing(presetBy("someone")));
    const std::string copyId = page->preset().id;
    page->onSaveAsNew();
    drainEvents();
    const ExercisePreset &saved = page->preset();
    EXPECT_NE(saved.id, copyId);
    EXPECT_NE(saved.presetId, "cat-p1");
    EXPECT_EQ(saved.name, "Ring Row - Copy - Copy");
    EXPECT_EQ(page->name(), "Ring Row - Copy - Copy");
    EXPECT_EQ(saved.availability, "private");
    EXPECT_EQ(saved.assignedUserIds, std::vector<std::string>{});
    EXPECT_EQ(saved.isDefault, false);
    EXPECT_EQ(saved.isProvisional, false);
    EXPECT_EQ(saved.createdAt, texts.fakes.now);
    EXPECT_EQ(writes, std::vector<std::string>{saved.id});
    EXPECT_TRUE(closed.has_value());
}

TEST_F(PresetEditorPage, AProgressionIsHandedBackAndNeverStored)
{
    ExercisePreset level = presetBy("someone", "l1");
    store["l1"] = presetBy("someone", "l1");
    store["l1"].name = "stored, not to be read";
    EditExercisePresetPageOptions options = editing(level);
    options.updateOnSave = false;
    options.isProgression = true;

    auto page = open(options);
    EXPECT_EQ(page->preset().id, "l1");
    EXPECT_EQ(page->preset().name, "Ring Row");
    EXPECT_EQ(page->progressions(), nullptr);
    page->setName("Ring Row Easy");
    page->onSave();
    ASSERT_TRUE(closed.has_value() && closed->has_value());
    EXPECT_EQ((*closed)->name, "Ring Row Easy");
    EXPECT_TRUE(writes.empty());

    // Save in the unsaved-changes question follows the done button.
    closed.reset();
    auto leaving = open(options);
    leaving->setName("Ring Row Hard");
    unsavedAnswer = true;
    leaving->leave();
    drainEvents();
    EXPECT_EQ(unsavedAsked, 1);
    ASSERT_TRUE(closed.has_value() && closed->has_value());
    EXPECT_EQ((*closed)->name, "Ring Row Hard");
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(busy.empty());
}

TEST_F(PresetEditorPage, RemovingThePreviewClearsTheLegacyFields)
{
    ExercisePreset preset = ExercisePreset::fromJson({{"id", "p1"}, {"name", "Dip"}, {"createdBy", "me"},
                                                      {"previewUrl", "https://cdn/dip.jpg"}, {"previewType", "image"},
                                                      {"thumbnailUrl", "https://cdn/dip-thumb.jpg"}});
    auto page = open(editing(preset));
    ASSERT_TRUE(page->preview()->hasAttachment());
    page->preview()->remove();
    drainEvents();
    EXPECT_FALSE(page->preset().attachment.has_value());
    EXPECT_FALSE(page->preset().previewUrl.has_value());
    EXPECT_FALSE(page->preset().previewType.has_value());
    EXPECT_FALSE(page->preset().thumbnailUrl.has_value());
    EXPECT_FALSE(page->preview()->hasAttachment());
}

struct FailureCase {
    const char *name;
    bool upload;
    bool store;
};

class PresetEditorSaveFailure : public PresetEditorPage, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PresetEditorSaveFailure, ShowsTheErrorStoresNothingAndStays)
{
    failUpload = GetParam().upload;
    failStore = GetParam().store;
    auto page = open(editing(presetBy("me")));
    page->setName("Ring Row 2");
    page->onSave();
    drainEvents();
    EXPECT_EQ(errors, std::vector<QString>{"Failed to upload exercise preview"});
    EXPECT_TRUE(writes.empty());
    EXPECT_FALSE(closed.has_value());
    // The same when the question's Save runs it.
    unsavedAnswer = true;
    page->leave();
    drainEvents();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(closed.has_value());
}

INSTANTIATE_TEST_SUITE_P(, PresetEditorSaveFailure, ::testing::Values(FailureCase{"Upload", true, false},
                                                                     FailureCase{"Store", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PresetEditorPage, DeletingAsksAndAFailedDeleteStays)
{
    store["p1"] = presetBy("me");
    auto page = open(editing(presetBy("me")));
    confirmAnswer = std::nullopt;
    page->onDelete();
    drainEvents();
    EXPECT_EQ(store.count("p1"), 1u);

    confirmAnswer = true;
    failDelete = true;
    page->onDelete();
    drainEvents();
    EXPECT_EQ(errors, std::vector<QString>{"Failed to delete exercise"});
    EXPECT_FALSE(closed.has_value());

    failDelete = false;
    page->onDelete();
    drainEvents();
    EXPECT_EQ(store.count("p1"), 0u);
    EXPECT_TRUE(closed.has_value());
    EXPECT_EQ(successes, std::vector<QString>{"Exercise deleted successfully"});
}

TEST_F(PresetEditorPage, LeavingUnchangedClosesAtOnceAndADismissedQuestionStays)
{
    store["p1"] = presetBy("me");
    auto page = open(editing(presetBy("me")));
    page->leave();
    EXPECT_EQ(unsavedAsked, 0);
    EXPECT_TRUE(closed.has_value());

    closed.reset();
    page->setName("Ring Row Wide");
    unsavedAnswer = std::nullopt;
    page->leave();
    drainEvents();
    EXPECT_EQ(unsavedAsked, 1);
    EXPECT_FALSE(closed.has_value());
    unsavedAnswer = false;
    page->leave();
    drainEvents();
    EXPECT_TRUE(closed.has_value());
    EXPECT_EQ(store.at("p1").name, "Ring Row");
}

TEST_F(PresetEditorPage, AnEmptyNameOrNobodySignedInStoresNothing)
{
    auto page = open();
    page->onSave();
    EXPECT_EQ(page->nameError(), "Name is required");
    unsavedAnswer = true;
    page->leave();
    drainEvents();
    EXPECT_FALSE(closed.has_value());
    page->setName(" ");
    EXPECT_EQ(page->nameError(), "");
    texts.fakes.user.reset();
    page->onSave();
    page->onSaveAsNew();
    EXPECT_EQ(notSignedIn, 2);
    EXPECT_TRUE(writes.empty());
}

TEST_F(PresetEditorPage, TheAssistantWorksOnAProvisionalRecordThatSavingFinalises)
{
    store["p1"] = presetBy("me");
    auto page = open(editing(presetBy("me")));
    const QFuture<QString> context = page->assistantContext();
    drainEvents();
    ASSERT_TRUE(context.isFinished());
    EXPECT_EQ(context.result(),
              "User is currently viewing/editing the following exercise preset with id provisional-p1 and name Ring Row");
    EXPECT_TRUE(page->isProvisional());
    EXPECT_EQ(historyReplacements, (std::vector<std::pair<std::string, std::string>>{{"p1", "provisional-p1"}}));
    ASSERT_EQ(store.count("provisional-p1"), 1u);
    EXPECT_EQ(store.at("provisional-p1").isProvisional, true);

    // A second request keeps the provisional id.
    (void)page->assistantContext();
    drainEvents();
    EXPECT_EQ(historyReplacements.size(), 1u);

    // The assistant changed the stored copy; the reply brings it in, the typed name stays.
    page->setName("Ring Row Typed");
    store["provisional-p1"].isWeighted = true;
    page->assistantReplied(true);
    drainEvents();
    EXPECT_EQ(page->preset().isWeighted, true);
    EXPECT_EQ(page->name(), "Ring Row Typed");

    page->onSave();
    drainEvents();
    EXPECT_EQ(historyReplacements.back(), (std::pair<std::string, std::string>{"provisional-p1", "p1"}));
    EXPECT_EQ(store.count("provisional-p1"), 0u);
    EXPECT_EQ(store.at("p1").name, "Ring Row Typed");
    EXPECT_EQ(store.at("p1").isProvisional, false);
}

TEST_F(PresetEditorPage, TheAssistantButtonReachesTheEditorThroughThePageContext)
{
    store["p1"] = presetBy("me");
    auto page = open(editing(presetBy("me")));
    AssistantPageContext *context = page->assistantPageContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->label(), "Context aware of exercise preset Ring Row");
    auto asked = context->provider()();
    drainEvents();
    ASSERT_TRUE(asked.isFinished());
    EXPECT_EQ(asked.result(),
              "User is currently viewing/editing the following exercise preset with id provisional-p1 and name Ring Row");
    EXPECT_TRUE(page->isProvisional());

    store["provisional-p1"].isWeighted = true;
    ChatMessage chatOnly;
    context->handler()(chatOnly);
    drainEvents();
    EXPECT_NE(page->preset().isWeighted, true) << "an answer that touched no exercise leaves the copy";
    ChatMessage broken;
    broken.toolCalls = std::vector<Json>{Json("update_exercise")};
    context->handler()(broken); // unreadable tool calls are logged, not thrown at the conversation
    ChatMessage updated;
    updated.toolCalls = std::vector<Json>{Json{{"name", "update_exercise"}}};
    context->handler()(updated);
    drainEvents();
    EXPECT_EQ(page->preset().isWeighted, true);

    EditExercisePresetPageOptions level = editing(presetBy("me", "l1"));
    level.isProgression = true;
    EXPECT_EQ(open(level)->assistantPageContext(), nullptr) << "a progression is never stored on its own";
}

TEST_F(PresetEditorPage, DiscardingDeletesTheProvisionalRecord)
{
    store["p1"] = presetBy("me");
    auto page = open(editing(presetBy("me")));
    (void)page->assistantContext();
    drainEvents();
    unsavedAnswer = false;
    page->leave();
    drainEvents();
    EXPECT_EQ(store.count("provisional-p1"), 0u);
    EXPECT_EQ(store.at("p1").name, "Ring Row");
    EXPECT_TRUE(closed.has_value());
}

TEST_F(PresetEditorPage, TheRoutesPathAloneOpensANewPresetForACoach)
{
    movara::test_support::AppTableFixture app;
    app.session.signInAsCoach();
    PageCatalog catalog = movara::test_support::standInCatalog();
    editpresetpage::addEditExercisePresetPages(catalog, [this] { return services(); });
    AppRouter router(app.globals, app.edition, app.session, catalog);
    store["e1"] = presetBy("me", "e1");
    ASSERT_TRUE(router.navigate(std::string("/content/exercises/e1/edit")));
    drainEvents();
    auto *model = qobject_cast<EditExercisePresetPageViewModel *>(
        router.navigator()->top()->properties().value("model").value<QObject *>());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isLoading());
    EXPECT_NE(model->preset().id, "e1");
    EXPECT_EQ(model->name(), "");
    EXPECT_EQ(model->preset().createdBy, "me");
}

TEST_F(PresetEditorPage, TheAvailabilityBlockIsForCoachesOnly)
{
    coach = false;
    auto page = open();
    EXPECT_FALSE(page->showAvailability());
}

} // namespace
