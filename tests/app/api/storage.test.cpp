#include "api/storage.h"
#include "api/bunny-storage-upload.h"
#include "api/tus-upload.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using namespace movara::media;

namespace {

struct SignedLibraryCase {
    std::optional<std::string> fileType;
    bool editionDefault;
    std::optional<bool> explicitChoice;
    bool expected;
};
class ShouldUseSignedLibrary : public ::testing::TestWithParam<SignedLibraryCase> {};
TEST_P(ShouldUseSignedLibrary, OnlyVideosFollowTheCallerThenTheEdition)
{
    const auto &c = GetParam();
    EXPECT_EQ(shouldUseSignedLibrary(c.fileType, c.editionDefault, c.explicitChoice), c.expected);
}
INSTANTIATE_TEST_SUITE_P(, ShouldUseSignedLibrary,
                         ::testing::Values(SignedLibraryCase{"video", false, std::nullopt, false},
                                           SignedLibraryCase{"video", false, true, true},
                                           SignedLibraryCase{"video", true, std::nullopt, true},
                                           SignedLibraryCase{"video", true, false, false},
                                           SignedLibraryCase{"image", true, true, false},
                                           SignedLibraryCase{std::nullopt, true, true, false}));

TEST(BunnyCdnFlavorConfig, SignedLibraryByEdition)
{
    for (MovaraAppId id : {MovaraAppId::RAVELIN, MovaraAppId::QUILLON, MovaraAppId::BRISADE, MovaraAppId::TOLVERN,
                           MovaraAppId::TORMUND, MovaraAppId::VARESCO})
        EXPECT_TRUE(BunnyCdnFlavorConfig::forEdition(id).useSignedLibrary) << toString(id);
    for (MovaraAppId id : {MovaraAppId::MOVARA, MovaraAppId::HOLMGARD, MovaraAppId::JORY5})
        EXPECT_FALSE(BunnyCdnFlavorConfig::forEdition(id).useSignedLibrary) << toString(id);
}

TEST(MediaNames, MimeTypesStorageNamesAndTusMetadata)
{
    EXPECT_EQ(inferMimeFromExtension("A.JPG"), "image/jpeg");
    EXPECT_EQ(inferMimeFromExtension("x.heif"), "image/heif");
    EXPECT_EQ(inferMimeFromExtension("clip.mov"), "video/quicktime");
    EXPECT_EQ(inferMimeFromExtension("notes.txt"), std::nullopt);
    EXPECT_EQ(inferMimeFromExtension("noextension"), std::nullopt);

    const std::string first = storageFileName("/home/ann/../../my photo.jpg");
    EXPECT_EQ(first.size(), 36u + 1 + 12);
    EXPECT_EQ(first.substr(36), "-my_photo.jpg");
    EXPECT_NE(storageFileName("a.jpg"), storageFileName("a.jpg")) << "two uploads never share a name";
    EXPECT_EQ(storageFileName("..").find('.'), std::string::npos) << "nothing of \"..\" is kept";

    const std::string post = userUploadPath("u1", "uploads/post_a_b__c_1000");
    EXPECT_EQ(post.substr(0, 18), "/users/u1/uploads/");
    EXPECT_EQ(post.substr(post.size() - 17), "-post_a_b__c_1000") << "the name keeps its text";
    EXPECT_EQ(userUploadPath("u1", "../../u2/x.jpg").find(".."), std::string::npos);
    EXPECT_EQ(userUploadPath("u1", "../../u2/x.jpg").substr(0, 13), "/users/u1/u2/") << "a climbing name stays inside";

    EXPECT_EQ(tusMetadata("/tmp/clip.mp4", std::nullopt), "filetype dmlkZW8vbXA0,title Y2xpcC5tcDQ=");
    EXPECT_EQ(tusMetadata("/tmp/", std::nullopt), "filetype dmlkZW8vbXA0,title dmlkZW8=");
    EXPECT_EQ(tusMetadata("my clip.mov", "video/quicktime"), "filetype dmlkZW8vcXVpY2t0aW1l,title bXkgY2xpcC5tb3Y=");
}

/// An editor's storage name and where it lands in organisation "org1": the folder, and the end of the file name
/// after its unique prefix.
struct OrganizationPathCase {
    const char *tag;
    const char *name;
    const char *folder;
    const char *fileNameEnd;
};

class OrganizationUploadPath : public testing::TestWithParam<OrganizationPathCase> {};

TEST_P(OrganizationUploadPath, StaysInsideTheOrganisationsFolderUnderAUniqueName)
{
    const std::string path = organizationUploadPath("org1", GetParam().name);
    const std::string folder = GetParam().folder;
    ASSERT_EQ(path.substr(0, folder.size()), folder);
    const std::string fileName = path.substr(folder.size());
    EXPECT_EQ(fileName.find('/'), std::string::npos) << path;
    EXPECT_EQ(fileName.substr(36), GetParam().fileNameEnd) << "a 36-character unique prefix, then the safe name";
    EXPECT_NE(organizationUploadPath("org1", GetParam().name), path) << "a second upload of the name never replaces it";
}

INSTANTIATE_TEST_SUITE_P(
    , OrganizationUploadPath,
    testing::Values(
        OrganizationPathCase{"banner", "/organization/uploads/banner/IMG_0001.jpg", "/organizations/org1/uploads/banner/",
                             "-IMG_0001.jpg"},
        OrganizationPathCase{"progressPicture", "/organization/uploads/testimonials/progress_me.png",
                             "/organizations/org1/uploads/testimonials/", "-progress_me.png"},
        OrganizationPathCase{"climbingFolders", "/organization/../../org2/x.jpg", "/organizations/org1/org2/", "-x.jpg"},
        OrganizationPathCase{"climbingName", "/organization/uploads/..", "/organizations/org1/uploads/", ""},
        OrganizationPathCase{"oddCharacters", "/organization/up loads/a:b\n.jpg", "/organizations/org1/up_loads/",
                             "-a_b_.jpg"},
        OrganizationPathCase{"bareName", "logo.png", "/organizations/org1/", "-logo.png"}),
    [](const testing::TestParamInfo<OrganizationPathCase> &info) { return std::string(info.param.tag); });

TEST(OrganizationUpload, WithoutASafeOrganisationNothingIsSent)
{
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {std::nullopt, "Organization ID is not set"}, {"", "Organization ID is not set"}, {"../org2", "Failed to upload file"}};
    for (const auto &[organization, message] : cases) {
        auto upload = uploadXFileToOrganizationFolder("/tmp/a.jpg", organization, "/organization/uploads/a.jpg");
        ASSERT_TRUE(upload.isFinished());
        try {
            upload.waitForFinished();
            ADD_FAILURE() << "no failure for " << organization.value_or("(none)");
        } catch (const std::exception &error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

class NoUser : public UploadUser {
public:
    std::optional<std::string> uid() const override { return m_uid; }
    std::optional<std::string> bunnyCdnCollectionId() const override { return std::nullopt; }
    QFuture<void> saveBunnyCdnCollectionId(const std::string &) override { return QtFuture::makeReadyFuture(); }
    std::optional<std::string> m_uid;
};

TEST(UploadDispatcher, NeedsASignedInUserAndALocalFile)
{
    NoUser user;
    setUploadUser(&user);
    auto attachment = std::make_shared<FileAttachment>();
    attachment->fileType = "image";
    const auto noUser = movara::test_support::failureOf<std::runtime_error>(uploadAttachmentFileBunnyCDN(attachment));
    EXPECT_STREQ(noUser.what(), "User not logged in");
    user.m_uid = "u1";
    const auto noFile = movara::test_support::failureOf<std::runtime_error>(uploadAttachmentFileBunnyCDN(attachment));
    EXPECT_STREQ(noFile.what(), "No local file");
    setUploadUser(nullptr);
}

} // namespace
