import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A multi-line text input in which "@" opens the content list above it; its state (given by the owner)
// decides what is open, what a key does and what a pick writes.
Item {
    id: root
    required property TaggableTextFieldState field
    property string hintText: ""
    property int maxLines: 20
    readonly property alias textDocument: input.textDocument
    readonly property alias inputItem: input
    readonly property bool inputFocused: input.activeFocus

    implicitHeight: Math.min(input.implicitHeight, input.topPadding + input.bottomPadding
                             + root.maxLines * input.font.pixelSize * 1.4)

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: input.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        TextArea.flickable: TextArea {
            id: input
            objectName: "taggableInput"
            placeholderText: root.hintText
            placeholderTextColor: Theme.textAlpha
            color: Theme.text
            font: Theme.bodyMedium.font
            wrapMode: TextEdit.Wrap
            leftPadding: 16
            rightPadding: 16
            topPadding: 12
            bottomPadding: 12
            background: null
            Keys.onPressed: event => { event.accepted = root.field.keyPressed(event.key, event.modifiers, event.isAutoRepeat) }
            Component.onCompleted: root.field.attach(input)
        }
    }

    Connections {
        target: root.field
        function onFocusRequested() { input.forceActiveFocus() }
    }

    ContentTaggingDialog {
        field: root.field
        anchorItem: root
    }
}
