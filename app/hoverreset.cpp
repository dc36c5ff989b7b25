#include "hoverreset.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

HoverReset::HoverReset(QObject* parent) : QObject(parent)
{
}

HoverReset::~HoverReset() = default;

bool HoverReset::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && !clearPending) {
        auto* widget = static_cast<QWidget*>(watched);
        // Later, not now: Qt finishes closing the popup or leaving the modal state, and sends
        // its own enter and leave events, after the hide.
        if (widget->isWindow() && (widget->windowType() == Qt::Popup || widget->isModal())) {
            clearPending = true;
            QTimer::singleShot(0, this, &HoverReset::clearStaleHover);
        }
    }
    return QObject::eventFilter(watched, event);
}

void HoverReset::clearStaleHover()
{
    clearPending = false;
    // An open popup still holds the mouse; its own closing brings another pass.
    if (QApplication::activePopupWidget())
        return;

    const QPoint cursor = QCursor::pos();
    QWidget* under = QApplication::widgetAt(cursor);
    QList<QPointer<QWidget>> stale;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->testAttribute(Qt::WA_UnderMouse) && widget != under &&
            !(under && widget->isAncestorOf(under)))
            stale << widget;
    }
    // Sent as Qt sends them when the mouse leaves: the Leave event clears the under-mouse mark,
    // the hover event the hover look of widgets that track it.
    for (const QPointer<QWidget>& widget : stale) {
        if (!widget)
            continue;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
        if (widget && widget->testAttribute(Qt::WA_Hover)) {
            QHoverEvent hoverLeave(QEvent::HoverLeave, QPoint(-1, -1),
                                   widget->mapFromGlobal(cursor));
            QCoreApplication::sendEvent(widget, &hoverLeave);
        }
    }
}
