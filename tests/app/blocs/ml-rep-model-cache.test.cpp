#include "blocs/ml-rep-model-cache.h"

#include "support/event-loop.h"
#include "support/fake-geocoder-peer.h"
#include "support/ml-rep-fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

const std::string kModel = std::string("TFL3\0\x01\x02 model bytes", 20);

class ModelCacheTest : public testing::Test {
protected:
    MlRepModelSpec networkSpec(const std::function<void(Json &)> &change = {}) const
    {
        return squatSpec([this, &change](Json &j) {
            j["modelUrl"] = peer.baseUrl() + "/protected/ml-rep-models/squat-1.tflite?token=t";
            j["modelSha256"] = sha256Hex(QByteArray::fromStdString(kModel));
            if (change)
                change(j);
        });
    }

    std::optional<QByteArray> load(const MlRepModelSpec &spec)
    {
        QFuture<std::optional<QByteArray>> bytes = cache.ensureBytes(spec);
        EXPECT_TRUE(waitFor(bytes));
        return bytes.result();
    }

    void writeCacheFile(const MlRepModelSpec &spec, const QByteArray &content) const
    {
        QDir().mkpath(cache.cacheFolder());
        QFile file(*cache.cacheFile(spec));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir support;
    FakeGeocoderPeer peer;
    std::string ownOrigin = peer.baseUrl();
    std::vector<std::string> assets;
    MlRepModelCache cache{MlRepModelCache::Services{
        .supportDirectory = support.path(),
        .loadAsset = [this](const std::string &path) {
            assets.push_back(path);
            return QByteArray("bundled");
        },
        .httpGet = [](const std::string &url, int timeoutMs) { return media::httpSend("GET", url, {}, {}, timeoutMs); },
        .ownMediaOrigin = [this] { return QtFuture::makeReadyFuture(ownOrigin); },
    }};
};

TEST(ModelDigest, MatchesTheStandardVector)
{
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(ModelCacheTest, OverlappingLoadsDownloadOnceAndALaterOneReadsTheFile)
{
    peer.hold(200, kModel);
    const MlRepModelSpec spec = networkSpec();
    QFuture<std::optional<QByteArray>> first = cache.ensureBytes(spec);
    QFuture<std::optional<QByteArray>> second = cache.ensureBytes(spec);
    ASSERT_TRUE(waitUntil([this] { return peer.received().size() == 1; }));
    peer.release();
    ASSERT_TRUE(waitFor(first));
    ASSERT_TRUE(waitFor(second));
    EXPECT_EQ(first.result(), QByteArray::fromStdString(kModel));
    EXPECT_EQ(second.result(), QByteArray::fromStdString(kModel));
    EXPECT_EQ(load(spec), QByteArray::fromStdString(kModel));
    EXPECT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received()[0].path, "/protected/ml-rep-models/squat-1.tflite");
}

TEST_F(ModelCacheTest, AnUpperCaseDigestMatches)
{
    const MlRepModelSpec spec = networkSpec([](Json &j) {
        std::string upper = j["modelSha256"].get<std::string>();
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        j["modelSha256"] = upper;
    });
    writeCacheFile(spec, QByteArray::fromStdString(kModel));
    EXPECT_EQ(load(spec), QByteArray::fromStdString(kModel));
    EXPECT_TRUE(peer.received().empty());
}

TEST_F(ModelCacheTest, AWrongFileIsReplacedByOneDownloadAndNeverUsed)
{
    const MlRepModelSpec spec = networkSpec();
    writeCacheFile(spec, "stale");
    peer.answer(500, "down");
    EXPECT_EQ(load(spec), std::nullopt);
    peer.answer(200, kModel);
    EXPECT_EQ(load(spec), QByteArray::fromStdString(kModel));
    EXPECT_EQ(load(spec), QByteArray::fromStdString(kModel));
    EXPECT_EQ(peer.received().size(), 2u);
    QFile file(*cache.cacheFile(spec));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray::fromStdString(kModel));
}

struct FailedDownload {
    const char *name;
    int status;
    std::string body;
};

class ModelDownloadFailures : public ModelCacheTest, public testing::WithParamInterface<FailedDownload> {};

TEST_P(ModelDownloadFailures, GiveNoBytesAndWriteNothing)
{
    peer.answer(GetParam().status, GetParam().body);
    const MlRepModelSpec spec = networkSpec();
    EXPECT_EQ(load(spec), std::nullopt);
    EXPECT_FALSE(QFile::exists(*cache.cacheFile(spec)));
}

INSTANTIATE_TEST_SUITE_P(, ModelDownloadFailures,
                         testing::Values(FailedDownload{"NotModified", 304, ""}, FailedDownload{"Partial", 206, kModel},
                                         FailedDownload{"OtherBytes", 200, "another model"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModelCacheTest, ABundledModelNeverTouchesTheNetwork)
{
    const MlRepModelSpec spec = networkSpec([](Json &j) {
        j["modelSource"] = "bundle";
        j["modelAssetPath"] = "assets/models/squat.tflite";
    });
    EXPECT_EQ(load(spec), QByteArray("bundled"));
    EXPECT_EQ(assets, (std::vector<std::string>{"assets/models/squat.tflite"}));
    EXPECT_TRUE(peer.received().empty());
    EXPECT_FALSE(QDir(cache.cacheFolder()).exists());
}

TEST_F(ModelCacheTest, AKeyFromTheServerStaysInsideTheFolder)
{
    peer.answer(200, kModel);
    const MlRepModelSpec spec = networkSpec([](Json &j) {
        j["exerciseKey"] = "../../outside";
        j["version"] = "/etc/x";
    });
    const std::optional<QString> file = cache.cacheFile(spec);
    ASSERT_TRUE(file);
    EXPECT_EQ(QFileInfo(*file).absolutePath(), QFileInfo(cache.cacheFolder()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(*file).fileName().startsWith("outside-etcx-"));
    EXPECT_EQ(load(spec), QByteArray::fromStdString(kModel));
    EXPECT_TRUE(QFile::exists(*file));
    EXPECT_EQ(QDir(support.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"ml-rep-models"});
}

TEST_F(ModelCacheTest, KeysThatReduceAlikeGetFilesOfTheirOwn)
{
    const auto one = cache.cacheFile(networkSpec([](Json &j) { j["exerciseKey"] = "squat."; }));
    const auto two = cache.cacheFile(networkSpec([](Json &j) { j["exerciseKey"] = "squat/"; }));
    EXPECT_NE(one, two);
}

struct RefusedAddress {
    const char *name;
    std::string url;
};

class ModelAddresses : public ModelCacheTest, public testing::WithParamInterface<RefusedAddress> {};

TEST_P(ModelAddresses, OnlyHttpsOrTheOwnMediaEndpointIsFetched)
{
    ownOrigin = "http://127.0.0.1:1";
    const MlRepModelSpec spec = networkSpec([this](Json &j) {
        j["modelUrl"] = GetParam().url.empty() ? peer.baseUrl() + "/model.tflite" : GetParam().url;
    });
    EXPECT_EQ(load(spec), std::nullopt);
    EXPECT_TRUE(peer.received().empty());
}

INSTANTIATE_TEST_SUITE_P(, ModelAddresses,
                         testing::Values(RefusedAddress{"OtherHost", ""}, RefusedAddress{"File", "file:///etc/passwd"},
                                         RefusedAddress{"NotAnAddress", "::"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModelCacheTest, WithoutADigestNothingIsDownloaded)
{
    peer.answer(200, kModel);
    EXPECT_EQ(load(networkSpec([](Json &j) { j.erase("modelSha256"); })), std::nullopt);
    EXPECT_EQ(load(networkSpec([](Json &j) { j["modelUrl"] = ""; })), std::nullopt);
    EXPECT_TRUE(peer.received().empty());
}

} // namespace
