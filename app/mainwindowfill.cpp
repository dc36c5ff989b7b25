// The fill run: starting a worker, its progress dialog, applying its result as one undo step,
// the shell's error box, and the clear commands.
#include "mainwindow.h"

#include "document.h"
#include "donor.h"
#include "guidelayer.h"
#include "imagechangecommand.h"
#include "imagelayer.h"
#include "linechangecommand.h"
#include "mendfillworker.h"
#include "messagedlg.h"
#include "scribble.h"
#include "scribbleclearcommand.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressDialog>

#include <memory>

namespace {
const int ProgressIntervalMs = 200;
}

void MainWindow::mendfill()
{
    if (!document)
        return;
    // A run still current (started twice before its dialog showed) is superseded: stop it.
    if (fillRun)
        fillRun->cancelFlag = true;
    fillRun = std::make_shared<FillRun>();
    // A cancelled run's dialog reports cancelled until its reset, which a run that ended
    // superseded never gets: the new run starts from a fresh dialog.
    progressDialog->reset();

    auto* worker = new MendfillWorker(fillRun, document);
    connect(worker, &MendfillWorker::error, this, &MainWindow::mendfillError);
    connect(worker, &QThread::started, this, &MainWindow::mendfillStarted);
    connect(worker, &MendfillWorker::resultReady, this, &MainWindow::mendfillFinished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // A picture closed or replaced during the run must never receive its result.
    std::weak_ptr<FillRun> run = fillRun;
    connect(document, &QObject::destroyed, worker, [run] {
        if (auto current = run.lock())
            current->cancelFlag = true;
    });
    fillWorkers.add(worker);
    worker->start(QThread::InheritPriority);
}

void MainWindow::mendfillStarted()
{
    auto* worker = qobject_cast<MendfillWorker*>(sender());
    if (!worker || worker->fillRun() != fillRun || fillRun->cancelFlag)
        return;
    progressTimer.start(ProgressIntervalMs);
    progressDialog->exec();
}

void MainWindow::mendfillProgress()
{
    if (progressDialog->wasCanceled() || !fillRun)
        return;
    const FillProgress& progress = fillRun->fillProgress;
    const int value = fillProgressValue(progress.percent, progress.level, progress.levels);
    if (value != progressDialog->value())
        progressDialog->setValue(value);
}

void MainWindow::cancel()
{
    if (fillRun)
        fillRun->cancelFlag = true;
}

void MainWindow::mendfillFinished(QImage* result)
{
    auto* worker = qobject_cast<MendfillWorker*>(sender());
    const std::shared_ptr<FillRun> run = worker ? worker->fillRun() : nullptr;
    // The picture belongs to its run; taking it frees it when this slot returns, applied or not.
    std::unique_ptr<QImage> picture;
    if (run && result && run->result.get() == result)
        picture = std::move(run->result);
    // A superseded run ends quietly: the current run keeps its dialog and timer.
    if (!run || run != fillRun)
        return;
    fillRun.reset();

    progressTimer.stop();
    const bool cancelled = progressDialog->wasCanceled() || run->cancelFlag;
    if (!cancelled && picture && document &&
        picture->size() == document->imageLayer->image->size()) {
        auto* command = new ImageChangeCommand(document->imageLayer, picture.get(),
                                               document->maskLayer->changedRect);
        document->undoStack.beginMacro(QString());
        document->undoStack.push(command);
        clearAll();
        document->undoStack.endMacro();
        setWindowModified(true);
    }
    progressDialog->reset();
    if (!cancelled && run->targetsLeft)
        mendfillError(tr("The marked area can't be filled from the rest of the picture."));
}

void MainWindow::mendfillError(const QString& text)
{
    MessageDlg dialog(this);
    dialog.label->setText(text);
    dialog.buttonBox->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    dialog.exec();
}

void MainWindow::clearAll()
{
    // The macro is one undo step even when it clears nothing: Load Mask counts on its clearing
    // being a step of its own.
    if (!document)
        return;
    document->undoStack.beginMacro(QString());
    clearMask();
    clearDonor();
    clearLines();
    document->undoStack.endMacro();
}

void MainWindow::clearMask()
{
    if (document && document->maskLayer->changedRect.isValid())
        document->undoStack.push(new ScribbleClearCommand(document->maskLayer));
}

void MainWindow::clearDonor()
{
    if (document && document->donorLayer->changedRect.isValid())
        document->undoStack.push(new ScribbleClearCommand(document->donorLayer));
}

void MainWindow::clearLines()
{
    if (!document || document->guideLayer->lines.isEmpty())
        return;
    const QVector<QLine> lines = document->guideLayer->lines;
    document->undoStack.push(new LineChangeCommand(document->guideLayer, lines, QVector<QLine>()));
}
