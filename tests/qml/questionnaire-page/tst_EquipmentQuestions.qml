import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.EquipmentSelectionPage
import Movara.PersonalProgramQuestionnairePage
import Movara.Testing

// The equipment questions on screen: a preset tap answers the question and enables Continue, a tile or a
// household answer reaches the answer map, the full picker opens over the follow-up page and closes again,
// a category's further tiles open behind "Show more", and the no-weights warning moves on at a tap.
TestCase {
    id: testCase
    name: "EquipmentQuestions"
    when: windowShown
    visible: true
    width: 700
    height: 900

    QuestionnaireFixture { id: fixture }
    EquipmentSelectionFixture { id: pickers }
    // Only for its empty answer map.
    QuestionnaireDemoFlow { id: holder }

    Component {
        id: presetPage
        ProgramEquipmentSelectionPage { width: 700; height: 900 }
    }
    Component {
        id: followupPage
        ProgramEquipmentFollowupPage { width: 700; height: 900 }
    }
    Component {
        id: warningPage
        NoWeightsForMainLiftsWarningPage { width: 700; height: 900 }
    }
    // The pages draw on the App's background; a picture of them alone would show their texts on white.
    Component {
        id: backdrop
        Rectangle { color: Theme.background00 }
    }
    Component {
        id: pickerPage
        EquipmentSelectionPage { width: 700; height: 900 }
    }

    function answersWith(equipment) {
        const answers = holder.answers.deepCopy();
        answers.removeValue("equipment");
        if (equipment !== undefined)
            answers.setValue("equipment", equipment);
        return answers;
    }

    function test_aPresetTapAnswersAndEnablesContinue() {
        const answers = answersWith();
        const page = createTemporaryObject(presetPage, testCase,
                                           { questionnaire: answers, actions: fixture.actions, pageId: "equipment" });
        const button = findChild(page, "continueButton");
        tryVerify(() => findChild(page, "presetItem_4") !== null);
        verify(!button.enabled);
        mouseClick(findChild(page, "presetItem_4"));
        tryVerify(() => button.enabled);
        compare(JSON.stringify(answers.value("equipment.equipment")), "[]");
        compare(answers.value("equipment.selectedPreset"), "No Equipment");
    }

    function test_aTileTapReachesTheAnswerMap() {
        const answers = answersWith({ equipment: ["Pull Up Bar", "Dip Bar"] });
        const page = createTemporaryObject(followupPage, testCase, { questionnaire: answers, actions: fixture.actions });
        const tile = findChild(page, "equipmentItem_Dumbbells");
        verify(tile !== null, "the gym questions show");
        verify(!tile.isSelected);
        mouseClick(tile);
        compare(JSON.stringify(answers.value("equipment.equipment")), '["Pull Up Bar","Dip Bar","Dumbbells"]');
        tryVerify(() => findChild(page, "equipmentItem_Dumbbells").isSelected);
        verify(findChild(page, "continueButton").enabled);
    }

    function test_aHouseholdYesAddsTheItem() {
        const answers = answersWith({ equipment: [] });
        const page = createTemporaryObject(followupPage, testCase, { questionnaire: answers, actions: fixture.actions });
        const chairs = findChild(page, "householdQuestion1");
        verify(chairs !== null);
        compare(chairs.selectedIndex, 0);
        mouseClick(findChild(chairs, "toggleSegment1"));
        compare(JSON.stringify(answers.value("equipment.equipment")), '["Chairs"]');
        tryCompare(findChild(page, "householdQuestion1"), "selectedIndex", 1);
        compare(findChild(page, "householdQuestion3").selectedIndex, -1, "the stick is unanswered");
    }

    function test_theFullPickerOpensOverThePageAndAnswersWhenLeft() {
        const answers = answersWith({ equipment: ["Chairs"] });
        const page = createTemporaryObject(followupPage, testCase, { questionnaire: answers, actions: fixture.actions });
        const scroller = findChild(page, "questionScroller");
        scroller.contentY = scroller.contentHeight - scroller.height;
        mouseClick(findChild(page, "viewAllEquipmentOptions"));
        tryVerify(() => findChild(page, "equipmentSelectionPage") !== null);
        // The picker makes its tiles once it has its width; a tap lands where the first frame shows them.
        waitForRendering(findChild(page, "equipmentSelectionPage"));
        verify(!findChild(page, "equipmentSelectionDone").visible, "no save button");
        mouseClick(findChild(page, "equipmentItem_Kettlebells"));
        mouseClick(findChild(page, "equipmentSelectionBack"));
        tryVerify(() => findChild(page, "equipmentSelectionPage") === null);
        compare(JSON.stringify(answers.value("equipment.equipment")), '["Chairs","Kettlebells"]');
    }

    function test_showMoreOpensTheFurtherTilesAndShowLessClosesThem() {
        const picker = pickers.picker(["Landmine"], 5, true);
        const page = createTemporaryObject(pickerPage, testCase, { model: picker });
        waitForRendering(page);
        const benches = findChild(page, "equipmentCategorie1");
        const row = findChild(benches, "showMoreRow");
        compare(findChild(row, "showMoreText").text, "Show more (3)");
        verify(findChild(benches, "equipmentItem_Landmine") === null);
        mouseClick(row);
        tryVerify(() => findChild(benches, "equipmentItem_Landmine") !== null);
        verify(findChild(benches, "equipmentItem_Landmine").isSelected, "still selected while it was hidden");
        compare(findChild(row, "showMoreText").text, "Show less");
        verify(!findChild(findChild(page, "equipmentCategorie0"), "showMoreRow").visible);
        mouseClick(findChild(page, "equipmentSelectionDone"));
        tryVerify(() => pickers.closed);
        compare(pickers.answer, ["Landmine"]);
    }

    function test_theTilesWaitForThePagesWidthAndKeepTheirSelection() {
        const picker = pickers.picker(["Dumbbells"], 3, true);
        const page = createTemporaryObject(pickerPage, testCase, { model: picker, width: 0 });
        verify(findChild(page, "equipmentItem_Dumbbells") === null, "no tile laid out at no width");
        page.width = 700;
        const dumbbells = findChild(page, "equipmentItem_Dumbbells");
        verify(dumbbells !== null);
        verify(dumbbells.width > 600 && dumbbells.width < 700, "the category's width inside the page's padding");
        const title = findChild(dumbbells, "equipmentTitle");
        compare(title.lineCount, 1, "laid out at the tile's width");
        verify(title.x + title.width < findChild(dumbbells, "equipmentCheck").x, "the name stops before the check box");
        verify(dumbbells.isSelected);
        verify(!findChild(page, "equipmentItem_Kettlebells").isSelected);
        verify(findChild(dumbbells, "equipmentCheck").text !== findChild(findChild(page, "equipmentItem_Kettlebells"), "equipmentCheck").text,
               "the check box shows the choice");
    }

    function test_aTileTakesTheFocusAtATapAndSpaceTogglesIt() {
        const picker = pickers.picker([], 3, true);
        const page = createTemporaryObject(pickerPage, testCase, { model: picker });
        waitForRendering(page);
        const kettlebells = findChild(page, "equipmentItem_Kettlebells");
        const bench = findChild(page, "equipmentItem_Flat Bench");
        mouseClick(kettlebells);
        compare(picker.selectedEquipment, ["Kettlebells"]);
        // A tap changes the choice of the tiles there are: the tapped tile keeps the keyboard's focus.
        verify(findChild(page, "equipmentItem_Kettlebells") === kettlebells, "the tiles are not made anew");
        verify(findChild(page, "equipmentItem_Flat Bench") === bench);
        verify(kettlebells.isSelected && kettlebells.activeFocus);
        keyClick(Qt.Key_Space);
        compare(picker.selectedEquipment, []);
        verify(!kettlebells.isSelected && kettlebells.activeFocus);
        bench.forceActiveFocus();
        keyClick(Qt.Key_Space);
        compare(picker.selectedEquipment, ["Flat Bench"]);
        // A screen reader meets each tile as a named check box.
        compare(bench.Accessible.role, Accessible.CheckBox);
        compare(bench.Accessible.name, bench.title);
        verify(bench.Accessible.checked);
        verify(!kettlebells.Accessible.checked);
        // The combination's info button takes its own tap and leaves the selection alone.
        const adjustable = findChild(page, "equipmentItem_Adjustable Bench");
        const info = findChild(adjustable, "equipmentInfo");
        verify(info !== null && info.visible, "a combination shows its info button");
        verify(findChild(adjustable, "subEquipment").text.length > 0);
        verify(findChild(page, "equipmentItem_Dumbbells") !== null && findChild(findChild(page, "equipmentItem_Dumbbells"), "equipmentInfo") === null,
               "a plain tile makes no info button");
        mouseClick(info);
        tryVerify(() => findChild(adjustable, "includesDialog") !== null && findChild(adjustable, "includesDialog").opened);
        compare(picker.selectedEquipment, ["Flat Bench"]);
    }

    function test_theWarningMovesOnAtATapAnywhere() {
        const before = fixture.nexts;
        const page = createTemporaryObject(warningPage, testCase, { actions: fixture.actions, pageId: "no-weights-for-main-lifts" });
        mouseClick(page, 20, 20);
        compare(fixture.nexts, before + 1);
    }

    function test_screenshots_data() {
        const rows = [];
        for (const width of [700, 1024, 1440])
            for (const view of ["presets", "gym-followup", "household-followup", "picker-expanded"])
                rows.push({ tag: view + " " + width, view: view, width: width });
        return rows;
    }
    function test_screenshots(data) {
        if (pickers.screenshotDir === "")
            skip("MOVARA_SCREENSHOT_DIR names where the pictures go");
        // The window takes the picture's size, so that nothing of the page is cut off.
        testCase.width = data.width;
        testCase.height = 900;
        const background = createTemporaryObject(backdrop, testCase, { width: data.width, height: 900 });
        let page;
        if (data.view === "presets") {
            page = createTemporaryObject(presetPage, background,
                                         { questionnaire: answersWith(), actions: fixture.actions, pageId: "equipment",
                                           width: data.width });
            tryVerify(() => findChild(page, "presetItem_2") !== null);
            mouseClick(findChild(page, "presetItem_2"));
        } else if (data.view === "picker-expanded") {
            page = createTemporaryObject(pickerPage, background,
                                         { model: pickers.picker(["Landmine", "Dumbbells"], 5, true), width: data.width });
            waitForRendering(page);
            mouseClick(findChild(findChild(page, "equipmentCategorie1"), "showMoreRow"));
            tryVerify(() => findChild(page, "equipmentItem_Landmine") !== null);
        } else {
            const equipment = data.view === "gym-followup" ? ["Pull Up Bar", "Dip Bar", "Dumbbells"] : ["Chairs"];
            page = createTemporaryObject(followupPage, background,
                                         { questionnaire: answersWith({ equipment: equipment }), actions: fixture.actions,
                                           width: data.width });
        }
        wait(300);
        waitForRendering(background);
        grabImage(background).save(pickers.screenshotDir + "/equipment-" + data.view + "-" + data.width + ".png");
        testCase.width = 700;
    }
}
