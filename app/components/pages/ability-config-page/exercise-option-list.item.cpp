#include "components/pages/ability-config-page/exercise-option-list.item.h"

#include "components/pages/ability-config-page/exercise-option-face.item.h"
#include "components/shared/lists/list-row-components.h"
#include "components/shared/lists/list-row-part.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>

namespace movara {

namespace {

const QString kFaceProperty = QStringLiteral("face");
const QString kUrlProperty = QStringLiteral("url");

} // namespace

ExerciseOptionList::ExerciseOptionList(QQuickItem *parent) : QQuickItem(parent) {}

void ExerciseOptionList::setSelection(ProgramAbilityExerciseSelectionViewModel *selection)
{
    if (!movara::followSelection(m_selection, selection, this, &ExerciseOptionList::followRows))
        return;
    // The rows made read the new selection's rows as they stand: only what differs is laid out again.
    for (const Row &row : m_rows)
        row.face->setSelection(m_selection);
    followRows();
    emit selectionChanged();
}

void ExerciseOptionList::setTheme(Theme *theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    for (const Row &row : m_rows)
        row.face->setTheme(m_theme);
    layOut();
    emit themeChanged();
}

void ExerciseOptionList::setRoundedPicture(QQmlComponent *component)
{
    if (component == m_roundedPicture)
        return;
    m_roundedPicture = component;
    emit roundedPictureChanged();
}

void ExerciseOptionList::setRemoveButton(QQmlComponent *component)
{
    if (component == m_removeButton)
        return;
    m_removeButton = component;
    emit removeButtonChanged();
}

void ExerciseOptionList::setLibrary(QQmlComponent *component)
{
    if (component == m_library)
        return;
    m_library = component;
    updateLibrary();
    layOut();
    emit libraryChanged();
}

ExerciseOptionFace *ExerciseOptionList::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_rows[static_cast<size_t>(index)].face : nullptr;
}

void ExerciseOptionList::componentComplete()
{
    QQuickItem::componentComplete();
    followRows();
}

void ExerciseOptionList::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        layOut();
}

void ExerciseOptionList::followRows()
{
    if (!isComponentComplete())
        return;
    const int wanted = m_selection ? m_selection->rowCount() : 0;
    const int before = count();
    while (count() > wanted) {
        // Later, as a repeater lets its delegates go: the row going may be the one whose button was tapped.
        // Its parts go first, so that their bindings to the row never see it gone.
        const Row row = m_rows.back();
        m_rows.pop_back();
        for (QQuickItem *part : {row.remove.data(), row.picture.data()})
            if (part)
                part->deleteLater();
        row.face->setParentItem(nullptr);
        row.face->deleteLater();
    }
    while (count() < wanted)
        addRow();
    updateLibrary();
    layOut();
    if (count() != before)
        emit countChanged();
}

void ExerciseOptionList::addRow()
{
    const int index = count();
    auto *face = new ExerciseOptionFace;
    // Given its values before it completes, so that it reads its row once.
    static_cast<QQmlParserStatus *>(face)->classBegin();
    QQmlEngine::setContextForObject(face, qmlContext(this));
    face->setObjectName(QStringLiteral("programOption_") + QString::number(index));
    face->setParent(this);
    face->setParentItem(this);
    // Before the library's place, where the keys reach the rows.
    if (m_libraryPlace)
        face->stackBefore(m_libraryPlace);
    face->setMadeWhenShown(true);
    face->setStandsIn(unbuiltRowsTakePreviewHeight());
    face->setTheme(m_theme);
    face->setSelection(m_selection);
    face->setRow(index);
    face->setWidth(width());
    connect(face, &ExerciseOptionFace::clicked, this, [this, face] {
        if (m_selection)
            m_selection->tap(face->row());
    });
    connect(face, &ExerciseOptionFace::implicitHeightChanged, this, &ExerciseOptionList::layOut);
    connect(face, &ExerciseOptionFace::builtChanged, this, [this, face] { updateParts(face); });
    connect(face, &ExerciseOptionFace::imageChanged, this, [this, face] { updateParts(face); });
    connect(face, &ExerciseOptionFace::removableChanged, this, [this, face] { updateParts(face); });
    connect(face, &QQuickItem::heightChanged, this, [this, face] {
        if (Row *row = rowOf(face))
            placePicture(*row);
    });
    m_rows.push_back({face, {}, {}});
    static_cast<QQmlParserStatus *>(face)->componentComplete();
}

ExerciseOptionList::Row *ExerciseOptionList::rowOf(const ExerciseOptionFace *face)
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [face](const Row &row) { return row.face == face; });
    return found != m_rows.end() ? &*found : nullptr;
}

void ExerciseOptionList::updateParts(ExerciseOptionFace *face)
{
    Row *row = rowOf(face);
    if (!row || !face->isBuilt())
        return;
    updatePicture(*row);
    updateRemove(*row);
}

bool ExerciseOptionList::roundsPictures() const
{
    const QSGRendererInterface *renderer = window() ? window()->rendererInterface() : nullptr;
    const auto api = renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
    return api != QSGRendererInterface::Software && api != QSGRendererInterface::Unknown;
}

QQuickItem *ExerciseOptionList::makePart(QQmlComponent *component, QQuickItem *parentItem, ExerciseOptionFace *face)
{
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
    QQuickItem *item = ListRowPart::beginItem(component, context, "ExerciseOptionList");
    if (!item)
        return nullptr;
    if (item->metaObject()->indexOfProperty(kFaceProperty.toLatin1()) >= 0)
        component->setInitialProperties(item, {{kFaceProperty, QVariant::fromValue(face)}});
    // In the row before it completes, so that its bindings to the row hold from the first.
    item->setParent(parentItem);
    item->setParentItem(parentItem);
    return item;
}

void ExerciseOptionList::updatePicture(Row &row)
{
    ExerciseOptionFace *face = row.face;
    const QString image = face->image();
    if (!row.picture && !image.isEmpty()) {
        QQmlEngine *engine = qmlEngine(this);
        if (!engine)
            return;
        const bool rounded = roundsPictures() && m_roundedPicture;
        QQmlComponent *component = rounded ? m_roundedPicture.data()
                                           : ListRowComponents::instance(engine)->of(QStringLiteral("ListRowPicture"));
        QQuickItem *picture = component ? makePart(component, face, face) : nullptr;
        if (!picture)
            return;
        if (!rounded) {
            component->setInitialProperties(picture, {{kUrlProperty, image}});
            // Clipped to its box, as the frame's body clips it; the row paints the frame's ground under it.
            picture->setClip(true);
            face->setFramesPicture(true);
        }
        row.picture = picture;
        placePicture(row);
        component->completeCreate();
        return;
    }
    if (!row.picture)
        return;
    if (face->framesPicture() && !image.isEmpty())
        row.picture->setProperty(kUrlProperty.toLatin1(), image);
    row.picture->setVisible(!image.isEmpty());
}

void ExerciseOptionList::placePicture(Row &row) const
{
    if (!row.picture)
        return;
    const QRectF box = row.face->previewBox();
    row.picture->setPosition(box.topLeft());
    row.picture->setSize(box.size());
}

void ExerciseOptionList::updateRemove(Row &row)
{
    ExerciseOptionFace *face = row.face;
    if (!row.remove && face->isRemovable() && m_removeButton) {
        QQuickItem *button = makePart(m_removeButton, face, face);
        if (!button)
            return;
        row.remove = button;
        connect(button, &QQuickItem::widthChanged, face, [this, face] { keepRemoveClear(face); });
        m_removeButton->completeCreate();
    }
    if (!row.remove)
        return;
    row.remove->setVisible(face->isRemovable());
    keepRemoveClear(face);
}

void ExerciseOptionList::keepRemoveClear(ExerciseOptionFace *face)
{
    // The row keeps the button's width and a gap clear of its ground and texts while it can go.
    const Row *row = rowOf(face);
    const qreal gap = m_theme ? m_theme->spacing().s : 0;
    face->setTrailing(row && row->remove && face->isRemovable() ? row->remove->width() + gap : 0);
}

void ExerciseOptionList::updateLibrary()
{
    if (!isComponentComplete())
        return;
    const bool offered = m_selection && m_selection->canOpenLibrary();
    if (!m_libraryPlace && offered && m_library) {
        QQmlContext *context = m_library->creationContext() ? m_library->creationContext() : qmlContext(this);
        QQuickItem *place = ListRowPart::beginItem(m_library, context, "ExerciseOptionList");
        if (!place)
            return;
        place->setParent(this);
        place->setParentItem(this);
        m_libraryPlace = place;
        m_library->completeCreate();
        connect(place, &QQuickItem::implicitWidthChanged, this, &ExerciseOptionList::layOut);
        connect(place, &QQuickItem::implicitHeightChanged, this, &ExerciseOptionList::layOut);
    }
    if (m_libraryPlace)
        m_libraryPlace->setVisible(offered);
}

bool ExerciseOptionList::unbuiltRowsTakePreviewHeight() const
{
    return width() > 0 && m_selection && m_selection->rowsTakePreviewHeight(width(), m_theme);
}

void ExerciseOptionList::layOut()
{
    if (!isComponentComplete() || m_layingOut)
        return;
    // A row's height follows its width: the rows' own changes while they are placed are taken in this pass.
    m_layingOut = true;
    const bool previewHeight = unbuiltRowsTakePreviewHeight();
    qreal y = 0;
    for (const Row &row : m_rows) {
        row.face->setStandsIn(previewHeight);
        row.face->setY(y);
        row.face->setWidth(width());
        row.face->setHeight(row.face->implicitHeight());
        y += row.face->height();
    }
    qreal libraryWidth = 0;
    if (m_libraryPlace && m_libraryPlace->isVisible()) {
        m_libraryPlace->setPosition({0, y});
        m_libraryPlace->setSize({m_libraryPlace->implicitWidth(), m_libraryPlace->implicitHeight()});
        libraryWidth = m_libraryPlace->implicitWidth();
        y += m_libraryPlace->height();
    }
    setImplicitSize(libraryWidth, y);
    m_layingOut = false;
}

} // namespace movara
