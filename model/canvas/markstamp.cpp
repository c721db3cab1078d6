#include "markstamp.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The side of the sheet the marks are gathered on: large enough for a few
// dozen marks side by side, small enough to stay in the processor's cache.
constexpr int SheetSide = 64;

// Colour formats on which an opaque pixel copied over lands as the painter
// would have set it, and a clear one leaves the pixel untouched: eight bits a
// channel, opaque or premultiplied.
bool copiesExactlyOnto(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return true;
    default:
        return false;
    }
}

bool deviceTakesCopies(const QPaintDevice *device)
{
    if (!device)
        return false;
    switch (device->devType()) {
    case QInternal::Image:
        return copiesExactlyOnto(static_cast<const QImage *>(device)->format());
    case QInternal::Pixmap:
    case QInternal::Widget:
        // A raster pixmap or window surface of 24 or 32 bits is RGB32 or
        // premultiplied ARGB32.
        return device->depth() == 24 || device->depth() == 32;
    default:
        return false;
    }
}

bool isWholePixel(double v)
{
    return std::isfinite(v) && v == std::floor(v);
}

bool isPlain(const QBrush &brush)
{
    return brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern;
}

} // namespace

bool MarkStamp::canStamp(const QPainter *p)
{
    if (!p || !p->isActive() || !p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (!deviceTakesCopies(p->device()))
        return false;
    if (p->opacity() != 1.0 || p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform &t = p->deviceTransform();
    if (t.type() > QTransform::TxTranslate || !isWholePixel(t.dx()) || !isWholePixel(t.dy()))
        return false;
    if (p->hasClipping()) {
        // A clip along whole pixels cuts a copy and a stroke alike; a
        // smoothed edge of a clip path may not.
        const QRegion region = p->clipRegion();
        if (region.rectCount() != 1 || p->clipBoundingRect() != QRectF(region.boundingRect()))
            return false;
    }
    return true;
}

MarkStamp::MarkStamp(QPainter *p) : painter(p), stampable(canStamp(p)) {}

MarkStamp::~MarkStamp()
{
    finish();
}

int MarkStamp::addMark(Shape shape, const QRect &box, const QPen &pen, const QBrush &brush)
{
    Mark mark{shape, box, pen, brush, QImage(), QPoint(), {}};
    const bool plainPen = shape == FilledRect || pen.style() == Qt::NoPen
        || (pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern);
    if (stampable && plainPen && isPlain(brush))
        render(mark);
    marks.push_back(std::move(mark));
    return int(marks.size()) - 1;
}

bool MarkStamp::isStamped(int mark) const
{
    return mark >= 0 && size_t(mark) < marks.size() && !marks[size_t(mark)].picture.isNull();
}

void MarkStamp::render(Mark &mark) const
{
    // Room for the pen's half width and a pixel of rounding on every side;
    // a mark that still reaches the edge is not taken as complete.
    const int grow = int(std::ceil(std::max(mark.pen.widthF(), 1.0))) + 2;
    const QRect area = mark.box.adjusted(-grow, -grow, grow, grow);
    QImage drawn(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull())
        return;
    drawn.fill(Qt::transparent);
    {
        QPainter g(&drawn);
        g.setRenderHints(painter->renderHints());
        const QRect at = mark.box.translated(-area.topLeft());
        switch (mark.shape) {
        case FilledRect:
            g.fillRect(at, mark.brush);
            break;
        case Rect:
            g.setPen(mark.pen);
            g.setBrush(mark.brush);
            g.drawRect(at);
            break;
        case Ellipse:
            g.setPen(mark.pen);
            g.setBrush(mark.brush);
            g.drawEllipse(at);
            break;
        }
    }
    // The pixels the shape set, measured: where the painter's pen lands round
    // the box is its own affair.
    int left = drawn.width(), top = drawn.height(), right = -1, bottom = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            if (alpha != 255)
                return;   // partly covered: a copy would blend it otherwise
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return;   // nothing to show: the painter may draw it (as nothing)
    if (left == 0 || top == 0 || right == drawn.width() - 1 || bottom == drawn.height() - 1)
        return;
    if (right - left >= SheetSide || bottom - top >= SheetSide)
        return;
    const QRect set(QPoint(left, top), QPoint(right, bottom));
    mark.picture = drawn.copy(set);
    mark.offset = set.topLeft() + area.topLeft();
    for (int y = 0; y < mark.picture.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(mark.picture.constScanLine(y));
        for (int x = 0; x < mark.picture.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < mark.picture.width() && qAlpha(line[x]) != 0)
                ++x;
            mark.runs.push_back({from, y, x - from});
        }
    }
}

void MarkStamp::draw(int index, QPoint at)
{
    if (index < 0 || size_t(index) >= marks.size())
        return;
    const Mark &mark = marks[size_t(index)];
    if (mark.picture.isNull()) {
        finish();   // what went before lies under it
        drawItself(mark, at);
        return;
    }
    const QRect r(at + mark.offset, mark.picture.size());
    if (r.left() < sheetArea.left() || r.top() < sheetArea.top() || r.right() > sheetArea.right()
        || r.bottom() > sheetArea.bottom()) {
        finish();
        if (sheet.isNull()) {
            sheet = QImage(SheetSide, SheetSide, QImage::Format_ARGB32_Premultiplied);
            if (sheet.isNull()) {
                painter->drawImage(r.topLeft(), mark.picture);
                return;
            }
            sheet.fill(Qt::transparent);
        }
        sheetArea = QRect(r.center() - QPoint(SheetSide / 2, SheetSide / 2), QSize(SheetSide, SheetSide));
    }
    // Later marks cover earlier ones: every set pixel replaces what lies on
    // the sheet, as the painter would draw it over.
    auto *target = reinterpret_cast<QRgb *>(sheet.bits()) + (r.top() - sheetArea.top()) * SheetSide
        + (r.left() - sheetArea.left());
    const auto *source = reinterpret_cast<const QRgb *>(mark.picture.constBits());
    const int sourceStride = int(mark.picture.bytesPerLine() / qsizetype(sizeof(QRgb)));
    for (const Run &run : mark.runs)
        std::copy_n(source + run.y * sourceStride + run.x, run.length, target + run.y * SheetSide + run.x);
    if (used.isEmpty()) {
        used = r;
    } else {
        used.setCoords(std::min(used.left(), r.left()), std::min(used.top(), r.top()),
                       std::max(used.right(), r.right()), std::max(used.bottom(), r.bottom()));
    }
}

void MarkStamp::finish()
{
    if (used.isEmpty())
        return;
    const QRect part = used;
    used = QRect();
    uchar *bits = sheet.bits();
    const qsizetype stride = sheet.bytesPerLine();
    uchar *first = bits + (part.top() - sheetArea.top()) * stride
        + (part.left() - sheetArea.left()) * qsizetype(sizeof(QRgb));
    {
        const QImage view(first, part.width(), part.height(), stride, QImage::Format_ARGB32_Premultiplied);
        const bool world = painter->worldMatrixEnabled();
        if (world)
            painter->setWorldMatrixEnabled(false);
        painter->drawImage(part.topLeft(), view);
        if (world)
            painter->setWorldMatrixEnabled(true);
    }
    for (int y = 0; y < part.height(); ++y)
        std::memset(first + y * stride, 0, size_t(part.width()) * sizeof(QRgb));
}

void MarkStamp::drawItself(const Mark &mark, QPoint at)
{
    const QRect r = mark.box.translated(at);
    switch (mark.shape) {
    case FilledRect:
        painter->fillRect(r, mark.brush);
        return;
    case Rect:
        painter->setPen(mark.pen);
        painter->setBrush(mark.brush);
        painter->drawRect(r);
        return;
    case Ellipse:
        painter->setPen(mark.pen);
        painter->setBrush(mark.brush);
        painter->drawEllipse(r);
        return;
    }
}
