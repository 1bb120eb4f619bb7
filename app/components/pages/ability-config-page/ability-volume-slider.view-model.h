#pragma once

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace movara {

class AbilityConfig;
class Texts;

/// The weekly-volume slider of one ability configuration: inline on the per-phase card, or collapsible
/// with a reset to the calculated total on the combined card. Moves write the configuration at once.
class AbilityVolumeSliderViewModel : public CollapsibleEditorViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings card makes the slider of its configuration.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(QString setsPerWeekText READ setsPerWeekText NOTIFY changed)
    Q_PROPERTY(QString setsOverWeeksText READ setsOverWeeksText NOTIFY changed)
    Q_PROPERTY(double maximum READ maximum NOTIFY changed)
    Q_PROPERTY(int divisions READ divisions NOTIFY changed)
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool showNoExercises READ showNoExercises NOTIFY changed)
    Q_PROPERTY(bool showReset READ showReset NOTIFY changed)
    Q_PROPERTY(bool collapsible READ collapsible CONSTANT)
public:
    enum class Form { Inline, Collapsible };

    /// The configuration stays the host's; onChanged is the host's rebuild request.
    AbilityVolumeSliderViewModel(AbilityConfig *config, std::optional<int64_t> weekCount, QString title, Form form,
                                 std::function<void()> onChanged, Texts &texts, QObject *parent = nullptr);

    QString title() const { return m_title; }
    /// Inline: "W sets per week (T over N weeks)".
    QString headerText() const;
    QString setsPerWeekText() const;
    QString setsOverWeeksText() const;
    double maximum() const;
    int divisions() const;
    double value() const;
    bool enabled() const;
    bool showNoExercises() const { return !enabled(); }
    bool showReset() const;
    bool collapsible() const { return m_form == Form::Collapsible; }

    Q_INVOKABLE void move(double position);
    Q_INVOKABLE void reset();

private:
    int64_t weeks() const;

    AbilityConfig *m_config;
    std::optional<int64_t> m_weekCount;
    QString m_title;
    Form m_form;
    std::function<void()> m_onChanged;
    Texts &m_texts;
};

} // namespace movara
