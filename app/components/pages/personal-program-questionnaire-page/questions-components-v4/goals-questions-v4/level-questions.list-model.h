#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara::goals_questions_v4 {

/// The level questions a page shows, as rows of levelQuestionRow. A new set of rows changes the rows that
/// stay in place and adds or removes the others, so that an answer re-draws no question but its own and
/// the follow-ups it opens or hides.
class LevelQuestionsListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a level question page makes its list")
public:
    enum Role { GroupRole = Qt::UserRole + 1, KeyRole, TextRole, ImageUrlRole, SelectedIndexRole, KindRole, OptionsRole };

    explicit LevelQuestionsListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(const QVariantList &rows);
    const QVariantList &rows() const { return m_rows; }

private:
    QVariantList m_rows;
};

} // namespace movara::goals_questions_v4
