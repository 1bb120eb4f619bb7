import QtQuick
import QtTest
import Movara.Texts

// Views show a stored equipment or muscle name through the map of the current tree, their own word where
// the map has none, and rich activity texts piece by piece; all of it follows a locale switch.
TestCase {
    id: testCase
    name: "EnglishTexts"
    when: windowShown
    visible: true
    width: 400
    height: 300

    readonly property var userPiece: ({ text: "Ann", style: "user" })
    readonly property var workoutPiece: ({ text: "Leg Day", style: "workout" })

    Column {
        Text {
            id: equipmentTile
            readonly property var entry: Texts.tree.mapText("constants.equipments", "Leg Curl")
            text: entry !== undefined ? entry : "Leg Curl"
        }
        Text {
            id: muscleSheet
            readonly property var entry: Texts.tree.mapText("constants.muscleGroups", "Quadriceps")
            text: entry !== undefined ? entry : "Unknown"
        }
        Row {
            Repeater {
                id: activity
                model: Texts.tree.richText("app.profilePage.workoutFinishedActivityUser",
                                           { user: testCase.userPiece, workoutName: testCase.workoutPiece })
                Text {
                    required property var modelData
                    text: modelData.text
                    font.bold: modelData.style !== ""
                }
            }
        }
    }

    function cleanup() {
        Texts.setLocale("en");
        tryCompare(Texts, "locale", "en");
    }

    function activityPieces() {
        let pieces = [];
        for (let i = 0; i < activity.count; ++i)
            pieces.push(activity.itemAt(i).text + (activity.itemAt(i).font.bold ? "*" : ""));
        return pieces;
    }

    function test_mapEntriesMissingEntriesAndRichTextsFollowTheLocaleSwitch() {
        compare(equipmentTile.entry, "Seated Leg Curl Machine");
        compare(equipmentTile.text, "Seated Leg Curl Machine");
        compare(muscleSheet.entry, undefined);
        compare(muscleSheet.text, "Unknown");
        compare(activityPieces(), ["Ann*", " finished ", "Leg Day*"]);

        // German names the machine and builds the activity line its own way; a missing entry stays missing.
        const englishTree = Texts.tree;
        Texts.setLocale("de_DE");
        tryCompare(Texts, "locale", "de");
        verify(Texts.tree !== englishTree);
        compare(equipmentTile.text, "Sitzende Beinbeuger-Maschine");
        compare(muscleSheet.entry, undefined);
        compare(muscleSheet.text, "Unknown");
        compare(activityPieces(), ["Ann*", " hat ", "Leg Day*", " abgeschlossen"]);

        Texts.setLocale("fr");
        tryCompare(equipmentTile, "text", "Machine leg curl assise");
        compare(activityPieces(), ["Ann*", " a terminé ", "Leg Day*"]);
    }
}
