#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

class ExercisePreset;

/// The "Exercise Config" card: the five behaviour flags of a preset (or of an exercise, which carries the
/// same flags), each written straight into it. An absent flag shows unchecked and stays absent until the
/// user changes it; the pushing flag is offered only for an exercise that is not static, and keeps its
/// value while it is hidden.
class EditExercisePresetConfigViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the editor that holds the preset.")
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(bool isWeighted READ isWeighted NOTIFY changed)
    Q_PROPERTY(bool isBilateral READ isBilateral NOTIFY changed)
    Q_PROPERTY(bool isStatic READ isStatic NOTIFY changed)
    Q_PROPERTY(bool enableBandAssisted READ enableBandAssisted NOTIFY changed)
    Q_PROPERTY(bool isPushing READ isPushing NOTIFY changed)
    Q_PROPERTY(bool showPushing READ showPushing NOTIFY changed)
public:
    /// `onChanged` runs after the weighted, unilateral or resistance-band flag changed.
    EditExercisePresetConfigViewModel(std::shared_ptr<ExercisePreset> preset, bool initiallyExpanded,
                                      std::function<void()> onChanged = {}, QObject *parent = nullptr);

    bool expanded() const { return m_expanded; }
    bool isWeighted() const;
    bool isBilateral() const;
    bool isStatic() const;
    bool enableBandAssisted() const;
    bool isPushing() const;
    bool showPushing() const { return !isStatic(); }

    Q_INVOKABLE void toggleExpanded();
    Q_INVOKABLE void setIsWeighted(bool value);
    Q_INVOKABLE void setIsBilateral(bool value);
    Q_INVOKABLE void setIsStatic(bool value);
    Q_INVOKABLE void setEnableBandAssisted(bool value);
    Q_INVOKABLE void setIsPushing(bool value);

signals:
    void expandedChanged();
    void changed();

private:
    void notifyOwner();

    std::shared_ptr<ExercisePreset> m_preset;
    bool m_expanded;
    std::function<void()> m_onChanged;
};

} // namespace movara
