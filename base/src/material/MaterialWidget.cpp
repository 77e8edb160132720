/*
 * Paints an acrylic background: paintEvent hands its region to paintBackground, which lays down a
 * backdrop and then a tile of tint and noise over it. For the in-app blend the backdrop is read
 * back from the window's backing store into m_buffer, blurred into m_blurred and drawn from there;
 * for the background blend the window's title bar paints it. The tile is a cached brush, so
 * whatever changes the tint, an opacity or the palette has to rebuild it before the next paint.
 * Buffers are kept in native pixels while regions and rectangles arrive in logical ones.
 */
#include "material/MaterialWidget.h"

#include <QtGui/QBackingStore>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QGraphicsEffect>

#include <VorlinBase/DPIHelper.h>

#include "titlebar/WindowTitleBar_p.h"
#include "windows/WindowsHelpers.h"

// qt_blurImage is exported by QtWidgets but declared in no public header, so it is declared by
// hand; the signature has to match the library's or linking fails.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QImage &blurImage, qreal radius, bool quality, int transposed = 0);
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Drawn nothing where the picture is missing: the tile then carries the tint only.
static const QImage &noisePicture()
{
    static const QImage noise(QStringLiteral(":/res/acrylic_noise.png"));
    return noise;
}

MaterialWidget::MaterialWidget(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Comes before createAcrylicBrush, which reads the noise picture: noisePicture loads once, so
    // a failed first load would last for the whole run.
    vln_initializeDrawingResources();
    setAutoFillBackground(false);
    setBackgroundRole(QPalette::Base);
    setBlendType(InAppBlend);
    m_acrylicBrush = createAcrylicBrush();
}

MaterialWidget::~MaterialWidget() { }

void MaterialWidget::updateGraphicsEffect()
{
    if (QGraphicsEffect *effect = graphicsEffect())
        effect->setEnabled(m_blendType == InAppBlend);
}

void MaterialWidget::setBlendType(BlendType type)
{
    if (m_blendType == type)
        return;
    m_blendType = type;
    updateGraphicsEffect();
    update();
}

QColor MaterialWidget::tintColor() const
{
    // Transparent, the initial value, stands for no tint set: the colour then follows the
    // palette's background role.
    if (m_tintColor == QColor(Qt::transparent))
        return palette().brush(palette().currentColorGroup(), backgroundRole()).color();
    return m_tintColor;
}

void MaterialWidget::setTintColor(const QColor &color)
{
    // Stored before setPalette, since the palette change it causes makes changeEvent rebuild the
    // brush from tintColor().
    m_tintColor = color;
    QPalette pal = palette();
    pal.setBrush(backgroundRole(), QBrush(color));
    setPalette(pal);
    update();
}

void MaterialWidget::setTintOpacity(double opacity)
{
    if (qFuzzyCompare(m_tintOpacity, opacity))
        return;
    m_tintOpacity = opacity;
    m_acrylicBrush = createAcrylicBrush();
    update();
}

void MaterialWidget::setNoiseOpacity(double opacity)
{
    if (qFuzzyCompare(m_noiseOpacity, opacity))
        return;
    m_noiseOpacity = opacity;
    m_acrylicBrush = createAcrylicBrush();
    update();
}

QBrush MaterialWidget::createAcrylicBrush() const
{
    const QImage &noise = noisePicture();
    QImage tile(64, 64, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    // With an opaque tint at the default 0.7 the tile lets about 30% of the backdrop through,
    // before the noise is added.
    p.setOpacity(m_tintOpacity);
    p.fillRect(tile.rect(), tintColor());
    if (!noise.isNull()) {
        p.setOpacity(m_noiseOpacity);
        p.fillRect(tile.rect(), QBrush(noise));
    }
    p.end();
    return QBrush(tile);
}

// Works because Qt paints parents and lower siblings into the same backing store first, so the
// store holds what lies behind this widget. Returns true when a copied piece is reported as
// changed, which tells paintBackground to blur again.
bool MaterialWidget::grabBackstageToBuffer(const QRegion &region)
{
    // Only as much of the widget as its window can show: one laid out far wider than its window (a pane given a
    // hostile length) must not cost a picture of its whole size.
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    // Window bounds in widget coordinates: a 5000 wide widget at x 100 in an 800 wide window gives
    // -100 to 699, cut to 0 to 699.
    const QRect shown = rect().intersected(QRect(-offset, window()->size()));
    // Measured from the widget's origin, not from shown's left edge, so that widget coordinates
    // index the buffer directly.
    const QSize nativeSize
            = vln_toNativeDPI(shown.isEmpty() ? QSize(0, 0) : QSize(shown.right() + 1, shown.bottom() + 1), this, true);
    if (m_buffer.size() != nativeSize) {
        m_buffer = QImage(nativeSize, QImage::Format_ARGB32_Premultiplied);
        m_buffer.fill(Qt::transparent);
    }
    QBackingStore *store = backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return false;
    const QImage *source = static_cast<const QImage *>(store->paintDevice());
    m_buffer.setDevicePixelRatio(source->devicePixelRatio());
    bool changed = false;
    for (const QRect &part : region) {
        const QRect r = part.intersected(shown);
        if (r.isEmpty())
            continue;
        const QRect src = vln_toNativeDPI(r.translated(offset), this, true);
        QImage piece = source->copy(src);
        if (piece.format() != QImage::Format_ARGB32_Premultiplied)
            piece = piece.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (vln_image_copy(m_buffer, vln_toNativeDPI(r.topLeft(), this, true), piece))
            changed = true;
    }
    return changed;
}

void MaterialWidget::makeBlur()
{
    if (m_blurred.size() != m_buffer.size() || m_blurred.format() != m_buffer.format()
            || m_blurred.devicePixelRatio() != m_buffer.devicePixelRatio()) {
        m_blurred = QImage(m_buffer.width(), m_buffer.height(), m_buffer.format());
        m_blurred.setDevicePixelRatio(m_buffer.devicePixelRatio());
    }
    if (m_blurred.isNull())
        return;
    m_blurred.fill(Qt::transparent);
    QPainter p(&m_blurred);
    // Blurring a quarter-size copy is cheaper and widens the effect: radius 24 there spans about
    // 96 full-size pixels.
    QImage small = m_buffer.scaled(qRound(m_buffer.width() * 0.25), qRound(m_buffer.height() * 0.25),
            Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A side of one pixel rounds to 0 and gives a null image; the blur then stays transparent.
    if (small.isNull())
        return;
    qt_blurImage(small, 24.0, false, 0);
    const double dpr = m_buffer.devicePixelRatio();
    p.scale(4, 4);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The painter works in logical units: 400 native pixels at ratio 2 shrink to 100, are drawn 50
    // wide and scaled by 4 to 200 logical.
    p.drawImage(QRect(0, 0, qRound(small.width() / dpr), qRound(small.height() / dpr)), small);
}

void MaterialWidget::setBackstageToWindow(const QImage &image, const QRegion &region)
{
    QBackingStore *store = backingStore();
    if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
        return;
    QImage *target = static_cast<QImage *>(store->paintDevice());
    const QImage::Format format = target->format();
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    if (region.boundingRect() == rect()) {
        const QImage whole = image.format() == format ? image : image.convertToFormat(format);
        vln_image_copy(*target, vln_toNativeDPI(offset, this, true), whole);
        return;
    }
    for (const QRect &r : region) {
        QImage piece = image.copy(vln_toNativeDPI(r, this, true));
        if (piece.format() != format)
            piece = piece.convertToFormat(format);
        vln_image_copy(*target, vln_toNativeDPI(r.topLeft() + offset, this, true), piece);
    }
}

void MaterialWidget::paintBackground(QPainter *painter, const QRegion &region)
{
    // An empty region means the whole widget. The clip is set before the save below, so it stays
    // on the caller's painter.
    const QRegion r = region.isEmpty() ? QRegion(rect()) : region;
    painter->setClipRegion(r, Qt::ReplaceClip);
    switch (m_blendType) {
    case BackgroundBlend:
        if (WindowTitleBar *titleBar = WindowTitleBar::find(window()))
            WindowTitleBarPrivate::get(titleBar)->paintWindowBackdrop(painter, this);
        break;
    case InAppBlend:
        if (grabBackstageToBuffer(r))
            makeBlur();
        // Drawn even when nothing was grabbed anew: the last blur still fits an unchanged
        // backdrop.
        if (!m_blurred.isNull()) {
            for (const QRect &target : r)
                painter->drawImage(target, m_blurred, vln_toNativeDPI(target, this, true));
        }
        break;
    default:
        return; // disabled: nothing at all, not even the tint
    }
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(1.0);
    painter->fillRect(rect(), m_acrylicBrush);
    painter->restore();
}

void MaterialWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintBackground(&painter, event->region());
}

QRect MaterialWidget::clipRect() const
{
    return inputMethodQuery(Qt::ImInputItemClipRectangle).toRect();
}

// Nothing to do on a resize: grabBackstageToBuffer notices the new size at the next paint.
void MaterialWidget::resizeEvent(QResizeEvent *) { }
void MaterialWidget::showEvent(QShowEvent *) { }
void MaterialWidget::hideEvent(QHideEvent *) { }

void MaterialWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        m_acrylicBrush = createAcrylicBrush();
    QWidget::changeEvent(event);
}

VORLIN_END_NAMESPACE
