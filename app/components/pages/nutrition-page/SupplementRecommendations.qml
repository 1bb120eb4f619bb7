import QtQuick
import Movara.Texts

// The nutrition program's advice on supplements.
RecommendationCard {
    objectName: "supplements"
    heading: Texts.nutrition.nutritionProgram.sections.supplements
    explanation: Texts.nutrition.nutritionProgram.supplements.explanation
}
