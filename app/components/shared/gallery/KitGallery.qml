import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The developer's gallery of the interface kit (tools/page-preview): every kit element with sample values,
// in the brightness of the switch at the top. Sample texts here are the developer's, not the product's.
Rectangle {
    id: root
    objectName: "kitGallery"

    readonly property KitGalleryViewModel model: KitGalleryViewModel {}

    // The values the sample inputs edit; each input is controlled, as on a real page.
    property string name: "Morning mobility"
    property string notes: ""
    property var workoutType: "CIRCUIT"
    property int splitIndex: 1
    property int timeFrameIndex: 0
    property var rest: 90
    property var setRest: -1
    property var goal: undefined
    property int cardTaps: 0

    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    Material.primary: Theme.primaryAccent
    Material.background: Theme.background00
    Material.foreground: Theme.text

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        ResponsiveContainer {
            width: scroller.availableWidth

            Column {
                spacing: Theme.spacing.xl
                bottomPadding: Theme.spacing.xxl

                RowLayout {
                    width: parent.width
                    PageTitle {
                        Layout.fillWidth: true
                        title: "Interface kit"
                        subtitle: "Movara.Shared"
                    }
                    MyToggleButtonInput {
                        objectName: "brightness"
                        Layout.alignment: Qt.AlignBottom
                        showLabel: false
                        options: ["Light", "Dark"]
                        selectedIndex: Theme.dark ? 1 : 0
                        onEdited: index => Theme.dark = index === 1
                    }
                }

                GalleryColumns {
                    objectName: "kitColumnsTop"
                    width: parent.width

                  ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing.l

                    GallerySection {
                        title: "Headings"
                        Heading1 { width: parent.width; text: "Heading 1" }
                        Heading2 { width: parent.width; text: "Heading 2 in the accent colour"; color: Theme.primaryText }
                        Heading3 { width: parent.width; text: "Heading 3 is cut at the end when it does not fit the width of its column" }
                        DividerHeading { width: parent.width; text: "Warm-up"; leftPadding: 0; rightPadding: 0 }
                        DividerHeading {
                            width: parent.width
                            text: "Main sets"
                            centered: true
                            helpTitle: "Main sets"
                            helpText: "The sets that count towards your progression."
                            leftPadding: 0
                            rightPadding: 0
                        }
                        PageTitle { width: parent.width; title: "Handstand Foundations"; isPreview: true; leftPadding: 0; topPadding: 0 }
                    }
                    GallerySection {
                        title: "Responsive layout"
                        Text {
                            width: parent.width
                            text: "Window " + root.width + " px: "
                                  + (Responsive.isExtremeVerySmallScreen(root.width) ? "extreme very small"
                                     : Responsive.isExtremeSmallScreen(root.width) ? "extreme small"
                                     : Responsive.isSmallScreen(root.width) ? "small"
                                     : Responsive.isMediumScreen(root.width) ? "medium" : "large")
                                  + "; content column " + Responsive.contentWidth(root.width, false) + " px"
                            font: Theme.bodyMedium.font
                            color: Theme.bodyMedium.color
                            wrapMode: Text.Wrap
                        }
                        Text {
                            width: parent.width
                            text: "This section is in a width-constrained column: " + ResponsiveContainerState.widthConstrained
                            font: Theme.bodyMedium.font
                            color: Theme.bodyMedium.color
                            wrapMode: Text.Wrap
                        }
                    }
                  }
                  ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing.l

                    GallerySection {
                        title: "Form inputs"
                        MyTextFormFieldWithLabel {
                            width: parent.width
                            label: "Routine name"
                            sublabel: "Shown to your clients"
                            hintText: "Name"
                            text: root.name
                            errorText: root.name.length === 0 ? "Please enter a name" : ""
                            onEdited: text => root.name = text
                        }
                        MyTextFormFieldWithLabel {
                            width: parent.width
                            label: "Notes"
                            hintText: "Anything your clients should know"
                            text: root.notes
                            onEdited: text => root.notes = text
                        }
                        MyDropdownButtonFormField {
                            width: parent.width
                            label: "Workout type"
                            value: root.workoutType
                            items: [{ label: "Sets and reps", value: "SETS_AND_REPS" }, { label: "Circuit", value: "CIRCUIT" },
                                    { label: "Cardio", value: "CARDIO" }, { label: "Follow along", value: "FOLLOW_ALONG" }]
                            onEdited: value => root.workoutType = value
                        }
                        MyToggleButtonInput {
                            width: parent.width
                            label: "Split"
                            options: ["Full body", "Upper / lower", "Push / pull"]
                            stretch: true
                            selectedIndex: root.splitIndex
                            onEdited: index => root.splitIndex = index
                        }
                        MyCheckboxFormField {
                            width: parent.width
                            label: "Tutorial video"
                            helpTitle: Texts.app.mediaUpload.tutorialVideo.explanation.title
                            helpText: Texts.app.mediaUpload.tutorialVideo.explanation.message
                        }
                        RowLayout {
                            width: parent.width
                            spacing: Theme.spacing.l
                            DurationInputField {
                                Layout.fillWidth: true
                                label: "Rest between sets"
                                value: root.rest
                                allowInfinity: true
                                onEdited: value => root.rest = value
                            }
                            DurationInputField {
                                Layout.preferredWidth: 120
                                Layout.alignment: Qt.AlignBottom
                                label: ""
                                compact: true
                                allowInfinity: true
                                value: root.setRest
                                onEdited: value => root.setRest = value
                            }
                        }
                        RowLayout {
                            width: parent.width
                            spacing: Theme.spacing.l
                            DurationInputField {
                                Layout.fillWidth: true
                                label: "Time goal"
                                value: root.goal
                                onEdited: value => root.goal = value
                            }
                            TimeFrameDropdown {
                                Layout.preferredWidth: 150
                                Layout.alignment: Qt.AlignBottom
                                options: [Texts.statistics.timeFrames.k7Days, Texts.statistics.timeFrames.k1Month,
                                          Texts.statistics.timeFrames.k3Months, Texts.statistics.timeFrames.k6Months,
                                          Texts.statistics.timeFrames.k1Year, Texts.statistics.timeFrames.All]
                                selectedIndex: root.timeFrameIndex
                                onChosen: index => root.timeFrameIndex = index
                            }
                        }
                    }
                  }
                  ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing.l

                    GallerySection {
                        title: "Dialogs"
                        Flow {
                            width: parent.width
                            spacing: Theme.spacing.s
                            GalleryButton { objectName: "errorDialog"; text: "Error"; onClicked: root.model.showErrorDialog() }
                            GalleryButton { objectName: "alertDialog"; text: "Alert"; onClicked: root.model.showAlertDialog() }
                            GalleryButton { objectName: "confirmDialog"; text: "Confirm"; onClicked: root.model.showConfirmDialog() }
                            GalleryButton { objectName: "unsavedChangesDialog"; text: "Unsaved changes"; onClicked: root.model.showUnsavedChangesDialog() }
                            GalleryButton { objectName: "notSignedInDialog"; text: "Not signed in"; onClicked: root.model.showNotSignedInDialog() }
                            GalleryButton { objectName: "unimplementedDialog"; text: "Work in progress"; onClicked: root.model.showUnimplementedDialog() }
                            GalleryButton { objectName: "startProgramFirstDialog"; text: "Start program first"; onClicked: root.model.showStartProgramFirstDialog() }
                            GalleryButton { objectName: "exerciseNote"; text: "Coach note"; onClicked: root.model.showExerciseNote() }
                            GalleryButton { objectName: "termsDialog"; text: "Sign-up terms"; onClicked: root.model.showTosAndEmailPermissionDialog() }
                            GalleryButton { objectName: "choicesDialog"; text: "Check box choices"; onClicked: root.model.showChoicesDialog() }
                            GalleryButton { objectName: "spinnerDialog"; text: "Spinner (2 s)"; onClicked: root.model.showSpinnerWhile(2000) }
                            GalleryButton { objectName: "uploadProgressDialog"; text: "Upload progress"; onClicked: root.model.showUploadProgressWhile(300) }
                            GalleryButton { objectName: "setInputDialogButton"; text: "Set dialog"; onClicked: root.model.showSetInputDialog() }
                            GalleryButton { objectName: "pageConfirmDialog"; text: "Confirm (page-built)"; onClicked: pageConfirm.open() }
                        }
                        Text {
                            objectName: "lastAnswer"
                            width: parent.width
                            text: "Answer: " + (root.model.lastAnswer.length > 0 ? root.model.lastAnswer : "–")
                            font: Theme.bodySmall.font
                            color: Theme.bodySmall.color
                        }
                    }
                    GallerySection {
                        title: "Messages and empty state"
                        Flow {
                            width: parent.width
                            spacing: Theme.spacing.s
                            GalleryButton { objectName: "successSnackbar"; text: "Success"; onClicked: root.model.showSuccessSnackbar() }
                            GalleryButton { objectName: "errorSnackbar"; text: "Error"; onClicked: root.model.showErrorSnackbar() }
                            GalleryButton { objectName: "noConnection"; text: "No connection"; onClicked: root.model.showNoConnectionMessage() }
                        }
                        SuccessSnackbar { width: parent.width; message: "Workout saved" }
                        ErrorSnackbar { width: parent.width; message: Texts.app.general.noInternetConnection }
                        EmptyStateWidget {
                            width: parent.width
                            iconName: "inbox"
                            message: "No routines yet"
                            action: Component { GalleryButton { text: "Create routine" } }
                        }
                    }
                  }
                }

                GalleryColumns {
                    objectName: "kitColumnsBottom"
                    width: parent.width

                  ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing.l

                    GallerySection {
                        title: "Cards"
                        MyCard {
                            objectName: "sampleCard"
                            width: parent.width
                            implicitHeight: cardText.implicitHeight + 2 * Theme.spacing.l
                            tappable: true
                            onTapped: root.cardTaps += 1
                            Text {
                                id: cardText
                                x: Theme.spacing.l
                                y: Theme.spacing.l
                                width: parent.width - 2 * Theme.spacing.l
                                text: "A tappable card, tapped " + root.cardTaps + " times"
                                font: Theme.bodyMedium.font
                                color: Theme.bodyMedium.color
                                wrapMode: Text.Wrap
                            }
                        }
                        MyCard {
                            width: parent.width
                            implicitHeight: 56
                            borderWidth: 1
                            borderColor: Theme.primaryAccent
                            borderRadius: ({ topLeft: 20, topRight: 4, bottomLeft: 4, bottomRight: 20 })
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Qt.alpha(Theme.primaryAccent, 0.25) }
                                GradientStop { position: 1; color: "transparent" }
                            }
                            Text {
                                anchors.centerIn: parent
                                text: "Own corners, outline and gradient"
                                font: Theme.bodyMedium.font
                                color: Theme.bodyMedium.color
                            }
                        }
                        ActionInfoCard {
                            width: parent.width
                            title: "Routines missing"
                            description: "Two routines of this program were removed. Add new ones or restore them."
                            primaryAction: Component { GalleryButton { text: "Add" } }
                            secondaryAction: Component { GalleryButton { text: "Restore" } }
                        }
                        ActionInfoCard {
                            width: parent.width
                            bottomActions: true
                            outlineColor: Theme.primaryAccent
                            title: "Schedule differs"
                            description: "Your schedule no longer matches the program."
                            primaryAction: Component { GalleryButton { text: "Update" } }
                            secondaryAction: Component { GalleryButton { text: "Keep" } }
                        }
                        ActionInfoCard {
                            width: parent.width
                            compact: true
                            description: "Workouts were reordered by hand."
                            primaryAction: Component { GalleryButton { text: "Reset" } }
                        }
                        InfoCardWithIcon {
                            width: parent.width
                            text: "Hints wrap under their icon when they need a second line, as this one does in a narrow column."
                        }
                        InfoItemCard {
                            width: parent.width
                            item: KitRules.infoItemView({
                                title: "Hollow body hold",
                                body: "Press the lower back into the floor and keep the **arms by the ears**.",
                                faqs: [{ question: "How long?", answer: "Three sets of 20 to 30 seconds." }]
                            })
                            MaterialIcon { name: "link"; size: Theme.sizes.iconMedium; color: Theme.primaryText }
                        }
                    }
                  }
                  ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing.l

                    GallerySection {
                        title: "Buttons and badges"
                        CtaButtonNew { width: parent.width; label: "Start workout" }
                        CtaButtonNew { width: parent.width; label: "Save all recordings"; tonal: true; backgroundColor: Theme.secondaryAccent }
                        Flow {
                            width: parent.width
                            spacing: Theme.spacing.s
                            ResponsiveFilledButton {
                                icon: "add"
                                label: "New Exercise"
                                availableWidth: 800
                                menuItems: [ ResponsiveButtonMenuItem { icon: "star"; label: "AI Bulk Creation" } ]
                            }
                            ResponsiveFilledButton { icon: "add"; label: "New Lecture"; availableWidth: 800 }
                            ResponsiveFilledButton {
                                icon: "add"
                                label: "Narrow"
                                availableWidth: 400
                                menuItems: [ ResponsiveButtonMenuItem { icon: "star"; label: "AI Bulk Creation" } ]
                            }
                        }
                        Row {
                            spacing: Theme.spacing.s
                            Repeater {
                                model: 7
                                DayCircle {
                                    required property int index
                                    label: "MTWTFSS"[index]
                                    size: 26
                                    fontSize: 12
                                    showCheck: true
                                    isFilled: index < 3
                                    isToday: index === 3
                                    isSelected: index === 1 || index === 4
                                    isOutsideRange: index === 6
                                }
                            }
                        }
                        Row {
                            spacing: Theme.spacing.s
                            Repeater {
                                model: 5
                                DayCircle {
                                    required property int index
                                    label: String(index + 11)
                                    isFilled: index === 0 || index === 2
                                    isToday: index === 3
                                    isSelected: index === 2
                                }
                            }
                        }
                        RoundedRect {
                            width: parent.width
                            height: 56
                            tappable: true
                            Text { text: "Rounded tile"; font: Theme.bodyMedium.font; color: Theme.text }
                        }
                        WorkInProgressBadge { width: parent.width }
                    }
                  }
                  ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing.l

                    GallerySection {
                        title: "Media"
                        Grid {
                            width: parent.width
                            columns: 2
                            spacing: Theme.spacing.s
                            MediaItem {
                                width: (parent.width - Theme.spacing.s) / 2
                                height: width * 9 / 16
                                type: "image"
                                url: ""
                            }
                            MediaItem {
                                width: (parent.width - Theme.spacing.s) / 2
                                height: width * 9 / 16
                                type: "video"
                                url: "https://example.org/preview.mp4"
                                videoPlaceholderOnly: true
                            }
                            MediaItem {
                                width: (parent.width - Theme.spacing.s) / 2
                                height: width * 9 / 16
                                type: "youtube"
                                url: "https://www.youtube.com/watch?v=dQw4w9WgXcQ"
                            }
                            VideoPlayerLoadingThumbnail { width: (parent.width - Theme.spacing.s) / 2 }
                            VideoMessageView {
                                width: (parent.width - Theme.spacing.s) / 2
                                message: "Failed to load."
                                actionText: "Try again"
                            }
                            VideoMessageView {
                                width: (parent.width - Theme.spacing.s) / 2
                                busy: true
                                iconName: ""
                                dim: 0.7
                                message: "Video is processing..."
                                showAction: false
                            }
                        }
                        InfoTextWithIcon {
                            width: parent.width
                            text: "A YouTube item opens the watch page in the browser; list previews show a play symbol."
                        }
                    }
                    GallerySection {
                        title: "Single file input"
                        SingleFileInput {
                            width: parent.width
                            model: SingleFileInputViewModel { allowVideo: true; allowYoutube: true; showTutorialToggle: true }
                        }
                        SingleFileInput {
                            objectName: "gallerySingleFileWithYoutube"
                            width: parent.width
                            model: SingleFileInputViewModel {
                                allowVideo: true
                                allowYoutube: true
                                showTutorialToggle: true
                                Component.onCompleted: submitYoutubeUrl("https://youtu.be/dQw4w9WgXcQ")
                            }
                        }
                    }
                  }
                }
            }
        }
    }

    ConfirmDialog {
        id: pageConfirm
        title: "Archive client?"
        descriptionText: "The client keeps their history and can be restored later."
        onCancelClicked: pageConfirm.close()
        onConfirmClicked: pageConfirm.close()
    }

    DialogLayer {
        stack: root.model.dialogs
    }

    SnackbarLayer {
        host: root.model.snackbars
    }
}
