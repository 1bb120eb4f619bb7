import QtQuick

// The window's menu bar above the App: a title for each of the host's menus, made of the plain items the App's
// first page draws with. A menu is made in the toolkit's controls the first time it opens, so that the controls'
// menus cost nothing before that; its mnemonic (Alt and the title's marked letter) opens it too.
Rectangle {
    id: bar
    required property QtObject hostMenus
    // The menu open now: the bar lies outside the window's overlay, so a press on it reaches no menu's own
    // closing, and a title pressed closes the menu another opened.
    property QtObject shownPopup: null

    color: "#efefef"

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#d6d6d6"
    }

    Row {
        height: parent.height
        leftPadding: 2

        Repeater {
            model: bar.hostMenus.menus

            delegate: Item {
                id: title
                required property QtObject modelData
                required property int index
                property QtObject popup: null

                objectName: "hostMenuTitle" + index
                width: label.implicitWidth + 16
                height: parent.height

                function open() {
                    if (bar.shownPopup && bar.shownPopup !== popup)
                        bar.shownPopup.close()
                    if (!popup)
                        popup = Qt.createComponent("HostMenuPopup.qml").createObject(title, {hostMenu: modelData, y: title.height})
                    popup.open()
                    bar.shownPopup = popup
                }
                function toggle() {
                    if (popup && popup.visible)
                        popup.close()
                    else
                        open()
                }

                Rectangle {
                    anchors.fill: parent
                    color: title.popup && title.popup.visible ? "#dcdcdc" : tap.hovered ? "#e6e6e6" : "transparent"
                }
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: title.modelData.shownTitle
                    textFormat: Text.StyledText
                    font.pixelSize: 12
                    color: "#202020"
                }
                HoverHandler { id: tap }
                TapHandler { onTapped: title.toggle() }
                Shortcut {
                    sequence: title.modelData.mnemonic
                    enabled: title.modelData.mnemonic !== ""
                    onActivated: title.open()
                }
            }
        }
    }
}
