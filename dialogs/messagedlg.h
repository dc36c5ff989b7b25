#pragma once

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

// The shell's modal message box: the caller fills the label, adds the buttons it wants with
// their roles, and exec() returns the role of the button clicked (0 when closed without one).
class MessageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MessageDlg(QWidget* parent);
    ~MessageDlg() override;

    QLabel* label;
    QDialogButtonBox* buttonBox;

public slots:
    void clicked(QAbstractButton* button);
};
