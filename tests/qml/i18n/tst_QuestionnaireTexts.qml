import QtQuick
import QtTest
import Movara.Texts

// A questionnaire page binds a text with an argument and a text on two lines; both are bound again to the
// new tree when the locale switches: the two-line text in the new language with its line break, and English
// standing in for the text the other locale lacks.
TestCase {
    id: testCase
    name: "QuestionnaireTexts"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Column {
        Text {
            id: showMore
            readonly property var equipment: Texts.questionnaire.equipment
            text: equipment.showMore(4)
        }
        Text {
            id: creating
            readonly property var questionnaire: Texts.questionnaire
            text: questionnaire.creatingSchedule
        }
    }

    function cleanup() {
        Texts.setLocale("en");
        tryCompare(Texts, "locale", "en");
    }

    function test_argumentAndLineBreakFollowTheLocaleSwitch() {
        compare(showMore.text, "Show more (4)");
        compare(creating.text, "Creating your\nindividual program");
        compare(creating.lineCount, 2);

        const englishEquipment = showMore.equipment;
        const englishQuestionnaire = creating.questionnaire;
        Texts.setLocale("fr_CA");
        tryCompare(Texts, "locale", "fr");
        verify(showMore.equipment !== englishEquipment);
        verify(creating.questionnaire !== englishQuestionnaire);
        // French lacks the equipment texts yet: English stands in, marked as such in a debug build.
        compare(showMore.text.replace(/^\[en\] /, ""), "Show more (4)");
        compare(creating.text, "Création de ton\nprogramme individuel");
        compare(creating.lineCount, 2);

        Texts.setLocale("en");
        tryCompare(Texts, "locale", "en");
        verify(showMore.equipment === englishEquipment);
        compare(showMore.text, "Show more (4)");
    }
}
