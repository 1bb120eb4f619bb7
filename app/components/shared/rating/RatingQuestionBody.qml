import QtQuick
import Movara.Shared

// Under the "Do you enjoy" title: why we ask, then a column of three answers of one width; each closes the
// dialog.
Column {
    id: root
    required property RatingQuestionViewModel model

    spacing: Theme.spacing.l
    Text {
        objectName: "ratingSubtitle"
        width: root.width
        text: root.model.subtitle
        font: Theme.bodyMedium.font
        color: Theme.bodyMedium.color
        wrapMode: Text.Wrap
    }
    Column {
        id: answers
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        spacing: Theme.spacing.s
        KitFilledButton {
            objectName: "ratingYes"
            width: answers.width
            iconName: "thumb_up"
            text: root.model.yesText
            onClicked: root.model.answer(RatingQuestionViewModel.Yes)
        }
        KitFilledButton {
            objectName: "ratingNo"
            width: answers.width
            iconName: "thumb_down"
            text: root.model.noText
            onClicked: root.model.answer(RatingQuestionViewModel.No)
        }
        KitFilledButton {
            objectName: "ratingLater"
            width: answers.width
            tonal: true
            text: root.model.laterText
            onClicked: root.model.answer(RatingQuestionViewModel.Later)
        }
    }
}
