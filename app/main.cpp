#include "application.h"
#include "mainwindow.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QSettings>
#include <QTranslator>

int main(int argc, char** argv)
{
    // The resources live in a static library, which drops them unless they are referenced.
    Q_INIT_RESOURCE(resources);
#ifdef MENDFILL_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(translations);
#endif

    Application app(argc, argv);
    setApplicationNames();
    QSettings settings;

    // Installed before the window is built, so every text of the window is translated.
    QTranslator translator;
    if (loadCatalog(&translator, storedLocale()))
        app.installTranslator(&translator);

    app.setWindowIcon(QIcon(":/img/mendfill7-icon.png"));
    auto* window = new MainWindow;
    app.mainWindow = window;
    app.setStyleSheet(readStyleSheet(":/style.css"));

    showMainWindow(window);

    // Nothing is declared, so an option-like argument ends the program with the parser's error.
    QCommandLineParser parser;
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    if (!arguments.isEmpty())
        window->loadFile(arguments.first());

    return app.exec();
}
