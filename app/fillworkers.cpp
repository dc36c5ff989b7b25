/*
 * Destruction sets each surviving worker's cancel flag, then blocks until its thread ends; add
 * first drops finished workers.
 */
#include "fillworkers.h"

#include "mendfillworker.h"

FillWorkers::~FillWorkers()
{
    for (const QPointer<MendfillWorker>& worker : workers) {
        if (!worker)
            continue;
        worker->fillRun()->cancelFlag = true;
        worker->wait();
    }
}

void FillWorkers::add(MendfillWorker* worker)
{
    workers.removeAll(nullptr);
    workers.append(worker);
}
