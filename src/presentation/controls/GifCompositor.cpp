#include "controls/GifCompositor.h"

#include "ui/ZeroedImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace torvelle::controls {

namespace {

using ColourTable = std::array<QRgb, 256>;

// The colour table a frame is drawn through: its palette, opaque, with
// the transparent index see-through for a transparent frame. Indices past
// the palette's colours draw black.
ColourTable FrameColours(const GifImage& img, const GifFrame& f)
{
    ColourTable colours;
    colours.fill(0xFF000000u);
    if (f.PaletteNo >= 0 && size_t(f.PaletteNo) < img.PaletteTable.size()) {
        const PaletteRow& row = img.PaletteTable[size_t(f.PaletteNo)];
        for (int i = 0; i < 256; ++i)
            colours[size_t(i)] = 0xFF000000u | row[size_t(i)];
    }
    if (f.TransFlag)
        colours[f.TransIndex] = 0;
    return colours;
}

QRect FrameRect(const GifFrame& f) { return QRect(f.Left, f.Top, f.Width, f.Height); }

bool Unscaled(const CanvasInfo& info) { return info.ScaleX == 1 && info.ScaleY == 1; }

// Past this many rectangles the drawn part is kept as their bounding box.
constexpr int MaxDrawnParts = 16;

void SetDrawn(GifCanvas& canvas, const QRegion& drawn)
{
    canvas.Drawn = drawn.rectCount() > MaxDrawnParts ? QRegion(drawn.boundingRect()) : drawn;
}

void AddDrawn(GifCanvas& canvas, const QRect& area)
{
    if (!area.isEmpty())
        SetDrawn(canvas, canvas.Drawn.united(area));
}

void FillRect(QImage& image, const QRect& r, QRgb colour)
{
    if (r.isEmpty())
        return;
    const QRect area = r.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + area.left(), line + area.left() + area.width(), colour);
    }
}

// Makes area see-through (blank, on a canvas).
void Clear(QImage& image, const QRegion& area)
{
    for (const QRect& r : area)
        FillRect(image, r, 0);
}

// The frame's opaque pixels onto the canvas at its place; its transparent
// ones leave the canvas as it was.
void DrawOnCanvas(GifImage& img, const GifFrame& f)
{
    const ColourTable colours = FrameColours(img, f);
    QImage& canvas = img.Canvas.Image;
    QRect area = FrameRect(f).intersected(canvas.rect());
    // With index 0 see-through, the rows the data did not reach leave the
    // canvas as it is.
    if (!colours[0])
        area &= QRect(f.Left, f.Top + f.RowsFrom, f.Width, f.RowsTo - f.RowsFrom);
    AddDrawn(img.Canvas, area);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uint8_t* src = img.Strip.row(y - f.Top) + f.StripX + (area.left() - f.Left);
        auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + area.left();
        if (y - f.Top < f.RowsFrom || y - f.Top >= f.RowsTo) {
            // A row the frame's data did not reach: index 0 throughout.
            std::fill(dst, dst + area.width(), colours[0]);
            continue;
        }
        for (int x = 0; x < area.width(); ++x) {
            const QRgb c = colours[src[x]];
            if (c)
                dst[x] = c;
        }
    }
}

// Pieces of the canvas, each with the place it goes.
using CanvasParts = std::vector<std::pair<QRect, QImage>>;

void PutPart(QImage& image, const QPoint& at, const QImage& part)
{
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(image.scanLine(at.y() + y) + size_t(at.x()) * 4, part.constScanLine(y), size_t(part.width()) * 4);
}

// Before frame n is drawn on the canvas: every pass starts blank; a frame
// to be undone afterwards has what it covers of the drawn part saved (the
// rest of the canvas is blank).
CanvasParts ComposeBefore(GifImage& img, int n)
{
    GifCanvas& canvas = img.Canvas;
    const GifFrame& f = img.Frames[size_t(n - 1)];
    if (n == 1) {
        // A first frame without a transparent index covers its area whole.
        Clear(canvas.Image, f.TransFlag ? canvas.Drawn : canvas.Drawn.subtracted(FrameRect(f)));
        canvas.Drawn = QRegion();
    }
    CanvasParts saved;
    if (f.Disposal == 3)
        for (const QRect& r : canvas.Drawn.intersected(FrameRect(f)))
            saved.emplace_back(r, canvas.Image.copy(r));
    return saved;
}

// After frame n was shown: disposal 2 clears its area, 3 puts back what
// was there before it. A piece that could not be saved leaves the frame
// as it is.
void ComposeAfter(GifImage& img, const GifFrame& f, const CanvasParts& saved)
{
    GifCanvas& canvas = img.Canvas;
    const bool restore = f.Disposal == 3 && std::none_of(saved.begin(), saved.end(), [](const auto& part) {
        return part.second.isNull();
    });
    if (f.Disposal == 2 || restore)
        Clear(canvas.Image, canvas.Drawn.intersected(FrameRect(f)));
    if (f.Disposal == 2)
        SetDrawn(canvas, canvas.Drawn.subtracted(FrameRect(f)));
    if (restore)
        for (const auto& [to, part] : saved)
            PutPart(canvas.Image, to.topLeft(), part);
}

// Where a frame lands on the target at the display scale.
QRect ScaledRect(const CanvasInfo& info, const QRect& r)
{
    return QRect(RoundEven(double(info.ScaleX) * r.left()), RoundEven(double(info.ScaleY) * r.top()),
                 RoundEven(double(info.ScaleX) * r.width()), RoundEven(double(info.ScaleY) * r.height()));
}

// A frame can be drawn straight when the strip holds all of its area.
bool InStrip(const FrameStrip& strip, const GifFrame& f)
{
    return f.Width <= strip.Width - f.StripX && f.Height <= strip.Height;
}

// A frame straight onto the target: the frame's area of the strip is
// drawn as an indexed picture through the frame's colours, so that only
// the pixels that land inside the target are ever coloured.
QRegion DrawStraight(QPainter& p, const QRect& bounds, const GifImage& img, const GifFrame& f)
{
    const QRect d = ScaledRect(img.Info, FrameRect(f));
    if (d.width() < 1 || d.height() < 1 || !d.intersects(bounds) || !InStrip(img.Strip, f))
        return {};
    const FrameStrip& strip = img.Strip;
    // Writable in name only (a read-only picture would be copied whole when
    // its colours are set); drawing only reads it.
    QImage frame(const_cast<uint8_t*>(strip.row(0)) + f.StripX, f.Width, f.Height, strip.Width,
                 QImage::Format_Indexed8);
    const ColourTable colours = FrameColours(img, f);
    frame.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    p.drawImage(d, frame);
    return d.intersected(bounds);
}

// The canvas onto the target at the display scale. Unscaled, it is drawn
// only where frames were drawn: the rest of it is blank. A canvas without a
// mask is black where it is blank.
QRegion DrawCanvas(QPainter& p, const QRect& bounds, const GifImage& img)
{
    const GifCanvas& canvas = img.Canvas;
    const QRect whole = ScaledRect(img.Info, canvas.Image.rect());
    if (whole.width() < 1 || whole.height() < 1)
        return {};
    const QPainter::CompositionMode mode = p.compositionMode();
    if (!canvas.HasMask) {
        p.fillRect(whole, Qt::black);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const bool unscaled = Unscaled(img.Info);
    if (unscaled)
        for (const QRect& r : canvas.Drawn)
            p.drawImage(r.topLeft(), canvas.Image, r);
    else
        p.drawImage(whole, canvas.Image);
    p.setCompositionMode(mode);
    return canvas.HasMask && unscaled ? canvas.Drawn.intersected(bounds) : QRegion(whole.intersected(bounds));
}

// Draws frame n onto target with the given mode; see RenderFrame.
QRegion Render(GifImage& img, int n, QImage& target, QPainter::CompositionMode mode)
{
    if (n < 1 || n > img.frameCount() || target.isNull())
        return {};
    const GifFrame& f = img.Frames[size_t(n - 1)];
    QPainter p(&target);
    p.setCompositionMode(mode);
    if (!Unscaled(img.Info))
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (img.Canvas.isNull())
        return DrawStraight(p, target.rect(), img, f);
    const CanvasParts saved = ComposeBefore(img, n);
    DrawOnCanvas(img, f);
    const QRegion drawn = DrawCanvas(p, target.rect(), img);
    ComposeAfter(img, f, saved);
    return drawn;
}

} // namespace

CanvasKind CanvasNeeded(const GifImage& img)
{
    if (img.frameCount() <= 1)
        return CanvasKind::None;
    bool allRestore = true, anyRestore = false, anyTransparent = false;
    for (const GifFrame& f : img.Frames) {
        allRestore = allRestore && f.Disposal == 2;
        anyRestore = anyRestore || f.Disposal == 2 || f.Disposal == 3;
        anyTransparent = anyTransparent || f.TransFlag;
    }
    if (allRestore)
        return CanvasKind::None;
    if (anyRestore)
        return CanvasKind::Masked;
    const GifFrame& first = img.Frames.front();
    const bool partial = first.Width != img.Info.Width || first.Height != img.Info.Height;
    return first.TransFlag || (anyTransparent && partial) ? CanvasKind::Masked : CanvasKind::Opaque;
}

void CreateCanvas(GifImage& img, CanvasKind kind)
{
    img.Canvas = GifCanvas{};
    const int64_t pixels = int64_t(img.Info.Width) * img.Info.Height;
    if (kind == CanvasKind::None || pixels < 1 || pixels > MaxBitmapPixels)
        return;
    img.Canvas.HasMask = kind == CanvasKind::Masked;
    img.Canvas.Image = ui::ZeroedImage(img.Info.Width, img.Info.Height);
}

QRegion RenderFrame(GifImage& img, int n, QImage& target)
{
    return Render(img, n, target, QPainter::CompositionMode_SourceOver);
}

QRegion RepaintFrame(GifImage& img, int n, QImage& target, const QRegion& stale)
{
    if (!Unscaled(img.Info)) {
        Clear(target, stale);
        return RenderFrame(img, n, target);
    }
    // Unscaled, the picture's pixels take the place of the target's: only
    // the earlier picture's pixels outside it are cleared.
    const QRegion drawn = Render(img, n, target, QPainter::CompositionMode_Source);
    Clear(target, stale - drawn);
    return drawn;
}

void FlipCanvas(GifCanvas& canvas, int flip)
{
    if (canvas.isNull() || !flip || canvas.Drawn.isEmpty())
        return;
    // The blank rest of the canvas stays as it is: only what was drawn
    // moves, to its mirrored place.
    const QRect whole = canvas.Image.rect();
    CanvasParts moved;
    for (const QRect& from : canvas.Drawn) {
        const QRect to((flip & 1) ? whole.width() - from.right() - 1 : from.left(),
                       (flip & 2) ? whole.height() - from.bottom() - 1 : from.top(), from.width(), from.height());
        moved.emplace_back(to, canvas.Image.copy(from).mirrored(flip & 1, flip & 2));
    }
    Clear(canvas.Image, canvas.Drawn);
    canvas.Drawn = QRegion();
    for (const auto& [to, part] : moved) {
        PutPart(canvas.Image, to.topLeft(), part);
        AddDrawn(canvas, to);
    }
}

void CalcStretch(int stretch, int& w, int& h, CanvasInfo& info)
{
    if (info.Width < 1 || info.Height < 1)
        return;
    const double rx = double(w) / info.Width;
    const double ry = double(h) / info.Height;
    double s = 1;
    switch (stretch) {
    case 0:
        w = std::min(w, info.Width);
        h = std::min(h, info.Height);
        break;
    case 1:
    case 3:
        s = stretch == 3 && rx > 1 && ry > 1 ? 1 : std::min(rx, ry);
        info.ScaleX = info.ScaleY = float(s);
        w = RoundEven(double(info.ScaleX) * info.Width);
        h = RoundEven(double(info.ScaleY) * info.Height);
        return;
    case 2:
        info.ScaleX = float(rx);
        info.ScaleY = float(ry);
        return;
    case 4:
        w = info.Width;
        h = info.Height;
        break;
    default:
        return;
    }
    info.ScaleX = info.ScaleY = 1;
}

int RoundEven(double v)
{
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(v))
        return 0;
    return int(std::clamp(std::nearbyint(v), lo, hi));
}

} // namespace torvelle::controls
