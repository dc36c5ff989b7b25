#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The product's web pages, kept in one place, and the one door through which the program hands
// a page to the default browser. Tests replace the opener so that no browser starts.
class WebPages
{
public:
    using Opener = std::function<void(const QUrl&)>;

    static QUrl home();
    static QUrl support();
    static QUrl share();
    static QUrl tutorials();
    static QUrl twitter();
    // The newsletter sign-up request. Every value is percent-encoded on its own, so whatever the
    // user typed arrives as the one "email" value and cannot add query items or a fragment.
    static QUrl subscribe(const QString& platform, const QString& locale, const QString& email);

    // The address shown for a page: the page without its query.
    static QString displayText(const QUrl& page);

    // Hands the page to the current opener. Never blocks on the browser and reports nothing:
    // a page that cannot be opened is simply not shown.
    static void open(const QUrl& page);
    // Installs another opener (an empty one restores the default browser) and returns the
    // previous one.
    static Opener setOpener(Opener opener);
};
