#include "components/pages/content-page/products-list-page.view-model.h"

#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

struct ColumnsCase {
    double width;
    int columns;
};

class ProductGridColumns : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(ProductGridColumns, AreTheWidthOver200HeldBetweenTwoAndSix)
{
    EXPECT_EQ(ProductsListPageViewModel::columns(GetParam().width), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(, ProductGridColumns,
                         ::testing::Values(ColumnsCase{300, 2}, ColumnsCase{0, 2}, ColumnsCase{1000, 5}, ColumnsCase{1199, 5},
                                           ColumnsCase{1500, 6}, ColumnsCase{4000, 6}));

class ProductsList : public ::testing::Test {
protected:
    std::shared_ptr<QPromise<std::optional<ProductCatalogConfig>>> pending;
    std::vector<std::string> opened;

    ProductsListPageViewModel::Services services()
    {
        return {[this] {
                    pending = std::make_shared<QPromise<std::optional<ProductCatalogConfig>>>();
                    pending->start();
                    return pending->future();
                },
                [this](const std::string &id) { opened.push_back(id); }};
    }
    void answer(std::optional<Json> catalogue)
    {
        pending->addResult(catalogue ? std::optional(ProductCatalogConfig::fromJson(*catalogue)) : std::nullopt);
        pending->finish();
        drainEvents();
    }
    static QString cell(const ProductsListPageViewModel &list, int row, int role)
    {
        return list.data(list.index(row), role).toString();
    }
};

TEST_F(ProductsList, ShowsSixPlaceholdersWhileLoadingThenOneCardPerProduct)
{
    ProductsListPageViewModel list(services());
    list.load();
    ASSERT_EQ(list.rowCount(), ProductsListPageViewModel::kSkeletonCells);
    EXPECT_EQ(cell(list, 5, ProductsListPageViewModel::ProductIdRole), "skeleton-5");
    EXPECT_EQ(cell(list, 0, ProductsListPageViewModel::NameRole), "Produktname");
    list.open("skeleton-0");
    EXPECT_TRUE(opened.empty());

    answer(Json{{"products",
                 {{"rack",
                   {{"type", "strengthStation"},
                    {"name", "Rack"},
                    {"media", {{{"url", "https://cdn/first.jpg"}, {"position", 0}},
                               {{"url", "https://cdn/thumb.jpg"}, {"position", 1}, {"isThumbnail", true}}}}}},
                  {"rings", {{"type", "rings"}, {"name", "Rings"}}}}}});
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_FALSE(list.isLoading());
    // The medium marked as thumbnail wins over the first one; a product without media has no picture.
    EXPECT_EQ(cell(list, 0, ProductsListPageViewModel::ImageUrlRole), "https://cdn/thumb.jpg");
    EXPECT_EQ(cell(list, 1, ProductsListPageViewModel::ImageUrlRole), "");
    list.open(cell(list, 1, ProductsListPageViewModel::ProductIdRole));
    EXPECT_EQ(opened, std::vector<std::string>{"rings"});
}

TEST_F(ProductsList, NoCatalogueShowsNoProductsAndTheNextDrawingAsksAgain)
{
    ProductsListPageViewModel list(services());
    list.load();
    answer(std::nullopt);
    EXPECT_TRUE(list.showNoProducts());
    EXPECT_EQ(list.rowCount(), 0);
    list.load();
    EXPECT_TRUE(list.isLoading());
    answer(Json{{"products", Json::object()}});
    EXPECT_TRUE(list.showNoProducts());
}

} // namespace
