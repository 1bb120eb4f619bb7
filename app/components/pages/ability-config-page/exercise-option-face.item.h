#pragma once

#include "components/pages/ability-config-page/first-shown-gate.item.h"
#include "components/pages/ability-config-page/option-chip-flow.h"
#include "components/pages/ability-config-page/program-ability-exercise-selection.view-model.h"
#include "components/shared/lists/shared-picture.item.h"
#include "components/shared/theme.singleton.h"

#include <QPointer>
#include <QGlyphRun>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// Points `watched` at `selection`, calling `rowsChanged` of `watcher` on each change of its rows instead of
/// the one it followed; false where it followed that one already.
template <typename Watcher>
bool followSelection(QPointer<ProgramAbilityExerciseSelectionViewModel> &watched,
                     ProgramAbilityExerciseSelectionViewModel *selection, Watcher *watcher, void (Watcher::*rowsChanged)())
{
    if (selection == watched)
        return false;
    if (watched)
        QObject::disconnect(watched, nullptr, watcher, nullptr);
    watched = selection;
    if (watched)
        QObject::connect(watched, &ProgramAbilityExerciseSelectionViewModel::rowsChanged, watcher, rowsChanged);
    return true;
}

/// One exercise option of a selection as one painted item: the accent ground while it is chosen, its name
/// wrapped over the room beside its preview, its chips under the name, and the divider along its foot. A
/// card shows several options, and an option of a box, a text, a chip flow and their handlers costs the
/// opening far more than its picture. The preview (its picture and frame) is placed over the item by its
/// user, 8 from the left and centred on the row: the texts start 12 after it. The row takes a tap and Space
/// itself, takes Tab, and is described to a screen reader only while one runs. An option without a picture
/// has its preview's empty frame and symbol painted by the face: its user places the picture's items only
/// over an option that has one, and may have the face paint the frame under them too (framesPicture).
///
/// A face told to wait until it first shows stands in, unmade, at the height of a row its preview decides
/// (drawing nothing and taking no input) until it first shows in its list view, or would show were its row
/// of the list at the view's top; it is made at once where its stand-in cannot take its height (see
/// FirstShownGate). A card holds several options, mostly lower than the screen.
///
/// The row's height is the preview's (90) or the texts' if taller, 8 above and under it, and the divider's
/// pixel; a button the user places in the `trailing` room at the right stands lower than any row.
///
/// A face given a selection and a row shows that row of the selection, read in C++ as the selection
/// changes: a card view handed another card's selection changes only what differs between the two.
class ExerciseOptionFace : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    /// Where the face reads its texts, its chosen state, its picture and whether it can go: this row of this
    /// selection (none: they are set one by one). A row the selection no longer has shows empty.
    Q_PROPERTY(movara::ProgramAbilityExerciseSelectionViewModel *selection READ selection WRITE setSelection NOTIFY
                   selectionChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    /// Whether the selection's row is one the user added and may take away again.
    Q_PROPERTY(bool removable READ isRemovable NOTIFY removableChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// One map per chip, as OptionChipFlow reads them.
    Q_PROPERTY(QVariantList chips READ chips WRITE setChips NOTIFY chipsChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    /// The preview's picture; none: the face paints the empty preview.
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY imageChanged)
    /// The room at the right kept free of the row (its ground, texts and taps) for a button; the divider
    /// runs under it.
    Q_PROPERTY(qreal trailing READ trailing WRITE setTrailing NOTIFY trailingChanged)
    /// Set where the face is made: whether it waits until it first shows (false: made at once).
    Q_PROPERTY(bool madeWhenShown READ isMadeWhenShown WRITE setMadeWhenShown NOTIFY madeWhenShownChanged)
    /// While waiting, whether the stand-in takes the built row's height: while it does not, the face is built.
    Q_PROPERTY(bool standsIn READ standsIn WRITE setStandsIn NOTIFY standsInChanged)
    /// Whether the face is built: it draws, lays out and takes input only once it is.
    Q_PROPERTY(bool built READ isBuilt NOTIFY builtChanged)
    /// The theme whose colours, corner radius and text styles the row is drawn in.
    Q_PROPERTY(movara::Theme *theme READ theme WRITE setTheme NOTIFY themeChanged)
public:
    explicit ExerciseOptionFace(QQuickItem *parent = nullptr);

    ProgramAbilityExerciseSelectionViewModel *selection() const { return m_selection; }
    void setSelection(ProgramAbilityExerciseSelectionViewModel *selection);
    int row() const { return m_row; }
    void setRow(int row);
    bool isRemovable() const { return m_removable; }

    QString name() const { return m_name; }
    void setName(const QString &name);
    QVariantList chips() const { return m_chips; }
    void setChips(const QVariantList &chips);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString image() const { return m_image; }
    void setImage(const QString &image);
    qreal trailing() const { return m_trailing; }
    void setTrailing(qreal trailing);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    bool isMadeWhenShown() const { return m_builtWhenShown; }
    void setMadeWhenShown(bool madeWhenShown);
    bool standsIn() const { return m_standsIn; }
    void setStandsIn(bool standsIn);
    bool isBuilt() const { return m_built; }
    /// Whether the face paints the preview's frame under the picture its user places over it: where the
    /// picture is clipped to its box rather than rounded by a frame of its own.
    bool framesPicture() const { return m_framesPicture; }
    void setFramesPicture(bool frames);

    /// Where the name's lines, the chips' pills and the chosen ground stand, as laid out in the current width.
    QRectF nameBox() const { return QRectF(m_textsAt, m_nameSize); }
    QList<QRectF> chipPills() const;
    QRectF ground() const { return QRectF(0, 0, rowWidth(), m_rowHeight); }
    /// Where the preview stands, centred on the row above its divider on whole pixels.
    QRectF previewBox() const;

    /// What a tap does: tells `clicked`.
    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void selectionChanged();
    void rowChanged();
    void removableChanged();
    void nameChanged();
    void chipsChanged();
    void selectedChanged();
    void imageChanged();
    void trailingChanged();
    void themeChanged();
    void madeWhenShownChanged();
    void standsInChanged();
    void builtChanged();
    void clicked();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// Shows the selection's row.
    void readRow();
    /// Makes the face for good: from now on it lays out, draws and takes input.
    void build();
    qreal rowWidth() const;
    /// Reads the chips and the theme's styles again, then lays out.
    void measure();
    /// Wraps the name and flows the chips over the room beside the preview, and takes the row's height.
    void layOut();
    void describeForScreenReader();
    /// The frame a preview shows, with the symbol of one without a picture.
    void paintPreviewFrame(QPainter &painter, bool withSymbol) const;

    QPointer<ProgramAbilityExerciseSelectionViewModel> m_selection;
    int m_row = -1;
    bool m_removable = false;
    QString m_name;
    QVariantList m_chips;
    bool m_selected = false;
    QString m_image;
    qreal m_trailing = 0;
    QPointer<Theme> m_theme;
    bool m_builtWhenShown = false;
    bool m_standsIn = true;
    bool m_built = false;
    bool m_framesPicture = false;
    /// Decides when a waiting face first shows; gone once it is built.
    QPointer<FirstShownGate> m_gate;
    QFont m_nameFont;
    QColor m_nameColor;
    /// The name's lines, shaped once for each name, font and width: a page opened again shows the same options.
    QList<QGlyphRun> m_nameRuns;
    OptionChipFlow m_chipFlow;
    QPointF m_textsAt;
    QSizeF m_nameSize;
    qreal m_chipsTop = 0;
    qreal m_rowHeight = 0;
    QPointer<QObject> m_accessible;
};

} // namespace movara
