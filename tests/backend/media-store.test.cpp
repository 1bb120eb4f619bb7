#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-media.h"
#include "backend/catalogue/catalogue-owner.h"
#include "backend/media/byte-range.h"
#include "backend/media/media-address.h"
#include "backend/media/media-signing.h"
#include "backend/media/media-store.h"
#include "backend/media/mp4-duration.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace movara::backend;
using namespace movara::backend::media;

namespace {

/// The value's low `bytes` bytes, most significant first.
QByteArray bigEndianBytes(quint64 value, int bytes)
{
    QByteArray made;
    for (int i = bytes - 1; i >= 0; --i)
        made.append(char(i >= 8 ? 0 : (value >> (8 * i)) & 0xff));
    return made;
}

TEST(MediaSigning, MatchesPublishedAndIndependentVectors)
{
    // FIPS 180-4 "abc" and RFC 4231-style HMAC vectors; the upload signature joins its parts without separators.
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hmacHex("key", "The quick brown fox jumps over the lazy dog"),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    EXPECT_EQ(tusSignature("1001", "library-key", 1700000000, "video-1"),
              "7f3a6026b55bf888d6b0d9dc8528b1180437c2d27c20f100420a441b5fe09b36");
    EXPECT_FALSE(sameSignature("", ""));
    EXPECT_FALSE(sameSignature("abc", "abd"));
    EXPECT_NE(randomUuid(), randomUuid());
    EXPECT_EQ(randomUuid()[14], '4');
}

struct PathCase {
    const char *path;
    bool safe;
};
class MediaSafeSegments : public testing::TestWithParam<PathCase> {};
TEST_P(MediaSafeSegments, RefusesEverythingButPlainNames)
{
    EXPECT_EQ(safeSegments(GetParam().path).has_value(), GetParam().safe) << GetParam().path;
}
INSTANTIATE_TEST_SUITE_P(, MediaSafeSegments,
                         testing::Values(PathCase{"user-uploads/u1/a.jpg", true}, PathCase{"a", true},
                                         PathCase{"../etc/passwd", false}, PathCase{"a/../b", false},
                                         PathCase{"/absolute/name", false}, PathCase{"a//b", false},
                                         PathCase{"a/", false}, PathCase{".", false}, PathCase{"a\\..\\b", false},
                                         PathCase{"", false}));

TEST(MediaFileNames, KeepOnlyASafeBaseName)
{
    EXPECT_EQ(sanitizedFileName("clip 1.mp4"), "clip_1.mp4");
    EXPECT_EQ(sanitizedFileName("/home/ann/../../etc/passwd"), "passwd");
    EXPECT_EQ(sanitizedFileName("..\\..\\boot.ini"), "boot.ini");
    EXPECT_EQ(sanitizedFileName(".hidden"), "hidden");
    EXPECT_EQ(sanitizedFileName("../"), "file");
    EXPECT_EQ(sanitizedFileName(std::string(300, 'a') + ".png").size(), 120u);
}

struct AddressCase {
    const char *address;
    bool isPath;
    const char *resolved;
};
class MediaPaths : public testing::TestWithParam<AddressCase> {};
TEST_P(MediaPaths, OnlyAddressesWithoutSchemeOrHostLieOnTheEndpoints)
{
    const AddressCase &c = GetParam();
    EXPECT_EQ(isMediaPath(c.address), c.isPath) << c.address;
    if (c.isPath) {
        EXPECT_EQ(mediaPathAddress(c.address, "http://127.0.0.1:4100"), c.resolved);
    }
}
INSTANTIATE_TEST_SUITE_P(, MediaPaths,
                         testing::Values(AddressCase{"stream/1001/v1/play_720p.mp4", true, "http://127.0.0.1:4100/stream/1001/v1/play_720p.mp4"},
                                         AddressCase{"/cdn/a.jpg", true, "http://127.0.0.1:4100/cdn/a.jpg"},
                                         AddressCase{"a:b/c.mp4", false, ""}, AddressCase{"https://x.example/v.mp4", false, ""},
                                         AddressCase{"file:///etc/passwd", false, ""}, AddressCase{"//x.example/v.mp4", false, ""},
                                         AddressCase{"", false, ""},
                                         // A colon after a slash is no scheme: still a path.
                                         AddressCase{"stream/a:b", true, "http://127.0.0.1:4100/stream/a:b"}));

TEST(MediaPathAddresses, StayAsTheyAreWithoutEndpointsAndComeBackFromTheirAddressesForStoring)
{
    EXPECT_EQ(mediaPathAddress("stream/1001/v1/play_720p.mp4", ""), "stream/1001/v1/play_720p.mp4");
    EXPECT_EQ(mediaPathAddress("cdn/a.jpg", "http://127.0.0.1:4100/"), "http://127.0.0.1:4100/cdn/a.jpg");

    const std::string base = "http://127.0.0.1:4100";
    EXPECT_EQ(mediaPathOf(mediaPathAddress("stream/1001/v1/play_720p.mp4", base), base), "stream/1001/v1/play_720p.mp4");
    EXPECT_FALSE(mediaPathOf("http://127.0.0.1:41000/stream/v.mp4", base)) << "another port";
    EXPECT_FALSE(mediaPathOf("https://videos.example/v.mp4", base));
    EXPECT_FALSE(mediaPathOf("http://127.0.0.1:4100/", base));
    EXPECT_FALSE(mediaPathOf("http://127.0.0.1:4100/stream/v.mp4", ""));
}

class MediaStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    int64_t clock = 1'700'000'000;
    MediaStore store{std::filesystem::path(dir.path().toStdString()) / "media",
                     std::filesystem::path(dir.path().toStdString()) / "config" / "media-keys.json",
                     [this]() { return clock; }};

    void SetUp() override { store.setBaseAddress("http://127.0.0.1:9"); }

    MediaResponse send(const std::string &method, const std::string &path, std::map<std::string, std::string> headers = {},
                       std::string body = {}, std::map<std::string, std::string> query = {})
    {
        return store.handle(MediaRequest{method, path, std::move(query), std::move(headers), std::move(body)});
    }
    std::string accessKey(const std::string &uid) { return store.mediaAccessKey(uid)["accessKey"].get<std::string>(); }
    static std::map<std::string, std::string> queryOf(const std::string &url)
    {
        std::map<std::string, std::string> query;
        std::string rest = url.substr(url.find('?') + 1);
        while (!rest.empty()) {
            const auto amp = rest.find('&');
            const std::string pair = rest.substr(0, amp);
            query[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
            rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
        }
        return query;
    }
    static std::string pathOf(const std::string &url) { return url.substr(19, url.find('?') - 19); }
};

TEST_F(MediaStoreTest, StoragePutNeedsTheOwnersAccessKeyAndStaysInTheirFolder)
{
    const std::string key = accessKey("u1");
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/a.txt", {}, "x").status, 401);
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/a.txt", {{"accesskey", key + "0"}}, "x").status, 401);
    std::string forged = key;
    forged.replace(0, 2, "u2");
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u2/a.txt", {{"accesskey", forged}}, "x").status, 401);
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u2/a.txt", {{"accesskey", key}}, "x").status, 403);
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/../u2/a.txt", {{"accesskey", key}}, "x").status, 400);
    EXPECT_EQ(send("PUT", "/storage/ravelin/other/u1/a.txt", {{"accesskey", key}}, "x").status, 403);
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/sub/a.txt", {{"accesskey", key}}, "x").status, 403)
        << "the uploads folder holds files only";
    EXPECT_EQ(send("PUT", "/storage/ravelin/users/u2/uploads/a.txt", {{"accesskey", key}}, "x").status, 403);
    EXPECT_EQ(send("PUT", "/storage/ravelin/users/u1", {{"accesskey", key}}, "x").status, 403);
    EXPECT_EQ(send("PUT", "/storage/ravelin/users/u1/uploads/../../u2/a.txt", {{"accesskey", key}}, "x").status, 400);
    EXPECT_EQ(send("PUT", "/storage/ravelin/users/u1/uploads/post_a_b__c_1", {{"accesskey", key}}, "pic").status, 201)
        << "the own object folder has folders of its own";
    EXPECT_EQ(send("GET", "/cdn/users/u1/uploads/post_a_b__c_1").body, "pic");

    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/a.txt", {{"accesskey", key}}, "hello").status, 201);
    EXPECT_EQ(send("GET", "/cdn/user-uploads/u1/a.txt").body, "hello");
    const auto head = send("HEAD", "/cdn/user-uploads/u1/a.txt");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.contentLength, 5u);
    EXPECT_EQ(send("GET", "/cdn/user-uploads/u1/missing.txt").status, 404);

    clock += MediaStore::kAccessKeySeconds;
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/b.txt", {{"accesskey", key}}, "late").status, 401)
        << "an expired key";
}

TEST_F(MediaStoreTest, ASignedOutKeyPutsABoundedFileIntoTheSharedUploadsFolderOnly)
{
    const std::string key = store.signedOutAccessKey()["accessKey"].get<std::string>();
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/public/1-log.txt", {{"accesskey", key}}, "log").status, 201);
    EXPECT_EQ(send("GET", "/cdn/user-uploads/public/1-log.txt").body, "log");
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/a.txt", {{"accesskey", key}}, "x").status, 403);
    for (const char *path : {"/storage/ravelin/users/public/uploads/a.jpg", "/storage/ravelin/ml-captures/s1/c1.mp4",
                             "/storage/ravelin/organizations/public/uploads/a.jpg"})
        EXPECT_EQ(send("PUT", path, {{"accesskey", key}}, "x").status, 403) << path;
    EXPECT_EQ(store.accessKeyOwner(key), std::nullopt) << "it owns no video of the library";
    EXPECT_EQ(send("POST", "/video/library/" + std::string(MediaStore::kLegacyLibraryId) + "/collections",
                   {{"accesskey", key}}, R"({"name": "c"})").status, 401);
    const std::string tooLarge(MediaStore::kMaxSignedOutUploadBytes + 1, 'x');
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/public/2-big.bin", {{"accesskey", key}}, tooLarge).status, 413);
    clock += MediaStore::kSignedOutAccessKeySeconds;
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/public/3-late.txt", {{"accesskey", key}}, "x").status, 401);
}

TEST_F(MediaStoreTest, OnlyACoachKeyOfTheOrganisationWritesItsFolder)
{
    const std::string coach = store.mediaAccessKey("c1", std::string("org1"))["accessKey"].get<std::string>();
    const std::string member = accessKey("m1");
    const std::string otherCoach = store.mediaAccessKey("c2", std::string("org2"))["accessKey"].get<std::string>();
    const std::string path = "/storage/ravelin/organizations/org1/uploads/banner/1-a.jpg";

    EXPECT_EQ(send("PUT", path, {{"accesskey", member}}, "x").status, 403) << "no coach";
    EXPECT_EQ(send("PUT", path, {{"accesskey", otherCoach}}, "x").status, 403) << "another organisation's coach";
    std::string forged = coach;
    forged.replace(coach.rfind(".org1.") + 1, 4, "org2");
    EXPECT_EQ(send("PUT", "/storage/ravelin/organizations/org2/uploads/a.jpg", {{"accesskey", forged}}, "x").status, 401)
        << "the organisation is signed with the key";
    EXPECT_EQ(send("PUT", "/storage/ravelin/organizations/org1", {{"accesskey", coach}}, "x").status, 403)
        << "the folder itself is no file";
    EXPECT_EQ(send("PUT", "/storage/ravelin/organizations/org1/../org2/a.jpg", {{"accesskey", coach}}, "x").status, 400);
    EXPECT_EQ(send("PUT", "/storage/ravelin/user-uploads/c1/a.jpg", {{"accesskey", coach}}, "own").status, 201)
        << "a coach keeps their own folder";
    EXPECT_EQ(store.accessKeyOwner(coach), "c1");

    EXPECT_EQ(send("PUT", path, {{"accesskey", coach}}, "banner").status, 201);
    EXPECT_EQ(send("GET", "/cdn/organizations/org1/uploads/banner/1-a.jpg").body, "banner");
    EXPECT_EQ(store.mediaAccessKey("c3", std::string("../org1"))["accessKey"].get<std::string>().find("org1"),
              std::string::npos)
        << "an id that is no single path segment grants no folder";
}

TEST_F(MediaStoreTest, KeysAreMadeOnceInAPrivateFileAndKeptAcrossStarts)
{
    const std::string key = accessKey("u1");
    const auto keysFile = std::filesystem::path(dir.path().toStdString()) / "config" / "media-keys.json";
    ASSERT_TRUE(std::filesystem::exists(keysFile));
    EXPECT_EQ(std::filesystem::status(keysFile).permissions() & std::filesystem::perms::group_all, std::filesystem::perms::none);
    MediaStore again(std::filesystem::path(dir.path().toStdString()) / "media", keysFile, [this]() { return clock; });
    EXPECT_EQ(again.accessKeyOwner(key), "u1");
}

TEST_F(MediaStoreTest, LegacyLibraryCreatesAndDeletesOnlyTheCallersVideos)
{
    const std::string key = accessKey("u1");
    EXPECT_EQ(send("POST", "/video/library/1001/collections", {}, R"({"name":"u1"})").status, 401);
    const auto collection = send("POST", "/video/library/1001/collections", {{"accesskey", key}}, R"({"name":"u1"})");
    ASSERT_EQ(collection.status, 200);
    const std::string collectionId = Json::parse(collection.body)["guid"];
    EXPECT_EQ(send("POST", "/video/library/1001/videos", {{"accesskey", accessKey("u2")}},
                   Json{{"title", "t"}, {"collectionId", collectionId}}.dump()).status, 400)
        << "another user's collection";
    const auto created = send("POST", "/video/library/1001/videos", {{"accesskey", key}},
                              Json{{"title", "t"}, {"collectionId", collectionId}}.dump());
    ASSERT_EQ(created.status, 200);
    const std::string videoId = Json::parse(created.body)["guid"];
    EXPECT_EQ(store.video(videoId)->owner, "u1");

    EXPECT_EQ(send("DELETE", "/video/library/1001/videos/" + videoId, {{"accesskey", accessKey("u2")}}).status, 404);
    EXPECT_EQ(send("DELETE", "/video/library/1001/videos/" + videoId, {{"accesskey", key}}).status, 200);
    EXPECT_EQ(send("DELETE", "/video/library/1001/videos/" + videoId, {{"accesskey", key}}).status, 404);
}

/// An MP4 box of the type around the body.
QByteArray mp4Box(const char *type, const QByteArray &body)
{
    return bigEndianBytes(quint64(body.size() + 8), 4) + QByteArray(type, 4) + body;
}

/// A movie header of version 0 with the time scale and duration.
QByteArray movieHeader(quint64 timescale, quint64 duration)
{
    return mp4Box("mvhd", bigEndianBytes(0, 12) + bigEndianBytes(timescale, 4) + bigEndianBytes(duration, 4) + QByteArray(80, 0));
}

TEST_F(MediaStoreTest, AVideosPlaylistIsOneMediaPlaylistOfTheWholeFileWithItsLength)
{
    const QByteArray movie = mp4Box("ftyp", "isom") + mp4Box("moov", movieHeader(1000, 2000)) + mp4Box("mdat", "frames");
    store.putServerVideo("clip-v1", "movara-catalogue", movie.toStdString());
    const auto playlist = send("GET", "/stream/1001/clip-v1/playlist.m3u8");
    ASSERT_EQ(playlist.status, 200);
    EXPECT_EQ(playlist.body, "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-PLAYLIST-TYPE:VOD\n#EXT-X-TARGETDURATION:2\n"
                             "#EXTINF:2.000,\nplay_720p.mp4\n#EXT-X-ENDLIST\n");

    // Bytes that are no MP4 still get a playlist a player can open; it learns the length from the file.
    store.putServerVideo("odd-v1", "movara-catalogue", "not a movie");
    EXPECT_NE(send("GET", "/stream/1001/odd-v1/playlist.m3u8").body.find("#EXTINF:0.000,\nplay_720p.mp4\n"), std::string::npos);
}

TEST(Mp4Duration, ReadsTheMovieHeaderOfEitherVersionAndNothingElse)
{
    QTemporaryDir folder;
    const auto write = [&folder](const char *name, const QByteArray &bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return std::filesystem::path(path.toStdString());
    };
    // Version 0: 4 s at 1000 ticks a second, after a free box; version 1 (64-bit times): 90 s at 600.
    const QByteArray v0 = movieHeader(1000, 4000);
    const QByteArray v1 = mp4Box("mvhd", bigEndianBytes(quint64(1) << 24, 4) + bigEndianBytes(0, 16) + bigEndianBytes(600, 4)
                                             + bigEndianBytes(54000, 8) + QByteArray(80, 0));
    EXPECT_EQ(mp4DurationSeconds(write("v0.mp4", mp4Box("ftyp", "isom") + mp4Box("moov", mp4Box("free", "xx") + v0))), 4.0);
    EXPECT_EQ(mp4DurationSeconds(write("v1.mp4", mp4Box("ftyp", "isom") + mp4Box("moov", v1))), 90.0);
    EXPECT_FALSE(mp4DurationSeconds(write("none.mp4", mp4Box("ftyp", "isom") + mp4Box("mdat", "data"))));
    EXPECT_FALSE(mp4DurationSeconds(write("cut.mp4", mp4Box("moov", v0).left(30)))) << "a header cut short";
    EXPECT_FALSE(mp4DurationSeconds(write("text.mp4", "not a movie at all")));
    EXPECT_FALSE(mp4DurationSeconds(folder.filePath("missing.mp4").toStdString()));
}

TEST_F(MediaStoreTest, AServerVideoPlaysFromTheLegacyLibraryAndNoUserRemovesIt)
{
    store.putServerVideo("cat-v1", "movara-catalogue", "first");
    EXPECT_EQ(store.video("cat-v1")->owner, "movara-catalogue");
    EXPECT_TRUE(store.video("cat-v1")->complete);
    EXPECT_EQ(send("GET", "/stream/1001/cat-v1/play_720p.mp4").body, "first");
    EXPECT_EQ(send("GET", "/stream/2002/cat-v1/play_720p.mp4").status, 404) << "not in the signed library";
    EXPECT_EQ(send("DELETE", "/video/library/1001/videos/cat-v1", {{"accesskey", accessKey("u1")}}).status, 404);

    store.putServerVideo("cat-v1", "movara-catalogue", "second clip");
    EXPECT_EQ(send("GET", "/stream/1001/cat-v1/play_720p.mp4").body, "second clip") << "a changed clip is written again";
    for (const char *id : {"../v", "", "a/b"})
        EXPECT_THROW(store.putServerVideo(id, "movara-catalogue", "x"), BackendError) << id;
}

struct RangeCase {
    const char *header;
    ByteRange::Kind kind;
    uint64_t first = 0;
    uint64_t last = 0;
};

TEST(MediaByteRanges, AnswerWhatAPlayerAsksOfATenByteFile)
{
    using K = ByteRange::Kind;
    const RangeCase cases[] = {
        {"", K::whole},
        {"bytes=0-3", K::part, 0, 3},
        {"bytes=4-", K::part, 4, 9},
        {"bytes=9-9", K::part, 9, 9},
        {"bytes=2-99", K::part, 2, 9},
        {"bytes=-3", K::part, 7, 9},
        {"bytes=-30", K::part, 0, 9},
        {"bytes=10-", K::unsatisfiable},
        {"bytes=-0", K::unsatisfiable},
        // Served whole, as a server may answer any range.
        {"bytes=0-1,4-5", K::whole},
        {"bytes=5-2", K::whole},
        {"bytes=a-", K::whole},
        {"bytes=-", K::whole},
        {"items=0-3", K::whole},
    };
    for (const RangeCase &c : cases) {
        const ByteRange range = byteRangeOf(c.header, 10);
        EXPECT_EQ(range.kind, c.kind) << c.header;
        if (c.kind == K::part) {
            EXPECT_EQ(range.first, c.first) << c.header;
            EXPECT_EQ(range.last, c.last) << c.header;
        }
    }
    EXPECT_EQ(byteRangeOf("bytes=0-", 0).kind, K::unsatisfiable) << "nothing to serve of an empty file";
}

TEST_F(MediaStoreTest, AVideoIsServedFromTheByteAPlayerSeeksTo)
{
    store.putServerVideo("cat-v1", "movara-catalogue", "0123456789");
    const std::string path = "/stream/1001/cat-v1/play_720p.mp4";
    const auto whole = send("GET", path);
    EXPECT_EQ(whole.status, 200);
    EXPECT_EQ(whole.body, "0123456789");

    const auto part = send("GET", path, {{"range", "bytes=4-6"}});
    EXPECT_EQ(part.status, 206);
    EXPECT_EQ(part.body, "456");
    const auto header = [](const MediaResponse &response, const std::string &name) {
        for (const auto &[key, value] : response.headers)
            if (key == name)
                return value;
        return std::string();
    };
    EXPECT_EQ(header(part, "Content-Range"), "bytes 4-6/10");
    EXPECT_EQ(header(whole, "Accept-Ranges"), "bytes");
    EXPECT_EQ(send("GET", path, {{"range", "bytes=7-"}}).body, "789");

    const auto beyond = send("GET", path, {{"range", "bytes=10-"}});
    EXPECT_EQ(beyond.status, 416);
    EXPECT_EQ(header(beyond, "Content-Range"), "bytes */10");
    EXPECT_TRUE(beyond.body.empty());
    const auto head = send("HEAD", path, {{"range", "bytes=4-6"}});
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.contentLength, 10u) << "HEAD tells the whole length";
}

TEST_F(MediaStoreTest, TheCatalogueClipsGoInUnderTheirVideosIdsAndMissingOnesAreNamed)
{
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "clips";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "v1.mp4", std::ios::binary) << "clip one";
    std::ofstream(folder / "unnamed.mp4", std::ios::binary) << "no routine names it";
    const Json catalogue = Json::parse(R"({"routines": [
        {"id": "r1", "workoutVideo": {"videoId": "v1", "videoUrl": "stream/1001/v1/play_720p.mp4"}},
        {"id": "r2", "workoutVideo": {"videoId": "v2"}},
        {"id": "r3"}]})");

    EXPECT_EQ(catalogue::installCatalogueMedia(store, catalogue, folder), std::vector<std::string>{"v2"});
    EXPECT_EQ(send("GET", "/stream/1001/v1/play_720p.mp4").body, "clip one");
    EXPECT_FALSE(store.video("v2"));
    EXPECT_FALSE(store.video("unnamed"));
}

TEST_F(MediaStoreTest, ACatalogueUpdateReplacesThePicturesAndClipsItShipsAndNeverAUsersOwn)
{
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "made";
    const auto make = [&folder](const std::string &name, const std::string &bytes) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    };
    make("exercises/squat.jpg", "squat v1");
    make("exercises/plank.jpg", "plank v1");
    make("routines/legs.jpg", "legs v1");
    make("clip-squat.mp4", "squat clip v1");
    const Json first = Json::parse(R"({
      "presets": [
        {"id": "p1", "previewType": "video", "previewUrl": "stream/1001/clip-squat/play_720p.mp4",
         "thumbnailUrl": "cdn/catalogue/exercises/squat.jpg"},
        {"id": "p2", "previewType": "image", "previewUrl": "cdn/catalogue/exercises/plank.jpg",
         "thumbnailUrl": "cdn/catalogue/exercises/plank.jpg"},
        {"id": "p3", "previewUrl": "https://pictures.example/own.jpg"}],
      "routines": [{"id": "r1", "thumbnailUrl": "cdn/catalogue/routines/legs.jpg"}],
      "programs": [{"id": "g1", "thumbnailUrl": "cdn/catalogue/programs/base.jpg"}]})");
    EXPECT_EQ(catalogue::installCatalogueMedia(store, first, folder), std::vector<std::string>{"programs/base.jpg"})
        << "a named file the folder lacks is named";
    EXPECT_EQ(send("GET", "/cdn/catalogue/exercises/squat.jpg").body, "squat v1");
    EXPECT_EQ(send("GET", "/cdn/catalogue/routines/legs.jpg").body, "legs v1");
    EXPECT_EQ(send("GET", "/stream/1001/clip-squat/play_720p.mp4").body, "squat clip v1");
    EXPECT_EQ(store.video("clip-squat")->owner, catalogue::kCatalogueOwnerUid);

    // A user's own picture and video, and a user who tries to write over the catalogue's.
    const std::string key = accessKey("u1");
    ASSERT_EQ(send("PUT", "/storage/ravelin/user-uploads/u1/mine.jpg", {{"accesskey", key}}, "my picture").status, 201);
    EXPECT_EQ(send("PUT", "/storage/ravelin/catalogue/exercises/squat.jpg", {{"accesskey", key}}, "forged").status, 403);
    const std::string ownVideo = store.createVideoUpload("u1", "my clip")["videoId"];

    // The next catalogue draws the squat anew, drops the plank and the clip, and adds a routine's card.
    make("exercises/squat.jpg", "squat v2");
    make("routines/arms.jpg", "arms v1");
    const Json second = Json::parse(R"({
      "presets": [{"id": "p1", "previewType": "image", "previewUrl": "cdn/catalogue/exercises/squat.jpg"}],
      "routines": [{"id": "r1", "thumbnailUrl": "cdn/catalogue/routines/legs.jpg"},
                   {"id": "r2", "thumbnailUrl": "cdn/catalogue/routines/arms.jpg"}]})");
    EXPECT_TRUE(catalogue::installCatalogueMedia(store, second, folder).empty());
    EXPECT_EQ(send("GET", "/cdn/catalogue/exercises/squat.jpg").body, "squat v2");
    EXPECT_EQ(send("GET", "/cdn/catalogue/routines/arms.jpg").body, "arms v1");
    EXPECT_EQ(send("GET", "/cdn/catalogue/exercises/plank.jpg").status, 404) << "what the update dropped goes";
    EXPECT_FALSE(store.video("clip-squat"));
    EXPECT_EQ(send("GET", "/cdn/user-uploads/u1/mine.jpg").body, "my picture");
    EXPECT_TRUE(store.video(ownVideo));

    // A folder that lost a file keeps what was installed from it.
    std::filesystem::remove(folder / "routines/legs.jpg");
    EXPECT_EQ(catalogue::installCatalogueMedia(store, second, folder), std::vector<std::string>{"routines/legs.jpg"});
    EXPECT_EQ(send("GET", "/cdn/catalogue/routines/legs.jpg").body, "legs v1");
}

TEST_F(MediaStoreTest, AShippedFileThatDiffersAnywhereIsInstalledAgain)
{
    // Larger than the blocks the files are compared in, so that a difference past the first block counts.
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "large";
    std::filesystem::create_directories(folder / "exercises");
    const auto make = [&folder](const std::string &name, const std::string &bytes) {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    };
    std::string clip(200 * 1024 + 17, 'c');
    std::string picture(130 * 1024, 'p');
    make("long.mp4", clip);
    make("exercises/wide.jpg", picture);
    const Json catalogue = Json::parse(R"({
      "presets": [{"id": "p1", "thumbnailUrl": "cdn/catalogue/exercises/wide.jpg"}],
      "routines": [{"id": "r1", "workoutVideo": {"videoId": "long"}}]})");
    const auto installed = [&] {
        EXPECT_TRUE(catalogue::installCatalogueMedia(store, catalogue, folder).empty());
        return std::make_pair(send("GET", "/stream/1001/long/play_720p.mp4").body,
                              send("GET", "/cdn/catalogue/exercises/wide.jpg").body);
    };
    EXPECT_EQ(installed(), std::make_pair(clip, picture));
    EXPECT_EQ(installed(), std::make_pair(clip, picture)) << "the same files again change nothing";

    clip.back() = 'x';
    picture[70 * 1024] = 'x';
    make("long.mp4", clip);
    make("exercises/wide.jpg", picture);
    EXPECT_EQ(installed(), std::make_pair(clip, picture)) << "a byte past the first block differs";

    clip += "longer";
    picture.resize(picture.size() - 1);
    make("long.mp4", clip);
    make("exercises/wide.jpg", picture);
    EXPECT_EQ(installed(), std::make_pair(clip, picture)) << "the lengths differ";
}

struct MediaPathCase {
    const char *path;
    bool shipped;
    const char *fileName;
};
class CatalogueMediaFiles : public testing::TestWithParam<MediaPathCase> {};
TEST_P(CatalogueMediaFiles, NameOnlyPlainPathsOfTheCatalogueFolderAndTheLegacyLibrary)
{
    const auto file = catalogue::catalogueMediaFile(GetParam().path);
    ASSERT_EQ(file.has_value(), GetParam().shipped) << GetParam().path;
    if (file)
        EXPECT_EQ(file->fileName, GetParam().fileName);
}
INSTANTIATE_TEST_SUITE_P(
    , CatalogueMediaFiles,
    testing::Values(MediaPathCase{"cdn/catalogue/exercises/squat.jpg", true, "exercises/squat.jpg"},
                    MediaPathCase{"stream/1001/clip-squat/play_720p.mp4", true, "clip-squat.mp4"},
                    MediaPathCase{"cdn/catalogue/../user-uploads/u1/a.jpg", false, ""},
                    MediaPathCase{"cdn/catalogue/", false, ""}, MediaPathCase{"stream/1001/a/b/play_720p.mp4", false, ""},
                    MediaPathCase{"stream/2002/clip/play_720p.mp4", false, ""},
                    MediaPathCase{"cdn/user-uploads/u1/a.jpg", false, ""},
                    MediaPathCase{"https://pictures.example/cdn/catalogue/a.jpg", false, ""}));

TEST_F(MediaStoreTest, ResumableUploadChecksItsSignatureOffsetAndLength)
{
    const Json created = store.createVideoUpload("u1", "clip.mp4");
    const std::string videoId = created["videoId"];
    std::map<std::string, std::string> headers{{"authorizationsignature", created["signature"]},
                                               {"authorizationexpire", std::to_string(created["expires"].get<int64_t>())},
                                               {"videoid", videoId},
                                               {"libraryid", created["libraryId"]},
                                               {"tus-resumable", "1.0.0"}};
    auto tampered = headers;
    tampered["authorizationexpire"] = std::to_string(created["expires"].get<int64_t>() + 1);
    EXPECT_EQ(send("POST", "/video/tusupload", tampered).status, 403);
    auto otherVideo = headers;
    otherVideo["videoid"] = store.createVideoUpload("u1", "other")["videoId"];
    EXPECT_EQ(send("POST", "/video/tusupload", otherVideo).status, 403);
    auto oldProtocol = headers;
    oldProtocol["tus-resumable"] = "0.2.2";
    EXPECT_EQ(send("POST", "/video/tusupload", oldProtocol).status, 412);

    auto create = headers;
    create["upload-length"] = "6";
    const auto answer = send("POST", "/video/tusupload", create);
    ASSERT_EQ(answer.status, 201);
    std::string location;
    for (const auto &[name, value] : answer.headers)
        if (name == "Location")
            location = value;
    ASSERT_EQ(location.rfind("/video/tusupload/", 0), 0u);
    const std::string &uploadPath = location;

    auto patch = headers;
    patch["content-type"] = "application/offset+octet-stream";
    patch["upload-offset"] = "1";
    EXPECT_EQ(send("PATCH", uploadPath, patch, "abc").status, 409);
    patch["upload-offset"] = "0";
    EXPECT_EQ(send("PATCH", uploadPath, patch, "abcdefg").status, 413);
    EXPECT_EQ(send("PATCH", uploadPath, patch, "abc").status, 204);
    const auto head = send("HEAD", uploadPath, headers);
    EXPECT_EQ(head.headers.front(), (std::pair<std::string, std::string>{"Upload-Offset", "3"}));
    EXPECT_FALSE(store.video(videoId)->complete);
    patch["upload-offset"] = "3";
    EXPECT_EQ(send("PATCH", uploadPath, patch, "def").status, 204);
    EXPECT_TRUE(store.video(videoId)->complete);

    clock = created["expires"].get<int64_t>();
    EXPECT_EQ(send("HEAD", uploadPath, headers).status, 403) << "an expired signature";
}

TEST_F(MediaStoreTest, SignedAddressesServeUntilTheyExpireAndRefuseTampering)
{
    const std::string storagePath = store.storePrivateFile("u1", "../../photo 1.jpg", "jpeg-bytes");
    EXPECT_EQ(storagePath.rfind("progress-media/u1/", 0), 0u);
    EXPECT_EQ(storagePath.substr(storagePath.size() - 12), "-photo_1.jpg");
    EXPECT_THROW(store.storePrivateFile("../u2", "a.jpg", "x"), BackendError);

    const Json signedFile = store.signedFileUrl(storagePath, 120);
    const std::string url = signedFile["url"];
    EXPECT_EQ(signedFile["expires"], clock + 120);
    EXPECT_EQ(send("GET", pathOf(url), {}, {}, queryOf(url)).body, "jpeg-bytes");
    EXPECT_EQ(send("GET", pathOf(url)).status, 403) << "without its signature";
    auto tampered = queryOf(url);
    tampered["expires"] = std::to_string(clock + 100000);
    EXPECT_EQ(send("GET", pathOf(url), {}, {}, tampered).status, 403);
    EXPECT_THROW(store.signedFileUrl("progress-media/u1/none.jpg", 60), BackendError);

    const std::string videoId = store.createVideoUpload("u1", "v")["videoId"];
    EXPECT_THROW(store.signedVideoUrl(videoId, "mp4_1080p", 60), BackendError);
    const std::string hls = store.signedVideoUrl(videoId, "hls", 3600)["url"];
    EXPECT_NE(hls.find("/stream/2002/" + videoId + "/playlist.m3u8?token="), std::string::npos);
    EXPECT_EQ(send("GET", pathOf(hls), {}, {}, queryOf(hls)).status, 404) << "nothing uploaded yet";
    EXPECT_EQ(send("GET", pathOf(hls)).status, 403);

    clock += 121;
    EXPECT_EQ(send("GET", pathOf(url), {}, {}, queryOf(url)).status, 403) << "expired";
}

} // namespace
