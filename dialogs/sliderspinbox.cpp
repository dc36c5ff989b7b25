/*
 * Lays out a word-wrapped caption next to a slider and a spin box and ties the two controls
 * together, so moving either one updates the other and re-emits the slider's value.
 */
#include "sliderspinbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

SliderSpinBox::SliderSpinBox(QWidget* parent) : QWidget(parent)
{
    label = new QLabel(this);
    label->setWordWrap(true);
    slider = new QSlider(Qt::Horizontal, this);
    spinBox = new QSpinBox(this);
    // The slider still has its default range here, so callers set both ranges themselves.
    spinBox->setRange(slider->minimum(), slider->maximum());

    // The outward signal is connected first, so listeners run before the spin box catches up.
    connect(slider, &QSlider::valueChanged, this, &SliderSpinBox::valueChanged);
    connect(slider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
    // These two connections form a loop that ends at once, because setValue with the value already
    // held emits nothing.
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), slider, &QSlider::setValue);

    auto* controls = new QHBoxLayout;
    controls->addWidget(slider);
    controls->addWidget(spinBox);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addLayout(controls);
    setLayout(row);
    QMargins margins = row->contentsMargins();
    margins.setTop(0);
    margins.setBottom(0);
    row->setContentsMargins(margins);
}

SliderSpinBox::~SliderSpinBox() = default;
