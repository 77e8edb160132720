// Standard images, recoloured image caches and widget pixmaps of the common style.

#include "style/CommonStyle_p.h"
#include "style/StyleConfig_p.h"
#include "style/drawing/StyleDrawingHelpers_p.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmapCache>
#include <QtWidgets/qdrawutil.h>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleHelper.h>

// Supplies the style with images along two paths, both of which recolour or mask pixels and keep
// the result for later calls. Named standard images live in one hash per image state: start-up
// seeds some of them, and a lookup fills in the states still missing before it reads. Widget
// images go through the global QPixmapCache instead, under a key built from all drawing inputs,
// and on a miss are loaded, cut, masked and stretched in that order. A null pixmap means "no
// image" throughout, and the draw methods turn it into a false return.
static void vln_initDrawingResources()
{
    // Q_INIT_RESOURCE declares an external function, so it has to be expanded outside any
    // namespace; that is why this wrapper stands before VORLIN_BEGIN_NAMESPACE.
    Q_INIT_RESOURCE(drawing);
}

VORLIN_BEGIN_NAMESPACE

using namespace StyleDrawing;

QImage vln_recolorOpaqueBlack(const QImage &source, const QColor &color)
{
    if (source.isNull() || !color.isValid())
        return source;
    // ARGB32 holds plain, non-premultiplied 32-bit pixels, so a scan line can be read and written
    // as QRgb values.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb black = QColor(Qt::black).rgb();
    const QRgb target = color.rgb();
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The comparison covers alpha too: only 0xFF000000 matches, so half-transparent edge
            // pixels and near-blacks keep their colour. The target comes from rgb(), which drops
            // any alpha of the requested colour.
            if (line[x] == black)
                line[x] = target;
        }
    }
    return image;
}

// For example, class "X", image "y", index -1, count 0, size 20x10, margins of 2 and an invalid
// colour give "Xy@-1:0@20*10@2,2,2,2@-". A valid colour ends the key as hex with its alpha, so
// opaque red gives "ffff0000".
QString vln_widgetPixmapKey(const QString &className, const QString &image, const QSize &size, int index, int count,
        const QMargins &margins, const QColor &color)
{
    // Every input that changes the result is part of the key.
    return QStringLiteral("%1%2@%3:%4@%5*%6@%7,%8,%9,%10@%11")
            .arg(className, image)
            .arg(index)
            .arg(count)
            .arg(size.width())
            .arg(size.height())
            .arg(margins.left())
            .arg(margins.top())
            .arg(margins.right())
            .arg(margins.bottom())
            .arg(color.isValid() ? QString::number(color.rgba(), 16) : QStringLiteral("-"));
}

// Fills the caches for the name first, so the lookup misses only when the state has no valid
// colour or no cache; the result is then a null pixmap.
QPixmap CommonStylePrivate::standardPixmap(const QString &name, ImageState state, const QWidget *widget) const
{
    updateStandardPixmap(name, widget);
    const QHash<QString, QPixmap> *cache = imageCache(int(state));
    if (cache == nullptr)
        return QPixmap();
    return cache->value(name);
}

void CommonStylePrivate::updateStandardPixmap(const QString &name, const QWidget *widget) const
{
    for (int state = Black; state <= Color3; ++state) {
        const QColor color = stateColor(state);
        QHash<QString, QPixmap> *cache = imageCache(state);
        // Entries already present are kept, including the seeds from initStandardImages. A failed
        // load is stored as a null pixmap as well, so that name is not tried again for this state.
        if (!color.isValid() || cache == nullptr || cache->contains(name))
            continue;
        cache->insert(name, loadIcon(name, color, widget));
    }
}

QPixmap CommonStylePrivate::loadIcon(const QString &name, const QColor &color, const QWidget *widget) const
{
    const QString fileName = m_config.standardPixmapName(name, widget);
    if (fileName.isEmpty())
        return QPixmap();
    QPixmap pixmap(QStringLiteral(":/res/Base/") + fileName);
    if (pixmap.isNull() || !color.isValid())
        return pixmap;
    return QPixmap::fromImage(vln_recolorOpaqueBlack(pixmap.toImage(), color));
}

// Takes a file base name rather than a configured image name, and appends "-" and the suffix
// chosen for the widget. No recolouring happens here.
QPixmap CommonStylePrivate::loadIcon(const QString &name, const QWidget *widget)
{
    return QPixmap(QStringLiteral(":/res/Base/") + name + QLatin1Char('-') + vln_standardImageSuffix(widget));
}

void CommonStylePrivate::initStandardImages()
{
    // Registration comes first because the loads below read from the ":/res/Base/" resource path.
    vln_initDrawingResources();
    struct Seed
    {
        const char *id;
        const char *file;
        bool lightStates;
    };
    // The ids must match those used in ribbonStandardPixmap. Only the popup-menu image has light
    // states, since only that case there can switch to White or LtGray.
    static const Seed seeds[]
            = {{"Image_GroupOption", "group_option", false}, {"Image_RibbonButtonPopupMenu", "qaccess_button", true},
                    {"Image_ShadedArrowDown", "indicator_shadedarrowdown", false},
                    {"Image_ShadedArrowUp", "indicator_shadedarrowup", false}};
    const QColor gray(0x5A, 0x5A, 0x5A);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor ltGray(0x9A, 0x9A, 0x9A);
    for (const Seed &seed : seeds) {
        const QString id = QLatin1String(seed.id);
        const QPixmap black = loadIcon(QLatin1String(seed.file), nullptr);
        imageCache(Black)->insert(id, black);
        const QImage image = black.toImage();
        imageCache(Gray)->insert(id, QPixmap::fromImage(vln_recolorOpaqueBlack(image, gray)));
        if (seed.lightStates) {
            imageCache(White)->insert(id, QPixmap::fromImage(vln_recolorOpaqueBlack(image, white)));
            imageCache(LtGray)->insert(id, QPixmap::fromImage(vln_recolorOpaqueBlack(image, ltGray)));
        }
    }
}

namespace {

QPixmap loadWidgetPixmapFile(const QString &file)
{
    if (file.isEmpty())
        return QPixmap();
    return QPixmap(file);
}

// Pixels of exactly the key colour become transparent; an invalid colour keeps the image as it is.
QPixmap maskOutColor(const QPixmap &pixmap, const QColor &color)
{
    if (!color.isValid())
        return pixmap;
    QImage img = pixmap.toImage();
    img.setAlphaChannel(img.createMaskFromColor(color.rgb(), Qt::MaskOutColor));
    return QPixmap::fromImage(img);
}

} // namespace

QPixmap CommonStylePrivate::getCachedPixmap(const QString &className, const QString &image, const QSize &size,
        const QMargins &margins, const QColor &color) const
{
    // Index -1 and count 0 mark the whole image. The slice overload rejects such values, so the
    // two never share a key through them.
    const QString key = vln_widgetPixmapKey(className, image, size, -1, 0, margins, color);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    QPixmap pixmap = loadWidgetPixmapFile(widgetPixmapName(className, image));
    // A failed load returns before the insert, so the next call tries the file again.
    if (pixmap.isNull())
        return QPixmap();
    // Masking precedes scaling because it needs exact colour matches; smooth scaling would blend
    // the key colour into its neighbours and leave a fringe.
    pixmap = maskOutColor(pixmap, color);
    // A 0x0 size asks for the image's own size.
    const QSize target = size.isNull() ? pixmap.size() : size;
    result = scale(target.width(), target.height(), pixmap, margins);
    QPixmapCache::insert(key, result);
    return result;
}

QPixmap CommonStylePrivate::getCachedPixmap(const QString &className, const QString &image, const QSize &size,
        int index, int count, const QMargins &margins, const QColor &color) const
{
    if (count <= 0 || index < 0 || index >= count)
        return QPixmap();
    const QString key = vln_widgetPixmapKey(className, image, size, index, count, margins, color);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    QPixmap pixmap = loadWidgetPixmapFile(widgetPixmapName(className, image));
    if (pixmap.isNull())
        return QPixmap();
    // The slice is cut out before scaling so that smooth filtering cannot mix in rows of the
    // neighbouring slices.
    pixmap = pixmap.copy(sourceRectImage(pixmap.rect(), index, count));
    pixmap = maskOutColor(pixmap, color);
    const QSize target = (size.isNull() || !size.isValid()) ? pixmap.size() : size;
    result = scale(target.width(), target.height(), pixmap, margins);
    QPixmapCache::insert(key, result);
    return result;
}

// The pixmap is fetched already stretched to the rectangle's size, so each new size adds a cache
// entry. False means nothing was painted, and the caller can draw something else.
bool CommonStylePrivate::drawWidgetPixmap(const QString &className, const QString &image, const QRect &rect,
        QPainter *painter, const QMargins &margins, const QColor &color) const
{
    const QPixmap pixmap = getCachedPixmap(className, image, rect.size(), margins, color);
    if (pixmap.isNull())
        return false;
    painter->drawPixmap(QRectF(rect), pixmap, QRectF());
    return true;
}

bool CommonStylePrivate::drawWidgetPixmap(const QString &className, const QString &image, const QRect &rect,
        QPainter *painter, int index, int count, const QMargins &margins, const QColor &color) const
{
    const QPixmap pixmap = getCachedPixmap(className, image, rect.size(), index, count, margins, color);
    if (pixmap.isNull())
        return false;
    painter->drawPixmap(QRectF(rect), pixmap, QRectF());
    return true;
}

QPixmap CommonStylePrivate::scale(int width, int height, const QPixmap &pixmap, const QMargins &margins)
{
    if (width <= 0 || height <= 0)
        return QPixmap();
    QPixmap result(width, height);
    // A new QPixmap has undefined content, and transparent parts of the source would let it show
    // through.
    result.fill(Qt::transparent);
    QPainter p(&result);
    const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The same margins apply to source and target: corners keep their size while edges and centre
    // stretch.
    qDrawBorderPixmap(
            &p, result.rect(), margins, pixmap, pixmap.rect(), margins, QTileRules(Qt::StretchTile, Qt::StretchTile));
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return result;
}

QRect CommonStylePrivate::sourceRectImage(const QRect &rect, int index, int count)
{
    if (count <= 0)
        return QRect();
    // Slices are stacked vertically. A 16x60 image with count 3 gives h = 20, and index 1 covers
    // (0,20) to (15,39), both corners inclusive. Integer division leaves surplus rows out: at
    // height 62 the last two belong to no slice.
    const int h = rect.height() / count;
    return QRect(QPoint(0, index * h), QPoint(rect.right() - rect.left(), h * (index + 1) - 1));
}

QPixmap CommonStylePrivate::preparePixmap(
        const QIcon &icon, const QSize &size, QIcon::Mode mode, QIcon::State state, const QWidget *widget)
{
    // Without a widget, the application's device pixel ratio is used.
    const qreal dpr = widget != nullptr ? widget->devicePixelRatio() : qApp->devicePixelRatio();
    return icon.pixmap(size, dpr, mode, state);
}

void CommonStylePrivate::drawIcon(const QPixmap &pixmap, QPainter *painter, const QRect &rect) const
{
    // Only the top-left corner of the rectangle counts; the pixmap is neither scaled, centred nor
    // clipped to it.
    painter->drawPixmap(rect.topLeft(), pixmap);
}

void CommonStylePrivate::drawIconDp(
        const QPixmap &pixmap, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (pixmap.isNull() || option == nullptr)
        return;
    const QRect &r = option->rect;
    // The longer side of the icon becomes e, bounded by the rectangle's shorter side and the
    // smaller of the two scaled limits. With a limit of 12, a 16x8 pixmap in a 20x10 rectangle at
    // (0,0) gets e = 10, w = 10, h = 5 and lands at (5,2).
    const int e = qMin(qMin(r.width(), r.height()), qMin(vln_DPIScaled(12, widget), vln_DPIScaled(16, widget)));
    int w;
    int h;
    if (pixmap.width() > pixmap.height()) {
        w = e;
        h = e * pixmap.height() / pixmap.width();
    } else {
        h = e;
        w = e * pixmap.width() / pixmap.height();
    }
    const int x = (r.left() + r.right()) / 2 - (w - 1) / 2;
    const int y = (r.top() + r.bottom()) / 2 - (h - 1) / 2;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(QRectF(x, y, w, h), pixmap, QRectF());
    painter->restore();
}

QPixmap CommonStylePrivate::ribbonStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    // A missing option counts as disabled and gives Gray.
    ImageState state = (option == nullptr || !(option->state & QStyle::State_Enabled)) ? Gray : Black;
    QString id;
    switch (uint(sp)) {
    case CommonStyle::SP_RibbonButtonPopupMenu:
        id = QStringLiteral("Image_RibbonButtonPopupMenu");
        // The order of the tests matters: castsTo is false for a null object, so each one guards
        // the parentWidget() call in the next. Only a quick-access button inside a title bar with
        // a dark window colour gets the light images.
        if (!isVorlinStyle() && option != nullptr && castsTo(widget, VLN_CLASS("RibbonQuickAccessButton"))
                && castsTo(widget->parentWidget(), VLN_CLASS("RibbonQuickAccessBar"))
                && castsTo(widget->parentWidget()->parentWidget(), VLN_CLASS("RibbonTitleBarWidget"))
                && !vln_isColorLight(option->palette.color(QPalette::Window)))
            state = (option->state & QStyle::State_Enabled) ? White : LtGray;
        break;
    case CommonStyle::SP_RibbonGroupOption:
        id = QStringLiteral("Image_GroupOption");
        break;
    case CommonStyle::SP_RibbonShadedArrowUp:
        id = QStringLiteral("Image_ShadedArrowUp");
        break;
    case CommonStyle::SP_RibbonShadedArrowDown:
        id = QStringLiteral("Image_ShadedArrowDown");
        break;
    default:
        return QPixmap();
    }
    return standardPixmap(id, state, widget);
}

QPixmap CommonStylePrivate::navigationStandardPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    // Every value but SP_NavigationBack yields a null pixmap; the image itself comes from
    // standardGlyphPixmap, not from the state caches used above.
    if (sp != QStyle::StandardPixmap(CommonStyle::SP_NavigationBack))
        return QPixmap();
    return standardGlyphPixmap(sp, option, widget);
}

VORLIN_END_NAMESPACE
