// Writes the raster images of Mendfill's resource tree: the dialog and canvas texture, the
// selected menu-bar item and the program icon (rendered from resources/mendfill.svg, which
// make_icons.py writes). The outputs are committed; rerun only to change a picture:
//
//   g++ -std=c++17 -fPIC resources/make_images.cpp -o /tmp/make_images \
//       $(pkg-config --cflags --libs Qt5Gui Qt5Svg)
//   QT_QPA_PLATFORM=offscreen /tmp/make_images resources
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// Dark grey grain. The noise is smoothed with a kernel that wraps around the edges, so the tile
// repeats without seams.
QImage texture()
{
    const int size = 400;
    QRandomGenerator random(20240601);
    std::vector<int> noise(size * size);
    for (int& v : noise)
        v = random.bounded(-14, 15);
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int sum = 2 * noise[y * size + x];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += noise[((y + dy + size) % size) * size + (x + dx + size) % size];
            const int grey = 0x2E + sum / 11;
            image.setPixel(x, y, qRgb(grey, grey, grey + 1));
        }
    }
    return image;
}

// Background of the selected menu-bar item; the style sheet takes its bottom four rows as the
// item's lower border: a dark bar with an upward notch in the colour of the opened menu.
QImage menuBarItem()
{
    QImage image(300, 10, QImage::Format_ARGB32);
    image.fill(QColor(0x34, 0x34, 0x34));
    QPainter painter(&image);
    painter.fillRect(0, 6, 300, 4, QColor(0x20, 0x20, 0x20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2B, 0x2B, 0x2B));
    painter.drawPolygon(QPolygon({QPoint(12, 10), QPoint(18, 6), QPoint(24, 10)}));
    return image;
}

QImage programIcon(const QString& svgPath)
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return QImage();
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool save(const QImage& image, const QString& path, int quality = -1)
{
    if (!image.isNull() && image.save(path, nullptr, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const bool ok = save(texture(), dir + "/img/texture.jpg", 92) &&
                    save(menuBarItem(), dir + "/img/menubar-item.png") &&
                    save(programIcon(dir + "/mendfill.svg"), dir + "/img/mendfill7-icon.png");
    return ok ? 0 : 1;
}
