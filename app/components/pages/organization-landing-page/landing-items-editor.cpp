#include "components/pages/organization-landing-page/landing-items-editor.h"

#include <algorithm>

namespace movara::landing {

LandingItemsEditor::LandingItemsEditor(LandingEditorServices services, QObject *parent)
    : QObject(parent), m_frame(new LandingEditorFrame(std::move(services), this)),
      m_items(new LandingItemListModel([this] { return itemCount(); }, [this](int row) { return itemData(row); },
                                       [this](int row) { return heading(row); }, this))
{
}

void LandingItemsEditor::start(const QString &sectionTitle)
{
    m_sectionTitle = sectionTitle;
    syncKeys();
}

void LandingItemsEditor::setSectionTitle(const QString &text)
{
    writeSectionTitle(text);
}

void LandingItemsEditor::addItem()
{
    syncKeys();
    m_items->append([this] {
        appendItem();
        m_keys.push_back(m_nextKey++);
    });
}

void LandingItemsEditor::removeItem(int row)
{
    syncKeys();
    if (row < 0 || row >= itemCount())
        return;
    m_items->remove(row, [this, row] {
        eraseItem(row);
        m_keys.erase(m_keys.begin() + row);
    });
}

void LandingItemsEditor::setField(int row, const QString &field, const QString &text)
{
    if (row >= 0 && row < itemCount())
        writeField(row, field, text);
}

void LandingItemsEditor::save()
{
    m_frame->save(validate(), successText());
}

std::uint64_t LandingItemsEditor::rowKey(int row)
{
    syncKeys();
    return row >= 0 && row < static_cast<int>(m_keys.size()) ? m_keys[static_cast<std::size_t>(row)] : 0;
}

int LandingItemsEditor::rowOf(std::uint64_t key)
{
    syncKeys();
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    return found == m_keys.end() ? -1 : static_cast<int>(found - m_keys.begin());
}

void LandingItemsEditor::appendRow(const std::function<void()> &change)
{
    syncKeys();
    m_items->append([this, &change] {
        change();
        m_keys.push_back(m_nextKey++);
    });
}

void LandingItemsEditor::syncKeys()
{
    // The list can change outside this editor (the page fetched again): keys then follow the count.
    const auto count = static_cast<std::size_t>(std::max(0, itemCount()));
    while (m_keys.size() < count)
        m_keys.push_back(m_nextKey++);
    if (m_keys.size() > count)
        m_keys.resize(count);
}

} // namespace movara::landing
