#pragma once

#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace movara {

class DialogStack;

/// The body of the rep range and intensity dialog: its texts, read by PrescriptionExplanationBody.
class PrescriptionExplanationDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dialog's opener")
    Q_PROPERTY(QString repRangeLabel READ repRangeLabel CONSTANT)
    Q_PROPERTY(QString repRange READ repRange CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(bool hasIntensity READ hasIntensity CONSTANT)
    Q_PROPERTY(QString intensityLabel READ intensityLabel CONSTANT)
    Q_PROPERTY(QString intensity READ intensity CONSTANT)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)
public:
    explicit PrescriptionExplanationDialogModel(PrescriptionExplanation content, QObject *parent = nullptr)
        : QObject(parent), m_content(std::move(content))
    {
    }

    QString repRangeLabel() const { return text(m_content.repRangeLabel); }
    QString repRange() const { return text(m_content.repRange); }
    QString summary() const { return text(m_content.summary); }
    bool hasIntensity() const { return m_content.hasIntensity; }
    QString intensityLabel() const { return text(m_content.intensityLabel); }
    QString intensity() const { return text(m_content.intensity); }
    QString explanation() const { return text(m_content.explanation); }

private:
    static QString text(const std::string &value) { return QString::fromStdString(value); }
    PrescriptionExplanation m_content;
};

/// Shows the rep range and intensity dialog of a set of the exercise above the stack; its one button
/// closes it.
void openPrescriptionExplanation(DialogStack &stack, BaseExerciseRoutine &exercise, std::optional<int64_t> setIndex = {});
void openPrescriptionExplanation(DialogStack &stack, BaseExerciseWorkout &exercise, std::optional<int64_t> setIndex = {});

} // namespace movara
