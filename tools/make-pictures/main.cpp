// Draws the start-up pictures (splash, chooser buttons) and the wizards' clipart.
// Usage: make-pictures SOURCE_ROOT
//
// The pictures carry no words: the windows that show them paint their words
// over them from the message catalogue, so every language reads its own. The
// room those words take is left free here (see where each picture is shown:
// VakControlPanel, PlanOne, RevOne).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cstdio>
#include <vector>

namespace {

const QColor skyTop(150, 196, 238);
const QColor skyLow(226, 240, 252);
const QColor soil(214, 182, 132);
const QColor soilDark(176, 140, 92);
const QColor grass(86, 150, 62);
const QColor pathColour(200, 40, 30);
const QColor planColour(30, 80, 200);
const QColor ink(30, 30, 40);
const QColor water(70, 130, 210);
const QColor rigYellow(240, 190, 30);

// Ground surface through the given points, sky above it, soil below down to the
// bottom of the rectangle.
void drawGround(QPainter &p, const QRectF &r, const std::vector<QPointF> &surface)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, skyTop);
    sky.setColorAt(0.5, skyLow);
    p.fillRect(r, sky);

    QPolygonF earth;
    for (const QPointF &pt : surface)
        earth << pt;
    earth << r.bottomRight() << r.bottomLeft();
    QLinearGradient g(QPointF(0, r.top() + r.height() * 0.25), r.bottomLeft());
    g.setColorAt(0, soil);
    g.setColorAt(1, soilDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(earth);

    // A few faint layers in the soil.
    p.setPen(QPen(QColor(190, 155, 105), 1, Qt::DotLine));
    for (int k = 1; k <= 3; ++k) {
        QPolygonF layer;
        for (const QPointF &pt : surface)
            layer << QPointF(pt.x(), pt.y() + k * (r.bottom() - pt.y()) / 4.0);
        p.drawPolyline(layer);
    }

    QPolygonF top;
    for (const QPointF &pt : surface)
        top << pt;
    p.setPen(QPen(grass, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(top);
}

// A drill rig standing on the ground at `foot`, its mast pointing down into the
// ground at `angleDeg` below horizontal; mirrored drills to the left.
void drawRig(QPainter &p, QPointF foot, double angleDeg, bool mirrored, double scale = 1.0)
{
    p.save();
    p.translate(foot);
    if (mirrored)
        p.scale(-1, 1);
    p.scale(scale, scale);
    // Tracks.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(QRectF(-26, -6, 30, 6), 3, 3);
    // Body.
    p.setBrush(rigYellow);
    p.drawRect(QRectF(-24, -13, 16, 7));
    // Cab.
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(-22, -20, 8, 7));
    // Mast, from high behind the body down to the entry point at the foot.
    const double a = qDegreesToRadians(angleDeg);
    const QPointF entry(2, 0);
    const QPointF back(entry.x() - 30 * std::cos(a), entry.y() - 30 * std::sin(a));
    p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(back, entry);
    p.setPen(QPen(rigYellow, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(back, entry);
    p.restore();
}

void drawPath(QPainter &p, const QPainterPath &path, const QColor &c, double width = 3)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Tick marks along a path, like the joints of drill pipes.
void drawJoints(QPainter &p, const QPainterPath &path, int count)
{
    p.setPen(QPen(Qt::white, 1.5));
    for (int i = 1; i < count; ++i) {
        const double t = double(i) / count;
        const QPointF at = path.pointAtPercent(t);
        const double angle = qDegreesToRadians(-path.angleAtPercent(t) + 90);
        const QPointF n(3 * std::cos(angle), 3 * std::sin(angle));
        p.drawLine(at - n, at + n);
    }
}

// A vertical measure with arrow heads at both ends (its name is painted beside it
// where the picture is shown).
void dimension(QPainter &p, double x, double y0, double y1)
{
    p.setPen(QPen(ink, 1.2));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    const QPolygonF up{QPointF(x, y0), QPointF(x - 3, y0 + 6), QPointF(x + 3, y0 + 6)};
    const QPolygonF down{QPointF(x, y1), QPointF(x - 3, y1 - 6), QPointF(x + 3, y1 - 6)};
    p.setBrush(ink);
    p.drawPolygon(up);
    p.drawPolygon(down);
}

void dashedVertical(QPainter &p, double x, double y0, double y1)
{
    p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
}

bool save(const QImage &img, const QString &path, const char *format, int quality = -1)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    // For a look at the result: a PNG copy, small pictures enlarged.
    const QString preview = qEnvironmentVariable("MAKE_PICTURES_PREVIEW");
    if (!preview.isEmpty()) {
        QDir().mkpath(preview);
        const QImage big = img.width() < 100 ? img.scaled(img.size() * 8) : img;
        big.save(QDir(preview).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".png")), "PNG");
    }
    return true;
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// --- clipart of the planning and reversing wizards (280 x 180) ---

const int clipW = 280;
const int clipH = 180;

// Planning on grade: the path runs at a set grade between two aways below the
// surface; entry and exit follow from the bend radius.
QImage gradePicture()
{
    QImage img = canvas(clipW, clipH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<QPointF> surface{{0, 52}, {40, 50}, {80, 56}, {120, 52}, {160, 60},
                                       {200, 55}, {240, 48}, {280, 51}};
    drawGround(p, QRectF(0, 0, clipW, clipH), surface);

    const QPointF entry(36, 50.5), nearAway(100, 112), farAway(195, 128), exit(258, 49.5);
    QPainterPath in(entry);
    in.cubicTo(QPointF(60, 78), QPointF(75, 106), nearAway);
    QPainterPath grade(nearAway);
    grade.lineTo(farAway);
    QPainterPath out(farAway);
    out.cubicTo(QPointF(225, 132), QPointF(245, 95), exit);

    drawPath(p, in, pathColour);
    drawPath(p, out, pathColour);
    drawPath(p, grade, planColour, 4);
    drawJoints(p, in, 4);
    drawJoints(p, out, 4);

    dashedVertical(p, nearAway.x(), 56, 150);
    dashedVertical(p, farAway.x(), 58, 150);
    dimension(p, nearAway.x(), 56, nearAway.y() - 3);
    // The grade: a small slope triangle under the straight part.

    drawRig(p, entry, 14, false);
    return img;
}

// Planning through a critical point: the path passes level below the deepest
// obstacle (or the lowest ground) at a set depth, between a chosen entry and exit.
QImage criticalPicture()
{
    QImage img = canvas(clipW, clipH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<QPointF> surface{{0, 52}, {50, 50}, {100, 54}, {140, 56}, {180, 53},
                                       {230, 49}, {280, 51}};
    drawGround(p, QRectF(0, 0, clipW, clipH), surface);

    // The obstacle: a buried gas main seen end on.
    const QPointF pipe(145, 92);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(250, 215, 40));
    p.drawEllipse(pipe, 9, 9);

    const QPointF entry(36, 50.5), critical(145, 140), exit(255, 49.5);
    QPainterPath path(entry);
    path.cubicTo(QPointF(70, 100), QPointF(100, critical.y()), critical);
    path.cubicTo(QPointF(190, critical.y()), QPointF(220, 100), exit);
    drawPath(p, path, pathColour);
    drawJoints(p, path, 10);

    dimension(p, pipe.x(), pipe.y() + 10, critical.y() - 3);
    // The critical point: level (zero pitch) under the obstacle.
    p.setPen(QPen(planColour, 2));
    p.drawLine(critical + QPointF(-5, -5), critical + QPointF(5, 5));
    p.drawLine(critical + QPointF(-5, 5), critical + QPointF(5, -5));

    drawRig(p, entry, 16, false);
    return img;
}

// One profile of the reversing picture: an uneven surface (a hill near the far
// end), the rig at the left-hand entry and the bore to the right-hand exit.
void reverseProfile(QPainter &p, double top, bool mirrored)
{
    const double h = 78;
    std::vector<QPointF> surface;
    const double base[][2] = {{0, 38}, {40, 37}, {90, 40}, {140, 36}, {185, 28}, {215, 22},
                              {245, 30}, {280, 34}};
    for (const auto &b : base)
        surface.emplace_back(mirrored ? clipW - b[0] : b[0], top + b[1]);
    if (mirrored)
        std::reverse(surface.begin(), surface.end());
    drawGround(p, QRectF(0, top, clipW, h), surface);

    auto yAt = [&](double x) {
        for (size_t i = 1; i < surface.size(); ++i)
            if (x <= surface[i].x()) {
                const QPointF a = surface[i - 1], b = surface[i];
                return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            }
        return surface.back().y();
    };
    const QPointF entry(38, yAt(38)), exit(250, yAt(250));
    QPainterPath path(entry);
    path.cubicTo(QPointF(80, top + 72), QPointF(200, top + 74), exit);
    drawPath(p, path, pathColour, 2.5);
    drawRig(p, entry, 14, false, 0.8);

}

// Reversing a job: the exit becomes the entry and the job is mirrored along away.
QImage reversePicture()
{
    QImage img = canvas(clipW, clipH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    reverseProfile(p, 0, false);
    reverseProfile(p, 102, true);
    // Between the two: what the reversal does.
    p.fillRect(QRectF(0, 78, clipW, 24), Qt::white);
    p.setPen(QPen(planColour, 2));
    p.setBrush(planColour);
    for (double x : {24.0, 256.0}) {
        p.drawLine(QPointF(x, 81), QPointF(x, 95));
        p.drawPolygon(QPolygonF{QPointF(x, 100), QPointF(x - 4, 93), QPointF(x + 4, 93)});
    }
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, clipW - 1, clipH - 1));
    return img;
}

// --- start-up pictures ---

QImage splashPicture()
{
    const int w = 320, h = 240;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Ground with a river in the middle.
    const std::vector<QPointF> surface{{0, 150}, {60, 148}, {110, 152}, {125, 158}, {135, 170},
                                       {190, 170}, {200, 158}, {215, 151}, {270, 147}, {320, 150}};
    drawGround(p, QRectF(0, 0, w, h), surface);
    QPolygonF river{{126, 160}, {135, 170}, {190, 170}, {199, 160}};
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawPolygon(river);
    p.setPen(QPen(QColor(200, 225, 250), 1.2));
    p.drawLine(QPointF(140, 164), QPointF(155, 164));
    p.drawLine(QPointF(165, 166), QPointF(182, 166));

    // The bore under the river, a planned line beside it.
    const QPointF entry(52, 148), exit(292, 148.5);
    QPainterPath plan(entry);
    plan.cubicTo(QPointF(100, 215), QPointF(230, 215), exit);
    QPainterPath bore(entry);
    bore.cubicTo(QPointF(102, 219), QPointF(200, 212), QPointF(240, 190));
    p.setPen(QPen(planColour, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plan);
    drawPath(p, bore, pathColour, 3.5);
    drawJoints(p, bore, 8);
    // The drill head and the locator over it.
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPointF(240, 190), 3.5, 3.5);
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(240, 148), QPointF(240, 128));
    p.setBrush(QColor(230, 80, 40));
    p.drawRect(QRectF(235, 126, 10, 7));
    p.setPen(QPen(QColor(230, 80, 40), 1, Qt::DotLine));
    p.drawLine(QPointF(240, 152), QPointF(240, 185));

    drawRig(p, entry, 14, false, 1.3);

    return img;
}

// A blank page with a turned corner and a green plus: a new job file (24 x 23).
QImage newFilePicture()
{
    QImage img(24, 23, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF page{{4.5, 1.5}, {14.5, 1.5}, {19.5, 6.5}, {19.5, 21.5}, {4.5, 21.5}};
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(QPolygonF{{14.5, 1.5}, {14.5, 6.5}, {19.5, 6.5}});
    // Lines of text.
    p.setPen(QPen(QColor(150, 150, 170), 1));
    for (double y : {9.5, 12.5})
        p.drawLine(QPointF(7, y), QPointF(16, y));
    // The plus.
    p.setPen(QPen(QColor(30, 140, 40), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(17, 12.5), QPointF(17, 22.5));
    p.drawLine(QPointF(12, 17.5), QPointF(22, 17.5));
    return img;
}

// An open folder with a page in it: an existing job file (24 x 23).
QImage openFilePicture()
{
    QImage img(24, 23, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 20), 1));
    // Back of the folder with its tab.
    p.setBrush(QColor(220, 170, 50));
    p.drawPolygon(QPolygonF{{1.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {19.5, 6.5}, {19.5, 19.5}, {1.5, 19.5}});
    // The page.
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 2.5, 12, 12));
    p.setPen(QPen(pathColour, 1.2));
    p.drawLine(QPointF(7.5, 6), QPointF(10.5, 9));
    p.drawLine(QPointF(10.5, 9), QPointF(15.5, 9));
    // Front flap, tipped open.
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(250, 205, 80));
    p.drawPolygon(QPolygonF{{4.5, 10.5}, {23, 10.5}, {19.5, 19.5}, {1.5, 19.5}});
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures SOURCE_ROOT\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    ok &= save(splashPicture(), root.filePath(QStringLiteral("workspace/pictures/splash.png")), "PNG");
    ok &= save(newFilePicture(), root.filePath(QStringLiteral("workspace/pictures/newfile.png")), "PNG");
    ok &= save(openFilePicture(), root.filePath(QStringLiteral("workspace/pictures/openfile.png")), "PNG");
    ok &= save(gradePicture(), root.filePath(QStringLiteral("share/clipart/grade.jpg")), "JPEG", 92);
    ok &= save(criticalPicture(), root.filePath(QStringLiteral("share/clipart/critical.jpg")), "JPEG", 92);
    ok &= save(reversePicture(), root.filePath(QStringLiteral("share/clipart/reverse.jpg")), "JPEG", 92);
    return ok ? 0 : 1;
}
