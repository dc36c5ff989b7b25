#pragma once

#include <QObject>

// Application-wide event filter that clears the hover look a popup or a modal dialog left behind.
// While one of them holds the mouse, the widgets beneath get no Leave events, so a button the
// mouse was over (or that lay under the chosen menu entry) keeps its hover look after the popup
// or dialog closes, however far away the mouse is. Once it has closed, every widget still marked
// as under the mouse that the mouse is not over gets the Leave it missed.
class HoverReset : public QObject
{
    Q_OBJECT

public:
    explicit HoverReset(QObject* parent = nullptr);
    ~HoverReset() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearStaleHover();

    bool clearPending = false;
};
