/*
 * Provides the windows seen during a panel drag: marker diamonds, a see-through frame that stands
 * in for the panel, and a phantom showing the landing spot. A diamond turns its marker flags into
 * style sub-control bits, and the style then sizes, paints, masks and hit-tests it from one shared
 * option. markerFromSubControl() takes a hit back to a marker flag. The frame passes its own moves
 * and the Escape key to the drag controller. The phantom either is a half-opaque window or cuts
 * itself down to an outline each time it is resized.
 */
#include "manager/DockDragGuides_p.h"

#include <QtGui/QBitmap>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinBase/StyleOption.h>

#include "manager/DockPanelManager.h"
#include "manager/DockWidgetDragDrop_p.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// Qt::Tool makes these widgets top-level windows even when they have a parent, so geometry() is in
// screen coordinates; hitTestMarker() relies on that.
const Qt::WindowFlags kGuideFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// Pairs one marker bit with one sub-control bit. Markers 0x10 and 0x400 both give 0x100, so the
// way back needs the diamond kind as well. Flags 0x20 and 0x800 have no entry because they choose
// the kind and are not drawn as markers.
struct MarkerMap
{
    int marker;
    int subControl;
};

// Marker bits of a guide window and the style's sub-control bits they are drawn and hit-tested as.
const MarkerMap kMarkers[] = {{0x1, 0x1}, {0x2, 0x4}, {0x4, 0x2}, {0x8, 0x8}, {0x10, 0x100}, {0x40, 0x10},
        {0x80, 0x40}, {0x100, 0x20}, {0x200, 0x80}, {0x400, 0x100}};

} // namespace

// -- DockGuideDiamond -----------------------------------------------------------------------------------------

DockGuideDiamond::DockGuideDiamond(DockWidgetDragDrop *controller, int markerFlags, QWidget *parent)
    : QWidget(parent, kGuideFlags), m_controller(controller), m_markerFlags(markerFlags)
{
    // The guides must not take focus or activation from the window in which the drag is running.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

DockGuideDiamond::~DockGuideDiamond() = default;

int DockGuideDiamond::diamondKind() const
{
    // 0x800 is tested first, so flags holding both 0x800 and 0x20 give kind 2. With neither bit
    // the window is a single marker, kind 0.
    if (m_markerFlags & 0x800)
        return 2;
    if (m_markerFlags & 0x20)
        return 1;
    return 0;
}

int DockGuideDiamond::subControls() const
{
    // Kind 0 yields at most one bit. Flags 0x6 hold 0x4 and 0x2; 0x4 comes earlier in the list, so
    // the result is its sub-control 0x2.
    if (diamondKind() == 0) {
        // A single marker shows the first of left, top, right and bottom it has.
        for (int bit : {0x1, 0x4, 0x2, 0x8}) {
            if (m_markerFlags & bit) {
                for (const MarkerMap &m : kMarkers) {
                    if (m.marker == bit)
                        return m.subControl;
                }
            }
        }
        return 0;
    }
    // Diamonds combine all their markers: flags 0x33 give 0x1, 0x4 and 0x100, together 0x105,
    // while the kind bit 0x20 matches no table entry.
    int result = 0;
    for (const MarkerMap &m : kMarkers) {
        if (m_markerFlags & m.marker)
            result |= m.subControl;
    }
    return result;
}

void DockGuideDiamond::setHoveredMarker(int subControl)
{
    // The argument is a sub-control bit, not a marker flag. Repeated calls with the same value
    // during mouse moves cause no repaint.
    if (m_hoveredMarker == subControl)
        return;
    m_hoveredMarker = subControl;
    update();
}

void DockGuideDiamond::initMarkerOption(DockMarkerStyleOption *option) const
{
    if (!option)
        return;
    // initFrom() also fills in the widget's rectangle and state, so it runs before the guide's own
    // fields are set. Sizing, painting, masking and hit-testing all start from this option, which
    // keeps what is drawn and what is hit in agreement.
    option->initFrom(this);
    option->subControls = QStyle::SubControls(subControls());
    option->activeSubControls = QStyle::SubControls(m_hoveredMarker);
    option->guideType = diamondKind();
}

QSize DockGuideDiamond::sizeHint() const
{
    DockMarkerStyleOption option;
    initMarkerOption(&option);
    // The size is left wholly to the style; QSize(-1, -1) passes no contents size of its own.
    return style()->sizeFromContents(
            QStyle::ContentsType(CommonStyle::CT_GuideDiamond), &option, QSize(-1, -1), this);
}

int DockGuideDiamond::hitTestMarker(const QPoint &globalPos) const
{
    // The position is compared in screen coordinates first and mapped to the window for the style
    // afterwards. A result of 0 means no marker was hit.
    if (isHidden() || !geometry().contains(globalPos))
        return 0;
    DockMarkerStyleOption option;
    initMarkerOption(&option);
    return int(style()->hitTestComplexControl(
            QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &option, mapFromGlobal(globalPos), this));
}

int DockGuideDiamond::markerFromSubControl(int subControl) const
{
    // Reverse of kMarkers, to be changed together with it. Note the crossed pair: sub-control 0x2
    // is marker 0x4, and 0x4 is marker 0x2.
    switch (subControl) {
    case 0x1:
        return 0x1;
    case 0x2:
        return 0x4;
    case 0x4:
        return 0x2;
    case 0x8:
        return 0x8;
    case 0x10:
        return 0x40;
    case 0x20:
        return 0x100;
    case 0x40:
        return 0x80;
    case 0x80:
        return 0x200;
    case 0x100:
        // The one sub-control shared by two markers: kind 2 can mean 0x400, the other kinds 0x10.
        return diamondKind() == 2 ? 0x400 : 0x10;
    default:
        return 0;
    }
}

void DockGuideDiamond::updateMask()
{
    // An empty size has no pixels to build a mask from, so the current mask stays in place.
    if (size().isEmpty())
        return;
    QPixmap pixmap(size());
    // Pixels the style leaves untouched keep this key colour, and the mask is derived from them. A
    // style that painted with exactly this colour would have those pixels treated as background.
    const QColor key(255, 0, 255, 1);
    pixmap.fill(key);
    {
        // The inner block ends the painter before the pixmap is read back for the mask.
        QPainter p(&pixmap);
        DockMarkerStyleOption option;
        initMarkerOption(&option);
        option.rect = QRect(QPoint(0, 0), size());
        style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &option, &p, this);
    }
    setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
}

void DockGuideDiamond::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DockMarkerStyleOption option;
    initMarkerOption(&option);
    style()->drawComplexControl(QStyle::ComplexControl(CommonStyle::CC_GuideDiamond), &option, &p, this);
}

void DockGuideDiamond::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The mask is built at show time because resizes of a hidden window skip it.
    updateMask();
}

void DockGuideDiamond::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        updateMask();
}

// -- HighlightFrameMessages -----------------------------------------------------------------------------------

HighlightFrameMessages::HighlightFrameMessages(QWidget *parent, DockWidgetDragDrop *controller)
    : QWidget(parent, kGuideFlags), m_controller(controller)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The frame shows itself, so creating it is enough to start receiving moves.
    show();
}

HighlightFrameMessages::~HighlightFrameMessages() = default;

void HighlightFrameMessages::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Moving this window drives the drag: the controller gets the cursor position, not the window
    // position, and can decline through followsWindowMoves().
    if (m_controller && m_controller->followsWindowMoves())
        m_controller->dragMove(QCursor::pos());
}

void HighlightFrameMessages::keyPressEvent(QKeyEvent *event)
{
    // Escape ends the drag and is consumed here; other keys, or Escape without a controller, take
    // the normal path.
    if (event->key() == Qt::Key_Escape && m_controller) {
        m_controller->endDrag();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Painting nothing keeps the translucent window invisible.
void HighlightFrameMessages::paintEvent(QPaintEvent *) { }

// -- DockWidgetPhantomWidget ----------------------------------------------------------------------------------

DockWidgetPhantomWidget::DockWidgetPhantomWidget(DockWidgetDragDrop *controller, QWidget *parent)
    : QWidget(parent, kGuideFlags), m_controller(controller)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Without a controller, manager or options, both settings below fall back to a half-opaque
    // phantom with no frame window.
    const DockPanelOptions *options = controller && controller->manager() ? controller->manager()->options() : nullptr;
    m_outlineOnly = options && !options->isDockPanelTransparentWhileDragging();
    // The frame gets the phantom's parent, not the phantom itself, so the destructor has to
    // dispose of it.
    if (options && !options->isDockPanelFullContentsWhileDraggingShown())
        m_frame = new HighlightFrameMessages(parent, controller);
    if (m_outlineOnly)
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setWindowOpacity(0.5);
}

DockWidgetPhantomWidget::~DockWidgetPhantomWidget()
{
    // m_frame is a QPointer and is already null if the shared parent deleted the frame first.
    // deleteLater() lets an event handler of the frame that may still be running finish.
    if (m_frame) {
        m_frame->hide();
        m_frame->deleteLater();
    }
}

QPolygon DockWidgetPhantomWidget::outline() const
{
    const int w = width();
    const int h = height();
    // An empty polygon tells resizeEvent() to leave the window unmasked.
    if (!m_outlineOnly || w < 0 || h < 0 || (w == 0 && h == 0))
        return QPolygon();
    const int a = vln_DPIScaled(4, this);
    QPolygon poly;
    if (!m_tab) {
        // Outer and inner ring share one polygon, and the odd-even fill keeps just the band
        // between them. At scale 1 a 200x100 window has its inner ring from (4,4) to (196,96),
        // leaving a band 4 wide.
        poly << QPoint(0, 0) << QPoint(w, 0) << QPoint(w, h) << QPoint(0, h) << QPoint(0, 0);
        poly << QPoint(a, a) << QPoint(w - a, a) << QPoint(w - a, h - a) << QPoint(a, h - a) << QPoint(a, a);
        return poly;
    }
    // The tab shrinks with a small window and is not allowed below zero. At scale 1, 200x100 gives
    // a = 4, tw = 70, th = 24 and u = 76, so the tab spans x 10 to 80 and y 76 to 100; a height of
    // 40 reduces th to 16.
    const int tw = qMax(0, qMin(vln_DPIScaled(70, this), w - 2 * a));
    const int th = qMax(0, qMin(vln_DPIScaled(24, this), (h - 2 * a) / 2));
    const int u = h - th;
    // Built with the tab at the bottom; the inner ring of the tab stays inside its outer edge.
    poly << QPoint(0, 0) << QPoint(0, u) << QPoint(10, u) << QPoint(10, h) << QPoint(tw + 10, h)
         << QPoint(tw + 10, u) << QPoint(w, u) << QPoint(w, 0) << QPoint(0, 0);
    poly << QPoint(a, a) << QPoint(a, h - a - th) << QPoint(10 + a, h - a - th) << QPoint(10 + a, h - a)
         << QPoint(tw + 10 - a, h - a) << QPoint(tw + 10 - a, h - a - th) << QPoint(w - a, h - a - th)
         << QPoint(w - a, a) << QPoint(a, a);
    // Mirroring y moves the tab to the other edge: in the 100-high example, 76 to 100 becomes 24
    // to 0.
    if (m_tabPosition == 3) {
        // The tab sits on top, where the preview draws it.
        for (QPoint &p : poly)
            p.setY(h - p.y());
    }
    return poly;
}

void DockWidgetPhantomWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DockPhantomStyleOption option;
    option.initFrom(this);
    option.palette = palette();
    option.translucent = m_outlineOnly;
    option.tabPosition = m_tabPosition;
    // Drawn width and mask width are separate values, 5 here and 4 in outline(), both before
    // scaling.
    option.frameWidth = vln_DPIScaled(5, this);
    option.tabRect = m_tabRect;
    style()->drawPrimitive(QStyle::PrimitiveElement(CommonStyle::PE_DockWidgetPhantom), &option, &p, this);
}

void DockWidgetPhantomWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The half-opaque phantom needs no mask. For the outline, the tab setters just store their
    // values, so set them before the resize that should show them.
    if (!m_outlineOnly)
        return;
    const QPolygon poly = outline();
    // The old mask goes first so that an empty outline does not leave the shape of the previous
    // size behind.
    clearMask();
    if (!poly.isEmpty())
        setMask(QRegion(poly, Qt::OddEvenFill));
}

VORLIN_END_NAMESPACE
