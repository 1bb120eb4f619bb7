// The coaching services page: its samples and counts, the card menu's actions, the form's rules, and the
// organisation's stored list that every change writes.
#include "components/pages/organization/coaching-services-page.view-model.h"
#include "i18n/locale-settings.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

namespace movara::organization {
namespace {

using movara::test_support::drainEvents;
using Page = CoachingServicesPageViewModel;

class CoachingServicesPage : public ::testing::Test {
protected:
    QStringList snackbars;
    QString asked;
    std::optional<bool> deleteAnswer = true;

    Page::Services services()
    {
        return {.showSnackbar = [this](const QString &message) { snackbars << message; },
                .confirmDelete = [this](const QString &title, const QString &message) {
                    asked = title + "|" + message;
                    return QtFuture::makeReadyFuture(deleteAnswer);
                }};
    }
    static QVariant at(const Page &page, int row, int role) { return page.data(page.index(row), role); }

    // The organisation's stored list: none until the first change stores one.
    std::optional<std::vector<CoachingService>> stored;
    bool loadFails = false;
    bool saveFails = false;
    int saves = 0;
    // Held answers: the store answers when the test says, as a real one answers later.
    bool holdAnswers = false;
    std::vector<std::function<void()>> heldAnswers;

    void answerHeld()
    {
        auto answers = std::move(heldAnswers);
        heldAnswers.clear();
        for (auto &answer : answers)
            answer();
        drainEvents();
    }

    template <typename T> QFuture<T> answer(std::function<void(QPromise<T> &)> settle)
    {
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        auto run = [promise, settle] {
            settle(*promise);
            promise->finish();
        };
        if (holdAnswers)
            heldAnswers.push_back(run);
        else
            run();
        return future;
    }

    Page::Services storedServices()
    {
        Page::Services s = services();
        using Stored = std::optional<std::vector<CoachingService>>;
        s.load = [this] {
            return answer<Stored>([this](QPromise<Stored> &promise) {
                if (loadFails)
                    promise.setException(std::make_exception_ptr(std::runtime_error("offline")));
                else
                    promise.addResult(stored);
            });
        };
        s.save = [this](const std::vector<CoachingService> &list) {
            ++saves;
            return answer<void>([this, list](QPromise<void> &promise) {
                if (saveFails)
                    promise.setException(std::make_exception_ptr(std::runtime_error("offline")));
                else
                    stored = list;
            });
        };
        return s;
    }
};

TEST_F(CoachingServicesPage, OpensOnTheSamplesAndTheMenuDeactivatesDuplicatesAndDeletes)
{
    Page page(services());
    ASSERT_EQ(page.rowCount(), 3);
    EXPECT_EQ(page.totalCount(), 3);
    EXPECT_EQ(page.featuredCount(), 0);
    EXPECT_EQ(page.publishedCount(), 3);
    EXPECT_EQ(at(page, 0, Page::CategoryTextRole), "STRENGTH");
    EXPECT_EQ(at(page, 0, Page::WeeksTextRole), "8 weeks");

    page.handleServiceAction("toggle", 0);
    EXPECT_EQ(at(page, 0, Page::ToggleTextRole), "Activate");
    EXPECT_EQ(at(page, 0, Page::BadgeTextRole), "Full");
    EXPECT_EQ(page.publishedCount(), 2);
    EXPECT_EQ(page.totalCount(), 3);

    page.handleServiceAction("toggle", 2);
    page.handleServiceAction("duplicate", 2);
    ASSERT_EQ(page.rowCount(), 4);
    EXPECT_EQ(at(page, 3, Page::NameRole), "Nutrition & Fitness Package (Copy)");
    EXPECT_EQ(at(page, 3, Page::PriceTextRole), "$149.99 per month");
    EXPECT_EQ(at(page, 3, Page::MinutesTextRole), "30 min");
    EXPECT_EQ(at(page, 3, Page::PerWeekTextRole), "5/week");
    EXPECT_EQ(at(page, 3, Page::BadgeTextRole), "Available") << "a copy is active even when its source is not";

    deleteAnswer = false;
    page.handleServiceAction("delete", 0);
    drainEvents();
    EXPECT_EQ(asked, "Delete Service|Are you sure you want to delete \"Beginner Strength Program\"? This action cannot be "
                     "undone.");
    EXPECT_EQ(page.rowCount(), 4);
    deleteAnswer = true;
    while (page.rowCount() > 0) {
        page.handleServiceAction("delete", 0);
        drainEvents();
    }
    EXPECT_TRUE(page.isEmpty());
    page.showForm();
    EXPECT_TRUE(page.formVisible());

}

// What a coach changes is the organisation's: a reopened page shows it, an emptied list included, and only an
// organisation that has never kept a list starts from the samples.
TEST_F(CoachingServicesPage, EveryChangeIsStoredAndAReopenedPageShowsIt)
{
    holdAnswers = true;
    Page page(storedServices());
    EXPECT_TRUE(page.loading());
    EXPECT_FALSE(page.canChange());
    EXPECT_FALSE(page.isEmpty()) << "no empty card while the list is read";
    answerHeld();
    EXPECT_FALSE(page.loading());
    ASSERT_EQ(page.rowCount(), 3);
    EXPECT_EQ(saves, 0) << "opening stores nothing";

    page.handleServiceAction("toggle", 0);
    answerHeld();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 3u);
    EXPECT_FALSE(stored->front().isActive);

    page.showForm();
    page.setName("Run Club");
    page.setDescription("Weekly runs");
    page.setPrice("20");
    page.saveService();
    EXPECT_TRUE(snackbars.isEmpty()) << "the success is told once stored";
    answerHeld();
    EXPECT_EQ(snackbars, QStringList{"Service created successfully!"});
    holdAnswers = false;
    ASSERT_EQ(stored->size(), 4u);
    EXPECT_EQ(stored->back().name, "Run Club");

    Page reopened(storedServices());
    drainEvents();
    ASSERT_EQ(reopened.rowCount(), 4);
    EXPECT_EQ(at(reopened, 0, Page::BadgeTextRole), "Full");
    EXPECT_EQ(at(reopened, 3, Page::NameRole), "Run Club");

    while (reopened.rowCount() > 0) {
        reopened.handleServiceAction("delete", 0);
        drainEvents();
    }
    Page emptied(storedServices());
    drainEvents();
    EXPECT_EQ(emptied.rowCount(), 0);
    EXPECT_TRUE(emptied.isEmpty()) << "an emptied list does not come back as the samples";
}

TEST_F(CoachingServicesPage, EditFillsTheFormAndReplacesTheServiceInItsPlace)
{
    Page page(storedServices());
    drainEvents();
    const CoachingService before = page.services()[1];
    page.handleServiceAction("edit", 1);
    EXPECT_TRUE(page.formVisible());
    EXPECT_TRUE(page.isEditing());
    EXPECT_EQ(page.name(), "Advanced Calisthenics Coaching");
    EXPECT_EQ(page.price(), "199.99");
    EXPECT_EQ(page.durationWeeks(), "12");
    EXPECT_EQ(page.sessionMinutes(), "60");
    EXPECT_EQ(page.maxClients(), "");
    EXPECT_EQ(page.categoryIndex(), 0);
    EXPECT_EQ(page.levelIndex(), 2);
    EXPECT_EQ(page.includedServices(), (QStringList{"Skill assessment", "Custom progressions", "Recovery protocols"}));

    page.setName("Calisthenics Mastery");
    page.setPrice("12,5");
    page.setBillingCycleIndex(2);
    page.saveService();
    drainEvents();
    ASSERT_EQ(page.rowCount(), 3);
    EXPECT_FALSE(page.formVisible());
    EXPECT_FALSE(page.isEditing());
    EXPECT_EQ(at(page, 1, Page::NameRole), "Calisthenics Mastery");
    EXPECT_EQ(at(page, 1, Page::PriceTextRole), "$12.50 per month");
    EXPECT_EQ(page.services()[1].createdAt, before.createdAt);
    EXPECT_EQ(page.services()[1].features, before.features) << "the highlights the form does not show are kept";
    EXPECT_EQ(snackbars, QStringList{"Service updated successfully!"});
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[1].name, "Calisthenics Mastery");
}

TEST_F(CoachingServicesPage, AChangeThatCannotBeStoredIsUndoneAndSaysSo)
{
    Page page(storedServices());
    drainEvents();
    saveFails = true;
    holdAnswers = true;
    page.handleServiceAction("toggle", 0);
    EXPECT_EQ(at(page, 0, Page::BadgeTextRole), "Full");
    answerHeld();
    EXPECT_EQ(at(page, 0, Page::BadgeTextRole), "Available");
    EXPECT_EQ(snackbars, QStringList{"The change could not be saved. Please try again."});
    EXPECT_FALSE(stored);
}

TEST_F(CoachingServicesPage, AListThatCannotBeLoadedIsNeitherShownAsEmptyNorOverwritten)
{
    loadFails = true;
    Page page(storedServices());
    drainEvents();
    EXPECT_EQ(page.loadError(), "Your services could not be loaded. Please try again later.");
    EXPECT_EQ(page.rowCount(), 0);
    EXPECT_FALSE(page.isEmpty()) << "no \"No services yet\" card for a list that was not read";
    page.showForm();
    EXPECT_FALSE(page.formVisible());
    EXPECT_EQ(saves, 0);
}

// The cards show the language's label of the stored category, level and billing cycle; the stored values
// stay as they are and still pick the chips' colours.
struct CardLanguageCase {
    AppLocale locale;
    const char *strengthChip;
    const char *beginnerChip;
    const char *allLevelsChip;
    const char *oneTime;
    const char *monthly;
    const char *sampleName;
    const char *sampleHighlight;
};

class CardLanguage : public CoachingServicesPage, public ::testing::WithParamInterface<CardLanguageCase> {
protected:
    void TearDown() override { movara::test_support::waitFor(LocaleSettings::instance().switchLocale(AppLocale::en)); }
};

TEST_P(CardLanguage, ChipsAndPricesShowTheLabelsOfTheStoredValues)
{
    Page page(services());
    ASSERT_TRUE(movara::test_support::waitFor(LocaleSettings::instance().switchLocale(GetParam().locale)));
    EXPECT_EQ(at(page, 0, Page::CategoryTextRole), QString::fromUtf8(GetParam().strengthChip));
    EXPECT_EQ(at(page, 0, Page::LevelTextRole), QString::fromUtf8(GetParam().beginnerChip));
    EXPECT_EQ(at(page, 2, Page::LevelTextRole), QString::fromUtf8(GetParam().allLevelsChip));
    EXPECT_EQ(at(page, 0, Page::PriceTextRole), QString::fromUtf8(GetParam().oneTime));
    EXPECT_EQ(at(page, 2, Page::PriceTextRole), QString::fromUtf8(GetParam().monthly));
    EXPECT_EQ(at(page, 0, Page::CategoryColorRole), QVariant(Page::tagColor("strength")));
    EXPECT_EQ(at(page, 0, Page::LevelColorRole), QVariant(Page::tagColor("beginner")));

    // The samples are written in the language the page opens in.
    Page opened(services());
    EXPECT_EQ(at(opened, 0, Page::NameRole), QString::fromUtf8(GetParam().sampleName));
    EXPECT_EQ(at(opened, 0, Page::HighlightsRole).toStringList().value(0), QString::fromUtf8(GetParam().sampleHighlight));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CardLanguage,
    ::testing::Values(
        CardLanguageCase{AppLocale::en, "STRENGTH", "BEGINNER", "ALL LEVELS", "$99.99 One-time", "$149.99 per month",
                         "Beginner Strength Program", "Personalized workout plans"},
        CardLanguageCase{AppLocale::de, "KRAFT", "ANFÄNGER", "ALLE LEVEL", "$99.99 einmalig", "$149.99 pro Monat",
                         "Krafttraining für Einsteiger", "Individuelle Trainingspläne"},
        CardLanguageCase{AppLocale::fr, "FORCE", "DÉBUTANT", "TOUS NIVEAUX", "$99.99 paiement unique",
                         "$149.99 par mois", "Programme de musculation pour débutants",
                         "Plans d'entraînement personnalisés"}),
    [](const auto &info) { return std::string(info.param.locale == AppLocale::en   ? "en"
                                              : info.param.locale == AppLocale::de ? "de"
                                                                                   : "fr"); });

struct ServiceFormCase {
    const char *name;
    QString price;
    QString weeks;
    QString maxClients;
    QString priceError;
    QString priceText;
    QString weeksText;
    QString badge;
};

class ServiceForm : public CoachingServicesPage, public ::testing::WithParamInterface<ServiceFormCase> {};

TEST_P(ServiceForm, ValidatesThePriceAndReadsWholeNumbersOnly)
{
    Page page(services());
    page.showForm();
    page.setName("Run Club");
    page.setDescription("Weekly runs");
    page.setPrice(GetParam().price);
    page.setDurationWeeks(GetParam().weeks);
    page.setMaxClients(GetParam().maxClients);
    page.saveService();
    EXPECT_EQ(page.priceError(), GetParam().priceError);
    if (!GetParam().priceError.isEmpty()) {
        EXPECT_EQ(page.rowCount(), 3);
        EXPECT_TRUE(page.formVisible());
        return;
    }
    ASSERT_EQ(page.rowCount(), 4);
    EXPECT_FALSE(page.formVisible());
    EXPECT_EQ(page.name(), "") << "a save resets the form";
    EXPECT_EQ(at(page, 3, Page::PriceTextRole), GetParam().priceText);
    EXPECT_EQ(at(page, 3, Page::WeeksTextRole), GetParam().weeksText);
    EXPECT_EQ(at(page, 3, Page::BadgeTextRole), GetParam().badge);
    EXPECT_EQ(snackbars, QStringList{"Service created successfully!"});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ServiceForm,
    ::testing::Values(ServiceFormCase{"decimalPrice", " 12.5 ", "8.5", "", "", "$12.50 One-time", "", "Available"},
                      // German and French write the decimal comma.
                      ServiceFormCase{"decimalComma", "12,5", "", "", "", "$12.50 One-time", "", "Available"},
                      ServiceFormCase{"twoSeparators", "1.234,5", "", "", "Please enter a valid number", "", "", ""},
                      ServiceFormCase{"paddedWeeks", "10", " 8 ", "0", "", "$10.00 One-time", "8 weeks", "Full"},
                      ServiceFormCase{"letters", "abc", "", "", "Please enter a valid number", "", "", ""},
                      ServiceFormCase{"empty", "", "", "", "Please enter a price", "", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CoachingServicesPage, RequiredFieldsAndIncludedServices)
{
    Page page(services());
    page.showForm();
    page.saveService();
    EXPECT_EQ(page.nameError(), "Please enter a service name");
    EXPECT_EQ(page.descriptionError(), "Please enter a description");
    page.setName("  ");
    EXPECT_EQ(page.nameError(), "") << "blanks count as not empty";

    page.setIncludedInput("   ");
    page.addIncludedService();
    EXPECT_TRUE(page.includedServices().isEmpty());
    for (int i = 0; i < 2; ++i) {
        page.setIncludedInput(" Check-in ");
        page.addIncludedService();
    }
    EXPECT_EQ(page.includedServices(), (QStringList{"Check-in", "Check-in"}));
    page.removeIncludedService(1);
    EXPECT_EQ(page.includedServices(), QStringList{"Check-in"});

    page.setCategoryIndex(1);
    page.hideForm();
    EXPECT_EQ(page.categoryIndex(), 0) << "closing resets the choices";
    EXPECT_TRUE(page.includedServices().isEmpty());
}

} // namespace
} // namespace movara::organization
