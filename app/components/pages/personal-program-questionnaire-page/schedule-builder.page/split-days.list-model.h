#pragma once

#include "components/pages/personal-program-questionnaire-page/schedule-builder.page/split-chips.list-model.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// The days the split builder shows, week A first: each with its position in the week, its header and
/// its chips. A day keeps its chip model for as long as it is shown; a new week reaches the view as the
/// days added or dropped at the end, the headers that changed and each day's own chip changes.
class SplitDaysModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the split builder keeps its days")
public:
    enum Role {
        PositionRole = Qt::UserRole + 1,
        HeaderRole,
        ChipsRole,
    };
    Q_ENUM(Role)

    struct Day {
        QString header;
        std::vector<SplitChipsModel::Chip> chips;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString header(int position) const;
    /// The chips of a shown day; null beyond the shown days.
    const SplitChipsModel *chips(int position) const;
    void setDays(std::vector<Day> days);

private:
    std::vector<QString> m_headers;
    /// Children of the model; a dropped day's goes later, once its view has let go of it.
    std::vector<SplitChipsModel *> m_chips;
};

} // namespace movara
