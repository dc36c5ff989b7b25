#include "settingsdlg.h"
#include "application.h"
#include "settingskeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

int languageEntryWidth(const QComboBox* box, const QString& name)
{
    const QAbstractItemView* list = box->view();
    QStyleOptionMenuItem entry;
    entry.initFrom(list);
    entry.text = name;
    entry.checkType = QStyleOptionMenuItem::NonExclusive;
    const QSize text(list->fontMetrics().horizontalAdvance(name), list->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_MenuItem, &entry, text, box).width();
}

namespace {

// The width the open list needs to show every name whole, its frame and padding included.
int languageListWidth(const QComboBox* box)
{
    int widest = 0;
    for (int row = 0; row < box->count(); ++row)
        widest = qMax(widest, languageEntryWidth(box, box->itemText(row)));
    const QAbstractItemView* list = box->view();
    return widest + list->width() - list->viewport()->width();
}

} // namespace

SettingsDlg::SettingsDlg(QWidget* parent) : QDialog(parent)
{
    languageBox = new QComboBox(this);

    auto* formLayout = new QFormLayout;
    formLayout->addRow(tr("Application Language"), languageBox);

    languageBox->addItem(QStringLiteral("English"), QStringLiteral("en"));

    // The language the stored setting starts the program in, by the same catalog lookup as
    // start-up: "de_DE" runs in German, so Ok without a change must keep "de", not store "en".
    const QString current = catalogLocale(storedLocale());

    const QStringList catalogs =
        QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("mendfill*.qm")});
    for (const QString& fileName : catalogs) {
        const QString code = catalogCode(fileName);
        languageBox->addItem(QLocale::languageToString(QLocale(code).language()), code);
    }

    const int currentIndex =
        languageBox->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (currentIndex >= 0)
        languageBox->setCurrentIndex(currentIndex);

    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttonBox, SIGNAL(accepted()), this, SLOT(accepted()));
    connect(buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formLayout);
    layout->addWidget(buttonBox);

    setWindowTitle(tr("Preferences"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    languageBox->view()->window()->installEventFilter(this);
}

bool SettingsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Measured as the list opens: only then does it carry the style sheet's padding and fonts.
    if (event->type() == QEvent::Show && watched == languageBox->view()->window())
        languageBox->view()->setMinimumWidth(languageListWidth(languageBox));
    return QDialog::eventFilter(watched, event);
}

SettingsDlg::~SettingsDlg() = default;

QString SettingsDlg::selectedLocale() const
{
    return languageBox->currentData(Qt::UserRole).toString();
}

void SettingsDlg::accepted()
{
    QSettings().setValue(SettingsKeys::Locale, selectedLocale());
    QDialog::accept();
}
