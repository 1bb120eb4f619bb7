#pragma once

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/answer-map.view.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara {

class QuestionnairePageActions;

/// The last page of the single-workout questionnaire: which inputs it shows for the answers as they stand
/// (the workout length, the supersets choice, the mobility and handstand lengths and the preview), and the
/// writes of the supersets choice and of the mobility length. Continue is the flow's next move.
class WorkoutOptionsPageState : public AnswerMapView {
    Q_OBJECT
    Q_MOC_INCLUDE("components/pages/questionnaire-page/questionnaire-page-actions.h")
    QML_ELEMENT
    Q_PROPERTY(movara::QuestionnairePageActions *actions READ actions WRITE setActions NOTIFY actionsChanged)
    Q_PROPERTY(bool showDurationOptions READ showDurationOptions NOTIFY changed)
    Q_PROPERTY(bool supersets READ supersets NOTIFY changed)
    Q_PROPERTY(bool showMobilitySlider READ showMobilitySlider NOTIFY changed)
    Q_PROPERTY(QStringList mobilityLabels READ mobilityLabels CONSTANT)
    /// The stored mobility length; -1 while none is stored, which the slider shows as its first option.
    Q_PROPERTY(int mobilityIndex READ mobilityIndex NOTIFY changed)
    Q_PROPERTY(bool showHandstandDuration READ showHandstandDuration NOTIFY changed)
    Q_PROPERTY(bool showDurationPreview READ showDurationPreview NOTIFY changed)
    /// The whole map as QML holds it, for the duration preview.
    Q_PROPERTY(QVariantMap answers READ answers NOTIFY changed)
public:
    explicit WorkoutOptionsPageState(QObject *parent = nullptr);

    QuestionnairePageActions *actions() const { return m_actions; }
    void setActions(QuestionnairePageActions *actions);
    bool showDurationOptions() const;
    bool supersets() const;
    bool showMobilitySlider() const;
    QStringList mobilityLabels() const { return m_mobilityLabels; }
    int mobilityIndex() const;
    bool showHandstandDuration() const;
    bool showDurationPreview() const;
    QVariantMap answers() const;

    Q_INVOKABLE void setSupersets(bool use);
    /// Stored only where the mobility part's map is there; the flow puts it there before its first page.
    Q_INVOKABLE void chooseMobilityLength(int index);
    Q_INVOKABLE void next() const;

signals:
    void actionsChanged();

private:
    QPointer<QuestionnairePageActions> m_actions;
    QStringList m_mobilityLabels;
};

} // namespace movara
