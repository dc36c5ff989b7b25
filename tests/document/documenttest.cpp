// The document: its layers when new, and a whole editing history played through its undo stack.
#include "document.h"
#include "documenttesting.h"
#include "donor.h"
#include "guidelayer.h"
#include "imagechangecommand.h"
#include "imagelayer.h"
#include "lassoaction.h"
#include "linechangecommand.h"
#include "markeraction.h"
#include "scribble.h"
#include "scribblechangecommand.h"
#include "scribbleclearcommand.h"
#include "scribbleimageaction.h"

#include <QFile>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Document, NewDocumentHoldsTransparentMarksAndTheRamp)
{
    // The test never deletes this picture; the document is expected to keep the same pointer for
    // its image layer.
    auto* picture = new QImage(noisePicture(30, 20, QImage::Format_RGB32, 1));
    Document document(picture);
    EXPECT_EQ(document.imageLayer->image, picture) << "the picture is adopted, not copied";
    // A braced list needs one element type, so the donor is cast to Scribble*. Both layers must
    // match the 30 x 20 picture, hold 600 zero pixels and have no changed rectangle yet.
    for (Scribble* layer : {document.maskLayer, static_cast<Scribble*>(document.donorLayer)}) {
        EXPECT_EQ(layer->image->size(), QSize(30, 20));
        EXPECT_EQ(countPixels(*layer->image, 0), 30 * 20);
        EXPECT_TRUE(layer->changedRect.isNull());
    }
    // The donor is tied to this document's own mask layer.
    EXPECT_EQ(document.donorLayer->mask, document.maskLayer);
    EXPECT_EQ(document.guideLayer->image->size(), QSize(30, 20));
    // The ramp is opaque and grows lighter downwards: red in row 0 is below red in row 19.
    EXPECT_EQ(qAlpha(document.guideLayer->image->pixel(5, 5)), 255);
    EXPECT_LT(qRed(document.guideLayer->image->pixel(5, 0)),
              qRed(document.guideLayer->image->pixel(5, 19)));
    EXPECT_TRUE(document.imageLayer->visible);
    EXPECT_TRUE(document.maskLayer->visible);
    // Of the four layers, only the donor starts hidden.
    EXPECT_FALSE(document.donorLayer->visible);
    EXPECT_TRUE(document.guideLayer->visible);
    EXPECT_TRUE(document.guideLayer->changedRect.isNull());
    // Building the layers pushes nothing onto the undo stack.
    EXPECT_EQ(document.undoStack.count(), 0);
}

// What the user sees of a document at one point of its history. The guide field is compared
// only while there are no lines: with lines it takes new random colours at every render.
struct State
{
    QImage picture;
    QImage mask;
    QImage donor;
    QRect maskRect;
    QRect donorRect;
    QVector<QLine> lines;
    QImage guides;

    // Each image is taken with copy(), so later edits to a layer cannot reach the snapshot through
    // QImage's shared data. With lines present, guides stays a null QImage, and two null images
    // compare equal, so that check passes whatever the render.
    explicit State(const Document& d)
        : picture(d.imageLayer->image->copy()), mask(d.maskLayer->image->copy()),
          donor(d.donorLayer->image->copy()), maskRect(d.maskLayer->changedRect),
          donorRect(d.donorLayer->changedRect), lines(d.guideLayer->lines),
          guides(lines.isEmpty() ? d.guideLayer->image->copy() : QImage())
    {
    }
};

// Takes a fresh snapshot and compares it field by field with the expected one; step only labels
// the failure messages.
void expectState(const Document& document, const State& expected, int step)
{
    const State actual(document);
    EXPECT_TRUE(actual.picture == expected.picture) << "picture at step " << step;
    EXPECT_TRUE(actual.mask == expected.mask) << "mask at step " << step;
    EXPECT_TRUE(actual.donor == expected.donor) << "donor at step " << step;
    EXPECT_EQ(actual.maskRect, expected.maskRect) << "step " << step;
    EXPECT_EQ(actual.donorRect, expected.donorRect) << "step " << step;
    EXPECT_EQ(actual.lines, expected.lines) << "step " << step;
    EXPECT_TRUE(actual.guides == expected.guides) << "guides at step " << step;
}

class History : public ::testing::Test
{
protected:
    // The picture is a 120 x 90 opaque noise image with seed 2. The fixture holds the document and
    // deletes it in its destructor.
    History() : document(new Document(new QImage(noisePicture(120, 90, QImage::Format_RGB32, 2))))
    {
    }
    ~History() override { delete document; }

    // QUndoStack::push runs the command's redo() at once, so the snapshot taken next already has
    // the command applied. states[i] is therefore the document after i commands.
    void push(QUndoCommand* command)
    {
        document->undoStack.push(command);
        states.emplace_back(*document);
    }

    // The fill result as the shell applies it: the picture change and the clears in one step.
    void pushFillResult()
    {
        QUndoStack& stack = document->undoStack;
        // An ARGB32 picture with another seed, so the fill visibly changes the image.
        QImage result = noisePicture(120, 90, QImage::Format_ARGB32, 3);
        // The outer macro makes the fill and every clear one undo step: the stack's count grows by
        // one, and one snapshot follows.
        stack.beginMacro(QString());
        // The mask's changed rectangle is read here, while the mask still holds its strokes. The
        // clears pushed after it leave that rectangle null.
        auto* fill =
            new ImageChangeCommand(document->imageLayer, &result, document->maskLayer->changedRect);
        // The names are kept so the tests can check that these snapshot files disappear once the
        // command is deleted.
        snapshotFiles << fill->before->fileName() << fill->after->fileName();
        stack.push(fill);
        stack.beginMacro(QString());
        stack.push(new ScribbleClearCommand(document->maskLayer));
        stack.push(new ScribbleClearCommand(document->donorLayer));
        // The command goes from the current lines to none, so undo brings the lines back.
        stack.push(new LineChangeCommand(document->guideLayer, document->guideLayer->lines, {}));
        stack.endMacro();
        stack.endMacro();
        // One snapshot for the whole macro, matching its single slot on the stack.
        states.emplace_back(*document);
    }

    // Builds a history of strokes on mask and donor, a clear, lines and a fill result.
    void record()
    {
        // states[0] is the untouched document, before any command.
        states.emplace_back(*document);
        Scribble* mask = document->maskLayer;
        Donor* donor = document->donorLayer;
        push(new ScribbleChangeCommand(mask, marker(maskRed, 6, {{20, 20}, {40, 30}, {45, 50}})));
        push(new ScribbleChangeCommand(mask, rectLasso(maskRed, QRect(60, 40, 15, 10))));
        push(new ScribbleChangeCommand(donor, rectLasso(donorGreen, QRect(80, 5, 30, 20))));
        push(new ScribbleClearCommand(donor));
        push(new ScribbleChangeCommand(donor, marker(donorGreen, 9, {{5, 80}, {60, 70}})));
        push(new ScribbleChangeCommand(mask, marker(eraser, 4, {{30, 25}, {70, 45}})));
        // fill(0) is needed because a new QImage holds uninitialised pixels. The wand result is a
        // 10 x 6 patch with one red pixel, placed at (90, 70).
        QImage wand(10, 6, QImage::Format_ARGB32);
        wand.fill(0);
        wand.setPixel(3, 3, maskRed);
        push(new ScribbleChangeCommand(mask, new ScribbleImageAction(wand, QRect(90, 70, 10, 6))));
        push(new LineChangeCommand(document->guideLayer, {}, {QLine(0, 0, 119, 89)}));
        // The current single line is passed as the old value, so undoing this step restores it.
        push(new LineChangeCommand(document->guideLayer, document->guideLayer->lines,
                                   {QLine(0, 0, 119, 89), QLine(10, 80, 100, 10)}));
        // This is the tenth step, so record() leaves ten commands and eleven snapshots.
        pushFillResult();
    }

    Document* document;
    std::vector<State> states;
    QStringList snapshotFiles;
};

TEST_F(History, PlaysBackwardsAndForwardsThroughEveryStep)
{
    record();
    QUndoStack& stack = document->undoStack;
    // There is one snapshot more than there are commands, because states[0] comes before any push.
    ASSERT_EQ(stack.count() + 1, int(states.size()));
    ASSERT_TRUE(states[1].maskRect.isValid());
    ASSERT_TRUE(states[1].donorRect.isValid()) << "the first mask stroke gives a donor area";

    // QUndoStack::count() is the number of commands, which undo and redo leave unchanged. Both
    // loop bounds therefore stay at ten, and undoing step k must restore states[k - 1].
    for (int step = stack.count(); step > 0; --step) {
        stack.undo();
        expectState(*document, states[step - 1], step - 1);
    }
    for (int step = 1; step <= stack.count(); ++step) {
        stack.redo();
        expectState(*document, states[step], step);
    }
    // The fill's clears leave both rectangles null, and its picture differs from the noise the
    // document started with.
    EXPECT_TRUE(states.back().maskRect.isNull());
    EXPECT_TRUE(states.back().donorRect.isNull());
    EXPECT_NE(states.back().picture, states.front().picture);
}

TEST_F(History, DiscardedBranchAndDeletedDocumentFreeEverything)
{
    record();
    QUndoStack& stack = document->undoStack;
    // Four undos take the index from 10 to 6, undoing the fill, both line steps and the wand
    // stroke.
    for (int i = 0; i < 4; ++i)
        stack.undo();
    // A new stroke discards the undone commands; the rest of the history stays usable.
    stack.push(
        new ScribbleChangeCommand(document->maskLayer, rectLasso(maskRed, QRect(5, 60, 10, 10))));
    // The push at index 6 deleted the four undone commands, the fill among them. Undoing the new
    // stroke must give states[6], the state after the eraser stroke, which is states.size() - 5 =
    // 11 - 5. The 0 only labels messages.
    stack.undo();
    expectState(*document, states[states.size() - 5], 0);
    // A redo and three undos walk what is left of the history to show it still works.
    stack.redo();
    for (int i = 0; i < 3; ++i)
        stack.undo();
    for (const QString& name : snapshotFiles)
        EXPECT_FALSE(QFile::exists(name)) << "the discarded fill's snapshot files are removed";

    // Delete a document that still holds strokes, clears and a fill result; the sanitizers
    // report any command that touches a deleted layer and any stroke left behind.
    delete document;
    document = new Document(new QImage(noisePicture(120, 90, QImage::Format_RGB32, 4)));
    states.clear();
    snapshotFiles.clear();
    record();
    document->undoStack.undo();
    document->undoStack.redo();
    // The undo and redo above leave the fill applied, so its snapshot files must exist before the
    // delete.
    const QStringList files = snapshotFiles;
    for (const QString& name : files)
        ASSERT_TRUE(QFile::exists(name));
    delete document;
    // Nulled so the fixture's destructor deletes nothing twice; deleting a null pointer does
    // nothing.
    document = nullptr;
    for (const QString& name : files)
        EXPECT_FALSE(QFile::exists(name));
}

} // namespace
