#pragma once

#include "components/pages/edit-prescription-page/prescription-texts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movara {

class ExerciseBehavior;

/// The small programming inputs of one behaviour (rep range and its metric, intensity and its metric, a
/// rep or time goal), as the ability and preset editors place them. Every change is written into the
/// behaviour at once and reported through onChanged, so that the owner can mark its configuration edited.
class ProgrammingInputsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The owner of the behaviour makes its inputs.")
    Q_PROPERTY(QString repRangeText READ repRangeText NOTIFY textsChanged)
    Q_PROPERTY(QString repRangeError READ repRangeError NOTIFY textsChanged)
    Q_PROPERTY(int repRangeMetricIndex READ repRangeMetricIndex NOTIFY changed)
    Q_PROPERTY(QStringList repRangeMetricLabels READ repRangeMetricLabels CONSTANT)
    Q_PROPERTY(QVariantList repRangeMetricItems READ repRangeMetricItems CONSTANT)
    Q_PROPERTY(QString intensityText READ intensityText NOTIFY textsChanged)
    Q_PROPERTY(QString intensityError READ intensityError NOTIFY textsChanged)
    Q_PROPERTY(int intensityMetricIndex READ intensityMetricIndex NOTIFY changed)
    Q_PROPERTY(QStringList intensityMetricLabels READ intensityMetricLabels CONSTANT)
    Q_PROPERTY(QVariantList intensityMetricItems READ intensityMetricItems CONSTANT)
    Q_PROPERTY(bool useRepGoal READ useRepGoal NOTIFY changed)
    Q_PROPERTY(bool useSecondsGoal READ useSecondsGoal NOTIFY changed)
    Q_PROPERTY(bool showAddGoalButtons READ showAddGoalButtons NOTIFY changed)
    Q_PROPERTY(QString goalText READ goalText NOTIFY changed)
public:
    /// The behaviour stays the owner's and outlives the inputs.
    ProgrammingInputsViewModel(ExerciseBehavior *behavior, std::function<void()> onChanged, QObject *parent = nullptr);

    QString repRangeText() const { return m_repRangeText; }
    QString repRangeError() const;
    int repRangeMetricIndex() const;
    QStringList repRangeMetricLabels() const;
    QVariantList repRangeMetricItems() const { return prescriptionTexts::metricItems(repRangeMetricLabels()); }
    QString intensityText() const { return m_intensityText; }
    QString intensityError() const;
    int intensityMetricIndex() const;
    QStringList intensityMetricLabels() const;
    QVariantList intensityMetricItems() const { return prescriptionTexts::metricItems(intensityMetricLabels()); }
    bool useRepGoal() const;
    bool useSecondsGoal() const;
    bool showAddGoalButtons() const { return !useRepGoal() && !useSecondsGoal(); }
    /// The goal as the goal fields show it, each time they are shown.
    QString goalText() const;

    Q_INVOKABLE void editRepRange(const QString &text);
    Q_INVOKABLE void chooseRepRangeMetric(int index);
    Q_INVOKABLE void editIntensity(const QString &text);
    Q_INVOKABLE void chooseIntensityMetric(int index);
    Q_INVOKABLE void addRepGoal();
    Q_INVOKABLE void addTimeGoal();
    Q_INVOKABLE void removeRepGoal();
    Q_INVOKABLE void removeTimeGoal();
    Q_INVOKABLE void editRepGoal(const QString &text);
    Q_INVOKABLE void editTimeGoal(const QString &text);

signals:
    void changed();
    void textsChanged();

private:
    void report();

    ExerciseBehavior *m_behavior;
    std::function<void()> m_onChanged;
    QString m_repRangeText;
    QString m_intensityText;
};

} // namespace movara
