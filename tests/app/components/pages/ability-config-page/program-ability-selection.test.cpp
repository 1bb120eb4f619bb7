// The exercise choice of one phase of a program ability: taps, the add-or-replace question, removing an
// option the user added, library picks, the rows with their chips, and the list that shows the rows.
#include "components/pages/ability-config-page/exercise-option-face.item.h"
#include "components/pages/ability-config-page/exercise-option-rows.layout.h"
#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/pages/ability-config-page/program-ability-selection.rules.h"

#include "components/shared/feedback/snackbar-host.h"
#include "editor-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "qml-scene.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace movara {
namespace {

using test_support::drainEvents;
using test_support::EditorDialogs;
using Ids = std::vector<std::string>;
namespace rules = programAbilitySelection;

ExercisePreset option(const std::string &id, const std::string &name, std::vector<std::string> equipment = {})
{
    ExercisePreset preset;
    preset.id = id;
    preset.presetId = id;
    preset.name = name;
    if (!equipment.empty())
        preset.equipment = std::move(equipment);
    return preset;
}

/// Three options, "b" chosen for the phase "p1", "c" added by the user.
ProgramAbility ability(Ids selected = {"b"}, bool withEntry = true)
{
    ProgramAbility a;
    a.name = "Push";
    a.options = std::vector<ExercisePreset>{option("a", "Push Up"), option("b", "Dip"), option("c", "Ring Dip")};
    a.selectedOptions.emplace();
    json::setEntry(*a.selectedOptions, "default", Ids{"a"});
    if (withEntry)
        json::setEntry(*a.selectedOptions, "p1", std::move(selected));
    a.manuallyAddedExerciseOptionIds = Ids{"c"};
    return a;
}

Ids selection(const ProgramAbility &a, const std::string &key = "p1")
{
    const Ids *ids = rules::phaseSelection(a, key);
    return ids ? *ids : Ids{"<none>"};
}

bool markedManual(const ProgramAbility &a, const std::string &key = "p1")
{
    return a.isManuelSelection && json::entry(*a.isManuelSelection, key) && *json::entry(*a.isManuelSelection, key);
}

struct TapCase {
    const char *name;
    ProgramAbility before;
    std::string tapped;
    rules::TapStep step;
    Ids after;
    bool manual;
};

class ProgramAbilityTap : public testing::TestWithParam<TapCase> {};

TEST_P(ProgramAbilityTap, ChangesOnlyThePhasesOwnSelection)
{
    ProgramAbility a = GetParam().before;
    EXPECT_EQ(rules::tap(a, "p1", GetParam().tapped), GetParam().step);
    EXPECT_EQ(selection(a), GetParam().after);
    EXPECT_EQ(markedManual(a), GetParam().manual);
    EXPECT_EQ(selection(a, "default"), Ids{"a"});
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramAbilityTap,
    testing::Values(TapCase{"lastOneStays", ability({"b"}), "b", rules::TapStep::KeepsTheLastOne, {"b"}, false},
                    TapCase{"secondIsRemoved", ability({"b", "a"}), "b", rules::TapStep::Removed, {"a"}, false},
                    TapCase{"oneChosenAsks", ability({"b"}), "a", rules::TapStep::AsksAddOrReplace, {"b"}, false},
                    TapCase{"twoChosenAdds", ability({"b", "c"}), "a", rules::TapStep::Added, {"b", "c", "a"}, true},
                    TapCase{"noneChosenAdds", ability({}), "a", rules::TapStep::Added, {"a"}, true},
                    // Without an entry of its own the phase is only marked as chosen by hand.
                    TapCase{"noEntryOnlyMarks", ability({}, false), "a", rules::TapStep::Added, {"<none>"}, true}),
    [](const testing::TestParamInfo<TapCase> &info) { return std::string(info.param.name); });

TEST(ProgramAbilitySelectionRules, ReplaceLeavesOnlyTheNewOneAndAddKeepsBoth)
{
    ProgramAbility replaced = ability({"b"});
    rules::answerAddOrReplace(replaced, "p1", "a", false);
    EXPECT_EQ(selection(replaced), Ids{"a"});
    EXPECT_TRUE(markedManual(replaced));
    ProgramAbility added = ability({"b"});
    rules::answerAddOrReplace(added, "p1", "a", true);
    EXPECT_EQ(selection(added), (Ids{"b", "a"}));
}

TEST(ProgramAbilitySelectionRules, CurrentNameComesFromTheOptionOfTheChosenCatalogueId)
{
    EXPECT_EQ(rules::currentSelectionName(ability({"b"}), "p1"), std::optional<std::string>("Dip"));
    EXPECT_FALSE(rules::currentSelectionName(ability({"gone"}), "p1"));
    ProgramAbility noOptions = ability({"b"});
    noOptions.options.reset();
    EXPECT_FALSE(rules::currentSelectionName(noOptions, "p1"));
}

TEST(ProgramAbilitySelectionRules, RemovingTheOnlyChosenManualOptionEmptiesTheSelection)
{
    ProgramAbility a = ability({"c"});
    rules::removeManualOption(a, "p1", "c");
    EXPECT_EQ(selection(a), Ids{});
    EXPECT_EQ(a.manuallyAddedExerciseOptionIds, Ids{});
    ASSERT_EQ(a.options->size(), 2u);
    EXPECT_EQ(a.options->back().id, "b");
}

TEST(ProgramAbilitySelectionRules, LibraryPicksJoinTheOptionsOnce)
{
    ProgramAbility a = ability({"b"});
    EXPECT_FALSE(rules::addFromLibrary(a, option("b", "Dip again")));
    ExercisePreset sameId = option("a", "Other");
    sameId.presetId.reset();
    EXPECT_FALSE(rules::addFromLibrary(a, sameId));
    EXPECT_EQ(a.options->size(), 3u);

    ExercisePreset picked = option("x", "Pike Push Up");
    picked.presetId.reset();
    picked.guideMd = "long guide";
    picked.formCues = "cues";
    ASSERT_TRUE(rules::addFromLibrary(a, picked));
    ASSERT_EQ(a.options->size(), 4u);
    const ExercisePreset &added = a.options->back();
    EXPECT_EQ(added.presetId, std::optional<std::string>("x"));
    EXPECT_FALSE(added.guideMd);
    EXPECT_FALSE(added.formCues);
    EXPECT_EQ(a.manuallyAddedExerciseOptionIds, (Ids{"c", "x"}));
    EXPECT_EQ(selection(a), Ids{"b"}) << "a pick is offered, not chosen";
}

/// The component's model over an ability, its dialogs answered by the test.
struct SelectionPage {
    ProgramAbility ability;
    EditorDialogs dialogs;
    SnackbarHost snackbars;
    std::vector<std::string> equipment{"Pull Up Bar"};
    std::vector<std::vector<std::string>> equipmentAdded;
    std::optional<ExercisePreset> libraryPick;
    int changes = 0;
    std::unique_ptr<ProgramAbilityExerciseSelectionViewModel> model;

    explicit SelectionPage(ProgramAbility a) : ability(std::move(a))
    {
        ExerciseSelectionEnvironment env;
        env.dialogs = &dialogs.stack;
        env.snackbars = &snackbars;
        env.selectedEquipment = [this] { return equipment; };
        env.onEquipmentAdded = [this](const std::vector<std::string> &names) {
            equipmentAdded.push_back(names);
            equipment.insert(equipment.end(), names.begin(), names.end());
        };
        env.openExerciseLibrary = [this] { return QtFuture::makeReadyFuture(libraryPick); };
        model = std::make_unique<ProgramAbilityExerciseSelectionViewModel>(&ability, "p1", env, [this] { ++changes; },
                                                                          Texts::instance());
    }

    void tap(int row)
    {
        model->tap(row);
        drainEvents();
    }

    QStringList chips(int row) const
    {
        QStringList out;
        for (const QVariant &chip : model->rows().at(row).toMap().value("chips").toList()) {
            const QVariantMap map = chip.toMap();
            out << map.value("text").toString() + " " + map.value("fill").toString() + " " +
                       QString::number(map.value("opacity").toDouble());
        }
        return out;
    }
};

TEST(ProgramAbilitySelectionView, ChipsInOrderWithTheirColours)
{
    ProgramAbility a = ability({"b"});
    ExercisePreset rings = option("r", "Ring Row", {"Pull Up Bar", "Gymnastic Rings"});
    rings.tags = std::vector<std::string>{"Advanced"};
    rings.evolutionUnlocked = false;
    a.options->push_back(rings);
    SelectionPage page(std::move(a));
    EXPECT_EQ(page.chips(3), (QStringList{"Missing Equipment secondaryAccent 1", "Pull Up Bar background10 1",
                                          "Gymnastic Rings secondaryAccent 0.5", "Advanced primaryAccent 1",
                                          "Not Unlocked Yet secondaryAccent 1"}));
    EXPECT_TRUE(page.chips(0).isEmpty()) << "no equipment and an absent unlock flag give no chips";
    EXPECT_TRUE(page.model->rows().at(1).toMap().value("selected").toBool());
    EXPECT_TRUE(page.model->rows().at(2).toMap().value("removable").toBool());
    EXPECT_FALSE(page.model->rows().at(0).toMap().value("removable").toBool());
}

TEST(ProgramAbilitySelectionView, RowsReadAfterARefreshShowTheOwnersEdits)
{
    ProgramAbility a = ability({"b"});
    a.options->push_back(option("r", "Ring Row", {"Gymnastic Rings"}));
    SelectionPage page(std::move(a));
    ASSERT_TRUE(page.model->rows().at(1).toMap().value("selected").toBool());
    ASSERT_EQ(page.chips(3), (QStringList{"Missing Equipment secondaryAccent 1", "Gymnastic Rings secondaryAccent 0.5"}));

    // The owner edits the ability and the equipment in place, as the page does for another section.
    json::setEntry(*page.ability.selectedOptions, "p1", Ids{"a"});
    page.ability.options->push_back(option("d", "Bench Dip"));
    page.equipment.push_back("Gymnastic Rings");
    QSignalSpy changed(page.model.get(), &ProgramAbilityExerciseSelectionViewModel::rowsChanged);
    page.model->refresh();
    EXPECT_EQ(changed.count(), 1);
    const QVariantList rows = page.model->rows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_TRUE(rows.at(0).toMap().value("selected").toBool());
    EXPECT_FALSE(rows.at(1).toMap().value("selected").toBool());
    EXPECT_EQ(rows.at(4).toMap().value("name").toString(), "Bench Dip");
    EXPECT_EQ(page.chips(3), (QStringList{"Gymnastic Rings background10 1"})) << "the added equipment is no longer missing";
}

TEST(ProgramAbilitySelectionView, MissingEquipmentIsAddedBeforeTheQuestion)
{
    ProgramAbility a = ability({"b"});
    a.options->push_back(option("r", "Ring Row", {"Gymnastic Rings"}));
    SelectionPage page(std::move(a));
    page.tap(3);
    ASSERT_EQ(page.dialogs.count(), 1);
    EXPECT_EQ(page.dialogs.title(), "Missing Equipment");
    EXPECT_EQ(page.dialogs.message(), "You are missing Gymnastic Rings. Do you want to add the missing equipment to "
                                      "your available equipment?");
    page.dialogs.answer(true);
    EXPECT_EQ(page.equipmentAdded, (std::vector<std::vector<std::string>>{{"Gymnastic Rings"}}));
    EXPECT_EQ(page.changes, 1);
    ASSERT_EQ(page.dialogs.count(), 1);
    EXPECT_EQ(page.dialogs.title(), "Add Ring Row additionally to current selection or replace current selection?");
    EXPECT_EQ(page.dialogs.message(), "Do you want to include Ring Row additionally to Dip or do you want to replace Dip "
                                      "with Ring Row?");
    page.dialogs.answer(false);
    EXPECT_EQ(selection(page.ability), Ids{"r"});
    EXPECT_EQ(page.changes, 2);
}

TEST(ProgramAbilitySelectionView, CancelledEquipmentChangesNothing)
{
    ProgramAbility a = ability({"b"});
    a.options->push_back(option("r", "Ring Row", {"Gymnastic Rings"}));
    SelectionPage page(std::move(a));
    page.tap(3);
    page.dialogs.answer(QVariant());
    EXPECT_EQ(page.dialogs.count(), 0);
    EXPECT_TRUE(page.equipmentAdded.empty());
    EXPECT_EQ(selection(page.ability), Ids{"b"});
    EXPECT_EQ(page.changes, 0);
}

TEST(ProgramAbilitySelectionView, TheLastChosenStaysAndADismissedQuestionAdds)
{
    SelectionPage page(ability({"b"}));
    page.tap(1);
    EXPECT_EQ(page.snackbars.message(), "Must have at least one exercise selected");
    EXPECT_EQ(page.changes, 0);
    page.tap(0);
    ASSERT_EQ(page.dialogs.count(), 1);
    page.dialogs.dismiss();
    EXPECT_EQ(selection(page.ability), (Ids{"b", "a"}));
    EXPECT_TRUE(page.model->rows().at(0).toMap().value("selected").toBool());
    EXPECT_EQ(page.changes, 1);
}

TEST(ProgramAbilitySelectionView, RemovingAndLibraryPicks)
{
    SelectionPage page(ability({"c"}));
    page.libraryPick = option("a", "Push Up");
    page.model->openExerciseLibrary();
    drainEvents();
    EXPECT_EQ(page.snackbars.message(), "Exercise already included");
    EXPECT_EQ(page.model->rows().size(), 3);

    page.libraryPick = option("y", "Pike Push Up");
    page.model->openExerciseLibrary();
    drainEvents();
    ASSERT_EQ(page.model->rows().size(), 4);
    EXPECT_TRUE(page.model->rows().at(3).toMap().value("removable").toBool());
    EXPECT_EQ(page.changes, 0);

    page.model->removeManualOption(2);
    EXPECT_EQ(selection(page.ability), Ids{});
    EXPECT_EQ(page.model->rows().size(), 3);
    EXPECT_EQ(page.changes, 1);
    page.model->removeManualOption(0);
    EXPECT_EQ(page.model->rows().size(), 3) << "an option of the program is not removed";
}

/// An option's face told nothing but its width and theme.
constexpr const char *kSelectionFaceScene = R"qml(
import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage
ExerciseOptionFace { width: 400; theme: Theme }
)qml";

// A face given a selection and a row shows that row and follows the selection's changes; a row the
// selection no longer has shows empty. Handed another selection (a card view shown another card), it
// tells of nothing that stays the same, and follows the new selection only.
TEST(ProgramAbilitySelectionView, AFaceShowsItsRowOfTheSelection)
{
    ProgramAbility a = ability({"b"});
    a.options->push_back(option("r", "Ring Row", {"Gymnastic Rings"}));
    SelectionPage page(std::move(a));
    QQmlEngine engine;
    QString error;
    const std::unique_ptr<QQuickItem> scene = makeScene(engine, kSelectionFaceScene, "selection-face", error);
    auto *face = qobject_cast<ExerciseOptionFace *>(scene.get());
    ASSERT_NE(face, nullptr) << error.toStdString();
    face->setRow(3);
    face->setSelection(page.model.get());
    EXPECT_EQ(face->name(), "Ring Row");
    ASSERT_FALSE(face->chips().isEmpty());
    EXPECT_EQ(face->chips(), page.model->optionRows()[3].chips);
    EXPECT_FALSE(face->isSelected());
    EXPECT_FALSE(face->isRemovable());
    face->setRow(2);
    EXPECT_EQ(face->name(), "Ring Dip");
    EXPECT_TRUE(face->isRemovable()) << "the user added it";

    face->setRow(3);
    page.ability.options->pop_back();
    page.model->refresh();
    EXPECT_EQ(face->name(), "") << "a row that went";
    EXPECT_TRUE(face->chips().isEmpty());

    face->setRow(1);
    EXPECT_EQ(face->name(), "Dip");
    EXPECT_TRUE(face->isSelected());
    SelectionPage other(ability({"b"}));
    QSignalSpy named(face, &ExerciseOptionFace::nameChanged);
    QSignalSpy chosen(face, &ExerciseOptionFace::selectedChanged);
    QSignalSpy chipped(face, &ExerciseOptionFace::chipsChanged);
    face->setSelection(other.model.get());
    EXPECT_EQ(named.count() + chosen.count() + chipped.count(), 0) << "the same row in another selection";
    json::setEntry(*other.ability.selectedOptions, "p1", Ids{"a"});
    other.model->refresh();
    EXPECT_FALSE(face->isSelected()) << "the new selection's change shows";
    json::setEntry(*page.ability.selectedOptions, "p1", Ids{"b"});
    page.ability.options->at(1).name = "Bench Dip";
    page.model->refresh();
    EXPECT_EQ(face->name(), "Dip") << "the selection it left is no longer read";
}

/// The selection's rows as the program card shows them, in a window 420 wide, beside the framed picture a row's
/// preview stood for (at 0, %1); the options' pictures are the file `%2`.
constexpr const char *kSelectionListScene = R"qml(
import QtQuick
import Movara.Shared
import Movara.AbilityConfigPage
Item {
    id: scene
    width: 420
    height: 900
    property ProgramAbilityExerciseSelectionViewModel selection: null
    ProgramAbilityExerciseSelectionComponent { objectName: "list"; width: 420; model: scene.selection }
    ConfigCardFrame {
        y: %1
        width: 90
        height: 90
        MyCachedNetworkImage { objectName: "framed"; anchors.fill: parent; url: "%2" }
    }
}
)qml";

/// The list of SelectionPage's rows shown in a window, every row made (no list view makes them wait).
class SelectionList : public testing::Test {
protected:
    static constexpr int kFramedAt = 700;
    SelectionPage page{withPictures(ability({"b"}))};
    QQmlEngine engine;
    ShownScene shown;
    QQuickWindow &window = shown.window;
    QQuickItem *list = nullptr;

    static QString pictureUrl() { return QUrl::fromLocalFile(QDir::temp().filePath("selection-list-picture.png")).toString(); }
    static ProgramAbility withPictures(ProgramAbility a)
    {
        // Half see-through, so that what lies under the picture shows as well.
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(QColor(20, 160, 90, 128));
        picture.save(QDir::temp().filePath("selection-list-picture.png"));
        for (ExercisePreset &preset : *a.options)
            preset.thumbnailUrl = pictureUrl().toStdString();
        return a;
    }
    void SetUp() override
    {
        QString error;
        const QByteArray qml = QString::fromLatin1(kSelectionListScene).arg(kFramedAt).arg(pictureUrl()).toUtf8();
        ASSERT_TRUE(shown.show(engine, qml, "selection-list", error)) << error.toStdString();
        shown.scene->setProperty("selection", QVariant::fromValue(page.model.get()));
        list = shown.scene->findChild<QQuickItem *>("list");
        ASSERT_NE(list, nullptr);
        window.grabWindow();
    }
    ExerciseOptionFace *row(int index) const
    {
        ExerciseOptionFace *face = nullptr;
        QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(movara::ExerciseOptionFace *, face), Q_ARG(int, index));
        return face;
    }
    QQuickItem *library() const { return list->findChild<QQuickItem *>("addExerciseFromLibrary"); }
};

// The rows stand one under the other at the list's width and their own height, the library's place under
// them at its own size, and the list is as high as all of them; a row added to the selection joins the rows
// made, which stay as they are, and the place moves under it.
TEST_F(SelectionList, StacksItsRowsAndTheLibraryAsAColumn)
{
    ASSERT_EQ(list->property("count").toInt(), 3);
    const auto expectStacked = [this](int rows) {
        qreal y = 0;
        for (int i = 0; i < rows; ++i) {
            ExerciseOptionFace *face = row(i);
            ASSERT_NE(face, nullptr);
            EXPECT_TRUE(face->isBuilt()) << i;
            EXPECT_EQ(face->objectName(), QStringLiteral("programOption_%1").arg(i));
            EXPECT_EQ(face->position(), QPointF(0, y)) << i;
            EXPECT_EQ(face->size(), QSizeF(420, face->implicitHeight())) << i;
            y += face->height();
        }
        EXPECT_EQ(row(rows), nullptr);
        QQuickItem *place = library();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->position(), QPointF(0, y));
        EXPECT_EQ(place->size(), QSizeF(place->implicitWidth(), place->implicitHeight()));
        EXPECT_GT(place->height(), 0);
        EXPECT_EQ(list->implicitHeight(), y + place->height());
    };
    expectStacked(3);
    ExerciseOptionFace *first = row(0);
    EXPECT_EQ(first->name(), "Push Up");

    page.ability.options->push_back(option("d", "Bench Dip"));
    page.model->refresh();
    window.grabWindow();
    EXPECT_EQ(list->property("count").toInt(), 4);
    EXPECT_EQ(row(0), first) << "the rows made stay";
    EXPECT_EQ(row(3)->name(), "Bench Dip");
    expectStacked(4);
    page.ability.options->pop_back();
    page.model->refresh();
    EXPECT_EQ(list->property("count").toInt(), 3);
    expectStacked(3);
}

// A tap on a row reaches the selection (an unchosen one asks whether to add it or replace); only the row the
// user added carries the button that takes it away, at its right, its room kept clear of the row.
TEST_F(SelectionList, TapsReachTheSelectionAndOnlyAnAddedRowCanGo)
{
    ExerciseOptionFace *pushUp = row(0);
    ASSERT_NE(pushUp, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {}, pushUp->mapToScene(pushUp->ground().center()).toPoint());
    drainEvents();
    EXPECT_EQ(page.dialogs.count(), 1) << "the add-or-replace question";
    page.dialogs.dismiss();

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(row(i)->findChild<QQuickItem *>(QStringLiteral("removeOption_%1").arg(i)), nullptr) << i;
        EXPECT_EQ(row(i)->trailing(), 0) << i;
    }
    ExerciseOptionFace *added = row(2);
    auto *remove = added->findChild<QQuickItem *>("removeOption_2");
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_EQ(remove->x() + remove->width(), added->width());
    EXPECT_EQ(remove->y(), std::round((added->height() - 1 - remove->height()) / 2));
    EXPECT_EQ(added->trailing(), remove->width() + 8);
    QTest::mouseClick(&window, Qt::LeftButton, {}, remove->mapToScene({remove->width() / 2, remove->height() / 2}).toPoint());
    drainEvents();
    EXPECT_EQ(list->property("count").toInt(), 2) << "the added row went";
    EXPECT_EQ(page.ability.options->size(), 2u);
}

// A built row's picture stands in its preview's box and shows as the framed picture it stands for: the
// frame's ground under a picture that lets it through, clipped to the box in the software renderer.
TEST_F(SelectionList, ShowsEachPictureAsTheFramedPictureItStandsFor)
{
    auto *framed = shown.scene->findChild<QQuickItem *>("framed");
    ASSERT_NE(framed, nullptr);
    QTRY_COMPARE(framed->property("status").toInt(), 1);
    // Not the chosen row: the frame's corners show the window under it, as the framed picture's do.
    ExerciseOptionFace *face = row(0);
    QQuickItem *picture = nullptr;
    for (QQuickItem *child : face->childItems())
        if (child->inherits("QQuickImage"))
            picture = child;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(QRectF(picture->position(), picture->size()), face->previewBox());
    QTRY_COMPARE(picture->property("status").toInt(), 1);
    const QImage drawn = window.grabWindow();
    const QPoint at = face->mapToScene(face->previewBox().topLeft()).toPoint();
    int apart = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            apart += drawn.pixel(at.x() + x, at.y() + y) != drawn.pixel(x, kFramedAt + y);
    EXPECT_EQ(apart, 0);
    EXPECT_NE(drawn.pixelColor(at + QPoint(45, 45)), face->theme()->background10()) << "the picture shows over the frame";
}

/// A row of an exercise selection as the view model gives it.
SelectionOptionsListModel::Row selectionRow(const QString &name, const QStringList &chips = {}, bool removable = false)
{
    SelectionOptionsListModel::Row row;
    row.name = name;
    for (const QString &chip : chips)
        row.chips.append(QVariantMap{{"text", chip}, {"fill", "text"}, {"opacity", 0.1}});
    row.removable = removable;
    return row;
}

using SelectionRows = std::vector<SelectionOptionsListModel::Row>;

struct PreviewHeightCase {
    const char *what;
    SelectionRows rows;
    /// The texts' width as a share of the longest text's width on one line.
    double widthShare;
    qreal previewHeight;
    bool takesPreviewHeight;
};

class OptionRowsPreviewHeight : public testing::TestWithParam<PreviewHeightCase> {};

// A yes lets a stand-in take the rows' height before they are made: it must hold only where each row's texts
// stand on one line each within the preview's height, and a row that can go (whose button may stand taller)
// is always made to learn its height.
TEST_P(OptionRowsPreviewHeight, HoldsOnlyForTextsOnOneLineWithinThePreview)
{
    const PreviewHeightCase &c = GetParam();
    OptionRowLook look;
    look.nameFont.setPixelSize(16);
    look.chipFont.setPixelSize(12);
    look.chipInsets = {24, 16};
    look.textGap = 4;
    look.previewHeight = c.previewHeight;
    const QFontMetricsF name(look.nameFont);
    const QFontMetricsF chip(look.chipFont);
    qreal longest = 0;
    for (const auto &row : c.rows) {
        longest = std::max(longest, name.horizontalAdvance(row.name));
        qreal chips = 0;
        for (const QVariant &entry : row.chips)
            chips += chip.horizontalAdvance(entry.toMap()["text"].toString()) + look.chipInsets.width();
        longest = std::max(longest, chips);
    }
    EXPECT_EQ(rowsTakePreviewHeight(c.rows, longest * c.widthShare, look), c.takesPreviewHeight) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    , OptionRowsPreviewHeight,
    testing::Values(
        PreviewHeightCase{"short texts with room", {selectionRow("Pull Up", {"Pull Up Bar", "Strength"})}, 1.5, 90, true},
        PreviewHeightCase{"no rows", {}, 1, 90, true},
        PreviewHeightCase{"a name with no chips", {selectionRow("Chin Up")}, 1.5, 90, true},
        PreviewHeightCase{"a name that wraps", {selectionRow("Pull Up"), selectionRow("Archer Pull Up On Rings")}, 0.8, 90, false},
        PreviewHeightCase{"chips that wrap", {selectionRow("Row", {"Rings", "Strength", "Bodyweight", "Pulling"})}, 0.7, 90, false},
        PreviewHeightCase{"a row that can go", {selectionRow("Pull Up"), selectionRow("Dip", {}, true)}, 1.5, 90, false},
        PreviewHeightCase{"texts taller than the preview", {selectionRow("Pull Up", {"Strength"})}, 1.5, 30, false}),
    [](const testing::TestParamInfo<PreviewHeightCase> &info) { return std::to_string(info.index); });

// The answer follows the fonts it is told, also for texts measured before in another font: a name that fits
// at one size does not fit at twice that size, and fits again at the first.
TEST(OptionRowWidths, AreMeasuredInEachFontOnItsOwn)
{
    const SelectionRows rows{selectionRow("Pull Up")};
    OptionRowLook small;
    small.nameFont.setPixelSize(12);
    small.chipFont.setPixelSize(12);
    small.previewHeight = 90;
    OptionRowLook large = small;
    large.nameFont.setPixelSize(24);
    const qreal room = QFontMetricsF(small.nameFont).horizontalAdvance("Pull Up") * 1.4;
    EXPECT_TRUE(rowsTakePreviewHeight(rows, room, small));
    EXPECT_FALSE(rowsTakePreviewHeight(rows, room, large));
    EXPECT_TRUE(rowsTakePreviewHeight(rows, room, small));
}

} // namespace
} // namespace movara
