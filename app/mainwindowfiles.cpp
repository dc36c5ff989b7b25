// Opening, closing and saving pictures, the clipboard, View Original and mask files.
#include "mainwindow.h"

#include "document.h"
#include "donor.h"
#include "exifmetadata.h"
#include "filedialogs.h"
#include "guidelayer.h"
#include "imagelayer.h"
#include "mainview.h"
#include "maskfile.h"
#include "messagedlg.h"
#include "picturefile.h"
#include "qualitydlg.h"
#include "scribble.h"
#include "scribblechangecommand.h"
#include "scribbleimageaction.h"
#include "settingskeys.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

namespace {

// Load and save notices disappear from the status bar after two seconds.
const int StatusMessageMs = 2000;
// 300 dots per inch divided by 0.0254 metres per inch gives about 11811 dots per metre.
const int PrintDotsPerMeter = 11811; // 300 dpi
const char openFilter[] = "*.jpg *.jpeg *.bmp *.png *.tif *.tiff";
const char maskFilter[] = "PNG (*.png)";

// The order matters: the chosen index is stored in the settings, and index 0, JPEG, makes saveAs
// ask for a quality.
QStringList saveFilters()
{
    return {"JPEG (*.jpg *.jpeg)", "BMP (*.bmp)", "PNG (*.png)", "TIFF(*.tif *.tiff)"};
}

// Start name of the save dialogs: the current file's folder and its name up to the first dot.
QString startName(const QString& currentFile, const QString& ending = QString())
{
    const QFileInfo info(currentFile);
    const QString folder = currentFile.isEmpty() ? QString() : info.path();
    // For example, /photos/beach.v2.jpg with ending -mask gives /photos/beach-mask; an empty
    // current file gives just /.
    return folder + "/" + info.baseName() + ending;
}

// The layers of a document are the picture's size again; a picture that only just fits into
// memory can leave one of them unallocated.
bool layersAllocated(const Document* document)
{
    return !document->imageLayer->image->isNull() && !document->maskLayer->image->isNull() &&
           !document->donorLayer->image->isNull() && !document->guideLayer->image->isNull();
}

} // namespace

// Closing first routes unsaved changes through maybeSave; if the user cancels, the current picture
// stays and nothing is read.
void MainWindow::loadFile(const QString& fileName)
{
    if (!closeImage())
        return;
    QImage* image = readImage(fileName);
    if (!image) {
        mendfillError(tr("Cannot read file %1.").arg(fileName));
        return;
    }
    readExif(fileName, exifData);
    setCurrentFile(fileName);
    setDocumentImage(image);
    // setDocumentImage leaves document null when the picture or a layer could not be allocated, so
    // the metadata and file name set above are undone.
    if (!document) {
        exifData.clear();
        setCurrentFile(QString());
        mendfillError(tr("Cannot read file %1.").arg(fileName));
    }
}

void MainWindow::setDocumentImage(QImage* image)
{
    if (!image)
        return;
    // The loaded format is remembered so saveFile can write the picture back in it; for example,
    // an 8-bit grayscale file is edited as RGB32 but saved as grayscale.
    loadedFormat = image->format();
    if (loadedFormat != QImage::Format_RGB32 && loadedFormat != QImage::Format_ARGB32) {
        QImage* converted = new QImage(image->convertToFormat(QImage::Format_RGB32));
        delete image;
        image = converted;
    }
    // The view is detached and the stack removed from the group before the delete, so neither
    // points at a freed document.
    if (document) {
        view->setDocument(nullptr);
        undoGroup.removeStack(&document->undoStack);
        delete document;
        document = nullptr;
    }
    // A failed conversion gives a null image, which ends here with no document.
    if (image->isNull()) {
        delete image;
        updateActions();
        return;
    }
    auto* made = new Document(image);
    if (!layersAllocated(made)) {
        delete made;
        updateActions();
        return;
    }
    document = made;
    undoGroup.addStack(&document->undoStack);
    undoGroup.setActiveStack(&document->undoStack);
    view->setDocument(document);
    updateActions();
    // Zoom to fit needs the document already in the view.
    view->zoomToFit();
    setMarker();
    setMaskMode();
    const QImage* picture = document->imageLayer->image;
    statusBar()->showMessage(tr("File loaded") +
                                 QString(" %1x%2").arg(picture->width()).arg(picture->height()),
                             StatusMessageMs);
    connect(document->maskLayer, SIGNAL(changed()), this, SLOT(maskOrDonorChanged()));
    connect(document->donorLayer, SIGNAL(changed()), this, SLOT(maskOrDonorChanged()));
}

bool MainWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    MessageDlg question(this);
    question.label->setText(tr("The image has been modified.\nDo you want to save your changes?"));
    question.buttonBox->addButton(tr("Yes"), QDialogButtonBox::YesRole);
    question.buttonBox->addButton(tr("No"), QDialogButtonBox::NoRole);
    question.buttonBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    switch (question.exec()) {
    case QDialogButtonBox::YesRole:
        // Yes goes through Save As, so cancelling its dialog or a failed write returns false and
        // keeps the picture open.
        return saveAs();
    case QDialogButtonBox::NoRole:
        return true;
    default:
        // Cancel, and also Esc or the title bar's close button: keep the picture.
        return false;
    }
}

bool MainWindow::closeImage()
{
    if (!maybeSave())
        return false;
    view->setDocument(nullptr);
    if (document) {
        undoGroup.removeStack(&document->undoStack);
        delete document;
        document = nullptr;
    }
    exifData.clear();
    setCurrentFile(QString());
    updateActions();
    return true;
}

void MainWindow::open()
{
    const QString name = getOpenFileName(this, tr("Open Image"), lastFolder(), openFilter);
    if (!name.isEmpty())
        loadFile(name);
}

// Every drag is accepted; dropEvent decides whether the drop gives a usable file.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first URL is used; a URL that is not a local file gives an empty path and the drop
    // is ignored.
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty())
        loadFile(path);
}

void MainWindow::openFromClipboard()
{
    if (!closeImage())
        return;
    QImage* image = new QImage(QApplication::clipboard()->image(QClipboard::Clipboard));
    if (image->isNull()) {
        delete image;
        mendfillError(tr("Cannot read image from clipboard."));
        return;
    }
    setDocumentImage(image);
    if (!document)
        mendfillError(tr("Cannot read image from clipboard."));
}

void MainWindow::copyToClipboard()
{
    if (document && document->imageLayer->image && !document->imageLayer->image->isNull())
        QApplication::clipboard()->setImage(*document->imageLayer->image, QClipboard::Clipboard);
}

void MainWindow::viewOriginal()
{
    // The guard stops a second press from stacking another layer while one is shown.
    if (viewOriginalLayer)
        return;
    QImage* original = readImage(windowFilePath());
    if (!original)
        return;
    viewOriginalLayer = new ImageLayer(original);
    view->addLayer(viewOriginalLayer);
    view->update();
}

bool MainWindow::save()
{
    // A pasted picture has no file yet: ask for one instead of failing on an empty name. A file
    // of several pages would keep only the one edited: ask for a name rather than drop the rest.
    if (windowFilePath().isEmpty() || holdsSeveralPictures(windowFilePath()))
        return saveAs();
    return saveFile(windowFilePath(), defaultQuality());
}

bool MainWindow::saveAs()
{
    const QStringList filters = saveFilters();
    const int stored = storedFormatIndex();
    // A stored index out of range falls back to the default format.
    QString selected = filters.value(stored, filters.at(SettingsKeys::FormatDefault));
    const QString name = getSaveFileName(this, tr("Save As"), startName(windowFilePath()),
                                         filters.join(";;"), &selected);
    if (name.isEmpty())
        return false;
    const int chosen = filters.indexOf(selected);
    // indexOf gives -1 for a filter not in the list; that choice is not stored.
    if (chosen >= 0)
        QSettings().setValue(SettingsKeys::Format, chosen);
    if (chosen == 0) {
        QualityDlg quality(this);
        // Cancelling the quality dialog cancels the whole save; the quality itself is read
        // afterwards through defaultQuality().
        if (quality.exec() != QDialog::Accepted)
            return false;
    }
    return saveFile(name, defaultQuality());
}

bool MainWindow::saveFile(const QString& fileName, int quality)
{
    if (!document)
        return false;
    QImage* picture = document->imageLayer->image;
    QImage converted;
    // The conversion works on a copy, so the document keeps its editing format.
    if (loadedFormat != QImage::Format_Invalid && picture->format() != loadedFormat)
        converted = picture->convertToFormat(loadedFormat);
    QImage& written = converted.isNull() ? *picture : converted;
    written.setDotsPerMeterX(PrintDotsPerMeter);
    written.setDotsPerMeterY(PrintDotsPerMeter);
    if (!writeImageFile(written, fileName, writerFormat(fileName), quality, &exifData)) {
        mendfillError(tr("Cannot write file %1.").arg(fileName));
        return false;
    }
    setCurrentFile(fileName);
    statusBar()->showMessage(tr("File saved"), StatusMessageMs);
    return true;
}

void MainWindow::saveMask()
{
    if (!document)
        return;
    QString name =
        getSaveFileName(this, tr("Save As"), startName(windowFilePath(), "-mask"), maskFilter);
    if (name.isEmpty())
        return;
    // A name typed without a suffix gets .png, the only format written here.
    if (QFileInfo(name).suffix().isEmpty())
        name += ".png";
    if (!writeImageFile(*document->maskLayer->image, name, "png", -1))
        mendfillError(tr("Cannot write file %1.").arg(name));
}

void MainWindow::loadMask()
{
    if (!document)
        return;
    const QString name = getOpenFileName(this, tr("Open Mask"),
                                         QFileInfo(windowFilePath()).canonicalPath(), maskFilter);
    if (name.isEmpty())
        return;
    bool sizeDiffers = false;
    const QImage mask = readMaskImage(name, document->imageLayer->image->size(), &sizeDiffers);
    // The size mismatch is checked before null, so a mask of the wrong size gets its own message.
    if (sizeDiffers) {
        mendfillError(tr("Mask size not equal image size."));
        return;
    }
    if (mask.isNull()) {
        mendfillError(tr("Cannot read file %1.").arg(name));
        return;
    }
    // The bounding box of the mask-coloured pixels; an invalid rectangle means none were found.
    const QRect marked = colorBoundingRect(mask, mask.rect(), MaskRed);
    if (!marked.isValid()) {
        mendfillError(tr("Empty mask"));
        return;
    }
    // The action holds only the marked crop and its position, not the whole mask.
    auto* action = new ScribbleImageAction(mask.copy(marked), marked);
    // Clearing before the push makes the loaded mask replace the existing markings rather than add
    // to them.
    clearAll();
    document->undoStack.push(new ScribbleChangeCommand(document->maskLayer, action));
}
