/*
 * Edits the document's guide lines with the mouse. A press on a line's centre handle deletes it, a
 * press on an end handle starts dragging that end, and a press elsewhere starts a new zero-length
 * line whose second end follows the mouse. Before a drag or a creation, the list is copied into
 * savedLines. The moves edit the live list, and endGesture pushes one LineChangeCommand from
 * savedLines to the current list, so the whole gesture is one undo step. paint draws every line
 * and its three handles, sized through the canvas so they keep their screen size under zoom.
 */
#include "linetool.h"

#include "document.h"
#include "guidelayer.h"
#include "linechangecommand.h"
#include "mainview.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
QPoint lineCenter(const QLine& line)
{
    // This is the centre of the normalized rectangle spanned by the ends. For ends (10,4) and
    // (2,8) the rectangle runs x 2..10 and y 4..8, so the centre is (6,6).
    return QRect(line.p1(), line.p2()).normalized().center();
}
} // namespace

LineTool::LineTool(MainView* view) : LayerTool(view)
{
}

int LineTool::handleSize() const
{
    return view->handleSize();
}

QRect LineTool::handleRect(const QPoint& point) const
{
    // QRect's bottom-right is inclusive. With handleSize 9, h is 4 and the box covers point ±4,
    // which is nine pixels each way.
    const int h = handleSize() / 2;
    return QRect(QPoint(point.x() - h, point.y() - h), QPoint(point.x() + h, point.y() + h));
}

QRect LineTool::repaintRect(const QLine& line) const
{
    // The margin is half a handle plus 2, so the end circles are repainted with the line. With
    // handleSize 10 it adds 7 pixels on every side.
    const int m = handleSize() / 2 + 2;
    const QRect spanned(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                        QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
    return spanned.adjusted(-m, -m, m, m);
}

void LineTool::mousePressEvent(QMouseEvent* event)
{
    // Only the left button acts, and only while a document is open.
    if (event->button() != Qt::LeftButton || !view->document)
        return;
    GuideLayer* layer = view->document->guideLayer;
    QVector<QLine>& lines = layer->lines;
    // The canvas has already mapped the position into picture coordinates before forwarding the
    // event.
    const QPoint p = event->localPos().toPoint();

    // Centre handles win over end handles, so a zero-length line can still be deleted.
    for (int i = 0; i < lines.size(); ++i) {
        if (handleRect(lineCenter(lines[i])).contains(p)) {
            // The command gets the list both as it was before the removal and as it is after.
            const QVector<QLine> before = lines;
            lines.remove(i);
            view->document->undoStack.push(new LineChangeCommand(layer, before, lines));
            return;
        }
    }
    // Only the first line with an end box holding the point is picked. When both of its ends lie
    // under the point, p1 wins.
    for (int i = 0; i < lines.size(); ++i) {
        const int end = handleRect(lines[i].p1()).contains(p)   ? 0
                        : handleRect(lines[i].p2()).contains(p) ? 1
                                                                : -1;
        if (end < 0)
            continue;
        selectedLine = i;
        selectedEnd = end;
        view->setCursor(Qt::SizeAllCursor);
        // This is the state before the drag; endGesture pushes it as the undo side.
        savedLines = lines;
        return;
    }
    // savedLines lacks the new line, so undoing the gesture removes the whole line.
    creating = true;
    savedLines = lines;
    lines.append(QLine(p, p));
}

void LineTool::mouseMoveEvent(QMouseEvent* event)
{
    if (!view->document)
        return;
    QVector<QLine>& lines = view->document->guideLayer->lines;
    const QPoint p = event->localPos().toPoint();

    // While a line is being created, only its free end follows the mouse. The old and new spans
    // are repainted together, so the part the line leaves is cleared too.
    if (creating && !lines.isEmpty()) {
        const QRect before = repaintRect(lines.last());
        lines.last().setP2(p);
        view->updateImageRect(before | repaintRect(lines.last()));
        return;
    }
    // Dragging an end needs the left button still held. selectedLine is checked against the list
    // size before it is used as an index.
    if ((event->buttons() & Qt::LeftButton) && selectedLine >= 0 && selectedLine < lines.size()) {
        QLine& line = lines[selectedLine];
        // The old span is repainted before the move and the new span after it.
        view->updateImageRect(repaintRect(line));
        if (selectedEnd == 0)
            line.setP1(p);
        else
            line.setP2(p);
        view->updateImageRect(repaintRect(line));
        return;
    }
    // This is hover feedback with no gesture: a size cursor over an end and a cross over a centre.
    // Unlike a press, each line's ends are tested before its centre.
    for (const QLine& line : qAsConst(lines)) {
        if (handleRect(line.p1()).contains(p) || handleRect(line.p2()).contains(p)) {
            view->setCursor(Qt::SizeAllCursor);
            return;
        }
        if (handleRect(lineCenter(line)).contains(p)) {
            view->setCursor(Qt::CrossCursor);
            return;
        }
    }
    view->unsetCursor();
}

void LineTool::mouseReleaseEvent(QMouseEvent* event)
{
    // Any button ends a new line; only the left one ends an end's drag.
    if (creating || (event->button() == Qt::LeftButton && selectedLine >= 0))
        endGesture();
}

void LineTool::endGesture()
{
    // With no gesture open this returns early, so a stray release or a tool switch pushes nothing.
    // A finished drag or creation pushes a command even if nothing moved.
    if (!view->document || (!creating && selectedLine < 0))
        return;
    if (selectedLine >= 0) {
        selectedLine = -1;
        selectedEnd = -1;
        view->unsetCursor();
    }
    creating = false;
    GuideLayer* layer = view->document->guideLayer;
    view->document->undoStack.push(new LineChangeCommand(layer, savedLines, layer->lines));
}

void LineTool::paint(QPainter* painter)
{
    if (!view->document)
        return;
    painter->setBrush(Qt::black);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The pen width is in picture pixels, so it stays about 2 screen pixels wide, and never below
    // 2. At zoom 0.5 it is ceil(4) = 4; at zoom 4 it is ceil(0.5) = 1, raised to 2.
    const int w = std::max(2, int(std::ceil(2.0f / view->zoomFactor)));
    // A white pen twice as wide is drawn under the blue one, leaving a white border around each
    // line.
    const QPen outer(QBrush(Qt::white), 2 * w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen inner(QBrush(Qt::darkBlue), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (const QLine& line : qAsConst(view->document->guideLayer->lines)) {
        painter->setPen(outer);
        painter->drawLine(line);
        painter->setPen(inner);
        painter->drawLine(line);
        // The handles are filled with the black brush set above and outlined with the blue pen.
        painter->drawEllipse(handleRect(line.p1()));
        painter->drawEllipse(handleRect(line.p2()));
        painter->drawEllipse(handleRect(lineCenter(line)));
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
}
