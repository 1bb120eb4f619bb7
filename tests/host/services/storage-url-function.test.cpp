// The signed download address of a private stored file, asked for as the App asks for it: who may have one,
// and that every other request is answered like a missing file.
#include "backend-services-fixture.h"

#include "api/media-http.h"
#include "host/services/storage/storage.service.h"
#include "sdk/functions-client.h"

#include <QDateTime>

using namespace movara;
using movara::test_support::BackendServicesTest;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

/// "lea" trains in "org1", which "kim" coaches; "ben" trains there too; "max" coaches "org2"; "ada" is an
/// administrator. lea and max each stored a frame, and the server keeps a file of its own under lea's name
/// outside the private media.
class StorageUrlFunctionTest : public BackendServicesTest {
protected:
    std::shared_ptr<host::StorageService> storage = host::StorageService::create(hub.hostMessenger(), backend);
    FunctionsClient client{appMessenger};
    std::string leaFrame;
    std::string maxFrame;

    void SetUp() override
    {
        serverSet("Users/lea", {{"organizationId", "org1"}});
        serverSet("Users/ben", {{"organizationId", "org1"}});
        serverSet("Users/kim", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/max", {{"organizationId", "org2"}, {"isCoach", true}});
        serverSet("Users/ada", {{"isAdmin", true}});
        bool stored = false;
        backend.run<int>(
            [this] {
                leaFrame = backend.media().storePrivateFile("lea", "top.png", "lea's frame");
                maxFrame = backend.media().storePrivateFile("max", "top.png", "max's frame");
                backend.media().putServerFile("models/lea/pose.bin", "the server's own");
                return 0;
            },
            [&](int) { stored = true; },
            [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); stored = true; });
        ASSERT_TRUE(waitUntil([&] { return stored; }));
    }
};

TEST_F(StorageUrlFunctionTest, SignsOnlyForWhoMaySeeTheOwnersMediaAndAnswersEverythingElseLikeAMissingFile)
{
    struct StorageUrlCase {
        const char *what;
        const char *caller;
        std::string path;
        const char *code; // "" when an address is given
    };
    const std::string leaName = leaFrame.substr(leaFrame.rfind('/') + 1);
    const std::string maxName = maxFrame.substr(maxFrame.rfind('/') + 1);
    const StorageUrlCase cases[] = {
        {"the owner", "lea", leaFrame, ""},
        {"the owner's coach", "kim", leaFrame, ""},
        {"an administrator", "ada", leaFrame, ""},
        {"a coach of another organisation", "max", leaFrame, "not-found"},
        {"another athlete of the organisation", "ben", leaFrame, "not-found"},
        {"signed out", "", leaFrame, "unauthenticated"},
        {"a missing file", "lea", "progress-media/lea/none.png", "not-found"},
        {"a step out of the owner's folder", "lea", "progress-media/lea/../max/" + maxName, "not-found"},
        {"an absolute path", "lea", "/" + leaFrame, "not-found"},
        {"an empty segment", "lea", "progress-media/lea//" + leaName, "not-found"},
        {"the owner's folder itself", "lea", "progress-media/lea", "not-found"},
        {"a server file outside the private media", "lea", "models/lea/pose.bin", "not-found"},
        {"no path at all", "lea", "", "invalid-argument"},
    };
    for (const StorageUrlCase &c : cases) {
        backend.setCurrentUid(c.caller);
        const QFuture<Json> answer = client.call("getSignedStorageUrl", {{"storagePath", c.path}, {"ttlSeconds", 120}});
        EXPECT_EQ(failureCode(answer), c.code) << c.what;
        if (*c.code || !answer.isValid() || answer.resultCount() == 0)
            continue;
        const Json signedUrl = answer.result();
        const std::string url = signedUrl.value("url", std::string());
        EXPECT_NE(url.find("/protected/" + leaFrame + "?"), std::string::npos) << c.what << ": " << url;
        const int64_t expires = signedUrl.value("expires", int64_t(0));
        EXPECT_NEAR(double(expires - QDateTime::currentSecsSinceEpoch()), 120.0, 10.0) << c.what;
        const media::HttpResponse served = settled(media::httpSend("GET", url, {}));
        EXPECT_EQ(served.status, 200) << c.what;
        EXPECT_EQ(served.body, QByteArray("lea's frame")) << c.what;
    }
}

} // namespace
