#pragma once

#include "utils/content-search/taggable-content.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

class QQuickItem;

namespace movara {

class ContentSearchService;
namespace tagging {
struct TextEdit;
}

/// The "@" tagging of a multi-line text input: finds the tag being typed at the caret, opens the content
/// list for it, writes a pick into the text and keeps the tagged items in the order of their tags. It works
/// over the QML text input it is attached to (its text and caret), or over its own text when none is.
class TaggableTextFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The owner of the field makes its state.")
    Q_PROPERTY(bool listOpen READ isListOpen NOTIFY listChanged)
    /// The list shows the hint (and is 200 high) while the query is shorter than three characters.
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY listChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY listChanged)
    Q_PROPERTY(qreal listX READ listX NOTIFY listChanged)
    Q_PROPERTY(qreal listY READ listY NOTIFY listChanged)
    Q_PROPERTY(qreal listWidth READ listWidth NOTIFY listChanged)
    Q_PROPERTY(QObject *search READ searchObject CONSTANT)
    /// The search results as rows: "name", "text", "typeName", "color", "icon".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int taggedCount READ taggedCount NOTIFY taggedContentChanged)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(QString searchingText READ searchingText CONSTANT)
    Q_PROPERTY(QString noResultsText READ noResultsText CONSTANT)
public:
    static constexpr int kMinQueryLength = 3;
    static constexpr qreal kRowHeight = 60;
    static constexpr qreal kListHeight = 200;

    /// Given each key-down the list leaves alone; true when the owner consumed it.
    using KeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;

    explicit TaggableTextFieldState(ContentSearchService *search, QObject *parent = nullptr);
    ~TaggableTextFieldState() override;

    static QString hintText() { return QStringLiteral("Search for exercises, workouts, etc. to add to your prompt"); }
    static QString searchingText() { return QStringLiteral("Searching..."); }
    static QString noResultsText() { return QStringLiteral("No results found"); }
    static QString searchPrefix() { return QStringLiteral("Search: "); }

    void setKeyHandler(KeyHandler handler) { m_onKeyEvent = std::move(handler); }

    /// The text input it works over: its "text" and "cursorPosition" are read and written.
    Q_INVOKABLE void attach(QQuickItem *textInput);
    /// The text and caret as typed (the attached input reports them itself).
    void edit(const QString &text, int caret);
    QString text() const { return m_text; }
    int caret() const { return m_caret; }
    void clearText();

    /// A key-down of the input; true when it is consumed.
    Q_INVOKABLE bool keyPressed(int key, int modifiers, bool isAutoRepeat = false);
    /// Starts a tag at the caret as if "@" had been typed.
    Q_INVOKABLE void triggerTagging();
    /// A row of the list was tapped.
    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE void closeList();
    /// Where the list scrolls after a move of the highlight, given its offset and largest extent.
    Q_INVOKABLE qreal scrollTargetFor(qreal offset, qreal maxExtent) const;

    const std::vector<TaggableContent> &taggedContent() const { return m_taggedContent; }
    int taggedCount() const { return int(m_taggedContent.size()); }
    void clearTaggedContent();

    bool isListOpen() const { return m_listOpen; }
    bool showsHint() const;
    QString headerText() const;
    qreal listX() const { return m_listX; }
    qreal listY() const { return m_listY; }
    qreal listWidth() const { return m_listWidth; }
    ContentSearchService *search() const { return m_search; }
    QObject *searchObject() const;
    QVariantList rows() const;
    std::optional<int> tagStartPosition() const { return m_tagStart; }

signals:
    void listChanged();
    void rowsChanged();
    void taggedContentChanged();
    /// A pick was written into the text.
    void contentTagged();
    /// Backspace removed a tag.
    void tagRemoved();
    /// The highlight moved: the list scrolls it into view.
    void selectionMoved();
    /// The input should take the keyboard focus.
    void focusRequested();

private slots:
    void readInputSlot();

private:
    void textOrCaretChanged();
    void readInput();
    void apply(const tagging::TextEdit &edit);
    void openList(const QString &query);
    void onContentSelected(const TaggableContent &item);
    void placeList();

    ContentSearchService *m_search = nullptr;
    QPointer<QQuickItem> m_input;
    KeyHandler m_onKeyEvent;
    QString m_text;
    int m_caret = 0;
    bool m_applying = false;
    bool m_isSelectingTag = false;
    bool m_listOpen = false;
    std::optional<QString> m_tagQuery;
    std::optional<int> m_tagStart;
    qreal m_listX = 0;
    qreal m_listY = 0;
    qreal m_listWidth = 0;
    std::vector<TaggableContent> m_taggedContent;
};

} // namespace movara
