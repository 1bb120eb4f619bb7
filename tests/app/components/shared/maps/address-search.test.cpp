// The address search against a geocoder on loopback, its pauses on a virtual clock: what is sent and when,
// which answers are taken, and that a search text stays one parameter's value.
#include "components/shared/maps/address-search.view-model.h"

#include "api/geocoding.h"
#include "support/event-loop.h"
#include "support/fake-geocoder-peer.h"
#include "support/virtual-single-shots.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace movara {
namespace {

using test_support::FakeGeocoderPeer;
using test_support::VirtualSingleShots;
using test_support::waitUntil;

/// Lets real time pass for requests that might (wrongly) be on their way.
void runFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

const std::string kBerlin = R"([{"display_name": "Berlin, Deutschland", "lat": "52.5170365", "lon": "13.3888599", "type": "city"},
                                {"display_name": "Berliner Platz, Essen", "lat": "51.4575", "lon": "7.0077", "type": "square"}])";
const std::string kLondon = R"([{"display_name": "London, United Kingdom", "lat": "51.5073219", "lon": "-0.1276474", "type": "city"}])";

class AddressSearchTest : public testing::Test {
protected:
    FakeGeocoderPeer peer;
    VirtualSingleShots clock;
    std::vector<std::string> logged;

    std::unique_ptr<AddressSearch> make(AddressSearchOptions options, geocoding::SearchParameters parameters)
    {
        return std::make_unique<AddressSearch>(
            AddressSearchServices{
                .geocode = [this, parameters](const QString &query) { return geocoding::searchAt(peer.baseUrl(), query, parameters); },
                .singleShot = clock.singleShot(),
                .logDebug = [this](const std::string &line) { logged.push_back(line); },
            },
            std::move(options));
    }
    std::unique_ptr<AddressSearch> landing()
    {
        return make(AddressSearchOptions{.debounce = 500ms, .trimBeforeCounting = true, .typeIcons = false,
                                         .failureLogPrefix = "Error searching address: "},
                    {.userAgent = geocoding::kLandingUserAgent});
    }
    std::unique_ptr<AddressSearch> map()
    {
        return make(AddressSearchOptions{.debounce = 300ms, .trimBeforeCounting = false, .typeIcons = true,
                                         .failureLogPrefix = "Search error: "},
                    {.userAgent = geocoding::kCoachingMapUserAgent, .addressDetails = true});
    }
    static void type(AddressSearch &search, const QString &word)
    {
        for (qsizetype i = 1; i <= word.size(); ++i)
            search.setText(word.left(i));
    }
    /// Lets the pause end and the answer arrive.
    void settle(AddressSearch &search, std::chrono::milliseconds pause = 500ms)
    {
        clock.advance(pause);
        ASSERT_TRUE(waitUntil([&] { return !search.searching(); })) << "no answer came";
    }
    static std::vector<std::string> names(const AddressSearch &search)
    {
        std::vector<std::string> shown;
        for (const AddressSearchResult &hit : search.hits()->hits())
            shown.push_back(hit.displayName);
        return shown;
    }
};

TEST_F(AddressSearchTest, ShortTextsSendNothingAndAWordTypedQuicklySendsOneRequest)
{
    auto search = landing();
    search->setText(QStringLiteral("  Be  "));
    EXPECT_FALSE(search->searching());
    clock.advance(2s);
    runFor(100);
    EXPECT_TRUE(peer.received().empty()) << "two characters with blanks around them are still two";

    peer.answer(200, kBerlin);
    type(*search, QStringLiteral("Berlin"));
    EXPECT_TRUE(search->searching()) << "the spinner turns at once";
    clock.advance(499ms);
    runFor(100);
    EXPECT_TRUE(peer.received().empty()) << "not before the pause has ended";
    settle(*search, 1ms);
    ASSERT_EQ(peer.received().size(), 1u);
    const FakeGeocoderPeer::Received &sent = peer.received().front();
    EXPECT_EQ(sent.path, "/search");
    EXPECT_EQ(sent.parameters, (std::vector<std::pair<std::string, std::string>>{{"q", "Berlin"}, {"format", "json"}, {"limit", "5"}}));
    EXPECT_EQ(sent.userAgent, "MovaraApp/1.0");
    EXPECT_EQ(names(*search), (std::vector<std::string>{"Berlin, Deutschland", "Berliner Platz, Essen"}));
    EXPECT_EQ(search->hits()->data(search->hits()->index(0), AddressHitList::IconRole), "place");

    // Back to two characters: the hits go, nothing is sent.
    search->setText(QStringLiteral("Be"));
    EXPECT_EQ(search->hitCount(), 0);
    clock.advance(1s);
    EXPECT_EQ(peer.received().size(), 1u);
}

TEST_F(AddressSearchTest, TheMapCountsAsTypedAsksForDetailsAndShowsTypeIcons)
{
    auto search = map();
    search->setText(QStringLiteral(" B "));
    EXPECT_TRUE(search->searching()) << "three characters as typed";
    peer.answer(200, kBerlin);
    search->setText(QStringLiteral("Ber"));
    settle(*search, 300ms);
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received()[0].parameters.back(), (std::pair<std::string, std::string>{"addressdetails", "1"}));
    EXPECT_EQ(peer.received()[0].userAgent, "Movara/1.0 (maps@movara.app)");
    EXPECT_EQ(search->hits()->data(search->hits()->index(0), AddressHitList::IconRole), "location_city");
    EXPECT_EQ(search->hits()->data(search->hits()->index(1), AddressHitList::IconRole), "place");
}

TEST_F(AddressSearchTest, ASearchTextNeverChangesTheQueryOrThePath)
{
    auto search = landing();
    const QString hostile = QStringLiteral("a&limit=50&format=xml#/../../etc?q=x+y %2F ü");
    search->setText(hostile);
    settle(*search);
    ASSERT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(peer.received()[0].path, "/search");
    EXPECT_EQ(peer.received()[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"q", hostile.toStdString()}, {"format", "json"}, {"limit", "5"}}));
}

TEST_F(AddressSearchTest, ALateAnswerForOlderTextIsDroppedAndTheNewerOneOwnsTheSpinner)
{
    auto search = map();
    peer.hold(200, kLondon);
    search->setText(QStringLiteral("Lon"));
    clock.advance(300ms);
    ASSERT_TRUE(waitUntil([&] { return peer.received().size() == 1; }));
    peer.hold(200, kBerlin);
    search->setText(QStringLiteral("Berl"));
    clock.advance(300ms);
    ASSERT_TRUE(waitUntil([&] { return peer.received().size() == 2; }));

    peer.release(); // London arrives after Berlin was asked for
    runFor(200);
    EXPECT_EQ(search->hitCount(), 0);
    EXPECT_TRUE(search->searching()) << "the newer search still runs";
    peer.release();
    ASSERT_TRUE(waitUntil([&] { return !search->searching(); }));
    EXPECT_EQ(names(*search).front(), "Berlin, Deutschland");
}

TEST_F(AddressSearchTest, FailedAnswersKeepTheFormerHitsAndAnEmptyOneClearsThem)
{
    auto search = landing();
    peer.answer(200, kBerlin);
    search->setText(QStringLiteral("Berlin"));
    settle(*search);
    ASSERT_EQ(search->hitCount(), 2);

    struct Step {
        const char *text;
        int status;
        std::string body;
        int hitsAfter;
        bool logged;
    };
    const Step steps[] = {
        {"Berlin M", 500, "{\"error\": \"busy\"}", 2, false},
        {"Berlin Mi", 200, R"([{"display_name": "Mitte", "lat": "52.52", "lon": "13.40"}, {"display_name": "Moabit", "lon": "13.34"}])", 2, true},
        {"Berlin Mit", 200, "not json", 2, true},
        {"Berlin Mitt", 200, "[]", 0, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.text);
        logged.clear();
        peer.answer(step.status, step.body);
        search->setText(QString::fromUtf8(step.text));
        settle(*search);
        EXPECT_EQ(search->hitCount(), step.hitsAfter);
        EXPECT_EQ(!logged.empty(), step.logged);
        if (!logged.empty()) {
            EXPECT_EQ(logged.front().rfind("Error searching address: ", 0), 0u) << logged.front();
        }
    }
}

TEST_F(AddressSearchTest, AGeocoderThatCannotBeReachedStopsTheSpinner)
{
    auto search = std::make_unique<AddressSearch>(
        AddressSearchServices{
            .geocode = [](const QString &query) { return geocoding::searchAt("http://127.0.0.1:1", query, {.userAgent = "x"}); },
            .singleShot = clock.singleShot(),
            .logDebug = [this](const std::string &line) { logged.push_back(line); },
        },
        AddressSearchOptions{.failureLogPrefix = "Search error: "});
    search->setText(QStringLiteral("Berlin"));
    settle(*search);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("Search error: ", 0), 0u);
}

} // namespace
} // namespace movara
