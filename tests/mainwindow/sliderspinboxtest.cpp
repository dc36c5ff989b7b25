/*
 * Checks that SliderSpinBox keeps its slider and spin box in step and reports each new value once
 * through valueChanged, whichever control changes. The fixture gives both controls the range
 * 1..500 and starts the slider at 40, which is the baseline the ordering test reads back.
 */
#include "sliderspinbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

class SliderSpinBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.spinBox->setRange(1, 500);
        box.slider->setRange(1, 500);
        box.slider->setValue(40);
    }

    SliderSpinBox box{nullptr};
};

TEST_F(SliderSpinBoxTest, SettingTheSliderEmitsOnceAndMovesTheSpinBox)
{
    QSignalSpy spy(&box, &SliderSpinBox::valueChanged);
    box.slider->setValue(120);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 120);
    EXPECT_EQ(box.spinBox->value(), 120);

    // Setting the value the slider already holds changes nothing, so no second emission is
    // expected.
    box.slider->setValue(120);
    EXPECT_EQ(spy.count(), 1);

    // 900 is clamped to the slider's maximum, so the second emission carries 500.
    box.slider->setValue(900);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 500);
}

TEST_F(SliderSpinBoxTest, TypingInTheSpinBoxMovesTheSliderAndEmitsOnce)
{
    QSignalSpy spy(&box, &SliderSpinBox::valueChanged);
    box.show();
    // The spin box's internal QLineEdit is the widget that receives the typed digits.
    QLineEdit* edit = box.spinBox->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "250");
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_EQ(box.slider->value(), 250);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toInt(), 250);
    // Typing passes through 2 and 25 on the way; each value is reported once only.
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values.append(args.at(0).toInt());
    EXPECT_EQ(values, (QList<int>{2, 25, 250}));
}

TEST_F(SliderSpinBoxTest, ListenersRunBeforeTheSpinBoxCatchesUp)
{
    int seenBySpinBox = -1;
    QObject::connect(&box, &SliderSpinBox::valueChanged,
                     [&] { seenBySpinBox = box.spinBox->value(); });
    box.slider->setValue(77);
    // The listener still reads 40, the starting value, so valueChanged is emitted before the spin
    // box is moved to 77.
    EXPECT_EQ(seenBySpinBox, 40);
    EXPECT_EQ(box.spinBox->value(), 77);
}

TEST(SliderSpinBox, FreshControlRunsFromZeroToNinetyNine)
{
    SliderSpinBox box(nullptr);
    EXPECT_EQ(box.slider->value(), 0);
    EXPECT_EQ(box.spinBox->minimum(), 0);
    EXPECT_EQ(box.spinBox->maximum(), 99);
    box.spinBox->setValue(150);
    // 150 lies past the default maximum of 99, so the spin box clamps it and the slider follows to
    // 99.
    EXPECT_EQ(box.slider->value(), 99);
    EXPECT_TRUE(box.label->wordWrap());
}
