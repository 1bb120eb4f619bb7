#include "api/attachment-url-resolver.h"
#include "components/shared/attachments/attachment-rules.h"
#include "components/shared/attachments/attachment.view-model.h"
#include "components/shared/media/kit-services.singleton.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace movara {
namespace {

using attachments::FullscreenContent;
using attachments::PosterSource;
using attachments::ThumbnailContent;

enum class Local { none, file, memory };

struct AttachmentCase {
    const char *name;
    Json json;
    Local local = Local::none;
    std::optional<std::string> docPath;
    ThumbnailContent thumbnail;
    FullscreenContent fullscreen;
};

FileAttachment attachmentFor(const AttachmentCase &c)
{
    FileAttachment attachment = FileAttachment::fromJson(c.json);
    attachment.docPath = c.docPath;
    if (c.local == Local::file)
        attachment.setLocalFile("/home/user/Pictures/a.jpg");
    else if (c.local == Local::memory)
        attachment.setLocalContent({1, 2, 3});
    return attachment;
}

class AttachmentContent : public testing::TestWithParam<AttachmentCase> {};

TEST_P(AttachmentContent, ChoosesThumbnailAndFullscreenByKindAndSource)
{
    const FileAttachment attachment = attachmentFor(GetParam());
    EXPECT_EQ(attachments::thumbnailContent(attachment), GetParam().thumbnail);
    EXPECT_EQ(attachments::fullscreenContent(attachment), GetParam().fullscreen);
}

const Json kUploadedImage = {{"fileType", "image"}, {"fileUrl", "https://cdn.test/a.jpg"}};
const Json kPrivateImage = {{"fileType", "image"}, {"requiresAuth", true}, {"storagePath", "u/1/a.jpg"}};

INSTANTIATE_TEST_SUITE_P(
    , AttachmentContent,
    testing::Values(
        AttachmentCase{"pickedImage", {{"fileType", "image"}}, Local::file, {}, ThumbnailContent::LocalImage, FullscreenContent::ImageFile},
        AttachmentCase{"imageInMemory", {{"fileType", "image"}}, Local::memory, {}, ThumbnailContent::LocalImageBytes, FullscreenContent::ImageBytes},
        AttachmentCase{"uploadedImage", kUploadedImage, Local::none, {}, ThumbnailContent::NetworkImage, FullscreenContent::ImageNetwork},
        AttachmentCase{"privateImage", kPrivateImage, Local::none, "ProgressMedia/1", ThumbnailContent::PosterImage, FullscreenContent::PrivateImage},
        AttachmentCase{"privateWithoutDocPath", kPrivateImage, Local::none, {}, ThumbnailContent::NetworkImage, FullscreenContent::ImageNetwork},
        AttachmentCase{"imageWithNoFile", {{"fileType", "image"}}, Local::none, {}, ThumbnailContent::Placeholder, FullscreenContent::FileCard},
        AttachmentCase{"pickedVideo", {{"fileType", "video"}}, Local::file, {}, ThumbnailContent::Video, FullscreenContent::LocalVideo},
        AttachmentCase{"videoInMemory", {{"fileType", "video"}}, Local::memory, {}, ThumbnailContent::Video, FullscreenContent::LocalVideoCopy},
        AttachmentCase{"uploadedVideo", {{"fileType", "video"}, {"requiresAuth", true}, {"videoId", "v1"}}, Local::none, {}, ThumbnailContent::Video, FullscreenContent::UploadedVideo},
        AttachmentCase{"youtube", {{"fileType", "youtube"}, {"fileUrl", "https://youtu.be/x"}}, Local::none, {}, ThumbnailContent::Youtube, FullscreenContent::Youtube},
        AttachmentCase{"youtubeWithoutAddress", {{"fileType", "youtube"}}, Local::none, {}, ThumbnailContent::Youtube, FullscreenContent::FileCard},
        AttachmentCase{"pdf", {{"fileType", "pdf"}, {"fileUrl", "https://cdn.test/a.pdf"}}, Local::none, {}, ThumbnailContent::Placeholder, FullscreenContent::FileCard}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AttachmentPoster, PreviewBytesThenSignedThenStored)
{
    FileAttachment video = FileAttachment::fromJson({{"fileType", "video"}, {"thumbnailUrl", "https://cdn.test/p.jpg"}});
    EXPECT_EQ(attachments::posterSource(video), PosterSource::Url);
    video.thumbnailUrl = "";
    EXPECT_EQ(attachments::posterSource(video), PosterSource::Placeholder);
    video.requiresAuth = true;
    video.videoId = "v1";
    EXPECT_EQ(attachments::posterSource(video), PosterSource::SignedPoster);
    video.setLocalThumbnailBytes(FileAttachment::Bytes{1});
    EXPECT_EQ(attachments::posterSource(video), PosterSource::Bytes);

    FileAttachment image = FileAttachment::fromJson(kPrivateImage);
    image.docPath = "ProgressMedia/2";
    EXPECT_EQ(attachments::posterSource(image), PosterSource::SignedImage);
}

TEST(AttachmentTexts, KindPlaceholdersAndFileCard)
{
    FileAttachment pdf = FileAttachment::fromJson({{"fileType", "pdf"}, {"fileName", "plan.pdf"}});
    EXPECT_EQ(attachments::kindLook(pdf).label, "PDF");
    EXPECT_EQ(attachments::kindLook(pdf).argb, 0xFFF44336u);
    pdf.setLocalFile("/tmp/plan.pdf");
    EXPECT_EQ(attachments::fileCardKind(pdf), "PDF (Not uploaded)");
    EXPECT_EQ(attachments::fullscreenTitle(pdf), "plan.pdf");

    const FileAttachment unknown = FileAttachment::fromJson(Json::object());
    EXPECT_EQ(attachments::kindLook(unknown).label, "File");
    EXPECT_EQ(attachments::kindLook(unknown).argb, 0u) << "the accent colour";
    EXPECT_EQ(attachments::fileCardName(unknown), "Unknown file");
    EXPECT_EQ(attachments::fileCardKind(unknown), "FILE");
    EXPECT_EQ(attachments::fullscreenTitle(unknown), "Attachment");
}

TEST(AttachmentCopyPath, ExtensionFromTheMimeSubtypeNeverLeavesTheFolder)
{
    EXPECT_EQ(attachments::temporaryCopyPath("/c/videos", "id1", "video/mp4"), "/c/videos/id1.mp4");
    EXPECT_EQ(attachments::temporaryCopyPath("/c/videos", "id1", "video/QuickTime"), "/c/videos/id1.quicktime");
    EXPECT_EQ(attachments::temporaryCopyPath("/c/videos", "id1", "video/x-matroska+v2"), "/c/videos/id1.x-matroska+v2");
    EXPECT_EQ(attachments::temporaryCopyPath("/c/videos", "id1", ""), "/c/videos/id1.mp4");
    EXPECT_EQ(attachments::temporaryCopyPath("/c/videos", "id1", "video/..\\..$(rm)"), "/c/videos/id1.....rm");
    EXPECT_EQ(attachments::temporaryCopyPath("/c/videos", "id1", "video/.."), "/c/videos/id1.mp4");
}

class LocalCopy : public testing::Test {
protected:
    void SetUp() override { LocalVideoCopy::setDirectory(dir.path()); }
    void TearDown() override { LocalVideoCopy::setDirectory({}); }

    static AttachmentModel *videoInMemory(QObject *parent)
    {
        auto *model = new AttachmentModel(parent);
        model->setJson({{"fileType", "video"}});
        model->setLocalContent("movie", "video/webm");
        return model;
    }
    QStringList copies() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
};

TEST_F(LocalCopy, SavesUnderAUniqueNameAndDeletesWhenTheViewCloses)
{
    QObject owner;
    auto *copy = new LocalVideoCopy;
    copy->setAttachment(videoInMemory(&owner));
    copy->componentComplete();
    QSignalSpy saved(copy, &LocalVideoCopy::pathChanged);
    ASSERT_TRUE(saved.wait(5000));
    const QString path = copy->path();
    EXPECT_TRUE(path.startsWith(dir.path()));
    EXPECT_TRUE(path.endsWith(".webm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "movie");
    file.close();
    delete copy;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(path); }, 5000));
}

TEST_F(LocalCopy, ACopyFinishedAfterTheViewClosedIsDeletedToo)
{
    QObject owner;
    auto *copy = new LocalVideoCopy;
    copy->setAttachment(videoInMemory(&owner));
    copy->componentComplete();
    delete copy;
    // The write finishes on its worker and its answer finds no view.
    QTest::qWait(200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return copies().isEmpty(); }, 5000)) << copies().join(",").toStdString();
}

TEST(AttachmentAddresses, SettleResolvedOrFailed)
{
    AttachmentUrlResolver resolver(
        [](const std::string &videoId, PlaybackKind, int) {
            return QtFuture::makeReadyFuture(SignedUrlResponse{"https://signed.test/" + videoId, QDateTime::currentDateTimeUtc().addSecs(600)});
        },
        [](const std::string &docPath, int) -> QFuture<SignedUrlResponse> {
            if (docPath == "ProgressMedia/ok")
                return QtFuture::makeReadyFuture(SignedUrlResponse{"https://signed.test/img", QDateTime::currentDateTimeUtc().addSecs(600)});
            return QtFuture::makeExceptionalFuture<SignedUrlResponse>(std::make_exception_ptr(std::runtime_error("gone")));
        });
    AttachmentAddress::installResolver(&resolver);
    struct Row {
        Json json;
        std::string docPath;
        AttachmentAddress::Kind kind;
        AttachmentAddress::State state;
        QString url;
    };
    const Row rows[] = {
        {kPrivateImage, "ProgressMedia/ok", AttachmentAddress::Image, AttachmentAddress::Resolved, "https://signed.test/img"},
        {kPrivateImage, "ProgressMedia/missing", AttachmentAddress::Image, AttachmentAddress::Failed, ""},
        {{{"fileType", "video"}, {"requiresAuth", true}, {"videoId", "v9"}}, "", AttachmentAddress::Playback, AttachmentAddress::Resolved, "https://signed.test/v9"},
        {{{"fileType", "video"}, {"fileUrl", ""}}, "", AttachmentAddress::Playback, AttachmentAddress::Failed, ""},
    };
    for (const Row &row : rows) {
        AttachmentModel model;
        model.setJson(QJsonDocument::fromJson(QByteArray::fromStdString(row.json.dump())).toVariant().toMap());
        if (!row.docPath.empty())
            model.setDocPath(QString::fromStdString(row.docPath));
        AttachmentAddress address;
        address.setAttachment(&model);
        address.setKind(row.kind);
        address.componentComplete();
        EXPECT_TRUE(QTest::qWaitFor([&] { return address.state() != AttachmentAddress::Pending; }, 2000));
        EXPECT_EQ(address.state(), row.state) << row.json.dump();
        EXPECT_EQ(address.url(), row.url);
    }
    AttachmentAddress::installResolver(nullptr);
}

TEST(AttachmentOpenExternally, OpensUploadedWebFilesAndExplainsOthers)
{
    KitServices services{nullptr};
    KitServices::install(&services);
    QStringList launched;
    services.setLauncher([&](const QString &address) { launched.append(address); });
    QSignalSpy errors(&services, &KitServices::errorShown);

    AttachmentModel model;
    model.setJson({{"fileType", "pdf"}});
    model.openExternally();
    model.setJson({{"fileType", "pdf"}, {"fileUrl", "https://cdn.test/a.pdf"}});
    model.openExternally();
    model.setJson({{"fileType", "pdf"}, {"fileUrl", "smb://host/share/a.pdf"}});
    model.openExternally();

    EXPECT_EQ(launched, QStringList{"https://cdn.test/a.pdf"});
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][0].toString(), "Cannot open file");
    EXPECT_TRUE(errors[0][1].toString().contains("smb://host/share/a.pdf"));
    KitServices::install(nullptr);
}

} // namespace
} // namespace movara
