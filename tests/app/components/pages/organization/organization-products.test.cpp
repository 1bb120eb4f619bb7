// The organisation's products: the list with its price and feature texts and reloads, and the editor's
// loading, field rules, whole-document write and deletion.
#include "components/pages/organization/edit-organization-product-page.view-model.h"
#include "components/pages/organization/organization-products-management-page.view-model.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara::organization {
namespace {

using movara::test_support::drainEvents;

OrganizationProduct storedProduct(const Json &data, const std::string &id)
{
    OrganizationProduct product = OrganizationProduct::fromJson(data);
    product.productId = id;
    return product;
}

class OrganizationProductsList : public ::testing::Test {
protected:
    std::optional<std::string> organizationId = "gym";
    int fetches = 0;
    std::shared_ptr<QPromise<std::vector<OrganizationProduct>>> fetch;
    std::vector<std::string> opened;
    QStringList errors;
    ProductChanges changes;

    OrganizationProductsManagementPageViewModel::Services services()
    {
        return {.organizationId = [this] { return organizationId; },
                .fetchProducts =
                    [this] {
                        ++fetches;
                        fetch = std::make_shared<QPromise<std::vector<OrganizationProduct>>>();
                        fetch->start();
                        return fetch->future();
                    },
                .openEditor = [this](const std::string &id) { opened.push_back(id); },
                .showError = [this](const QString &message, const QString &) { errors << message; },
                .changes = &changes};
    }
    void answer(std::vector<OrganizationProduct> products)
    {
        fetch->addResult(std::move(products));
        fetch->finish();
        drainEvents();
    }
    static QString at(const OrganizationProductsManagementPageViewModel &list, int row, int role)
    {
        return list.data(list.index(row), role).toString();
    }
};

TEST_F(OrganizationProductsList, WithoutAnOrganisationNothingIsQueried)
{
    organizationId.reset();
    OrganizationProductsManagementPageViewModel list(services());
    EXPECT_FALSE(list.hasOrganization());
    EXPECT_FALSE(list.loading());
    EXPECT_EQ(fetches, 0);
}

TEST_F(OrganizationProductsList, CardsShowNamesPricesAndFeaturesAndEditsReloadTheList)
{
    OrganizationProductsManagementPageViewModel list(services());
    EXPECT_TRUE(list.loading());
    answer({});
    EXPECT_TRUE(list.isEmpty());
    list.addProduct();
    list.openProduct("p1");
    EXPECT_EQ(opened, (std::vector<std::string>{"new", "p1"}));

    changes.changed();
    EXPECT_EQ(fetches, 2) << "a save or deletion in the editor loads again";
    answer({storedProduct({{"price", 1999}, {"features", {"Plan"}}}, "p1"),
            storedProduct({{"name", "Gold"}, {"price", 0}, {"currency", "eur"}, {"active", false}}, "p2")});
    ASSERT_EQ(list.rowCount(), 2);
    using R = OrganizationProductsManagementPageViewModel;
    EXPECT_EQ(at(list, 0, R::NameRole), "Untitled Product");
    EXPECT_EQ(at(list, 0, R::PriceTextRole), "USD 19.99");
    EXPECT_EQ(at(list, 0, R::FeaturesTextRole), "1 feature");
    EXPECT_EQ(list.data(list.index(0), R::InactiveRole), false) << "stored without \"active\": active";
    EXPECT_EQ(at(list, 1, R::PriceTextRole), "");
    EXPECT_EQ(list.data(list.index(1), R::InactiveRole), true);

    list.loadProducts();
    fetch->setException(std::make_exception_ptr(std::runtime_error("unavailable")));
    fetch->finish();
    drainEvents();
    EXPECT_EQ(errors, QStringList{"Error loading products, please try again later or contact support"});
    EXPECT_EQ(list.rowCount(), 2) << "a failed load keeps the products shown";
    EXPECT_FALSE(list.loading());
}

/// The editor over a store the test holds.
class ProductEditor : public ::testing::Test {
protected:
    std::optional<std::string> productId;
    std::map<std::string, Json> store;
    bool failReads = false;
    bool failWrites = false;
    bool noOrganization = false;
    int created = 0;
    std::vector<Json> pushed;
    std::vector<std::string> deleted;
    std::optional<bool> deleteAnswer = true;
    std::optional<std::string> pickedForm;
    std::vector<Json> events;
    QStringList messages;
    int closes = 0;

    EditOrganizationProductPageViewModel::Services services()
    {
        using Model = EditOrganizationProductPageViewModel;
        return {.productId = productId,
                .fetchProduct =
                    [this](const std::string &id) -> QFuture<std::optional<OrganizationProduct>> {
                        if (failReads)
                            return QtFuture::makeExceptionalFuture<std::optional<OrganizationProduct>>(
                                std::make_exception_ptr(std::runtime_error("permission-denied")));
                        const auto found = store.find(id);
                        return QtFuture::makeReadyFuture(found == store.end() ? std::optional<OrganizationProduct>()
                                                                              : storedProduct(found->second, id));
                    },
                .createProduct =
                    [this] {
                        if (noOrganization)
                            throw std::runtime_error("Organization ID is not set");
                        OrganizationProduct product;
                        product.productId = "fresh-" + std::to_string(++created);
                        product.active = false;
                        product.organizationId = "gym";
                        product.createdAt = product.updatedAt = 1000;
                        return product;
                    },
                .pushProduct =
                    [this](const OrganizationProduct &product) {
                        if (failWrites)
                            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("denied")));
                        pushed.push_back(product.toJson());
                        return QtFuture::makeReadyFuture();
                    },
                .deleteProduct =
                    [this](const std::string &id) {
                        if (failWrites)
                            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("denied")));
                        deleted.push_back(id);
                        return QtFuture::makeReadyFuture();
                    },
                .confirmDelete = [this] { return QtFuture::makeReadyFuture(deleteAnswer); },
                .assessmentForms =
                    [] {
                        return std::vector<Model::AssessmentForm>{{"f1", std::string("Intake")}, {"f2", std::nullopt}};
                    },
                .chooseAssessmentForm =
                    [this](const std::vector<Model::AssessmentForm> &, const std::optional<std::string> &) {
                        return QtFuture::makeReadyFuture(pickedForm);
                    },
                .logEvent = [this](const std::string &event,
                                   const Json &properties) { events.push_back(Json{{"event", event}, {"properties", properties}}); },
                .showSnackbar = [this](const QString &message) { messages << "snackbar:" + message; },
                .showSuccess = [this](const QString &message) { messages << "success:" + message; },
                .showError = [this](const QString &message) { messages << "error:" + message; },
                .closeWithChange = [this] { ++closes; }};
    }
    std::unique_ptr<EditOrganizationProductPageViewModel> open(std::optional<std::string> id)
    {
        productId = std::move(id);
        auto editor = std::make_unique<EditOrganizationProductPageViewModel>(services());
        drainEvents();
        return editor;
    }
};

TEST_F(ProductEditor, ANewProductSavedUntouchedLeavesOutCurrencyTypeAndPrice)
{
    for (const std::optional<std::string> &id : {std::optional<std::string>(), std::optional<std::string>("new")}) {
        pushed.clear();
        auto editor = open(id);
        EXPECT_EQ(editor->title(), "New Product");
        EXPECT_FALSE(editor->canDelete());
        EXPECT_EQ(editor->priceText(), "");
        EXPECT_EQ(editor->currencyText(), "USD");
        EXPECT_EQ(editor->ctaTypeIndex(), 1) << "shown as the contact form";
        EXPECT_FALSE(editor->active());
        editor->setName("Coaching");
        editor->save();
        drainEvents();
        ASSERT_EQ(pushed.size(), 1u);
        EXPECT_FALSE(pushed[0].contains("currency"));
        EXPECT_FALSE(pushed[0].contains("ctaType"));
        EXPECT_FALSE(pushed[0].contains("price"));
        EXPECT_EQ(pushed[0]["organizationId"], "gym");
        EXPECT_FALSE(editor->saving());
    }
    EXPECT_EQ(events.back()["properties"]["is_new"], "true");
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(messages.back(), "success:Product saved successfully");
}

TEST_F(ProductEditor, StoredProductsFillTheFieldsAndMissingOrUnreadableOnesAreSaidSo)
{
    store["p1"] = Json{{"name", "Gold"}, {"price", 2999}, {"currency", "eur"}, {"stripePriceId", "price_1"}};
    store["p0"] = Json{{"name", "Free"}, {"price", 0}, {"stripePriceId", ""}};
    auto gold = open("p1");
    EXPECT_EQ(gold->title(), "Edit Product");
    EXPECT_TRUE(gold->canDelete());
    EXPECT_EQ(gold->priceText(), "29.99");
    EXPECT_EQ(gold->currencyText(), "EUR");
    EXPECT_EQ(gold->stripeText(), "Stripe Connected");
    auto free = open("p0");
    EXPECT_EQ(free->priceText(), "");
    EXPECT_EQ(free->currencyText(), "USD");
    EXPECT_EQ(free->stripeText(), "Connect to Stripe");

    auto missing = open("gone");
    EXPECT_EQ(missing->product()->productId, "fresh-1") << "a fresh product under a new id";
    EXPECT_EQ(missing->title(), "Edit Product");
    EXPECT_TRUE(missing->canDelete());

    failReads = true;
    auto unreadable = open("p1");
    EXPECT_FALSE(unreadable->loading());
    EXPECT_FALSE(unreadable->hasProduct());
    EXPECT_EQ(unreadable->missingText(), "Product not found");
    unreadable->save();
    unreadable->deleteProduct();
    drainEvents();
    EXPECT_TRUE(pushed.empty());
    EXPECT_TRUE(deleted.empty());

    noOrganization = true;
    auto orphan = open("new");
    EXPECT_FALSE(orphan->loading()) << "never stuck in its loading state";
    EXPECT_EQ(orphan->missingText(), "No organization found");
}

TEST_F(ProductEditor, PricesCurrenciesAndFeaturesAreWrittenByTheirRules)
{
    auto editor = open("new");
    editor->setName("Plan");
    editor->setPriceText("19.999");
    EXPECT_EQ(editor->product()->price, 2000);
    editor->setPriceText(".");
    EXPECT_EQ(editor->priceErrorText(), "Enter a valid price");
    editor->save();
    drainEvents();
    EXPECT_TRUE(pushed.empty());
    EXPECT_EQ(messages.back(), "snackbar:Please fix validation errors before saving");
    editor->setPriceText("");
    EXPECT_EQ(editor->product()->price, 0) << "a cleared field stores 0";

    editor->setCurrencyText("us");
    EXPECT_EQ(editor->currencyErrorText(), "3 letters");
    editor->setCurrencyText("");
    EXPECT_EQ(editor->currencyErrorText(), "");
    EXPECT_EQ(editor->product()->currency, "");
    editor->setCurrencyText("EuR");
    EXPECT_EQ(editor->product()->currency, "eur");

    editor->setFeatureInput("   ");
    EXPECT_FALSE(editor->canAddFeature()) << "blank text makes no feature, so add offers nothing";
    editor->addFeature();
    EXPECT_TRUE(editor->features().isEmpty());
    editor->setFeatureInput("  Weekly calls ");
    EXPECT_TRUE(editor->canAddFeature());
    editor->addFeature();
    EXPECT_FALSE(editor->canAddFeature()) << "the field is empty again";
    editor->setFeatureInput("Plan");
    editor->addFeature();
    EXPECT_EQ(editor->features(), (QStringList{"Weekly calls", "Plan"}));
    EXPECT_EQ(editor->featureInput(), "");
    editor->removeFeature(0);
    EXPECT_EQ(editor->features(), QStringList{"Plan"});
    editor->save();
    drainEvents();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0]["currency"], "eur");
    EXPECT_EQ(pushed[0]["features"], Json::array({"Plan"}));
}

TEST_F(ProductEditor, TheCallToActionTypeKeepsOnlyAnAssessmentFormOfItsOwn)
{
    auto editor = open("new");
    editor->setName("Plan");
    editor->setCtaType(2);
    EXPECT_TRUE(editor->showsAssessmentPicker());
    EXPECT_EQ(editor->assessmentFormText(), "Select assessment form");
    pickedForm = "f1";
    editor->pickAssessmentForm();
    drainEvents();
    EXPECT_EQ(editor->assessmentFormText(), "Intake");
    pickedForm = "f2";
    editor->pickAssessmentForm();
    drainEvents();
    EXPECT_EQ(editor->assessmentFormText(), "Untitled");

    editor->setCtaType(1);
    EXPECT_FALSE(editor->product()->ctaAssessmentFormId);
    editor->setCtaType(2);
    EXPECT_EQ(editor->assessmentFormText(), "Select assessment form");
    editor->save();
    drainEvents();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_FALSE(pushed[0].contains("ctaAssessmentFormId")) << "saved without a form picked";

    editor->setCtaType(0);
    EXPECT_TRUE(editor->showsCheckoutNote());
}

TEST_F(ProductEditor, DeletingAsksFirstAndAFailedWriteKeepsThePageOpen)
{
    store["p1"] = Json{{"name", "Gold"}};
    auto editor = open("p1");
    deleteAnswer = false;
    editor->deleteProduct();
    drainEvents();
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(closes, 0);

    deleteAnswer = true;
    editor->deleteProduct();
    drainEvents();
    EXPECT_EQ(deleted, std::vector<std::string>{"p1"});
    EXPECT_EQ(events.back(), (Json{{"event", "organization_product_deleted"},
                                   {"properties", {{"product_id", "p1"}, {"product_name", "Gold"}}}}));
    EXPECT_EQ(closes, 1);

    failWrites = true;
    editor->setName("Gold II");
    editor->save();
    drainEvents();
    EXPECT_EQ(messages.back(), "error:Error saving product, please try again later");
    EXPECT_FALSE(editor->saving());
    EXPECT_EQ(editor->product()->name, "Gold II") << "the edits stay for another try";
    editor->deleteProduct();
    drainEvents();
    EXPECT_EQ(messages.back(), "error:Error deleting product");
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace movara::organization
