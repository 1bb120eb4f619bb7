import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ContentCards
import Movara.AiAssistantPage

// A reference in an answer as the live card of its item, with edit and delete beside it once it is found
// and the signed-in user may change it.
Loader {
    id: root
    required property AIAssistantPageViewModel page
    required property string kind
    required property string referenceId

    objectName: "aiReference_" + root.kind
    sourceComponent: RowLayout {
        width: root.width
        spacing: 4
        ContentReferenceCard {
            id: card
            Layout.fillWidth: true
            kind: root.kind
            referenceId: root.referenceId
        }
        ColumnLayout {
            objectName: "aiReferenceActions"
            visible: card.model.state === ContentReferenceViewModel.Found && root.page.canChangeReference(card.model)
            spacing: 0
            ToolButton {
                objectName: "aiReferenceEdit"
                contentItem: MaterialIcon { name: "edit"; size: 20; color: Theme.primaryAccent }
                onClicked: root.page.editReference(root.kind, root.referenceId)
            }
            ToolButton {
                objectName: "aiReferenceDelete"
                contentItem: MaterialIcon { name: "delete"; size: 20; color: Theme.error }
                onClicked: root.page.deleteReference(root.kind, root.referenceId)
            }
        }
    }
}
