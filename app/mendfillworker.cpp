/*
 * Runs the fill engine off the GUI thread on copies of a document's picture, mask, donor and guide
 * layers. The constructor takes the copies on the starting thread. run() converts them to OpenCV
 * matrices, drops the copies, calls fill() with the shared FillRun's progress and cancel flag, and
 * stores a finished picture in that FillRun. Exceptions turn into the error signal with one of two
 * fixed messages. resultReady is emitted on every path, carrying null when the run was cancelled,
 * failed or left targets.
 */
#include "mendfillworker.h"

#include "document.h"
#include "donor.h"
#include "fillimage.h"
#include "fillparams.h"
#include "guidelayer.h"
#include "imageconversion.h"
#include "imagelayer.h"
#include "maskcodes.h"
#include "scribble.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <new>

const QString MendfillWorker::memoryMessage =
    QStringLiteral("Couldn't allocate enough memory.\nTry to process in lower resolution.");
const QString MendfillWorker::failureMessage = QStringLiteral(
    "Something gone wrong:(\nIt is recommended to save project and restart the app.\nIf problem "
    "will occur again, please contact to support.");

namespace {
// Row by row, so that a large picture needs no second mask-sized matrix for the test.
bool hasTargetLeft(const cv::Mat& mask)
{
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        // std::find stops at the first target byte in a row, so the scan ends at the first row
        // that still holds one.
        if (std::find(row, row + mask.cols, MaskTarget) != row + mask.cols)
            return true;
    }
    return false;
}
} // namespace

int fillProgressValue(int percent, int level, int levels)
{
    // A count below one is treated as one: levels 0 gives a step of 100, with no division by zero.
    // With levels 3, level 1 and percent 50: step 33.333332, a 16.666666, b 33.333332, sum
    // 49.999998, shown as 49.
    if (levels < 1)
        levels = 1;
    const float step = float(100.0 / levels);
    const float a = float(double(float(percent) * step) / 100.0);
    const float b = float(level) * step;
    return int(a + b);
}

MendfillWorker::MendfillWorker(std::shared_ptr<FillRun> run, const Document* document)
    : state(std::move(run)), picture(*document->imageLayer->image),
      mask(*document->maskLayer->image), donor(*document->donorLayer->image),
      guide(*document->guideLayer->image), lineCount(document->guideLayer->lines.size())
{
}

MendfillWorker::~MendfillWorker() = default;

void MendfillWorker::run()
{
    // A run cancelled before it starts skips the engine but still emits resultReady with null.
    if (!state->cancelFlag) {
        try {
            runFill();
        } catch (const std::bad_alloc&) {
            emit error(memoryMessage);
        } catch (const cv::Exception& e) {
            // OpenCV's out-of-memory error gets the same message as std::bad_alloc.
            emit error(e.code == cv::Error::StsNoMem ? memoryMessage : failureMessage);
        } catch (...) {
            emit error(failureMessage);
        }
    }
    emit resultReady(state->result.get());
}

void MendfillWorker::runFill()
{
    cv::Mat imageMat;
    cv::Mat maskMat;
    cv::Mat guideMat;
    qimageToMat(&picture, &imageMat);
    makeMaskMat(&mask, &donor, &maskMat);
    qimageToMat(&guide, &guideMat);
    // The copies are no longer needed; dropping them frees memory once the layers have moved on.
    picture = mask = donor = guide = QImage();

    FillParams params;
    params.image = &imageMat;
    params.mask = &maskMat;
    params.guide = &guideMat;
    params.guideWeight = lineCount > 0 ? 5.0 : 0.5;

    // The shared progress starts at 0 of one level before the engine runs.
    FillProgress& progress = state->fillProgress;
    progress.percent = 0;
    progress.level = 0;
    progress.levels = 1;

    const bool ok = fill(&params);
    // A cancelled or failed run leaves state->result null, so run() emits null.
    if (state->cancelFlag || !ok)
        return;
    // The engine leaves a target that no donor reaches as it was: a partly filled picture must
    // not pass for a filled one.
    if (hasTargetLeft(maskMat)) {
        state->targetsLeft = true;
        return;
    }

    auto result = std::make_unique<QImage>(imageMat.cols, imageMat.rows, QImage::Format_ARGB32);
    // An allocation that fails gives a null QImage rather than an exception; throwing bad_alloc
    // sends it to memoryMessage in run().
    if (result->isNull())
        throw std::bad_alloc();
    matToQImage(&imageMat, result.get());
    state->result = std::move(result);
}

bool MendfillWorker::fill(FillParams* params)
{
    return fillImage(params, &state->fillProgress, &state->cancelFlag);
}
