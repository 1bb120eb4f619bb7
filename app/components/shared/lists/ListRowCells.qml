import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// The cells of one row, after its optional leading picture, then its checkbox and its actions menu. Both
// list views use it; `list` is the view model, which knows the columns, the actions and the selection.
// A table shows many rows at once: the leading picture is made only where the row shows one, the checkbox
// and the button of the menu are plain items that a placeholder row hides rather than makes anew, and the
// menu itself is made only when it is opened.
RowLayout {
    id: root
    required property QtObject list
    required property int index
    required property string itemId
    required property var cells
    required property var leading
    required property bool selected
    required property bool isPlaceholder
    property bool showCheckbox: true
    /// Draws the cells that are maps with "custom"; see ListCell.
    property Component customCell: null

    opacity: root.isPlaceholder ? 0.3 : 1

    // A picture address fills a 100-pixel leading column; a map gives a round picture ("avatar") or a round
    // badge with a symbol ("icon" and "color"), or a framed 16:9 picture ("picture") with the symbol ("icon")
    // standing in while it loads and when it fails.
    readonly property bool leadingObject: root.leading !== null && typeof root.leading === "object"
    readonly property bool leadingFramed: root.leadingObject && !!root.leading.picture
    readonly property bool leadingMap: root.leadingObject && !root.leadingFramed
    readonly property bool leadingPicture: typeof root.leading === "string" && root.leading.length > 0
    Loader {
        active: root.leadingPicture
        visible: active
        Layout.preferredWidth: 100
        Layout.preferredHeight: 40
        // Through the kit's picture view: bounded decoding, and only the addresses it lets through.
        sourceComponent: MyCachedNetworkImage {
            objectName: "rowLeadingPicture"
            url: root.isPlaceholder ? "" : root.leading
        }
    }
    Loader {
        active: root.leadingFramed
        visible: active
        Layout.preferredWidth: Math.round(50 * 16 / 9)
        Layout.preferredHeight: 50
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        Layout.rightMargin: Theme.spacing.s
        sourceComponent: Rectangle {
            objectName: "rowLeadingFramed"
            radius: 8
            // The icon badge's tone, so that rows with and without a picture look alike.
            color: Qt.rgba(Theme.background10.r, Theme.background10.g, Theme.background10.b, 0.2)
            clip: true
            MyCachedNetworkImage {
                id: framedPicture
                objectName: "rowLeadingFramedPicture"
                anchors.fill: parent
                url: root.isPlaceholder ? "" : root.leading.picture
                visible: status === Image.Ready
            }
            MaterialIcon {
                objectName: "rowLeadingFallbackIcon"
                anchors.centerIn: parent
                visible: framedPicture.status !== Image.Ready && !!root.leading.icon
                name: root.leading.icon ? root.leading.icon : ""
                size: 24
                color: Theme.text
            }
        }
    }
    Loader {
        active: root.leadingMap
        visible: active
        Layout.preferredWidth: 50
        Layout.preferredHeight: 50
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        Layout.rightMargin: Theme.spacing.s
        sourceComponent: Rectangle {
            objectName: "rowLeadingBadge"
            radius: width / 2
            readonly property color tone: root.leading.color !== undefined ? root.leading.color : Theme.background10
            color: root.leading.icon ? Qt.rgba(tone.r, tone.g, tone.b, 0.2) : Theme.background10
            readonly property bool hasAvatar: !!root.leading.avatar
            clip: hasAvatar
            // A person's picture and its stand-in are made only in rows that show one: a badge with a
            // symbol (every row of a lecture table) pays for neither.
            Loader {
                anchors.fill: parent
                active: parent.hasAvatar
                visible: active
                sourceComponent: avatarPart
            }
            Component {
                id: avatarPart
                Item {
                    RoundedImage {
                        id: avatar
                        objectName: "rowAvatar"
                        anchors.fill: parent
                        radius: width / 2
                        source: root.isPlaceholder ? "" : root.leading.avatar
                    }
                    // Until the picture is there (and offline, where it never comes), the person's symbol.
                    MaterialIcon {
                        objectName: "rowAvatarFallback"
                        anchors.centerIn: parent
                        visible: !root.isPlaceholder && avatar.status !== Image.Ready
                        name: "person"
                        size: 24
                        color: Theme.textAlpha
                    }
                }
            }
            MaterialIcon {
                anchors.centerIn: parent
                visible: !!root.leading.icon
                name: visible ? root.leading.icon : ""
                size: 20
                // Without a colour of its own the symbol takes the text's, on the neutral disc.
                color: root.leading.color !== undefined ? parent.tone : Theme.text
            }
        }
    }
    Item {
        id: cellsArea
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: cellRow.implicitHeight
        Row {
            id: cellRow
            anchors.fill: parent
            Repeater {
                model: root.list.columns
                delegate: ListCell {
                    required property var modelData
                    required property int index
                    visible: modelData.visible
                    width: cellsArea.width * modelData.share
                    height: cellsArea.height
                    customCell: root.customCell
                    cell: root.isPlaceholder || !root.cells ? "" : (root.cells[index] ?? "")
                }
            }
        }
    }
    ListCheckBox {
        objectName: "rowCheckbox"
        visible: root.showCheckbox && !root.isPlaceholder
        checked: root.selected
        onClicked: root.list.toggleItemSelection(root.itemId)
    }
    // Made only in lists that have row actions; a placeholder row hides it rather than makes it anew.
    Loader {
        active: root.list.actionLabels.length > 0
        visible: active && !root.isPlaceholder
        sourceComponent: menuButtonPart
    }
    Component {
        id: menuButtonPart
        Item {
            id: menuButton
            objectName: "rowMenuButton"
            // The header keeps this place for it; the row's own margin makes up the rest.
            implicitWidth: Theme.spacing.xxl - Theme.spacing.s
            implicitHeight: 40
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "\u22ee"
            Accessible.onPressAction: menuButton.openMenu()
            Keys.onSpacePressed: menuButton.openMenu()
            function openMenu() {
                const menu = actionsMenu.createObject(menuButton)
                menu.closed.connect(menu.destroy)
                menu.open()
            }
            Rectangle {
                anchors.centerIn: parent
                width: 28
                height: 28
                radius: 14
                visible: menuArea.containsMouse || menuButton.activeFocus
                color: Theme.textAlpha
                opacity: 0.25
            }
            Text {
                anchors.centerIn: parent
                text: "\u22ee"
                font: Theme.titleMedium.font
                color: Theme.text
            }
            MouseArea {
                id: menuArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: menuButton.openMenu()
            }
        }
    }
    Component {
        id: actionsMenu
        Menu {
            Repeater {
                model: root.list.actionLabels
                delegate: MenuItem {
                    required property string modelData
                    required property int index
                    objectName: "rowAction"
                    text: modelData
                    onTriggered: root.list.triggerAction(root.index, index)
                }
            }
        }
    }
}
