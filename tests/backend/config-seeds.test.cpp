#include "backend/documents/config-seeds.h"

#include "document-store-fixture.h"


namespace movara::backend::test_support {
namespace {

using ConfigSeeds = DocumentStoreTest;

TEST_F(ConfigSeeds, AFreshStoreGetsReadableDocumentsThatClientsCannotWrite)
{
    seedConfigDocuments(*store);
    // Read by any signed-in user.
    const Json categories = dataOf("Configs/workout-categories", "carol");
    ASSERT_TRUE(categories.contains("superCategories"));
    EXPECT_FALSE(categories["superCategories"].empty());
    EXPECT_TRUE(categories["superCategories"][0]["categories"][0].contains("routineIds"));
    const Json products = dataOf("Configs/product-details", "carol");
    ASSERT_TRUE(products.contains("products"));
    EXPECT_TRUE(products["products"].is_object() && !products["products"].empty());
    EXPECT_EQ(errorCode([&] { store->set("alice", "Configs/product-details", {{"products", Json::object()}}); }),
              "permission-denied");
}

TEST_F(ConfigSeeds, DocumentsAlreadyThereAreKept)
{
    serverSet("Configs/product-details", {{"products", Json::object()}});
    seedConfigDocuments(*store);
    seedConfigDocuments(*store);
    EXPECT_EQ(storedData("Configs/product-details"), (Json{{"products", Json::object()}}));
    EXPECT_TRUE(storedData("Configs/workout-categories").contains("superCategories"));
}

} // namespace
} // namespace movara::backend::test_support
