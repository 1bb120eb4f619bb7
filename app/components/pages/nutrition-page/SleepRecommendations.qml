import QtQuick
import Movara.Texts

// The nutrition program's advice on sleep.
RecommendationCard {
    objectName: "sleep"
    heading: Texts.nutrition.nutritionProgram.sections.sleep
    explanation: Texts.nutrition.nutritionProgram.sleep.explanation
}
