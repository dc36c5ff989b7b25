#pragma once

#include <QApplication>
#include <QString>

class MainWindow;
class QTranslator;
class QWidget;

// The program's application object: hands the platform's file-open events to the main window,
// and clears the hover look that popups and modal dialogs leave on widgets (HoverReset).
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool event(QEvent* e) override;

    MainWindow* mainWindow = nullptr;
};

// Sets the names that also fix where the settings store lives.
void setApplicationNames();

// The user-interface language: "Settings/Locale", or the system locale when none is stored.
QString storedLocale();

// Loads the catalog "mendfill_" + locale from directory, falling back from "pt_BR" to "pt" as
// Qt's catalog lookup does; false when no catalog fits (the source texts are then used).
bool loadCatalog(QTranslator* translator, const QString& locale,
                 const QString& directory = QStringLiteral(":/translations"));

// The locale code of the catalog loadCatalog finds for locale ("ru" for "ru_RU"), or "en" when
// none fits and the source texts are used.
QString catalogLocale(const QString& locale,
                      const QString& directory = QStringLiteral(":/translations"));

// The locale code a catalog file is named for: "mendfill_pt_BR.qm" gives "pt_BR".
QString catalogCode(const QString& fileName);

// Shows window with the geometry restored from the settings, or maximized when none was restored
// (a first run), as the restored geometry is the only one that makes its normal geometry valid.
void showMainWindow(QWidget* window);

// The style sheet text of file: its bytes up to the first zero byte, as UTF-8; empty when the
// file cannot be read.
QString readStyleSheet(const QString& fileName);
