#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>

namespace movara {

class ExercisePreset;

/// The table of bodyweight strength ratios of a weighted exercise: per level and gender how many times
/// the body weight a lifter typically lifts once. The field texts are taken from the preset when the table
/// is made and are not read back afterwards; each typed text is stored at once.
class BodyweightStrengthRatiosInputViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exercise information card.")
    /// [{level, label, maleKey, maleText, femaleKey, femaleText}], in level order.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    explicit BodyweightStrengthRatiosInputViewModel(std::shared_ptr<ExercisePreset> preset, QObject *parent = nullptr);

    QVariantList rows() const;
    QString text(const std::string &key) const;

    Q_INVOKABLE void edit(const QString &key, const QString &text);

private:
    std::shared_ptr<ExercisePreset> m_preset;
    std::map<std::string, QString> m_texts;
};

} // namespace movara
