#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The welcome dialog: newsletter sign-up, the product's social pages and whether the dialog
// opens at start-up.
class WelcomeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit WelcomeDlg(QWidget* parent);
    ~WelcomeDlg() override;

private slots:
    void subscribe();
    void facebook();
    void twitter();
    void accepted();
    void setShowOnStartup(bool show);

private:
    QLineEdit* emailEdit;
    QCheckBox* showOnStartupBox;
};

// Whether the welcome dialog opens at start-up ("Settings/ShowWelcomeScreen", default true).
bool showWelcomeScreen();
