#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The texts of the handstand questionnaire's explanations that take the edition's name, and the schedule
/// explanation, which reads the same in every language.
class BrisadeExplanationTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QString balanceStrengthMobilitySubtitle();
    Q_INVOKABLE static QString statusExplanation();
    Q_INVOKABLE static QString scheduleExplanation();
};

} // namespace movara
