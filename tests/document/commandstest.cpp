// Undo commands: strokes, clears, lines and the picture command with its snapshot files.
#include "document.h"
#include "documenttesting.h"
#include "donor.h"
#include "guidelayer.h"
#include "imagechangecommand.h"
#include "imagelayer.h"
#include "lassoaction.h"
#include "linechangecommand.h"
#include "scribble.h"
#include "scribblechangecommand.h"
#include "scribbleclearcommand.h"

#include <QFile>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Parameterized over the picture's format, so each test runs with both RGB32 and ARGB32 pictures.
class PictureCommand : public ::testing::TestWithParam<QImage::Format>
{
protected:
    void SetUp() override
    {
        document = std::make_unique<Document>(new QImage(noisePicture(64, 48, GetParam(), 1)));
        original = document->imageLayer->image->copy();
        // The result is always ARGB32 and a different noise picture, so any copied pixel differs
        // from the original.
        result = noisePicture(64, 48, QImage::Format_ARGB32, 2);
    }

    // QUndoStack::push runs the command's redo and takes ownership. The returned pointer lets a
    // test inspect the command while the stack still holds it.
    ImageChangeCommand* push(const QRect& region)
    {
        auto* command = new ImageChangeCommand(document->imageLayer, &result, region);
        document->undoStack.push(command);
        return command;
    }

    // The picture as the command should leave it after its redo.
    QImage expectedAfter(const QRect& region) const
    {
        // Builds the expected picture as a copy of the original with the region's pixels taken
        // from the result. Bounds are inclusive, so (10,5)-(40,30) copies 31 columns and 26 rows.
        QImage expected = original.copy();
        for (int y = region.top(); y <= region.bottom(); ++y) {
            auto* to = reinterpret_cast<QRgb*>(expected.scanLine(y));
            auto* from = reinterpret_cast<const QRgb*>(result.constScanLine(y));
            for (int x = region.left(); x <= region.right(); ++x)
                to[x] = from[x];
        }
        return expected;
    }

    const QImage& picture() const { return *document->imageLayer->image; }

    std::unique_ptr<Document> document;
    QImage original;
    QImage result;
};

TEST_P(PictureCommand, UndoAndRedoRestoreTheRegionBitExactlyAnyNumberOfTimes)
{
    const QRect region(QPoint(10, 5), QPoint(40, 30));
    push(region);
    const QImage after = expectedAfter(region);
    // Every word of the region is the result's, alpha included, also for an RGB32 picture.
    EXPECT_EQ(0, memcmp(picture().constBits(), after.constBits(), after.sizeInBytes()));
    // Three undo/redo rounds show that both snapshots still restore the picture after repeated
    // use.
    for (int round = 0; round < 3; ++round) {
        document->undoStack.undo();
        ASSERT_EQ(0, memcmp(picture().constBits(), original.constBits(), original.sizeInBytes()))
            << "undo " << round;
        document->undoStack.redo();
        ASSERT_EQ(0, memcmp(picture().constBits(), after.constBits(), after.sizeInBytes()))
            << "redo " << round;
    }
    EXPECT_EQ(picture().format(), original.format());
}

TEST_P(PictureCommand, RegionReachingPastThePictureIsCutToIt)
{
    // The region (50,40)-(90,70) reaches past the 64x48 picture and is cut to (50,40)-(63,47), the
    // last column and row.
    push(QRect(QPoint(50, 40), QPoint(90, 70)));
    const QImage after = expectedAfter(QRect(QPoint(50, 40), QPoint(63, 47)));
    EXPECT_EQ(0, memcmp(picture().constBits(), after.constBits(), after.sizeInBytes()));
    document->undoStack.undo();
    EXPECT_EQ(0, memcmp(picture().constBits(), original.constBits(), original.sizeInBytes()));
}

TEST_P(PictureCommand, SnapshotFilesAreRemovedWithTheCommand)
{
    ImageChangeCommand* command = push(QRect(0, 0, 20, 20));
    const QString before = command->before->fileName();
    const QString after = command->after->fileName();
    ASSERT_TRUE(QFile::exists(before));
    ASSERT_TRUE(QFile::exists(after));

    // A push after the undo discards the undone picture command.
    document->undoStack.undo();
    // After the undo, this push makes the stack delete the undone picture command, and both of its
    // snapshot files must go with it.
    document->undoStack.push(
        new ScribbleChangeCommand(document->maskLayer, rectLasso(maskRed, QRect(1, 1, 3, 3))));
    EXPECT_FALSE(QFile::exists(before));
    EXPECT_FALSE(QFile::exists(after));
    // The picture keeps its undone state, i.e. the original.
    EXPECT_EQ(0, memcmp(picture().constBits(), original.constBits(), original.sizeInBytes()));
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureCommand,
                         ::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32));

// Ways the before-snapshot file is spoiled after the push: left empty, filled with bytes that are
// no picture, or holding a 12x10 picture.
enum class Damage { Emptied, Garbage, WrongSize };

class DamagedSnapshot : public ::testing::TestWithParam<Damage>
{
};

TEST_P(DamagedSnapshot, ChangesNothing)
{
    Document document(new QImage(noisePicture(32, 32, QImage::Format_ARGB32, 3)));
    QImage result = noisePicture(32, 32, QImage::Format_ARGB32, 4);
    auto* command = new ImageChangeCommand(document.imageLayer, &result, QRect(4, 4, 10, 10));
    document.undoStack.push(command);
    // The picture as the push's redo left it; neither undo nor redo may change it afterwards.
    const QImage after = document.imageLayer->image->copy();

    QFile file(command->before->fileName());
    // Truncation alone is the Emptied case, since nothing is written for it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (GetParam() == Damage::Garbage)
        file.write("\x89PNG\r\n\x1a\n this is no picture");
    if (GetParam() == Damage::WrongSize)
        noisePicture(12, 10, QImage::Format_ARGB32, 5).save(&file, "PNG");
    file.close();

    document.undoStack.undo();
    EXPECT_EQ(*document.imageLayer->image, after);
    document.undoStack.redo();
    EXPECT_EQ(*document.imageLayer->image, after);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSnapshot,
                         ::testing::Values(Damage::Emptied, Damage::Garbage, Damage::WrongSize));

TEST(PictureCommandFailure, UnwritableTemporaryFolderChangesNothing)
{
    Document document(new QImage(noisePicture(16, 16, QImage::Format_RGB32, 6)));
    const QImage original = document.imageLayer->image->copy();
    QImage result = noisePicture(16, 16, QImage::Format_ARGB32, 7);

    // A temporary folder that is a plain file: no snapshot file can be created in it.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    // TMPDIR is saved and restored right after the constructor, so only this command sees the
    // plain file as its temporary folder.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    auto* command = new ImageChangeCommand(document.imageLayer, &result, QRect(0, 0, 8, 8));
    if (hadTmp)
        qputenv("TMPDIR", savedTmp);
    else
        qunsetenv("TMPDIR");
    // Confirms that the after snapshot could not be created.
    ASSERT_FALSE(command->after->isOpen());
    document.undoStack.push(command);

    // Neither the push nor a later undo or redo may change the picture.
    EXPECT_EQ(*document.imageLayer->image, original);
    document.undoStack.undo();
    document.undoStack.redo();
    EXPECT_EQ(*document.imageLayer->image, original);
}

TEST(StrokeCommand, UndoRemovesOnlyItsStrokeAndRedoPutsItBackOnTop)
{
    Document document(new QImage(noisePicture(40, 40, QImage::Format_RGB32, 8)));
    Scribble* mask = document.maskLayer;
    auto* red = rectLasso(maskRed, QRect(5, 5, 20, 20));
    auto* erase = rectLasso(eraser, QRect(10, 10, 5, 5));
    document.undoStack.push(new ScribbleChangeCommand(mask, red));
    document.undoStack.push(new ScribbleChangeCommand(mask, erase));
    // The eraser clears (12,12) inside the red stroke to 0.
    EXPECT_EQ(mask->image->pixel(12, 12), 0u);

    document.undoStack.undo();
    // Undo removes only the top action and repaints, so (12,12) is red again.
    EXPECT_EQ(mask->actions, QVector<ScribbleAction*>{red});
    EXPECT_EQ(mask->image->pixel(12, 12), maskRed);
    document.undoStack.redo();
    EXPECT_EQ(mask->actions, (QVector<ScribbleAction*>{red, erase}));
    EXPECT_EQ(mask->image->pixel(12, 12), 0u);
    // The redone eraser lies on top: (12,12) is erased, while (6,6), outside it, stays red.
    EXPECT_EQ(mask->image->pixel(6, 6), maskRed);
}

TEST(ClearCommand, UndoingADonorClearPutsTheAutomaticActionBackWithItsCurrentRectangle)
{
    Document document(new QImage(noisePicture(100, 100, QImage::Format_RGB32, 9)));
    QUndoStack& stack = document.undoStack;
    Donor* donor = document.donorLayer;
    stack.push(
        new ScribbleChangeCommand(document.maskLayer, rectLasso(maskRed, QRect(40, 40, 10, 10))));
    stack.push(new ScribbleClearCommand(donor));
    EXPECT_TRUE(donor->actions.isEmpty());
    EXPECT_TRUE(donor->changedRect.isNull());

    stack.undo();
    EXPECT_EQ(donor->actions, QVector<ScribbleAction*>{donor->autoAction});
    // The restored donor rectangle is the mask's 40..49 square grown by 10 on each side, giving
    // (30,30)-(59,59).
    EXPECT_EQ(donor->changedRect, QRect(QPoint(30, 30), QPoint(59, 59)));
}

TEST(ClearCommand, MaskClearAlsoEmptiesTheAutomaticDonorAndUndoRestoresBoth)
{
    Document document(new QImage(noisePicture(100, 100, QImage::Format_RGB32, 10)));
    QUndoStack& stack = document.undoStack;
    stack.push(
        new ScribbleChangeCommand(document.maskLayer, rectLasso(maskRed, QRect(40, 40, 10, 10))));
    const QImage mask = document.maskLayer->image->copy();
    const QImage donor = document.donorLayer->image->copy();

    stack.push(new ScribbleClearCommand(document.maskLayer));
    EXPECT_TRUE(document.maskLayer->changedRect.isNull());
    EXPECT_TRUE(document.donorLayer->changedRect.isNull());
    // All 10000 donor pixels are 0 after the mask clear.
    EXPECT_EQ(countPixels(*document.donorLayer->image, 0), 100 * 100);

    stack.undo();
    EXPECT_EQ(*document.maskLayer->image, mask);
    EXPECT_EQ(*document.donorLayer->image, donor);
    EXPECT_EQ(document.donorLayer->changedRect, QRect(QPoint(30, 30), QPoint(59, 59)));
}

TEST(LineCommand, UndoAndRedoSetTheLinesAndRenderANewField)
{
    Document document(new QImage(noisePicture(50, 50, QImage::Format_RGB32, 11)));
    GuideLayer* guides = document.guideLayer;
    // The guide image before any lines are set; undo must bring it back exactly.
    const QImage ramp = guides->image->copy();
    const QVector<QLine> lines{QLine(1, 2, 30, 40), QLine(5, 45, 45, 5)};
    document.undoStack.push(new LineChangeCommand(guides, {}, lines));
    EXPECT_EQ(guides->lines, lines);
    const QImage field = guides->image->copy();

    document.undoStack.undo();
    EXPECT_TRUE(guides->lines.isEmpty());
    EXPECT_EQ(*guides->image, ramp);
    document.undoStack.redo();
    EXPECT_EQ(guides->lines, lines);
    // Redo renders a new field with new random colours, so it differs from the first push's field
    // even with the same lines.
    EXPECT_NE(*guides->image, field) << "new random colours";
}

TEST(CommandRepaints, EachUndoAndRedoRepaintsWhatItChanged)
{
    Document document(new QImage(noisePicture(100, 80, QImage::Format_RGB32, 12)));
    QUndoStack& stack = document.undoStack;
    // Two donor strokes of the user's own keep the donor from following the mask and repainting
    // the whole canvas over the mask's own repaints.
    stack.push(
        new ScribbleChangeCommand(document.donorLayer, rectLasso(donorGreen, QRect(0, 0, 5, 5))));
    stack.push(
        new ScribbleChangeCommand(document.donorLayer, rectLasso(donorGreen, QRect(90, 70, 5, 5))));
    WatchedCanvas canvas;
    canvas.show(&document);

    const QRect stroke(20, 10, 30, 25);
    const QRect region(QPoint(40, 30), QPoint(90, 70));
    // A default QRect is invalid, which in the step table stands for the whole canvas.
    const QRect everything;
    QImage result = noisePicture(100, 80, QImage::Format_ARGB32, 13);
    const auto undo = [&] { stack.undo(); };
    const auto redo = [&] { stack.redo(); };
    struct Step
    {
        const char* name;
        std::function<void()> run;
        QRect repainted; // picture coordinates; invalid for the whole canvas
    };
    const Step steps[] = {
        {"stroke pushed",
         [&] {
             stack.push(new ScribbleChangeCommand(document.maskLayer, rectLasso(maskRed, stroke)));
         },
         stroke},
        {"stroke undone", undo, stroke},
        {"stroke redone", redo, stroke},
        {"mask clear pushed", [&] { stack.push(new ScribbleClearCommand(document.maskLayer)); },
         everything},
        {"mask clear undone", undo, everything},
        {"mask clear redone", redo, everything},
        {"lines pushed",
         [&] { stack.push(new LineChangeCommand(document.guideLayer, {}, {QLine(1, 2, 60, 70)})); },
         everything},
        {"lines undone", undo, everything},
        {"lines redone", redo, everything},
        {"fill result pushed",
         [&] { stack.push(new ImageChangeCommand(document.imageLayer, &result, region)); }, region},
        {"fill result undone", undo, region},
        {"fill result redone", redo, region},
    };
    // The steps run in order on one stack, so each undo or redo acts on the command pushed just
    // before it.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        // onCanvas maps the expected picture rectangle to canvas coordinates, and it must equal
        // exactly what the canvas repainted for that step.
        EXPECT_EQ(canvas.repainted(), canvas.onCanvas(step.repainted));
    }
}

} // namespace
