import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.Organization

// The address dialog of the map settings: its own search; a tapped hit becomes the form's address and
// coordinates (saved only with "Save Settings") and closes the dialog.
KitPageDialog {
    id: root
    required property CoachingMapPageViewModel model
    readonly property var texts: Texts.organization.map
    readonly property AddressSearch search: root.model.dialogSearch

    objectName: "addressSearchDialog"
    title: root.texts.dialogTitle
    width: 400
    standardButtons: Dialog.NoButton
    onAboutToShow: root.model.openAddressDialog()
    onOpened: field.forceActiveFocus()
    onClosed: root.model.closeAddressDialog()

    Connections {
        target: root.model
        function onAddressDialogDone() { root.close(); }
    }

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing.m
        TextField {
            id: field
            objectName: "addressDialogField"
            Layout.fillWidth: true
            text: root.search ? root.search.text : ""
            placeholderText: root.texts.dialogHint
            leftPadding: 36
            onTextEdited: if (root.search) root.search.setText(field.text)
            MaterialIcon { anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } name: "search"; size: 20; color: Theme.textAlpha }
            BusyIndicator {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 20
                height: 20
                padding: 0
                visible: root.search !== null && root.search.searching
                running: visible
            }
        }
        ListView {
            id: hits
            objectName: "addressDialogHits"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(250, contentHeight)
            visible: root.search !== null && root.search.hitCount > 0
            clip: true
            model: root.search ? root.search.hits : null
            delegate: ItemDelegate {
                required property int index
                required property string displayName
                required property string iconName
                objectName: "addressDialogHit" + index
                width: hits.width
                contentItem: RowLayout {
                    spacing: 8
                    MaterialIcon { name: iconName; size: 20; color: Theme.primaryAccent }
                    Text {
                        Layout.fillWidth: true
                        text: displayName
                        font: Theme.bodySmall.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                onClicked: root.model.chooseDialogHit(index)
            }
        }
        Text {
            objectName: "addressDialogStatus"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.model.dialogStatus
            font: Theme.bodySmall.font
            color: Theme.textAlpha
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "addressDialogCancel"
            Layout.alignment: Qt.AlignRight
            flat: true
            text: root.texts.cancel
            onClicked: root.close()
        }
    }
}
