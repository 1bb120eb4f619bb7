#pragma once

#include "models/json.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace movara::assessments {

/// The numbered questions of one form map with their answers, which every change writes into the question
/// maps of that map. Read-only shows the answers and changes none of them; the equipment tiles toggle in
/// every use, since the equipment question has no read-only state.
class AssessmentFormModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form page.")
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY formChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
public:
    enum Role {
        HeadingRole = Qt::UserRole + 1,
        ExplanationRole,
        TypeRole,
        TextValueRole,
        HintRole,
        OptionsRole,
        HasOtherRole,
        OtherChosenRole,
        OtherValueRole,
        EquipmentRole,
    };
    Q_ENUM(Role)

    /// A question that is not a map is left out, as the form has it.
    AssessmentFormModel(Json form, bool readOnly, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Json &form() const { return m_form; }
    bool readOnly() const { return m_readOnly; }
    bool isEmpty() const { return m_rows.empty(); }
    QString emptyText() const;

    Q_INVOKABLE void setText(int row, const QString &text);
    /// A listed option's position, or -1 for "Other".
    Q_INVOKABLE void chooseRadio(int row, int position);
    Q_INVOKABLE void toggleCheckbox(int row, int option);
    Q_INVOKABLE void toggleOther(int row);
    Q_INVOKABLE void setOtherValue(int row, const QString &text);
    Q_INVOKABLE void toggleEquipment(int row, const QString &value);

signals:
    void formChanged();

private:
    Json *question(int row);
    const Json *question(int row) const;
    bool canAnswer(int row) const;
    void announce(int row, const QList<int> &roles = {});

    Json m_form;
    bool m_readOnly;
    /// The positions in "form" of the question maps shown.
    std::vector<size_t> m_rows;
};

} // namespace movara::assessments
