import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared

// The top bar of wide windows as the main navigation: the branding on the left (a tap goes home), one
// button per main tab on the right, the messages and, for coaches, the way to the coach workspace.
ResponsiveContainer {
    id: root

    implicitHeight: 56

    RowLayout {
        height: root.height
        spacing: Theme.spacing.s

        MouseArea {
            objectName: "largeTabBarBranding"
            // The first tab's other face: current while that tab is, as its button is.
            readonly property bool active: AppBarState.activeTab === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            cursorShape: Qt.PointingHandCursor
            onClicked: AppBarState.activateTab(0)
            AppBarBranding {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width)
            }
        }
        // An equal share of the free space between the branding and the tabs.
        Item { Layout.fillWidth: true }

        Repeater {
            model: AppBarState.tabTitles
            // The bare template: the tab draws its own pill and label, and the style's button would only
            // add what each tab then replaces.
            delegate: T.Button {
                id: tab
                required property int index
                required property string modelData
                readonly property bool active: AppBarState.activeTab === tab.index
                objectName: "largeTab" + tab.index
                text: tab.modelData
                checked: tab.active
                Layout.minimumHeight: 40
                padding: 12
                horizontalPadding: 8
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                font: Theme.labelLarge.font
                onClicked: AppBarState.activateTab(tab.index)
                background: Rectangle {
                    radius: Theme.shapes.pill
                    color: tab.active ? Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.8)
                                      : tab.hovered ? Theme.background10 : "transparent"
                }
                contentItem: Text {
                    text: tab.text
                    font: tab.font
                    color: tab.active ? "white" : Theme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        // Made only while shown: most users see neither.
        Loader {
            active: AppBarState.showAllMessages
            visible: active
            sourceComponent: AllMessagesButton {
                objectName: "largeTabBarMessages"
                checked: AppBarState.allMessagesShown
                onClicked: AppBarState.openAllMessages()
            }
        }

        Loader {
            objectName: "largeTabBarDashboard"
            active: AppBarState.isCoach
            visible: active
            sourceComponent: KitFilledButton {
                tonal: true
                text: Texts.app.navigation.dashboard
                onClicked: AppBarState.openDashboard()
            }
        }
    }
}
