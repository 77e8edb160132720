#include "style/CommonStyle.h"
#include "style/CommonStyle_p.h"
#include "style/StyleHelper.h"
#include "fonts/SegoeMDL2Font.h"
#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>

VORLIN_BEGIN_NAMESPACE

// -- palettes and fonts from the configuration ---------------------------------------------------------

void CommonStylePrivate::setPaletteFromGlobal(
        QPalette::ColorGroup group, QPalette::ColorRole role, QPalette &palette) const
{
    m_config.setPaletteFromGlobal(group, role, palette);
}

void CommonStylePrivate::initStandardPalette(QPalette &palette) const
{
    static const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Disabled, QPalette::Inactive};
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        for (QPalette::ColorGroup group : groups)
            setPaletteFromGlobal(group, QPalette::ColorRole(role), palette);
    }
}

QString CommonStylePrivate::widgetPixmapName(const QString &className, const QString &id) const
{
    return m_config.widgetPixmapName(className, id);
}

QBrush CommonStylePrivate::brushSubControl(const QString &className, const QString &subControlId,
        QPalette::ColorGroup group, QPalette::ColorRole role) const
{
    return m_config.brushSubControl(className, subControlId, group, role);
}

QColor CommonStylePrivate::colorSubControl(const QString &className, const QString &subControlId,
        QPalette::ColorGroup group, QPalette::ColorRole role) const
{
    return m_config.colorSubControl(className, subControlId, group, role);
}

QMap<QString, QPalette> CommonStylePrivate::configPaletteList() const
{
    // Each class palette starts from a default palette, that is the application's.
    const QPalette base;
    if (!m_keptConfigPalettesValid || !m_config.widgets.isSharedWith(m_keptConfigWidgets)
            || !(base == m_keptConfigPaletteBase)) {
        m_keptConfigPalettes = m_config.getPaletteList();
        m_keptConfigWidgets = m_config.widgets;
        m_keptConfigPaletteBase = base;
        m_keptConfigPalettesValid = true;
    }
    return m_keptConfigPalettes;
}

QMap<QString, QPalette> CommonStylePrivate::getPaletteList() const
{
    QMap<QString, QPalette> list = configPaletteList();
    const QStyle *base = vln_q_ptr ? vln_q_ptr->baseStyle() : nullptr;
    if (testFlag(ScrollBarsIgnored) && base)
        list.insert(QStringLiteral("QScrollBar"), base->standardPalette());
    if (testFlag(DialogsIgnored) && base)
        list.insert(QStringLiteral("QDialog"), base->standardPalette());
    if (isVorlinStyle())
        return list;

    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "GridBase"), QApplication::palette("QHeaderView"));

    QPalette ribbon = QApplication::palette("QMenuBar");
    const QPalette mainWindow = QApplication::palette("QMainWindow");
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        ribbon.setBrush(group, QPalette::Base, mainWindow.brush(group, QPalette::Base));
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBar"), ribbon);

    QPalette popup;
    popup.setBrush(QPalette::Window, QBrush(darkBackgroundLight(popup), Qt::SolidPattern));
    popup.setBrush(QPalette::Button, QBrush(darkBackgroundLight(popup), Qt::SolidPattern));
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "OfficePopupMenu"), popup);

    QPalette dockTitle;
    dockTitle.setBrush(QPalette::Active, QPalette::Window,
            QBrush(dockTitle.color(QPalette::Highlight).lighter(150), Qt::SolidPattern));
    dockTitle.setBrush(QPalette::Inactive, QPalette::Window, QApplication::palette().brush(QPalette::Window));
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "DockTitleBar"), dockTitle);

    QPalette dockButton;
    dockButton.setBrush(
            QPalette::HighlightedText, QBrush(dockButton.brush(QPalette::ButtonText).color(), Qt::SolidPattern));
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "DockWidgetTitleButton"), dockButton);

    QPalette diamond;
    const QBrush highlight = diamond.brush(QPalette::Highlight);
    diamond.setBrush(QPalette::Active, QPalette::Mid, highlight);
    diamond.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    const QColor inactive = QColor::fromRgb(StyleHelper::colorMakeDarker(diamond.color(QPalette::Window).rgb(), 0.5));
    diamond.setBrush(QPalette::Inactive, QPalette::Mid, QBrush(inactive, Qt::SolidPattern));
    diamond.setBrush(QPalette::Inactive, QPalette::Highlight, QBrush(inactive, Qt::SolidPattern));
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "DockGuideDiamond"), diamond);

    QPalette phantom;
    phantom.setBrush(QPalette::Active, QPalette::Highlight,
            QBrush(QColor::fromRgb(StyleHelper::colorMakeLighter(phantom.color(QPalette::Highlight).rgb(), 0.85)),
                    Qt::SolidPattern));
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "DockWidgetPhantomWidget"), phantom);
    return list;
}

QMap<QString, QFont> CommonStylePrivate::getFontList() const
{
    QMap<QString, QFont> list;
    if (isVorlinStyle())
        return list;
    QFont font = QApplication::font("QMenuBar");
    if (font.pointSizeF() > 2.0)
        font.setPointSizeF(font.pointSizeF() - 2.0);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBar"), font);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonStatusBar"), font);
    list.insert(QStringLiteral(VORLIN_NAMESPACE_STR "RibbonBackstageView"), font);
    return list;
}

// -- colours derived from a palette --------------------------------------------------------------------

QColor CommonStylePrivate::darkBackground(const QPalette &palette) const
{
    return palette.color(QPalette::Base);
}

QColor CommonStylePrivate::outlineMidlight(const QPalette &palette) const
{
    return palette.color(QPalette::Midlight).darker(105);
}

QColor CommonStylePrivate::outlineLight(const QPalette &palette) const
{
    return palette.color(QPalette::Light);
}

QColor CommonStylePrivate::textGalleryItem(const QPalette &palette) const
{
    // Half the window's lightness reads on light themes; on dark ones it would sink into the row's
    // Base fill, so there the tone is lightened until it reads.
    return vln_readableTone(palette.color(QPalette::Window).darker(200), palette.color(QPalette::Base));
}

QColor CommonStylePrivate::darkBackgroundLight(const QPalette &palette) const
{
    const QColor base = palette.color(QPalette::Base);
    return vln_isColorLight(base) ? base.lighter(100) : base.darker(100);
}

// The application menu's page captions are a muted Dark.darker(150); where a theme's Dark lies
// close to the page, the caption keeps that tone at a lightness that reads.
QColor CommonStylePrivate::systemPageCaptionColor(const QPalette &palette, const QColor &background) const
{
    return vln_readableTone(palette.color(QPalette::Dark).darker(150), background, 4.5);
}

QColor CommonStylePrivate::titleBarWindowColor(const QPalette &palette, bool active, bool flag) const
{
    Q_UNUSED(flag);
    return palette.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Base);
}

QColor CommonStylePrivate::titleBarFrameColor(const QPalette &palette, bool active, bool flag) const
{
    Q_UNUSED(flag);
    return palette.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Mid);
}

QColor CommonStylePrivate::buttonHighlightColor(
        const QPalette &palette, bool pressed, bool frame, const QWidget *w) const
{
    Q_UNUSED(w);
    const QColor highlight = palette.color(QPalette::Highlight);
    if (!pressed)
        return highlight;
    const int factor = frame ? 135 : 155;
    return isDarkColor(palette.color(QPalette::Base)) ? highlight.lighter(factor) : highlight.darker(factor);
}

int CommonStylePrivate::colorBrightness(const QColor &color) const
{
    return (color.red() * 299 + color.green() * 587 + color.blue() * 114) / 1000;
}

bool CommonStylePrivate::isDarkColor(const QColor &color) const
{
    return color.red() * 299 + color.green() * 587 + color.blue() * 114 < 143000;
}

void CommonStylePrivate::roundedAngle(
        QPainterPath &path, const QRectF &rect, qreal xRadius, qreal yRadius, bool topOnly) const
{
    const QRectF r = rect.normalized();
    if (r.width() == 0 && r.height() == 0)
        return;
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    const qreal rx = (w / 2) == 0 ? 0 : qMin(xRadius, w / 2) * 100.0 / (w / 2);
    const qreal ry = (h / 2) == 0 ? 0 : qMin(yRadius, h / 2) * 100.0 / (h / 2);
    const qreal ew = w * rx / 100.0;
    const qreal eh = h * ry / 100.0;
    // QPainterPath skips arcs in an empty box; such a corner is the box's point itself.
    auto arc = [&path](const QRectF &box, qreal start, qreal sweep) {
        if (box.width() > 0 && box.height() > 0)
            path.arcTo(box, start, sweep);
        else
            path.lineTo(box.center());
    };
    const QRectF topLeft(x, y, ew, eh);
    if (ew > 0 && eh > 0)
        path.arcMoveTo(topLeft, 180);
    else
        path.moveTo(topLeft.center());
    arc(topLeft, 180, -90);
    arc(QRectF(x + w - ew, y, ew, eh), 90, -90);
    if (topOnly)
        return;
    arc(QRectF(x + w - ew, y + h - eh, ew, eh), 0, -90);
    arc(QRectF(x, y + h - eh, ew, eh), 270, -90);
    path.closeSubpath();
}

void CommonStylePrivate::drawLineDPI(QPainter *p, const QRectF &r, bool left, bool top, bool right, bool bottom)
{
    if (!p)
        return;
    const qreal hw = p->pen().widthF() / 2.0;
    const qreal x = r.x();
    const qreal y = r.y();
    const qreal w = r.width();
    const qreal h = r.height();
    if (left)
        p->drawLine(QPointF(x + hw, y + hw), QPointF(x + hw, y + h - hw));
    if (top)
        p->drawLine(QPointF(x - hw, y + hw), QPointF(x + w - hw, y + hw));
    if (right)
        p->drawLine(QPointF(x + w - hw, y + hw), QPointF(x + w - hw, y + h - hw));
    if (bottom)
        p->drawLine(QPointF(x + hw, y + h - hw), QPointF(x + w + hw, y + h - hw));
}

// Glyph of the icon font for a standard pixmap id, NoSymbol for none.
static SegoeMDL2Font::IconSymbol standardGlyph(uint sp)
{
    switch (sp) {
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarUnshadeButton:
        return SegoeMDL2Font::ChromeMinimize;
    case QStyle::SP_TitleBarMaxButton:
        return SegoeMDL2Font::ChromeMaximize;
    case QStyle::SP_TitleBarCloseButton:
        return SegoeMDL2Font::ChromeClose;
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
        return SegoeMDL2Font::ChromeRestore;
    case QStyle::SP_TitleBarContextHelpButton:
        return SegoeMDL2Font::Help;
    case QStyle::SP_ArrowDown:
        return SegoeMDL2Font::ChevronDown;
    case CommonStyle::SP_DockAutoHidePin:
        return SegoeMDL2Font::Pin;
    case QStyle::SP_CustomBase + 8:
        return SegoeMDL2Font::IconSymbol(821);
    case CommonStyle::SP_DockAutoHidePinned:
        return SegoeMDL2Font::Pinned;
    case QStyle::SP_CustomBase + 10:
        return SegoeMDL2Font::IconSymbol(823);
    case CommonStyle::SP_NavigationBack:
        return SegoeMDL2Font::ChromeBack;
    default:
        break;
    }
    return SegoeMDL2Font::NoSymbol;
}

// Size of a glyph pixmap without an option: 9, 11, 13 or 18 by the DPI.
static QSize vln_standardGlyphSize(const QStyleOption *opt, const QWidget *w)
{
    if (opt && opt->rect.width() >= 0 && opt->rect.height() >= 0)
        return opt->rect.size();
    int side = 9;
    if (!vln_isDPIScalingActive()) {
        const int n = vln_roundAway(vln_getDPI(w) / 96.0 * 9.0);
        side = n > 17 ? 18 : n >= 13 ? 13 : n >= 11 ? 11 : 9;
    }
    return QSize(side, side);
}

static QColor vln_standardGlyphColor(const QStyleOption *opt)
{
    if (!opt)
        return QColor(Qt::black);
    return (opt->state & QStyle::State_MouseOver) ? opt->palette.color(QPalette::HighlightedText)
                                                  : opt->palette.color(QPalette::WindowText);
}

QPixmap CommonStylePrivate::standardGlyphPixmap(
        QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const
{
    const SegoeMDL2Font::IconSymbol glyph = standardGlyph(uint(sp));
    if (glyph == SegoeMDL2Font::NoSymbol)
        return QPixmap();
    return SegoeMDL2Font::pixmap(glyph, vln_standardGlyphSize(opt, w), vln_standardGlyphColor(opt));
}

// -- routines of the default drawing -------------------------------------------------------------------

void drawToolButtonIcon(QPainter *p, const QStyleOptionToolButton *opt, const QRect &rect, const QPalette &palette,
        QPalette::ColorRole role)
{
    if (!p || !opt || opt->icon.isNull())
        return;
    QIcon::Mode mode = QIcon::Normal;
    if (!(opt->state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if ((opt->state & QStyle::State_AutoRaise) && (opt->state & QStyle::State_MouseOver))
        mode = QIcon::Active;
    const QIcon::State state = (opt->state & QStyle::State_On) ? QIcon::On : QIcon::Off;
    const QSize size(qMin(rect.width(), opt->iconSize.width()), qMin(rect.height(), opt->iconSize.height()));
    const QRect iconRect = QStyle::alignedRect(opt->direction, Qt::AlignCenter, size, rect);
    p->setPen(palette.color(role));
    opt->icon.paint(p, iconRect, Qt::AlignCenter, mode, state);
}

QColor transientScrollBarColor(const QPalette &palette)
{
    QColor c = palette.color(QPalette::Button);
    const int v = (c.red() * 11 + c.green() * 16 + c.blue() * 5) >> 5;
    const int k = 180 - v;
    c = c.lighter(k > 11 ? k / 6 + 100 : 101);
    int h, s, value, a;
    c.getHsv(&h, &s, &value, &a);
    return QColor::fromHsv(h, int(s * 0.75), value, 255);
}

VORLIN_END_NAMESPACE
