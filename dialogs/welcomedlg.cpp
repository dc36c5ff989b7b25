/*
 * Shows the welcome dialog: a newsletter sign-up, two buttons that open the social pages, and a
 * check box for showing the dialog at start-up. Every page opens through WebPages::open. The check
 * box starts from the stored setting and is written back only by the OK button, so closing the
 * dialog any other way keeps the stored value.
 */
#include "welcomedlg.h"
#include "settingskeys.h"
#include "webpages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

bool showWelcomeScreen()
{
    return QSettings()
        .value(SettingsKeys::ShowWelcomeScreen, SettingsKeys::ShowWelcomeScreenDefault)
        .toBool();
}

WelcomeDlg::WelcomeDlg(QWidget* parent) : QDialog(parent)
{
    emailEdit = new QLineEdit(this);

    showOnStartupBox = new QCheckBox(tr("Show this on startup"), this);
    // Starts from the stored choice, so OK without a change writes back the same value.
    showOnStartupBox->setChecked(showWelcomeScreen());

    auto* subscribeButton = new QPushButton(tr("Subscribe"), this);
    connect(subscribeButton, SIGNAL(clicked()), this, SLOT(subscribe()));

    auto* newsletterLabel = new QLabel(
        tr("Join our newsletter to stay tuned about news, discounts and freebies."), this);
    newsletterLabel->setWordWrap(true);

    auto* emailRow = new QHBoxLayout;
    emailRow->addWidget(new QLabel(tr("Your Email:"), this));
    emailRow->addWidget(emailEdit);
    emailRow->addWidget(subscribeButton);

    auto* newsletterGroup = new QGroupBox(this);
    auto* newsletterLayout = new QVBoxLayout(newsletterGroup);
    newsletterLayout->addWidget(newsletterLabel);
    newsletterLayout->addLayout(emailRow);

    auto* facebookButton = new QPushButton(QIcon(QStringLiteral(":/img/facebook.svg")),
                                           tr("Like us on Facebook"), this);
    connect(facebookButton, SIGNAL(clicked()), this, SLOT(facebook()));

    auto* twitterButton = new QPushButton(QIcon(QStringLiteral(":/img/twitter.svg")),
                                          tr("Follow us on Twitter"), this);
    connect(twitterButton, SIGNAL(clicked()), this, SLOT(twitter()));

    auto* upperColumn = new QVBoxLayout;
    upperColumn->addWidget(newsletterGroup);
    upperColumn->addWidget(facebookButton);
    upperColumn->addWidget(twitterButton);

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    // The OK button is wired to accepted() rather than accept(), and accepted() is what stores the
    // check box.
    connect(okButton, SIGNAL(clicked()), this, SLOT(accepted()));

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(showOnStartupBox);
    bottomRow->addStretch();
    bottomRow->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upperColumn);
    layout->addLayout(bottomRow);

    setWindowTitle(tr("Welcome"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

WelcomeDlg::~WelcomeDlg() = default;

void WelcomeDlg::subscribe()
{
    QSettings settings;
    settings.beginGroup(SettingsKeys::Group);
    // Falls back to the system locale's name, such as "de_DE", when no locale is stored.
    const QString locale =
        settings.value(QStringLiteral("Locale"), QLocale::system().name()).toString();
    settings.endGroup();

    const QString email = emailEdit->text();
    // An empty field shows a notice and opens nothing; any other text is sent as typed, without a
    // format check.
    if (email.isEmpty()) {
        QMessageBox::information(this, QString(), tr("Empty email"), QMessageBox::Ok,
                                 QMessageBox::NoButton);
        return;
    }
    WebPages::open(WebPages::subscribe(QStringLiteral("win"), locale, email));
}

void WelcomeDlg::facebook()
{
    WebPages::open(WebPages::share());
}

void WelcomeDlg::twitter()
{
    WebPages::open(WebPages::twitter());
}

void WelcomeDlg::accepted()
{
    // Stores whether the dialog opens at the next start; Escape or the close button reject the
    // dialog without saving.
    QSettings().setValue(SettingsKeys::ShowWelcomeScreen, showOnStartupBox->isChecked());
    QDialog::accept();
}

void WelcomeDlg::setShowOnStartup(bool show)
{
    // Changes only the check box; nothing is stored until OK.
    showOnStartupBox->setChecked(show);
}
