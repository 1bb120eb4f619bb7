import QtQuick
import QtQuick.Layouts
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// One banner: a wide picture shown at 21:9, chosen, uploaded and removed.
LandingEditorScaffold {
    id: root
    required property LandingBannerEditPageViewModel model

    objectName: "landingBannerEditPage"
    title: Texts.organization.landingEditor.banner.title
    onSaveClicked: root.model.save()

    Text {
        Layout.fillWidth: true
        text: Texts.organization.landingEditor.banner.hint
        font: Theme.bodySmall.font
        color: Theme.textAlpha
        wrapMode: Text.Wrap
    }
    ImagePreview {
        objectName: "bannerPreview"
        visible: root.model.imageUrl.length > 0
        source: root.model.imageUrl
        aspectRatio: 21 / 9
        onRemoveClicked: root.model.removeImage()
    }
    ChooseImageButton {
        uploading: root.model.frame.uploading
        onClicked: root.model.chooseImage()
    }
}
