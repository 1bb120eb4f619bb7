import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts

// "This field is required" under a question while its answer is missing and the owner asks to show it.
Label {
    id: root
    property bool shown: false

    visible: root.shown
    topPadding: Theme.spacing.s
    text: Texts.questionnaire.userData.fieldRequired
    color: Theme.error
    font.pixelSize: 12
}
