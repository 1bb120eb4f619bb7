#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace movara {
class AssessmentFormEditState;
} // namespace movara

namespace movara::assessments {

/// The question dialog's editor of one question: its text, explanation, options (the rows of this model, in
/// the order of "options") and the "Other" switch. Every edit goes into the question map at once and is
/// announced through the form's state holder, so the card and the preview behind the dialog follow. The
/// checks of the question and option texts run when Done is pressed.
class AssessmentQuestionEditorViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form editor.")
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(bool hasOptions READ hasOptions CONSTANT)
    Q_PROPERTY(bool hasExplanation READ hasExplanation CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY explanationChanged)
    Q_PROPERTY(bool hasOtherOption READ hasOtherOption NOTIFY otherOptionChanged)
    Q_PROPERTY(QString questionError READ questionError NOTIFY errorsChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
public:
    enum Role { LabelRole = Qt::UserRole + 1, HintRole, ErrorRole, KeyRole };
    Q_ENUM(Role)

    /// The choice kinds get an option list when their question has none, without an announcement.
    AssessmentQuestionEditorViewModel(AssessmentFormEditState &state, int index, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString type() const { return m_type; }
    QString header() const;
    QString icon() const;
    bool hasOptions() const { return m_type == QLatin1String("radio") || m_type == QLatin1String("checkbox"); }
    bool hasExplanation() const { return hasOptions() || m_type == QLatin1String("text"); }
    QString title() const;
    QString explanation() const;
    bool hasOtherOption() const;
    QString questionError() const { return m_questionError; }
    QVariantMap texts() const;

    Q_INVOKABLE void setTitle(const QString &text);
    Q_INVOKABLE void setExplanation(const QString &text);
    Q_INVOKABLE void setHasOtherOption(bool on);
    Q_INVOKABLE void addOption();
    Q_INVOKABLE void removeOption(int row);
    /// newRow counts the positions before the row is taken out, as a drop reports it.
    Q_INVOKABLE void moveOption(int row, int newRow);
    /// Moves the option row held by the pointer, its upper edge at top in the list of rows step apart, into
    /// the slot under it, while it is dragged; its row afterwards.
    Q_INVOKABLE int dragOption(int row, qreal top, qreal step);
    Q_INVOKABLE void setOptionLabel(int row, const QString &text);
    /// Runs the checks; true when the dialog may close.
    Q_INVOKABLE bool done();

signals:
    void titleChanged();
    void explanationChanged();
    void otherOptionChanged();
    void errorsChanged();

private:
    QString field(const char *key) const;
    int optionCount() const;

    QPointer<AssessmentFormEditState> m_state;
    int m_index;
    QString m_type;
    QString m_questionError;
    std::vector<bool> m_optionErrors;
};

} // namespace movara::assessments
