// The address search of the embedded back end: the shipped places searched by the words of a query, and the
// App's geocoder reaching them through the storage service's loopback endpoints.
#include "backend-services-fixture.h"

#include "api/backend-connection.h"
#include "api/geocoding.h"
#include "api/media-endpoints.h"
#include "backend/geocoding/gazetteer.h"
#include "host/services/storage/storage.service.h"
#include "models/address-search-result.model.h"

#include <QTcpServer>
#include <QUrl>

namespace movara {
namespace {

using backend::geocoding::Gazetteer;
using test_support::settled;

TEST(Gazetteer, FindsThePlacesThatHoldEveryWordInTheListsOrder)
{
    const Gazetteer &places = Gazetteer::builtIn();
    EXPECT_GT(places.size(), 30u);
    const backend::Json hits = places.search("alexander BERLIN", 5, false);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]["display_name"], "Alexanderplatz, Mitte, Berlin, 10178, Deutschland");
    EXPECT_EQ(hits[0]["lat"], "52.5219184") << "coordinates travel as decimal texts";
    EXPECT_EQ(hits[0]["type"], "square");
    EXPECT_FALSE(hits[0].contains("address"));
    EXPECT_EQ(places.search("alexander", 1, true)[0]["address"]["postcode"], "10178");
    EXPECT_TRUE(places.search("   ", 5, false).empty());
    EXPECT_TRUE(places.search("Atlantis", 5, false).empty());
    // What the App reads of them passes its strict reader.
    EXPECT_EQ(parseAddressSearchAnswer(places.search("london", 5, false).dump()).front().displayName,
              "London, England, United Kingdom");
}

struct SearchCase {
    const char *name;
    std::map<std::string, std::string> parameters;
    int status;
};
class GazetteerRequest : public testing::TestWithParam<SearchCase> {};

TEST_P(GazetteerRequest, AnswersItsStatus)
{
    EXPECT_EQ(Gazetteer::builtIn().handleSearch(GetParam().parameters).status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    , GazetteerRequest,
    testing::Values(SearchCase{"plain", {{"q", "Berlin"}, {"format", "json"}, {"limit", "5"}}, 200},
                    SearchCase{"withDetails", {{"q", "Berlin"}, {"addressdetails", "1"}}, 200},
                    SearchCase{"noQuery", {{"format", "json"}}, 400},
                    SearchCase{"anotherFormat", {{"q", "Berlin"}, {"format", "xml"}}, 400},
                    SearchCase{"limitZero", {{"q", "Berlin"}, {"limit", "0"}}, 400},
                    SearchCase{"limitTooLarge", {{"q", "Berlin"}, {"limit", "51"}}, 400},
                    SearchCase{"limitNotANumber", {{"q", "Berlin"}, {"limit", "5;drop"}}, 400},
                    SearchCase{"detailsNotABoolean", {{"q", "Berlin"}, {"addressdetails", "yes"}}, 400},
                    SearchCase{"queryTooLong", {{"q", std::string(300, 'a')}}, 400}),
    [](const testing::TestParamInfo<SearchCase> &info) { return std::string(info.param.name); });

class AddressSearchOnTheBackEnd : public test_support::BackendServicesTest {
protected:
    std::shared_ptr<host::StorageService> storage = host::StorageService::create(hub.hostMessenger(), backend);
    BackendConnection connection{appMessenger};

    void SetUp() override { media::setMediaEndpoints(std::nullopt); }
    void TearDown() override { media::setMediaEndpoints(std::nullopt); }
};

TEST_F(AddressSearchOnTheBackEnd, TheAppsSearchFindsTheShippedPlaces)
{
    const media::HttpResponse answer = settled(geocoding::search("Times Square", {.userAgent = geocoding::kLandingUserAgent}));
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    const auto hits = parseAddressSearchAnswer(answer.body.toStdString());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].displayName, "Times Square, Manhattan, New York, 10036, United States");
    EXPECT_NEAR(hits[0].latitude, 40.7579747, 1e-9);

    // A text that looks like more parameters is searched for as it is, and finds nothing.
    const media::HttpResponse hostile = settled(geocoding::search("Berlin&limit=50&format=xml", {.userAgent = "x"}));
    EXPECT_EQ(hostile.status, 200);
    EXPECT_EQ(hostile.body, "[]");
}

class MediaEndpointsOfTheBackEnd : public test_support::BackendServicesTest {};

// A workout continued after a restart holds the media addresses of the last run (a follow-along video's), so
// the endpoints listen on the last run's port again while it is free, and on another one when it is taken.
TEST_F(MediaEndpointsOfTheBackEnd, KeepTheirPortForTheNextRunWhileItIsFree)
{
    const auto baseOf = [this] { return QUrl(QString::fromStdString(backend.media().baseAddress())); };
    auto storage = host::StorageService::create(hub.hostMessenger(), backend);
    const int first = baseOf().port();
    ASSERT_GT(first, 0);
    storage.reset();

    storage = host::StorageService::create(hub.hostMessenger(), backend);
    EXPECT_EQ(baseOf().port(), first) << "the same port again";
    storage.reset();

    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, quint16(first)));
    storage = host::StorageService::create(hub.hostMessenger(), backend);
    const int other = baseOf().port();
    EXPECT_GT(other, 0) << "listens all the same";
    EXPECT_NE(other, first);
    storage.reset();
    taken.close();
    storage = host::StorageService::create(hub.hostMessenger(), backend);
    EXPECT_EQ(baseOf().port(), other) << "the port of the last run, not of the one before";
}

} // namespace
} // namespace movara
