import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Blocs
import Movara.Shared

// The messages of the page's thread, the newest at the bottom edge, where the list opens: the whole
// thread, the reply thread of `rootMessageId`, or the submissions of `selectedPresetId` with a switch back.
Item {
    id: root
    required property ChatThreadState state
    property string rootMessageId: ""
    property string selectedPresetId: ""
    readonly property MessageFeedModel model: feedModel

    objectName: "messagingThreadFeed"

    MessageFeedModel {
        id: feedModel
        state: root.state
        rootMessageId: root.rootMessageId
        selectedPresetId: root.selectedPresetId
        linkColor: Theme.primaryAccent
    }

    MyCard {
        id: presetSwitch
        objectName: "presetSwitchCard"
        visible: feedModel.showsPresetSwitch
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: visible ? switchRow.implicitHeight + 16 : 0
        RowLayout {
            id: switchRow
            x: 12
            y: 8
            width: presetSwitch.width - 24
            Text {
                Layout.fillWidth: true
                text: feedModel.presetSwitchText
                font: Theme.bodyMedium.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            KitSwitch {
                objectName: "presetSwitch"
                checked: feedModel.showAllPresetSubmissions
                onToggled: feedModel.showAllPresetSubmissions = checked
            }
        }
    }

    ListView {
        id: list
        objectName: "feedList"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.top: presetSwitch.visible ? presetSwitch.bottom : parent.top
        clip: true
        // The first row (the newest message) lies at the bottom edge, where the list opens.
        verticalLayoutDirection: ListView.BottomToTop
        model: feedModel
        reuseItems: true
        footer: Item { width: list.width; height: 8 }
        delegate: MessageItem {
            width: list.width
            feed: feedModel
        }
    }
}
