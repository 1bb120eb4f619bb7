import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PrescriptionEditor

// The field that applies one of the organisation's prescriptions, chosen in a searchable dialog, or a new one
// made on the prescription editor page.
Column {
    id: root
    objectName: "prescriptionSelector"
    required property PrescriptionSelectorViewModel model
    readonly property var texts: Texts.coaching.prescriptionEditor.selector

    spacing: Theme.spacing.xs
    bottomPadding: 8

    RowLayout {
        width: root.width
        MyInputLabels { Layout.fillWidth: true; label: root.texts.label }
        Button {
            objectName: "newPrescription"
            flat: true
            icon.source: ""
            contentItem: Row {
                spacing: Theme.spacing.xxs
                MaterialIcon { name: "add"; size: 16; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                Text { text: root.texts.newPrescription; color: Theme.primaryAccent; font: Theme.labelLarge.font }
            }
            onClicked: root.model.newPrescription()
        }
    }

    Rectangle {
        objectName: "selectorField"
        width: root.width
        height: 48
        radius: 16
        color: Theme.background10
        border.width: 1
        border.color: Theme.foreground
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spacing.m; rightMargin: Theme.spacing.s }
            Text {
                objectName: "selectorText"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: root.model.fieldText
                color: root.model.hasSelection && !root.model.loading ? Theme.text : Theme.hintText
                font: Theme.bodyMedium.font
            }
            BusyIndicator { visible: root.model.loading; running: visible; implicitWidth: 16; implicitHeight: 16 }
            MaterialIcon { visible: !root.model.loading; name: "arrow_drop_down"; size: Theme.sizes.iconMedium; color: Theme.hintText }
        }
        TapHandler { onTapped: root.model.openDialog() }
    }

    // The popup closes itself too (Escape, a click beside it), which would break a binding of its visibility.
    Connections {
        target: root.model
        function onDialogOpenChanged() { root.model.dialogOpen ? dialog.open() : dialog.close() }
    }

    KitPopup {
        id: dialog
        objectName: "prescriptionSearchDialog"
        parent: Overlay.overlay
        modal: true
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        width: parent ? parent.width * 0.8 : 400
        height: parent ? parent.height * 0.6 : 400
        padding: Theme.spacing.m
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: searchField.clear()
        onClosed: root.model.closeDialog()
        background: Rectangle { color: Theme.background05; radius: 16 }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacing.s
            RowLayout {
                Layout.fillWidth: true
                Text { Layout.fillWidth: true; text: root.texts.label; color: Theme.text; font: Theme.titleLarge.font }
                ToolButton {
                    objectName: "closeSearch"
                    contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
                    onClicked: root.model.closeDialog()
                }
            }
            TextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                placeholderText: root.texts.searchHint
                placeholderTextColor: Theme.hintText
                font: Theme.inputText.font
                color: Theme.text
                leftPadding: 40
                onTextEdited: root.model.search.setQuery(text)
                background: Rectangle { color: Theme.background05; radius: 10; border.width: 1; border.color: Theme.inputBorder }
                MaterialIcon { x: 10; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 20; color: Theme.hintText }
            }
            ListView {
                objectName: "searchResults"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: root.model.search
                header: Column {
                    width: ListView.view.width
                    ItemDelegate {
                        objectName: "noPrescriptionTile"
                        width: parent.width
                        contentItem: Column {
                            Text { text: root.texts.none; color: Theme.text; font: Theme.titleSmall.font }
                            Text { text: root.texts.noneSubtitle; color: Theme.textAlpha; font: Theme.bodySmall.font }
                        }
                        background: Rectangle { radius: 8; color: parent.hovered ? Theme.background10 : "transparent" }
                        onClicked: root.model.chooseNone()
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.inputBorder }
                }
                delegate: ItemDelegate {
                    required property int index
                    required property string title
                    required property string subtitle
                    objectName: "prescriptionTile_" + index
                    width: ListView.view.width
                    contentItem: Column {
                        Text { text: title; color: Theme.text; font: Theme.titleSmall.font }
                        Text { visible: subtitle !== ""; text: subtitle; color: Theme.textAlpha; font: Theme.bodySmall.font }
                    }
                    background: Rectangle { radius: 8; color: parent.hovered ? Theme.background10 : "transparent" }
                    onClicked: root.model.choose(index)
                }
                footer: Column {
                    objectName: "noResults"
                    visible: root.model.search.showNoResults
                    width: ListView.view.width
                    height: visible ? implicitHeight : 0
                    topPadding: Theme.spacing.l
                    spacing: Theme.spacing.xs
                    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "search_off"; size: 48; color: Theme.hintText }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.texts.noResults; color: Theme.hintText; font: Theme.titleSmall.font }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: root.texts.noResultsHint; color: Theme.hintText; font: Theme.bodySmall.font }
                }
            }
        }
    }
}
