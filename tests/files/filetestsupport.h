// Shared helpers of the file tests: pictures with Exif made on the spot, scripted answers to the
// file dialogs and to modal dialogs, and a main window fixture.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <exiv2/exif.hpp>
#include <functional>
#include <gtest/gtest.h>

#include "filedialogs.h"

class MainWindow;
class MainView;
class QAction;
class QToolButton;

// Upper half red, lower half blue: a turn of the picture shows in where the colours lie.
QImage twoTonePicture(int width, int height);

// Writes picture as a JPEG and gives it Exif: the orientation, a camera make, a capture date,
// the stored picture's dimensions, a 72 dpi resolution and a thumbnail in IFD1; and a comment, XMP
// and IPTC data beside it.
void writeJpegWithExif(const QString& fileName, const QImage& picture, int orientation);

// The Exif stored in a file; empty when the file has none or Exiv2 cannot read it.
Exiv2::ExifData exifOf(const QString& fileName);
bool hasKey(const Exiv2::ExifData& exif, const char* key);
std::string valueOf(const Exiv2::ExifData& exif, const char* key);

// The lowest bytes of value, least significant first, as TIFF files in Intel order store them.
QByteArray littleEndian(quint32 value, int bytes);

// An encoded PNG or JPEG whose header declares size; the picture data stays as it was, so a
// decoder reaching it finds far too little.
QByteArray pngDeclaringSize(const QByteArray& png, const QSize& size);
QByteArray jpegDeclaringSize(const QByteArray& jpeg, const QSize& size);

// An uncompressed 8-bit grey TIFF file with one page per picture.
QByteArray multiPageTiff(const QList<QImage>& pages);

QByteArray fileBytes(const QString& fileName);
void writeBytes(const QString& fileName, const QByteArray& bytes);

// Largest difference of any colour channel over two pictures of the same size.
int maxChannelDifference(const QImage& a, const QImage& b);

// Answers the file dialogs from a list; records what each dialog was asked with.
class FileDialogScript
{
public:
    struct Answer
    {
        QString fileName; // empty: the dialog is cancelled
        QString filter;   // for save dialogs: the filter the user picks (empty keeps the preset)
    };

    FileDialogScript();
    ~FileDialogScript();

    void add(const QString& fileName, const QString& filter = QString());

    QList<FileDialogRequest> requests;
    QStringList preselectedFilters;

private:
    QList<Answer> answers;
};

// Answers the modal dialogs that open while a test runs, one handler per dialog in order, and
// records the message of every MessageDlg it sees.
class ModalAnswerer : public QObject
{
public:
    ModalAnswerer();
    void add(std::function<void(QDialog*)> handler);
    // Clicks the button with this text; "Esc" presses Escape instead.
    void press(const QString& buttonText);
    int pending() const { return handlers.size(); }

    QStringList messages;

private:
    void poll();

    QTimer timer;
    QList<std::function<void(QDialog*)>> handlers;
    QPointer<QWidget> lastHandled;
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return folder.filePath(name); }
    QAction* action(const QString& text) const;
    void trigger(const QString& text);
    QToolButton* viewOriginalButton() const;
    MainView* canvas() const;
    bool pictureOpen() const;
    // The picture as the window holds it, through "Copy to Clipboard".
    QImage copiedPicture();
    void open(const QString& fileName);
    QString statusMessage() const;

    QTemporaryDir folder;
    QPointer<MainWindow> window;
    FileDialogScript dialogs;
    ModalAnswerer modal;
};
