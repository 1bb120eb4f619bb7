#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace movara {
class AssessmentFormEditState;
} // namespace movara

namespace movara::assessments {

/// The question cards of the form editor, one per question in the template's order, following every change
/// of the state holder: rows come and go with the questions, and a change inside a question updates its card.
class AssessmentQuestionCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form editor.")
public:
    enum Role { KeyRole = Qt::UserRole + 1, TypeLabelRole, IconRole, TitleRole };
    Q_ENUM(Role)

    explicit AssessmentQuestionCardsModel(AssessmentFormEditState &state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QStringList currentKeys() const;
    void follow();

    QPointer<AssessmentFormEditState> m_state;
    QStringList m_keys;
};

} // namespace movara::assessments
