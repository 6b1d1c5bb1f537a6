// Writes the program icon (icons/ICON1..4.png, the four frames of the
// minimized program's animation, and icons/zendaro-16/32/48/256.png), the
// numbered tool bar pictures (toolbar/0.png .. 21.png), the tools' pictures
// that the files in werkzeugsymbole/ draw (toolbar/<tool>.png) and one picture
// per mirror mode (spiegelung/aus.png .. punkt.png) into the resources folder
// given as argument.

#include "imagefile.h"
#include "werkzeugsymbol.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
using art::Outline;

// ---- Program icon: a globe whose continents turn a quarter per frame -------

struct Blob
{
    // lon and lat are in radians and place the blob's centre on the unit sphere; size is the
    // angular radius at which its weight has fallen to 1/e.
    double lon, lat, size;
};

// Continents as blobs on the sphere; land where their sum is high enough.
double landAt(double x, double y, double z)
{
    static const Blob blobs[] = {{0.3, 0.5, 0.55},  {0.9, 0.2, 0.45}, {1.9, -0.4, 0.6}, {2.6, 0.6, 0.4},
                                 {3.6, 0.1, 0.55},  {4.4, -0.6, 0.4}, {5.2, 0.45, 0.5}, {5.8, -0.2, 0.35},
                                 {-0.2, -0.5, 0.4}, {3.0, -0.9, 0.35}};
    double sum = 0;
    for (const Blob &b : blobs) {
        // Each centre becomes a unit vector with y up and z towards the viewer at lon 0, so lon 0,
        // lat 0 gives (0, 0, 1).
        const double bx = std::cos(b.lat) * std::sin(b.lon), by = std::sin(b.lat),
                     bz = std::cos(b.lat) * std::cos(b.lon);
        // The dot product of two unit vectors is the cosine of the angle between them; clamping
        // stops rounding just past ±1 from turning acos into NaN. d is the great-circle angle in
        // radians.
        const double d = std::acos(std::clamp(x * bx + y * by + z * bz, -1.0, 1.0));
        // Gaussian falloff: at d = size a blob adds e^-1 ≈ 0.37, at twice its size about 0.018.
        // Overlapping blobs can push the sum above 1.
        sum += std::exp(-std::pow(d / b.size, 2));
    }
    return sum;
}

// Draws a lit, anti-aliased sphere of size × size pixels; frame turns it by frame × 90°, so frames
// 0 to 3 make one full turn.
QImage globe(int size, int frame)
{
    QImage img(size, size, QImage::Format_ARGB32);
    // 4 × 4 subsamples per pixel, 16 in all, for smooth edges and colour borders.
    const int ss = 4;
    // The sphere fills 92 % of the picture. At size 32 the radius is 14.72 around the centre 16.
    const double radius = size * 0.46, centre = size / 2.0;
    const double turn = frame * Pi / 2;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    // Subsample coordinates are normalised so that the sphere's outline lies at
                    // distance 1 from the centre.
                    const double x = (px + (sx + 0.5) / ss - centre) / radius;
                    const double y = (py + (sy + 0.5) / ss - centre) / radius;
                    const double d2 = x * x + y * y;
                    // Samples off the disc add nothing to a, so a counts how much of the pixel the
                    // sphere covers.
                    if (d2 > 1)
                        continue;
                    // From x² + y² + z² = 1, the point on the hemisphere facing the viewer.
                    const double z = std::sqrt(1 - d2);
                    // Turn the sphere about its upright axis.
                    const double rx = x * std::cos(turn) + z * std::sin(turn);
                    // A rotation about the y axis: at frame 1 the turn is π/2, so rx = z and rz =
                    // -x.
                    const double rz = -x * std::sin(turn) + z * std::cos(turn);
                    // y is negated because image rows grow downwards, while the blobs' positive
                    // latitudes point up.
                    const double land = landAt(rx, -y, rz);
                    double cr, cg, cb;
                    // Above 0.62 is green land, between 0.52 and 0.62 a sandy band along the
                    // coasts, and below that the sea.
                    if (land > 0.62) {
                        cr = 70, cg = 150, cb = 56;
                    } else if (land > 0.52) {
                        cr = 214, cg = 196, cb = 130;
                    } else {
                        cr = 40, cg = 100, cb = 190;
                    }
                    // A faint grid of meridians and parallels, like a map.
                    const double lon = std::atan2(rx, rz), lat = std::asin(-y);
                    // std::remainder gives the distance to the nearest multiple, so meridians fall
                    // every 45° and parallels every 30°. The meridian tolerance grows as cos(lat)
                    // shrinks towards the poles, but only until the divisor reaches 0.2, which
                    // caps it at 0.175.
                    const bool grid = std::abs(std::remainder(lon, Pi / 4)) < 0.035 / std::max(0.2, std::cos(lat))
                                   || std::abs(std::remainder(lat, Pi / 6)) < 0.03;
                    // The 16-pixel icon never gets the grid lines.
                    if (grid && size >= 32) {
                        // Grid lines are mixed 30 % towards white.
                        cr = cr * 0.7 + 255 * 0.3;
                        cg = cg * 0.7 + 255 * 0.3;
                        cb = cb * 0.7 + 255 * 0.3;
                    }
                    // Light falls from the upper left and in front. The factor is clamped to
                    // 0.25..1.15, so values above 1 brighten the colour, and the min with 255
                    // below caps each channel.
                    const double light = std::clamp(0.35 + 0.8 * (-0.45 * x - 0.55 * y + 0.7 * z), 0.25, 1.15);
                    // Samples with d2 > 0.9, which is the outer ring beyond about 0.95 of the
                    // radius, are darkened to 55 %.
                    const double rim = d2 > 0.9 ? 0.55 : 1.0;
                    r += std::min(255.0, cr * light) * rim;
                    g += std::min(255.0, cg * light) * rim;
                    b += std::min(255.0, cb * light) * rim;
                    a += 1;
                }
            }
            const int n = ss * ss;
            // The colour is the mean of the covered samples and alpha is their share. For example,
            // 8 of 16 samples inside gives alpha 127. Pixels with no sample inside stay fully
            // transparent.
            img.setPixel(px, py, a > 0 ? qRgba(int(r / a), int(g / a), int(b / a), int(255 * a / n)) : 0);
        }
    }
    // Specular glint and a dark outline.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The glint sits up and left of the centre, on the side the light comes from. It fades to zero
    // alpha at 0.45 of the radius, so only a small spot shows.
    QRadialGradient glint(QPointF(centre - radius * 0.4, centre - radius * 0.45), radius * 0.45);
    glint.setColorAt(0, QColor(255, 255, 255, 150));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(centre, centre), radius, radius);
    p.setBrush(Qt::NoBrush);
    // The outline is 1 px wide up to size 32 and 8 px wide at size 256.
    p.setPen(QPen(QColor(20, 30, 60, 220), std::max(1.0, size / 32.0)));
    p.drawEllipse(QPointF(centre, centre), radius, radius);
    return img;
}

// ---- Tool bar pictures ----------------------------------------------------

QImage canvas()
{
    // A 16 × 16 transparent picture, the start of every tool bar and mirror-mode picture.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

void page(QPainter &p, int left, int top, int right, int bottom)
{
    // A sheet with its top-right corner cut off by 3 px. The triangle drawn after it fills that
    // corner as a grey folded flap.
    const QPolygon shape{{left, top}, {right - 3, top}, {right, top + 3}, {right, bottom}, {left, bottom}};
    p.setPen(Outline);
    p.setBrush(Qt::white);
    p.drawPolygon(shape);
    p.setBrush(QColor(200, 200, 210));
    p.drawPolygon(QPolygon{{right - 3, top}, {right - 3, top + 3}, {right, top + 3}});
}

void textLines(QPainter &p, int left, int top, int right, int bottom)
{
    p.setPen(QColor(120, 130, 160));
    // Lines are drawn on every second row from top to bottom, both ends included.
    for (int y = top; y <= bottom; y += 2)
        p.drawLine(left, y, right, y);
}

void arrowBend(QPainter &p, bool back)
{
    p.setRenderHint(QPainter::Antialiasing);
    QTransform mirror;
    // The arrow is drawn pointing left. x' = 16 - x mirrors it so it points right when back is
    // false (index 4).
    if (!back)
        mirror = QTransform(-1, 0, 0, 1, 16, 0);
    p.setTransform(mirror);
    QPainterPath bend;
    bend.moveTo(13, 13);
    // The curve runs from the lower right up to the arrowhead's base at the left; the triangle's
    // tip lies at x = 1.
    bend.cubicTo(14, 6, 9, 4, 4, 6);
    p.setPen(QPen(QColor(30, 90, 170), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bend);
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(QColor(60, 130, 210));
    p.drawPolygon(QPolygonF{{1, 6.5}, {6.5, 2}, {6.5, 11}});
}

void square(QPainter &p, QColor fill)
{
    p.setPen(Outline);
    p.setBrush(fill);
    // With a 1-pixel pen the frame covers pixels 2 to 13. The lighter top and left edges and the
    // darker bottom and right edges raise the square.
    p.drawRect(2, 2, 11, 11);
    p.setPen(fill.lighter(135));
    p.drawLine(3, 3, 12, 3);
    p.drawLine(3, 3, 3, 12);
    p.setPen(fill.darker(130));
    p.drawLine(4, 12, 12, 12);
    p.drawLine(12, 4, 12, 12);
}

void questionMark(QPainter &p, QRect box, int pixelSize, QColor colour)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    // Without anti-aliasing the glyph stays pixel-sharp at 9 and 13 pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, "?");
}

// The numbered picture, none for a number without one.
std::optional<QImage> toolbarPicture(int index)
{
    QImage img = canvas();
    QPainter p(&img);
    switch (index) {
    case 0:  // new
        page(p, 3, 1, 12, 14);
        break;
    case 1: {  // open
        p.setPen(Outline);
        p.setBrush(QColor(214, 170, 60));
        p.drawPolygon(QPolygon{{1, 3}, {5, 3}, {6, 4}, {12, 4}, {12, 13}, {1, 13}});
        p.setBrush(QColor(250, 214, 100));
        p.drawPolygon(QPolygon{{3, 7}, {15, 7}, {12, 13}, {1, 13}});
        break;
    }
    case 2:  // save
        p.setPen(Outline);
        p.setBrush(QColor(50, 70, 150));
        p.drawPolygon(QPolygon{{1, 1}, {13, 1}, {14, 2}, {14, 14}, {1, 14}});
        p.setBrush(QColor(200, 204, 212));
        p.drawRect(4, 1, 7, 5);
        p.fillRect(8, 2, 2, 3, QColor(50, 70, 150));
        p.setBrush(Qt::white);
        p.drawRect(3, 8, 9, 6);
        textLines(p, 5, 10, 10, 12);
        break;
    // 3 is the arrow bending back, 4 its mirror image.
    case 3:
    case 4:
        arrowBend(p, index == 3);
        break;
    case 5: {  // cut
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 156, 170), 1.6));
        p.drawLine(QPointF(5.5, 10), QPointF(11, 1));
        p.drawLine(QPointF(10.5, 10), QPointF(5, 1));
        p.setPen(QPen(Outline, 0.7));
        p.drawLine(QPointF(5.5, 10), QPointF(11, 1));
        p.setPen(QPen(QColor(190, 30, 30), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 12.5), 2.4, 2.4);
        p.drawEllipse(QPointF(11.5, 12.5), 2.4, 2.4);
        p.setPen(QPen(Outline, 1));
        p.drawPoint(QPointF(8, 7.5));
        break;
    }
    case 6:  // copy
        page(p, 1, 1, 9, 10);
        textLines(p, 3, 4, 7, 8);
        page(p, 6, 5, 14, 14);
        textLines(p, 8, 8, 12, 12);
        break;
    case 7:  // paste
        p.setPen(Outline);
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(2, 2, 11, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 4, 7, 9);
        textLines(p, 5, 6, 10, 12);
        p.setBrush(QColor(190, 194, 204));
        p.drawRect(5, 0, 5, 3);
        break;
    case 8:
        square(p, QColor(70, 150, 56));
        break;
    case 9:
        square(p, QColor(222, 196, 132));
        break;
    case 10:
        square(p, QColor(40, 100, 190));
        p.setPen(QColor(170, 210, 250));
        p.drawPolyline(QPolygon{{4, 6}, {5, 5}, {7, 5}, {8, 6}, {9, 6}, {10, 5}});
        p.drawPolyline(QPolygon{{5, 10}, {6, 9}, {8, 9}, {9, 10}, {10, 10}, {11, 9}});
        break;
    case 11: {  // landscape box
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Outline, 0.9));
        p.setBrush(QColor(250, 210, 40));
        p.drawPolygon(QPolygonF{{8, 0.5}, {9.6, 6.4}, {15.5, 8}, {9.6, 9.6}, {8, 15.5}, {6.4, 9.6}, {0.5, 8}, {6.4, 6.4}});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        p.drawEllipse(QPointF(7.2, 7.2), 1.2, 1.2);
        break;
    }
    case 12: {  // script editor
        page(p, 1, 1, 11, 14);
        textLines(p, 3, 5, 8, 12);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Outline, 3.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(14.5, 2.5), QPointF(7.5, 9.5));
        p.setPen(QPen(QColor(250, 200, 50), 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(14.2, 2.8), QPointF(8, 9));
        p.setPen(QPen(Outline, 1.2));
        p.drawLine(QPointF(7.8, 9.2), QPointF(6.2, 10.8));
        break;
    }
    case 13: {  // help topics
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 60, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
        p.setPen(QPen(Outline, 1.4));
        p.setBrush(QColor(220, 236, 255));
        p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
        p.setRenderHint(QPainter::Antialiasing, false);
        questionMark(p, QRect(2, 2, 10, 10), 9, QColor(20, 60, 170));
        break;
    }
    case 14: {  // context help
        static const char *const arrow[] = {"B.....", "BB....", "BWB...", "BWWB..", "BWWWB.", "BWWWWB",
                                            "BWWBBB", "BWB...", "BB....", "B....."};
        // Each row of the pattern sets pixels one pixel in from the top-left: 'B' black, 'W'
        // white, '.' left transparent.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; arrow[y][x]; ++x)
                if (arrow[y][x] != '.')
                    img.setPixel(x + 1, y + 1, arrow[y][x] == 'B' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        // The question mark sits to the right of the pointer, overlapping its tail.
        questionMark(p, QRect(6, 2, 10, 14), 13, QColor(20, 60, 170));
        break;
    }
    case 19: {  // edge brush: water meets meadow with a beach between
        p.fillRect(1, 1, 13, 13, QColor(70, 150, 56));
        // The clip keeps the shore and the water inside the frame drawn afterwards.
        p.setClipRect(2, 2, 12, 12);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath ufer;
        ufer.moveTo(1, 8);
        ufer.cubicTo(5, 8, 8, 5, 8, 1);
        // The water is the area between the shore curve and the right and bottom edges. The beach
        // is only the curve itself, stroked in sand colour.
        QPainterPath wasser = ufer;
        wasser.lineTo(14, 1);
        wasser.lineTo(14, 14);
        wasser.lineTo(1, 14);
        wasser.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 100, 190));
        p.drawPath(wasser);
        p.setPen(QPen(QColor(222, 196, 132), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ufer);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipping(false);
        p.setPen(Outline);
        p.drawRect(1, 1, 13, 13);
        break;
    }
    case 21: {  // random variants: a die showing five, pixel-sharp, its pips in meadow green
        p.fillRect(2, 2, 12, 12, Qt::white);
        p.setPen(Outline);
        // The outline without its corner pixels, which move one step inwards.
        p.drawLine(2, 1, 13, 1);
        p.drawLine(2, 14, 13, 14);
        p.drawLine(1, 2, 1, 13);
        p.drawLine(14, 2, 14, 13);
        p.drawPoints(QPolygon{{2, 2}, {13, 2}, {2, 13}, {13, 13}});
        // Five 2 × 2 pips: four near the corners and one in the middle.
        for (const QPoint auge : {QPoint(4, 4), QPoint(10, 4), QPoint(7, 7), QPoint(4, 10), QPoint(10, 10)})
            p.fillRect(QRect(auge, QSize(2, 2)), QColor(50, 120, 40));
        break;
    }
    default:
        return std::nullopt;
    }
    return img;
}

// ---- Mirror modes: a green flag in the top-left quarter and its images ----

// The modes' names, as the settings spell them.
const char *const SpiegelModi[] = {"aus", "links-rechts", "oben-unten", "vierfach", "punkt"};

// modus indexes SpiegelModi: 0 none, 1 a left-right flip, 2 an up-down flip, 3 both flips and the
// point image, 4 the point image alone. Any other number draws the single flag.
QImage spiegelPicture(int modus)
{
    QImage img = canvas();
    QPainter p(&img);
    // The flag's images as flips about the middle of the picture.
    const QTransform quer(-1, 0, 0, 1, 16, 0), hoch(1, 0, 0, -1, 0, 16), beide(-1, 0, 0, -1, 16, 16);
    // The identity comes first, so the original flag is always drawn and each mode only adds its
    // images.
    std::vector<QTransform> bilder{QTransform()};
    switch (modus) {
    case 1: bilder.push_back(quer); break;
    case 2: bilder.push_back(hoch); break;
    case 3: bilder.insert(bilder.end(), {quer, hoch, beide}); break;
    case 4: bilder.push_back(beide); break;
    default: break;
    }
    // Without a mode the single flag fills the picture.
    const double gross = modus == 0 ? 2.0 : 1.0;
    for (const QTransform &bild : bilder) {
        // The scale is applied before the flip. Only modus 0 scales: the flag, drawn within about
        // 7 × 7 pixels, is doubled there.
        p.setTransform(QTransform::fromScale(gross, gross) * bild);
        p.setPen(Qt::NoPen);
        p.setBrush(Outline);
        p.drawRect(1, 1, 1, 6);
        p.setBrush(QColor(70, 150, 56));
        p.drawPolygon(QPolygon{{2, 1}, {6, 1}, {5, 3}, {6, 5}, {2, 5}});
    }
    p.resetTransform();
    // The axes dashed in dark grey, two pixels wide on the middle.
    const QColor achse(90, 90, 100);
    // The dashes start at 0, 4, 8 and 12, so each axis is 2 pixels on and 2 off. Columns 7 and 8
    // make the upright axis, rows 7 and 8 the level one.
    for (int i = 0; i < 16; i += 4) {
        if (modus == 1 || modus == 3)
            p.fillRect(7, i, 2, 2, achse);
        if (modus == 2 || modus == 3)
            p.fillRect(i, 7, 2, 2, achse);
    }
    // Mirroring through a point has no axis, so only the centre is marked.
    if (modus == 4)
        p.fillRect(7, 7, 2, 2, achse);
    return img;
}

QImage werkzeugPicture(const art::WerkzeugSymbol &symbol)
{
    QImage img = canvas();
    QPainter p(&img);
    symbol.zeichnen(p);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no display is needed to draw into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A missing folder argument exits with 2. A folder that cannot be made or a picture that
    // cannot be saved exits with 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <resources-dir>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    for (const char *folder : {"icons", "toolbar", "spiegelung"})
        if (!QDir(root).mkpath(folder))
            return 1;

    // ok && save(...) stops calling save after the first failure, so no later files are written.
    bool ok = true;
    for (int frame = 0; frame < 4; ++frame)
        ok = ok && art::save(globe(32, frame), QString("%1/icons/ICON%2.png").arg(root).arg(frame + 1), "PNG");
    // Every icon size uses the unturned frame 0.
    for (int size : {16, 32, 48, 256})
        ok = ok && art::save(globe(size, 0), QString("%1/icons/zendaro-%2.png").arg(root).arg(size), "PNG");
    // Each number from 0 to 23 is tried, and the ones without a picture are skipped.
    for (int i = 0; i <= 23; ++i)
        if (const std::optional<QImage> picture = toolbarPicture(i))
            ok = ok && art::save(*picture, QString("%1/toolbar/%2.png").arg(root).arg(i), "PNG");
    for (const art::WerkzeugSymbol *symbol : art::WerkzeugSymbol::alle())
        ok = ok && art::save(werkzeugPicture(*symbol), QString("%1/toolbar/%2.png").arg(root, symbol->id.toLower()), "PNG");
    // One picture per name in SpiegelModi, saved under that name.
    for (int modus = 0; modus < int(std::size(SpiegelModi)); ++modus)
        ok = ok && art::save(spiegelPicture(modus), QString("%1/spiegelung/%2.png").arg(root, SpiegelModi[modus]), "PNG");
    return ok ? 0 : 1;
}
