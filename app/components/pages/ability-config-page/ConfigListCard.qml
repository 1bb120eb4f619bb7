import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// One card of a configuration list page: a category with its volume part, or an ability's settings card
// hosting the editors of the page's kind. The card's rounded box needs no clip of its content, unlike the
// section frames inside it: its inset keeps the content clear of the corners.
RoundedGround {
    id: root
    required property ConfigListCardViewModel card
    required property int kind
    readonly property bool phase: root.kind === AbilityConfigListViewModel.Phase
    readonly property bool combined: root.kind === AbilityConfigListViewModel.Combined
    readonly property bool program: root.kind === AbilityConfigListViewModel.Program
    // What a view handed another card keeps: a card only takes the place of one of the same sections, so
    // the bindings that read these alone stay as they are while the view's texts and editors change.
    readonly property bool category: root.card.isCategory
    readonly property bool noConfig: root.card.noConfig

    color: Theme.background10
    radius: 20
    // The page's ground, which the list shows between its cards.
    cornerColor: Theme.background00
    implicitHeight: body.implicitHeight + 2 * Theme.spacing.m

    CardColumn {
        id: body
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: parent.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.m
        narrowItems: [muscles]

        // Laid out only where it shows: a hidden text item still shapes its text.
        CardText {
            objectName: "noConfig"
            visible: root.noConfig
            text: root.noConfig ? Texts.program.abilityConfigList.noConfigFound : ""
            color: Theme.text
        }
        CardText {
            objectName: "cardTitle"
            visible: !root.noConfig
            text: root.card.title
            font: root.category ? Theme.titleLarge.font : Theme.titleMedium.font
            color: Theme.text
            wraps: true
        }
        // Shown by its own text, which tells only of a change: a view handed a card of the same description
        // reads the card once.
        CardText {
            id: description
            visible: description.text.length > 0
            text: root.card.description
            color: Theme.text
            opacity: 0.7
            wraps: true
        }
        // The lists are read from the figure that cards of the same muscles share: a view handed another card
        // of the same figure writes none of them again, and its drawings stay as they are. The close-up cards
        // and their muscle lists are drawn by the one item, as a detail view lays them out.
        AnatomyCardStrip {
            id: muscles
            objectName: "muscles"
            readonly property ConfigCardFigure figure: root.card.figure
            // Read once for the three that follow it: a view handed a card of the same size leaves them be.
            readonly property int figureSize: root.card.figureSize
            female: AnatomyDocuments.useFemaleAssets(undefined)
            visible: root.card.hasMuscles && !root.noConfig
            // One of the column's narrow parts, no wider than its cards: the item paints its whole area, and a
            // card's row of figures is mostly empty.
            wrap: true
            cardWidth: muscles.figureSize
            cardHeight: muscles.figureSize
            cardColor: Theme.background05
            // From the card's size rather than the strip's own: the strip tells of every change of its look
            // at once, so a radius read back from it would be bound in a loop.
            radius: muscles.figureSize * 0.2
            hideMuscleList: root.category
            listFont: Theme.bodySmall.font
            listColor: Theme.text
            primaryMuscleGroups: muscles.figure.primaryMuscleGroups
            secondaryMuscleGroups: muscles.figure.secondaryMuscleGroups
            primaryStretchedMuscleGroups: muscles.figure.primaryStretchedMuscleGroups
            secondaryStretchedMuscleGroups: muscles.figure.secondaryStretchedMuscleGroups
            dark: ThemeBrightnessOverride.theme.dark
            onTapped: {
                fullscreen.active = true
                fullscreen.item.show()
            }
            // The muscle lines as a screen reader reads them, made only once one reads. The repeater stands
            // beside what it makes and shows nothing: hidden, it is no part of the scene to draw or take away.
            Repeater {
                visible: false
                model: muscles.screenReaderActive ? muscles.placedMuscles : []
                delegate: Item {
                    required property var modelData
                    x: modelData.box.x
                    y: modelData.box.y
                    width: modelData.box.width
                    height: modelData.box.height
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.text
                }
            }
            // The full-screen figures, made on the first tap only: a list of many cards holds none. Hidden until
            // then, it is no part of the scene.
            Loader {
                id: fullscreen
                active: false
                visible: active
                sourceComponent: FullscreenAnatomyOpener {
                    female: muscles.female
                    primaryMuscleGroups: muscles.figure.primaryMuscleGroups
                    secondaryMuscleGroups: muscles.figure.secondaryMuscleGroups
                    primaryStretchedMuscleGroups: muscles.figure.primaryStretchedMuscleGroups
                    secondaryStretchedMuscleGroups: muscles.figure.secondaryStretchedMuscleGroups
                }
            }
        }

        // Category: the lines of the page's kind, the phase page's slider, the program page's selectors.
        Repeater {
            visible: false
            model: root.category ? root.card.lines : []
            delegate: CardText {
                required property string modelData
                text: modelData
                font: root.combined ? Theme.bodySmall.font : Theme.bodyMedium.font
                color: Theme.text
                opacity: root.combined ? 0.5 : 1
            }
        }
        // Only the phase page's categories have a slider.
        Loader {
            active: root.category && root.card.hasSlider
            visible: active
            sourceComponent: RowLayout {
                Slider {
                    objectName: "categorySlider"
                    Layout.fillWidth: true
                    from: 0
                    to: root.card.sliderMaximum
                    stepSize: root.card.sliderStep
                    snapMode: Slider.SnapAlways
                    enabled: root.card.sliderMaximum > 0
                    value: root.card.sliderValue
                    onPressedChanged: pressed ? root.card.beginDrag() : root.card.endDrag()
                    onMoved: root.card.drag(value)
                }
                CardText { objectName: "categorySliderLabel"; text: root.card.sliderLabel; color: Theme.text }
            }
        }
        // The program page's sections are counted rather than listed: a view handed another card of the
        // same sections keeps them and shows that card's editors in them. Each stands on a ground of its own.
        SectionGroundsColumn {
            objectName: "categoryVolumes"
            visible: root.category && root.program && root.card.volumes.length > 0
            groundColor: Theme.foreground
            cornerColor: root.color
            radius: 20
            spacing: Theme.spacing.m
            groundPerSection: true
            SectionGroup {
                models: root.category && root.program ? root.card.volumes : []
                delegate: CollapsibleVolumeSelector {}
            }
        }
        CardText {
            visible: root.category && !root.noConfig
            text: root.category ? root.card.countText : ""
            color: Theme.text
            opacity: 0.7
            wraps: true
        }

        // An ability's editors, in the make-up of the page's kind: one loader told which, rather than one
        // per kind that every card makes and evaluates.
        Loader {
            active: !root.category && !(root.combined && root.noConfig)
            visible: active
            sourceComponent: root.phase ? phaseAbility : root.combined ? combinedAbility : programAbility
        }
    }

    // Phase page's ability.
    Component {
        id: phaseAbility
        ColumnLayout {
            spacing: Theme.spacing.m
            Loader {
                Layout.fillWidth: true
                active: root.card.inclusion !== null
                visible: active
                sourceComponent: InclusionStatus { model: root.card.inclusion }
            }
            WeeklyVolumeSection { Layout.fillWidth: true; model: root.card.volume }
            ConfigCardFrame {
                objectName: "prescriptionCard"
                visible: root.card.prescription !== null
                Layout.fillWidth: true
                color: Theme.foreground
                implicitHeight: prescriptionBody.implicitHeight + 2 * Theme.spacing.s
                ColumnLayout {
                    id: prescriptionBody
                    x: Theme.spacing.s
                    y: Theme.spacing.s
                    width: parent.width - 2 * Theme.spacing.s
                    RowLayout {
                        objectName: "prescriptionHeader"
                        Layout.fillWidth: true
                        CardText {
                            Layout.fillWidth: true
                            text: Texts.program.programAbilityComponent.configurePrescription
                            font: Theme.titleSmall.font
                            color: Theme.text
                        }
                        HelpItemButton {
                            title: Texts.program.programAbilityComponent.configurePrescription
                            helpText: Texts.program.programAbilityComponent.configurePrescriptionHelpMessage
                        }
                        MaterialIcon { name: root.card.expanded ? "expand_less" : "expand_more"; color: Theme.text }
                        TapHandler { onTapped: root.card.toggleExpanded() }
                    }
                    Loader {
                        Layout.fillWidth: true
                        active: root.card.expanded && root.card.prescription !== null
                        visible: active
                        sourceComponent: AbilityPrescriptionConfig { model: root.card.prescription }
                    }
                }
            }
            AbilityExerciseSelection { Layout.fillWidth: true; model: root.card.selection }
        }
    }

    // Combined page's ability.
    Component {
        id: combinedAbility
        ColumnLayout {
            spacing: 16
            InclusionStatus { Layout.fillWidth: true; model: root.card.inclusion }
            AbilityExerciseConfig { Layout.fillWidth: true; model: root.card.selection }
            ColumnLayout {
                objectName: "volumeBlock"
                Layout.fillWidth: true
                enabled: !root.card.excluded
                opacity: enabled ? 1 : 0.4
                CardText {
                    text: Texts.program.abilityConfigPage.customizeVolumeTitle
                    font: Theme.titleSmall.font
                    color: Theme.text
                }
                CardText {
                    Layout.fillWidth: true
                    text: Texts.program.abilityConfigPage.customizeVolumeDescription
                    color: Theme.text
                    opacity: 0.5
                    wraps: true
                }
                CombinedVolumeSelection { Layout.fillWidth: true; sliders: root.card.volumes }
            }
            CardText {
                text: Texts.program.abilityConfigPage.customizePrescriptionTitle
                font: Theme.titleSmall.font
                color: Theme.text
            }
            CardText {
                Layout.fillWidth: true
                text: Texts.program.abilityConfigPage.customizePrescriptionDescription
                color: Theme.text
                opacity: 0.5
                wraps: true
            }
            CombinedPrescriptionSelection { Layout.fillWidth: true; editors: root.card.prescriptions }
        }
    }

    // Program page's ability: one entry per phase key for the volume and the prescription, each kind of
    // section on a ground of its own. The column stacks them at once: the list sizes its rows from the
    // card's height as the card is made.
    Component {
        id: programAbility
        SectionGroundsColumn {
            objectName: "programSections"
            groundColor: Theme.foreground
            cornerColor: root.color
            radius: 20
            spacing: Theme.spacing.m
            SectionGroup {
                models: root.card.volumes
                delegate: CollapsibleVolumeSelector { objectName: "volumeSelector" }
            }
            SectionGroup {
                models: root.card.prescriptions
                delegate: CollapsiblePrescriptionConfig { objectName: "abilityPrescription" }
            }
            SectionGroup {
                models: root.card.exerciseSelections
                delegate: CollapsibleExerciseSelection { objectName: "exerciseSelection" }
            }
        }
    }
}
