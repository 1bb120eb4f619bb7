#pragma once

#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/shared/theme.singleton.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class ExerciseOptionFace;

/// The options of an exercise selection as a column of rows, each an ExerciseOptionFace made here as a
/// plain item rather than a delegate with its own context and bindings, and under them the place offering
/// the library while the selection offers it. A row is made when it first shows (see ExerciseOptionFace),
/// and its picture and, on a row the user added, its remove button are made over it only then: every open
/// exercise section of a page's cards holds several rows. The rows follow the selection's count, keeping
/// the ones made: each row reads its part of the selection itself.
class ExerciseOptionList : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::ProgramAbilityExerciseSelectionViewModel *selection READ selection WRITE setSelection NOTIFY
                   selectionChanged)
    /// The theme the rows are drawn in.
    Q_PROPERTY(movara::Theme *theme READ theme WRITE setTheme NOTIFY themeChanged)
    /// A row's preview picture where the renderer rounds its corners, given `face` (the row); in the software
    /// renderer, which clips to the box, the row paints the frame and the picture is the kit's row picture.
    Q_PROPERTY(QQmlComponent *roundedPicture READ roundedPicture WRITE setRoundedPicture NOTIFY roundedPictureChanged)
    /// The button that takes away a row the user added, given `face` (the row); it places itself at the row's
    /// right, and the row keeps its width clear.
    Q_PROPERTY(QQmlComponent *removeButton READ removeButton WRITE setRemoveButton NOTIFY removeButtonChanged)
    /// The place offering the library, under the rows.
    Q_PROPERTY(QQmlComponent *library READ library WRITE setLibrary NOTIFY libraryChanged)
    /// How many rows there are: the rows are the items at 0 to count - 1.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit ExerciseOptionList(QQuickItem *parent = nullptr);

    ProgramAbilityExerciseSelectionViewModel *selection() const { return m_selection; }
    void setSelection(ProgramAbilityExerciseSelectionViewModel *selection);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    QQmlComponent *roundedPicture() const { return m_roundedPicture; }
    void setRoundedPicture(QQmlComponent *component);
    QQmlComponent *removeButton() const { return m_removeButton; }
    void setRemoveButton(QQmlComponent *component);
    QQmlComponent *library() const { return m_library; }
    void setLibrary(QQmlComponent *component);
    int count() const { return static_cast<int>(m_rows.size()); }

    /// The row at `index`, or null.
    Q_INVOKABLE movara::ExerciseOptionFace *itemAt(int index) const;

signals:
    void selectionChanged();
    void themeChanged();
    void roundedPictureChanged();
    void removeButtonChanged();
    void libraryChanged();
    void countChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Row {
        ExerciseOptionFace *face = nullptr;
        QPointer<QQuickItem> picture;
        QPointer<QQuickItem> remove;
    };

    /// Makes or drops rows to the selection's count, then the library's place, and lays them out.
    void followRows();
    void addRow();
    /// Makes, shows or hides the row's picture and remove button as the built row now needs them.
    void updateParts(ExerciseOptionFace *face);
    void updatePicture(Row &row);
    void updateRemove(Row &row);
    void keepRemoveClear(ExerciseOptionFace *face);
    void placePicture(Row &row) const;
    void updateLibrary();
    /// Stacks the rows and the library place and takes their height.
    void layOut();
    /// Whether the rows still to be made can wait as blank rows of their preview's height (drawn while loading).
    bool unbuiltRowsTakePreviewHeight() const;
    bool roundsPictures() const;
    QQuickItem *makePart(QQmlComponent *component, QQuickItem *parentItem, ExerciseOptionFace *face);
    Row *rowOf(const ExerciseOptionFace *face);

    QPointer<ProgramAbilityExerciseSelectionViewModel> m_selection;
    QPointer<Theme> m_theme;
    QPointer<QQmlComponent> m_roundedPicture;
    QPointer<QQmlComponent> m_removeButton;
    QPointer<QQmlComponent> m_library;
    std::vector<Row> m_rows;
    QPointer<QQuickItem> m_libraryPlace;
    bool m_layingOut = false;
};

} // namespace movara
