#pragma once

#include <QDialog>

class SliderSpinBox;

// Asks for the quality handed to the picture writer and stores it as the default for every save.
class QualityDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QualityDlg(QWidget* parent);
    ~QualityDlg() override;

public slots:
    void accepted();

private:
    SliderSpinBox* qualityBox;
};

// The quality passed to the picture writer ("Settings/DefaultQuality", default 85; a stored value
// that is not a number gives 0).
int defaultQuality();
