#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "components/pages/personal-program-questionnaire-page/questionnaire-input.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/answer-map.view.h"
#include "models/json.h"

namespace movara {

class QuestionnaireAnswerMap;

/// The smaller schedule questions of the handstand and mobility questionnaires: weekdays only, whether to
/// choose the workout length, and the length on a slider. A set gives its slider's labels and, where it has
/// one, its warning under the slider. Nothing is stored until the user answers.
class SliderScheduleQuestionsState : public AnswerMapView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList weekdayLabels READ weekdayLabels CONSTANT)
    /// The weekday card is hidden while a weekly count was given.
    Q_PROPERTY(bool showWeekdays READ showWeekdays NOTIFY changed)
    Q_PROPERTY(QVariantList weekdayTiles READ weekdayTiles NOTIFY changed)
    Q_PROPERTY(int specifyDurationIndex READ specifyDurationIndex NOTIFY changed)
    Q_PROPERTY(bool showSlider READ showSlider NOTIFY changed)
    Q_PROPERTY(QStringList durationLabels READ durationLabels CONSTANT)
    /// The stored stop; -1 while none is stored, which the slider shows at its first stop.
    Q_PROPERTY(int durationIndex READ durationIndex NOTIFY changed)
    Q_PROPERTY(bool showLowVolumeWarning READ showLowVolumeWarning NOTIFY changed)
public:
    explicit SliderScheduleQuestionsState(QObject *parent = nullptr);

    QStringList weekdayLabels() const { return m_weekdayLabels; }
    bool showWeekdays() const;
    QVariantList weekdayTiles() const;
    int specifyDurationIndex() const;
    bool showSlider() const { return specifyDurationIndex() == 0; }
    virtual QStringList durationLabels() const = 0;
    int durationIndex() const;
    bool showLowVolumeWarning() const { return showSlider() && showsLowVolumeWarning(map()); }

    Q_INVOKABLE void tapWeekday(int day);
    Q_INVOKABLE void chooseSpecifyDuration(int choice);
    Q_INVOKABLE void moveSlider(int stop);

protected:
    virtual bool showsLowVolumeWarning(const Json &) const { return false; }

private:
    QStringList m_weekdayLabels;
};

/// A schedule page of the handstand and mobility questionnaires: answered once a weekly count is given in that
/// mode or a weekday is chosen.
class ScheduleDaysPageState : public QuestionnaireInputPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ScheduleDaysPageState(QObject *parent = nullptr);

protected:
    bool isAnswered() const override;
};

} // namespace movara
