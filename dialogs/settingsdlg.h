#pragma once

#include <QDialog>

class QComboBox;

// The preferences dialog: the language of the user interface, English or one of the embedded
// catalogs. The choice is stored and takes effect at the next start.
class SettingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDlg(QWidget* parent);
    ~SettingsDlg() override;

    QString selectedLocale() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void accepted();

private:
    QComboBox* languageBox;
};
