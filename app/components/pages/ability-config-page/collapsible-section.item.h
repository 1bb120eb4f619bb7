#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

class CollapsibleBody;
class CollapsibleEditorViewModel;
class SectionHeader;

/// The root of a collapsible section of a program card, which its header and body stand in: what the parts
/// show of the section's editor (its `title` property and open state), kept here and told only where it
/// changes. A view handed another card's section takes the new editor in one call, and the parts' bindings,
/// which read these rather than the editor, stay as they are wherever the two sections show the same.
/// The section also stands its header (a SectionHeader child) and its body (a CollapsibleBody child) as wide
/// as itself, the body under the header, tells them its title and open state, and opens or closes its editor
/// as the header is pressed: the bindings of every section's file did, with their evaluations, in each card.
class CollapsibleSection : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Set before the section completes, by QML or by the group that makes it.
    Q_PROPERTY(movara::CollapsibleEditorViewModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool expanded READ isExpanded NOTIFY expandedChanged)
public:
    using QQuickItem::QQuickItem;

    CollapsibleEditorViewModel *model() const { return m_model; }
    void setModel(CollapsibleEditorViewModel *model);
    QString title() const { return m_title; }
    bool isExpanded() const { return m_expanded; }

signals:
    void modelChanged();
    void titleChanged();
    void expandedChanged();

protected:
    /// Reads what the kind of section shows beyond its title and open state: the editor is new or has changed.
    virtual void readEditor() {}
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

    /// Sets `member` to `value`; true where that changed it.
    template <typename T> static bool take(T &member, const T &value)
    {
        if (member == value)
            return false;
        member = value;
        return true;
    }

private:
    void readExpanded();
    void placeParts();
    void toggle();

    QPointer<CollapsibleEditorViewModel> m_model;
    /// The editor's open state and changes reaching the section: dropped by handle as the section takes
    /// another, which costs far less than a disconnect that searches the editor's connections.
    QMetaObject::Connection m_expandedLink;
    QMetaObject::Connection m_changedLink;
    QString m_title;
    bool m_expanded = false;
    QPointer<SectionHeader> m_header;
    QPointer<CollapsibleBody> m_body;
};

} // namespace movara
