#pragma once

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

#include "fillprogress.h"

class Document;
struct FillParams;

// State of one fill run, shared by the window that started it and the worker that runs it. Each
// run has its own, so a cancelled worker that runs on can reach neither a newer run nor a window
// that is gone.
struct FillRun
{
    std::atomic<bool> cancelFlag{false};
    FillProgress fillProgress;
    // The filled picture, held here from its making until the window takes it, so a picture that
    // no window receives is freed with the run.
    std::unique_ptr<QImage> result;
    // Set when the engine left target pixels that no donor reached; the run then has no picture.
    bool targetsLeft = false;
};

// Value shown by the progress dialog for a run at that point: the share of finished levels plus
// the current level's share, in single precision, truncated. Stays below 100 during a run.
int fillProgressValue(int percent, int level, int levels);

// Runs the fill engine on a copy of a document's layers in its own thread. It reports through
// signals only and never touches the document after construction, so the document may change or
// go while it runs. Its starter connects finished() to deleteLater().
class MendfillWorker : public QThread
{
    Q_OBJECT

public:
    // The two messages of a failed run; not translated.
    static const QString memoryMessage;
    static const QString failureMessage;

    // Takes shallow copies of the layer images (the layers detach on their next change) and the
    // number of guide lines, on the calling thread.
    MendfillWorker(std::shared_ptr<FillRun> run, const Document* document);
    ~MendfillWorker() override;

    std::shared_ptr<FillRun> fillRun() const { return state; }

signals:
    void error(const QString& text);
    // The filled picture, owned by the run's FillRun::result; null when there is none.
    void resultReady(QImage* result);

protected:
    void run() override;
    // The engine call; a seam for tests that need the engine to fail or to be observed.
    virtual bool fill(FillParams* params);

private:
    void runFill();

    std::shared_ptr<FillRun> state;
    QImage picture;
    QImage mask;
    QImage donor;
    QImage guide;
    int lineCount = 0;
};
