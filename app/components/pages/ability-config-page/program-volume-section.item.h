#pragma once

#include "components/pages/ability-config-page/collapsible-section.item.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class ProgramVolumeSelectorViewModel;

/// The weekly volume section of a program card: what its header, slider and notices show of the selector.
class ProgramVolumeSection : public CollapsibleSection {
    Q_OBJECT
    QML_ELEMENT
    /// The section's editor as the selector it is.
    Q_PROPERTY(movara::ProgramVolumeSelectorViewModel *selector READ selector NOTIFY modelChanged)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY volumeTextChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString valueLabel READ valueLabel NOTIFY valueChanged)
    Q_PROPERTY(double maximum READ maximum NOTIFY rangeChanged)
    Q_PROPERTY(int divisions READ divisions NOTIFY rangeChanged)
    /// Whether the slider takes drags (the selector's `enabled`).
    Q_PROPERTY(bool slides READ slides NOTIFY rangeChanged)
    Q_PROPERTY(bool showsNoExercises READ showsNoExercises NOTIFY noticesChanged)
    Q_PROPERTY(QString warningText READ warningText NOTIFY noticesChanged)
public:
    using CollapsibleSection::CollapsibleSection;

    ProgramVolumeSelectorViewModel *selector() const;

    QString volumeText() const { return m_volumeText; }
    double value() const { return m_value; }
    QString valueLabel() const { return m_valueLabel; }
    double maximum() const { return m_maximum; }
    int divisions() const { return m_divisions; }
    bool slides() const { return m_slides; }
    bool showsNoExercises() const { return m_showsNoExercises; }
    QString warningText() const { return m_warningText; }

signals:
    void volumeTextChanged();
    void valueChanged();
    void rangeChanged();
    void noticesChanged();

protected:
    void readEditor() override;

private:
    QString m_volumeText;
    double m_value = 0;
    QString m_valueLabel;
    double m_maximum = 0;
    int m_divisions = 0;
    bool m_slides = false;
    bool m_showsNoExercises = false;
    QString m_warningText;
};

} // namespace movara
