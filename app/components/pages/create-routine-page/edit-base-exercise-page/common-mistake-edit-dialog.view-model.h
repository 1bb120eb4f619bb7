#pragma once

#include "models/content/routine-workout/exercises/exercise-workout/common-mistake.model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

/// What the dialog returns when it was opened with a target exercise to save the mistake to.
struct CommonMistakeEditResult {
    CommonMistake mistake;
    bool saveToPreset = true;
};

/// The dialog that adds or edits one common mistake. The fields are read only on Save; an existing mistake
/// changes only then, and a new one is made by the signed-in user in the current organisation. Save with an
/// empty title does nothing.
class CommonMistakeEditDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the common mistakes editor or the set review.")
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QString solution READ solution WRITE setSolution NOTIFY fieldsChanged)
    Q_PROPERTY(bool showSaveOption READ showSaveOption CONSTANT)
    Q_PROPERTY(QString saveOptionLabel READ saveOptionLabel CONSTANT)
    Q_PROPERTY(bool saveToPreset READ saveToPreset WRITE setSaveToPreset NOTIFY fieldsChanged)
public:
    /// The dialog's end: the saved mistake with the save option's state, or none for cancel.
    using Done = std::function<void(std::optional<CommonMistakeEditResult>)>;

    CommonMistakeEditDialogViewModel(CommonMistake *mistake, std::optional<QString> saveTargetName, Done done,
                                     QObject *parent = nullptr);

    QString dialogTitle() const;
    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    QString solution() const { return m_solution; }
    void setSolution(const QString &text);
    bool showSaveOption() const { return m_saveTargetName.has_value(); }
    QString saveOptionLabel() const;
    bool saveToPreset() const { return m_saveToPreset; }
    void setSaveToPreset(bool save);

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

signals:
    void fieldsChanged();

private:
    void finish(std::optional<CommonMistakeEditResult> result);

    CommonMistake *m_mistake;
    std::optional<QString> m_saveTargetName;
    Done m_done;
    QString m_title;
    QString m_description;
    QString m_solution;
    bool m_saveToPreset = true;
};

} // namespace movara
