// The catalogue product page (gallery dots, web-shop address, features, the other products, the
// suitable exercises) and the affiliate dashboard (the month list, amounts, partner and code reads).
#include "components/pages/organization/affiliate-dashboard-page.view-model.h"
#include "components/pages/organization/affiliate-months.h"
#include "components/pages/organization/catalogue-product-rules.h"
#include "components/pages/organization/product-detail-page.view-model.h"

#include "support/event-loop.h"

#include <QDateTime>
#include <QPromise>

#include <gtest/gtest.h>

namespace movara::organization {
namespace {

using movara::test_support::drainEvents;

CatalogProduct catalogueProduct(const std::string &name, int images, std::optional<std::string> url = {})
{
    Json j = {{"type", "equipment"}, {"name", name}, {"features", Json::array()}};
    if (url)
        j["url"] = *url;
    Json media = Json::array();
    // Stored out of order: the gallery follows the positions.
    for (int i = images - 1; i >= 0; --i)
        media.push_back({{"url", "https://img.test/" + name + std::to_string(i) + ".png"}, {"position", i}});
    j["media"] = media;
    return CatalogProduct::fromJson(j);
}

ProductCatalogConfig catalogueOf(int products)
{
    ProductCatalogConfig config;
    config.products.emplace();
    for (int i = 0; i < products; ++i)
        config.products->emplace("k" + std::to_string(i), catalogueProduct("Product " + std::to_string(i), i));
    return config;
}

TEST(CatalogueProductRules, DotsLinksAndComplementaryProducts)
{
    EXPECT_EQ(catalogueProduct::heroDotCount(0), 0);
    EXPECT_EQ(catalogueProduct::heroDotCount(1), 0) << "one image has no dots";
    EXPECT_EQ(catalogueProduct::heroDotCount(3), 3);

    EXPECT_EQ(catalogueProduct::productAddress(catalogueProduct("Rack", 0), "https://shop.test"), "https://shop.test");
    EXPECT_EQ(catalogueProduct::productAddress(catalogueProduct("Rack", 0, "https://shop.test/rack"), "https://shop.test"),
              "https://shop.test/rack");

    for (const char *open : {"https://shop.test/rack", "http://shop.test"})
        EXPECT_TRUE(catalogueProduct::isShopAddress(open)) << open;
    for (const char *refused : {"file:///etc/passwd", "mailto:a@b.test", "javascript:alert(1)", "shop.test/rack", ""})
        EXPECT_FALSE(catalogueProduct::isShopAddress(refused)) << refused;

    const auto others = catalogueProduct::complementaryProducts(catalogueOf(5), "k2");
    std::vector<std::string> keys;
    for (const auto &[key, product] : others)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"k0", "k1", "k3", "k4"}));
    EXPECT_TRUE(catalogueProduct::complementaryProducts(catalogueOf(1), "k0").empty());
}

/// The product page over a catalogue held in memory and a preset query that answers when told.
struct ProductPageFixture {
    ProductCatalogConfig catalogue = catalogueOf(3);
    std::vector<std::string> opened;
    std::vector<PresetFilters> asked;
    std::shared_ptr<QPromise<dataconnect::PaginatedResult<ExercisePreset>>> query;

    std::unique_ptr<ProductDetailPageViewModel> open(const std::string &productId)
    {
        ProductDetailPageViewModel::Services s;
        s.getProduct = [this](const std::string &id) {
            std::optional<CatalogProduct> found;
            if (catalogue.products && catalogue.products->count(id))
                found = catalogue.products->at(id);
            return QtFuture::makeReadyFuture(found);
        };
        s.catalogue = [this] { return std::optional<ProductCatalogConfig>(catalogue); };
        s.fetchPresets = [this](int64_t, int64_t, const PresetFilters &filters, bool, const std::string &) {
            asked.push_back(filters);
            query = std::make_shared<QPromise<dataconnect::PaginatedResult<ExercisePreset>>>();
            query->start();
            return query->future();
        };
        s.partnerShopUrl = "https://shop.test";
        s.openUrl = [this](const std::string &address) { opened.push_back(address); };
        auto page = std::make_unique<ProductDetailPageViewModel>(productId, std::move(s));
        drainEvents();
        return page;
    }
};

TEST(ProductDetailPage, ShowsTheProductAndItsExercisesAsTheyArrive)
{
    ProductPageFixture f;
    (*f.catalogue.products)["k2"].features = {"Foldable", "Steel"};
    const auto page = f.open("k2");
    EXPECT_FALSE(page->unavailable());
    EXPECT_EQ(page->imageUrls(), (QStringList{"https://img.test/Product 20.png", "https://img.test/Product 21.png"}));
    EXPECT_EQ(page->dotCount(), 2);
    EXPECT_EQ(page->features(), (QStringList{"Foldable", "Steel"}));
    EXPECT_EQ(page->complementary().size(), 2);

    ASSERT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.asked[0].equipment, std::vector<std::string>{"Product 2"});
    EXPECT_EQ(page->exercisesState(), "loading");
    EXPECT_EQ(page->exercises().size(), ProductDetailPageViewModel::kSkeletonRows);
    using Page = dataconnect::PaginatedResult<ExercisePreset>;
    f.query->addResult(Page{{ExercisePreset::fromJson(Json{{"id", "e1"}, {"name", "Row"}})}, 1, false});
    f.query->finish();
    drainEvents();
    EXPECT_EQ(page->exercisesState(), "presets");
    EXPECT_EQ(page->exercises().size(), 1);
    EXPECT_EQ(page->exercisesBadge(), "1");

    page->openWebshop();
    EXPECT_EQ(f.opened, std::vector<std::string>{"https://shop.test"}) << "no url of its own: the partner's shop";
}

TEST(ProductDetailPage, EmptyAnswersAndFailuresAndUnknownKeys)
{
    ProductPageFixture f;
    (*f.catalogue.products)["k0"].url = "javascript:alert(1)";
    const auto page = f.open("k0");
    EXPECT_TRUE(page->features().isEmpty());
    EXPECT_EQ(page->dotCount(), 0);
    f.query->addResult(dataconnect::PaginatedResult<ExercisePreset>{});
    f.query->finish();
    drainEvents();
    EXPECT_EQ(page->exercisesState(), "none") << "no preset uses it: the section is left out";
    page->openWebshop();
    EXPECT_TRUE(f.opened.empty()) << "only web addresses are opened";

    const auto failing = f.open("k1");
    f.query->setException(std::make_exception_ptr(std::runtime_error("offline")));
    f.query->finish();
    drainEvents();
    EXPECT_EQ(failing->exercisesState(), "failed");
    EXPECT_EQ(failing->texts().value("errorLoadingExercises").toString(), "Error loading exercises");

    const auto unknown = f.open("nope");
    EXPECT_TRUE(unknown->unavailable());
    EXPECT_EQ(unknown->texts().value("unavailable").toString(), "Produkt nicht verfügbar");
}

AffiliateStatus statusOf(const char *json)
{
    return AffiliateStatus::fromJson(Json::parse(json));
}

std::vector<std::string> rowTexts(const std::vector<affiliate::MonthRow> &rows)
{
    std::vector<std::string> texts;
    for (const auto &row : rows)
        texts.push_back((row.monthName + ", " + row.yearText + " " + affiliate::amountText(row.amount) +
                         (row.paid ? " paid" : ""))
                            .toStdString());
    return texts;
}

TEST(AffiliateMonths, NewestFirstWithTheGapsFilled)
{
    const auto rows = affiliate::orderedMonthlyRevenue(statusOf(R"({"affiliateShare": 0.2, "monthlyRevenue": {
        "10#2024": {"revenue": 12345, "paid": true}, "2#2025": {"revenue": 1000, "affiliateShare": 0.5}}})"));
    EXPECT_EQ(rowTexts(rows), (std::vector<std::string>{"March, 2025 5.00 USD", "February, 2025 0.00 USD",
                                                        "January, 2025 0.00 USD", "December, 2024 0.00 USD",
                                                        "November, 2024 24.69 USD paid"}));
    // Years and months compare as numbers, not as texts.
    EXPECT_EQ(rowTexts(affiliate::orderedMonthlyRevenue(statusOf(R"({"monthlyRevenue": {"9#2024": {"revenue": 100},
        "11#2024": {"revenue": 100}}})"))),
              (std::vector<std::string>{"December, 2024 0.00 USD", "November, 2024 0.00 USD", "October, 2024 0.00 USD"}))
        << "without a share anywhere the amount is 0.00";
    EXPECT_TRUE(affiliate::orderedMonthlyRevenue(statusOf(R"({"monthlyRevenue": {}})")).empty());
    EXPECT_TRUE(affiliate::orderedMonthlyRevenue(statusOf("{}")).empty());
    EXPECT_EQ(affiliate::parseMonthKey("2#2025"), (affiliate::MonthKey{2, 2025}));
    for (const char *bad : {"12#2025", "x#2025", "2-2025", "#2025", "2#"})
        EXPECT_FALSE(affiliate::parseMonthKey(bad)) << bad;
}

TEST(AffiliateInvoices, AreListedPerLocalMonthForTheLog)
{
    const auto at = [](int year, int month, int amount, const char *currency) {
        const qint64 created = QDateTime(QDate(year, month, 15), QTime(12, 0)).toSecsSinceEpoch();
        return Json{{"data", {{"object", {{"created", created}, {"amount_paid", amount}, {"currency", currency}}}}}};
    };
    EXPECT_EQ(invoiceLogLines({at(2024, 3, 500, "usd"), at(2024, 4, 200, "usd"), at(2024, 3, 700, "eur")}),
              (std::vector<std::string>{"----- 3#2024 -----", "500 - usd", "700 - eur", "Total: 1200", "----- 4#2024 -----",
                                        "200 - usd", "Total: 200", "DONE"}));
}

template <typename T> QFuture<std::optional<T>> refusedAffiliateRead()
{
    return QtFuture::makeExceptionalFuture<std::optional<T>>(std::make_exception_ptr(std::runtime_error("permission-denied")));
}

/// The dashboard over partner and code reads answered from tables; "denied" fails like a refused read.
struct AffiliateFixture {
    std::map<std::string, Json> partners;
    std::map<std::string, Json> codes;
    bool signedIn = true;
    std::vector<std::string> events;
    std::vector<std::string> logged;

    std::unique_ptr<AffiliateDashboardPageViewModel> open(const std::string &partnerId)
    {
        AffiliateDashboardServices s;
        const auto refused = [](const std::string &id) { return id == "denied"; };
        s.getAffiliatePartner = [this, refused](const std::string &id) {
            if (refused(id))
                return refusedAffiliateRead<AffiliatePartnersInfo>();
            const auto found = partners.find(id);
            return QtFuture::makeReadyFuture(found == partners.end() ? std::optional<AffiliatePartnersInfo>()
                                                                     : AffiliatePartnersInfo::fromJson(found->second));
        };
        s.fetchAffiliateCodeData = [this, refused](const std::string &code) {
            if (refused(code))
                return refusedAffiliateRead<AffiliateStatus>();
            const auto found = codes.find(code);
            return QtFuture::makeReadyFuture(found == codes.end() ? std::optional<AffiliateStatus>()
                                                                  : AffiliateStatus::fromJson(found->second));
        };
        s.fetchAffiliateInvoices = [](const std::string &) { return QtFuture::makeReadyFuture(std::vector<Json>{}); };
        s.fetchUserEvents = [this](const std::string &code) {
            events.push_back(code);
            return QtFuture::makeReadyFuture();
        };
        s.signedIn = [this] { return signedIn; };
        s.defaultAvatarUrl = "https://avatar.test/default.png";
        s.logDebug = [this](const std::string &line) { logged.push_back(line); };
        auto page = std::make_unique<AffiliateDashboardPageViewModel>(partnerId, std::move(s));
        drainEvents();
        return page;
    }
};

AffiliateCodeSummaryViewModel *summaryAt(const AffiliateDashboardPageViewModel &page, int index)
{
    return qobject_cast<AffiliateCodeSummaryViewModel *>(page.summaries().at(index));
}

TEST(AffiliateDashboard, OneOrTwoCodesAndTheirSummaries)
{
    AffiliateFixture f;
    f.partners["p1"] = Json{{"codes", {"A"}}, {"displayName", "Dora"}};
    f.partners["p2"] = Json{{"codes", {"B", "A"}}};
    f.codes["A"] = Json{{"affiliateShare", 0.2}, {"monthlyRevenue", {{"2#2025", {{"revenue", 12345}}}}}};
    f.codes["B"] = Json{{"affiliateShare", 0.2}};
    const auto single = f.open("p1");
    EXPECT_EQ(single->displayName(), "Dora");
    EXPECT_EQ(single->profileImageUrl(), "https://avatar.test/default.png");
    EXPECT_FALSE(single->showsCodeHeadings()) << "one code has no heading";
    ASSERT_EQ(single->summaries().size(), 1);
    EXPECT_EQ(summaryAt(*single, 0)->rows().value(0).toMap().value("amount").toString(), "24.69 USD");
    EXPECT_EQ(f.events, std::vector<std::string>{"A"}) << "the code's user events are loaded into the shared state";

    const auto two = f.open("p2");
    EXPECT_EQ(two->displayName(), "Unknown");
    EXPECT_TRUE(two->showsCodeHeadings());
    EXPECT_EQ(summaryAt(*two, 0)->heading(), "Affiliate Code: B");
    EXPECT_EQ(summaryAt(*two, 1)->heading(), "Affiliate Code: A");
    EXPECT_FALSE(summaryAt(*two, 0)->showsOverview()) << "no monthlyRevenue: no card";
    EXPECT_TRUE(summaryAt(*two, 1)->showsOverview());
}

TEST(AffiliateDashboard, RefusedAndMissingReadsShowTheNotPermittedBoxes)
{
    AffiliateFixture f;
    // A failed partner read ends the spinner with the same box as a missing partner, and is logged.
    const auto refused = f.open("denied");
    EXPECT_TRUE(refused->loaded());
    EXPECT_TRUE(refused->showsNotPermitted());
    EXPECT_EQ(refused->notPermittedText(), "You are not permitted to view this page.");
    ASSERT_FALSE(f.logged.empty());
    EXPECT_NE(f.logged.back().find("permission-denied"), std::string::npos);

    f.signedIn = false;
    const auto missing = f.open("nobody");
    EXPECT_TRUE(missing->showsNotPermitted());
    EXPECT_EQ(missing->notPermittedText(), "") << "nobody signed in: an empty box";

    f.partners["p3"] = Json{{"codes", {"denied"}}};
    const auto codeRefused = f.open("p3");
    auto *summary = summaryAt(*codeRefused, 0);
    EXPECT_TRUE(summary->failed());
    EXPECT_TRUE(summary->showsLogin());
    f.signedIn = true;
    EXPECT_FALSE(summary->showsLogin());
}

} // namespace
} // namespace movara::organization
