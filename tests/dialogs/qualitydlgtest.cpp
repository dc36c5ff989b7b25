/*
 * Checks the quality dialog against the stored Settings/DefaultQuality value. It covers what
 * defaultQuality() returns for each stored value, what the spin box and slider show, and that only
 * Ok writes the shown value back. The runs are driven by execWith and end from the shared helpers.
 */
#include "qualitydlg.h"
#include "dialogtesting.h"

#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {

const QString qualityKey = QStringLiteral("Settings/DefaultQuality");

struct StoredQualityCase
{
    const char* name;
    QVariant stored;
    int defaultQuality; // what the save paths receive
    int shown;          // what the dialog shows and Ok stores
};

class StoredQuality : public DialogTest, public ::testing::WithParamInterface<StoredQualityCase>
{
};

TEST_P(StoredQuality, IsShownClampedAndOkStoresWhatIsShown)
{
    const StoredQualityCase& c = GetParam();
    store(qualityKey, c.stored);
    // defaultQuality() returns the stored number unclamped: 5 stays 5 and 150 stays 150. "high"
    // gives 0, and an absent key gives 85.
    EXPECT_EQ(defaultQuality(), c.defaultQuality);

    QualityDlg dialog(nullptr);
    auto* spinBox = dialog.findChild<QSpinBox*>();
    auto* slider = dialog.findChild<QSlider*>();
    // The dialog clamps into 10..100 according to the table: 5 shows 10, 150 shows 100, and
    // "high", read as 0, shows 10.
    EXPECT_EQ(spinBox->value(), c.shown);
    EXPECT_EQ(slider->value(), c.shown);

    // Ok stores what is shown, so after BelowRange both the stored value and defaultQuality() are
    // 10.
    EXPECT_EQ(execWith(dialog, [&] { end(dialog, Ending::Ok); }), QDialog::Accepted);
    EXPECT_EQ(stored(qualityKey), QVariant(c.shown));
    EXPECT_EQ(defaultQuality(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredQuality,
                         ::testing::Values(StoredQualityCase{"Nothing", QVariant(), 85, 85},
                                           StoredQualityCase{"InRange", 42, 42, 42},
                                           StoredQualityCase{"BelowRange", 5, 5, 10},
                                           StoredQualityCase{"AboveRange", 150, 150, 100},
                                           StoredQualityCase{"NotANumber", QStringLiteral("high"),
                                                             0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

class QualityEnding : public DialogTest, public ::testing::WithParamInterface<Ending>
{
};

TEST_P(QualityEnding, OnlyOkStoresTheTypedValue)
{
    const Ending ending = GetParam();
    QualityDlg dialog(nullptr);
    auto* spinBox = dialog.findChild<QSpinBox*>();

    const int result = execWith(dialog, [&] {
        spinBox->setFocus();
        // Ctrl+A selects the spin box text, so typing "42" replaces the value instead of appending
        // to it.
        QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spinBox, QStringLiteral("42"));
        EXPECT_EQ(spinBox->value(), 42);
        end(dialog, ending);
    });

    if (ending == Ending::Ok) {
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(stored(qualityKey), QVariant(42));
    } else {
        EXPECT_EQ(result, QDialog::Rejected);
        // Every ending other than Ok leaves the key absent, so defaultQuality() falls back to 85.
        EXPECT_FALSE(stored(qualityKey).isValid());
        EXPECT_EQ(defaultQuality(), 85);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, QualityEnding,
                         ::testing::Values(Ending::Ok, Ending::Cancel, Ending::Esc, Ending::Close),
                         [](const auto& info) { return std::string(endingName(info.param)); });

} // namespace
