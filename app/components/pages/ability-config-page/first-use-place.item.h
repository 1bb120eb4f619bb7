#pragma once

#include <QAccessible>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

class FirstUseMaker;

/// The place of a control that each settings card shows several times and that is seldom used: it shows the
/// control's look (its children) and makes the control the first time the place is pointed at, focused or
/// pressed, once. A list of cards pays for a control's style, font and palette look-ups only where one is
/// used, and each place is one item rather than handlers, a loader and an accessible object of its own: the
/// holder of the control, and the group that hides a look gone once the control is made, join the place's
/// items only when the control is made (a card that is removed or moved walks every item it holds).
/// Until the control is made, Tab reaches the place, which hands its focus to the control it makes; Space,
/// a tap and a screen reader's press do what a press of the control does. Screen readers are given the
/// place's name and role only while one runs (a run without one makes no accessible objects).
class FirstUsePlace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The control, filling the place.
    Q_PROPERTY(QQmlComponent *control READ control WRITE setControl NOTIFY controlChanged REQUIRED)
    /// The name screen readers read for the place before the control is made (a kind of place may name
    /// itself from what it shows).
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// The look stays over the made control, which then draws only what lies under it (its press and focus):
    /// the look's items that take presses (a button within a header) keep them.
    Q_PROPERTY(bool keepsLook READ keepsLook WRITE setKeepsLook NOTIFY keepsLookChanged)
    /// The object name of the holder of the made control, for tests to find it.
    Q_PROPERTY(QString makerName READ makerName WRITE setMakerName NOTIFY makerNameChanged)
    /// What the made control shows and acts on, given to a control that has a `host` property as it is made:
    /// the place itself unless set. One component can then make the controls of all places of a kind, where
    /// a component given to each place is an object made with every place.
    Q_PROPERTY(QObject *host READ host WRITE setHost NOTIFY hostChanged)
    /// The made control, or null.
    Q_PROPERTY(QQuickItem *made READ made NOTIFY madeChanged)
    Q_PROPERTY(QQmlListProperty<QObject> look READ look)
    Q_CLASSINFO("DefaultProperty", "look")
public:
    explicit FirstUsePlace(QQuickItem *parent = nullptr);

    QQmlComponent *control() const { return m_control; }
    void setControl(QQmlComponent *control);
    QString name() const { return m_name; }
    void setName(const QString &name);
    bool keepsLook() const { return m_keepsLook; }
    void setKeepsLook(bool keepsLook);
    QString makerName() const;
    void setMakerName(const QString &name);
    QObject *host() const;
    void setHost(QObject *host);
    QQuickItem *made() const;
    QQmlListProperty<QObject> look();
    /// Adds an item that C++ made to the look, over the ones it has, under the place's other children.
    void addLook(QQuickItem *item);

    /// The control, made now if it was not yet.
    Q_INVOKABLE QQuickItem *make();

signals:
    void controlChanged();
    void nameChanged();
    void keepsLookChanged();
    void makerNameChanged();
    void hostChanged();
    void madeChanged();
    /// The control was pressed: the place, before the control is made (a tap, Space, a screen reader's
    /// press), or the made control where it reports its press.
    void clicked();

protected:
    /// The role screen readers are told the place has, where QML names none: a button unless its kind is
    /// another control.
    void setScreenReaderRole(QAccessible::Role role) { m_screenReaderRole = role; }

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void handFocus();
    void describeForScreenReader();
    void updateScreenReader();
    void showLook();
    QQuickItem *lookGroup();

    QPointer<QQmlComponent> m_control;
    QString m_name;
    bool m_keepsLook = false;
    QPointer<QObject> m_host;
    FirstUseMaker *m_maker;
    /// The group of the look's items, made when the look must hide or when QML gives the place its look: an
    /// item QML gives may be placed again by a binding of its own, which the group cannot tell from the look.
    QQuickItem *m_face = nullptr;
    /// The look's items that stand in the place itself while it has no group.
    QList<QPointer<QQuickItem>> m_looseLook;
    QPointer<QObject> m_accessible;
    QAccessible::Role m_screenReaderRole = QAccessible::Button;
};

} // namespace movara
