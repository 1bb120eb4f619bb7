import QtQuick
import QtQml.Models
import QtQuick.Controls.Material
import Movara.Shared

// The account menu behind one button: edit the profile, support, review, share, settings and log out, as
// the model lists them for the signed-in state of the moment.
Item {
    id: root
    required property ProfileSettingsMenuViewModel model
    // The button's symbol; the settings icon by default, the coach workspace's drawer passes "more_vert".
    property string icon: "settings"
    property real padding: Theme.spacing.s

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    AbstractButton {
        id: button
        objectName: "profileMenuButton"
        padding: root.padding
        contentItem: MaterialIcon {
            name: root.icon
            color: Theme.text
        }
        onClicked: {
            root.model.refresh();
            menu.active = true;
            menu.item.open();
        }
    }

    // Made on the first tap: every page with the account's menu would otherwise build its entries up front.
    Loader {
        id: menu
        active: false
        sourceComponent: KitMenu {
            id: kitMenu
            objectName: "profileMenu"
            parent: button
            y: button.height
            background: Rectangle {
                implicitWidth: 220
                color: Theme.background10
                radius: Theme.shapes.compact
            }
            // A repeater inside a menu does not make entries in 6.4; each entry is inserted as it is made.
            Instantiator {
                model: root.model
                onObjectAdded: (index, object) => kitMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => kitMenu.removeItem(object)
                delegate: MenuItem {
                    id: entry
                    required property string value
                    required property string iconName
                    required property string label
                    required property bool secondaryAccent
                    readonly property color ink: entry.secondaryAccent ? Theme.secondaryAccent : Theme.text
                    objectName: "profileMenuItem_" + entry.value
                    text: entry.label
                    implicitHeight: 48
                    onTriggered: {
                        const corner = button.mapToGlobal(0, 0);
                        root.model.select(entry.value, Qt.rect(corner.x, corner.y, button.width, button.height));
                    }
                    contentItem: Row {
                        spacing: Theme.spacing.l
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: entry.iconName
                            color: entry.ink
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.text
                            font: Theme.bodyMedium.font
                            color: entry.ink
                        }
                    }
                }
            }
        }
    }
}
