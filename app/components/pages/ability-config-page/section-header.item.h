#pragma once

#include "components/pages/ability-config-page/first-use-place.item.h"

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

class SectionHeaderTexts;
class SharedPictureItem;
class SymbolFace;
class Theme;

/// The tappable header of a per-phase section of a program ability card, one item with its parts made in
/// C++: the phase title above what the section edits, the help symbol and the open or closed arrow, placed
/// as the item delegate's row placed them (16 beside and 8 above and under them, the help and the arrow at
/// the right 8 apart, each part centred on the row's height). A card shows several headers and most are
/// never touched: the header's own control (`control`, its item delegate) and the help button
/// (`helpControl`) are each made where they are first pointed at, focused or pressed, and until then the
/// header and its help are two tab stops that Space and a screen reader's press act on, the header named by
/// its title and label. Where the renderer paints with a QPainter, the header draws the pictures of its
/// texts, help symbol and arrow in one node of its own until its control is made (which draws its press
/// between the header and its parts).
class SectionHeader : public movara::FirstUsePlace {
    Q_OBJECT
    QML_ELEMENT
    /// The title and open state, which a collapsible section gives its header.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged REQUIRED)
    Q_PROPERTY(QString helpTitle READ helpTitle WRITE setHelpTitle NOTIFY helpTitleChanged REQUIRED)
    Q_PROPERTY(QString helpText READ helpText WRITE setHelpText NOTIFY helpTextChanged REQUIRED)
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)
    /// The help button, made over the help symbol on its first use; its `clicked` opens the help.
    Q_PROPERTY(QQmlComponent *helpControl READ helpControl WRITE setHelpControl NOTIFY helpControlChanged)
    /// The opaque colour the header always stands on, where its user knows it (none: unknown): while the
    /// header draws its parts' pictures, they are copied laid over it rather than blended; once its control,
    /// which draws its press under them, is made, they are blended by themselves.
    Q_PROPERTY(QColor groundBelow READ groundBelow WRITE setGroundBelow NOTIFY groundBelowChanged)
public:
    explicit SectionHeader(QQuickItem *parent = nullptr);
    /// The parts, taken out of the header as it goes, no longer ask it to draw.
    ~SectionHeader() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString label() const { return m_label; }
    void setLabel(const QString &label);
    QString helpTitle() const { return m_helpTitle; }
    void setHelpTitle(const QString &title);
    QString helpText() const { return m_helpText; }
    void setHelpText(const QString &text);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QQmlComponent *helpControl() const { return m_helpControl; }
    void setHelpControl(QQmlComponent *control);
    QColor groundBelow() const { return m_groundBelow; }
    void setGroundBelow(const QColor &color);

signals:
    void titleChanged();
    void labelChanged();
    void helpTitleChanged();
    void helpTextChanged();
    void expandedChanged();
    void helpControlChanged();
    void groundBelowChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void takeLooks();
    void nameFromTexts();
    bool drawsPictures() const;
    void takePictures();
    void placeParts();
    void openHelp();

    QString m_title;
    QString m_label;
    QString m_helpTitle;
    QString m_helpText;
    bool m_expanded = false;
    QPointer<QQmlComponent> m_helpControl;
    QColor m_groundBelow;
    SectionHeaderTexts *m_texts;
    FirstUsePlace *m_help;
    SymbolFace *m_helpSymbol;
    SymbolFace *m_arrow;
    /// The parts' pictures in the order they are drawn.
    std::vector<QPointer<SharedPictureItem>> m_pictures;
    QPointer<Theme> m_theme;
};

} // namespace movara
