#include "models/file-attachment.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace movara;
namespace fs = std::filesystem;

TEST(FileAttachment, WritesEveryKeyInItsOrderWhateverTheStoredOrder)
{
    const Json full = Json::parse(R"({"id": "a1", "fileName": "set.mp4", "fileType": "video",
        "fileUrl": "https://cdn/x.mp4", "thumbnailUrl": "https://cdn/x.jpg", "fileSize": 12, "mimeType": "video/mp4",
        "metadata": {"downloadUrl": "d", "videoId": "v"}, "videoId": "v", "libraryId": "lib", "requiresAuth": true,
        "storagePath": "p/x", "localPath": "/tmp/x", "uploadStatus": "pending", "isStoredLocally": false,
        "isTutorial": true})");
    Json reversed = Json::object();
    for (auto it = full.crbegin(); it != full.crend(); ++it)
        reversed[it.key()] = it.value();

    const auto a = FileAttachment::fromJson(reversed);
    EXPECT_FALSE(a.isUploaded); // only hasUploadedFile survives JSON
    EXPECT_TRUE(a.hasUploadedFile());
    EXPECT_EQ(a.toJson().dump(), full.dump());
    EXPECT_EQ(FileAttachment::fromJson(Json::object()).toJson().dump(), "{}");
    EXPECT_EQ(FileAttachment::fromJson(Json::parse(R"({"fileSize": 12.7})")).fileSize, 12);
}

TEST(FileAttachment, VideoIdFallsBackToMetadataWithoutChangingTheInput)
{
    const Json onlyMetadata = Json::parse(R"({"metadata": {"videoId": "abc"}})");
    EXPECT_EQ(FileAttachment::fromJson(onlyMetadata).videoId, "abc");
    EXPECT_FALSE(onlyMetadata.contains("videoId"));
    EXPECT_EQ(FileAttachment::fromJson(Json::parse(R"({"videoId": "xyz", "metadata": {"videoId": "abc"}})")).videoId, "xyz");
    EXPECT_EQ(FileAttachment::fromJson(Json::parse(R"({"videoId": null, "metadata": {"videoId": "abc"}})")).videoId, "abc");
}

TEST(FileAttachment, WrongTypesFailTheRead)
{
    for (const char *text : {R"({"fileName": 1})", R"({"fileSize": "12"})", R"({"metadata": []})",
                             R"({"requiresAuth": "yes"})", R"({"metadata": {"videoId": 7}})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(FileAttachment::fromJson(Json::parse(text)), JsonTypeError);
    }
}

TEST(FileAttachment, HasUploadedFile)
{
    struct Case {
        const char *json;
        bool uploaded;
    };
    const Case cases[] = {
        {R"({"fileUrl": ""})", false},
        {R"({"fileUrl": "https://x"})", true},
        {R"({"requiresAuth": true, "storagePath": "p"})", true},
        {R"({"requiresAuth": true, "videoId": "v"})", true},
        {R"({"requiresAuth": false, "videoId": "v"})", false},
        {R"({"requiresAuth": true})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(FileAttachment::fromJson(Json::parse(c.json)).hasUploadedFile(), c.uploaded);
    }
}

class FileAttachmentLocal : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("movara-attachment-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "data" / "recordings");
        fs::create_directories(m_root / "elsewhere");
        test::FakeModelServices::setAppDataFolder(m_root / "data");
    }
    void TearDown() override { fs::remove_all(m_root); }

    FileAttachment withLocalPath(const fs::path &path)
    {
        FileAttachment a;
        a.id = "local-" + path.filename().string() + std::to_string(m_next++);
        a.localPath = path.string();
        return a;
    }

    test::FakeModelServices m_services;
    fs::path m_root;
    int m_next = 0;
};

TEST_F(FileAttachmentLocal, HonoursAStoredLocalPathOnlyInsideTheAppDataFolder)
{
    fs::create_directory_symlink(m_root / "elsewhere", m_root / "data" / "link");
    struct Case {
        fs::path path;
        bool honoured;
    };
    const Case cases[] = {
        {m_root / "data" / "recordings" / "set.mp4", true},
        {m_root / "data" / "recordings" / ".." / ".." / "elsewhere" / "secret", false},
        {m_root / "data" / "link" / "secret", false},
        {m_root / "elsewhere" / "set.mp4", false},
        {"/etc/passwd", false},
        {m_root / "data", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto a = withLocalPath(c.path);
        EXPECT_EQ(a.hasLocalFile(), c.honoured);
        // The stored path is kept as it was read, honoured or not.
        EXPECT_EQ(a.toJson()["localPath"], c.path.string());
    }

    test::FakeModelServices::setAppDataFolder(std::nullopt);
    EXPECT_FALSE(withLocalPath(m_root / "data" / "recordings" / "set.mp4").hasLocalFile());
}

TEST_F(FileAttachmentLocal, LocalFileIsRememberedUnderTheIdUntilCleared)
{
    const fs::path file = m_root / "data" / "recordings" / "set.mp4";
    auto a = withLocalPath(file);
    ASSERT_EQ(a.localFile(), file);
    auto copy = a;
    copy.localPath.reset();
    EXPECT_EQ(copy.localFile(), file); // every copy with the same id finds the same file

    copy.clearLocalSource();
    EXPECT_FALSE(copy.localPath);
    a.localPath.reset();
    EXPECT_FALSE(a.hasLocalFile());

    FileAttachment withoutId;
    withoutId.localPath = file.string();
    EXPECT_FALSE(withoutId.hasLocalFile());
    EXPECT_FALSE(withoutId.id); // asking makes no id
}

TEST_F(FileAttachmentLocal, LocalFilesAndThumbnailsAreKeptPerAttachment)
{
    const fs::path picked = m_root / "elsewhere" / "clip.mov";
    const auto first = FileAttachment::fromLocalFile(picked, "video", true);
    const auto second = FileAttachment::fromLocalFile(picked, "video");
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.fileName, "clip.mov");
    EXPECT_TRUE(first.isVideoRecording);
    EXPECT_FALSE(second.isVideoRecording);
    EXPECT_EQ(first.localFile(), picked); // picked by the user, so not subject to the stored-path rule
    EXPECT_EQ(second.localFile(), picked);
    EXPECT_FALSE(first.fileSize);
    EXPECT_FALSE(first.isUploaded);

    FileAttachment a;
    EXPECT_FALSE(a.localThumbnailBytes());
    a.setLocalThumbnailBytes(FileAttachment::Bytes{1, 2, 3});
    ASSERT_TRUE(a.id);
    EXPECT_EQ(a.localThumbnailBytes(), (FileAttachment::Bytes{1, 2, 3}));
    a.clearLocalSource();
    EXPECT_TRUE(a.localThumbnailBytes()); // clearing the source leaves the preview
    a.setLocalThumbnailBytes(std::nullopt);
    EXPECT_FALSE(a.localThumbnailBytes());
}

TEST(FileAttachment, NamedConstructors)
{
    const auto uploaded = FileAttachment::fromUploadedFile("a.png", "image", "https://x/a.png", "id1", "image/png");
    EXPECT_TRUE(uploaded.isUploaded);
    EXPECT_EQ(uploaded.toJson().dump(),
              R"({"id":"id1","fileName":"a.png","fileType":"image","fileUrl":"https://x/a.png","mimeType":"image/png"})");

    const auto video = FileAttachment::fromYoutubeUrl("https://youtu.be/abc", "abc");
    EXPECT_TRUE(video.isUploaded);
    EXPECT_EQ(video.fileName, "YouTube Video");
    EXPECT_EQ(video.fileType, "youtube");
    EXPECT_EQ(video.thumbnailUrl, "https://img.youtube.com/vi/abc/hqdefault.jpg");
    EXPECT_EQ(video.id->size(), 36u);
}
