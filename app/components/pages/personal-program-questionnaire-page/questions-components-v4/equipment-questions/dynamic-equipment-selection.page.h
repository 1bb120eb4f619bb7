#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class DynamicEquipmentSelectionViewModel;
class QuestionnaireAnswerMap;

/// The equipment question over the remotely configured categories, for builds that switch them on: each tap
/// toggles a name in "equipment.equipment" (written as an empty list when missing), and the categories
/// named by "equipmentCategories" come first.
class DynamicEquipmentSelectionPageState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    Q_MOC_INCLUDE("components/pages/equipment-selection-page/dynamic-equipment-selection.view-model.h")
    QML_ELEMENT
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire WRITE setQuestionnaire NOTIFY pickerChanged)
    /// The question asked; empty for the general one.
    Q_PROPERTY(QString questionTitle READ questionTitle WRITE setQuestionTitle NOTIFY titleChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(movara::DynamicEquipmentSelectionViewModel *picker READ picker NOTIFY pickerChanged)
public:
    explicit DynamicEquipmentSelectionPageState(QObject *parent = nullptr);

    QuestionnaireAnswerMap *questionnaire() const;
    void setQuestionnaire(QuestionnaireAnswerMap *questionnaire);
    QString questionTitle() const { return m_questionTitle; }
    void setQuestionTitle(const QString &title);
    QString title() const;
    DynamicEquipmentSelectionViewModel *picker() const;

signals:
    void pickerChanged();
    void titleChanged();

private:
    QPointer<QuestionnaireAnswerMap> m_questionnaire;
    QPointer<DynamicEquipmentSelectionViewModel> m_picker;
    QString m_questionTitle;
};

} // namespace movara
