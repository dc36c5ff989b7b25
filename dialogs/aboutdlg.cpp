/*
 * Builds the fixed-size About dialog: the icon sits in a column to the left of a text column
 * holding the rich-text title and a form of three link rows, with an Ok button below that closes
 * it through accept. Each link label sends its clicks to WebPages::open instead of letting QLabel
 * open them itself.
 */
#include "aboutdlg.h"
#include "webpages.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// A label holding one anchor to the page, showing the page's address without its query. The link
// goes through WebPages::open, so it opens the page like every other web page of the program.
QLabel* linkLabel(const QUrl& page, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    // The href carries the full encoded address, query included, while the visible text drops the
    // query; both are HTML-escaped, so a character such as & or " in the address cannot break the
    // anchor markup.
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color: #307AD3;\">%2</a>")
                       .arg(QString::fromUtf8(page.toEncoded()).toHtmlEscaped(),
                            WebPages::displayText(page).toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With external opening off, QLabel only emits linkActivated, so the lambda below is the one
    // path that opens the page.
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString& link) { WebPages::open(QUrl(link, QUrl::TolerantMode)); });
    return label;
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent)
{
    auto* titleLabel = new QLabel(this);
    titleLabel->setTextFormat(Qt::RichText);
    titleLabel->setText(QStringLiteral("<b>Mendfill 8.0</b><br>"
                                       "Copyright \u00A9 Ostvale. All rights reserved.<br>"
                                       "Distributed without warranty of any kind."));

    QLabel* webLabel = linkLabel(WebPages::home(), this);
    QLabel* supportLabel = linkLabel(WebPages::support(), this);
    QLabel* shareLabel = linkLabel(WebPages::share(), this);

    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(QPixmap(QStringLiteral(":/img/mendfill7-icon.png")));

    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* formLayout = new QFormLayout;
    formLayout->addRow(QStringLiteral("Web"), webLabel);
    formLayout->addRow(QStringLiteral("Support"), supportLabel);
    formLayout->addRow(QStringLiteral("Share"), shareLabel);

    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(titleLabel);
    textColumn->addLayout(formLayout);
    textColumn->addSpacing(25);

    auto* iconColumn = new QVBoxLayout;
    iconColumn->addWidget(iconLabel);

    auto* topRow = new QHBoxLayout;
    topRow->addLayout(iconColumn);
    topRow->addLayout(textColumn);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(buttonBox);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addLayout(bottomRow);

    // Drops the title-bar help button, which this dialog has no use for.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The layout fixes the dialog at its size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

AboutDlg::~AboutDlg() = default;
