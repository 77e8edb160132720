/*
 * Builds the list of widget states that the gallery draws and checks under a style. A case holds a
 * factory for the widget, an optional step that brings it into its state, and the places to check:
 * ink that must be visible, and differences from another state of the same widget. The small
 * helpers at the top build these records, the add functions fill the list by widget group, and
 * standardGalleryCases joins them. Rectangles are given as functions, because they depend on the
 * style and on the laid out widget and can only be computed later. Each state that a difference
 * refers to is listed before the case that names it.
 */
#include <VorlinTestSupport/StyleGallery.h>

#include <QtGui/QActionGroup>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColumnView>
#include <QtWidgets/QCommandLinkButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <QtGui/QStandardItemModel>

#include <climits>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

namespace {

// Subclasses only to reach the protected option builders (no Q_OBJECT: the
// styles still see the Qt class names).
struct GCheckBox : QCheckBox { using QCheckBox::QCheckBox; using QCheckBox::initStyleOption; };
// The rectangle helpers cast a plain QWidget back to these types without a check, so a factory
// whose case uses such a helper has to create the matching type and not the Qt base class.
struct GRadioButton : QRadioButton { using QRadioButton::QRadioButton; using QRadioButton::initStyleOption; };
struct GComboBox : QComboBox { using QComboBox::QComboBox; using QComboBox::initStyleOption; };
struct GSpinBox : QSpinBox { using QSpinBox::QSpinBox; using QSpinBox::initStyleOption; };
struct GSlider : QSlider { using QSlider::QSlider; using QSlider::initStyleOption; };
struct GScrollBar : QScrollBar { using QScrollBar::QScrollBar; using QScrollBar::initStyleOption; };
struct GToolButton : QToolButton { using QToolButton::QToolButton; using QToolButton::initStyleOption; };
struct GGroupBox : QGroupBox { using QGroupBox::QGroupBox; using QGroupBox::initStyleOption; };

// Drawn in code at several sizes, so the icon needs no resource file and larger requests have a
// pixmap of their own. The blue plate and the yellow disc give it two colours that are easy to
// find in a picture.
QIcon galleryIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pm(size, size);
        // A new QPixmap has undefined content; without this fill the corners outside the rounded
        // plate would show it.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x7D, 0xD2));
        // The plate keeps one pixel free on each side: at size 16 it is 14 wide with a corner
        // radius of about 2.7, and the disc below starts at 4.8 and is 6.4 wide.
        p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
        p.setBrush(QColor(0xFF, 0xC1, 0x07));
        p.drawEllipse(QRectF(size * 0.3, size * 0.3, size * 0.4, size * 0.4));
        // Painting has to end before the pixmap is handed to the icon, as a pixmap should not be
        // copied while a painter is active on it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// Asks the widget's current style where the box lies, using the option the widget itself would
// paint with. The result is in the widget's own coordinates. The widget must be a GCheckBox, as
// addCheckBoxes creates it.
QRect checkIndicator(QWidget *w)
{
    QStyleOptionButton opt;
    static_cast<GCheckBox *>(w)->initStyleOption(&opt);
    return w->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, w);
}

QRect radioIndicator(QWidget *w)
{
    QStyleOptionButton opt;
    static_cast<GRadioButton *>(w)->initStyleOption(&opt);
    return w->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, w);
}

// Makes a rectangle function for one part of a complex control. W must be the type the factory
// really creates and O the option type its initStyleOption fills. Both ids are captured by value,
// and the style is asked anew on each call, so the rectangle follows the value and size the widget
// has at that moment, such as a slider handle after it was moved.
template<class W, class O>
std::function<QRect(QWidget *)> subControl(QStyle::ComplexControl cc, QStyle::SubControl sc)
{
    return [cc, sc](QWidget *w) {
        O opt;
        static_cast<W *>(w)->initStyleOption(&opt);
        return w->style()->subControlRect(cc, &opt, sc, w);
    };
}

// Fills only what every case needs; size, ink, differs, target and the text exceptions are set by
// the caller afterwards. Without enter the widget stays as create left it.
GalleryCase make(const QString &widget, const QString &state, std::function<QWidget *()> create,
        std::function<void(QWidget *)> enter = {})
{
    GalleryCase c;
    c.widget = widget;
    c.state = state;
    c.create = std::move(create);
    c.enter = std::move(enter);
    return c;
}

// The from argument is the state name of another case for the same widget, so it must be spelled
// exactly as in the make call for that case. Leaving rect out is meant for states that may change
// the look anywhere, such as hover or focus.
GalleryDiff differs(const QString &from, const QString &name, std::function<QRect(QWidget *)> rect = {})
{
    return GalleryDiff{from, name, std::move(rect)};
}

// A mark that tells the state (a check mark, a radio dot): it must read, 3:1 on what lies under it.
GalleryDiff mark(const QString &from, const QString &name, std::function<QRect(QWidget *)> rect)
{
    // Like differs but with a required contrast. Callers take an unmarked twin as the from state,
    // so that what changed inside the rectangle is the mark itself.
    GalleryDiff d {from, name, std::move(rect)};
    d.contrast = 3.0;
    return d;
}

// An arrow or close mark a user has to read: 3:1 on what lies under it.
GalleryInk readMark(const QString &name, std::function<QRect(QWidget *)> rect, bool optional = false,
        std::function<QWidget *(QWidget *)> drawer = nullptr)
{
    // An optional mark is one that a look may leave out, such as the line arrows of a scroll bar.
    // The drawer names the child widget that paints the mark, for marks that are drawn on top of
    // another widget's painting.
    return GalleryInk{name, std::move(rect), optional, 3.0, std::move(drawer)};
}

// Whether a widget paints anything of its own (its children and background left out).
bool paintsItself(QWidget *w)
{
    // A null widget counts as painting nothing, which lets closeDrawer pass on a missing button
    // without a test of its own.
    if (!w || w->size().isEmpty())
        return false;
    QImage picture(w->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Empty flags leave out DrawWindowBackground and DrawChildren, which the default arguments of
    // render would include. With either of them a button that draws nothing could still leave
    // pixels here.
    w->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // The image began fully transparent, so one pixel with alpha above zero proves that
            // the widget painted. Colour does not matter, and the search can stop at the first
            // hit.
            if (qAlpha(line[x]) != 0)
                return true;
        }
    }
    return false;
}

void disable(QWidget *w)
{
    w->setEnabled(false);
}

// Disabled: its texts are incidental, and it must not look like its enabled self.
GalleryCase disabledCase(const QString &widget, std::function<QWidget *()> create, const QSize &size = QSize(),
        const QString &state = QStringLiteral("disabled"),
        const GalleryDiff &diff = GalleryDiff{QStringLiteral("normal"), QStringLiteral("disabled look"), {}})
{
    // The enter step disables the widget after creation, so the same factory serves both the
    // enabled and the disabled picture. When the compared case has a size, the callers pass that
    // same size here, which keeps the layout equal and leaves the disabled look as the difference.
    GalleryCase c = make(widget, state, std::move(create), disable);
    c.size = size;
    c.incidental = true;
    c.differs = {diff};
    return c;
}

// Hover, pressed and keyboard focus of a button: each must differ from its normal look.
void addPointerStates(QList<GalleryCase> &list, const QString &widget, const std::function<QWidget *()> &create)
{
    // The caller must already have listed a case named normal for this widget, made with an equal
    // factory. Each make call below replaces the whole record, so no difference from the previous
    // state carries over into the next one.
    GalleryCase c = make(widget, QStringLiteral("hover"), create, [](QWidget *w) { hover(w); });
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hover"))};
    list << c;
    c = make(widget, QStringLiteral("pressed"), create, [](QWidget *w) { press(w); });
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("pressed"))};
    list << c;
    c = make(widget, QStringLiteral("focus"), create, giveKeyboardFocus);
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("focus frame"))};
    list << c;
}

// -- buttons ------------------------------------------------------------------------------------------------

void addCheckBoxes(QList<GalleryCase> &list)
{
    const QString name = QStringLiteral("QCheckBox");
    auto create = [](Qt::CheckState state) {
        return [state]() -> QWidget * {
            auto *b = new GCheckBox(QStringLiteral("Check box"));
            // Set for all three states, so that the check state is the one thing in which the
            // pictures differ.
            b->setTristate(true);
            b->setCheckState(state);
            return b;
        };
    };
    GalleryCase normal = make(name, QStringLiteral("normal"), create(Qt::Unchecked));
    normal.ink = {GalleryInk{QStringLiteral("check box"), checkIndicator}};
    list << normal;
    // Runs on the unchecked box, the same factory as normal, so the pointer state is the only
    // change between the compared pictures.
    addPointerStates(list, name, create(Qt::Unchecked));
    GalleryCase c = make(name, QStringLiteral("checked"), create(Qt::Checked));
    c.differs = {mark(QStringLiteral("normal"), QStringLiteral("check mark"), checkIndicator)};
    list << c;
    c = make(name, QStringLiteral("partial"), create(Qt::PartiallyChecked));
    // Two checks, because one would not be enough: the mark must differ from an empty box, and it
    // must also not be mistaken for the full check mark. The second one needs the checked case
    // listed above.
    c.differs = {mark(QStringLiteral("normal"), QStringLiteral("partial mark"), checkIndicator),
            differs(QStringLiteral("checked"), QStringLiteral("partial mark unlike check mark"), checkIndicator)};
    list << c;
    list << disabledCase(name, create(Qt::Unchecked));
    // Compared with the disabled box and not with normal. Against normal the greyed look alone
    // would already count as a difference, even if the check mark had vanished.
    list << disabledCase(name, create(Qt::Checked), QSize(), QStringLiteral("disabled checked"),
            differs(QStringLiteral("disabled"), QStringLiteral("check mark when disabled"), checkIndicator));
}

void addRadioButtons(QList<GalleryCase> &list)
{
    const QString name = QStringLiteral("QRadioButton");
    auto create = [](bool checked) {
        return [checked]() -> QWidget * {
            auto *b = new GRadioButton(QStringLiteral("Radio button"));
            // An exclusive radio button is tied to its siblings under the same parent. With this
            // off, the checked state depends on the argument alone.
            b->setAutoExclusive(false);
            b->setChecked(checked);
            return b;
        };
    };
    GalleryCase normal = make(name, QStringLiteral("normal"), create(false));
    normal.ink = {GalleryInk{QStringLiteral("radio circle"), radioIndicator}};
    list << normal;
    addPointerStates(list, name, create(false));
    GalleryCase c = make(name, QStringLiteral("checked"), create(true));
    c.differs = {mark(QStringLiteral("normal"), QStringLiteral("radio dot"), radioIndicator)};
    list << c;
    list << disabledCase(name, create(false));
    list << disabledCase(name, create(true), QSize(), QStringLiteral("disabled checked"),
            differs(QStringLiteral("disabled"), QStringLiteral("radio dot when disabled"), radioIndicator));
}

void addPushButtons(QList<GalleryCase> &list)
{
    const QString name = QStringLiteral("QPushButton");
    auto create = [](bool checked) {
        return [checked]() -> QWidget * {
            auto *b = new QPushButton(QStringLiteral("Push button"));
            // Has to come before setChecked, which does nothing on a button that is not checkable.
            // The unchecked variant is checkable too, so normal and checked differ in one
            // property.
            b->setCheckable(true);
            b->setChecked(checked);
            return b;
        };
    };
    list << make(name, QStringLiteral("normal"), create(false));
    addPointerStates(list, name, create(false));
    GalleryCase c = make(name, QStringLiteral("checked"), create(true));
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("checked"))};
    list << c;
    list << disabledCase(name, create(false));
}

// -- inputs -------------------------------------------------------------------------------------------------

void addInputs(QList<GalleryCase> &list)
{
    {
        const QString name = QStringLiteral("QLineEdit");
        auto create = []() -> QWidget * {
            auto *e = new QLineEdit(QStringLiteral("Line edit text"));
            // Puts the cursor at the start, so a narrow field shows the beginning of the text and
            // not its end.
            e->setCursorPosition(0);
            return e;
        };
        list << make(name, QStringLiteral("normal"), create);
        list << make(name, QStringLiteral("selected"), create, [](QWidget *w) {
            // Focus comes first and the selection after it, so that nothing the focus change does
            // to the selection can replace the one shown here.
            giveKeyboardFocus(w);
            static_cast<QLineEdit *>(w)->selectAll();
        });
        list << disabledCase(name, create);
    }
    {
        const QString name = QStringLiteral("QComboBox");
        auto create = []() -> QWidget * {
            auto *c = new GComboBox;
            c->addItems({QStringLiteral("Combo item one"), QStringLiteral("Combo item two"), QStringLiteral("Combo item three")});
            return c;
        };
        GalleryCase c = make(name, QStringLiteral("normal"), create);
        c.ink = {readMark(QStringLiteral("arrow"),
                subControl<GComboBox, QStyleOptionComboBox>(QStyle::CC_ComboBox, QStyle::SC_ComboBoxArrow))};
        list << c;
        c = make(name, QStringLiteral("hover"), create, [](QWidget *w) { hover(w); });
        c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hover"))};
        list << c;
        list << disabledCase(name, create);
        c = make(name, QStringLiteral("open"), create, [](QWidget *w) {
            auto *combo = static_cast<QComboBox *>(w);
            // Moves the current row to the second of three entries, so the open list shows a
            // highlighted row with a plain one on each side.
            combo->setCurrentIndex(1);
            combo->showPopup();
            // Lets the events of the opening popup run before the case's target function looks for
            // a visible window.
            QCoreApplication::processEvents();
        });
        // The picture is taken of the popup, which is a window of its own, and not of the combo
        // box. The function returns null when the list did not open, including the case that the
        // view still sits in the combo box's own window, so a closed list is not mistaken for an
        // open one.
        c.target = [](QWidget *w) -> QWidget * {
            QWidget *popup = static_cast<QComboBox *>(w)->view()->window();
            return popup && popup->isVisible() && popup != w->window() ? popup : nullptr;
        };
        list << c;
    }
    {
        const QString name = QStringLiteral("QSpinBox");
        auto create = []() -> QWidget * {
            auto *s = new GSpinBox;
            s->setRange(0, 999);
            // A value inside the range keeps both steps possible. At 0 the down arrow would be
            // drawn disabled and at 999 the up arrow, and neither is held to the contrast of a
            // usable mark.
            s->setValue(42);
            return s;
        };
        GalleryCase c = make(name, QStringLiteral("normal"), create);
        c.ink = {readMark(QStringLiteral("up arrow"),
                         subControl<GSpinBox, QStyleOptionSpinBox>(QStyle::CC_SpinBox, QStyle::SC_SpinBoxUp)),
                readMark(QStringLiteral("down arrow"),
                        subControl<GSpinBox, QStyleOptionSpinBox>(QStyle::CC_SpinBox, QStyle::SC_SpinBoxDown))};
        list << c;
        list << disabledCase(name, create);
    }
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const QString name = o == Qt::Horizontal ? QStringLiteral("QSlider") : QStringLiteral("QSlider vertical");
        auto create = [o]() -> QWidget * {
            auto *s = new GSlider(o);
            s->setRange(0, 100);
            s->setValue(40);
            return s;
        };
        GalleryCase c = make(name, QStringLiteral("normal"), create);
        // Only the length is fixed, 160 across or 120 down; the other side is passed as 0. The
        // moved and disabled cases repeat these numbers so that their pictures match this one in
        // layout.
        c.size = o == Qt::Horizontal ? QSize(160, 0) : QSize(0, 120);
        c.ink = {GalleryInk{QStringLiteral("groove"),
                         subControl<GSlider, QStyleOptionSlider>(QStyle::CC_Slider, QStyle::SC_SliderGroove)},
                GalleryInk{QStringLiteral("handle"),
                        subControl<GSlider, QStyleOptionSlider>(QStyle::CC_Slider, QStyle::SC_SliderHandle)}};
        list << c;
        // The handle shows where it is: moved, its place looks different.
        c = make(name, QStringLiteral("moved"), create, [](QWidget *w) { static_cast<QSlider *>(w)->setValue(90); });
        c.size = o == Qt::Horizontal ? QSize(160, 0) : QSize(0, 120);
        // The handle goes from 40 to 90, about half the groove, far enough that its old and new
        // places do not overlap. A handle that looks like its groove would leave the place
        // unchanged and so show no difference.
        c.differs = {differs(QStringLiteral("normal"), QStringLiteral("handle"),
                subControl<GSlider, QStyleOptionSlider>(QStyle::CC_Slider, QStyle::SC_SliderHandle))};
        list << c;
        list << disabledCase(name, create, o == Qt::Horizontal ? QSize(160, 0) : QSize(0, 120));
        if (o == Qt::Horizontal) {
            // The whole int range, marked every unit: the marks stay few, the handle reaches the end.
            c = make(name, QStringLiteral("whole int range"), []() -> QWidget * {
                auto *s = new GSlider(Qt::Horizontal);
                // The range spans 4294967295 steps, more than an int can hold. A style that
                // subtracts the ends in int gets a wrong handle position, and one that draws a
                // mark for each step at interval 1 would not finish in useful time.
                s->setRange(INT_MIN, INT_MAX);
                s->setTickPosition(QSlider::TicksBothSides);
                s->setTickInterval(1);
                // One step below the end, so the handle belongs at the far right to within a
                // pixel. The normal case has it at 40 of 100, which makes a position lost to
                // overflow visible.
                s->setValue(INT_MAX - 1);
                return s;
            });
            c.size = QSize(160, 0);
            c.differs = {differs(QStringLiteral("normal"), QStringLiteral("handle"),
                    subControl<GSlider, QStyleOptionSlider>(QStyle::CC_Slider, QStyle::SC_SliderHandle))};
            list << c;
        }
    }
    {
        const QString name = QStringLiteral("QProgressBar");
        auto create = [](int value) {
            return [value]() -> QWidget * {
                auto *p = new QProgressBar;
                p->setRange(0, 100);
                // A new QProgressBar has a value below its minimum and then shows no text. Setting
                // 0 explicitly makes the empty bar show its percentage like the filled ones.
                p->setValue(value);
                p->setTextVisible(true);
                return p;
            };
        };
        GalleryCase c = make(name, QStringLiteral("empty"), create(0));
        c.size = QSize(200, 0);
        list << c;
        c = make(name, QStringLiteral("normal"), create(60));
        c.size = QSize(200, 0);
        c.differs = {differs(QStringLiteral("empty"), QStringLiteral("filled part"), [](QWidget *w) {
            QStyleOptionProgressBar opt;
            // QProgressBar has no helper struct here, so the option gets only the general parts
            // such as rectangle, state and direction. The progress values keep their defaults; the
            // contents rectangle is all that is asked for.
            opt.initFrom(w);
            const QRect contents = w->style()->subElementRect(QStyle::SE_ProgressBarContents, &opt, w);
            // Only the left half is compared. At 60 percent of a bar 200 wide the fill ends near
            // 120 and the half ends near 100, so the compared area lies wholly inside the fill and
            // must differ from the empty bar throughout.
            return QRect(contents.left(), contents.top(), contents.width() / 2, contents.height());
        })};
        list << c;
        // Half of the whole int range: the range's width overflows an int.
        c = make(name, QStringLiteral("whole int range"), []() -> QWidget * {
            auto *p = new QProgressBar;
            p->setRange(INT_MIN, INT_MAX);
            // Zero lies 2147483648 steps above INT_MIN in a range of 4294967295, which is half.
            // Computed in int, both numbers overflow and the fill would come out empty or at a
            // wrong length.
            p->setValue(0);
            p->setTextVisible(true);
            return p;
        });
        c.size = QSize(200, 0);
        c.differs = {differs(QStringLiteral("empty"), QStringLiteral("filled part"), [](QWidget *w) {
            QStyleOptionProgressBar opt;
            opt.initFrom(w);
            const QRect contents = w->style()->subElementRect(QStyle::SE_ProgressBarContents, &opt, w);
            // A third, because the fill ends at the middle: of a bar 200 wide about 66 are
            // compared and about 100 are filled. Half, as in the case above, would end right on
            // the edge of the fill.
            return QRect(contents.left(), contents.top(), contents.width() / 3, contents.height());
        })};
        list << c;
        list << disabledCase(name, create(60), QSize(200, 0));
    }
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const QString name = o == Qt::Horizontal ? QStringLiteral("QScrollBar") : QStringLiteral("QScrollBar vertical");
        const QSize size = o == Qt::Horizontal ? QSize(200, 0) : QSize(0, 160);
        auto create = [o]() -> QWidget * {
            auto *s = new GScrollBar(o);
            s->setRange(0, 100);
            // With the usual sizing the slider takes 25 / (100 + 25), a fifth of the track. Value
            // 30 leaves free track on both sides and keeps both line arrows usable.
            s->setPageStep(25);
            s->setValue(30);
            return s;
        };
        GalleryCase c = make(name, QStringLiteral("normal"), create);
        c.size = size;
        // The line arrows are optional, since a style may draw a scroll bar without line buttons.
        // The groove is required.
        c.ink = {GalleryInk{QStringLiteral("groove"),
                         subControl<GScrollBar, QStyleOptionSlider>(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarGroove)},
                readMark(QStringLiteral("line up arrow"),
                        subControl<GScrollBar, QStyleOptionSlider>(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSubLine), true),
                readMark(QStringLiteral("line down arrow"),
                        subControl<GScrollBar, QStyleOptionSlider>(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddLine), true)};
        list << c;
        // The slider stands out from its track: moved, its place looks different.
        c = make(name, QStringLiteral("moved"), create, [](QWidget *w) { static_cast<QScrollBar *>(w)->setValue(100); });
        c.size = size;
        c.differs = {differs(QStringLiteral("normal"), QStringLiteral("slider"),
                subControl<GScrollBar, QStyleOptionSlider>(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider))};
        list << c;
        c = make(name, QStringLiteral("hover"), create, [](QWidget *w) {
            QStyleOptionSlider opt;
            static_cast<GScrollBar *>(w)->initStyleOption(&opt);
            // Aims at the slider, not at the middle of the bar, which at value 30 lies on free
            // track. The rectangle is computed here because it is known only once the bar has its
            // size.
            hover(w, w->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, w).center());
        });
        c.size = size;
        c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hovered slider"))};
        list << c;
        list << disabledCase(name, create, size);
    }
}

// -- containers and views -----------------------------------------------------------------------------------

void addContainers(QList<GalleryCase> &list)
{
    {
        const QString name = QStringLiteral("QTabWidget");
        auto create = []() -> QWidget * {
            auto *t = new QTabWidget;
            // Asks for a close button on each tab; on which side it sits is up to the style, which
            // is why buttonOf looks at both.
            t->setTabsClosable(true);
            for (const char *title : {"General", "Layout", "Advanced"})
                t->addTab(new QLabel(QStringLiteral("Page ") + QLatin1String(title)), QLatin1String(title));
            return t;
        };
        auto buttonOf = [](QWidget *w, int index) {
            QTabBar *bar = static_cast<QTabWidget *>(w)->tabBar();
            // The button is a child of the tab bar, not of the tab widget. The result is null when
            // the tab has a button on neither side, so both callers have to deal with that.
            QWidget *button = bar->tabButton(index, QTabBar::RightSide);
            return button ? button : bar->tabButton(index, QTabBar::LeftSide);
        };
        auto closeButton = [buttonOf](int index) {
            return [buttonOf, index](QWidget *w) {
                QWidget *button = buttonOf(w, index);
                if (!button)
                    return QRect(0, 0, 1, 1).translated(-10, -10); // missing: reported as no ink
                // The button's own coordinates start at its corner, while the picture shows the
                // whole tab widget, so the corner is mapped up to it.
                return QRect(button->mapTo(w, QPoint()), button->size());
            };
        };
        // The close mark is the button's where the button paints it, else the tab bar's, which
        // some looks draw it with, on the tab: measured against what lies under its drawer.
        auto closeDrawer = [buttonOf](int index) {
            return [buttonOf, index](QWidget *w) -> QWidget * {
                QWidget *button = buttonOf(w, index);
                return paintsItself(button) ? button : static_cast<QTabWidget *>(w)->tabBar();
            };
        };
        auto tabRect = [](int index) {
            return [index](QWidget *w) {
                QTabBar *bar = static_cast<QTabWidget *>(w)->tabBar();
                // QTabBar::tabRect counts from the tab bar's corner. Only the corner is mapped and
                // the size kept, which also holds for tabs on the west side, where the bar sits
                // elsewhere.
                return QRect(bar->mapTo(w, bar->tabRect(index).topLeft()), bar->tabRect(index).size());
            };
        };
        GalleryCase c = make(name, QStringLiteral("normal"), create);
        c.size = QSize(340, 110);
        // Tab 0 is the current one after creation and tab 1 is not. The two are checked apart,
        // because a style may draw their backgrounds differently and a mark that reads on one can
        // fade on the other.
        c.ink = {readMark(QStringLiteral("close button of current tab"), closeButton(0), false, closeDrawer(0)),
                readMark(QStringLiteral("close button of other tab"), closeButton(1), false, closeDrawer(1))};
        list << c;
        // Hovers tab 1, as the current tab may have no hover look of its own. The rectangle is
        // worked out inside the step, once the tabs are laid out.
        c = make(name, QStringLiteral("hover"), create, [tabRect](QWidget *w) { hover(w, tabRect(1)(w).center()); });
        c.size = QSize(340, 110);
        c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hovered tab"), tabRect(1))};
        list << c;
        list << disabledCase(name, create, QSize(340, 110));

        // The same tabs standing on the west side: captions turned, each tab as long as it lies flat.
        const QString west = QStringLiteral("QTabWidget west");
        auto createWest = [create]() -> QWidget * {
            // Reuses the tabs of create and only turns them. The cast holds because create makes a
            // QTabWidget, and the helpers above work unchanged since they ask the tab bar for its
            // geometry.
            auto *t = static_cast<QTabWidget *>(create());
            t->setTabPosition(QTabWidget::West);
            return t;
        };
        c = make(west, QStringLiteral("normal"), createWest);
        // Tall enough for three turned captions one below the other; a short widget would bring in
        // scroll buttons and could hide the second tab.
        c.size = QSize(200, 420);
        c.ink = {readMark(QStringLiteral("close button of current tab"), closeButton(0), false, closeDrawer(0)),
                readMark(QStringLiteral("close button of other tab"), closeButton(1), false, closeDrawer(1))};
        list << c;
        c = make(west, QStringLiteral("hover"), createWest,
                [tabRect](QWidget *w) { hover(w, tabRect(1)(w).center()); });
        c.size = QSize(200, 420);
        c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hovered tab"), tabRect(1))};
        list << c;
    }
    {
        const QString name = QStringLiteral("QGroupBox");
        auto create = [](bool checkable) {
            return [checkable]() -> QWidget * {
                auto *g = new GGroupBox(QStringLiteral("Group box"));
                g->setCheckable(checkable);
                auto *l = new QVBoxLayout(g);
                // Gives the frame some content, so that a title overlapping the inner area would
                // show.
                l->addWidget(new QLabel(QStringLiteral("Label in a group")));
                return g;
            };
        };
        list << make(name, QStringLiteral("normal"), create(false));
        // QGroupBox becomes checked when it is made checkable, so the label inside stays enabled.
        // The box is looked for only here, as a plain group box has none.
        GalleryCase c = make(name, QStringLiteral("checkable"), create(true));
        c.ink = {GalleryInk{QStringLiteral("check box"),
                subControl<GGroupBox, QStyleOptionGroupBox>(QStyle::CC_GroupBox, QStyle::SC_GroupBoxCheckBox)}};
        list << c;
        list << disabledCase(name, create(false));
    }
    {
        const QString name = QStringLiteral("QTableWidget");
        auto create = []() -> QWidget * {
            auto *t = new QTableWidget(3, 3);
            t->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type")});
            for (int r = 0; r < 3; ++r) {
                for (int col = 0; col < 3; ++col)
                    t->setItem(r, col, new QTableWidgetItem(QStringLiteral("Cell %1%2").arg(QChar(u'A' + col)).arg(r + 1)));
            }
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            // The second of three rows, so selected and plain rows can be seen side by side.
            t->selectRow(1);
            return t;
        };
        // Focus is given so that the selection appears in its active colours and the current cell
        // can show its focus mark.
        GalleryCase c = make(name, QStringLiteral("selection"), create, giveKeyboardFocus);
        c.size = QSize(360, 150);
        list << c;
        c = make(name, QStringLiteral("header hover"), create, [](QWidget *w) {
            auto *t = static_cast<QTableWidget *>(w);
            QHeaderView *h = t->horizontalHeader();
            // Section 1 in the coordinates of the header, where a section's position already takes
            // scrolling into account. The header itself is passed to hover, not the table, so the
            // point needs no mapping.
            const QRect section(h->sectionViewportPosition(1), 0, h->sectionSize(1), h->height());
            hover(h, section.center());
        });
        c.size = QSize(360, 150);
        list << c;
    }
    {
        const QString name = QStringLiteral("QTreeWidget");
        auto create = []() -> QWidget * {
            auto *t = new QTreeWidget;
            t->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Value")});
            for (int i = 0; i < 2; ++i) {
                auto *top = new QTreeWidgetItem(t, {QStringLiteral("Folder %1").arg(i + 1), QStringLiteral("%1 items").arg(2)});
                for (int j = 0; j < 2; ++j)
                    new QTreeWidgetItem(top, {QStringLiteral("Child %1.%2").arg(i + 1).arg(j + 1), QStringLiteral("value")});
                // One folder open and one closed, so that both forms of the branch mark appear. An
                // item can be expanded only once it belongs to a tree, which the constructor with
                // t as parent ensures.
                top->setExpanded(i == 0);
            }
            // The second child of the open folder. Inside the closed folder the selected row would
            // not be in view.
            t->setCurrentItem(t->topLevelItem(0)->child(1));
            return t;
        };
        GalleryCase c = make(name, QStringLiteral("selection"), create, giveKeyboardFocus);
        c.size = QSize(300, 150);
        list << c;
    }
    {
        const QString name = QStringLiteral("QListWidget");
        auto create = []() -> QWidget * {
            auto *l = new QListWidget;
            for (const char *t : {"List item one", "List item two", "List item three"})
                l->addItem(QLatin1String(t));
            // The icon is on row 0 and the selection on row 1, so the icon is seen on the plain
            // background.
            l->item(0)->setIcon(galleryIcon());
            l->setCurrentRow(1);
            return l;
        };
        GalleryCase c = make(name, QStringLiteral("selection"), create, giveKeyboardFocus);
        c.size = QSize(220, 110);
        list << c;
    }
}

// -- menus, tool bars, status bar, dock, tool tip -----------------------------------------------------------

QMenu *fillMenu(QMenu *menu, bool marks)
{
    menu->addAction(galleryIcon(), QStringLiteral("New"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    menu->addAction(galleryIcon(), QStringLiteral("Open..."))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    menu->addSection(QStringLiteral("Section"));
    QAction *wrap = menu->addAction(QStringLiteral("Word wrap"));
    wrap->setCheckable(true);
    wrap->setChecked(marks);
    wrap->setObjectName(QStringLiteral("checkAction"));
    // An action in an exclusive group is shown with a radio mark in place of a check mark. Groups
    // are exclusive by default, and one member is enough for this.
    auto *group = new QActionGroup(menu);
    QAction *left = menu->addAction(QStringLiteral("Align left"));
    left->setCheckable(true);
    left->setActionGroup(group);
    left->setChecked(marks);
    left->setObjectName(QStringLiteral("radioAction"));
    QAction *disabled = menu->addAction(QStringLiteral("Disabled item"));
    disabled->setEnabled(false);
    menu->addSeparator();
    if (marks) {
        QMenu *sub = menu->addMenu(QStringLiteral("More"));
        sub->addAction(QStringLiteral("Submenu item"));
        sub->menuAction()->setObjectName(QStringLiteral("subMenu"));
    } else {
        // Carries the same text and object name as the submenu entry in the other branch; without
        // them the arrow would have no counterpart to be compared with.
        menu->addAction(QStringLiteral("More"))->setObjectName(QStringLiteral("subMenu"));
    }
    menu->addAction(QStringLiteral("Exit"));
    return menu;
}

QMenuBar *makeMenuBar(bool marks)
{
    auto *bar = new QMenuBar;
    // On platforms with a global menu bar the entries would otherwise leave the window, and there
    // would be nothing for the style to paint here.
    bar->setNativeMenuBar(false);
    // The order matters: File is action 0, which openFileMenu presses, and Edit is action 1, which
    // the hover case uses. The menu is a child of the bar, so fileMenu can find it by name.
    fillMenu(bar->addMenu(QStringLiteral("File")), marks)->setObjectName(QStringLiteral("fileMenu"));
    bar->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Undo"));
    bar->addMenu(QStringLiteral("View"))->addAction(QStringLiteral("Zoom"));
    return bar;
}

QMenu *fileMenu(QWidget *subject)
{
    return subject->findChild<QMenu *>(QStringLiteral("fileMenu"));
}

// Opens the menu with the mouse as a user does, so the title also gets its pressed look. The bar
// must already be shown, because its window has no window handle before that.
void openFileMenu(QWidget *subject)
{
    auto *bar = static_cast<QMenuBar *>(subject);
    const QRect r = bar->actionGeometry(bar->actions().at(0));
    press(bar, r.center());
    // The release goes to the native window, so the point is mapped from the bar to its window.
    // Without it the button would count as held down during the steps that follow, such as the
    // hover over an item.
    QTest::mouseRelease(bar->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(bar->window(), r.center()));
    QCoreApplication::processEvents();
}

// Serves as the target of the menu cases: the subject is the menu bar, while the picture is of the
// open menu. Null means that the menu did not open.
QWidget *shownMenu(QWidget *subject)
{
    QMenu *menu = fileMenu(subject);
    return menu && menu->isVisible() ? menu : nullptr;
}

// The returned rectangle is in the menu's coordinates, although the function is given the menu
// bar, because the menu is what the target shows. An unknown name gives an empty rectangle. The
// pointer is kept and not copied, so it must be a string literal or live as long.
std::function<QRect(QWidget *)> menuItem(const char *objectName)
{
    return [objectName](QWidget *subject) {
        QMenu *menu = fileMenu(subject);
        for (QAction *a : menu->actions()) {
            if (a->objectName() == QLatin1String(objectName))
                return menu->actionGeometry(a);
        }
        return QRect();
    };
}

void addMenus(QList<GalleryCase> &list)
{
    const QString name = QStringLiteral("QMenuBar");
    GalleryCase c = make(name, QStringLiteral("normal"), [] { return makeMenuBar(true); });
    c.size = QSize(240, 0);
    list << c;
    c = make(name, QStringLiteral("hover"), [] { return makeMenuBar(true); }, [](QWidget *w) {
        auto *bar = static_cast<QMenuBar *>(w);
        // Moves over Edit without a click, so no menu opens and only the title changes.
        hover(bar, bar->actionGeometry(bar->actions().at(1)).center());
    });
    c.size = QSize(240, 0);
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hovered title"),
            [](QWidget *w) { return static_cast<QMenuBar *>(w)->actionGeometry(static_cast<QMenuBar *>(w)->actions().at(1)); })};
    list << c;

    const QString menu = QStringLiteral("QMenu");
    // Listed before the open case, which measures its three marks against this one. The disabled
    // entry is named as incidental because greyed text is not meant to meet the contrast of a
    // usable one.
    c = make(menu, QStringLiteral("open without marks"), [] { return makeMenuBar(false); }, openFileMenu);
    c.size = QSize(240, 0);
    c.target = shownMenu;
    c.incidentalTexts = {QStringLiteral("Disabled item")};
    list << c;
    c = make(menu, QStringLiteral("open"), [] { return makeMenuBar(true); }, openFileMenu);
    c.size = QSize(240, 0);
    c.target = shownMenu;
    c.incidentalTexts = {QStringLiteral("Disabled item")};
    c.differs = {mark(QStringLiteral("open without marks"), QStringLiteral("check mark"), menuItem("checkAction")),
            mark(QStringLiteral("open without marks"), QStringLiteral("radio mark"), menuItem("radioAction")),
            mark(QStringLiteral("open without marks"), QStringLiteral("submenu arrow"), menuItem("subMenu"))};
    list << c;
    c = make(menu, QStringLiteral("hover"), [] { return makeMenuBar(true); }, [](QWidget *w) {
        openFileMenu(w);
        QMenu *m = fileMenu(w);
        // When the menu did not open there is nothing to hover, and shownMenu then returns null
        // for the target.
        if (m && m->isVisible())
            hover(m, m->actionGeometry(m->actions().at(1)).center());
    });
    c.size = QSize(240, 0);
    c.target = shownMenu;
    c.incidentalTexts = {QStringLiteral("Disabled item")};
    // Compared with the open case and not with the menu bar's normal state: both have the same
    // marks, so the hovered row is the only change.
    c.differs = {differs(QStringLiteral("open"), QStringLiteral("hovered item"), [](QWidget *w) {
        QMenu *m = fileMenu(w);
        return m->actionGeometry(m->actions().at(1));
    })};
    list << c;
}

QWidget *makeToolBar(bool checked)
{
    auto *bar = new QToolBar;
    bar->setIconSize(QSize(16, 16));
    // Builds the button by hand instead of letting the tool bar create one from the action,
    // because the menu arrow helper needs a GToolButton and the cases find the buttons by object
    // name. The bar owns the action as its parent and takes over the button in addWidget.
    auto add = [bar](const QString &text, Qt::ToolButtonStyle style, bool checkable, bool isChecked, const char *id) {
        auto *a = new QAction(galleryIcon(), text, bar);
        a->setCheckable(checkable);
        a->setChecked(isChecked);
        auto *b = new GToolButton;
        // Takes text, icon and the checkable and checked state from the action, so these have to
        // be set on the action before.
        b->setDefaultAction(a);
        b->setToolButtonStyle(style);
        // Such a button is drawn flat until it is hovered, pressed or checked, which is the look a
        // tool bar normally has.
        b->setAutoRaise(true);
        b->setObjectName(QLatin1String(id));
        bar->addWidget(b);
        return b;
    };
    add(QStringLiteral("Cut"), Qt::ToolButtonIconOnly, false, false, "iconOnly");
    // Bold is the one button that follows the argument. Pinned further down is checked in both
    // variants, so it cannot cause a difference between normal and checked.
    add(QStringLiteral("Bold"), Qt::ToolButtonTextOnly, true, checked, "textOnly");
    add(QStringLiteral("Paste"), Qt::ToolButtonTextBesideIcon, false, false, "textBeside");
    add(QStringLiteral("Pinned"), Qt::ToolButtonTextBesideIcon, true, true, "checked");
    bar->addSeparator();
    GToolButton *menuButton = add(QStringLiteral("Menu"), Qt::ToolButtonTextBesideIcon, false, false, "menu");
    // The button is the parent because setMenu does not take ownership; without a parent the menu
    // would be left over after the case.
    auto *menu = new QMenu(menuButton);
    menu->addAction(QStringLiteral("Menu item"));
    menuButton->setMenu(menu);
    // Splits the button in two, with the arrow in a part of its own. That gives the style a menu
    // part for the arrow check in addToolBars to ask about.
    menuButton->setPopupMode(QToolButton::MenuButtonPopup);
    return bar;
}

// The rectangle is in the coordinates of the bar, as the picture shows the whole bar. A name that
// is not found gives an empty rectangle. The id is kept as a pointer, so it has to be a literal.
std::function<QRect(QWidget *)> toolButton(const char *id)
{
    return [id](QWidget *bar) {
        QWidget *b = bar->findChild<QWidget *>(QLatin1String(id));
        return b ? QRect(b->mapTo(bar, QPoint()), b->size()) : QRect();
    };
}

void addToolBars(QList<GalleryCase> &list)
{
    const QString name = QStringLiteral("QToolBar");
    GalleryCase c = make(name, QStringLiteral("normal"), [] { return makeToolBar(false); });
    // The buttons draw over the bar's own painting: measured against it.
    auto buttonWidget = [](const char *id) {
        return [id](QWidget *bar) { return bar->findChild<QWidget *>(QLatin1String(id)); };
    };
    // The plain button passes 0 where readMark passes 3.0: its icon has to be there, but the 3:1
    // ratio is kept for the arrow.
    c.ink = {GalleryInk{QStringLiteral("icon-only button"), toolButton("iconOnly"), false, 0, buttonWidget("iconOnly")},
            readMark(QStringLiteral("menu arrow"), [](QWidget *bar) {
                // GToolButton has no meta object of its own, so this search matches any
                // QToolButton with that name. Using it as a GToolButton holds because makeToolBar
                // creates the buttons as that type.
                auto *b = bar->findChild<GToolButton *>(QStringLiteral("menu"));
                QStyleOptionToolButton opt;
                b->initStyleOption(&opt);
                const QRect r = b->style()->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButtonMenu, b);
                // The part is given relative to the button, so it is moved by the button's place
                // in the bar.
                return r.translated(b->mapTo(bar, QPoint()));
            }, false, buttonWidget("menu"))};
    list << c;
    c = make(name, QStringLiteral("hover"), [] { return makeToolBar(false); },
            [](QWidget *w) { hover(w, toolButton("iconOnly")(w).center()); });
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hovered button"), toolButton("iconOnly"))};
    list << c;
    c = make(name, QStringLiteral("pressed"), [] { return makeToolBar(false); },
            [](QWidget *w) { press(w, toolButton("iconOnly")(w).center()); });
    // A pressed button also has the pointer over it. The second comparison makes sure that the
    // press is visible in itself and is not just the hover look.
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("pressed button"), toolButton("iconOnly")),
            differs(QStringLiteral("hover"), QStringLiteral("pressed unlike hovered"), toolButton("iconOnly"))};
    list << c;
    c = make(name, QStringLiteral("checked"), [] { return makeToolBar(true); });
    c.differs = {differs(QStringLiteral("normal"), QStringLiteral("checked button"), toolButton("textOnly"))};
    list << c;
    list << disabledCase(name, [] { return makeToolBar(false); });
}

void addWindowParts(QList<GalleryCase> &list)
{
    {
        GalleryCase c = make(QStringLiteral("QStatusBar"), QStringLiteral("normal"), []() -> QWidget * {
            auto *s = new QStatusBar;
            s->addWidget(new QLabel(QStringLiteral("Status label")));
            s->addPermanentWidget(new QLabel(QStringLiteral("Line 1, Col 1")));
            return s;
        });
        c.size = QSize(360, 0);
        list << c;
        c = make(QStringLiteral("QStatusBar"), QStringLiteral("message"), []() -> QWidget * {
            auto *s = new QStatusBar;
            // A temporary message hides the widgets added with addWidget, so messages and labels
            // need a case each. Without a timeout the message stays until it is cleared and cannot
            // vanish before the picture is taken.
            s->showMessage(QStringLiteral("Status message"));
            return s;
        });
        c.size = QSize(360, 0);
        list << c;
    }
    {
        GalleryCase c = make(QStringLiteral("QDockWidget"), QStringLiteral("normal"), []() -> QWidget * {
            auto *window = new QMainWindow;
            window->setCentralWidget(new QLabel(QStringLiteral("Central widget")));
            auto *dock = new QDockWidget(QStringLiteral("Dock panel"), window);
            auto *area = new QScrollArea;
            auto *content = new QWidget;
            // Larger than the 380 by 220 window on both sides, so the area inside the dock has to
            // show its scroll bars.
            content->setMinimumSize(400, 400);
            auto *l = new QVBoxLayout(content);
            l->addWidget(new QLabel(QStringLiteral("Scrolled content")));
            // Called after the content has its layout; QScrollArea needs the layout in place
            // before it takes the widget, or the content may stay invisible.
            area->setWidget(content);
            dock->setWidget(area);
            window->addDockWidget(Qt::LeftDockWidgetArea, dock);
            return window;
        });
        c.size = QSize(380, 220);
        auto scrollPart = [](Qt::Orientation o, QStyle::SubControl sc) {
            return [o, sc](QWidget *w) {
                // The scroll area may hold bars that are not shown, so hidden ones are skipped and
                // the first visible one of the wanted direction is used. Its part is moved into
                // the coordinates of the window.
                for (QScrollBar *s : w->findChildren<QScrollBar *>()) {
                    if (s->orientation() != o || !s->isVisible())
                        continue;
                    QStyleOptionSlider opt;
                    static_cast<GScrollBar *>(s)->initStyleOption(&opt);
                    return s->style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, s).translated(s->mapTo(w, QPoint()));
                }
                // Lies wholly outside the widget, so a missing bar gives a place where nothing can
                // be found, as with the missing close button of a tab.
                return QRect(-10, -10, 1, 1);
            };
        };
        // The scroll bar draws over the dock's and the area's painting: measured against it.
        auto scrollBar = [](QWidget *w) -> QWidget * {
            for (QScrollBar *s : w->findChildren<QScrollBar *>())
                if (s->orientation() == Qt::Vertical && s->isVisible())
                    return s;
            return nullptr;
        };
        c.ink = {GalleryInk{QStringLiteral("scroll bar slider"), scrollPart(Qt::Vertical, QStyle::SC_ScrollBarSlider), false, 0,
                         scrollBar},
                GalleryInk{QStringLiteral("scroll bar track"), [scrollPart](QWidget *w) {
                    // The track below the slider.
                    const QRect groove = scrollPart(Qt::Vertical, QStyle::SC_ScrollBarGroove)(w);
                    const QRect slider = scrollPart(Qt::Vertical, QStyle::SC_ScrollBarSlider)(w);
                    // The content is not scrolled, so the slider is at the top and free track lies
                    // under it. One pixel is left out at each end: with a slider ending at 90 and
                    // a groove ending at 199, the area runs from 92 for 107 pixels, to 198. This
                    // keeps the slider's edge out of the measurement.
                    return QRect(groove.left(), slider.bottom() + 2, groove.width(), groove.bottom() - slider.bottom() - 2);
                }, false, 0, scrollBar}};
        list << c;
    }
    {
        GalleryCase c = make(QStringLiteral("QToolTip"), QStringLiteral("shown"),
                []() -> QWidget * { return new QLabel(QStringLiteral("Hover for a tip")); },
                [](QWidget *w) {
                    // showText expects a point on the screen, so the middle of the label is mapped
                    // to global coordinates.
                    QToolTip::showText(w->mapToGlobal(w->rect().center()), QStringLiteral("Tool tip text"), w);
                    QCoreApplication::processEvents();
                });
        c.target = [](QWidget *) -> QWidget * {
            // The tip is a top-level window of Qt's private class QTipLabel, so it can be
            // recognised only by its class name. The subject is not needed for the search.
            for (QWidget *t : QApplication::topLevelWidgets()) {
                if (t->inherits("QTipLabel") && t->isVisible())
                    return t;
            }
            return nullptr;
        };
        list << c;
    }
    {
        list << make(QStringLiteral("QLabel"), QStringLiteral("normal"),
                []() -> QWidget * { return new QLabel(QStringLiteral("Plain label text")); });
    }
}

// Widgets an application builds its own windows of, beyond the common controls: each text must read,
// each mark a user has to read must stand out.
void addFurtherWidgets(QList<GalleryCase> &list)
{
    {
        auto create = []() -> QWidget * {
            auto *box = new QToolBox;
            box->addItem(new QLabel(QStringLiteral("First page content")), QStringLiteral("First page"));
            // The first page is open, so of this one only the title is seen; the picture has both
            // an open and a closed title.
            box->addItem(new QLabel(QStringLiteral("Second page content")), QStringLiteral("Second page"));
            return box;
        };
        GalleryCase c = make(QStringLiteral("QToolBox"), QStringLiteral("normal"), create);
        c.size = QSize(260, 200);
        list << c;
    }
    {
        const QString name = QStringLiteral("QCommandLinkButton");
        auto create = []() -> QWidget * {
            return new QCommandLinkButton(QStringLiteral("Command link"), QStringLiteral("What the command does"));
        };
        list << make(name, QStringLiteral("normal"), create);
        GalleryCase c = make(name, QStringLiteral("hover"), create, [](QWidget *w) { hover(w); });
        c.differs = {differs(QStringLiteral("normal"), QStringLiteral("hover"))};
        list << c;
        list << disabledCase(name, create);
    }
    {
        auto create = []() -> QWidget * {
            auto *view = new QColumnView;
            // The view does not take ownership in setModel, so the model is made its child to be
            // deleted with it.
            auto *model = new QStandardItemModel(view);
            auto *folder = new QStandardItem(QStringLiteral("Folder"));
            folder->appendRow(new QStandardItem(QStringLiteral("Child item")));
            model->appendRow(folder);
            model->appendRow(new QStandardItem(QStringLiteral("Leaf item")));
            auto *other = new QStandardItem(QStringLiteral("Other folder"));
            other->appendRow(new QStandardItem(QStringLiteral("Inner")));
            model->appendRow(other);
            view->setModel(model);
            // Selecting the first folder opens a second column with its child. The other folder in
            // row 2 stays unselected, and its arrow is the one that is checked.
            view->setCurrentIndex(model->index(0, 0));
            return view;
        };
        // The arrow of a folder that is not the current one, at its row's end in the first column.
        auto arrow = [](QWidget *w) {
            auto *view = static_cast<QColumnView *>(w);
            const QModelIndex other = view->model()->index(2, 0);
            for (QAbstractItemView *column : view->findChildren<QAbstractItemView *>()) {
                // The first column is the one whose root is the invalid index; a column that shows
                // the children of a folder has that folder as its root.
                if (column->rootIndex() != QModelIndex() || !column->isVisible())
                    continue;
                const QRect item = column->visualRect(other);
                if (item.isEmpty())
                    break;
                const int side = qMax(8, item.height());
                // A square at the right end of the row: for a row 20 high that ends at x 99 it
                // covers 80 to 99. The + 1 is needed because right() is the last pixel inside. The
                // row is in viewport coordinates, hence the mapping from the viewport.
                return QRect(item.right() - side + 1, item.top(), side, item.height())
                        .translated(column->viewport()->mapTo(w, QPoint()));
            }
            return QRect();
        };
        GalleryCase c = make(QStringLiteral("QColumnView"), QStringLiteral("selection"), create, giveKeyboardFocus);
        c.size = QSize(420, 150);
        c.ink = {readMark(QStringLiteral("folder arrow"), arrow)};
        list << c;
    }
    {
        auto create = []() -> QWidget * {
            auto *calendar = new QCalendarWidget;
            // A fixed selection and page keep the picture the same on whatever day the test runs.
            calendar->setSelectedDate(QDate(2026, 12, 29));
            calendar->setCurrentPage(2026, 12);
            return calendar;
        };
        GalleryCase c = make(QStringLiteral("QCalendarWidget"), QStringLiteral("normal"), create);
        c.size = QSize(360, 260);
        // Days of the months before and after, shown greyed as inactive (their numbers are also this month's).
        c.incidentalTexts = {QStringLiteral("30")};
        // The grid has six weeks of seven days. With weeks starting on Monday this page shows the
        // 30th of the month before, 31 days of its own and 1 to 10 of the next, 42 in all.
        for (int day = 1; day <= 10; ++day)
            c.incidentalTexts << QString::number(day);
        const auto navigation = [](const char *name) {
            return [name](QWidget *w) {
                const QWidget *button = w->findChild<QWidget *>(QLatin1String(name));
                return button && button->isVisible() ? QRect(button->mapTo(w, QPoint()), button->size()) : QRect();
            };
        };
        // The two names are the object names that QCalendarWidget gives its own navigation
        // buttons. A button that is missing or hidden gives an empty rectangle.
        c.ink = {readMark(QStringLiteral("previous month arrow"), navigation("qt_calendar_prevmonth")),
                readMark(QStringLiteral("next month arrow"), navigation("qt_calendar_nextmonth"))};
        list << c;
    }
    {
        auto create = []() -> QWidget * {
            auto *area = new QMdiArea;
            QMdiSubWindow *window = area->addSubWindow(new QLabel(QStringLiteral("Document content")));
            window->setWindowTitle(QStringLiteral("Document title"));
            // Ends at 270 by 130, inside the 320 by 180 area, so the whole frame and title bar are
            // in view with some of the area's background around them.
            window->setGeometry(10, 10, 260, 120);
            window->show();
            return area;
        };
        GalleryCase c = make(QStringLiteral("QMdiArea"), QStringLiteral("normal"), create);
        c.size = QSize(320, 180);
        list << c;
    }
}

} // namespace

// Each call builds new records but no widget; that happens when a case's create function is run.
// The groups do not depend on each other's order, while the order inside a group matters for the
// differences.
QList<GalleryCase> standardGalleryCases()
{
    QList<GalleryCase> list;
    addPushButtons(list);
    addCheckBoxes(list);
    addRadioButtons(list);
    addInputs(list);
    addContainers(list);
    addMenus(list);
    addToolBars(list);
    addWindowParts(list);
    addFurtherWidgets(list);
    return list;
}

} // namespace TestSupport
VORLIN_END_NAMESPACE
