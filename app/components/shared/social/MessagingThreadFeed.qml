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

    // Only while one preset's submissions can be switched: the card is seldom shown, and a feed opens often.
    Loader {
        id: presetSwitch
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        active: feedModel.showsPresetSwitch
        sourceComponent: MyCard {
            id: switchCard
            objectName: "presetSwitchCard"
            height: switchRow.implicitHeight + 16
            RowLayout {
                id: switchRow
                x: 12
                y: 8
                width: switchCard.width - 24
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
    }

    ListView {
        id: list
        objectName: "feedList"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors.top: presetSwitch.item ? presetSwitch.bottom : parent.top
        clip: true
        // The first row (the newest message) lies at the bottom edge, where the list opens.
        verticalLayoutDirection: ListView.BottomToTop
        model: feedModel
        reuseItems: true
        // The cards are the rows: 4 between them and below the newest, 8 above the oldest.
        spacing: 4
        header: Item { width: list.width; height: 4 }
        footer: Item { width: list.width; height: 8 }
        // The earlier rows join at the list's far end, above the rows shown, which stay where they are.
        delegate: MessageItem {
            rowWidth: list.width
            feed: feedModel
            Component.onCompleted: feedModel.rowMade(index)
            ListView.onReused: feedModel.rowMade(index)
        }
    }

    // Declared after the list on purpose: Qt Quick completes the objects of a file last to first, so the
    // model has its rows when the list completes, and the list opens with just the rows it shows. Over a
    // model still empty it would take the rows as an insert and make its cache rows before the first frame.
    MessageFeedModel {
        id: feedModel
        state: root.state
        rootMessageId: root.rootMessageId
        selectedPresetId: root.selectedPresetId
        linkColor: Theme.primaryAccent
    }
}
