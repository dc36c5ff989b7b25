#pragma once

#include <QPointer>
#include <QVector>

class MendfillWorker;

// The fill workers a window has started and that may still run. Destroying it cancels every one
// still alive and waits for its thread to end, so no worker outlives the window that started it.
class FillWorkers
{
public:
    FillWorkers() = default;
    FillWorkers(const FillWorkers&) = delete;
    FillWorkers& operator=(const FillWorkers&) = delete;
    ~FillWorkers();

    void add(MendfillWorker* worker);

private:
    // Workers delete themselves when they finish; the guarded pointers then read null.
    QVector<QPointer<MendfillWorker>> workers;
};
