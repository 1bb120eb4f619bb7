import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The client's allowance of set-review submissions: how many were used, and the allowance to store.
KitPageDialog {
    id: root
    property string usedText
    property string allowedText

    signal save(string text)

    objectName: "reviewSubmissionsDialog"
    title: Texts.coaching.clientPage.reviewSubmissions
    width: 360
    onOpened: field.text = root.allowedText
    onAccepted: root.save(field.text)

    Column {
        width: parent.width
        spacing: 12
        Text { objectName: "usedReviews"; text: root.usedText; font: Theme.bodyMedium.font; color: Theme.text }
        TextField {
            id: field
            objectName: "allowedField"
            width: parent.width
            placeholderText: Texts.coaching.clientPage.allowedSubmissions
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: Texts.coaching.clientPage.allowedHint
            font: Theme.bodySmall.font
            color: Theme.textAlpha
        }
    }
    footer: DialogButtonBox {
        Button {
            objectName: "reviewCancel"
            flat: true
            text: Texts.coaching.clientPage.cancel
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "reviewSave"
            flat: true
            text: Texts.coaching.clientPage.save
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
