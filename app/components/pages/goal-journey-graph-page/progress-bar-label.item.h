#pragma once

#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What stands over a node's progress bar, drawn as one picture: "Completed" after a check mark once
/// complete, else the percentage on the left and the goal on the right, or the centre text alone (elided).
/// A graph shows the same few labels in hundreds of nodes, so they share their pictures instead of laying
/// out two texts and a symbol in each.
class ProgressBarLabel : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY lookPropertyChanged)
    Q_PROPERTY(bool split READ split WRITE setSplit NOTIFY lookPropertyChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY lookPropertyChanged)
    Q_PROPERTY(QString centreText READ centreText WRITE setCentreText NOTIFY lookPropertyChanged)
    Q_PROPERTY(QString percentText READ percentText WRITE setPercentText NOTIFY lookPropertyChanged)
    Q_PROPERTY(QString goalText READ goalText WRITE setGoalText NOTIFY lookPropertyChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookPropertyChanged)
    Q_PROPERTY(QColor completedColor READ completedColor WRITE setCompletedColor NOTIFY lookPropertyChanged)
    /// The text on the left or in the middle: "Completed", the percentage or the centre text.
    Q_PROPERTY(QString text READ text NOTIFY lookPropertyChanged)
public:
    explicit ProgressBarLabel(QQuickItem *parent = nullptr);

    bool completed() const { return m_completed; }
    void setCompleted(bool completed);
    bool split() const { return m_split; }
    void setSplit(bool split);
    bool muted() const { return m_muted; }
    void setMuted(bool muted);
    QString centreText() const { return m_centreText; }
    void setCentreText(const QString &text);
    QString percentText() const { return m_percentText; }
    void setPercentText(const QString &text);
    QString goalText() const { return m_goalText; }
    void setGoalText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor completedColor() const { return m_completedColor; }
    void setCompletedColor(const QColor &color);
    QString text() const;

signals:
    void lookPropertyChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;

private:
    bool m_completed = false;
    bool m_split = false;
    bool m_muted = true;
    QString m_centreText;
    QString m_percentText;
    QString m_goalText;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_completedColor = Qt::white;
};

} // namespace movara
