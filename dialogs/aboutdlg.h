#pragma once

#include <QDialog>

// The About box: program icon, name and version, legal notice and the links to the product's
// web pages. Its texts are not translated.
class AboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDlg(QWidget* parent);
    ~AboutDlg() override;
};
