#pragma once

#include "components/pages/personal-program-questionnaire-page/questionnaire-explanation-info.page.h"

#include <QtQml/qqmlregistration.h>

namespace movara {

/// The first page of the workout generator: what the generator makes, and the terms consent as the first
/// page of a questionnaire asks for it. It answers no question, so a tap moves on without a page event.
class WorkoutGeneratorExplanationPageState : public QuestionnaireExplanationInfoPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString generatorTitle READ generatorTitle CONSTANT)
    Q_PROPERTY(QString generatorSubtitle READ generatorSubtitle CONSTANT)
public:
    explicit WorkoutGeneratorExplanationPageState(QObject *parent = nullptr);

    QString generatorTitle() const;
    QString generatorSubtitle() const;

    /// A tap anywhere on the page: moves on unless the consent is still missing.
    Q_INVOKABLE void moveOn();
};

} // namespace movara
