#include "components/pages/edit-program-page/edit-program-page.view-model.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/media/single-file-input.view-model.h"
#include "i18n/translations.generated.h"
#include "models/schedule/sequential-schedule.model.h"
#include "support/dialog-answers.h"
#include "support/event-loop.h"
#include "support/fake-model-services.h"
#include "utils/logging.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace movara;
using namespace movara::test_support;

namespace {

Program storedProgram(Json extra = Json::object())
{
    Json record = {{"id", "p1"},
                   {"name", "Strength Basics"},
                   {"subtitle", "Four weeks"},
                   {"price", "$29.99"},
                   {"descriptionMarkdown", "**Lift**"},
                   {"availability", "private"},
                   {"scheduleIds", {"s1", "s2", "s3"}}};
    record.update(extra);
    return Program::fromJson(record);
}

/// The editor over a program store, a schedule cache and an upload that name what they did in `events`,
/// on a real dialog stack answered as the user would.
class EditProgramPageTest : public ::testing::Test {
protected:
    EditProgramPageTest() : dialogs(stack, Texts::instance(), DialogRoutes{})
    {
        model.language = "en";
        model.user = "coach";
        for (const char *id : {"s1", "s2", "s3"})
            schedules[id] = SequentialSchedule::fromJson({{"id", id}, {"title", std::string("Schedule ") + id}});
        programs.emplace("p1", storedProgram());
    }

    EditProgramPageViewModel::Services services()
    {
        EditProgramPageViewModel::Services s;
        s.getProgram = [this](const std::string &id) {
            const auto found = programs.find(id);
            return QtFuture::makeReadyFuture(found == programs.end() ? std::optional<Program>() : found->second);
        };
        s.createProgram = [] { return Program::fromJson({{"id", "fresh"}, {"name", ""}, {"availability", "public"}}); };
        s.editProgram = [this](const Program &program) {
            if (storeFailure)
                return QtFuture::makeExceptionalFuture(storeFailure);
            events.push_back("store");
            saved.push_back(program.toJson());
            return QtFuture::makeReadyFuture();
        };
        s.uploadAttachment = [this](std::shared_ptr<FileAttachment> attachment) {
            events.push_back("upload");
            attachment->fileUrl = "https://storage.local/coach/picture.jpg";
            attachment->forgetLocalFile();
            return QtFuture::makeReadyFuture();
        };
        s.getScheduleSync = [this](const std::string &id) {
            const auto found = schedules.find(id);
            return found == schedules.end() ? SchedulePtr() : found->second;
        };
        s.pickableSchedules = [this] {
            std::vector<SchedulePtr> all;
            for (const auto &[id, schedule] : schedules)
                all.push_back(schedule);
            return all;
        };
        s.dialogs = &dialogs;
        s.showSuccess = [this](const QString &message) { events.push_back("success " + message.toStdString()); };
        s.closePage = [this] { events.push_back("close"); };
        return s;
    }

    std::unique_ptr<EditProgramPageViewModel> open(const std::string &id = "p1")
    {
        auto page = std::make_unique<EditProgramPageViewModel>(services(), id);
        drainEvents();
        return page;
    }

    bool saveNow(EditProgramPageViewModel &page)
    {
        QFuture<bool> done = page.save();
        drainEvents();
        return done.isFinished() && done.result();
    }

    QVariant top(DialogStack::Role role) const { return topDialog(stack, role); }
    void click(const QString &label) { clickDialogButton(stack, label); }

    static std::vector<std::string> ids(const Json &program) { return program.at("scheduleIds").get<std::vector<std::string>>(); }
    static QStringList rowIds(const EditProgramPageViewModel &page)
    {
        QStringList listed;
        for (const QVariant &row : page.scheduleRows())
            listed.append(row.toMap().value("id").toString());
        return listed;
    }

    test::FakeModelServices model;
    DialogStack stack;
    CommonDialogs dialogs;
    std::map<std::string, Program> programs;
    std::map<std::string, SchedulePtr> schedules;
    std::vector<std::string> events;
    std::vector<Json> saved;
    std::exception_ptr storeFailure;
    std::vector<LogRecord> logged;
    Logger::Subscription listener = Logger::listen([this](const LogRecord &record) { logged.push_back(record); });
};

TEST_F(EditProgramPageTest, NewProgramIsAnEmptyPublicFormThatCannotBeSavedYet)
{
    const auto page = open("new");
    EXPECT_EQ(page->status(), EditProgramPageViewModel::Status::Editing);
    EXPECT_EQ(page->title(), "");
    EXPECT_EQ(page->name(), "");
    EXPECT_EQ(page->availabilityIndex(), 1);
    EXPECT_EQ(page->availabilityItems()[1].toMap().value("label"), "Public");
    EXPECT_FALSE(page->canSave());
    page->setName("Mobility");
    EXPECT_TRUE(page->canSave());
}

TEST_F(EditProgramPageTest, UnknownIdShowsNotFoundWithoutSave)
{
    const auto page = open("missing");
    EXPECT_EQ(page->status(), EditProgramPageViewModel::Status::NotFound);
    EXPECT_EQ(page->title(), "Edit Program");
    EXPECT_FALSE(page->canSave());
    EXPECT_FALSE(saveNow(*page));
}

TEST_F(EditProgramPageTest, FieldsShowTheProgramAndEmptyOptionalTextsAreStoredAbsent)
{
    const auto page = open();
    EXPECT_EQ(page->subtitle(), "Four weeks");
    EXPECT_EQ(page->price(), "$29.99");
    EXPECT_EQ(page->description(), "**Lift**");
    page->setSubtitle("");
    page->setPrice("");
    page->setDescription("");
    ASSERT_TRUE(saveNow(*page));
    ASSERT_EQ(saved.size(), 1u);
    for (const char *key : {"subtitle", "price", "descriptionMarkdown"})
        EXPECT_FALSE(saved[0].contains(key)) << key;
    EXPECT_EQ(events, (std::vector<std::string>{"store", "success Program saved successfully", "close"}));
    EXPECT_FALSE(page->hasChanges());
}

TEST_F(EditProgramPageTest, EmptyNameRefusesTheSaveAndStoresNothing)
{
    const auto page = open();
    page->setName("  ");
    EXPECT_FALSE(saveNow(*page));
    EXPECT_EQ(page->nameError(), "Program name is required");
    EXPECT_TRUE(events.empty());
    page->setName("Renamed");
    EXPECT_EQ(page->nameError(), "");
}

TEST_F(EditProgramPageTest, ReorderingAloneStoresTheNewOrder)
{
    const auto page = open();
    EXPECT_FALSE(page->hasChanges());
    page->moveSchedule(2, 0);
    EXPECT_TRUE(page->canSave());
    ASSERT_TRUE(saveNow(*page));
    EXPECT_EQ(ids(saved[0]), (std::vector<std::string>{"s3", "s1", "s2"}));
}

TEST_F(EditProgramPageTest, IdsWithoutACachedScheduleStayAtTheirPlacesThroughMovesAndTheSave)
{
    programs.insert_or_assign("p1", storedProgram({{"scheduleIds", {"s1", "gone", "s2", "s3"}}}));
    const auto page = open();
    EXPECT_EQ(rowIds(*page), (QStringList{"s1", "s2", "s3"}));
    page->moveSchedule(0, 2);
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s2", "gone", "s3", "s1"}));
    page->moveSchedule(5, 0);
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s2", "gone", "s3", "s1"}));
    ASSERT_TRUE(saveNow(*page));
    EXPECT_EQ(ids(saved[0]), (std::vector<std::string>{"s2", "gone", "s3", "s1"}));
}

TEST_F(EditProgramPageTest, RemovingAScheduleLeavesTheOthersInOrder)
{
    const auto page = open();
    page->removeSchedule("s2");
    EXPECT_EQ(rowIds(*page), (QStringList{"s1", "s3"}));
    EXPECT_TRUE(page->hasChanges());
}

TEST_F(EditProgramPageTest, DismissedPickerChangesNothingAndDoneAlwaysCounts)
{
    const auto page = open();
    page->openSchedulePicker();
    page->togglePicked("s1");
    page->dismissPicker();
    EXPECT_FALSE(page->schedulePickerOpen());
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_FALSE(page->hasChanges());

    page->openSchedulePicker();
    page->confirmPicker();
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_TRUE(page->hasChanges());
}

TEST_F(EditProgramPageTest, PickerRowsShowTheWorkingChoiceAndDoneTakesIt)
{
    programs.insert_or_assign("p1", storedProgram({{"scheduleIds", {"s2"}}}));
    const auto page = open();
    page->openSchedulePicker();
    QVariantList rows = page->pickerRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[0].toMap().value("checked").toBool());
    EXPECT_TRUE(rows[1].toMap().value("checked").toBool());
    page->togglePicked("s3");
    page->togglePicked("s2");
    page->togglePicked("s1");
    page->confirmPicker();
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s3", "s1"}));
}

TEST_F(EditProgramPageTest, ThumbnailAloneIsUploadedBeforeTheStoreUnderItsAddress)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("picture.jpg").toStdString();
    std::ofstream(path) << "jpeg";
    const auto page = open();
    page->setThumbnail(FileAttachment::fromLocalFile(path, "image"));
    EXPECT_TRUE(page->canSave());
    ASSERT_TRUE(saveNow(*page));
    EXPECT_EQ(events[0], "upload");
    EXPECT_EQ(events[1], "store");
    EXPECT_EQ(saved[0].value("thumbnailUrl", ""), "https://storage.local/coach/picture.jpg");
    EXPECT_EQ(saved[0].value("thumbnailType", ""), "image");
}

TEST_F(EditProgramPageTest, RemovingTheThumbnailClearsTheStoredPicture)
{
    programs.insert_or_assign("p1", storedProgram({{"thumbnailUrl", "https://storage.local/old.jpg"},
                                                   {"thumbnailType", "image"},
                                                   {"attachment", {{"id", "a1"}, {"fileUrl", "https://storage.local/old.jpg"}, {"fileType", "image"}}}}));
    const auto page = open();
    ASSERT_TRUE(page->thumbnailInput()->hasAttachment());
    page->setThumbnail(std::nullopt);
    ASSERT_TRUE(saveNow(*page));
    for (const char *key : {"attachment", "thumbnailUrl", "thumbnailType"})
        EXPECT_FALSE(saved[0].contains(key)) << key;
}

TEST_F(EditProgramPageTest, UntouchedThumbnailKeepsTheStoredPicture)
{
    programs.insert_or_assign("p1", storedProgram({{"thumbnailUrl", "https://storage.local/old.jpg"}}));
    const auto page = open();
    page->setPrice("$9");
    ASSERT_TRUE(saveNow(*page));
    EXPECT_EQ(saved[0].value("thumbnailUrl", ""), "https://storage.local/old.jpg");
}

TEST_F(EditProgramPageTest, EditsOfLocalisedTextsReachTheirLanguage)
{
    model.language = "de";
    programs.insert_or_assign("p1", storedProgram({{"nameLocalized", {{"en", "Strength Basics"}, {"de", "Kraft Basis"}}},
                                                   {"subtitleLocalized", {{"de", "Vier Wochen"}}}}));
    const auto page = open();
    EXPECT_EQ(page->name(), "Kraft Basis");
    EXPECT_EQ(page->subtitle(), "Vier Wochen");
    page->setName("Kraft Grundlagen");
    page->setSubtitle("Sechs Wochen");
    page->setPrice("$10");
    ASSERT_TRUE(saveNow(*page));
    const Program stored = Program::fromJson(saved[0]);
    EXPECT_EQ(stored.nameLocalized->get("de"), "Kraft Grundlagen");
    EXPECT_EQ(stored.nameLocalized->get("en"), "Strength Basics");
    EXPECT_EQ(stored.subtitleLocalized->get("de"), "Sechs Wochen");
    EXPECT_EQ(stored.localizedName(), "Kraft Grundlagen");
}

TEST_F(EditProgramPageTest, LeavingAsksOnlyWithChangesAndCancelStays)
{
    const auto clean = open();
    clean->leave();
    drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    events.clear();

    const auto changed = open();
    changed->setAvailabilityIndex(1);
    changed->leave();
    drainEvents();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::TitleRole).toString(), "Unsaved Changes");
    click("Cancel");
    EXPECT_TRUE(events.empty());
    changed->leave();
    drainEvents();
    click("Confirm");
    EXPECT_EQ(events, std::vector<std::string>{"close"});
}

TEST_F(EditProgramPageTest, FailedSaveKeepsEveryEditAndOffersSaveAgain)
{
    storeFailure = std::make_exception_ptr(std::runtime_error("permission-denied"));
    const auto page = open();
    page->setName("Renamed");
    page->moveSchedule(0, 1);
    EXPECT_FALSE(saveNow(*page));
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(top(DialogStack::MessageRole).toString(), "Failed to save program");
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const LogRecord &r) {
        return r.level == LogLevel::severe && r.message == "Failed to save program: permission-denied";
    }));
    EXPECT_EQ(page->name(), "Renamed");
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s2", "s1", "s3"}));
    EXPECT_TRUE(page->canSave());

    click("Okay");
    storeFailure = nullptr;
    ASSERT_TRUE(saveNow(*page));
    EXPECT_EQ(saved[0].value("name", ""), "Renamed");
}

} // namespace

/// A picker (of lectures or schedules) in place of the App's lists: what the editor gave it and the callbacks it
/// holds.
struct EditProgramPicker {
    std::vector<std::string> initial;
    std::function<void(std::vector<std::string>)> selectionChanged;
    std::function<void()> done;
    QPointer<QObject> object;
};

TEST_F(EditProgramPageTest, TheLecturePickerStartsOnTheProgramsLecturesAndOnlyDoneKeepsItsChoice)
{
    programs.insert_or_assign("p1", storedProgram({{"lectureIds", {"l2", "l1"}}}));
    EditProgramPicker picker;
    auto s = services();
    s.makeLecturePicker = [&picker](const std::vector<std::string> &initial, std::function<void(std::vector<std::string>)> changed,
                                    std::function<void()> done, QObject *parent) {
        picker.initial = initial;
        picker.selectionChanged = std::move(changed);
        picker.done = std::move(done);
        picker.object = new QObject(parent);
        return picker.object.data();
    };
    s.lectureTitleSync = [](const std::string &id) -> std::optional<QString> {
        if (id == "l3")
            return std::nullopt; // not held: not listed
        return QString::fromStdString("Lecture " + id);
    };
    auto page = std::make_unique<EditProgramPageViewModel>(std::move(s), "p1");
    drainEvents();

    page->openLecturePicker();
    ASSERT_NE(page->lecturePicker(), nullptr);
    EXPECT_EQ(picker.initial, (std::vector<std::string>{"l2", "l1"}));
    picker.selectionChanged({"l1", "l3"});
    page->dismissPicker();
    EXPECT_EQ(page->lecturePicker(), nullptr);
    // The picker goes on the return to the event loop (its own "Done" may be the call that closes it); a
    // test has no loop to return to, so it runs the deferred deletions itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.object.isNull()) << "a closed picker is gone";
    EXPECT_EQ(page->lectureIds(), (std::vector<std::string>{"l2", "l1"}));
    EXPECT_FALSE(page->hasChanges());

    page->openLecturePicker();
    picker.selectionChanged({"l1", "l2", "l3"}); // the set comes sorted: the kept ones hold their places
    picker.selectionChanged({"l1", "l3"});
    picker.done();
    drainEvents();
    EXPECT_FALSE(page->lecturePickerOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.object.isNull()) << "a picker closed by its own Done is gone too";
    EXPECT_EQ(page->lectureIds(), (std::vector<std::string>{"l1", "l3"}));
    EXPECT_TRUE(page->hasChanges());
    ASSERT_EQ(page->lectureRows().size(), 1);
    EXPECT_EQ(page->lectureRows()[0].toMap().value("title").toString(), "Lecture l1");
}

// "Select Schedules" is the workspace's schedule list: it starts on the program's schedules, every change of
// its ticks is reported, and "Done" takes the last report with the kept schedules in their places.
TEST_F(EditProgramPageTest, TheSchedulePickerIsTheWorkspacesListAndDoneTakesItsLastReport)
{
    EditProgramPicker picker;
    auto s = services();
    s.makeSchedulePicker = [&picker](const std::vector<std::string> &initial,
                                     std::function<void(std::vector<std::string>)> changed, QObject *parent) {
        picker.initial = initial;
        picker.selectionChanged = std::move(changed);
        picker.object = new QObject(parent);
        return picker.object.data();
    };
    auto page = std::make_unique<EditProgramPageViewModel>(std::move(s), "p1");
    drainEvents();

    page->openSchedulePicker();
    ASSERT_NE(page->schedulePicker(), nullptr) << "the workspace's list is the picker";
    EXPECT_EQ(picker.initial, (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_TRUE(page->pickerRows().isEmpty()) << "no plain rows under the list";
    picker.selectionChanged({"s3"});
    page->dismissPicker();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.object.isNull()) << "a closed picker is gone";
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_FALSE(page->hasChanges());

    page->openSchedulePicker();
    picker.selectionChanged({"s1", "s2"});
    picker.selectionChanged({"s1", "s3"}); // sorted: the kept ones hold their places
    page->confirmPicker();
    EXPECT_EQ(page->schedulePicker(), nullptr);
    EXPECT_EQ(page->scheduleIds(), (std::vector<std::string>{"s1", "s3"}));
    EXPECT_TRUE(page->hasChanges());
}
