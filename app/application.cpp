/*
 * Builds the application object and the start-up helpers main uses for names, locale and catalog
 * lookup, window showing and style sheet reading. Application hands platform file-open requests to
 * mainWindow, which main sets once the window exists.
 */
#include "application.h"

#include "hoverreset.h"
#include "mainwindow.h"
#include "settingskeys.h"

#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The filter is parented to the application, so it is deleted with it; installed on the
    // application object, it sees every object's events.
    installEventFilter(new HoverReset(this));
}

Application::~Application() = default;

bool Application::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        if (mainWindow)
            mainWindow->loadFile(static_cast<QFileOpenEvent*>(e)->file());
        // The event is consumed even while mainWindow is still null, so a request that arrives
        // before the window exists is dropped.
        return true;
    }
    return QApplication::event(e);
}

void setApplicationNames()
{
    QCoreApplication::setApplicationName("Mendfill");
    QCoreApplication::setOrganizationName("Ostvale");
    QGuiApplication::setApplicationDisplayName("Mendfill");
}

QString storedLocale()
{
    return QSettings().value(SettingsKeys::Locale, QLocale::system().name()).toString();
}

bool loadCatalog(QTranslator* translator, const QString& locale, const QString& directory)
{
    return translator->load("mendfill_" + locale, directory);
}

QString catalogLocale(const QString& locale, const QString& directory)
{
    QTranslator translator;
    if (!loadCatalog(&translator, locale, directory))
        return QStringLiteral("en");
    // filePath names the file the lookup actually loaded, so a fallback shows: asking for "pt_BR"
    // with only "mendfill_pt.qm" present gives "pt".
    return catalogCode(QFileInfo(translator.filePath()).fileName());
}

QString catalogCode(const QString& fileName)
{
    // The extension goes, then everything up to the first "_".
    const QString name = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
    return name.mid(name.indexOf(QLatin1Char('_')) + 1);
}

void showMainWindow(QWidget* window)
{
    if (window->normalGeometry().isValid())
        window->show();
    else
        window->showMaximized();
}

QString readStyleSheet(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    return QString::fromUtf8(bytes.constData());
}
