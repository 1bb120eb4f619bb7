import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The organisation's banner, logo, name, description and tags; Save uploads the picked pictures and
// stores the organisation, and the page stays open.
LandingEditorScaffold {
    id: root
    required property LandingBasicInfoEditPageViewModel model

    objectName: "landingBasicInfoEditPage"
    title: Texts.organization.landingEditor.basicInfo.title
    onSaveClicked: root.model.save()

    BasicInfoFields {
        Layout.fillWidth: true
        model: root.model
        onNameEdited: (text) => root.model.setName(text)
    }
}
