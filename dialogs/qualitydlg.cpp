/*
 * Asks for the save quality with a slider and spin box kept in step, starting from the stored
 * default. Ok writes the slider's value back to the settings, and Cancel leaves them as they were.
 */
#include "qualitydlg.h"
#include "settingskeys.h"
#include "sliderspinbox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

int defaultQuality()
{
    return QSettings()
        .value(SettingsKeys::DefaultQuality, SettingsKeys::DefaultQualityDefault)
        .toInt();
}

QualityDlg::QualityDlg(QWidget* parent) : QDialog(parent)
{
    const int quality = defaultQuality();

    qualityBox = new SliderSpinBox(this);
    qualityBox->spinBox->setRange(10, 100);
    qualityBox->slider->setRange(10, 100);
    qualityBox->label->setText(tr("Quality"));
    // The ranges are set before the value, so the value is clamped to 10..100: a stored 100 stays
    // 100, and a stored non-number (read as 0) shows as 10. The spin box follows through its
    // connection to the slider.
    qualityBox->slider->setValue(quality);

    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accepted()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(qualityBox);
    layout->addWidget(buttonBox);

    setWindowTitle(tr("Quality"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QualityDlg::~QualityDlg() = default;

void QualityDlg::accepted()
{
    QSettings().setValue(SettingsKeys::DefaultQuality, qualityBox->slider->value());
    QDialog::accept();
}
