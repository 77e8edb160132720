#include "editors/GridCheckBox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleOptionButton>

#include <typeinfo>
#include <utility>

#include <VorlinBase/DPIHelper.h>

#include "views/GridBase.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// A drawn box with what it was drawn from. Cells of a column show one of a few boxes, and
// having the style draw each of them was a good part of scrolling a grid of check boxes.
struct CheckPicture
{
    const QStyle *style = nullptr;
    const QWidget *source = nullptr;
    qint64 palette = 0;
    qint64 sourcePalette = 0;
    QFont font;
    int state = 0;
    int direction = 0;
    QSize size;
    qreal ratio = 0;
    bool radio = false;
    qint64 icon = 0;
    QSize iconSize;
    int features = 0;
    QPixmap pixmap;

    bool sameAs(const CheckPicture &o) const
    {
        return style == o.style && source == o.source && palette == o.palette && sourcePalette == o.sourcePalette
                && state == o.state && direction == o.direction && size == o.size && ratio == o.ratio
                && radio == o.radio && icon == o.icon && iconSize == o.iconSize && features == o.features
                && font == o.font && font.resolveMask() == o.font.resolveMask();
    }
};

constexpr int kCheckPictures = 32;

QList<CheckPicture> &checkPictures()
{
    static QList<CheckPicture> pictures;
    return pictures;
}

// A printed box's picture with what it was drawn from.
struct PrintedPicture
{
    qint64 box = 0;
    QRect target;
    QRectF source;
    QSize size;
    QRect shown;
    qreal ratio = 0;
    qreal ownRatio = 0;
    QPixmap picture;
    bool sameAs(const PrintedPicture &o) const
    {
        return box == o.box && target == o.target && source == o.source && size == o.size && shown == o.shown
                && ratio == o.ratio && ownRatio == o.ownRatio;
    }
};

QList<PrintedPicture> &printedPictures()
{
    static QList<PrintedPicture> pictures;
    return pictures;
}

// The box whose picture is being rendered, with the key it was looked for under.
std::pair<const GridCheckBox *, PrintedPicture> &pendingPrinted()
{
    static std::pair<const GridCheckBox *, PrintedPicture> pending;
    return pending;
}

void dropCheckPictures()
{
    checkPictures().clear();
    printedPictures().clear();
    pendingPrinted() = {};
}

// Pixmaps go before the application does.
void keepCheckPicturesUntilExit()
{
    static bool registered = false;
    if (!registered) {
        registered = true;
        qAddPostRoutine(dropCheckPictures);
    }
}

} // namespace

class GridCheckBoxPrivate
{
public:
    QPointer<GridBase> grid;
    GridCheckBox::Appearance appearance = GridCheckBox::CheckBoxAppearance;
    Qt::Alignment alignment;
    bool hitAnywhere = false;
    bool mouseOverPaint = true;
};

GridCheckBox::GridCheckBox(GridBase *grid, QWidget *parent) : QCheckBox(parent), vln_d_ptr(new GridCheckBoxPrivate)
{
    vln_d_ptr->grid = grid;
}

GridCheckBox::~GridCheckBox()
{
    delete vln_d_ptr;
}

GridCheckBox::Appearance GridCheckBox::appearance() const
{
    return vln_d_func()->appearance;
}
void GridCheckBox::setAppearance(Appearance appearance)
{
    if (vln_d_func()->appearance == appearance)
        return;
    vln_d_func()->appearance = appearance;
    update();
}
Qt::Alignment GridCheckBox::alignment() const
{
    return vln_d_func()->alignment;
}
void GridCheckBox::setAlignment(Qt::Alignment alignment)
{
    if (vln_d_func()->alignment == alignment)
        return;
    vln_d_func()->alignment = alignment;
    update();
}
bool GridCheckBox::hitAnywhereEnabled() const
{
    return vln_d_func()->hitAnywhere;
}
void GridCheckBox::setHitAnywhereEnabled(bool enabled)
{
    vln_d_func()->hitAnywhere = enabled;
}
bool GridCheckBox::isMouseOverPaintEnabled() const
{
    return vln_d_func()->mouseOverPaint;
}
void GridCheckBox::setMouseOverPaintEnabled(bool enabled)
{
    vln_d_func()->mouseOverPaint = enabled;
}

// One hidden check box and one radio button per grid carry the grid's style sheet for rows.
QWidget *GridCheckBox::styleSource() const
{
    VORLIN_D(const GridCheckBox);
    const bool radio = d->appearance == RadioButtonAppearance;
    GridBase *grid = d->grid.data();
    if (!grid)
        return const_cast<GridCheckBox *>(this);
    const QString name = radio ? QStringLiteral("_vln_row_radio_source") : QStringLiteral("_vln_row_check_source");
    QWidget *source = grid->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (!source) {
        source = radio ? static_cast<QWidget *>(new QRadioButton(grid)) : new QCheckBox(grid);
        source->setObjectName(name);
        source->setAttribute(Qt::WA_DontShowOnScreen);
        source->hide();
    }
    return source;
}

void GridCheckBox::changeEvent(QEvent *event)
{
    // A style may change its look in place (a theme, an accent): the boxes are drawn again.
    if (event && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        dropCheckPictures();
    QCheckBox::changeEvent(event);
}

QSize GridCheckBox::checkSizeHint(const QStyleOptionButton &option) const
{
    QWidget *source = styleSource();
    const bool radio = vln_d_func()->appearance == RadioButtonAppearance;
    // The indicator alone: the label is drawn beside it, and a style that sizes the label from the
    // option's text would leave room for it twice, setting the label far from its box.
    QStyleOptionButton bare = option;
    bare.text.clear();
    const QSize s = source->style()->sizeFromContents(
            radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &bare, QSize(), source);
    return s + QSize(1, 1);
}

QRect GridCheckBox::clickAreaRect(QStyleOptionButton *option) const
{
    const bool radio = vln_d_func()->appearance == RadioButtonAppearance;
    const QRect area = style()->subElementRect(
            radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, option, this);
    return QStyle::alignedRect(layoutDirection(), vln_d_func()->alignment, area.size(), option->rect);
}

QSize GridCheckBox::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize size = checkSizeHint(option);
    const int m = vln_getPixelMetric(QStyle::PM_HeaderMargin, this);
    const QRect text = fontMetrics().boundingRect(option.text);
    const int width = size.width() + (text.width() > 0 ? 2 * m + text.width() : text.width());
    return QSize(width, qMax(text.height(), size.height()));
}

// What the box paints: its kept picture laid on target from source, and its label.
struct GridCheckBox::PaintPlan
{
    QPixmap pixmap;
    bool kept = false;
    QRect target;
    QRectF source;
    QString text;
    QRect textRect;
};

void GridCheckBox::planPaint(qreal ratio, PaintPlan &plan)
{
    VORLIN_D(GridCheckBox);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!d->mouseOverPaint)
        option.state &= ~QStyle::State_MouseOver;
    QSize size = checkSizeHint(option);
    const QString text = option.text;
    const QRect textBounds = fontMetrics().boundingRect(text);
    const int m = vln_getPixelMetric(QStyle::PM_HeaderMargin, this);

    option.rect = QRect(QPoint(0, 0), size);
    option.state &= ~QStyle::State_KeyboardFocusChange;
    option.state |= QStyle::State_Active;
    option.text.clear();
    QPixmap pixmap;
    {
        QWidget *source = styleSource();
        const bool radio = d->appearance == RadioButtonAppearance;
        CheckPicture key;
        key.style = source->style();
        key.source = source;
        key.palette = option.palette.cacheKey();
        key.sourcePalette = source->palette().cacheKey();
        key.font = font();
        key.state = int(option.state);
        key.direction = int(option.direction);
        key.size = size;
        key.ratio = ratio;
        key.radio = radio;
        key.icon = option.icon.cacheKey();
        key.iconSize = option.iconSize;
        key.features = int(option.features);
        // A style sheet's rules may follow what the source widget is; its boxes are drawn each time.
        const bool keep = !key.style->inherits("QStyleSheetStyle");
        plan.kept = keep;
        QList<CheckPicture> &pictures = checkPictures();
        for (int i = 0; keep && i < pictures.size(); ++i) {
            if (pictures.at(i).sameAs(key)) {
                pixmap = pictures.at(i).pixmap;
                break;
            }
        }
        if (pixmap.isNull()) {
            pixmap = QPixmap(size * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            source->setProperty("_vln_no_animation", true);
            {
                QPainter p(&pixmap);
                source->style()->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &option, &p, source);
            }
            if (keep) {
                keepCheckPicturesUntilExit();
                if (pictures.size() >= kCheckPictures)
                    pictures.removeFirst();
                key.pixmap = pixmap;
                pictures.append(key);
            }
        }
    }
    QSize drawn = size;
    if (height() < size.height() && size.height() > 0)
        drawn = size.scaled(QSize(height(), height()), Qt::KeepAspectRatio);
    const int textPart = textBounds.width() > 0 ? 2 * m + textBounds.width() : textBounds.width();
    // Nor wider than the cell leaves it: a style's check box wider than a narrow column (a value
    // list's check column) was cut at the cell's edge. Its indicator alone is shown when that fits,
    // else the whole is made smaller.
    QRect source(QPoint(0, 0), size);
    const int room = width() - textPart;
    if (room > 0 && drawn.width() > room) {
        const bool radio = d->appearance == RadioButtonAppearance;
        QWidget *styled = styleSource();
        const QRect indicator
                = styled->style()
                          ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                  &option, styled)
                          .intersected(source);
        if (drawn == size && !indicator.isEmpty() && indicator.width() <= room) {
            source = indicator;
            drawn = indicator.size();
        } else {
            drawn = drawn.scaled(QSize(room, drawn.height()), Qt::KeepAspectRatio);
        }
    }
    const QSize layoutSize(drawn.width() + textPart, qMax(textBounds.height(), drawn.height()));
    const QRect layout = QStyle::alignedRect(option.direction, d->alignment, layoutSize, rect());
    plan.pixmap = pixmap;
    plan.target = QRect(layout.topLeft(), drawn);
    plan.source = QRectF(QPointF(source.topLeft()) * ratio, QSizeF(source.size()) * ratio);
    plan.text = text;
    if (!text.isEmpty()) {
        plan.textRect = layout;
        plan.textRect.setLeft(layout.x() + m + drawn.width());
    }
}


void GridCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintPlan plan;
    planPaint(painter.device()->devicePixelRatioF(), plan);
    painter.drawPixmap(plan.target, plan.pixmap, plan.source);
    if (!plan.text.isEmpty())
        painter.drawText(plan.textRect, plan.text, QTextOption(Qt::AlignCenter));
}

bool GridCheckBox::planPrinted(PaintPlan &plan)
{
    // Only what this class paints alone, with nothing over or under it that render() would add.
    if (typeid(*this) != typeid(GridCheckBox) || graphicsEffect() != nullptr || autoFillBackground()
            || findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
        return false;
    // Planned at the ratio its own paint is given, which the picture's target need not share.
    planPaint(devicePixelRatioF(), plan);
    return plan.kept && plan.text.isEmpty() && !plan.pixmap.isNull();
}

namespace {
PrintedPicture printedKey(const QPixmap &box, const QRect &target, const QRectF &source, const QSize &size,
        const QRect &shown, qreal ratio, qreal ownRatio)
{
    PrintedPicture key;
    key.box = box.cacheKey();
    key.target = target;
    key.source = source;
    key.size = size;
    key.shown = shown;
    key.ratio = ratio;
    key.ownRatio = ownRatio;
    return key;
}
} // namespace

QPixmap GridCheckBox::keptPrintedPicture(const QRect &shown, qreal ratio)
{
    PaintPlan plan;
    if (!planPrinted(plan))
        return QPixmap();
    const PrintedPicture key
            = printedKey(plan.pixmap, plan.target, plan.source, size(), shown, ratio, devicePixelRatioF());
    for (const PrintedPicture &kept : std::as_const(printedPictures())) {
        if (kept.sameAs(key))
            return kept.picture;
    }
    // The picture rendered next is kept under what it was planned from now, not after its render.
    pendingPrinted() = {this, key};
    return QPixmap();
}

void GridCheckBox::keepPrintedPicture(const QRect &shown, qreal ratio, const QPixmap &picture)
{
    const std::pair<const GridCheckBox *, PrintedPicture> pending = std::exchange(pendingPrinted(), {});
    if (picture.isNull() || pending.first != this || pending.second.shown != shown || pending.second.ratio != ratio)
        return;
    PrintedPicture key = pending.second;
    keepCheckPicturesUntilExit();
    QList<PrintedPicture> &kept = printedPictures();
    if (kept.size() >= kCheckPictures)
        kept.removeFirst();
    key.picture = picture;
    kept.append(key);
}

void GridCheckBox::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
    QAbstractButton::keyPressEvent(event);
    // The grid must see the key as well (navigation, editing keys).
    event->ignore();
}

bool GridCheckBox::hitButton(const QPoint &pos) const
{
    if (vln_d_func()->hitAnywhere)
        return rect().contains(pos);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect();
    return clickAreaRect(&option).contains(pos);
}

VORLIN_END_NAMESPACE
