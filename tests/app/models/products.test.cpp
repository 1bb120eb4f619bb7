#include "models/coaching-service.model.h"
#include "models/organization-product.model.h"
#include "models/product-catalog-config.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;

TEST(OrganizationProduct, ReadsWithDefaultsAndWritesWithoutTheDocumentId)
{
    expectRoundTrip<OrganizationProduct>(R"({"name":"Plan","description":"All in","callToAction":"Buy",
        "ctaType":"assessment","ctaAssessmentFormId":"f1","stripePriceId":"price_1","organizationId":"o1",
        "price":2999,"currency":"EUR","features":["Chat","Program"],"active":false,"createdAt":1,"updatedAt":2})");

    const auto bare = OrganizationProduct::fromJson(Json::parse(R"({"productId":"ignored","features":null})"));
    EXPECT_EQ(bare.productId, std::nullopt);
    EXPECT_EQ(bare.features, std::vector<std::string>{});
    EXPECT_EQ(bare.active, true);
    EXPECT_EQ(bare.toJson().dump(), R"({"features":[],"active":true})");

    const auto truncated = OrganizationProduct::fromJson(Json::parse(R"({"price":2999.7,"createdAt":1700000000000.9})"));
    EXPECT_EQ(truncated.price, 2999);
    EXPECT_EQ(truncated.createdAt, 1700000000000);

    OrganizationProduct withId = bare;
    withId.productId = "p1";
    EXPECT_FALSE(withId.toJson().contains("productId"));

    expectReadFails<OrganizationProduct>(R"({"price":"29.99"})");
    expectReadFails<OrganizationProduct>(R"({"name":7})");
    expectReadFails<OrganizationProduct>(R"({"features":["a",1]})");
    expectReadFails<OrganizationProduct>(R"({"active":"yes"})");
}

TEST(ProductCatalogConfig, ReadsAndWritesProductsByKey)
{
    expectRoundTrip<ProductCatalogConfig>(R"({"products":{"bar":{"type":"equipment","name":"Pull-up bar",
        "sku":"PB-1","url":"https://shop/bar","price":49.9,"available":true,"features":["Steel"],
        "media":[{"url":"https://shop/1.png","position":1,"isThumbnail":true}]},
        "rings":{"type":"equipment","name":"Rings","price":30,"features":[],"media":[]}}})");

    // Missing media fields and lists read as their defaults and are always written.
    const auto config = ProductCatalogConfig::fromJson(
        Json::parse(R"({"products":{"rings":{"type":"t","name":"Rings","media":[{"url":"u","position":2.8}]}}})"));
    const CatalogProduct &rings = config.products->at("rings");
    EXPECT_EQ(rings.toJson().dump(),
              R"({"type":"t","name":"Rings","features":[],"media":[{"url":"u","position":2,"isThumbnail":false}]})");

    // Without "products" there is no catalogue, and the configuration writes as an empty object.
    const auto empty = ProductCatalogConfig::fromJson(Json::object());
    EXPECT_EQ(empty.products, std::nullopt);
    EXPECT_EQ(empty.toJson().dump(), "{}");

    expectReadFails<ProductCatalogConfig>(R"({"products":{"bar":{"name":"Bar"}}})");
    expectReadFails<ProductCatalogConfig>(R"({"products":{"bar":{"type":"t"}}})");
    expectReadFails<ProductCatalogConfig>(R"({"products":{"bar":{"type":"t","name":"B","media":[{"position":0}]}}})");
    expectReadFails<ProductCatalogConfig>(R"({"products":{"bar":{"type":"t","name":"B","price":"49"}}})");
    expectReadFails<ProductCatalogConfig>(R"({"products":[]})");
    expectReadFails<ProductCatalogConfig>(R"({"products":{"bar":"Bar"}})");
}

TEST(CatalogProduct, OrdersImagesByPositionAndPicksThePreview)
{
    struct Case {
        const char *name;
        const char *media;
        std::vector<std::string> imageUrls;
        std::optional<std::string> preview;
    };
    const Case cases[] = {
        {"marked thumbnail wins", R"([{"url":"c","position":2,"isThumbnail":true},{"url":"a","position":0},
            {"url":"b","position":1}])", {"a", "b", "c"}, "c"},
        {"none marked: lowest position", R"([{"url":"c","position":2},{"url":"a","position":0},
            {"url":"b","position":1}])", {"a", "b", "c"}, "a"},
        {"first marked by position", R"([{"url":"late","position":5,"isThumbnail":true},
            {"url":"early","position":3,"isThumbnail":true}])", {"early", "late"}, "early"},
        {"no media", "[]", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto product = CatalogProduct::fromJson(Json{{"type", "t"}, {"name", "n"}, {"media", Json::parse(c.media)}});
        const auto storedOrder = product.media;
        EXPECT_EQ(product.imageUrls(), c.imageUrls);
        EXPECT_EQ(product.previewImageUrl(), c.preview);
        EXPECT_EQ(product.media, storedOrder);
    }
}

TEST(CoachingService, FormatsItsPriceWithTheBillingCycle)
{
    struct Case {
        double price;
        const char *cycle;
        const char *text;
    };
    const Case cases[] = {
        {99.99, "one-time", "$99.99 One-time"}, {149.99, "monthly", "$149.99 per month"},
        {150, "weekly", "$150.00 per week"},    {1200.5, "yearly", "$1200.50 per year"},
        {20, "quarterly", "$20.00 quarterly"},  {0, "", "$0.00 "},
    };
    for (const Case &c : cases) {
        CoachingService service;
        service.price = c.price;
        service.billingCycle = c.cycle;
        EXPECT_EQ(service.fullPriceDisplay(), c.text);
    }
    EXPECT_EQ(CoachingService{}.billingCycle, "one-time");
}

TEST(OrganizationProduct, CreateBelongsToTheSelectedOrganisation)
{
    test::FakeModelServices services;
    try {
        OrganizationProduct::create();
        ADD_FAILURE() << "a product without an organisation";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "Organization ID is not set");
    }

    services.organization = "org-1";
    const auto product = OrganizationProduct::create();
    const auto other = OrganizationProduct::create();
    ASSERT_TRUE(product.productId);
    EXPECT_EQ(product.productId->size(), 36u);
    EXPECT_NE(product.productId, other.productId);
    EXPECT_EQ(product.toJson().dump(), R"({"organizationId":"org-1","active":false,"createdAt":1704067200000,)"
                                       R"("updatedAt":1704067200000})");
}

TEST(CoachingService, CreateStartsActiveWithTheGivenPriceAndCycle)
{
    test::FakeModelServices services;
    const auto service = CoachingService::create("coach-1", "Weekly check-ins", "Check-in", 150);
    EXPECT_EQ(service.coachId, "coach-1");
    EXPECT_EQ(service.name, "Check-in");
    EXPECT_EQ(service.description, "Weekly check-ins");
    EXPECT_EQ(service.billingCycle, "one-time");
    EXPECT_TRUE(service.isActive);
    EXPECT_FALSE(service.isFeatured);
    EXPECT_EQ(service.createdAt, services.now);
    EXPECT_TRUE(service.features.empty() && service.includedServices.empty());
    EXPECT_EQ(service.category, std::nullopt);
    EXPECT_EQ(service.formattedPrice(), "$150.00");
    EXPECT_EQ(CoachingService::create("c", "d", "n", 9.5, "monthly").fullPriceDisplay(), "$9.50 per month");
}
