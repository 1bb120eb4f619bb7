#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara::assessments {

/// Opens, once and for good, as its window lays out the first frame that shows it: what waits for it is made
/// in that frame's polish, before anything of the frame is drawn, so that it is there in the frame all the
/// same. A page that stands on one of its tabs when it is made, yet is switched to another before it is first
/// drawn (opened on that tab), so never makes the tab it was not opened on.
class FirstFrameGate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
public:
    explicit FirstFrameGate(QQuickItem *parent = nullptr);

    bool isOpen() const { return m_open; }

signals:
    void openChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    bool m_open = false;
};

} // namespace movara::assessments
