import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A filled button that shows its icon and label from the smallest breakpoint on and only its icon below
// it; with menu items it gains a drop-down part that lists them.
Item {
    id: root
    required property string icon
    required property string label
    // The width the caller's area has, which decides between label and icon alone.
    required property real availableWidth
    property list<ResponsiveButtonMenuItem> menuItems

    readonly property bool wide: KitRules.responsiveButtonShowsLabel(root.availableWidth)
    readonly property bool hasMenu: root.menuItems.length > 0
    readonly property real pillRadius: 100

    signal pressed()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    // The fill of the button or of one of its two parts. The toolkit's rectangle draws the rounded ends; on
    // the side where the other part joins it runs on under the clip, so that the corners there are square
    // without a path (a path per part cost more than the rest of the button).
    component PillPart: Item {
        id: part
        property bool roundedStart: true
        property bool roundedEnd: true
        property real fillOpacity: 1
        // A corner never takes more than half the shorter side.
        readonly property real corner: Math.min(root.pillRadius, part.width / 2, part.height / 2)

        clip: !part.roundedStart || !part.roundedEnd
        Rectangle {
            x: part.roundedStart ? 0 : -part.corner
            width: part.width + (part.roundedStart ? 0 : part.corner) + (part.roundedEnd ? 0 : part.corner)
            height: part.height
            radius: part.corner
            color: Theme.primaryAccent
            opacity: part.fillOpacity
        }
    }

    // Placed by hand, not by a layout: both parts take their own widths at the control's height, and the
    // button stands on many pages' openings. The drop-down starts on a whole pixel, as a layout puts it, so
    // that its symbol is drawn sharp; the width stays the parts' own.
    Item {
        id: row
        readonly property real spacing: 2
        implicitWidth: root.hasMenu ? main.width + row.spacing + dropDown.width : main.width
        implicitHeight: Theme.sizes.control

        Button {
            id: main
            objectName: "responsiveMainButton"
            // Named by its label also where only the icon shows, so that a screen reader says what it does.
            Accessible.name: root.label
            height: Theme.sizes.control
            topInset: 0
            bottomInset: 0
            leftPadding: root.wide ? Theme.spacing.l : Theme.spacing.s
            rightPadding: root.wide ? Theme.spacing.l : Theme.spacing.s
            onClicked: root.pressed()
            background: PillPart {
                roundedEnd: !root.hasMenu
                fillOpacity: main.down ? 0.85 : main.hovered ? 0.93 : 1
            }
            contentItem: Row {
                spacing: Theme.spacing.s
                MaterialIcon {
                    objectName: "responsiveIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.icon
                    size: Theme.sizes.iconMedium
                    color: Theme.colorForBackground(Theme.primaryAccent)
                }
                Text {
                    objectName: "responsiveLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.wide
                    text: root.label
                    font: Theme.labelLarge.font
                    color: Theme.colorForBackground(Theme.primaryAccent)
                }
            }
        }

        AbstractButton {
            id: dropDown
            objectName: "responsiveDropDown"
            x: Math.round(main.width + row.spacing)
            visible: root.hasMenu
            height: Theme.sizes.control
            leftPadding: root.wide ? Theme.spacing.m : Theme.spacing.s
            rightPadding: leftPadding
            onClicked: dropDown.openMenu()
            background: PillPart {
                roundedStart: false
                fillOpacity: dropDown.down ? 0.85 : dropDown.hovered ? 0.93 : 1
            }
            contentItem: MaterialIcon {
                name: "arrow_drop_down"
                size: root.wide ? Theme.sizes.iconLarge : Theme.sizes.iconMedium
                color: Theme.colorForBackground(Theme.primaryAccent)
            }

            // The menu is made when it is first opened, and kept: a page shows the button on every opening
            // and its menu is rarely opened, and a menu with its entries costs more than the button itself.
            property Menu menu: null
            function openMenu() {
                if (!dropDown.menu)
                    dropDown.menu = menuPart.createObject(dropDown)
                dropDown.menu.open()
            }
            Component {
                id: menuPart
                KitMenu {
                    id: menu
                    objectName: "responsiveMenu"
                    y: dropDown.height
                    // A repeater inside a menu does not make entries in 6.4; each entry is inserted as it is made.
                    Instantiator {
                        model: root.menuItems.length
                        onObjectAdded: (index, object) => menu.insertItem(index, object)
                        onObjectRemoved: (index, object) => menu.removeItem(object)
                        delegate: MenuItem {
                            id: entry
                            // Instantiator gives its delegates their index as a context property only.
                            readonly property ResponsiveButtonMenuItem entryItem: root.menuItems[index]
                            objectName: "responsiveMenuItem"
                            implicitHeight: 48
                            onTriggered: entry.entryItem.pressed()
                            contentItem: Row {
                                spacing: Theme.spacing.s
                                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.entryItem.icon }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.entryItem.label
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
