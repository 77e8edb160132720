#include "GridThemeManager.h"

#include <QtGui/QBitmap>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsDropShadowEffect>

#include <VorlinBase/FluentIcons.h>
#include <VorlinGrid/Effects.h>

#include "GridBase.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "GridViewBase.h"
#include "GridViewport.h"

VORLIN_BEGIN_NAMESPACE

namespace {

struct IconEntry
{
    int symbol;
    // 0 shade colour, 1 fixed red, 2 the painter's pen (invalid colour).
    int colour;
};

// Glyph and colour of every built-in icon, by kind.
const IconEntry iconTable[] = {{0, 0}, {2721, 0}, {2550, 0}, {2098, 0}, {2100, 0}, {4462, 0}, {4872, 0}, {4874, 0},
        {3488, 0}, {3492, 0}, {186, 0}, {226, 0}, {2610, 0}, {1993, 0}, {1992, 0}, {1069, 0}, {5329, 0}, {5331, 0},
        {4189, 0}, {4882, 0}, {1654, 1}, {2715, 0}, {3878, 0}, {334, 0}, {3200, 0}, {3208, 0}, {4016, 0}, {1084, 0},
        {1080, 0}, {59, 0}, {53, 0}, {61, 0}, {3137, 0}, {3139, 0}, {4041, 0}, {4039, 0}, {14, 0}, {2104, 0}, {2102, 0},
        {1059, 2}, {3598, 1}, {1652, 1}};
const int iconCount = int(sizeof(iconTable) / sizeof(iconTable[0]));

const char *const gridClassName = "Vorlin::GridBase";

} // namespace

GridThemeManager::GridThemeManager()
{
    styleChanged();
}

GridThemeManager::~GridThemeManager()
{
    clearCardBackgrounds();
}

void GridThemeManager::addGrid(GridBase *grid)
{
    m_grids.append(grid);
    updateViews();
}

void GridThemeManager::removeGrid(GridBase *grid)
{
    m_grids.removeAll(grid);
}

bool GridThemeManager::hasGrid() const
{
    return !m_grids.isEmpty();
}

QColor GridThemeManager::alertColor()
{
    return QColor(0xC2, 0x1C, 0x14);
}

void GridThemeManager::setShadeColor(const QColor &color)
{
    QPalette p = QApplication::palette(gridClassName);
    if (color.isValid()) {
        const auto setRole = [&p](QPalette::ColorRole role, const QColor &c) {
            p.setBrush(QPalette::All, role, QBrush(c, Qt::SolidPattern));
        };
        setRole(QPalette::Mid, color);
        setRole(QPalette::Base, color);
        setRole(QPalette::Dark, color.darker(300));
        setRole(QPalette::Light, color.lighter(350));
        setRole(QPalette::ButtonText, color.darker(200));
        setRole(QPalette::WindowText, color.lighter(150));
        setRole(QPalette::BrightText, color.lighter(380));
    }
    m_shadeColor = color;
    m_shadePalette = p;
    clearCardBackgrounds();
    updateViews();
}

void GridThemeManager::updatePalette(const QPalette &palette, const QColor &color)
{
    m_shadeColor = color;
    m_shadePalette = palette;
    clearCardBackgrounds();
    updateViews();
}

void GridThemeManager::styleChanged()
{
    m_shadeColor = QColor();
    m_shadePalette = QApplication::palette(gridClassName);
    clearCardBackgrounds();
    updateViews();
}

void GridThemeManager::updateViews()
{
    for (GridBase *grid : std::as_const(m_grids)) {
        GridViewBase *view = grid->rootView();
        if (!view || view->isDestroying())
            continue;
        grid->update();
        grid->viewport()->update();
    }
}

QLinearGradient GridThemeManager::shadeGradient(const QRect &rect) const
{
    QLinearGradient gradient(0, 0, rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
    const QColor mid = m_shadePalette.color(QPalette::Mid);
    gradient.setColorAt(0, mid.darker(200));
    QColor end = mid;
    end.setAlpha(90);
    gradient.setColorAt(1, end);
    return gradient;
}

int GridThemeManager::iconSymbol(IconKind kind)
{
    return kind > 0 && kind < iconCount ? iconTable[kind].symbol : 0;
}

QIcon GridThemeManager::getIcon(IconKind kind) const
{
    const auto it = m_icons.constFind(int(kind));
    if (it != m_icons.constEnd())
        return it.value();
    if (kind <= 0 || kind >= iconCount)
        return QIcon();
    const IconEntry &e = iconTable[kind];
    const QColor colour = e.colour == 1 ? alertColor() : e.colour == 2 ? QColor() : m_shadeColor;
    return FluentIcons::icon(FluentIcons::IconSymbol(e.symbol), colour);
}

QIcon vln_gridIconOn(int kind, const QColor &fill)
{
    GridThemeManager *theme = GridBase::themeManager();
    if (!theme)
        return QIcon();
    const auto k = GridThemeManager::IconKind(kind);
    if (theme->hasOwnIcon(k) || kind <= 0 || kind >= iconCount || !fill.isValid() || iconTable[kind].colour == 2)
        return theme->getIcon(k);
    const QColor colour = iconTable[kind].colour == 1 ? GridThemeManager::alertColor() : theme->shadeColor();
    if (!colour.isValid())
        return theme->getIcon(k);
    return FluentIcons::icon(FluentIcons::IconSymbol(iconTable[kind].symbol), vln_gridReadableTone(colour, fill, 3.5));
}

bool GridThemeManager::hasOwnIcon(IconKind kind) const
{
    return m_icons.contains(int(kind));
}

void GridThemeManager::setIcon(IconKind kind, const QIcon &icon)
{
    if (icon.isNull())
        m_icons.remove(int(kind));
    else
        m_icons.insert(int(kind), icon);
}

QString GridThemeManager::cardBackgroundKey(
        const QSize &outerSize, int margin, const QBrush &brush, double devicePixelRatio)
{
    // Colour, margin and pixel ratio change the picture, so they belong in the key next to the size.
    return QStringLiteral("vln_grid_card_%1_%2_%3_%4_%5_%6")
            .arg(outerSize.width())
            .arg(outerSize.height())
            .arg(brush.color().rgba(), 8, 16, QLatin1Char('0'))
            .arg(int(brush.style()))
            .arg(margin)
            .arg(devicePixelRatio, 0, 'g', 6);
}

QPixmap GridThemeManager::cardBackground(
        const QSize &outerSize, int margin, const QBrush &brush, double devicePixelRatio)
{
    if (outerSize.isEmpty() || !qIsFinite(devicePixelRatio) || devicePixelRatio <= 0)
        return QPixmap();
    CardKey &last = m_lastCardKey;
    if (last.key.isEmpty() || last.size != outerSize || last.margin != margin || last.rgba != brush.color().rgba()
            || last.style != int(brush.style()) || !(last.ratio == devicePixelRatio)) {
        last = {outerSize, margin, brush.color().rgba(), int(brush.style()), devicePixelRatio,
                cardBackgroundKey(outerSize, margin, brush, devicePixelRatio)};
    }
    const QString key = last.key;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // The effect works in the pixmap's own pixels: the body is drawn at device size with a ratio
    // of 1, and the shadow's offset and blur are scaled to match.
    QPixmap body(outerSize * devicePixelRatio);
    body.fill(Qt::transparent);
    {
        QPainter p(&body);
        p.scale(devicePixelRatio, devicePixelRatio);
        p.translate(margin, margin);
        p.fillRect(QRect(QPoint(0, 0), outerSize - QSize(2 * margin, 2 * margin)), brush);
    }
    // The helper takes the effect over.
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setColor(QColor(40, 40, 40, 245));
    effect->setOffset(0, 3 * devicePixelRatio);
    effect->setBlurRadius(15 * devicePixelRatio);
    pixmap = vln_applyGraphicsEffect(body, effect, 1.0);
    if (pixmap.isNull())
        pixmap = body;
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    m_cardKeys.insert(key);
    return pixmap;
}

void GridThemeManager::clearCardBackgrounds()
{
    for (const QString &key : std::as_const(m_cardKeys))
        QPixmapCache::remove(key);
    m_cardKeys.clear();
}

bool vln_qvariant_to_pixmap(const QVariant &value, QPixmap &pixmap)
{
    pixmap = QPixmap();
    switch (value.metaType().id()) {
    case QMetaType::QByteArray:
        return pixmap.loadFromData(value.toByteArray());
    case QMetaType::QPixmap:
        pixmap = value.value<QPixmap>();
        return true;
    case QMetaType::QImage: {
        // The same picture gives the same pixmap: a printer keeps one copy of it rather than one a cell.
        const QImage image = value.value<QImage>();
        const QString key = QStringLiteral("vln-image-%1").arg(image.cacheKey());
        if (image.isNull() || !QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap::fromImage(image);
            if (!image.isNull())
                QPixmapCache::insert(key, pixmap);
        }
        return true;
    }
    case QMetaType::QBitmap:
        pixmap = value.value<QBitmap>();
        return true;
    default:
        return false;
    }
}

QPixmap vln_variant_to_pixmap(const QVariant &value)
{
    QPixmap pixmap;
    vln_qvariant_to_pixmap(value, pixmap);
    return pixmap;
}

VORLIN_END_NAMESPACE
