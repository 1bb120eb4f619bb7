import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The organisation's place alone; Save stores the organisation and the page stays open.
LandingEditorScaffold {
    id: root
    required property LandingLocationEditPageViewModel model

    objectName: "landingLocationEditPage"
    title: Texts.organization.landingEditor.location.title
    onSaveClicked: root.model.save()

    LocationGroup {
        Layout.fillWidth: true
        location: root.model.location
        previewHeight: (root.Window.window ? root.Window.window.height : root.height) * 0.5
    }
}
