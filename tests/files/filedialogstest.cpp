// The save dialog as the user sees it: a name typed without a suffix gets the chosen filter's.
#include "filedialogs.h"
#include "filetestsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Four filters joined by ";;"; the TIFF entry has no space before its parenthesis, and TiffFilter
// checks that its first suffix is still found.
const char Filters[] = "JPEG (*.jpg *.jpeg);;BMP (*.bmp);;PNG (*.png);;TIFF(*.tif *.tiff)";

} // namespace

// One run of the save dialog: the filter preset before it opens, how far the file type box moves
// from that preset, the text typed into the name field, and the file name and filter
// getSaveFileName must give back.
struct SuffixCase
{
    const char* name;
    const char* preset;
    int filterSteps; // presses of the down key in the file type box
    const char* typed;
    const char* expectedName;
    const char* expectedFilter;
};

class SaveDialog : public ::testing::TestWithParam<SuffixCase>
{
};

TEST_P(SaveDialog, CompletesABareNameWithTheChosenFiltersSuffix)
{
    const SuffixCase& c = GetParam();
    QTemporaryDir folder;
    ModalAnswerer modal;
    // Runs on the real dialog once it is the active modal widget, finding its widgets by object
    // name.
    modal.add([&c](QDialog* dialog) {
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(types && name);
        // From the JPEG preset, two presses reach PNG, the third filter, as in
        // FilterChosenInTheDialog.
        for (int i = 0; i < c.filterSteps; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        // Selecting first makes the typed text replace the start name "photo" instead of being
        // added to it.
        name->selectAll();
        QTest::keyClicks(name, c.typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    // Passed by pointer, so getSaveFileName can overwrite it with the filter in force when the
    // dialog closes.
    QString selected = c.preset;
    const QString chosen =
        getSaveFileName(nullptr, "Save As", folder.filePath("photo"), Filters, &selected);

    EXPECT_EQ(chosen, folder.filePath(c.expectedName));
    EXPECT_EQ(selected, c.expectedFilter);
    // Zero shows the dialog really opened and used up the handler; an unused handler would mean
    // the call returned without showing it.
    EXPECT_EQ(modal.pending(), 0);
}

// Each case's name field becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveDialog,
    ::testing::Values(
        SuffixCase{"PresetFilter", "JPEG (*.jpg *.jpeg)", 0, "photo", "photo.jpg",
                   "JPEG (*.jpg *.jpeg)"},
        SuffixCase{"FilterChosenInTheDialog", "JPEG (*.jpg *.jpeg)", 2, "photo", "photo.png",
                   "PNG (*.png)"},
        SuffixCase{"TiffFilter", "TIFF(*.tif *.tiff)", 0, "scan", "scan.tif", "TIFF(*.tif *.tiff)"},
        SuffixCase{"TypedSuffixKept", "PNG (*.png)", 0, "photo.jpg", "photo.jpg", "PNG (*.png)"}),
    [](const ::testing::TestParamInfo<SuffixCase>& info) { return info.param.name; });
