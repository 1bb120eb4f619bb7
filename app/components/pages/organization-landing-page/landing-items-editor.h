#pragma once

#include "components/pages/organization-landing-page/landing-editor-frame.h"
#include "components/pages/organization-landing-page/landing-item-list.list-model.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace movara::landing {

/// The editors of a section that is a list of like items: a section title, one card per item with its
/// fields, an add button and a delete button per card, the section's check and the save of the page.
/// Every edit goes into the held landing page at once.
class LandingItemsEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(movara::landing::LandingEditorFrame *frame READ frame CONSTANT)
    Q_PROPERTY(movara::landing::LandingItemListModel *items READ items CONSTANT)
    /// The section title as the editor opened with it.
    Q_PROPERTY(QString sectionTitle READ sectionTitle CONSTANT)
public:
    LandingEditorFrame *frame() const { return m_frame; }
    LandingItemListModel *items() const { return m_items; }
    QString sectionTitle() const { return m_sectionTitle; }

    Q_INVOKABLE void setSectionTitle(const QString &text);
    Q_INVOKABLE virtual void addItem();
    Q_INVOKABLE void removeItem(int row);
    /// Writes the text as typed into the named field of the item at the row.
    Q_INVOKABLE void setField(int row, const QString &field, const QString &text);
    Q_INVOKABLE void save();

protected:
    LandingItemsEditor(LandingEditorServices services, QObject *parent);
    /// Call at the end of the subclass's constructor, once the section can be read.
    void start(const QString &sectionTitle);

    virtual int itemCount() = 0;
    virtual QVariantMap itemData(int row) = 0;
    virtual QString heading(int row) = 0;
    /// Appends a blank item, creating the section when needed.
    virtual void appendItem() = 0;
    virtual void eraseItem(int row) = 0;
    virtual void writeField(int row, const QString &field, const QString &text) = 0;
    virtual void writeSectionTitle(const QString &text) = 0;
    virtual std::optional<QString> validate() = 0;
    virtual QString successText() = 0;

    /// A key that stays with the item at the row while items before it come and go, so that work started
    /// for a card (an upload) lands on its item.
    std::uint64_t rowKey(int row);
    /// The row of the item with the key now; -1 when it has been removed.
    int rowOf(std::uint64_t key);
    /// Appends a row for an item that is already in the list.
    void appendRow(const std::function<void()> &change);

    LandingEditorFrame *m_frame;

private:
    void syncKeys();

    LandingItemListModel *m_items;
    QString m_sectionTitle;
    std::vector<std::uint64_t> m_keys;
    std::uint64_t m_nextKey = 1;
};

} // namespace movara::landing
