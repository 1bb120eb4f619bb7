// The kit's view models tell their views when the texts switch to another language, so that a page already open
// shows the new one at once.
#include "components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h"
#include "components/shared/first-login/first-login-dialog.view-model.h"
#include "components/shared/lists/generic-list.view-model.h"
#include "components/shared/profile/profile-settings-menu.view-model.h"
#include "support/text-switch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace movara {
namespace {

using test_support::switchTextsOf;
using test_support::TextsIn;

class SilentFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

struct ViewModelCase {
    const char *name;
    std::function<std::unique_ptr<QObject>(IListFeedback &)> make;
};

class KitTexts : public testing::TestWithParam<ViewModelCase> {};

TEST_P(KitTexts, FollowASwitchToGermanAndFrench)
{
    SilentFeedback feedback;
    for (const AppLocale locale : {AppLocale::de, AppLocale::fr}) {
        std::unique_ptr<QObject> model = GetParam().make(feedback);
        const test_support::TextSwitch switched = switchTextsOf(*model, locale);
        EXPECT_FALSE(switched.changed.isEmpty()) << "some text reads differently in " << languageCode(locale).toStdString();
        EXPECT_TRUE(switched.silent.isEmpty()) << "kept the old language: " << switched.silent.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , KitTexts,
    testing::Values(
        ViewModelCase{"firstLoginDialog", [](IListFeedback &) -> std::unique_ptr<QObject> {
                          return std::make_unique<FirstLoginDialogViewModel>(FirstLoginDialogViewModel::Services{});
                      }},
        ViewModelCase{"fulfilledEvolutions", [](IListFeedback &) -> std::unique_ptr<QObject> {
                          return std::make_unique<FulfilledExerciseEvolutionsListNewModel>();
                      }},
        ViewModelCase{"genericList", [](IListFeedback &feedback) -> std::unique_ptr<QObject> {
                          GenericListConfiguration configuration;
                          configuration.getItems = [] { return std::vector<ListRow>{}; };
                          configuration.isLoaded = [] { return true; };
                          return std::make_unique<GenericListViewModel>(std::move(configuration), feedback);
                      }}),
    [](const testing::TestParamInfo<ViewModelCase> &info) { return std::string(info.param.name); });

// The list's own controls ("Select", "Load More", "Retry", ...) once stayed English in every language.
TEST(KitListTexts, NoControlOfAListStaysEnglish)
{
    SilentFeedback feedback;
    GenericListConfiguration configuration;
    configuration.getItems = [] { return std::vector<ListRow>{}; };
    configuration.isLoaded = [] { return true; };
    GenericListViewModel list(std::move(configuration), feedback);
    const QVariantMap english = list.texts();
    ASSERT_FALSE(english.isEmpty());
    for (const AppLocale locale : {AppLocale::de, AppLocale::fr}) {
        TextsIn switched(locale);
        const QVariantMap shown = list.texts();
        for (auto text = english.cbegin(); text != english.cend(); ++text)
            EXPECT_NE(shown.value(text.key()), text.value())
                << text.key().toStdString() << " in " << languageCode(locale).toStdString();
    }
}

TEST(AccountMenuTexts, TheMenuRelabelsItsEntries)
{
    ProfileSettingsMenuViewModel menu(ProfileSettingsMenuServices{}, true);
    ASSERT_GT(menu.rowCount(), 0);
    const std::vector<std::string> values = menu.values();
    const int settings = int(std::find(values.begin(), values.end(), "settings") - values.begin());
    QSignalSpy relabelled(&menu, &QAbstractItemModel::dataChanged);
    TextsIn german(AppLocale::de);
    ASSERT_GE(relabelled.count(), 1);
    EXPECT_EQ(relabelled.last().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(relabelled.last().at(1).toModelIndex().row(), menu.rowCount() - 1);
    EXPECT_EQ(menu.data(menu.index(settings), ProfileSettingsMenuViewModel::TextRole).toString(), "Einstellungen");
}

} // namespace
} // namespace movara
