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

QRgb Blank(const GifCanvas& canvas) { return canvas.HasMask ? 0u : 0xFF000000u; }

// Past this many rectangles the drawn part is kept as their bounding box.
constexpr int MaxDrawnParts = 16;

void AddDrawn(GifCanvas& canvas, const QRect& area)
{
    if (area.isEmpty())
        return;
    canvas.Drawn += area;
    if (canvas.Drawn.rectCount() > MaxDrawnParts)
        canvas.Drawn = canvas.Drawn.boundingRect();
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

// The frame's opaque pixels onto the canvas at its place; its transparent
// ones leave the canvas as it was.
void DrawOnCanvas(GifImage& img, const GifFrame& f)
{
    const ColourTable colours = FrameColours(img, f);
    QImage& canvas = img.Canvas.Image;
    const QRect area = FrameRect(f).intersected(canvas.rect());
    AddDrawn(img.Canvas, area);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uint8_t* src = img.Strip.row(y - f.Top) + f.StripX + (area.left() - f.Left);
        auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(y)) + area.left();
        if (y - f.Top < f.RowsFrom || y - f.Top >= f.RowsTo) {
            // A row the frame's data did not reach: index 0 throughout.
            if (colours[0])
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

// Before frame n is drawn on the canvas: every pass starts blank; a frame
// to be undone afterwards has what it covers saved (returned).
QImage ComposeBefore(GifImage& img, int n)
{
    GifCanvas& canvas = img.Canvas;
    if (n == 1) {
        for (const QRect& r : canvas.Drawn)
            FillRect(canvas.Image, r, Blank(canvas));
        canvas.Drawn = QRegion();
    }
    const GifFrame& f = img.Frames[size_t(n - 1)];
    return f.Disposal == 3 ? canvas.Image.copy(FrameRect(f)) : QImage();
}

// After frame n was shown: disposal 2 clears its area, 3 puts back what
// was there before it.
void ComposeAfter(GifImage& img, const GifFrame& f, const QImage& saved)
{
    GifCanvas& canvas = img.Canvas;
    if (f.Disposal == 2) {
        FillRect(canvas.Image, FrameRect(f), Blank(canvas));
    } else if (f.Disposal == 3 && !saved.isNull()) {
        QPainter p(&canvas.Image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(f.Left, f.Top, saved);
    }
}

// Where a frame lands on the target at the display scale.
QRect ScaledRect(const CanvasInfo& info, const QRect& r)
{
    return QRect(RoundEven(double(info.ScaleX) * r.left()), RoundEven(double(info.ScaleY) * r.top()),
                 RoundEven(double(info.ScaleX) * r.width()), RoundEven(double(info.ScaleY) * r.height()));
}

// A frame straight onto the target: the frame's area of the strip is
// drawn as an indexed picture through the frame's colours, so that only
// the pixels that land inside the target are ever coloured.
void DrawStraight(QPainter& p, const QRect& bounds, const GifImage& img, const GifFrame& f)
{
    const QRect d = ScaledRect(img.Info, FrameRect(f));
    if (d.width() < 1 || d.height() < 1 || !d.intersects(bounds))
        return;
    const FrameStrip& strip = img.Strip;
    const int w = std::min(f.Width, strip.Width - f.StripX);
    const int h = std::min(f.Height, strip.Height);
    if (w < f.Width || h < f.Height)
        return;
    // Writable in name only (a read-only picture would be copied whole when
    // its colours are set); drawing only reads it.
    QImage frame(const_cast<uint8_t*>(strip.row(0)) + f.StripX, w, h, strip.Width, QImage::Format_Indexed8);
    const ColourTable colours = FrameColours(img, f);
    frame.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    p.drawImage(d, frame);
}

// The canvas onto the target at the display scale. Unscaled, a masked
// canvas is drawn only where frames were drawn: the rest of it is
// see-through and would leave the target as it is.
void DrawCanvas(QPainter& p, const GifImage& img)
{
    const GifCanvas& canvas = img.Canvas;
    if (canvas.HasMask && img.Info.ScaleX == 1 && img.Info.ScaleY == 1) {
        for (const QRect& r : canvas.Drawn)
            p.drawImage(r.topLeft(), canvas.Image, r);
        return;
    }
    const QRect whole = ScaledRect(img.Info, canvas.Image.rect());
    if (whole.width() >= 1 && whole.height() >= 1)
        p.drawImage(whole, canvas.Image);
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
    if (!img.Canvas.isNull() && !img.Canvas.HasMask)
        img.Canvas.Image.fill(Blank(img.Canvas));
}

bool RenderFrame(GifImage& img, int n, QImage& target)
{
    if (n < 1 || n > img.frameCount() || target.isNull())
        return false;
    const GifFrame& f = img.Frames[size_t(n - 1)];
    QPainter p(&target);
    if (img.Info.ScaleX != 1 || img.Info.ScaleY != 1)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (img.Canvas.isNull()) {
        DrawStraight(p, target.rect(), img, f);
        return true;
    }
    const QImage saved = ComposeBefore(img, n);
    DrawOnCanvas(img, f);
    DrawCanvas(p, img);
    ComposeAfter(img, f, saved);
    return true;
}

void FlipCanvas(GifCanvas& canvas, int flip)
{
    if (canvas.isNull() || !flip || canvas.Drawn.isEmpty())
        return;
    // The blank rest of the canvas stays as it is: only what was drawn
    // moves, to its mirrored place.
    const QRect whole = canvas.Image.rect();
    std::vector<std::pair<QRect, QImage>> moved;
    for (const QRect& from : canvas.Drawn) {
        const QRect to((flip & 1) ? whole.width() - from.right() - 1 : from.left(),
                       (flip & 2) ? whole.height() - from.bottom() - 1 : from.top(), from.width(), from.height());
        moved.emplace_back(to, canvas.Image.copy(from).mirrored(flip & 1, flip & 2));
    }
    for (const QRect& from : canvas.Drawn)
        FillRect(canvas.Image, from, Blank(canvas));
    canvas.Drawn = QRegion();
    for (const auto& [to, part] : moved) {
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(canvas.Image.scanLine(to.top() + y) + size_t(to.left()) * 4, part.constScanLine(y),
                        size_t(part.width()) * 4);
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
