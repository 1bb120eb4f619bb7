#include "components/pages/workout-log-page/progress-photos.ui.h"
#include "components/pages/workout-log-page/progress-photos.view-model.h"

#include "app/blocs/signed-in-fixture.h"
#include "blocs/progress-media.state.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "sdk/file-picker.client.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace movara;
using namespace movara::test_support;

namespace {

/// The sheet, picker and dialogs of adding photos, answering as scripted: the chosen source, the picked
/// file, the caption; uploads run at once. What was shown is recorded.
class ScriptedPhotosUi : public IProgressPhotosUi {
public:
    std::optional<ProgressPhotoSource> source = ProgressPhotoSource::galleryImage;
    std::optional<std::filesystem::path> file;
    bool pickFails = false;
    std::optional<QString> caption = QString();
    std::optional<bool> confirmed = true;
    std::vector<std::string> shown;

    QFuture<std::optional<ProgressPhotoSource>> chooseSource() override { return QtFuture::makeReadyFuture(source); }
    QFuture<std::optional<std::filesystem::path>> pickFile(ProgressPhotoSource) override
    {
        if (pickFails)
            return QtFuture::makeExceptionalFuture<std::optional<std::filesystem::path>>(
                std::make_exception_ptr(std::runtime_error("No camera")));
        return QtFuture::makeReadyFuture(file);
    }
    QFuture<std::optional<QString>> promptCaption() override { return QtFuture::makeReadyFuture(caption); }
    QFuture<ProgressMedia> uploadWithProgress(const std::function<QFuture<ProgressMedia>(std::function<void(double)>)> &task,
                                              const QString &text) override
    {
        shown.push_back("progress " + text.toStdString());
        return task([](double) {});
    }
    QFuture<std::optional<bool>> confirmDelete() override
    {
        shown.push_back("confirm");
        return QtFuture::makeReadyFuture(confirmed);
    }
    void showError() override { shown.push_back("error"); }
};

class ProgressPhotosTest : public SignedInTest {
protected:
    std::vector<std::string> uploads;
    bool uploadFails = false;
    ProgressMediaState state{[this](std::shared_ptr<FileAttachment> attachment, media::UploadOptions) {
        uploads.push_back(attachment->fileType.value_or(""));
        if (uploadFails)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("CDN down")));
        attachment->fileUrl = "https://media.example/" + attachment->id.value_or("");
        return QtFuture::makeReadyFuture();
    }};
    std::shared_ptr<ScriptedPhotosUi> ui = std::make_shared<ScriptedPhotosUi>();
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        uid = signInMember("mia@example.com");
        const QString path = dir.filePath("front.jpg");
        QFile picture(path);
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("jpeg bytes");
        ui->file = path.toStdString();
    }

    std::unique_ptr<ProgressPhotosViewModel> photosOf(const std::string &workoutId)
    {
        return std::make_unique<ProgressPhotosViewModel>(
            ProgressPhotosViewModel::Services{.state = &state, .ui = ui, .signedInUid = [] { return AuthState::instance().uid(); }},
            workoutId, "Leg Day");
    }

    /// The stored progress media of the workout, as the store holds them.
    std::vector<Json> storedFor(const std::string &workoutId)
    {
        std::vector<Json> found;
        for (const DocumentSnapshot &doc : settled(documents.collection("ProgressMedia").where("uid", "==", uid).get()).docs)
            if (doc.data.value("workoutId", "") == workoutId)
                found.push_back(doc.data);
        return found;
    }

    void putMedia(const std::string &id, int64_t createdAt, const std::string &workoutId = "w1")
    {
        serverSet("ProgressMedia/" + id, {{"id", id}, {"createdAt", createdAt}, {"uid", uid}, {"workoutId", workoutId},
                                          {"attachment", {{"id", "a-" + id}, {"fileType", "image"}}}});
    }
};

TEST_F(ProgressPhotosTest, StoresTheCaptionAsTrimmedTextOfAtMost200CharactersOrNone)
{
    struct Case {
        QString typed;
        std::optional<std::string> stored;
    };
    const QString long250 = QString(250, QChar('a'));
    const std::vector<Case> cases = {{"  Week 4 front  ", "Week 4 front"}, {"", std::nullopt}, {"    ", std::nullopt},
                                     {long250, std::string(200, 'a')}};
    const auto photos = photosOf("w1");
    for (const Case &c : cases) {
        ui->caption = c.typed;
        settled(photos->pickAndUpload());
    }
    ASSERT_TRUE(waitUntil([&] { return photos->count() == 4; }));
    const std::vector<Json> stored = storedFor("w1");
    ASSERT_EQ(stored.size(), 4u);
    // Added within moments of each other, so compared without their order.
    std::multiset<std::optional<std::string>> captions;
    for (const ProgressMedia &media : photos->media())
        captions.insert(media.caption);
    EXPECT_EQ(captions, (std::multiset<std::optional<std::string>>{std::string(200, 'a'), std::nullopt, std::nullopt,
                                                                   "Week 4 front"}));
    for (const Json &record : stored) {
        EXPECT_EQ(record.value("workoutName", ""), "Leg Day");
        EXPECT_FALSE(record.contains("caption") && record["caption"].is_string() && record["caption"].get<std::string>().empty())
            << "a blank caption is left out, never stored empty";
    }
    // Every upload ran under the progress dialog.
    EXPECT_EQ(ui->shown.size(), 4u);
    EXPECT_TRUE(std::all_of(ui->shown.begin(), ui->shown.end(), [](const std::string &s) { return s.rfind("progress ", 0) == 0; }));
}

TEST_F(ProgressPhotosTest, EndingTheFlowEarlyUploadsNothing)
{
    const auto photos = photosOf("w1");
    ui->caption.reset();
    settled(photos->pickAndUpload());
    ui->caption = QString("x");
    ui->source.reset();
    settled(photos->pickAndUpload());
    ui->source = ProgressPhotoSource::galleryVideo;
    ui->file.reset();
    settled(photos->pickAndUpload());
    EXPECT_TRUE(uploads.empty());
    EXPECT_TRUE(ui->shown.empty()) << "no message for a flow the user ended";
    EXPECT_TRUE(storedFor("w1").empty());
}

TEST_F(ProgressPhotosTest, FailedPicksAndUploadsShowTheErrorAndStoreNothing)
{
    const auto photos = photosOf("w1");
    ui->pickFails = true;
    settled(photos->pickAndUpload());
    EXPECT_EQ(ui->shown, std::vector<std::string>{"error"});

    ui->pickFails = false;
    uploadFails = true;
    settled(photos->pickAndUpload());
    EXPECT_EQ(ui->shown.back(), "error");
    EXPECT_FALSE(photos->isBusy());
    EXPECT_TRUE(storedFor("w1").empty()) << "the record is written only after its upload";
}

TEST_F(ProgressPhotosTest, ListsTheWorkoutsMediaNewestFirstIncludingThoseAddedElsewhere)
{
    putMedia("old", 1000);
    putMedia("mid", 2000);
    putMedia("other-workout", 3000, "w2");
    const auto photos = photosOf("w1");
    ASSERT_TRUE(waitUntil([&] { return photos->count() == 2; }));
    putMedia("new", 4000);
    ASSERT_TRUE(waitUntil([&] { return photos->count() == 3; }));
    QStringList ids;
    for (int row = 0; row < photos->rowCount(); ++row)
        ids.append(photos->data(photos->index(row), ProgressPhotosViewModel::IdRole).toString());
    EXPECT_EQ(ids, (QStringList{"new", "mid", "old"}));
    EXPECT_EQ(photos->data(photos->index(0), ProgressPhotosViewModel::DocPathRole).toString(), "ProgressMedia/new");
}

TEST_F(ProgressPhotosTest, DeletesAMediaOnlyWhenConfirmed)
{
    putMedia("one", 1000);
    putMedia("two", 2000);
    const auto photos = photosOf("w1");
    ASSERT_TRUE(waitUntil([&] { return photos->count() == 2; }));
    ui->confirmed = false;
    settled(photos->confirmDelete(0));
    EXPECT_EQ(storedFor("w1").size(), 2u);
    ui->confirmed = true;
    settled(photos->confirmDelete(0));
    ASSERT_TRUE(waitUntil([&] { return photos->count() == 1; }));
    EXPECT_EQ(photos->media()[0].id, "one");
    ASSERT_EQ(storedFor("w1").size(), 1u);
    EXPECT_EQ(storedFor("w1")[0]["id"], "one");
}

/// The desktop's picker: answers one pick with a file, counts the camera asks.
class OneFilePicker : public IFilePicker {
public:
    int cameraAsks = 0;
    QFuture<std::optional<std::vector<PickedFile>>> pickFiles(PickType, bool, const std::vector<std::string> &) override
    {
        return QtFuture::makeReadyFuture(std::optional<std::vector<PickedFile>>({PickedFile{"/tmp/p.png", "p.png", 3}}));
    }
    QFuture<std::optional<std::vector<PickedFile>>> pickFromCamera() override
    {
        ++cameraAsks;
        return QtFuture::makeReadyFuture(std::optional<std::vector<PickedFile>>());
    }
};

TEST(KitProgressPhotosUi, TakingAPhotoFailsWithoutACameraAndTheGalleryGivesItsFile)
{
    DialogStack stack;
    CommonDialogs dialogs(stack, Texts::instance(), DialogRoutes{});
    OneFilePicker picker;
    KitProgressPhotosUi ui(dialogs, picker);
    EXPECT_THROW(settled(ui.pickFile(ProgressPhotoSource::camera)), std::runtime_error);
    EXPECT_EQ(settled(ui.pickFile(ProgressPhotoSource::galleryImage)), std::filesystem::path("/tmp/p.png"));

    // The caption dialog gives the field's trimmed text on Save and nothing on Cancel.
    QFuture<std::optional<QString>> saved = ui.promptCaption();
    ASSERT_EQ(stack.count(), 1);
    auto *field = qobject_cast<ProgressPhotoCaptionField *>(
        stack.data(stack.index(0), DialogStack::BodyModelRole).value<QObject *>());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->maximumLength(), 200);
    field->setProperty("text", "  side  ");
    stack.close(stack.data(stack.index(0), DialogStack::DialogIdRole).toInt(), true);
    EXPECT_EQ(settled(saved), QString("side"));
    QFuture<std::optional<QString>> cancelled = ui.promptCaption();
    stack.dismiss(stack.data(stack.index(0), DialogStack::DialogIdRole).toInt());
    EXPECT_EQ(settled(cancelled), std::nullopt);
}

} // namespace
