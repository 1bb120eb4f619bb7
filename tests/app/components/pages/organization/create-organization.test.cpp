// Founding an organisation: the identifier that follows the name, the form's rules, the price and currency
// rules of the products, and the creation page's steps, failures and progress.
#include "components/pages/organization/create-organization-page.view-model.h"
#include "components/pages/organization/organization-rules.h"
#include "embedding/standard-method-codec.h"
#include "models/organization-product.model.h"
#include "sdk/file-picker.client.h"
#include "utils/app-themes.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara::organization {
namespace {

using movara::test_support::drainEvents;

struct IdentifierCase {
    const char *name;
    QString typed;
    QString identifier;
    QString error;
};

class OrganizationIdentifier : public ::testing::TestWithParam<IdentifierCase> {};

TEST_P(OrganizationIdentifier, FollowsTheNameAndPassesOnlyItsOwnCharacters)
{
    EXPECT_EQ(identifierForName(GetParam().typed), GetParam().identifier);
    EXPECT_EQ(identifierError(identifierForName(GetParam().typed)), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Names, OrganizationIdentifier,
    ::testing::Values(IdentifierCase{"plain", "Yoga Studio 1", "yoga-studio-1", ""},
                      IdentifierCase{"symbolsGoBlanksStay", "Fit & Strong!", "fit--strong", ""},
                      IdentifierCase{"noBreakSpaceStaysAndFails", QString("Fit") + QChar(0x00A0) + "Club",
                                     QString("fit") + QChar(0x00A0) + "club",
                                     "Only lowercase letters, numbers, and dashes allowed"},
                      IdentifierCase{"tooShort", "Go", "go", "Organization ID must be at least 3 characters"},
                      IdentifierCase{"nothingLeft", "!!", "", "Organization ID is required"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrganizationForm, NamesAndIdentifiersAreCheckedAsTyped)
{
    EXPECT_EQ(nameError(""), "Organization name is required");
    EXPECT_EQ(nameError("Go"), "Organization name must be at least 3 characters");
    EXPECT_EQ(nameError("Gym"), "");
    EXPECT_EQ(identifierError("My-gym"), "Only lowercase letters, numbers, and dashes allowed");
    EXPECT_EQ(identifierError(" ab"), "Only lowercase letters, numbers, and dashes allowed") << "untrimmed";
    EXPECT_FALSE(progressFraction(std::nullopt));
    EXPECT_FALSE(progressFraction(0.0));
    EXPECT_EQ(progressFraction(0.5), 0.5);
}

TEST(ProductPrices, TextsBecomeCentsHalfAwayFromZeroAndCurrenciesThreeLetters)
{
    EXPECT_EQ(priceCentsFromText("19.999"), 2000);
    EXPECT_EQ(priceCentsFromText("0.005"), 1);
    EXPECT_EQ(priceCentsFromText(""), 0);
    // German and French type a decimal comma; next to a point a comma would group thousands, which no price has.
    EXPECT_EQ(priceCentsFromText(" 29,99 "), 2999);
    EXPECT_EQ(priceError("29,99"), "");
    EXPECT_EQ(priceError("1.234,5"), "Enter a valid price");
    EXPECT_EQ(priceError("1,2,3"), "Enter a valid price");
    EXPECT_EQ(priceError("."), "Enter a valid price");
    EXPECT_EQ(priceError("-1"), "Enter a valid price");
    EXPECT_EQ(priceError(""), "");
    EXPECT_EQ(priceFieldText(2999), "29.99");
    EXPECT_EQ(priceFieldText(0), "");
    EXPECT_EQ(priceFieldText(std::nullopt), "");
    EXPECT_EQ(currencyError("us"), "3 letters");
    EXPECT_EQ(currencyError("eu1"), "3 letters");
    EXPECT_EQ(currencyError(""), "");
    EXPECT_EQ(currencyError("EUR"), "");
    EXPECT_EQ(storedCurrency("EUR"), "eur");
    OrganizationProduct product;
    product.price = 2999;
    product.currency = "eur";
    EXPECT_EQ(productPriceText(product), "EUR 29.99");
    product.currency.reset();
    EXPECT_EQ(productPriceText(product), "USD 29.99");
    product.price = 0;
    EXPECT_EQ(productPriceText(product), "");
}

/// The creation page over recorded steps; each step settles when the test says.
class CreateOrganizationPageTest : public ::testing::Test {
protected:
    std::vector<std::string> steps;
    std::optional<Organization> selected;
    std::optional<Organization> created;
    std::function<void(double)> progress;
    bool listening = false;
    QPromise<void> creation;
    QPromise<std::string> upload;
    std::optional<PickedFile> picked;
    std::vector<std::pair<QString, QString>> errors;
    std::vector<std::string> events;

    std::unique_ptr<CreateOrganizationPageViewModel> page()
    {
        CreateOrganizationPageViewModel::Services s;
        s.signedInUid = [] { return std::optional<std::string>("kim"); };
        s.baseTheme = [] { return themes::themeForEdition(MovaraAppId::MOVARA); };
        s.logoBaseTheme = [] { return themes::themeForEdition(MovaraAppId::MOVARA); };
        s.pickLogo = [this] { return QtFuture::makeReadyFuture(picked); };
        s.uploadLogo = [this](const QString &file, const std::string &name) {
            steps.push_back("upload " + file.toStdString() + " as " + name);
            upload = QPromise<std::string>();
            upload.start();
            return upload.future();
        };
        s.listenProgress = [this](const std::string &, std::function<void(double)> onProgress) {
            progress = std::move(onProgress);
            listening = true;
            return std::function<void()>([this] { listening = false; });
        };
        s.create = [this](const Organization &organization, bool withExamples, const std::string &taskId) {
            created = organization;
            steps.push_back(std::string("create ") + (withExamples ? "with" : "without") + " examples" +
                            (taskId.empty() ? "" : " and a task"));
            creation = QPromise<void>();
            creation.start();
            return creation.future();
        };
        s.selectedOrganization = [this] { return selected; };
        s.selectLocally = [this](const Organization &organization) {
            selected = organization;
            steps.push_back("select " + organization.id.value_or(""));
        };
        s.restoreSelection = [this](const std::optional<Organization> &previous) {
            selected = previous;
            steps.push_back("restore " + (previous ? previous->id.value_or("") : std::string("none")));
        };
        s.saveUserOrganization = [this](const std::string &id) {
            steps.push_back("save user " + id);
            return QtFuture::makeReadyFuture();
        };
        s.selectCreated = [this](const std::string &id) { steps.push_back("load " + id); };
        s.finish = [this] { steps.push_back("finish"); };
        s.showError = [this](const QString &title, const QString &message) { errors.emplace_back(title, message); };
        s.showErrorSnackbar = [this](const QString &message) { errors.emplace_back(QString(), message); };
        s.logEvent = [this](const std::string &event, const Json &) { events.push_back(event); };
        return std::make_unique<CreateOrganizationPageViewModel>(std::move(s));
    }
};

TEST_F(CreateOrganizationPageTest, InvalidInputStaysOnThePageAndANameChangeOverwritesAHandEdit)
{
    auto model = page();
    EXPECT_EQ(model->organization().theme->displayName, "New Organization");
    EXPECT_EQ(model->nameErrorText(), "") << "nothing is said while typing";
    model->create();
    EXPECT_EQ(model->nameErrorText(), "Organization name is required");
    EXPECT_TRUE(steps.empty());

    model->setName("Yoga Studio 1");
    EXPECT_EQ(model->identifier(), "yoga-studio-1");
    model->setIdentifier("my-own");
    model->setName("Yoga Studio 2");
    EXPECT_EQ(model->identifier(), "yoga-studio-2");
    model->setIdentifier("Yoga");
    model->create();
    EXPECT_EQ(model->identifierErrorText(), "Only lowercase letters, numbers, and dashes allowed");
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"Create Organization Page Displayed"}));
}

TEST_F(CreateOrganizationPageTest, ASuccessSelectsSavesLoadsAndCloses)
{
    auto model = page();
    int closed = 0;
    QObject::connect(model.get(), &CreateOrganizationPageViewModel::closed, [&] { ++closed; });
    model->setName(" Yoga Studio ");
    model->setIdentifier("yoga-studio");
    model->setWithExampleContent(false);
    model->create();
    ASSERT_TRUE(model->creating());
    EXPECT_FALSE(model->progressKnown());
    progress(0.5);
    EXPECT_TRUE(model->progressKnown());
    EXPECT_DOUBLE_EQ(model->progressValue(), 0.5);
    EXPECT_EQ(created->name, "Yoga Studio");
    EXPECT_EQ(created->creatorUid, "kim");
    EXPECT_EQ(created->theme->displayName, "New Organization") << "no logo, so the first theme stays";

    creation.finish();
    drainEvents();
    EXPECT_EQ(steps, (std::vector<std::string>{"select yoga-studio", "create without examples and a task",
                                               "save user yoga-studio", "load yoga-studio", "finish"}));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(listening);
    EXPECT_FALSE(model->creating());
}

TEST_F(CreateOrganizationPageTest, ATakenIdentifierSaysSoAndPutsThePreviousOrganisationBack)
{
    Organization before;
    before.id = "first-studio";
    selected = before;
    auto model = page();
    model->setName("Yoga Studio");
    model->create();
    EXPECT_EQ(selected->id, "yoga-studio");
    creation.setException(std::make_exception_ptr(embedding::PlatformException("already-exists", "taken")));
    creation.finish();
    drainEvents();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, "Organization ID Already Exists");
    EXPECT_EQ(errors[0].second,
              "An organization with this ID already exists. Please select a different organization identifier.");
    EXPECT_EQ(selected->id, "first-studio");
    EXPECT_EQ(steps.back(), "restore first-studio");
    EXPECT_FALSE(model->creating()) << "the button is enabled again";
    EXPECT_FALSE(listening);

    // Another failure names itself; without an organisation before, none is selected after.
    selected.reset();
    model->create();
    creation.setException(std::make_exception_ptr(std::runtime_error("offline")));
    creation.finish();
    drainEvents();
    EXPECT_EQ(errors.back(), (std::pair<QString, QString>("Error creating organization", "offline")));
    EXPECT_FALSE(selected);
}

TEST_F(CreateOrganizationPageTest, ALogoIsUploadedFirstAndAFailedUploadTouchesNothing)
{
    picked = PickedFile{"/home/kim/Pictures/logo.png", "logo.png", 10};
    auto model = page();
    model->pickLogo();
    drainEvents();
    EXPECT_TRUE(model->logoSource().endsWith("logo.png"));
    model->setName("Yoga Studio");
    model->create();
    ASSERT_EQ(steps, (std::vector<std::string>{"upload /home/kim/Pictures/logo.png as /organization/uploads/logo.png"}));
    upload.setException(std::make_exception_ptr(std::runtime_error("no network")));
    upload.finish();
    drainEvents();
    EXPECT_EQ(errors.back().second, "Error uploading organization icon, please try again later.");
    EXPECT_EQ(steps.size(), 1u) << "neither the server nor the selection was touched";
    EXPECT_FALSE(model->creating());

    model->create();
    upload.addResult("https://cdn.example/logo.png");
    upload.finish();
    drainEvents();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->theme->icon, "https://cdn.example/logo.png");
    EXPECT_EQ(created->theme->displayName, "Yoga Studio");
}

} // namespace
} // namespace movara::organization
