// The fill worker on its own: what it hands back, in which order, for a real document.
#include "mendfillworker.h"
#include "document.h"
#include "donor.h"
#include "fillparams.h"
#include "guidelayer.h"
#include "imagelayer.h"
#include "scribble.h"

#include <QPainter>
#include <QSet>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {
// The object colour, which must not survive in any filled pixel.
const QRgb Object = 0xFFFF00FF;

// A 48x32 checkerboard of 4-pixel cells with a magenta object at (20, 12) to (27, 19), the object
// marked in the mask and everything else offered as donor.
std::unique_ptr<Document> makeDocument()
{
    // Handed to the Document made below.
    auto* picture = new QImage(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            picture->setPixel(x, y, ((x / 4 + y / 4) % 2) ? 0xFF202020 : 0xFFE0E0E0);
    const QRect object(20, 12, 8, 8);
    QPainter(picture).fillRect(object, QColor::fromRgba(Object));
    auto document = std::make_unique<Document>(picture);
    QPainter(document->maskLayer->image).fillRect(object, QColor::fromRgba(MaskRed));
    // Everything is offered as donor, then the object is cleared from the donor, so the hole never
    // donates to itself.
    document->donorLayer->image->fill(DonorGreen);
    QPainter(document->donorLayer->image).fillRect(object, Qt::transparent);
    return document;
}

// A plain grey picture of that size with hole marked in the mask and the rest of donorArea
// offered as donor.
std::unique_ptr<Document> makeDocument(QSize size, const QRect& hole, const QRect& donorArea)
{
    // A flat grey picture, so a test here can only judge whether a result arrives, not its pixels.
    auto* picture = new QImage(size, QImage::Format_RGB32);
    picture->fill(0xFF808080);
    auto document = std::make_unique<Document>(picture);
    QPainter(document->donorLayer->image).fillRect(donorArea, QColor::fromRgba(DonorGreen));
    // Cleared after the donor paint, so the hole is never donor even when donorArea covers it; an
    // empty donorArea paints nothing.
    QPainter(document->donorLayer->image).fillRect(hole, Qt::transparent);
    QPainter(document->maskLayer->image).fillRect(hole, QColor::fromRgba(MaskRed));
    return document;
}

// What a worker emitted, in order, recorded on its own thread.
struct Emitted
{
    QStringList errors;
    QStringList order;
    // Not owned here; the fill test shows it points at the run's own result.
    QImage* result = nullptr;
};

void runToEnd(MendfillWorker* worker, Emitted* emitted)
{
    // Direct connections run the lambdas on the worker's thread as each signal is sent, so the
    // test needs no event loop to see them.
    QObject::connect(
        worker, &MendfillWorker::error, worker,
        [emitted](const QString& text) {
            emitted->errors.append(text);
            emitted->order.append("error");
        },
        Qt::DirectConnection);
    QObject::connect(
        worker, &MendfillWorker::resultReady, worker,
        [emitted](QImage* result) {
            emitted->result = result;
            emitted->order.append("result");
        },
        Qt::DirectConnection);
    worker->start();
    // An ASSERT in a void helper returns only from the helper, leaving the test to check empty
    // results.
    ASSERT_TRUE(worker->wait(120000));
}

// A worker whose engine call is replaced, to make the engine fail or to watch what it gets.
class StubbedWorker : public MendfillWorker
{
public:
    StubbedWorker(std::shared_ptr<FillRun> run, const Document* document,
                  std::function<bool(FillParams*, FillRun*)> engine)
        : MendfillWorker(run, document), engine(std::move(engine))
    {
    }

protected:
    // The engine's return value becomes fill's result, and the run given to it is the worker's own
    // fillRun().
    bool fill(FillParams* params) override { return engine(params, fillRun().get()); }

private:
    std::function<bool(FillParams*, FillRun*)> engine;
};
} // namespace

TEST(FillProgressValue, FollowsLevelsAndPercent)
{
    struct Case
    {
        int levels, level, percent, expected;
    };
    // Each row is levels, current level, that level's percent and the expected value; for example
    // level 2 of 3 at 0% gives 66.
    const Case cases[] = {{3, 1, 50, 50}, {3, 2, 0, 66}, {6, 5, 99, 99},
                          {1, 0, 50, 50}, {1, 0, 0, 0},  {4, 3, 99, 99}};
    for (const Case& c : cases)
        EXPECT_EQ(fillProgressValue(c.percent, c.level, c.levels), c.expected)
            << c.levels << " levels, level " << c.level << ", " << c.percent << "%";
}

TEST(FillProgressValue, StaysBelowTheDialogsMaximumDuringARun)
{
    // At 100 the dialog would reset itself and end its modal loop before the result arrives.
    for (int levels = 1; levels <= 24; ++levels)
        for (int percent = 0; percent <= 99; ++percent)
            ASSERT_LT(fillProgressValue(percent, levels - 1, levels), 100)
                << levels << " levels, " << percent << "%";
}

TEST(MendfillWorker, FillsTheMarkedPixelsFromThePicture)
{
    const std::unique_ptr<Document> document = makeDocument();
    const QImage before = document->imageLayer->image->copy();
    auto run = std::make_shared<FillRun>();
    // No engine stub here: the real fill runs on the small document.
    MendfillWorker worker(run, document.get());
    Emitted emitted;
    runToEnd(&worker, &emitted);

    ASSERT_EQ(emitted.order, QStringList{"result"});
    ASSERT_NE(emitted.result, nullptr);
    // The pointer handed out is the run's own result, which the run keeps.
    ASSERT_EQ(emitted.result, run->result.get());
    const QImage& result = *emitted.result;
    ASSERT_EQ(result.size(), before.size());
    // The result comes back as ARGB32, whatever the picture's format.
    EXPECT_EQ(result.format(), QImage::Format_ARGB32);
    const QSet<QRgb> texture{0xFF202020, 0xFFE0E0E0};
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            // Marked pixels must take texture colours; every other pixel must match the picture
            // exactly.
            if (document->maskLayer->image->pixel(x, y) == MaskRed) {
                ASSERT_TRUE(texture.contains(result.pixel(x, y))) << x << "," << y;
            } else {
                ASSERT_EQ(result.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    }
    // Nothing is left to fill once the run succeeds.
    EXPECT_FALSE(run->targetsLeft);
    EXPECT_EQ(*document->imageLayer->image, before) << "the document itself is left alone";
    EXPECT_EQ(run->fillProgress.levels, run->fillProgress.level + 1) << "every level was filled";
}

TEST(MendfillWorker, NeedsNoDocumentOnceMade)
{
    std::unique_ptr<Document> document = makeDocument();
    auto run = std::make_shared<FillRun>();
    MendfillWorker worker(run, document.get());
    // The document is destroyed before the run starts, so the run can use only what the
    // constructor took from it.
    document.reset();
    Emitted emitted;
    runToEnd(&worker, &emitted);
    EXPECT_NE(emitted.result, nullptr);
}

TEST(MendfillWorker, GuideWeightFollowsTheGuideLines)
{
    struct Case
    {
        QVector<QLine> lines;
        double weight;
    };
    // No lines give 0.5; one or two lines both give 5.0, so the weight does not grow with the
    // number of lines.
    const Case cases[] = {
        {{}, 0.5}, {{QLine(0, 0, 40, 30)}, 5.0}, {{QLine(0, 0, 40, 30), QLine(5, 0, 5, 30)}, 5.0}};
    for (const Case& c : cases) {
        const std::unique_ptr<Document> document = makeDocument();
        document->guideLayer->setLines(c.lines);
        // Starts at -1, so an engine that is never called fails the check.
        double seen = -1;
        StubbedWorker worker(std::make_shared<FillRun>(), document.get(),
                             [&seen](FillParams* params, FillRun*) {
                                 seen = params->guideWeight;
                                 return true;
                             });
        Emitted emitted;
        runToEnd(&worker, &emitted);
        EXPECT_EQ(seen, c.weight) << c.lines.size() << " lines";
    }
}

TEST(MendfillWorker, DeliversNoPictureWhenCancelled)
{
    struct Case
    {
        const char* name;
        bool cancelBeforeStart;
        bool cancelInEngine;
    };
    // Cancelling before the start skips the engine; cancelling while the engine runs lets it
    // return, but its picture is dropped.
    const Case cases[] = {{"before the run", true, false},
                          {"after the engine returned", false, true}};
    for (const Case& c : cases) {
        const std::unique_ptr<Document> document = makeDocument();
        auto run = std::make_shared<FillRun>();
        run->cancelFlag = c.cancelBeforeStart;
        bool engineCalled = false;
        StubbedWorker worker(run, document.get(), [&engineCalled, &c](FillParams*, FillRun* state) {
            engineCalled = true;
            if (c.cancelInEngine)
                state->cancelFlag = true;
            return true;
        });
        Emitted emitted;
        runToEnd(&worker, &emitted);
        // In both cases, one result signal with no picture and no error.
        EXPECT_EQ(emitted.order, QStringList{"result"}) << c.name;
        EXPECT_EQ(emitted.result, nullptr) << c.name;
        EXPECT_EQ(engineCalled, !c.cancelBeforeStart) << c.name;
    }
}

TEST(MendfillWorker, TurnsEngineFailuresIntoAMessageThenNoPicture)
{
    struct Case
    {
        const char* name;
        std::function<void()> fail;
        QString message;
    };
    // The exact texts the worker must send.
    const QString memory = "Couldn't allocate enough memory.\nTry to process in lower resolution.";
    const QString failure = "Something gone wrong:(\nIt is recommended to save project and "
                            "restart the app.\nIf problem will occur again, please contact to "
                            "support.";
    // bad_alloc and an OpenCV StsNoMem error both give the memory message; any other OpenCV error
    // and any other exception give the general one.
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, memory},
        {"matrix allocation failed",
         [] { throw cv::Exception(cv::Error::StsNoMem, "no memory", "fill", __FILE__, __LINE__); },
         memory},
        {"matrix error",
         [] { throw cv::Exception(cv::Error::StsBadArg, "bad", "fill", __FILE__, __LINE__); },
         failure},
        {"anything else", [] { throw std::runtime_error("boom"); }, failure},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Document> document = makeDocument();
        StubbedWorker worker(std::make_shared<FillRun>(), document.get(),
                             [&c](FillParams*, FillRun*) {
                                 c.fail();
                                 return true;
                             });
        Emitted emitted;
        runToEnd(&worker, &emitted);
        // The error comes first, then a single null result.
        EXPECT_EQ(emitted.order, (QStringList{"error", "result"})) << c.name;
        EXPECT_EQ(emitted.errors, QStringList{c.message}) << c.name;
        EXPECT_EQ(emitted.result, nullptr) << c.name;
    }
}

TEST(MendfillWorker, DeliversNoPictureWhenNoDonorReachesTheHole)
{
    struct Case
    {
        const char* name;
        QSize size;
        QRect hole;
        QRect donorArea;
    };
    // In the first two cases donorArea equals the hole, so clearing the hole removes all donor.
    const Case cases[] = {
        {"every pixel marked", QSize(48, 32), QRect(0, 0, 48, 32), QRect(0, 0, 48, 32)},
        {"one-pixel picture", QSize(1, 1), QRect(0, 0, 1, 1), QRect(0, 0, 1, 1)},
        {"no donor marked", QSize(48, 32), QRect(20, 12, 8, 8), QRect()},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Document> document = makeDocument(c.size, c.hole, c.donorArea);
        auto run = std::make_shared<FillRun>();
        MendfillWorker worker(run, document.get());
        Emitted emitted;
        runToEnd(&worker, &emitted);
        EXPECT_EQ(emitted.order, QStringList{"result"}) << c.name;
        EXPECT_EQ(emitted.result, nullptr) << c.name;
        // The run records that targets were left unfilled.
        EXPECT_TRUE(run->targetsLeft) << c.name;
    }
}

TEST(MendfillWorker, DeliversNoPictureWhenPartOfTheHoleIsLeft)
{
    const std::unique_ptr<Document> document = makeDocument();
    auto run = std::make_shared<FillRun>();
    // An engine that reaches every target but the last one.
    StubbedWorker worker(run, document.get(), [](FillParams* params, FillRun*) {
        cv::Mat& mask = *params->mask;
        cv::Point last(-1, -1);
        for (int y = 0; y < mask.rows; ++y) {
            for (int x = 0; x < mask.cols; ++x) {
                if (mask.at<uchar>(y, x) == 255) {
                    mask.at<uchar>(y, x) = 200;
                    params->image->at<cv::Vec3b>(y, x) = cv::Vec3b(32, 32, 32);
                    last = cv::Point(x, y);
                }
            }
        }
        // last cannot stay at (-1, -1), because makeDocument always marks the 8x8 object.
        mask.at<uchar>(last) = 255;
        return true;
    });
    Emitted emitted;
    runToEnd(&worker, &emitted);
    EXPECT_EQ(emitted.order, QStringList{"result"});
    EXPECT_EQ(emitted.result, nullptr);
    // One open target is enough to drop the whole picture.
    EXPECT_TRUE(run->targetsLeft);
}
