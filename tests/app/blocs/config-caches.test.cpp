#include "blocs/equipment-config.state.h"
#include "blocs/product-catalog.state.h"
#include "blocs/workout-categories.state.h"

#include "support/event-loop.h"
#include "support/scripted-config-document.h"
#include "support/fake-model-services.h"
#include "support/log-capture.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

using ScriptedDocument = movara::test_support::ScriptedConfigDocument;

const Json kCategories = {{"superCategories", {{{"id", 1}, {"name", "Strength"}, {"categories", Json::array()}}}}};

TEST(ConfigCaches, ConcurrentFetchesShareOneReadAndLaterOnesComeFromMemory)
{
    ScriptedDocument document;
    WorkoutCategoriesState state(document.read());
    auto first = state.fetch();
    auto second = state.fetch();
    EXPECT_EQ(document.reads.size(), 1u);
    EXPECT_TRUE(state.isFetching());
    document.answer(0, kCategories);
    ASSERT_TRUE(first.isFinished() && second.isFinished());
    ASSERT_TRUE(first.result() && second.result());
    EXPECT_EQ(first.result()->superCategories->at(0).name, "Strength");
    EXPECT_FALSE(state.isFetching());

    auto third = state.fetch();
    EXPECT_TRUE(third.isFinished());
    EXPECT_EQ(third.result(), state.config());
    EXPECT_EQ(document.reads.size(), 1u);
}

TEST(ConfigCaches, AMissingOrFailedDocumentLogsGivesNoneAndIsReadAgainNextTime)
{
    ScriptedDocument document;
    WorkoutCategoriesState state(document.read());
    movara::test_support::LogCapture log;

    auto missing = state.fetch();
    document.answer(0, std::nullopt);
    EXPECT_EQ(missing.result(), std::nullopt);
    EXPECT_TRUE(log.has("Configs/workout-categories document not found"));

    auto failed = state.fetch();
    ASSERT_EQ(document.reads.size(), 2u);
    document.fail(1);
    EXPECT_EQ(failed.result(), std::nullopt);
    EXPECT_TRUE(log.has("Error fetching workout categories"));

    auto found = state.fetch();
    ASSERT_EQ(document.reads.size(), 3u);
    // A document without data counts as an empty one.
    document.answer(2, Json());
    ASSERT_TRUE(found.result());
    EXPECT_EQ(found.result()->superCategories, std::nullopt);
}

TEST(ConfigCaches, AForcedFetchReadsAgainAndAFailedOneKeepsTheLoadedValue)
{
    ScriptedDocument document;
    EquipmentConfigState state(document.read());
    const Json doc = {{"categories", {{{"title", {{"de", "Hanteln"}, {"en", "Dumbbells"}}}, {"equipment", {"dumbbell"}}}}}};
    state.fetch();
    // Forced while the first load is in flight: a read of its own.
    auto forced = state.fetch(true);
    ASSERT_EQ(document.reads.size(), 2u);
    document.answer(1, doc);
    ASSERT_TRUE(forced.result());
    // The older load ending later does not clear the newer one's place, and its missing answer keeps the value.
    document.answer(0, std::nullopt);
    EXPECT_TRUE(state.config());

    auto failed = state.fetch(true);
    document.fail(2);
    EXPECT_EQ(failed.result(), std::nullopt);
    ASSERT_TRUE(state.config());
    EXPECT_EQ(state.config()->categories->at(0).equipment, (std::vector<std::string>{"dumbbell"}));
}

TEST(ConfigCaches, EquipmentCategoriesFallBackToGermanTitles)
{
    test::FakeModelServices services;
    ScriptedDocument document;
    EquipmentConfigState state(document.read());
    EXPECT_EQ(state.categories(), std::nullopt);
    state.fetch();
    document.answer(0, Json{{"categories", {{{"title", {{"de", "Hanteln"}, {"en", "Dumbbells"}}}},
                                            {{"title", {{"de", "Ringe"}}}},
                                            {{"title", {{"fr", "Barre"}}}}}}});
    services.language = "en";
    const auto categories = state.categories();
    ASSERT_TRUE(categories);
    ASSERT_EQ(categories->size(), 3u);
    EXPECT_EQ(categories->at(0).title, "Dumbbells");
    EXPECT_EQ(categories->at(1).title, "Ringe");
    EXPECT_EQ(categories->at(2).title, std::nullopt);
}

TEST(ConfigCaches, ProductsAreFoundByIdAfterOneLoadAndByNameFromTheNewestCatalogue)
{
    ScriptedDocument document;
    ProductCatalogState state(document.read());
    EXPECT_TRUE(state.productsByName().empty());

    auto product = state.getProduct("rack");
    Json products = Json::object();
    products["rack"] = {{"type", "strengthStation"}, {"name", "Rack"}};
    products["bench"] = {{"type", "bench"}, {"name", "Rack"}};
    document.answer(0, Json{{"products", products}});
    ASSERT_TRUE(product.result());
    EXPECT_EQ(product.result()->type, "strengthStation");
    EXPECT_EQ(state.productById("missing"), std::nullopt);
    // The index built before the load was dropped; of two products of one name the later one wins.
    ASSERT_TRUE(state.productByName("Rack"));
    EXPECT_EQ(state.productByName("Rack")->type, "strengthStation");

    state.fetch(true);
    Json bar = Json::object();
    bar["bar"] = {{"type", "bar"}, {"name", "Bar"}};
    document.answer(1, Json{{"products", bar}});
    EXPECT_TRUE(state.productByName("Bar"));
    EXPECT_FALSE(state.productByName("Rack"));
}

} // namespace
