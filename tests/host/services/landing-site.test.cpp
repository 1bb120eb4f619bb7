// The organisations' public pages as the storage service's endpoints serve them on loopback, and the address
// the App is told to open them at.
#include "backend-services-fixture.h"

#include "api/backend-connection.h"
#include "api/media-endpoints.h"
#include "api/media-http.h"
#include "host/services/storage/storage.service.h"

#include <QUrl>

namespace movara {
namespace {

using test_support::settled;

class LandingSiteOnTheBackEnd : public test_support::BackendServicesTest {
protected:
    std::shared_ptr<host::StorageService> storage = host::StorageService::create(hub.hostMessenger(), backend);
    BackendConnection connection{appMessenger};

    void SetUp() override
    {
        media::setMediaEndpoints(std::nullopt);
        serverSet("Organizations/gym", {{"name", "Seed <Gym>"}, {"isPublicLandingPage", true}, {"creatorUid", "coach-uid"}});
        serverSet("OrganizationLandingPages/gym",
                  {{"sectionOrder", backend::Json::array({"faqs"})},
                   {"faqs", {{"title", "Questions"}, {"items", backend::Json::array({{{"question", "Do I need a gym?"}, {"answer", "No."}}})}}},
                   {"contentSections", backend::Json::array({{{"id", "draft"}, {"title", "Draft text"}, {"body", "x"}}})}});
        serverSet("Organizations/closed", {{"name", "Closed Gym"}, {"isPublicLandingPage", false}});
        serverSet("OrganizationLandingPages/closed", {{"faqs", {{"title", "Closed questions"}, {"items", backend::Json::array()}}}});
    }
    void TearDown() override { media::setMediaEndpoints(std::nullopt); }

    media::HttpResponse fetch(const std::string &path, const std::string &method = "GET")
    {
        return settled(media::httpSend(method, backend.media().baseAddress() + path, {}, {}, 20'000));
    }
};

TEST_F(LandingSiteOnTheBackEnd, ServesAPublishedPageAndTellsTheAppWhere)
{
    const media::MediaEndpoints endpoints = settled(media::mediaEndpoints());
    EXPECT_EQ(endpoints.landingPages, backend.media().baseAddress() + "/org/");
    ASSERT_EQ(QUrl(QString::fromStdString(endpoints.landingPages)).host(), "127.0.0.1");

    const media::HttpResponse page = settled(media::httpSend("GET", endpoints.landingPages + "gym/", {}, {}, 20'000));
    ASSERT_EQ(page.status, 200) << page.body.toStdString();
    EXPECT_EQ(page.header("content-type"), "text/html; charset=utf-8");
    EXPECT_NE(page.header("content-security-policy").value_or("").find("default-src 'none'"), std::string::npos);
    const std::string html = page.body.toStdString();
    EXPECT_NE(html.find("<h1>Seed &lt;Gym&gt;</h1>"), std::string::npos) << html;
    EXPECT_NE(html.find("Do I need a gym?"), std::string::npos);
    EXPECT_EQ(html.find("Draft text"), std::string::npos);
    EXPECT_EQ(html.find("coach-uid"), std::string::npos);
    EXPECT_EQ(fetch("/org/gym").status, 200) << "with or without the closing slash";
    const media::HttpResponse head = fetch("/org/gym/", "HEAD");
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.isEmpty());
}

struct RefusedCase {
    const char *name;
    std::string path;
    std::string method;
    int status;
};
class LandingSiteRefusal : public LandingSiteOnTheBackEnd, public testing::WithParamInterface<RefusedCase> {};

TEST_P(LandingSiteRefusal, AnswersWithoutAPage)
{
    const media::HttpResponse answer = fetch(GetParam().path, GetParam().method);
    EXPECT_EQ(answer.status, GetParam().status) << answer.body.toStdString();
    EXPECT_EQ(answer.body.indexOf("<html"), -1);
}

INSTANTIATE_TEST_SUITE_P(, LandingSiteRefusal,
                         testing::Values(RefusedCase{"unknownOrganisation", "/org/nobody/", "GET", 404},
                                         RefusedCase{"keptPrivate", "/org/closed/", "GET", 404},
                                         RefusedCase{"notAnId", "/org/gym.json", "GET", 400},
                                         RefusedCase{"deeperPath", "/org/gym/faqs", "GET", 400},
                                         RefusedCase{"encodedSlash", "/org/..%2Fcdn%2Fx/", "GET", 400},
                                         RefusedCase{"noOrganisation", "/org/", "GET", 400},
                                         RefusedCase{"written", "/org/gym/", "POST", 405}),
                         [](const testing::TestParamInfo<RefusedCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace movara
