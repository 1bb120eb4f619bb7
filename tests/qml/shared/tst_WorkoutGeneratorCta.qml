import QtQuick
import QtTest
import Movara.Shared
import Movara.Testing

// The generator card's wiring: the edition's texts reach the card, and its button reaches the model.
TestCase {
    id: testCase
    name: "WorkoutGeneratorCta"
    when: windowShown
    visible: true
    width: 600
    height: 400

    OnboardingFixture { id: fixture }

    Component {
        id: cardComponent
        WorkoutGeneratorCta { width: testCase.width }
    }

    function test_texts_data() {
        return [
            { tag: "TOLVERN", title: "Create Individual Mobility Session", button: "Generate Mobility Session" },
            { tag: "MOVARA", title: "Create Individual Workout", button: "Generate Individual Workout" },
        ]
    }

    function test_texts(row) {
        fixture.clear()
        const card = createTemporaryObject(cardComponent, testCase, { model: fixture.generatorCard(row.tag) })
        compare(findChild(card, "generatorTitle").text, row.title)
        verify(findChild(card, "generatorSubtitle").text.startsWith("Get a personalized standalone"))
        const button = findChild(card, "generatorButton")
        compare(button.text, row.button)
        mouseClick(button)
        compare(fixture.done, ["open generator"])
    }
}
