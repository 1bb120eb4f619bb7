import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The composer's text field. Until the user presses it or tabs to it, or the composer gives it a text, its
// face (the frame and the hint) stands where the text area goes; then the area is made in its place and
// stays. A conversation is opened far more often than written in, and the area with its document, hint and
// style costs more than the rest of the composer.
// Enter sends, Shift+Enter breaks the line; the text reaches the composer as typed.
MouseArea {
    id: root
    required property MessageFormViewModel model
    // The text area once it is made; set when made rather than bound.
    property TextArea input: null
    readonly property string text: root.input ? root.input.text : ""
    readonly property font font: Theme.inputText.font

    objectName: "messageField"
    implicitHeight: root.input ? root.input.implicitHeight : hint.implicitHeight + 25
    cursorShape: Qt.IBeamCursor
    // The focus arriving by Tab makes the area and goes on to it; once made, the area itself takes Tab.
    activeFocusOnTab: true
    onActiveFocusChanged: if (root.activeFocus) root.open()
    onPressed: root.open()

    // Made and given the focus; a made area only takes the focus.
    function open() {
        if (root.input)
            root.input.forceActiveFocus()
        else
            editor.active = true
    }

    Connections {
        target: root.model
        // A text set by the composer (a fresh message, a filled-in answer) shows in the area, made for it.
        function onTextReset() {
            if (root.input)
                root.input.text = root.model.text
            else if (root.model.text.length > 0)
                editor.made(false)
        }
    }
    Component.onCompleted: if (root.model.text.length > 0) editor.made(false)

    Rectangle {
        visible: root.input === null
        anchors.fill: parent
        radius: Theme.shapes.input
        color: Theme.background10
        border.width: 1
        border.color: Theme.foreground
    }
    // Where the area shows its hint: at its top padding, over its whole width.
    Text {
        id: hint
        objectName: "messageFieldHint"
        visible: root.input === null
        y: 8
        width: root.width
        text: root.model.hint
        font: root.font
        color: "grey"
        elide: Text.ElideRight
    }

    Loader {
        id: editor
        // Whether the area takes the focus once made: not for a text the composer set.
        property bool focusWhenMade: true
        function made(focus: bool) {
            editor.focusWhenMade = focus
            editor.active = true
        }
        anchors.fill: parent
        active: false
        sourceComponent: TextArea {
            id: area
            // Not bound: while the user types, the area keeps their text.
            Component.onCompleted: text = root.model.text
            placeholderText: root.model.hint
            placeholderTextColor: "grey"
            wrapMode: TextEdit.Wrap
            font: root.font
            color: Theme.text
            readOnly: root.model.busy
            background: Rectangle {
                radius: Theme.shapes.input
                color: Theme.background10
                border.width: area.activeFocus ? 2 : 1
                border.color: area.activeFocus ? Theme.primaryAccent : Theme.foreground
            }
            onTextChanged: root.model.textEdited(text)
            Keys.onPressed: event => { event.accepted = root.model.keyPressed(event.key, event.modifiers, event.isAutoRepeat) }
        }
        // Left out of the Tab chain only once the focus has gone on: an item cannot leave it while it has the focus.
        onLoaded: {
            root.input = editor.item
            if (editor.focusWhenMade)
                root.input.forceActiveFocus()
            root.activeFocusOnTab = false
        }
    }
}
