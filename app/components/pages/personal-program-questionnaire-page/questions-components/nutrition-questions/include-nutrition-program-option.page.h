#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"

#include <optional>

namespace movara {

/// Whether the program comes with a nutrition plan, stored as "nutrition.include" (0 yes, 1 no). A tap
/// stores the answer and moves on at once, without the answered event that only Continue raises. While the
/// body data give an index, the page shows it.
class IncludeNutritionProgramOptionPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY stateChanged)
    Q_PROPERTY(bool hasBmi READ hasBmi NOTIFY stateChanged)
    Q_PROPERTY(double bmi READ bmi NOTIFY stateChanged)
public:
    explicit IncludeNutritionProgramOptionPageState(QObject *parent = nullptr);

    int selectedIndex() const;
    bool hasBmi() const;
    double bmi() const;

    Q_INVOKABLE void choose(int index);

signals:
    void stateChanged();

private:
    std::optional<double> currentBmi() const;
};

} // namespace movara
