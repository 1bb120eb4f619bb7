#include "components/pages/ability-config-page/prescription-pills.item.h"

#include "components/pages/ability-config-page/ability-prescription-config.view-model.h"
#include "components/pages/ability-config-page/text-lines.h"
#include "components/pages/ability-config-page/value-pill-texts.item.h"
#include "components/shared/lists/item-accessibility.h"
#include "components/shared/lists/rounded-box-face.item.h"
#include "components/shared/lists/symbol-face.item.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlContext>

#include <cmath>
#include <utility>

namespace movara {

namespace {

/// A pill's height and the room left and right of its texts.
constexpr qreal kPillHeight = 48;
constexpr qreal kPillPadding = 16;
/// The room between two pills, across and down.
constexpr qreal kSpacing = 8;
/// A round box's radius, clamped to half its height.
constexpr qreal kRound = 99;
/// A tool button's padding around its symbol.
constexpr qreal kStepPadding = 6;
constexpr qreal kDisabledOpacity = 0.4;

constexpr std::array<const char *, PrescriptionPills::PartCount> kPartNames = {
    "restDown", "restPill", "restUp", "repRangePill", "goalPill", "intensityPill"};

QString symbolOf(int part) { return part == PrescriptionPills::RestDown ? QStringLiteral("remove") : QStringLiteral("add"); }

int partNamed(const QString &name)
{
    for (int part = 0; part < PrescriptionPills::PartCount; ++part) {
        if (name == QLatin1String(kPartNames[part]))
            return part;
    }
    return -1;
}

} // namespace

PrescriptionPills::PrescriptionPills(QQuickItem *parent) : SharedPictureItem(parent)
{
    setActiveFocusOnTab(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_symbolFont.setFamily(QStringLiteral("Material Icons"));
}

PrescriptionPills::~PrescriptionPills() = default;

void PrescriptionPills::setModel(AbilityPrescriptionConfigViewModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model)
        connect(model, &AbilityPrescriptionConfigViewModel::changed, this, &PrescriptionPills::readModel);
    readModel();
    emit modelChanged();
}

void PrescriptionPills::setLabel(QString &member, const QString &label)
{
    if (label == member)
        return;
    member = label;
    readModel();
}

void PrescriptionPills::setRestLabel(const QString &label) { setLabel(m_restLabel, label); }
void PrescriptionPills::setRepRangeLabel(const QString &label) { setLabel(m_repRangeLabel, label); }
void PrescriptionPills::setIntensityLabel(const QString &label) { setLabel(m_intensityLabel, label); }

template <typename T>
void PrescriptionPills::setLook(T &member, const T &value)
{
    if (!setLookValue(member, value))
        return;
    layOut();
    emit looksChanged();
}

void PrescriptionPills::setValueFont(const QFont &font) { setLook(m_valueFont, font); }
void PrescriptionPills::setValueColor(const QColor &color) { setLook(m_valueColor, color); }
void PrescriptionPills::setLabelFont(const QFont &font) { setLook(m_labelFont, font); }
void PrescriptionPills::setLabelColor(const QColor &color) { setLook(m_labelColor, color); }
void PrescriptionPills::setGroundColor(const QColor &color) { setLook(m_groundColor, color); }
void PrescriptionPills::setSymbolColor(const QColor &color) { setLook(m_symbolColor, color); }
void PrescriptionPills::setStepSize(qreal size) { setLook(m_stepSize, size); }

void PrescriptionPills::setSymbolSize(qreal size)
{
    // The symbol font as a symbol text sets it: its pixel size a whole number.
    QFont font = m_symbolFont;
    font.setPixelSize(int(size));
    m_symbolFont = font;
    setLook(m_symbolSize, size);
}

void PrescriptionPills::setStepControl(QQmlComponent *control)
{
    if (control == m_stepControl)
        return;
    m_stepControl = control;
    emit stepControlChanged();
}

QString PrescriptionPills::focusedPart() const
{
    return m_focusPart < 0 ? QString() : QString::fromLatin1(kPartNames[m_focusPart]);
}

void PrescriptionPills::readModel()
{
    // Read once the item is made, with the model and labels it was made with, rather than as each is set.
    if (!isComponentComplete())
        return;
    std::array<Shown, PartCount> shown = m_shown;
    const bool canStep = m_model && m_model->canStepRest();
    if (m_model) {
        shown[RestPill].value = m_model->restText();
        shown[RepRangePill].value = m_model->repRangeText();
        shown[RepRangePill].visible = m_model->showRepRange();
        shown[GoalPill].value = m_model->goalText();
        shown[GoalPill].label = m_model->goalLabel();
        shown[GoalPill].visible = m_model->showGoal();
        shown[IntensityPill].value = m_model->intensityText();
    }
    shown[RestPill].label = m_restLabel;
    shown[RepRangePill].label = m_repRangeLabel;
    shown[IntensityPill].label = m_intensityLabel;
    bool same = canStep == m_canStepRest;
    for (int part = 0; part < PartCount; ++part)
        same = same && shown[part].value == m_shown[part].value && shown[part].label == m_shown[part].label
               && shown[part].visible == m_shown[part].visible;
    if (same)
        return;
    m_shown = shown;
    m_canStepRest = canStep;
    updateSteps();
    if (!canTake(m_focusPart) && m_focusPart >= 0)
        setFocusPart(nextPart(m_focusPart, true));
    layOut();
    lookChanged();
    emit textsChanged();
}

void PrescriptionPills::layOut()
{
    if (!isComponentComplete())
        return;
    for (int part = 0; part < PartCount; ++part) {
        if (isStep(part))
            continue;
        Shown &pill = m_shown[part];
        const ValuePillTexts::Lines lines = ValuePillTexts::measure(pill.value, m_valueFont, pill.label, m_labelFont);
        pill.lines = lines;
    }
    // The rest group is laid out as a row of its step, its pill and its step, and then placed in the flow
    // with the other pills as one.
    const qreal restWidth = m_shown[RestPill].lines.width + 2 * kPillPadding;
    const qreal groupHeight = std::max(kPillHeight, m_stepSize);
    struct Placed {
        qreal width;
        qreal height;
        int part;
    };
    const std::array<Placed, 4> flowing = {Placed{2 * m_stepSize + restWidth, groupHeight, RestPill},
                                            {m_shown[RepRangePill].lines.width + 2 * kPillPadding, kPillHeight, RepRangePill},
                                            {m_shown[GoalPill].lines.width + 2 * kPillPadding, kPillHeight, GoalPill},
                                            {m_shown[IntensityPill].lines.width + 2 * kPillPadding, kPillHeight, IntensityPill}};
    // As a flow places its children: along a line until the next one would pass the width, which only a
    // line's first child may.
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    m_rects.fill(QRectF());
    for (const Placed &placed : flowing) {
        if (!m_shown[placed.part].visible)
            continue;
        if (x > 0 && x + placed.width > width()) {
            x = 0;
            y += lineHeight + kSpacing;
            lineHeight = 0;
        }
        if (placed.part == RestPill) {
            m_restGroup = QRectF(x, y, placed.width, placed.height);
            const qreal stepTop = y + (groupHeight - m_stepSize) / 2;
            m_rects[RestDown] = QRectF(x, stepTop, m_stepSize, m_stepSize);
            m_rects[RestPill] = QRectF(x + m_stepSize, y + (groupHeight - kPillHeight) / 2, restWidth, kPillHeight);
            m_rects[RestUp] = QRectF(x + m_stepSize + restWidth, stepTop, m_stepSize, m_stepSize);
        } else {
            m_rects[placed.part] = QRectF(x, y, placed.width, placed.height);
        }
        x += placed.width + kSpacing;
        lineHeight = std::max(lineHeight, placed.height);
    }
    setImplicitHeight(y + lineHeight);
    for (int part = 0; part < PartCount; ++part) {
        if (m_steps[part])
            m_steps[part]->setPosition(m_rects[part].topLeft());
    }
    updateScreenReader();
}

QString PrescriptionPills::lookKey() const
{
    if (!m_model)
        return {};
    QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                      .arg(textLines::fontKey(m_valueFont), textLines::fontKey(m_labelFont),
                           m_valueColor.name(QColor::HexArgb), m_labelColor.name(QColor::HexArgb),
                           m_groundColor.name(QColor::HexArgb), m_symbolColor.name(QColor::HexArgb),
                           textLines::fontKey(m_symbolFont), keyNumber(m_stepSize), keyNumber(width()));
    key += m_canStepRest ? QLatin1Char('+') : QLatin1Char('-');
    for (int part = 0; part < PartCount; ++part) {
        const Shown &shown = m_shown[part];
        if (isStep(part))
            key += m_steps[part] ? QLatin1Char('m') : QLatin1Char('s');
        else if (shown.visible)
            key += QLatin1Char('|') + shown.value + QLatin1Char('|') + shown.label;
        else
            key += QLatin1Char('|');
    }
    return key;
}

void PrescriptionPills::paintSymbol(QPainter &painter, int part) const
{
    // A made tool button draws its own symbol.
    if (m_steps[part])
        return;
    const QRectF box = m_rects[part].adjusted(kStepPadding, kStepPadding, -kStepPadding, -kStepPadding);
    painter.save();
    painter.translate(box.topLeft());
    painter.setOpacity(m_canStepRest ? 1 : kDisabledOpacity);
    SymbolFace::paintSymbol(painter, box.size(), symbolOf(part), m_symbolFont, m_symbolColor);
    painter.restore();
}

void PrescriptionPills::paintLook(QPainter &painter, const QSizeF &) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedBoxFace::paintBox(painter, m_restGroup, kRound, m_groundColor, 0, Qt::transparent);
    for (int part = 0; part < PartCount; ++part) {
        const Shown &shown = m_shown[part];
        if (isStep(part)) {
            paintSymbol(painter, part);
            continue;
        }
        if (!shown.visible)
            continue;
        const QRectF &box = m_rects[part];
        RoundedBoxFace::paintBox(painter, box, kRound, m_groundColor, 0, Qt::transparent);
        // The texts' block centred in the pill as centring anchors place it, and on the whole pixel that the
        // block's own picture lands on after a pill that stands off the pixel grid.
        const QPointF topLeft(std::round(box.x() + kPillPadding),
                              box.y() + std::floor((box.height() - shown.lines.height) / 2));
        ValuePillTexts::paint(painter, topLeft, shown.lines, shown.value, m_valueFont, m_valueColor, shown.label,
                              m_labelFont, m_labelColor);
    }
}

void PrescriptionPills::componentComplete()
{
    SharedPictureItem::componentComplete();
    readModel();
    layOut();
    m_screenReaderActive = watchScreenReader<&PrescriptionPills::screenReaderStarted>(this);
    updateScreenReader();
}

void PrescriptionPills::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    SharedPictureItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        layOut();
        lookChanged();
    }
}

QRectF PrescriptionPills::partRect(const QString &name) const
{
    const int part = partNamed(name);
    return part < 0 ? QRectF() : m_rects[part];
}

QQuickItem *PrescriptionPills::madeStep(const QString &name) const
{
    const int part = partNamed(name);
    return part < 0 ? nullptr : m_steps[part].data();
}

bool PrescriptionPills::canTake(int part) const
{
    if (part < 0 || part >= PartCount || m_rects[part].isEmpty())
        return false;
    return !isStep(part) || m_canStepRest;
}

int PrescriptionPills::partAt(const QPointF &point) const
{
    for (int part = 0; part < PartCount; ++part) {
        if (m_rects[part].contains(point))
            return canTake(part) ? part : -1;
    }
    return -1;
}

int PrescriptionPills::nextPart(int part, bool forward) const
{
    for (int next = part + (forward ? 1 : -1); next >= 0 && next < PartCount; next += forward ? 1 : -1) {
        if (canTake(next))
            return next;
    }
    return -1;
}

void PrescriptionPills::act(int part)
{
    if (!m_model || !canTake(part))
        return;
    switch (part) {
    case RestDown: m_model->stepRestDown(); break;
    case RestPill: m_model->openRestDialog(); break;
    case RestUp: m_model->stepRestUp(); break;
    case RepRangePill: m_model->openRepRangeDialog(); break;
    case GoalPill: m_model->openGoalDialog(); break;
    case IntensityPill: m_model->openIntensityDialog(); break;
    default: break;
    }
}

QQuickItem *PrescriptionPills::makeStep(int part)
{
    if (m_steps[part] || !m_stepControl || !isStep(part))
        return m_steps[part];
    QQmlContext *context = m_stepControl->creationContext() ? m_stepControl->creationContext() : qmlContext(this);
    QObject *object = m_stepControl->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        qWarning("PrescriptionPills: %s", qPrintable(m_stepControl->errorString()));
        return nullptr;
    }
    item->setObjectName(QString::fromLatin1(kPartNames[part]));
    item->setProperty("symbol", symbolOf(part));
    item->setProperty("text", m_restLabel);
    item->setEnabled(m_canStepRest);
    item->setParent(this);
    item->setParentItem(this);
    item->setPosition(m_rects[part].topLeft());
    item->setSize(m_rects[part].size());
    m_stepControl->completeCreate();
    m_steps[part] = item;
    connect(item, SIGNAL(clicked()), this, part == RestDown ? SLOT(stepDown()) : SLOT(stepUp()));
    item->installEventFilter(this);
    // Reached by the keys only through the item's own walk, which hands the focus on to it.
    item->setActiveFocusOnTab(false);
    if (m_steps[RestDown] && m_steps[RestUp])
        setAcceptHoverEvents(false);
    lookChanged();
    updateScreenReader();
    return item;
}

void PrescriptionPills::updateSteps()
{
    for (const QPointer<QQuickItem> &step : m_steps) {
        if (!step)
            continue;
        step->setProperty("text", m_restLabel);
        step->setEnabled(m_canStepRest);
    }
}

void PrescriptionPills::stepDown() { act(RestDown); }
void PrescriptionPills::stepUp() { act(RestUp); }

void PrescriptionPills::describedPressed()
{
    // The attached object belongs to the item it describes.
    const QObject *describer = sender() ? sender()->parent() : nullptr;
    for (int part = 0; part < PartCount; ++part) {
        if (describer && m_describers[part] == describer)
            act(part);
    }
}

void PrescriptionPills::setFocusPart(int part)
{
    if (part == m_focusPart)
        return;
    m_focusPart = part;
    emit focusedPartChanged();
    if (isStep(part) && hasActiveFocus() && makeStep(part)) {
        // Handed on once the focus change that reached the step is over: a focus moved within it would be
        // undone.
        QMetaObject::invokeMethod(this, &PrescriptionPills::handFocusToStep, Qt::QueuedConnection);
    }
}

void PrescriptionPills::handFocusToStep()
{
    if (hasActiveFocus() && isStep(m_focusPart) && m_steps[m_focusPart])
        m_steps[m_focusPart]->forceActiveFocus(Qt::TabFocusReason);
}

void PrescriptionPills::hoverEnterEvent(QHoverEvent *event) { hoverMoveEvent(event); }

void PrescriptionPills::hoverMoveEvent(QHoverEvent *event)
{
    const int part = partAt(event->position());
    if (isStep(part))
        makeStep(part);
    event->ignore();
}

void PrescriptionPills::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? partAt(event->position()) : -1;
    event->setAccepted(m_pressed >= 0);
}

void PrescriptionPills::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = std::exchange(m_pressed, -1);
    if (pressed >= 0 && partAt(event->position()) == pressed)
        act(pressed);
}

void PrescriptionPills::mouseUngrabEvent() { m_pressed = -1; }

void PrescriptionPills::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool backward = event->key() == Qt::Key_Backtab
                          || (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (plain && (event->key() == Qt::Key_Tab || backward)) {
        const int next = nextPart(m_focusPart, !backward);
        if (next < 0) {
            // Past the first or the last part: the window's focus chain moves on from the item.
            event->ignore();
            return;
        }
        setFocusPart(next);
        return;
    }
    if (m_focusPart >= 0 && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
                             || event->key() == Qt::Key_Enter)) {
        act(m_focusPart);
        return;
    }
    event->ignore();
}

void PrescriptionPills::focusInEvent(QFocusEvent *event)
{
    SharedPictureItem::focusInEvent(event);
    // Focus coming back from a made step keeps the part the step's Tab chose.
    if (std::exchange(m_returningFocus, false))
        return;
    const bool fromBehind = event->reason() == Qt::BacktabFocusReason;
    const int first = nextPart(fromBehind ? PartCount : -1, !fromBehind);
    m_focusPart = -1;
    setFocusPart(first);
}

void PrescriptionPills::focusOutEvent(QFocusEvent *event)
{
    SharedPictureItem::focusOutEvent(event);
    // A step's tool button holds the focus for the part; anything else ends the walk.
    for (const QPointer<QQuickItem> &step : m_steps) {
        if (step && step->hasActiveFocus())
            return;
    }
    if (m_focusPart >= 0) {
        m_focusPart = -1;
        emit focusedPartChanged();
    }
}

// Tab on a made step walks on among the pills instead of leaving the item, as the walk started in it.
bool PrescriptionPills::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && !backward)
        return false;
    int part = -1;
    for (int step = 0; step < PartCount; ++step) {
        if (m_steps[step] == watched)
            part = step;
    }
    if (part < 0)
        return false;
    const int next = nextPart(part, !backward);
    if (next < 0) {
        // Before the first part: to what comes before the whole item.
        QQuickItem *before = nextItemInFocusChain(false);
        m_focusPart = -1;
        if (before)
            before->forceActiveFocus(Qt::BacktabFocusReason);
        return true;
    }
    m_focusPart = next;
    emit focusedPartChanged();
    if (isStep(next) && makeStep(next))
        m_steps[next]->forceActiveFocus(Qt::TabFocusReason);
    else {
        m_returningFocus = true;
        forceActiveFocus(Qt::TabFocusReason);
        m_returningFocus = false;
    }
    return true;
}

void PrescriptionPills::screenReaderStarted()
{
    m_screenReaderActive = true;
    updateScreenReader();
}

void PrescriptionPills::updateScreenReader()
{
    if (!m_screenReaderActive || !isComponentComplete())
        return;
    for (int part = 0; part < PartCount; ++part) {
        QPointer<QQuickItem> &describer = m_describers[part];
        if (!describer) {
            describer = new QQuickItem(this);
            describer->setObjectName(QString::fromLatin1(kPartNames[part]) + QStringLiteral("Description"));
            QObject *accessible = accessibleOf(describer, qmlContext(this));
            if (!accessible)
                return;
            accessible->setProperty("role", QVariant::fromValue(QAccessible::Button));
            accessible->setProperty("focusable", true);
            connect(accessible, SIGNAL(pressAction()), this, SLOT(describedPressed()));
        }
        describer->setPosition(m_rects[part].topLeft());
        describer->setSize(m_rects[part].size());
        describer->setVisible(!m_rects[part].isEmpty());
        const Shown &shown = m_shown[part];
        QObject *accessible = accessibleOf(describer, qmlContext(this));
        accessible->setProperty("name", isStep(part) ? m_restLabel : shown.label + QStringLiteral(": ") + shown.value);
        // A made step's tool button speaks for itself.
        accessible->setProperty("ignored", m_steps[part] != nullptr);
    }
}

} // namespace movara
