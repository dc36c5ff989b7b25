/*
 * Builds every product page address from one site root, adding a fixed product query to some of
 * them, and sends each page to be opened through one replaceable function.
 */
#include "webpages.h"

#include <QDesktopServices>

namespace {

const char siteAddress[] = "https://mendfill.app";
// Fixed query of the maker's pages: the product and its major version.
const char appQuery[] = "?app=mendfill&v=8";

QUrl sitePage(const QString& pathAndQuery)
{
    return QUrl(QString::fromLatin1(siteAddress) + pathAndQuery, QUrl::TolerantMode);
}

void openInBrowser(const QUrl& page)
{
    QDesktopServices::openUrl(page);
}

WebPages::Opener& currentOpener()
{
    // A function-local static is created on first use, so open and setOpener work even when they
    // are called during static initialization.
    static WebPages::Opener opener = openInBrowser;
    return opener;
}

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QUrl WebPages::home()
{
    return sitePage(QStringLiteral("/") + appQuery);
}

QUrl WebPages::support()
{
    return sitePage(QStringLiteral("/support.html") + appQuery);
}

QUrl WebPages::share()
{
    return sitePage(QStringLiteral("/share.html"));
}

QUrl WebPages::tutorials()
{
    return sitePage(QStringLiteral("/tutorials.html") + appQuery);
}

QUrl WebPages::twitter()
{
    return sitePage(QStringLiteral("/twitter.html"));
}

QUrl WebPages::subscribe(const QString& platform, const QString& locale, const QString& email)
{
    const QString query = QStringLiteral("product=mendfill&platform=%1&locale=%2&email=%3")
                              .arg(encoded(platform), encoded(locale), encoded(email));
    QUrl page = sitePage(QStringLiteral("/subscribe.php"));
    // The values are already percent-encoded, so StrictMode keeps them as they are: an email of
    // "x&y=z" arrives as the single value "x%26y%3Dz".
    page.setQuery(query, QUrl::StrictMode);
    return page;
}

QString WebPages::displayText(const QUrl& page)
{
    return page.toString(QUrl::RemoveQuery);
}

void WebPages::open(const QUrl& page)
{
    currentOpener()(page);
}

WebPages::Opener WebPages::setOpener(Opener opener)
{
    Opener previous = currentOpener();
    // An empty std::function throws when it is called, so an empty opener is replaced by the
    // browser opener.
    currentOpener() = opener ? std::move(opener) : Opener(openInBrowser);
    return previous;
}
