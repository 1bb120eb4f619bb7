import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The assessment form offered to visitors; Save stores the choice and the page stays open.
LandingEditorScaffold {
    id: root
    required property LandingCtaEditPageViewModel model
    readonly property var texts: Texts.organization.landingEditor.cta

    objectName: "landingCtaEditPage"
    title: root.texts.title
    onSaveClicked: root.model.save()

    Text {
        Layout.fillWidth: true
        text: root.texts.formHeading
        font: Theme.titleMedium.font
        color: Theme.text
    }
    Text {
        Layout.fillWidth: true
        text: root.texts.explanation
        font: Theme.bodySmall.font
        color: Theme.text
        wrapMode: Text.Wrap
    }
    FormChoiceControls {
        Layout.fillWidth: true
        choice: root.model.choice
    }
}
