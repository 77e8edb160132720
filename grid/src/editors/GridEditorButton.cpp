#include "editors/GridEditorButton.h"
#include "editors/GridGroupPanelToolButton.h"
#include "editors/GridToolButton.h"

#include <QtGui/QBitmap>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <VorlinBase/StyleHelper.h>

#include "editors/GridCellText_p.h"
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

void GridEditorButton::paintTexture(QPainter &painter, const QColor &color, const QRect &rect)
{
    const QPixmap glass(QStringLiteral(":res/grid_glass_bg.png"));
    if (glass.isNull()) {
        painter.fillRect(rect, color);
        return;
    }
    QPixmap tinted(glass.size());
    tinted.fill(color);
    tinted.setMask(glass.createHeuristicMask(true));
    {
        QPainter p(&tinted);
        p.drawPixmap(0, 0, glass);
    }
    vln_draw_pixmap_texture(&painter, rect, tinted, 6, 6, 5, 5);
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
    painter.setFont(font());
    painter.setOpacity(1.0);
    painter.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    vln_editorDrawCellText(&painter, Qt::LeftToRight, pal, content, icon(), QSize(content.height(), content.height()),
            isEnabled(), Qt::AlignLeft | Qt::AlignVCenter, text(), Qt::AlignCenter, Qt::ElideRight, 5);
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
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    w += textSize.width();
    h = qMax(h, textSize.height());
    if (menu() || m_hasMenu)
        w += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(w, h), this);
}

GridGroupPanelToolButton::GridGroupPanelToolButton(QWidget *parent) : GridToolButton(parent) { }

VORLIN_END_NAMESPACE
