#include "components/pages/ability-config-page/section-group.item.h"

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"
#include "components/pages/ability-config-page/collapsible-section.item.h"

#include <QQmlContext>

namespace movara {

namespace {

void giveEditor(QQuickItem *section, QObject *editor)
{
    if (auto *collapsible = qobject_cast<CollapsibleSection *>(section))
        collapsible->setModel(qobject_cast<CollapsibleEditorViewModel *>(editor));
}

/// Out of the column at once; deleted once the event that removed it is over.
void drop(QQuickItem *section)
{
    if (!section)
        return;
    section->setParentItem(nullptr);
    section->deleteLater();
}

} // namespace

void SectionGroup::setModels(const QList<QObject *> &models)
{
    if (models == m_models)
        return;
    m_models = models;
    follow();
    emit modelsChanged();
}

void SectionGroup::setDelegate(QQmlComponent *delegate)
{
    if (delegate == m_delegate)
        return;
    m_delegate = delegate;
    // Sections of another kind are made anew.
    removeAll();
    follow();
    emit delegateChanged();
}

QQuickItem *SectionGroup::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_sections[size_t(index)].data() : nullptr;
}

void SectionGroup::componentComplete()
{
    QQuickItem::componentComplete();
    follow();
}

void SectionGroup::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // The sections stand beside the group, in its column.
    if (change == ItemParentHasChanged) {
        for (const QPointer<QQuickItem> &section : m_sections)
            if (section)
                section->setParentItem(data.item);
    }
}

void SectionGroup::follow()
{
    if (!isComponentComplete())
        return;
    const size_t wanted = m_delegate && parentItem() ? size_t(m_models.size()) : 0;
    const size_t had = m_sections.size();
    while (m_sections.size() > wanted) {
        drop(m_sections.back());
        m_sections.pop_back();
    }
    for (size_t i = 0; i < m_sections.size(); ++i)
        giveEditor(m_sections[i], m_models[qsizetype(i)]);
    while (m_sections.size() < wanted) {
        QQuickItem *after = m_sections.empty() ? this : m_sections.back().data();
        m_sections.emplace_back(make(m_models[qsizetype(m_sections.size())], after ? after : this));
    }
    if (m_sections.size() != had)
        emit countChanged();
}

QQuickItem *SectionGroup::make(QObject *model, QQuickItem *after)
{
    QQmlContext *context = m_delegate->creationContext() ? m_delegate->creationContext() : qmlContext(this);
    QObject *object = m_delegate->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        qWarning("SectionGroup: %s", qPrintable(m_delegate->errorString()));
        return nullptr;
    }
    giveEditor(item, model);
    // Owned by the group; placed in the column, in the group's order, before it completes, so that the column
    // takes its height as it comes.
    item->setParent(this);
    item->setParentItem(parentItem());
    item->stackAfter(after);
    m_delegate->completeCreate();
    return item;
}

void SectionGroup::removeAll()
{
    const bool had = !m_sections.empty();
    for (const QPointer<QQuickItem> &section : m_sections)
        drop(section);
    m_sections.clear();
    if (had)
        emit countChanged();
}

} // namespace movara
