#include "editors/GridEditorButton.h"
#include "editors/GridGroupPanelToolButton.h"
#include "editors/GridToolButton.h"

#include <QtCore/QHash>
#include <QtGui/QBitmap>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <VorlinBase/StyleHelper.h>

#include "editors/GridCellText_p.h"
#include "views/GridCellPainting.h"
#include "primitives/GridContrast_p.h"
#include "views/GridBase.h"
#include "views/GridThemeManager.h"

VORLIN_BEGIN_NAMESPACE

GridEditorButton::GridEditorButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

GridEditorButton::~GridEditorButton() = default;

bool GridEditorButton::autoRise() const
{
    return m_autoRaise;
}
void GridEditorButton::setAutoRaise(bool autoRaise)
{
    m_autoRaise = autoRaise;
}

static bool insideGrid(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const GridBase *>(w))
            return true;
    }
    return false;
}

QPalette GridEditorButton::getButtonPalette() const
{
    QPalette result = palette();
    if (!insideGrid(this))
        return result;
    GridThemeManager *theme = GridBase::themeManager();
    if (!theme)
        return result;
    const QPalette shade = theme->shadePalette();
    for (QPalette::ColorRole role : {QPalette::Mid, QPalette::Light, QPalette::Dark})
        result.setBrush(QPalette::All, role, QBrush(shade.color(role)));
    return result;
}

static QPixmap tintedGlass(const QColor &color)
{
    const QPixmap glass(QStringLiteral(":res/grid_glass_bg.png"));
    if (glass.isNull())
        return QPixmap();
    QPixmap tinted(glass.size());
    tinted.fill(color);
    tinted.setMask(glass.createHeuristicMask(true));
    {
        QPainter p(&tinted);
        p.drawPixmap(0, 0, glass);
    }
    return tinted;
}

void GridEditorButton::paintTexture(QPainter &painter, const QColor &color, const QRect &rect)
{
    const QPixmap tinted = tintedGlass(color);
    if (tinted.isNull()) {
        painter.fillRect(rect, color);
        return;
    }
    vln_draw_pixmap_texture(&painter, rect, tinted, 6, 6, 5, 5);
}

QColor vln_editorButtonFill(const QColor &color)
{
    // The glass lightens what it tints: texts are chosen against what it shows, not the colour given.
    static QHash<QRgb, QColor> seen;
    const auto it = seen.constFind(color.rgba());
    if (it != seen.constEnd())
        return it.value();
    QColor fill = color;
    const QPixmap tinted = tintedGlass(color);
    // The middle of the nine parts, which stretches under the icon and the text.
    if (tinted.width() > 12 && tinted.height() > 10) {
        const QImage middle = tinted.toImage()
                                      .convertToFormat(QImage::Format_ARGB32)
                                      .copy(6, 5, tinted.width() - 12, tinted.height() - 10);
        fill = middle.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
        fill.setAlpha(255);
    }
    if (seen.size() > 64)
        seen.clear();
    seen.insert(color.rgba(), fill);
    return fill;
}

// An icon drawn as its shape alone in one colour: how a disabled button shows its icon in a colour
// chosen to read, where the icon's own disabled form may not.
static QIcon silhouetteIcon(const QIcon &icon, const QSize &size, qreal dpr, const QColor &color)
{
    if (icon.isNull() || size.isEmpty())
        return icon;
    QPixmap shape = icon.pixmap(size, dpr, QIcon::Normal, QIcon::Off);
    if (shape.isNull())
        return icon;
    QImage image = shape.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(shape.devicePixelRatio());
    return QIcon(result);
}

QSize GridEditorButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const int m = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    QSize size(fm.horizontalAdvance(text()) + 4 * m, fm.height() + 2 * m);
    if (!icon().isNull())
        size.rwidth() += size.height() + 5;
    return size;
}

void GridEditorButton::paintEvent(QPaintEvent *)
{
    const QPalette pal = getButtonPalette();
    QPainter painter(this);
    painter.save();
    QColor background;
    if (underMouse() && isDown())
        background = pal.color(QPalette::Dark);
    else if (underMouse())
        background = pal.color(QPalette::Light);
    else
        background = m_autoRaise ? QColor(Qt::transparent) : pal.color(QPalette::Mid);
    if (background.alpha() != 0)
        paintTexture(painter, background, rect());
    const int m = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QRect content = rect().adjusted(m, m, -m, -m);
    const QSize iconSize(content.height(), content.height());
    painter.setFont(font());
    painter.setOpacity(1.0);
    // The text colour comes from the widget's palette and the fill from the grid theme's shades:
    // where they do not go together (a dark shade under dark text), the text takes a tone that reads.
    const QColor fill = background.alpha() != 0 ? vln_editorButtonFill(background) : pal.color(QPalette::Window);
    QColor ink = vln_gridReadableTone(pal.color(QPalette::Active, QPalette::ButtonText), fill, 4.5);
    QIcon shownIcon = icon();
    if (!isEnabled()) {
        // Dimmed, yet still telling what the button would do: the theme's disabled text is often
        // grey on this grey, and an icon font's disabled glyph a fixed grey whatever the fill.
        const QColor disabled = pal.color(QPalette::Disabled, QPalette::ButtonText);
        // A glyph's thin strokes cover their pixels only in part: its shape takes a stronger tone.
        if (!shownIcon.isNull())
            shownIcon = silhouetteIcon(
                    shownIcon, iconSize, devicePixelRatioF(), vln_gridDimmedInk(disabled, ink, fill, 4.5));
        ink = vln_gridDimmedInk(disabled, ink, fill);
    }
    painter.setPen(ink);
    vln_editorDrawCellText(&painter, Qt::LeftToRight, pal, content, shownIcon, iconSize, true,
            Qt::AlignLeft | Qt::AlignVCenter, text(), Qt::AlignCenter, Qt::ElideRight, 5);
    painter.restore();
}

GridToolButton::GridToolButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
GridToolButton::~GridToolButton() = default;

bool GridToolButton::hasMenu() const
{
    return m_hasMenu;
}
void GridToolButton::setHasMenu(bool hasMenu)
{
    m_hasMenu = hasMenu;
}

void GridToolButton::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    option->features |= QStyleOptionButton::Flat;
    if (m_hasMenu)
        option->features |= QStyleOptionButton::HasMenu;
}

void GridToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

QSize GridToolButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    int w = 0, h = 0;
    if (!icon().isNull()) {
        w = option.iconSize.width() + 4;
        h = option.iconSize.height();
    }
    const QSize textSize = vln_measuredTextSize(font(), Qt::TextShowMnemonic, text());
    w += textSize.width();
    h = qMax(h, textSize.height());
    if (menu() || m_hasMenu)
        w += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(w, h), this);
}

GridGroupPanelToolButton::GridGroupPanelToolButton(QWidget *parent) : GridToolButton(parent) { }

VORLIN_END_NAMESPACE
