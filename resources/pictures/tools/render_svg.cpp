// Build-time tool: rasterises one SVG source into a PNG of an exact pixel size,
// so the program itself ships plain PNGs and never needs QtSvg at start-up.
// An output named *.ppm (binary PPM, opaque) or *.pam (netpbm PAM with
// alpha, RGB_ALPHA) gets raw pixels instead, for a picture that the program
// shows straight from its stored bytes.
//
// Usage: render_svg <input.svg> <output.png|output.ppm|output.pam> <width> <height>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// Netpbm's PAM: a text header, then the pixels as R, G, B, A bytes, not
// premultiplied, row after row with nothing between them.
bool savePam(const QImage &image, const QString &path)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray header = QByteArrayLiteral("P7\nWIDTH ") + QByteArray::number(rgba.width())
        + QByteArrayLiteral("\nHEIGHT ") + QByteArray::number(rgba.height())
        + QByteArrayLiteral("\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n");
    if (file.write(header) != header.size())
        return false;
    const qint64 rowBytes = qint64(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y) {
        if (file.write(reinterpret_cast<const char *>(rgba.constScanLine(y)), rowBytes) != rowBytes)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // fonts are only reachable through a GUI application
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        err << "usage: render_svg <input.svg> <output.png|.ppm|.pam> <width> <height>\n";
        return 2;
    }
    bool okW = false;
    bool okH = false;
    const int width = args.at(3).toInt(&okW);
    const int height = args.at(4).toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0) {
        err << "render_svg: bad size " << args.at(3) << " x " << args.at(4) << '\n';
        return 2;
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "render_svg: cannot read " << args.at(1) << '\n';
        return 1;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }

    const QString &outPath = args.at(2);
    bool saved = false;
    if (outPath.endsWith(u".pam"_s)) {
        saved = savePam(image, outPath);
    } else if (outPath.endsWith(u".ppm"_s)) {
        if (!isOpaque(image)) {
            err << "render_svg: " << args.at(1) << " has transparent pixels; a .ppm cannot hold them\n";
            return 1;
        }
        saved = image.convertToFormat(QImage::Format_RGB32).save(outPath, "PPM");
    } else {
        // Pictures without any transparency are stored opaque: smaller files,
        // and the windows draw them as plain backgrounds.
        const QImage out = isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
        saved = out.save(outPath, "PNG");
    }
    if (!saved) {
        err << "render_svg: cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
