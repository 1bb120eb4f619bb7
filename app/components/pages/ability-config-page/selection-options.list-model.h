#pragma once

#include "components/pages/ability-config-page/exercise-selection.rules.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace movara {

class ExercisePreset;
class Texts;

/// The option rows of an exercise selection: preview, name, chips and whether the preset is chosen.
/// While no preset is known the rows are three placeholders under a shimmer.
class SelectionOptionsListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An exercise selection fills its option rows.")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, ImageRole, ChipsRole, SelectedRole, PlaceholderRole };

    struct Row {
        QString name;
        QString image;
        /// Each chip as {text, fill (a theme token), opacity}.
        QVariantList chips;
        bool selected = false;
        bool placeholder = false;
        /// Whether the user added it and may take it away again.
        bool removable = false;
    };

    using QAbstractListModel::QAbstractListModel;

    bool loading() const { return m_loading; }
    void setRows(std::vector<Row> rows, bool loading);
    const std::vector<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The preview of a preset: its animation, else the placeholder image, as a still of the animation.
    static QString previewImage(const ExercisePreset &preset);
    /// The row of a known preset, its chips by the given rules.
    static Row optionRow(const ExercisePreset &preset, bool selected, const std::vector<std::string> &equipment,
                         exerciseSelection::ChipRules rules, Texts &texts);
    static Row placeholderRow();

signals:
    void loadingChanged();

private:
    std::vector<Row> m_rows;
    bool m_loading = false;
};

} // namespace movara
