#pragma once

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class ProgramAbility;
class ProgramAbilityCategory;
class Texts;

/// The weekly volume of one phase key of a program's ability (Ability) or of a whole category (Category),
/// behind a collapsible header. A category shares its new total out to its abilities when a drag ends.
class ProgramVolumeSelectorViewModel : public CollapsibleEditorViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program ability or category card makes its selectors.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY changed)
    Q_PROPERTY(double maximum READ maximum NOTIFY changed)
    /// 0 for a slider without steps.
    Q_PROPERTY(int divisions READ divisions NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(QString valueLabel READ valueLabel NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool showNoExercises READ showNoExercises NOTIFY changed)
    Q_PROPERTY(QString warningText READ warningText NOTIFY changed)
public:
    /// The records stay the host's; phaseDays is 0 when the key names no phase.
    ProgramVolumeSelectorViewModel(ProgramAbility *ability, std::string variantKey, QString title, int64_t phaseDays,
                                   bool initiallyExpanded, std::function<void()> onChanged, Texts &texts,
                                   QObject *parent = nullptr);
    ProgramVolumeSelectorViewModel(ProgramAbilityCategory *category, std::string variantKey, QString title,
                                   bool initiallyExpanded, std::function<void()> onChanged, Texts &texts,
                                   QObject *parent = nullptr);

    QString title() const { return m_title; }
    QString headerText() const;
    QString volumeText() const;
    double maximum() const;
    int divisions() const;
    double value() const;
    QString valueLabel() const;
    bool enabled() const;
    bool showNoExercises() const;
    QString warningText() const;

    /// The ability's slider writes on every move; the category's only remembers the position.
    Q_INVOKABLE void move(double position);
    Q_INVOKABLE void startDrag();
    Q_INVOKABLE void endDrag(double position);

private:
    double shownVolume() const;

    ProgramAbility *m_ability = nullptr;
    ProgramAbilityCategory *m_category = nullptr;
    std::string m_key;
    QString m_title;
    int64_t m_phaseDays = 0;
    std::function<void()> m_onChanged;
    Texts &m_texts;
    std::optional<double> m_dragValue;
};

} // namespace movara
