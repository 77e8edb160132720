#include "office/OfficeStyle.h"
#include "office/OfficeStyle_p.h"

#include <QtGui/QPainterPath>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>

#include <VorlinBase/StyleHelper.h>

static void vln_initOfficeResources()
{
    // The resources live in this shared library; make sure they are registered before the first theme loads.
    Q_INIT_RESOURCE(office);
}

VORLIN_BEGIN_NAMESPACE

namespace {
const QRgb kAccentTable[] = {0xFF2B579A, 0xFFA13537, 0xFF217346, 0xFF89A430, 0xFFD80073, 0xFFD04525, 0xFFE671B8,
        0xFF7E3878, 0xFFE51400, 0xFF077265};

} // namespace

// -- private --------------------------------------------------------------------------------------------

OfficeStylePrivate::OfficeStylePrivate()
    : m_accentColor(QColor::fromRgb(kAccentTable[0])),
      m_accentIndex(OfficeStyle::Blue),
      m_savedMdiBackground(Qt::NoBrush),
      m_activeTabAccented(false),
      m_mdiWindowTitleIgnored(false),
      m_popupDecoration(OfficeStyle::SystemDecoration)
{ }

OfficeStylePrivate::~OfficeStylePrivate()
{
    m_savedMdiBackground = QBrush();
}

void OfficeStylePrivate::init()
{
    CommonStylePrivate::init();
}

bool OfficeStylePrivate::isVorlinStyle() const
{
    return true;
}

QMap<QString, QFont> OfficeStylePrivate::getFontList() const
{
    QMap<QString, QFont> list = CommonStylePrivate::getFontList();
    QFont font = QApplication::font("QMenuBar");
    font.setFamily(QStringLiteral("Segoe UI"));
    font.setPointSize(8);
    font.setWeight(QFont::Weight(400));
    font.setStyle(QFont::StyleNormal);
    static const char *const classes[] = {VORLIN_NAMESPACE_STR "RibbonBar", VORLIN_NAMESPACE_STR "RibbonStatusBar",
            VORLIN_NAMESPACE_STR "RibbonMainWindow", VORLIN_NAMESPACE_STR "RibbonBackstageView"};
    for (const char *name : classes)
        list.insert(QString::fromLatin1(name), font);
    return list;
}

void OfficeStylePrivate::setAccent(int index, const QColor &color)
{
    m_accentIndex = index;
    m_accentColor = color;
}

void OfficeStylePrivate::beginLookChange()
{
    m_programPalette = QCoreApplication::testAttribute(Qt::AA_SetPalette);
    beginUpdate(true);
}

void OfficeStylePrivate::endLookChange()
{
    endUpdate(true);
    // Re-setting the application palette to itself leaves the palette of the unpolished style in place; a
    // palette without own roles resolves every role from the newly polished style instead.
    if (m_programPalette || QApplication::style() != vln_q_ptr)
        return;
    QPalette fresh = QGuiApplication::palette();
    fresh.setBrush(QPalette::Active, QPalette::Window, fresh.brush(QPalette::Active, QPalette::Window));
    fresh.setResolveMask(0);
    QApplication::setPalette(fresh);
    QCoreApplication::setAttribute(Qt::AA_SetPalette, false);
    // a new application palette drops the class palettes: install them again
    vln_q_ptr->polish(qApp);
}

bool OfficeStylePrivate::drawIndicatorArrow(
        QStyle::PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (qobject_cast<const QMenu *>(w))
        return false;
    return drawIndicatorArrowDp(pe, opt, p, w);
}

bool OfficeStylePrivate::drawIndicatorBranch(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (opt && (opt->state & QStyle::State_Children)) {
        const QStyle::PrimitiveElement arrow =
                (opt->state & QStyle::State_Open) ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight;
        drawIndicatorArrow(arrow, opt, p, w);
    }
    return true;
}

bool OfficeStylePrivate::drawToolButtonLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    if (vln_widgetInherits(w, "QDockWidgetTitleButton"))
        return false;
    return drawToolButtonLabelDp(opt, p, w);
}

QString OfficeStylePrivate::highlightCacheKey(
        int width, int height, bool selected, bool active, bool hovered, const QColor &fill)
{
    return QStringLiteral("vlnvdelegate-%1-%2-%3-%4-%5-%6")
            .arg(width)
            .arg(height)
            .arg(int(selected))
            .arg(int(active))
            .arg(int(hovered))
            .arg(fill.rgba(), 8, 16, QLatin1Char('0'));
}

void OfficeStylePrivate::drawHighlightPixmap(
        QPainter *p, const QStyleOptionViewItem *opt, const QPixmap &pixmap, const QRect &focusRect)
{
    const QRect &r = opt->rect;
    if (!opt->showDecorationSelected) {
        p->drawPixmap(QPoint(focusRect.left() - 1, r.top()), pixmap);
        return;
    }
    QStyleOptionViewItem::ViewItemPosition pos = opt->viewItemPosition;
    if (opt->direction == Qt::RightToLeft) {
        if (pos == QStyleOptionViewItem::Beginning)
            pos = QStyleOptionViewItem::End;
        else if (pos == QStyleOptionViewItem::End)
            pos = QStyleOptionViewItem::Beginning;
    }
    const int pw = pixmap.width();
    const int ph = pixmap.height();
    const QRect inner(2, 0, pw - 4, ph);
    switch (pos) {
    case QStyleOptionViewItem::Beginning:
        p->drawPixmap(QRect(r.left(), r.top(), 2, r.height()), pixmap, QRect(0, 0, 2, ph));
        p->drawPixmap(QRect(r.left() + 2, r.top(), r.width() - 2, r.height()), pixmap, inner);
        break;
    case QStyleOptionViewItem::End:
        p->drawPixmap(QRect(r.left(), r.top(), r.width() - 2, r.height()), pixmap, inner);
        p->drawPixmap(QRect(r.right() - 1, r.top(), 2, r.height()), pixmap, QRect(pw - 2, 0, 2, ph));
        break;
    case QStyleOptionViewItem::Middle:
        p->drawPixmap(r, pixmap, inner);
        break;
    case QStyleOptionViewItem::Invalid:
    case QStyleOptionViewItem::OnlyOne:
    default:
        p->drawPixmap(r.topLeft(), pixmap);
        break;
    }
}

bool OfficeStylePrivate::drawPanelItemViewItem(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionViewItem *opt = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const OfficeStyle);

    const bool selected = opt->state & QStyle::State_Selected;
    bool hovered = false;
    bool drawHighlight = selected;
    QAbstractItemView::SelectionBehavior behavior = QAbstractItemView::SelectRows;
    if (const QAbstractItemView *view = qobject_cast<const QAbstractItemView *>(w)) {
        behavior = view->selectionBehavior();
        if (view->selectionMode() != QAbstractItemView::NoSelection) {
            hovered = opt->state & QStyle::State_MouseOver;
            drawHighlight = selected || hovered;
        }
    }

    if (opt->features & QStyleOptionViewItem::Alternate)
        p->fillRect(opt->rect, opt->palette.brush(QPalette::AlternateBase));

    QPalette::ColorGroup cg = QPalette::Disabled;
    if (opt->state & QStyle::State_Enabled)
        cg = (opt->state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;

    const QRect focusRect = q->proxy()->subElementRect(QStyle::SE_ItemViewItemFocusRect, opt, w);
    int width = focusRect.width() + 2;
    const int height = opt->rect.height();
    if (opt->showDecorationSelected || behavior == QAbstractItemView::SelectRows)
        width = opt->rect.width();

    if (drawHighlight && width > 0 && height > 0) {
        const QBrush fill = selected ? opt->palette.brush(cg, QPalette::Highlight)
                                     : QBrush(QColor::fromRgb(StyleHelper::colorMakeLighter(
                                               opt->palette.color(cg, QPalette::Highlight).rgb(), 0.07)));
        const QString key = highlightCacheKey(
                width, height, selected, opt->state & QStyle::State_Active, hovered, fill.color());
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap(width, height);
            pixmap.fill(Qt::transparent);
            QPainter pp(&pixmap);
            pp.fillRect(QRect(0, 0, width, height), fill);
            pp.end();
            QPixmapCache::insert(key, pixmap);
        }
        drawHighlightPixmap(p, opt, pixmap, focusRect);
    }

    if (opt->backgroundBrush.style() != Qt::NoBrush) {
        const QPointF origin = p->brushOrigin();
        p->setBrushOrigin(opt->rect.topLeft());
        p->fillRect(opt->rect, opt->backgroundBrush);
        p->setBrushOrigin(origin);
    }
    return true;
}

bool OfficeStylePrivate::drawTabBarTabLabel(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionTab *opt = qstyleoption_cast<const QStyleOptionTab *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const OfficeStyle);
    const QStyle *proxy = q->proxy();

    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!proxy->styleHint(QStyle::SH_UnderlineShortcut, opt, w))
        flags |= Qt::TextHideMnemonic;

    const QRect &r = opt->rect;
    const bool east = opt->shape == QTabBar::RoundedEast || opt->shape == QTabBar::TriangularEast;
    const bool west = opt->shape == QTabBar::RoundedWest || opt->shape == QTabBar::TriangularWest;
    const bool vertical = east || west;
    if (vertical) {
        p->save();
        if (east) {
            p->translate(r.right() + 1, r.top());
            p->rotate(90);
        } else {
            p->translate(r.left(), r.bottom() + 1);
            p->rotate(-90);
        }
    }

    QRect textRect;
    QRect iconRect;
    tabBarTabLayout(opt, w, &textRect, &iconRect);
    textRect = proxy->subElementRect(QStyle::SE_TabBarTabText, opt, w);

    const bool selected = opt->state & QStyle::State_Selected;
    if (!opt->icon.isNull()) {
        const qreal dpr = w ? w->devicePixelRatioF() : qApp->devicePixelRatio();
        const QPixmap pixmap = opt->icon.pixmap(opt->iconSize, dpr,
                (opt->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled,
                selected ? QIcon::On : QIcon::Off);
        p->drawPixmap(iconRect.topLeft(), pixmap);
    }

    QPalette palette = opt->palette;
    bool inDialog = false;
    for (const QWidget *parent = w; parent != nullptr && !inDialog; parent = parent->parentWidget())
        inDialog = parent->inherits("QDialog");
    if (selected || inDialog)
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));

    proxy->drawItemText(
            p, textRect, flags, palette, opt->state & QStyle::State_Enabled, opt->text, QPalette::WindowText);
    if (vertical)
        p->restore();
    return true;
}

bool OfficeStylePrivate::drawIndicatorItemCheck(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    const QStyleOptionViewItem *opt = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    if (opt == nullptr)
        return false;
    VORLIN_Q(const OfficeStyle);
    p->save();
    p->translate(0.5, 0.5);
    const bool highlighted = opt->showDecorationSelected && (opt->state & QStyle::State_Selected);
    p->setPen(opt->palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    if (opt->state & QStyle::State_NoChange)
        p->setBrush(opt->palette.brush(QPalette::Button));
    else
        p->setBrush(Qt::NoBrush);
    const int s = q->proxy()->pixelMetric(QStyle::PM_IndicatorWidth, opt, w);
    const QRect &r = opt->rect;
    const QRect box(r.left() + vln_roundHalfAway(r.width() / 2.0 - s / 2.0), r.top() + vln_roundHalfAway(r.height() / 2.0 - s / 2.0),
            s, s);
    p->drawRect(box);
    if (!(opt->state & QStyle::State_Off)) {
        const double bw = box.width();
        const double h = box.height();
        const double d = 0.13 * bw + 1;
        QPainterPath path;
        path.moveTo(0.11 * h + d, 0.47 * h);
        path.lineTo(0.5 * h, h - d);
        path.lineTo(h - d, d);
        path.translate(box.left() - 1, box.top());
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(opt->palette.color(QPalette::Text), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p->drawPath(path);
    }
    p->restore();
    return true;
}

bool OfficeStylePrivate::drawPanelTipLabel(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(w);
    if (opt == nullptr)
        return false;
    const QColor base = opt->palette.color(QPalette::ToolTipBase);
    StyleHelper::drawGradientFill(
            *p, opt->rect, QColor::fromRgb(StyleHelper::colorMakeLighter(base.rgb(), 2.5)), base, true);
    return drawWidgetPixmap(QStringLiteral("ToolTip"), QStringLiteral("Image_TooltipFrame"), opt->rect, p, 0, 1,
            QMargins(3, 3, 3, 3), QColor(0xFF, 0x00, 0xFF));
}

bool OfficeStylePrivate::drawRibbonKeyTip(const QStyleOption *option, QPainter *p, const QWidget *w) const
{
    if (option == nullptr || option->type != TextStyleOption::Type || option->version < 1)
        return false;
    const TextStyleOption *opt = static_cast<const TextStyleOption *>(option);
    StyleHelper::drawGradientFill(
            *p, opt->rect, opt->palette.color(QPalette::Light), opt->palette.color(QPalette::Midlight), true);
    if (!drawWidgetPixmap(QStringLiteral("ToolTip"), QStringLiteral("Image_TooltipFrame"), opt->rect, p, 0, 1,
                QMargins(3, 3, 3, 3), QColor(0xFF, 0x00, 0xFF)))
        return CommonStylePrivate::drawRibbonKeyTip(option, p, w);
    VORLIN_Q(const OfficeStyle);
    q->proxy()->drawItemText(p, opt->rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextWordWrap, opt->palette,
            opt->state & QStyle::State_Enabled, opt->text, QPalette::ToolTipText);
    return true;
}

// -- public class ---------------------------------------------------------------------------------------

OfficeStyle::OfficeStyle(OfficeStylePrivate &d) : CommonStyle(d)
{
    vln_initOfficeResources();
}

OfficeStyle::~OfficeStyle() { }

QColor OfficeStyle::accentColorValue(int accent)
{
    if (accent < 1 || accent > 9)
        accent = 0;
    return QColor::fromRgb(kAccentTable[accent]);
}

QColor OfficeStyle::accentColor() const
{
    return vln_d_func()->m_accentColor;
}

void OfficeStyle::setAccentColor(AccentColor accent)
{
    VORLIN_D(OfficeStyle);
    if (d->m_accentIndex == int(accent))
        return;
    d->beginLookChange();
    d->setAccent(int(accent), accentColorValue(int(accent)));
    d->endLookChange();
}

void OfficeStyle::setAccentColor(const QColor &color)
{
    VORLIN_D(OfficeStyle);
    if (d->m_accentColor == color)
        return;
    d->beginLookChange();
    d->setAccent(-1, color);
    d->endLookChange();
}

int OfficeStyle::accentIndexColor() const
{
    return vln_d_func()->m_accentIndex;
}

bool OfficeStyle::isActiveTabAccented() const
{
    return vln_d_func()->m_activeTabAccented;
}

void OfficeStyle::setActiveTabAccented(bool accented)
{
    VORLIN_D(OfficeStyle);
    if (d->m_activeTabAccented == accented)
        return;
    d->beginLookChange();
    d->m_activeTabAccented = accented;
    d->endLookChange();
}

bool OfficeStyle::isMDIWindowTitleIgnored() const
{
    return vln_d_func()->m_mdiWindowTitleIgnored;
}

void OfficeStyle::setMDIWindowTitleIgnored(bool ignore)
{
    vln_d_func()->m_mdiWindowTitleIgnored = ignore;
}

OfficeStyle::OfficePopupDecoration OfficeStyle::popupDecoration() const
{
    return OfficePopupDecoration(vln_d_func()->m_popupDecoration);
}

void OfficeStyle::setPopupDecoration(OfficePopupDecoration decoration)
{
    vln_d_func()->m_popupDecoration = int(decoration);
}

void OfficeStyle::polish(QWidget *widget)
{
    CommonStyle::polish(widget);
    if (widget == nullptr)
        return;
    static const char *const hoverClasses[] = {"QCheckBox", "QRadioButton", "QToolButton", "QComboBox", "QLineEdit",
            "QScrollBar", "QGroupBox", "QTabBar", "QAbstractSpinBox", "QSlider", "QTabWidget", "QAbstractButton"};
    for (const char *name : hoverClasses) {
        if (widget->inherits(name)) {
            widget->setAttribute(Qt::WA_Hover);
            break;
        }
    }
    if (widget->inherits("QListView") || widget->inherits("QTreeView") || widget->inherits("QTableView")) {
        static_cast<QAbstractItemView *>(widget)->viewport()->setAttribute(Qt::WA_Hover);
    } else if (QTabBar *tabBar = qobject_cast<QTabBar *>(widget)) {
        tabBar->setExpanding(false);
    } else if (QMdiArea *area = qobject_cast<QMdiArea *>(widget)) {
        VORLIN_D(OfficeStyle);
        d->m_savedMdiBackground = area->background();
        area->setBackground(area->palette().brush(QPalette::Dark));
        return;
    }
    if (widget->inherits(VORLIN_NAMESPACE_STR "RibbonBar"))
        widget->setAttribute(Qt::WA_MacSmallSize);
    if (widget->inherits("QTipLabel"))
        widget->setContentsMargins(3, 4, 4, 4);
}

void OfficeStyle::unpolish(QWidget *widget)
{
    CommonStyle::unpolish(widget);
    if (widget == nullptr)
        return;
    if (widget->inherits(VORLIN_NAMESPACE_STR "RibbonBar"))
        widget->setAttribute(Qt::WA_MacSmallSize, false);
    if (QMdiArea *area = qobject_cast<QMdiArea *>(widget))
        area->setBackground(vln_d_func()->m_savedMdiBackground);
}

void OfficeStyle::polish(QApplication *app)
{
    CommonStyle::polish(app);
}

void OfficeStyle::polish(QPalette &palette)
{
    CommonStyle::polish(palette);
}

int OfficeStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const
{
    if (vln_widgetInherits(widget, "QMdiSubWindow"))
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    switch (hint) {
    case SH_ComboBox_ListMouseTracking:
    case SH_Menu_MouseTracking:
        return 1;
    case SH_ToolTip_Mask:
        if (QStyleHintReturnMask *mask = qstyleoption_cast<QStyleHintReturnMask *>(returnData)) {
            if (option != nullptr) {
                const QRect &r = option->rect;
                QRegion region(r);
                region -= QRect(r.left(), r.top(), 1, 1);
                region -= QRect(r.right(), r.top(), 1, 1);
                region -= QRect(r.left(), r.bottom(), 1, 1);
                region -= QRect(r.right(), r.bottom(), 1, 1);
                mask->region = region;
                return 1;
            }
        }
        break;
    default:
        break;
    }
    return CommonStyle::styleHint(hint, option, widget, returnData);
}

QPixmap OfficeStyle::standardPixmap(StandardPixmap sp, const QStyleOption *option, const QWidget *widget) const
{
    if (sp == SP_ArrowUp) {
        const bool disabled = option != nullptr && !(option->state & State_Enabled);
        const QPixmap pixmap = vln_d_func()->standardPixmap(QStringLiteral("Image_ShadedArrowUp"),
                disabled ? CommonStylePrivate::Gray : CommonStylePrivate::Black, widget);
        if (!pixmap.isNull())
            return pixmap;
    }
    return CommonStyle::standardPixmap(sp, option, widget);
}

QRect OfficeStyle::subControlRect(
        ComplexControl cc, const QStyleOptionComplex *option, SubControl sc, const QWidget *widget) const
{
    if (cc == CC_TitleBar && vln_widgetInherits(widget, "QMdiSubWindow"))
        return QProxyStyle::subControlRect(cc, option, sc, widget);
    QRect r = CommonStyle::subControlRect(cc, option, sc, widget);
    if (cc == CC_ComboBox && sc == SC_ComboBoxArrow) {
        if (const QStyleOptionComboBox *cb = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            const int frame = cb->frame ? CommonStylePrivate::dpiScaled(2, widget) : 0;
            const int w = CommonStylePrivate::dpiScaled(16, widget) + frame;
            const QRect &o = cb->rect;
            r = visualRect(cb->direction, o, QRect(o.right() - w + 1, o.top(), w, o.height()));
        }
    } else if (cc == CC_Slider && (sc == SC_SliderGroove || sc == SC_SliderHandle)) {
        if (const QStyleOptionSlider *sl = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            const int t = proxy()->pixelMetric(PM_SliderTickmarkOffset, option, widget);
            int shift = 0;
            if (sl->tickPosition & QSlider::TicksAbove)
                shift += t;
            if (sl->tickPosition & QSlider::TicksBelow)
                shift -= t;
            const QRect &o = sl->rect;
            const bool horizontal = sl->orientation == Qt::Horizontal;
            if (sc == SC_SliderGroove) {
                const int thick = CommonStylePrivate::dpiScaled(7, widget);
                if (horizontal) {
                    const int cy = o.top() + o.height() / 2 + shift;
                    r = QRect(r.left(), cy - thick / 2, r.width(), thick);
                } else {
                    const int cx = o.left() + o.width() / 2 + shift;
                    r = QRect(cx - thick / 2, r.top(), thick, r.height());
                }
            } else {
                const int len = proxy()->pixelMetric(PM_SliderLength);
                const int thick = proxy()->pixelMetric(PM_SliderThickness);
                if (horizontal) {
                    const int cy = o.top() + o.height() / 2 + shift;
                    r = QRect(r.left(), cy - thick / 2, len, thick);
                } else {
                    const int cx = o.left() + o.width() / 2 + shift;
                    r = QRect(cx - thick / 2, r.top(), thick, len);
                }
            }
        }
    }
    return r;
}

QSize OfficeStyle::sizeFromContents(
        ContentsType ct, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    const QSize base = CommonStyle::sizeFromContents(ct, option, size, widget);
    QSize sz = base;
    switch (ct) {
    case CT_PushButton:
        if (const QStyleOptionButton *btn = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            const int m = (btn->features & QStyleOptionButton::AutoDefaultButton)
                    ? 2 * proxy()->pixelMetric(PM_ButtonDefaultIndicator, btn, widget)
                    : 0;
            const int minWidth = CommonStylePrivate::dpiScaled(75, widget) + m;
            if (minWidth > sz.width() && !btn->text.isEmpty())
                sz.setWidth(minWidth);
            sz.setHeight(qMax(sz.height(), CommonStylePrivate::dpiScaled(23, widget) + m));
        }
        break;
    case CT_MenuItem: {
        const QStyleOptionMenuItem *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (mi == nullptr)
            return QSize(-1, -1);
        int w = sz.width();
        int h = sz.height();
        if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
            h = mi->text.isEmpty() ? 9 : qMax(QFontMetrics(mi->font).height() + 6, 22);
        } else if (mi->icon.isNull()) {
            h -= 2;
            w -= 6;
        } else {
            const int is = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
            const QSize icon = mi->icon.actualSize(QSize(is, is), QIcon::Normal, QIcon::Off);
            h = qMax(h, icon.height() + 4);
        }
        if (mi->text.contains(QLatin1Char('\t'))) {
            w += 20;
        } else if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
            w += 12;
        } else if (mi->menuItemType == QStyleOptionMenuItem::DefaultItem) {
            QFont bold = mi->font;
            bold.setWeight(QFont::Weight(700));
            w += QFontMetrics(bold).horizontalAdvance(mi->text) - QFontMetrics(mi->font).horizontalAdvance(mi->text);
        }
        w = w + h + 15 + qMax(mi->maxIconWidth, 12);
        sz = QSize(w, h);
        break;
    }
    case CT_MenuBarItem:
        if (sz.width() > 0 && sz.height() > 0)
            sz += QSize(16, 5);
        break;
    case CT_ItemViewItem:
        sz.setHeight(sz.height() + 2 * proxy()->pixelMetric(PM_HeaderMargin, option, widget));
        break;
    default:
        return base;
    }
    if (sz.width() <= 0 || sz.height() <= 0)
        return base;
    return sz;
}

VORLIN_END_NAMESPACE
