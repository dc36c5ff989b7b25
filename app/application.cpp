#include "application.h"

#include "mainwindow.h"
#include "settingskeys.h"

#include <QFile>
#include <QFileOpenEvent>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
}

Application::~Application() = default;

bool Application::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen) {
        if (mainWindow)
            mainWindow->loadFile(static_cast<QFileOpenEvent*>(e)->file());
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
