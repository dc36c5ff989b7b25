#pragma once

#include <QDialog>

class QComboBox;
class QString;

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

// The width an entry of the open language list needs to show name whole: the style draws each
// entry as a menu item, with room for a check mark and padding that the box's own width does not
// allow for.
int languageEntryWidth(const QComboBox* box, const QString& name);
