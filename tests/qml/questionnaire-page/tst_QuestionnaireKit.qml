import QtQuick
import QtTest
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage
import Movara.Testing

// The kit's controls: taps reach the owner's action, choices follow what the owner gives, and the layouts
// show Continue only as their page allows.
TestCase {
    id: testCase
    name: "QuestionnaireKit"
    when: windowShown
    visible: true
    width: 700
    height: 900

    property var reported: []

    function report(value) { testCase.reported = testCase.reported.concat([value]) }

    Component {
        id: radioComponent
        QuestionnaireRadioButtonInput {
            width: 600
            title: "Level"
            options: ["One", "Two", "Three"]
            optionSubtitles: ["First"]
        }
    }
    Component {
        id: toggleComponent
        QuestionnaireToggleButtonInput { width: 600; options: ["No", "Yes", "Unsure"] }
    }
    Component {
        id: sliderComponent
        QuestionnaireSliderInput { width: 600; options: ["A", "B", "C", "D"] }
    }
    Component {
        id: checkboxComponent
        QuestionnaireCheckboxInput {
            width: 600
            options: [{ key: "knee", label: "Knee" }, { key: "hip", label: "Hip" }]
        }
    }
    Component {
        id: itemComponent
        QuestionnaireItemSelectionInput {
            width: 600
            options: [{ key: "squat", title: "Squat", subtitle: "Legs" }, { key: "bench", title: "Bench" }]
        }
    }
    Component {
        id: questionPageComponent
        QuestionnaireQuestionPage { width: 700; height: 600 }
    }
    Component {
        id: singlePageComponent
        SingleQuestionPage { width: 700; height: 600 }
    }
    Component {
        id: skillComponent
        SkillStatusQuestion { width: 600; question: "Can you hold a handstand?" }
    }
    Component {
        id: fieldComponent
        QuestionnaireTextFieldInput { width: 600; suffixText: "kg"; hintText: "Weight" }
    }

    function init() { testCase.reported = [] }

    function test_radioReportsTapsOnlyWithAnAction() {
        const input = createTemporaryObject(radioComponent, testCase, { selectedIndex: 1 });
        tryVerify(() => findChild(input, "radioOption2") !== null);
        verify(findChild(input, "radioOption1").chosen);
        verify(!findChild(input, "radioOption0").chosen);
        mouseClick(findChild(input, "radioOption2"));
        compare(testCase.reported, [], "without an action the options are read only");

        input.changeAction = (index) => testCase.report(index);
        mouseClick(findChild(input, "radioOption2"));
        compare(testCase.reported, [2]);
        verify(findChild(input, "radioOption1").chosen, "the mark follows the owner, not the tap");
        const subtitles = [findChild(findChild(input, "radioOption0"), "optionSubtitle"),
                           findChild(findChild(input, "radioOption1"), "optionSubtitle")];
        verify(subtitles[0].visible);
        verify(!subtitles[1].visible, "no second line beyond the subtitles given");
    }

    function test_toggleSelectsExactlyTheGivenSegment() {
        const input = createTemporaryObject(toggleComponent, testCase, { changeAction: (i) => testCase.report(i) });
        tryVerify(() => findChild(input, "toggleSegment2") !== null);
        for (let i = 0; i < 3; ++i)
            verify(!findChild(input, "toggleSegment" + i).selected, "none selected without an index");
        input.selectedIndex = 1;
        verify(findChild(input, "toggleSegment1").selected);
        compare(findChild(input, "toggleSegment0").width, findChild(input, "toggleSegment2").width);
        mouseClick(findChild(input, "toggleSegment2"));
        compare(testCase.reported, [2]);
    }

    function test_sliderOfFourOptionsReportsZeroToThree() {
        const input = createTemporaryObject(sliderComponent, testCase, { changeAction: (i) => testCase.report(i) });
        const slider = findChild(input, "optionSlider");
        tryVerify(() => slider !== null || (slider = findChild(input, "optionSlider")) !== null);
        compare(slider.to, 3);
        compare(slider.value, 0);
        compare(findChild(input, "sliderValueLabel").text, "A", "the first option labels the thumb without an answer");
        mouseClick(slider, slider.width - 2, slider.height / 2);
        mouseClick(slider, 2, slider.height / 2);
        compare(testCase.reported, [3, 0]);
        input.selectedIndex = 2;
        compare(findChild(input, "sliderValueLabel").text, "C");
    }

    function test_multipleChoicesReportTheKeyChosenOrNot_data() {
        return [
            { tag: "checkbox", component: checkboxComponent, entry: "checkboxOption" },
            { tag: "items", component: itemComponent, entry: "itemOption" },
        ];
    }

    function test_multipleChoicesReportTheKeyChosenOrNot(data) {
        const input = createTemporaryObject(data.component, testCase, { changeAction: (k) => testCase.report(k) });
        tryVerify(() => findChild(input, data.entry + "1") !== null);
        verify(!findChild(input, data.entry + "0").chosen, "nothing chosen without keys");
        input.selectedKeys = [input.options[0].key];
        verify(findChild(input, data.entry + "0").chosen);
        mouseClick(findChild(input, data.entry + "0"));
        mouseClick(findChild(input, data.entry + "1"));
        compare(testCase.reported, [input.options[0].key, input.options[1].key]);
    }

    // The goal cards lead with an asset icon tinted for the card: it is drawn, not left blank.
    function test_anItemsIconIsDrawn() {
        const input = createTemporaryObject(itemComponent, testCase, {
            options: [{ key: "muscle", title: "Build Muscle", icon: "assets/icons/exercise.svg" }],
            selectedKeys: ["muscle"] });
        const icon = findChild(input, "itemIcon");
        tryVerify(() => icon !== null && icon.visible && icon.width === 35);
        waitForRendering(input);
        const shot = grabImage(icon);
        // The card shows through the icon's empty corner; the strokes differ from it.
        const card = shot.pixel(0, 0);
        let inked = 0;
        for (let x = 0; x < icon.width; x += 2)
            for (let y = 0; y < icon.height; y += 2)
                if (!Qt.colorEqual(shot.pixel(x, y), card))
                    ++inked;
        verify(inked > 10, "the icon is drawn: " + inked + " inked samples");
    }

    function test_numberFieldReportsItsWholeText() {
        const input = createTemporaryObject(fieldComponent, testCase, { changeAction: (t) => testCase.report(t) });
        tryVerify(() => findChild(input, "numberField") !== null);
        const field = findChild(input, "numberField");
        compare(field.placeholderText, "Weight");
        verify(findChild(input, "suffixText").visible);
        field.forceActiveFocus();
        keyClick(Qt.Key_7);
        keyClick(Qt.Key_5);
        compare(testCase.reported, ["7", "75"]);
    }

    function test_questionPageContinueFollowsItsAction() {
        const page = createTemporaryObject(questionPageComponent, testCase);
        const button = findChild(page, "continueButton");
        verify(button.visible);
        verify(!button.enabled, "no action: disabled");
        page.continueAction = () => testCase.report("continue");
        verify(button.enabled);
        mouseClick(button);
        compare(testCase.reported, ["continue"]);
        page.showContinueButton = false;
        verify(!button.visible);
        verify(!findChild(page, "continueGradient").visible);
    }

    function test_singlePageFootShowsSelectToContinueUntilAnswered() {
        const page = createTemporaryObject(singlePageComponent, testCase, { pageId: "frequency" });
        verify(findChild(page, "selectToContinue").visible);
        compare(findChild(page, "selectToContinue").text, "Select to continue");
        page.nextAction = () => testCase.report("next");
        verify(!findChild(page, "selectToContinue").visible);
        mouseClick(findChild(page, "continueButton"));
        compare(testCase.reported, ["next"]);

        page.scrollable = true;
        page.nextAction = null;
        verify(!findChild(page, "singleQuestionFoot").visible, "a scrolling page shows nothing at its foot");
        verify(!findChild(page, "floatingContinueButton").visible);
    }

    function test_skillStatusMarksTheStoredAnswerAndHandsOnThePressedOne() {
        const question = createTemporaryObject(skillComponent, testCase, { selectedIndex: 1,
                                                                            changeAction: (i) => testCase.report(i) });
        tryVerify(() => findChild(question, "toggleSegment2") !== null);
        verify(findChild(question, "toggleSegment1").selected);
        compare(findChild(question, "toggleSegment1").contentItem.text, "Yes");
        mouseClick(findChild(question, "toggleSegment2"));
        compare(testCase.reported, [2]);
        const picture = findChild(question, "previewPicture");
        compare(picture.source, QuestionnaireServices.previewPlaceholder, "no preview host: the bundled picture");
    }
}
