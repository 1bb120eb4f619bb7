// The equipment pickers: which picker an edition gets, the full picker page's leaving rules with and without
// the confirm switch, and what a category card and its tiles show.
#include "components/pages/equipment-selection-page/equipment-selection.h"
#include "components/pages/equipment-selection-page/equipment-selection.page.h"
#include "blocs/product-catalog.state.h"
#include "support/english-record-texts.h"
#include "support/scripted-config-document.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace movara;
using namespace movara::equipment_selection;

namespace {

class EquipmentSelectionTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(EquipmentSelectionTest, EditionsPickTheirPicker)
{
    const auto *quillon = &getEquipmentSelection(MovaraAppId::QUILLON);
    for (MovaraAppId edition : {MovaraAppId::MOVARA, MovaraAppId::BRISADE, MovaraAppId::HOLMGARD, MovaraAppId::TORMUND,
                                MovaraAppId::JORY5})
        EXPECT_EQ(&getEquipmentSelection(edition), quillon) << int(edition);
    EXPECT_EQ(quillon->size(), 5u);
    EXPECT_EQ(getEquipmentSelection(MovaraAppId::RAVELIN).front().titleKey, "bars");
    EXPECT_EQ(getEquipmentSelection(MovaraAppId::VARESCO).back().shown.size(), 27u);

    // The mobility edition: one untitled category, subtitles under the last two tiles only.
    const QVariantList cards = equipmentSelectionCards(MovaraAppId::TOLVERN, {});
    ASSERT_EQ(cards.size(), 1);
    const QVariantMap card = cards[0].toMap();
    EXPECT_EQ(card["title"].toString(), "");
    const QVariantList items = card["items"].toList();
    ASSERT_EQ(items.size(), 8);
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(items[index].toMap()["subtitle"].toString(), "") << index;
    EXPECT_EQ(items[6].toMap()["subtitle"].toString(), "Any kind of elevated surface between 20-60 cm / 7-23 inch height");
    EXPECT_EQ(items[7].toMap()["subtitle"].toString(), "Any kind of stick, such as a broom, broomstick, or pole");
}

TEST_F(EquipmentSelectionTest, ShowMoreCountsTheHiddenTilesWhichKeepTheirTicks)
{
    const QVariantList cards = equipmentSelectionCards(MovaraAppId::VARESCO, {"Landmine"});
    EXPECT_EQ(cards[1].toMap()["showMore"].toString(), "Show more (3)");
    EXPECT_EQ(cards[2].toMap()["showMore"].toString(), "Show more (11)");
    EXPECT_EQ(cards[1].toMap()["showLess"].toString(), "Show less");
    EXPECT_TRUE(cards[0].toMap()["moreItems"].toList().isEmpty());
    const QVariantMap landmine = cards[1].toMap()["moreItems"].toList()[1].toMap();
    EXPECT_EQ(landmine["name"].toString(), "Landmine");
    EXPECT_TRUE(landmine["selected"].toBool());
}

TEST_F(EquipmentSelectionTest, ATileShowsItsNameItsDrawingAndNoCataloguePictureWithoutAProduct)
{
    const QVariantMap known = equipmentTile("Dumbbells", {"Dumbbells"});
    EXPECT_EQ(known["title"].toString(), "Dumbbells");
    EXPECT_EQ(known["picture"].toString(), "qrc:/assets/images/equipment/weights.svg");
    EXPECT_TRUE(known["selected"].toBool());
    EXPECT_EQ(known["imageUrl"].toString(), "");
    const QVariantMap unknown = equipmentTile("Trapeze", {});
    EXPECT_EQ(unknown["title"].toString(), "Trapeze") << "no translation shows the name";
    EXPECT_EQ(unknown["picture"].toString(), "qrc:/assets/images/equipment/default.svg");
    // Subtitles shorter than the list leave the later tiles without one.
    const QVariantList items =
        equipmentCategorieCard("T", {"Dumbbells", "Bands"}, {}, {}, {std::optional<std::string>("light")})["items"].toList();
    EXPECT_EQ(items[0].toMap()["subtitle"].toString(), "light");
    EXPECT_EQ(items[1].toMap()["subtitle"].toString(), "");
}

struct CataloguePictureCase {
    const char *name;
    /// The product's media list in the catalogue; none is "no product of that name".
    const char *media;
    const char *imageUrl;
};

class EquipmentTileCataloguePicture : public EquipmentSelectionTest,
                                      public testing::WithParamInterface<CataloguePictureCase> {};

TEST_P(EquipmentTileCataloguePicture, TakesOnlyAnHttpsPictureAndKeepsTheDrawingBeneath)
{
    const CataloguePictureCase &row = GetParam();
    test_support::ScriptedConfigDocument document;
    ProductCatalogState::Instance::Scope catalogue{std::make_unique<ProductCatalogState>(document.read())};
    auto loaded = ProductCatalogState::instance().fetch();
    Json products = Json::object();
    if (row.media)
        products["dumbbells"] = {{"type", "equipment"}, {"name", "Dumbbells"}, {"media", Json::parse(row.media)}};
    document.answer(0, Json{{"products", products}});
    movara::test_support::drainEvents();
    ASSERT_TRUE(loaded.isFinished());

    const QVariantMap tile = equipmentTile("Dumbbells", {});
    EXPECT_EQ(tile["imageUrl"].toString().toStdString(), row.imageUrl);
    EXPECT_EQ(tile["picture"].toString(), "qrc:/assets/images/equipment/weights.svg") << "shown while loading or failed";
}

INSTANTIATE_TEST_SUITE_P(
    , EquipmentTileCataloguePicture,
    testing::Values(CataloguePictureCase{"Https", R"([{"url":"https://shop.example/d.png","position":1}])",
                                         "https://shop.example/d.png"},
                    CataloguePictureCase{"ThumbnailFirst", R"([{"url":"https://shop.example/a.png","position":1},
                        {"url":"https://shop.example/t.png","position":2,"isThumbnail":true}])",
                                         "https://shop.example/t.png"},
                    CataloguePictureCase{"PlainHttp", R"([{"url":"http://shop.example/d.png","position":1}])", ""},
                    CataloguePictureCase{"LocalFile", R"([{"url":"file:///etc/passwd","position":1}])", ""},
                    CataloguePictureCase{"NoMedia", "[]", ""},
                    CataloguePictureCase{"NoProduct", nullptr, ""}),
    [](const testing::TestParamInfo<CataloguePictureCase> &info) { return info.param.name; });

TEST_F(EquipmentSelectionTest, CombinationEquipmentCountsWhatItHoldsAndListsIt)
{
    const auto &rows = questionnaire::combinationEquipmentValues();
    const auto bench = std::find_if(rows.begin(), rows.end(), [](const auto &row) { return row.first == "Adjustable Bench"; });
    ASSERT_NE(bench, rows.end());
    const QVariantMap tile = equipmentTile("Adjustable Bench", {});
    EXPECT_EQ(tile["subEquipment"].toString(), QString::number(bench->second.size()) + " Sub-Equipment");
    EXPECT_EQ(tile["includesTitle"].toString(), "Adjustable Bench includes the following equipment");
    const QVariantList includes = tile["includes"].toList();
    ASSERT_EQ(includes.size(), qsizetype(bench->second.size()));
    EXPECT_EQ(includes[0].toMap()["name"].toString().toStdString(), bench->second[0]);
    // Equipment that holds nothing else, even with a row of its own, shows no line.
    for (const char *name : {"Dumbbells", "Lat Pulldown"}) {
        EXPECT_EQ(equipmentTile(name, {})["subEquipment"].toString(), "") << name;
        EXPECT_TRUE(equipmentTile(name, {})["includes"].toList().isEmpty()) << name;
    }
}

struct PickerLeaveCase {
    const char *name;
    bool confirmChanges;
    /// PickerNames toggled, in order, over ["Dumbbells", "Bands"].
    std::vector<std::string> toggles;
    bool done; // the done action instead of leaving
    bool asks;
    /// The answer once closed without a dialog, or after confirming it; none is "closed answering nothing".
    std::optional<std::vector<std::string>> answer;
};

class EquipmentSelectionPageLeave : public EquipmentSelectionTest, public testing::WithParamInterface<PickerLeaveCase> {};

TEST_P(EquipmentSelectionPageLeave, AnswersDropsOrAsks)
{
    const PickerLeaveCase &row = GetParam();
    int asked = 0;
    bool closed = false;
    std::optional<std::vector<std::string>> answer;
    bool confirm = false;
    EquipmentSelectionPageViewModel::Services services;
    services.close = [&](std::optional<std::vector<std::string>> given) {
        closed = true;
        answer = std::move(given);
    };
    services.confirmDiscard = [&](const QString &title, const QString &) {
        ++asked;
        EXPECT_EQ(title, "Discard Changes?");
        return QtFuture::makeReadyFuture(confirm);
    };
    EquipmentSelectionPageViewModel page({"Dumbbells", "Bands"}, row.confirmChanges, MovaraAppId::MOVARA, services);
    for (const std::string &name : row.toggles)
        page.onEquipmentChanged(QString::fromStdString(name));
    row.done ? page.done() : page.leave();
    movara::test_support::drainEvents();
    EXPECT_EQ(asked, row.asks ? 1 : 0);
    if (row.asks) {
        EXPECT_FALSE(closed) << "Cancel stays on the page";
        confirm = true;
        page.leave();
        movara::test_support::drainEvents();
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(answer, row.answer);
}

using PickerNames = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    , EquipmentSelectionPageLeave,
    testing::Values(PickerLeaveCase{"TickAndUntickRestores", true, {"Kettlebells", "Kettlebells"}, false, false, std::nullopt},
                    PickerLeaveCase{"UntickAndTickMovesToTheEnd", true, {"Dumbbells", "Dumbbells"}, false, true, std::nullopt},
                    PickerLeaveCase{"DoneAnswersEvenUnchanged", true, {}, true, false, PickerNames{"Dumbbells", "Bands"}},
                    PickerLeaveCase{"WithoutConfirmLeavingAnswers", false, {}, false, false, PickerNames{"Dumbbells", "Bands"}},
                    PickerLeaveCase{"WithoutConfirmLeavingAnswersTheEdit", false, {"Dumbbells", "Pull Up Bar"}, false, false,
                              PickerNames{"Bands", "Pull Up Bar"}}),
    [](const testing::TestParamInfo<PickerLeaveCase> &info) { return info.param.name; });

} // namespace
