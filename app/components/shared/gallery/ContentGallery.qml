import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// The developer's gallery of formatted text, help texts and attachments (tools/page-preview). Sample texts
// here are the developer's, not the product's.
Rectangle {
    id: root
    objectName: "contentGallery"

    readonly property string sampleMarkdown: "# Squat technique\nKeep your chest up and your weight over the midfoot.\n"
        + "## Cues\n- Brace before you descend\n- Knees track over the toes\n- Drive up through the whole foot\n"
        + "> Depth comes from mobility, not from forcing it.\n"
        + "| Week | Sets | Reps |\n|---|---|---|\n| 1 | 3 | 8 |\n| 2 | 4 | 6 |\n"
        + "Tasks:\n- [x] Warm up\n- [ ] Top set\n"
        + "Old cue: ~~sit back~~. More at https://movara.test/squat or [the guide](https://movara.test/guide).\n"
        + "***\n**Strong** and _light_ text, `code` too."

    readonly property KitGalleryViewModel model: KitGalleryViewModel {}

    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent
    Material.background: Theme.background00
    Material.foreground: Theme.text

    AttachmentModel { id: pdfUploaded; json: ({ fileType: "pdf", fileName: "Training plan.pdf", fileUrl: "https://cdn.movara.test/plan.pdf" }) }
    AttachmentModel { id: pdfPicked; json: ({ fileType: "pdf", fileName: "Notes.pdf" }); localPath: "/home/user/Notes.pdf" }
    AttachmentModel { id: imagePicked; json: ({ fileType: "image", fileName: "Progress.png" }); localPath: ":/assets/icons/movara-icon.png" }
    AttachmentModel { id: youtube; json: ({ fileType: "youtube", fileUrl: "https://www.youtube.com/watch?v=abc" }) }
    AttachmentModel { id: video; json: ({ fileType: "video", fileName: "Set 3.mp4" }) }
    AttachmentModel { id: uploading; json: ({ fileType: "zip", fileName: "archive.zip" }); isUploading: true }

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
                        title: "Text, help and attachments"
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
                    objectName: "contentColumns"
                    width: parent.width
                    wideColumns: 2

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        spacing: Theme.spacing.l

                        GallerySection {
                            Layout.fillWidth: true
                            title: "Markdown"
                            MyMarkdownText {
                                width: parent.width
                                text: root.sampleMarkdown
                                selectable: true
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        spacing: Theme.spacing.l

                        GallerySection {
                            Layout.fillWidth: true
                            title: "Markdown input"
                            MyMarkdownInputField {
                                width: parent.width
                                label: "Description"
                                hintText: "Enter program description..."
                                initialValue: "A **four-week** block"
                                actions: ["bold", "italic", "heading", "link", "list"]
                            }
                        }
                        GallerySection {
                            Layout.fillWidth: true
                            title: "Help"
                            HelpItem {
                                helpTitle: "Supersets"
                                helpText: "Exercises of a superset run back to back without rest."
                                Text { text: "Superset"; font: Theme.titleSmall.font; color: Theme.text }
                            }
                            SwitchHelpItemListTile {
                                width: parent.width
                                title: "Progressive overload"
                                subtitle: "Suggest heavier weights when sets get easy"
                                helpTitle: "Progressive overload"
                                helpText: "Weights go up in small steps."
                                value: true
                            }
                            CoachInstructionCard {
                                width: parent.width
                                instruction: "Pause two seconds at the bottom of every rep."
                            }
                            FaqItemsComponent {
                                objectName: "galleryFaq"
                                width: parent.width
                                openIndex: 0
                                faqItems: [
                                    { question: "How often should I train?", answer: "Three times a week.\nRest a day between sessions." },
                                    { question: "What if I miss a workout?", answer: "Carry on with the **next** one." }
                                ]
                            }
                        }
                        GallerySection {
                            Layout.fillWidth: true
                            title: "Attachments"
                            Flow {
                                width: parent.width
                                spacing: Theme.spacing.s
                                AttachmentThumbnail { width: 80; height: 80; attachment: pdfPicked; removable: true }
                                AttachmentThumbnail { width: 80; height: 80; attachment: imagePicked; removable: true }
                                AttachmentThumbnail { width: 80; height: 80; attachment: youtube }
                                AttachmentThumbnail { width: 80; height: 80; attachment: video }
                                AttachmentThumbnail { width: 80; height: 80; attachment: uploading; removable: true }
                                AttachmentThumbnail {
                                    objectName: "openFullscreen"
                                    width: 80; height: 80
                                    attachment: pdfUploaded
                                    onTapped: fullscreen.open()
                                }
                            }
                            Flow {
                                width: parent.width
                                spacing: Theme.spacing.s
                                GalleryButton { objectName: "openFullscreenButton"; text: "Full screen"; onClicked: fullscreen.open() }
                                GalleryButton { objectName: "annotate"; text: "Annotate a picture"; onClicked: root.model.annotatePicture() }
                                GalleryButton { objectName: "helpDialog"; text: "Help dialog"; onClicked: root.model.showHelpItemDialog() }
                            }
                            Text {
                                objectName: "lastAnswer"
                                text: root.model.lastAnswer
                                font: Theme.bodySmall.font
                                color: Theme.textAlpha
                            }
                        }
                    }
                }
            }
        }
    }

    DialogLayer {
        stack: root.model.dialogs
    }

    AttachmentFullscreenDialog {
        id: fullscreen
        attachment: pdfUploaded
        caption: "The plan for the next four weeks"
    }
}
