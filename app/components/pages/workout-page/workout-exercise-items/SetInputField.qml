import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// A set row's number field: 70 wide, outlined, centred. It shows the stored value except while it has the
// focus, so that a re-render never overwrites what is being typed; focusing it selects the whole text.
TextField {
    id: root
    property string shownText: ""
    property string suffix: ""
    signal edited(string text)

    width: 70
    height: 40
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    topPadding: 0
    bottomPadding: 0
    placeholderTextColor: Theme.textAlpha
    font.pixelSize: 14
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    color: Theme.text
    background: Rectangle {
        radius: 10
        color: "transparent"
        border.width: 2
        border.color: Theme.foreground
    }
    text: root.shownText
    onShownTextChanged: if (!root.activeFocus) root.text = root.shownText
    onActiveFocusChanged: root.activeFocus ? root.selectAll() : (root.text = root.shownText)
    onTextEdited: root.edited(root.text)
}
