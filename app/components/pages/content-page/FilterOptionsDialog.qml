import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentPage

// The filter page of the content lists, over the whole window. It works on its own copy of the filter:
// Apply hands that copy to the list, and leaving any other way changes nothing.
KitPopup {
    id: root
    property FilterOptionsDialogModel model: null

    signal applied(FilterOptionsDialogModel model)

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Theme.background00 }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            Material.background: Theme.appBarBackground
            RowLayout {
                anchors.fill: parent
                ToolButton {
                    objectName: "filterBack"
                    contentItem: MaterialIcon { name: "arrow_back" }
                    onClicked: root.close()
                }
                Text {
                    Layout.fillWidth: true
                    text: Texts.app.contentPage.filterOptions
                    font: Theme.appBarTitle.font
                    color: Theme.appBarForeground
                }
            }
        }

        ResponsiveContainer {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                height: parent ? parent.height : 0
                spacing: Theme.spacing.s
                Heading3 { Layout.topMargin: Theme.spacing.m; text: Texts.app.contentPage.include }
                Column {
                    Layout.fillWidth: true
                    spacing: Theme.spacing.s
                    Repeater {
                        model: [
                            { value: "created", label: Texts.app.contentPage.createdByYou },
                            { value: "assigned", label: Texts.app.contentPage.assignedToYou },
                            { value: "public", label: Texts.app.contentPage.publicWorkouts }
                        ]
                        delegate: CheckDelegate {
                            id: box
                            required property var modelData
                            objectName: "source_" + box.modelData.value
                            width: parent ? parent.width : 0
                            text: box.modelData.label
                            LayoutMirroring.enabled: true
                            LayoutMirroring.childrenInherit: false
                            checked: root.model !== null && (box.modelData.value === "created" ? root.model.createdByYou
                                     : box.modelData.value === "assigned" ? root.model.assignedToYou : root.model.publicContent)
                            onClicked: root.model.toggleSource(box.modelData.value)
                        }
                    }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.foreground }
                Heading3 { text: Texts.app.contentPage.orderBy }
                KitComboBox {
                    objectName: "sortBy"
                    Layout.fillWidth: true
                    model: [Texts.app.contentPage.latest, Texts.app.contentPage.nameAZ]
                    currentIndex: root.model ? root.model.sortIndex : -1
                    onActivated: index => root.model.setSortIndex(index)
                }
                Item { Layout.fillHeight: true }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.spacing.m
                    spacing: Theme.spacing.s
                    KitFilledButton {
                        objectName: "filterReset"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        tonal: true
                        text: Texts.app.general.reset
                        onClicked: root.model.reset()
                    }
                    KitFilledButton {
                        objectName: "filterApply"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: Texts.app.general.apply
                        onClicked: {
                            root.applied(root.model)
                            root.close()
                        }
                    }
                }
            }
        }
    }
}
