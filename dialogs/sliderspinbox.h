#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

// A caption, a horizontal slider and a spin box in one row, kept in step. The slider holds the
// value; callers configure the three parts directly and listen to valueChanged(int).
class SliderSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit SliderSpinBox(QWidget* parent);
    ~SliderSpinBox() override;

    QSlider* slider;
    QSpinBox* spinBox;
    QLabel* label;

signals:
    void valueChanged(int value);
};
