import QtQuick
import QtTest
import Movara.TextsFixture

// Views bound to the text singleton show the texts of the new locale once it is switched.
TestCase {
    id: testCase
    name: "Texts"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Column {
        Text { id: settingsLabel; text: Texts.app.navigation.settings }
        Text { id: greetingLabel; text: Texts.app.greeting("Ann") }
        Text { id: secondsLabel; text: Texts.app.seconds(1) }
        Text { id: titleByKey; text: Texts.tree.text("app.title") }
        Text { id: greetingByKey; text: Texts.tree.format("app.greeting", { name: "Bo" }) }
    }

    function cleanup() {
        Texts.setLocale("en");
        tryCompare(Texts, "locale", "en");
    }

    function test_boundTextsFollowTheLocaleSwitch() {
        compare(settingsLabel.text, "Settings");
        compare(greetingLabel.text, "Hello Ann!");
        compare(secondsLabel.text, "1 second");
        compare(titleByKey.text, "Fixture");
        compare(greetingByKey.text, "Hello Bo!");

        Texts.setLocale("de_DE");
        tryCompare(settingsLabel, "text", "Einstellungen");
        compare(Texts.locale, "de");
        compare(greetingLabel.text, "Hallo Ann!");
        compare(secondsLabel.text, "1 Sekunde");
        compare(titleByKey.text, "Vorlage");
        compare(greetingByKey.text, "Hallo Bo!");

        // French lacks most texts; English stands in for them.
        Texts.setLocale("fr");
        tryCompare(titleByKey, "text", "Modèle");
        compare(settingsLabel.text, "Settings");
        compare(greetingLabel.text, "Hello Ann!");

        Texts.setLocale("en");
        tryCompare(settingsLabel, "text", "Settings");
        compare(titleByKey.text, "Fixture");
    }
}
