import QtQuick
import Movara.Texts

// The nutrition program's advice on diets.
RecommendationCard {
    objectName: "diet"
    heading: Texts.nutrition.nutritionProgram.sections.diet
    explanation: Texts.nutrition.nutritionProgram.diet.explanation
}
