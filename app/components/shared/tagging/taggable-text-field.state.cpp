#include "components/shared/tagging/taggable-text-field.state.h"

#include "components/shared/tagging/tag-text.h"
#include "utils/content-search/content-search.service.h"
#include "utils/logging.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

namespace movara {

namespace {

struct TypeLook {
    const char *icon;
    const char *color;
};

/// The tile and chip of a result by its type (Material palette, shade 500).
TypeLook lookOf(ContentType type)
{
    switch (type) {
    case ContentType::routine:
        return {"fitness_center", "#2196F3"};
    case ContentType::program:
        return {"calendar_today", "#4CAF50"};
    case ContentType::schedule:
        return {"schedule", "#009688"};
    case ContentType::user:
        return {"person", "#9C27B0"};
    case ContentType::preset:
        return {"sports_gymnastics", "#FF9800"};
    default:
        return {"search", "#9E9E9E"};
    }
}

QString typeName(ContentType type)
{
    const QString text = QString::fromStdString(contentTypeText(type));
    return text.mid(text.lastIndexOf(u'.') + 1);
}

} // namespace

TaggableTextFieldState::TaggableTextFieldState(ContentSearchService *search, QObject *parent)
    : QObject(parent), m_search(search)
{
    if (m_search) {
        connect(m_search, &ContentSearchService::searchResultsChanged, this, &TaggableTextFieldState::rowsChanged);
        connect(m_search, &ContentSearchService::selectedIndexChanged, this, &TaggableTextFieldState::rowsChanged);
    }
}

TaggableTextFieldState::~TaggableTextFieldState()
{
    // Closing the field closes its list, which also discards a pending search of the shared service.
    if (m_listOpen && m_search)
        m_search->resetState();
}

void TaggableTextFieldState::attach(QQuickItem *textInput)
{
    if (m_input)
        disconnect(m_input, nullptr, this, nullptr);
    m_input = textInput;
    if (!m_input)
        return;
    connect(m_input, SIGNAL(textChanged()), this, SLOT(readInputSlot()));
    connect(m_input, SIGNAL(cursorPositionChanged()), this, SLOT(readInputSlot()));
    if (m_text.isEmpty())
        readInput();
    else
        apply(tagging::TextEdit{m_text, m_caret});
}

void TaggableTextFieldState::readInputSlot()
{
    readInput();
}

void TaggableTextFieldState::readInput()
{
    if (m_applying || !m_input)
        return;
    m_text = m_input->property("text").toString();
    m_caret = m_input->property("cursorPosition").toInt();
    textOrCaretChanged();
}

void TaggableTextFieldState::edit(const QString &text, int caret)
{
    m_text = text;
    m_caret = std::clamp<int>(caret, 0, text.size());
    apply(tagging::TextEdit{m_text, m_caret});
    textOrCaretChanged();
}

void TaggableTextFieldState::clearText()
{
    apply(tagging::TextEdit{});
}

void TaggableTextFieldState::apply(const tagging::TextEdit &edit)
{
    m_text = edit.text;
    m_caret = edit.caret;
    if (!m_input)
        return;
    // The input's own change signals must not read back a half-applied edit.
    m_applying = true;
    if (m_input->property("text").toString() != m_text)
        m_input->setProperty("text", m_text);
    m_input->setProperty("cursorPosition", m_caret);
    m_applying = false;
}

void TaggableTextFieldState::textOrCaretChanged()
{
    if (m_isSelectingTag)
        return;
    const auto context = tagging::findTagContext(m_text, m_caret, taggedCount());
    if (!context) {
        m_tagQuery.reset();
        m_tagStart.reset();
        return;
    }
    if (m_tagQuery == context->query && m_tagStart == context->at)
        return;
    m_tagQuery = context->query;
    m_tagStart = context->at;
    openList(context->query);
}

void TaggableTextFieldState::openList(const QString &query)
{
    if (m_listOpen)
        closeList();
    placeList();
    m_listOpen = true;
    if (m_search) {
        if (query.trimmed().size() < kMinQueryLength) {
            m_search->resetState();
            m_search->setSearchQuery(query.toStdString());
        } else {
            (void)m_search->performSearch(query.toStdString());
        }
    }
    emit listChanged();
    emit rowsChanged();
}

void TaggableTextFieldState::placeList()
{
    qreal windowWidth = 0;
    QPointF topLeft;
    if (m_input && m_input->window()) {
        windowWidth = m_input->window()->width();
        topLeft = m_input->mapToScene(QPointF(0, 0));
    }
    const tagging::ListFrame frame = tagging::listFrame(windowWidth, topLeft.x(), topLeft.y());
    m_listX = frame.x;
    m_listY = frame.y;
    m_listWidth = frame.width;
}

void TaggableTextFieldState::closeList()
{
    if (m_search)
        m_search->resetState();
    if (!m_listOpen)
        return;
    m_listOpen = false;
    emit listChanged();
}

bool TaggableTextFieldState::keyPressed(int key, int modifiers, bool isAutoRepeat)
{
    if (isAutoRepeat)
        return false;
    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (m_listOpen) {
        switch (key) {
        case Qt::Key_Escape:
            closeList();
            m_tagQuery.reset();
            m_tagStart.reset();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (m_search)
                m_search->navigateSelection(key == Qt::Key_Up ? -1 : 1);
            emit selectionMoved();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            m_isSelectingTag = true;
            if (m_search)
                if (const auto selected = m_search->selectedContent())
                    onContentSelected(*selected);
            m_isSelectingTag = false;
            return true;
        }
        default:
            return m_onKeyEvent && m_onKeyEvent(key, mods);
        }
    }
    if (m_onKeyEvent && m_onKeyEvent(key, mods))
        return true;
    if (key != Qt::Key_Backspace)
        return false;
    QStringList userTexts;
    for (const TaggableContent &item : m_taggedContent)
        userTexts.append(QString::fromStdString(item.userText()));
    const auto removal = tagging::backspaceTag(m_text, m_caret, userTexts);
    if (!removal)
        return false;
    m_taggedContent.erase(m_taggedContent.begin() + removal->index);
    apply(removal->edit);
    textOrCaretChanged();
    emit taggedContentChanged();
    emit tagRemoved();
    // Consumed: the ordinary Backspace would also take the character before the "@", which is the user's.
    return true;
}

void TaggableTextFieldState::triggerTagging()
{
    const tagging::TagStart start = tagging::triggerEdit(m_text, m_caret);
    m_isSelectingTag = true;
    apply(start.edit);
    m_isSelectingTag = false;
    m_tagStart = start.at;
    m_tagQuery = QString();
    emit focusRequested();
    openList(QString());
}

void TaggableTextFieldState::selectRow(int row)
{
    if (!m_search || row < 0 || size_t(row) >= m_search->searchResults().size())
        return;
    onContentSelected(m_search->searchResults()[size_t(row)]);
}

void TaggableTextFieldState::onContentSelected(const TaggableContent &item)
{
    if (!m_tagStart) {
        log().fine("tagStartPosition is null");
        return;
    }
    const QString userText = QString::fromStdString(item.userText());
    const int index = tagging::pickIndex(m_text, m_caret, taggedCount());
    const tagging::TextEdit edit = tagging::pickEdit(m_text, *m_tagStart, m_caret, userText);
    m_taggedContent.insert(m_taggedContent.begin() + index, item);
    const bool wasSelecting = m_isSelectingTag;
    m_isSelectingTag = true;
    apply(edit);
    m_isSelectingTag = wasSelecting;
    closeList();
    m_tagQuery.reset();
    m_tagStart.reset();
    emit taggedContentChanged();
    emit contentTagged();
    emit focusRequested();
}

void TaggableTextFieldState::clearTaggedContent()
{
    if (m_taggedContent.empty())
        return;
    m_taggedContent.clear();
    emit taggedContentChanged();
}

qreal TaggableTextFieldState::scrollTargetFor(qreal offset, qreal maxExtent) const
{
    if (!m_search || m_search->searchResults().empty())
        return offset;
    return tagging::scrollTarget(m_search->selectedIndex(), offset, maxExtent);
}

QObject *TaggableTextFieldState::searchObject() const
{
    return m_search;
}

bool TaggableTextFieldState::showsHint() const
{
    return !m_search || QString::fromStdString(m_search->searchQuery()).trimmed().size() < kMinQueryLength;
}

QString TaggableTextFieldState::headerText() const
{
    const QString query = m_search ? QString::fromStdString(m_search->searchQuery()) : QString();
    return searchPrefix() + u'"' + query + u'"';
}

QVariantList TaggableTextFieldState::rows() const
{
    QVariantList rows;
    if (!m_search)
        return rows;
    const auto &results = m_search->searchResults();
    for (size_t i = 0; i < results.size(); ++i) {
        const TypeLook look = lookOf(results[i].type);
        rows.append(QVariantMap{{"name", QString::fromStdString(results[i].title)},
                                {"text", QString::fromStdString(results[i].subtitle)},
                                {"typeName", typeName(results[i].type)},
                                {"icon", QString::fromLatin1(look.icon)},
                                {"color", QColor(QString::fromLatin1(look.color))},
                                {"selected", int(i) == m_search->selectedIndex()}});
    }
    return rows;
}

} // namespace movara
