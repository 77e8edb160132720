/*
 * Implements the grid widget, a scroll area whose viewport holds one root view that does the real
 * work. Events, scrolling and changes of palette, font or style are passed on to that viewport,
 * view or layout, and hit testing turns the primitive under a point into a row and column. The
 * theme manager, the style template table and the translation flag are shared by the grids of the
 * process. Style-sheet properties are generated by a macro and kept in numbered slots.
 */
#include "GridBase.h"
#include "GridBase_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScroller>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QTableView>

#include <VorlinBase/CommonStyle.h>
#include <VorlinBase/DPIHelper.h>
#include <VorlinGrid/GraphicPrimitive.h>

#include "GridColumnBase.h"
#include "GridThemeManager.h"
#include "GridViewBase.h"
#include "GridViewOptions.h"
#include "GridViewPrimitiveBase.h"
#include "GridViewport.h"

// Q_INIT_RESOURCE can't be used inside a namespace, so this stays a global function above
// VORLIN_BEGIN_NAMESPACE. In a static build the linker may drop the resource's own initializer,
// and the grid's resources would then be missing.
static void vln_initGridResources()
{
    Q_INIT_RESOURCE(grid);
}

VORLIN_BEGIN_NAMESPACE

namespace {

// Made on demand by themeManager() and deleted with the last registered grid, so don't keep the
// pointer beyond the life of a grid.
GridThemeManager *sharedThemeManager = nullptr;
// Once true, further loadTranslation() calls succeed at once, whatever name they pass.
bool translationInstalled = false;
// Turns null when the table is deleted, so styleTemplateWidget() never sees a dangling pointer.
QPointer<QTableView> sharedTemplate;

// Has to equal the context used in the translation files; otherwise translate() gives back the
// source text.
const char *const translationContext = "Vorlin::GridBase";

} // namespace

const char *getGridVersion()
{
    return "10.0.0";
}

GridBase::GridBase(QWidget *parent) : AbstractScrollArea(parent), vln_d_ptr(new GridBasePrivate)
{
    VORLIN_D(GridBase);
    vln_initGridResources();
    d->viewport = new GridViewport(this);
    // The scroll area takes ownership of the viewport here, so the destructor doesn't delete it.
    setViewport(d->viewport);
    CommonStyle::ensureStyle();
    setFocusPolicy(Qt::StrongFocus);
    // With auto-fill off, Qt doesn't paint the Base brush behind the content first. The background
    // role still says which brush is meant when one is asked for.
    d->viewport->setAutoFillBackground(false);
    d->viewport->setBackgroundRole(QPalette::Base);
    setAutoFillBackground(false);
    setBackgroundRole(QPalette::Base);
    // Paired with removeGrid() in the destructor; this registration keeps the shared manager
    // alive.
    themeManager()->addGrid(this);
}

GridBase::~GridBase()
{
    VORLIN_D(GridBase);
    // The gesture is tied to the viewport, so it is released while the viewport still exists.
    if (d->viewport)
        QScroller::ungrabGesture(d->viewport);
    // The view goes before the theme manager and the private data, because setRootView() and the
    // view's teardown may still need them.
    setRootView(nullptr);
    GridThemeManager *theme = themeManager();
    theme->removeGrid(this);
    // With grids A and B, destroying A leaves the manager in place and destroying B deletes it. A
    // grid made later gets a new one through themeManager().
    if (!theme->hasGrid()) {
        delete sharedThemeManager;
        sharedThemeManager = nullptr;
    }
    delete d;
}

GridViewBase *GridBase::rootView() const
{
    // The viewport is the one holder of the view, so there is no second pointer to keep in step.
    const GridViewport *viewport = vln_d_func()->viewport;
    return viewport ? viewport->view() : nullptr;
}

GridViewport *GridBase::viewportControl() const
{
    return vln_d_func()->viewport;
}

// Hands the view over to the grid. The former view is detached and destroyed, so pointers to it
// are dead afterwards, and null just clears the grid. A view made for another grid is refused with
// a warning, and the current one stays.
void GridBase::setRootView(GridViewBase *view)
{
    VORLIN_D(GridBase);
    GridViewBase *old = rootView();
    // Installing the current view again must not destroy it.
    if (view == old)
        return;
    if (view && view->grid() != this) {
        qWarning("GridBase::setRootView: the view belongs to another grid");
        return;
    }
    if (old) {
        // Detach first, so that the viewport never paints or hit-tests a view being torn down.
        d->viewport->setView(nullptr);
        GridViewBase::destroyView(old);
    }
    if (!d->viewport)
        return;
    d->viewport->setView(view);
    if (!view)
        return;
    if (view->options())
        view->options()->setScrollBars(ScrollBarsRootView);
    // A widget that was polished before this view arrived goes through it again, so that style
    // settings are applied with the view in place. One not polished yet is left alone, since Qt
    // does that before it is first shown.
    if (testAttribute(Qt::WA_WState_Polished)) {
        style()->unpolish(this);
        style()->polish(this);
    }
    // Comes last, so the view refreshes its options with the viewport, scroll bar mode and style
    // already settled.
    view->updateOptions(GridViewOptionsAbstract::AllChanged);
}

GridModelController *GridBase::createController(GridViewInterface *view) const
{
    // Each call makes a new controller, and the grid keeps no pointer to it.
    return new GridModelController(view);
}

GridThemeManager *GridBase::themeManager()
{
    // There is no lock, so this belongs to the GUI thread, like other widget code.
    if (!sharedThemeManager)
        sharedThemeManager = new GridThemeManager;
    return sharedThemeManager;
}

GridStyleSheetInfo *GridBase::styleSheetInfo() const
{
    // Points into the private data: it is valid as long as the grid, and writable even through a
    // const grid.
    return &vln_d_func()->styleSheet;
}

// Picks the widget that styles see when cells are drawn. Under a style sheet it is the grid
// itself, so that its rules match; otherwise it is a hidden table shared by the grids. That table
// is set up again for each caller, so use the result at once and don't store it.
QWidget *GridBase::styleTemplateWidget(QAbstractItemView::SelectionBehavior behavior)
{
    // Asked for every cell painted: the class of the last style seen is kept.
    thread_local const QMetaObject *lastStyleClass = nullptr;
    thread_local bool lastSheet = false;
    const QMetaObject *styleClass = style()->metaObject();
    if (styleClass != lastStyleClass) {
        // QStyleSheetStyle is private to Qt and can't be the target of a cast, so its name is
        // compared. The string comparison runs only when the style's class differs from the last
        // one seen.
        lastSheet = qstrcmp(styleClass->className(), "QStyleSheetStyle") == 0;
        lastStyleClass = styleClass;
    }
    if (lastSheet)
        return this;
    if (!sharedTemplate) {
        sharedTemplate = new QTableView;
        sharedTemplate->hide();
        // Lives until the program ends; the application object takes it down with itself.
        QObject::connect(qApp, &QObject::destroyed, sharedTemplate.data(), &QObject::deleteLater);
    }
    // Setters run only on a real difference, because they cause work in the table and this code is
    // reached for each cell.
    if (sharedTemplate->selectionBehavior() != behavior)
        sharedTemplate->setSelectionBehavior(behavior);
    GridViewBase *view = rootView();
    const bool alternate = view && view->options() && view->options()->alternatingRowColors();
    if (sharedTemplate->alternatingRowColors() != alternate)
        sharedTemplate->setAlternatingRowColors(alternate);
    return sharedTemplate;
}

namespace {

// The primitive's id gives the kind of hit. For the rows part, and only when pos is given, the
// layout is asked for the row and column at that point, which may also refine the kind. A null
// primitive gives NoHit with an empty rectangle.
GridHitInfo hitInfoOf(
        GridViewBase *view, const GraphicPrimitive *primitive, const QRect &rect, const QPoint *pos = nullptr)
{
    if (!primitive)
        return GridHitInfo(GridHitInfo::NoHit, view, QRect(), -1, -1);
    const int id = primitive->id();
    int column = -1;
    int row = -1;
    GridViewPrimitiveBase *root = view ? view->layout() : nullptr;
    if (id == GridHitInfo::ColumnHeader || id == GridHitInfo::ColumnFilterButton || id == GridHitInfo::BandHeader)
        column = 0;
    const bool rowsPart = id == GridHitInfo::RowsArea || id == GridHitInfo::Cell || id == GridHitInfo::DataRow
            || id == GridHitInfo::PreviewRow || id == GridHitInfo::GroupRow || id == GridHitInfo::CellButton;
    if (root && pos && rowsPart && root->rowsPrimitive()) {
        // Rows and cells are pooled: the row and column come from the last rows layout pass.
        row = root->rowAt(root->rowsPrimitive()->mapFromSite(*pos), &column);
        if (row >= 0) {
            const GridRow r = view->getRow(row);
            // A group row is reported without a column. If this test came after the next one, a
            // rows-area hit on group row 5 over column 1 would be reported as cell (5, 1).
            if (r.isValid() && r.type() == GridRow::GroupRow)
                return GridHitInfo(GridHitInfo::GroupRow, view, rect, row, -1);
            // The column decides between the two kinds: row 3 with column 2 becomes a Cell, row 3
            // with column -1 a DataRow. Other ids, such as CellButton, keep their kind and get the
            // row and column from the final return.
            if (id == GridHitInfo::RowsArea || id == GridHitInfo::DataRow)
                return GridHitInfo(column >= 0 ? GridHitInfo::Cell : GridHitInfo::DataRow, view, rect, row, column);
        }
    }
    return GridHitInfo(GridHitInfo::Info(id), view, rect, row, column);
}

// The origin is mapped to viewport coordinates while the size is taken unchanged. The primitive
// must not be null.
QRect viewportRect(const GraphicPrimitive *primitive)
{
    return QRect(primitive->mapToSite(QPoint(0, 0)), primitive->rect().size());
}

// Walks the tree depth first and lists a parent before its children, so outer hits come before
// inner ones. A primitive without a hit is left out, but its children are still visited; an
// invisible child is skipped with its whole subtree. No point is passed on, so rows and cells
// aren't resolved to numbers here.
void collectHits(GridViewBase *view, const GraphicPrimitive *primitive, QList<GridHitInfo> &out)
{
    const GridHitInfo info = hitInfoOf(view, primitive, viewportRect(primitive));
    if (info.info() != GridHitInfo::NoHit)
        out.append(info);
    for (const GraphicPrimitive *child : primitive->childrenGP()) {
        if (child->visibility())
            collectHits(view, child, out);
    }
}

} // namespace

GridHitInfo GridBase::hitInfo(const QPoint &pos)
{
    VORLIN_D(GridBase);
    GraphicPrimitive *primitive = d->viewport ? d->viewport->hitTest(pos) : nullptr;
    // The view is passed even on a miss, so a NoHit result still names it.
    return hitInfoOf(rootView(), primitive, primitive ? viewportRect(primitive) : QRect(), &pos);
}

// Empty when there is no viewport or no root primitive.
QList<GridHitInfo> GridBase::hitInfoAll() const
{
    QList<GridHitInfo> result;
    const GridViewport *viewport = vln_d_func()->viewport;
    const GraphicPrimitive *root = viewport ? viewport->rootPrimitive() : nullptr;
    if (root)
        collectHits(rootView(), root, result);
    return result;
}

double GridBase::scaleFactor() const
{
    GridViewBase *view = rootView();
    if (!view || !view->options())
        return AbstractScrollArea::scaleFactor();
    // With zoom disabled the result is 1.0, even if the options hold another factor.
    return view->options()->zoomEnabled() ? view->options()->zoomFactor() : 1.0;
}

bool GridBase::setScaleFactor(double factor)
{
    GridViewBase *view = rootView();
    if (!view || !view->options())
        return AbstractScrollArea::setScaleFactor(factor);
    const double before = scaleFactor();
    view->options()->setZoomFactor(factor);
    const double after = scaleFactor();
    // Tells whether the effective factor changed, not whether the value was accepted. While zoom
    // stays disabled, both readings are 1.0 and the result is false.
    return !(before == after);
}

QSize GridBase::sizeHint() const
{
    GridViewBase *view = rootView();
    if (view && view->layout())
        return view->layout()->sizeHint();
    // Stands in until a view with a layout can give its own size.
    return vln_DPIScaled(QSize(200, 200), this);
}

// Installs at most one translator for the whole process. A given name loads that translation, and
// an empty one tries the user's interface languages in order of preference. False means nothing
// was installed, so the call can be repeated with another name.
bool GridBase::loadTranslation(const QString &name)
{
    if (translationInstalled)
        return true;
    const QString folder = QStringLiteral(":/translations/grid");
    // Belongs to the application object, so it outlives the grids that show its texts.
    QTranslator *translator = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    if (!name.isEmpty()) {
        loaded = translator->load(name, folder);
    } else {
        const QStringList languages = QLocale().uiLanguages();
        for (const QString &language : languages) {
            // The first language that loads wins. With German before English and only an English
            // file present, the first attempt fails and the second ends the loop. Qt also tries
            // shorter forms of a locale name, so de_AT can be served by a file for de.
            if (translator->load(QLocale(language), QString(), QString(), folder)) {
                loaded = true;
                break;
            }
        }
    }
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    translationInstalled = true;
    return true;
}

QString GridBase::tr_compatible(const char *text, const char *disambiguation)
{
    // The context is fixed, so the lookup doesn't depend on the calling class; -1 means that no
    // plural form is chosen.
    return QCoreApplication::translate(translationContext, text, disambiguation, -1);
}

bool GridBase::event(QEvent *event)
{
    VORLIN_D(GridBase);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::InputMethodQuery:
        // The cast is needed because event() is public in QObject but protected in QWidget; the
        // call is still virtual. As a direct call it bypasses event filters installed on the
        // viewport.
        if (d->viewport)
            return static_cast<QObject *>(d->viewport.data())->event(event);
        break;
    case QEvent::PaletteChange:
        paletteChanged();
        event->accept();
        // Palette and font changes end here, while a style change below also goes on to the base
        // class.
        return true;
    case QEvent::FontChange:
        fontChanged();
        event->accept();
        return true;
    case QEvent::StyleChange:
        styleChanged();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

bool GridBase::viewportEvent(QEvent *event)
{
    VORLIN_D(GridBase);
    if (event->type() == QEvent::Wheel && d->viewport) {
        // Wheel events arrive already accepted, so the flag is cleared first to learn whether the
        // viewport really used this one. If it didn't, the scroll area gets its turn below.
        event->setAccepted(false);
        if (static_cast<QObject *>(d->viewport.data())->event(event) && event->isAccepted())
            return true;
    }
    // Cleared again for the same reason: only a handler that accepts the event now counts.
    event->setAccepted(false);
    const bool result = AbstractScrollArea::viewportEvent(event);
    if (event->isAccepted())
        return result;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Paint:
    case QEvent::Resize:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // The scroll area sees these events before its viewport does. False lets an unaccepted one
        // go on to the viewport's own handler; true would swallow painting and mouse input.
        return false;
    default:
        return result;
    }
}

// dx and dy only tell which axis moved. The layout receives the absolute offset, so it can't drift
// from the scroll bars through summed steps.
void GridBase::scrollContentsBy(int dx, int dy)
{
    GridViewBase *view = rootView();
    GridViewPrimitiveBase *layout = view ? view->layout() : nullptr;
    if (!layout) {
        QAbstractScrollArea::scrollContentsBy(dx, dy);
        return;
    }
    // Converting a double that doesn't fit into an int is undefined in C++, so it is clamped
    // first. 12.9 becomes 12, -12.9 becomes -12, 1e12 becomes the largest int, and NaN or infinity
    // becomes 0.
    const auto truncated = [](double v) {
        if (!qIsFinite(v))
            return 0;
        return int(qBound(double(std::numeric_limits<int>::min()), v, double(std::numeric_limits<int>::max())));
    };
    if (dx != 0)
        layout->scrollHorChanged(truncated(horizontalOffset()));
    if (dy != 0)
        layout->scrollVerChanged(truncated(verticalOffset()));
}

void GridBase::initStyleOption(QStyleOptionFrame *option) const
{
    AbstractScrollArea::initStyleOption(option);
    GridViewBase *view = rootView();
    // Only the palette copy in the style option is changed, in all colour groups, so the frame is
    // drawn with see-through brushes while the widget's own palette stays as it was.
    if (view && view->options() && view->options()->isTransparentBackground()) {
        option->palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent, Qt::SolidPattern));
        option->palette.setBrush(QPalette::All, QPalette::Button, QBrush(Qt::transparent, Qt::SolidPattern));
    }
}

void GridBase::paletteChanged()
{
    VORLIN_D(GridBase);
    GridViewBase *view = rootView();
    if (!view)
        return;
    // No null check is needed, since a root view can only be found through an existing viewport.
    // The palette is set before the view refreshes, so that the view finds the new colours there.
    d->viewport->setPalette(palette());
    view->updateOptions(GridViewOptionsAbstract::PaletteChanged);
}

void GridBase::fontChanged()
{
    if (GridViewBase *view = rootView())
        view->updateOptions(GridViewOptionsAbstract::FontChanged);
}

void GridBase::styleChanged()
{
    VORLIN_D(GridBase);
    CommonStyle::ensureStyle();
    // Without a style sheet on the widget, the stored values are leftovers, and the property
    // getters would go on returning them.
    if (!testAttribute(Qt::WA_StyleSheet))
        d->styleSheet.clear();
    // The theme manager comes before the view, so that the view refreshes against the updated
    // theme.
    themeManager()->styleChanged();
    if (GridViewBase *view = rootView())
        view->updateOptions(GridViewOptionsAbstract::StyleChanged);
}

int GridBase::storedViewType() const
{
    return vln_d_func()->viewType;
}

void GridBase::setStoredViewType(int type)
{
    // Only stores the number; the installed view isn't changed.
    vln_d_func()->viewType = type;
}

// Style-sheet properties: each stores its value in its slot; getters convert back.
#define VLN_GRID_SHEET_PROPERTY(Type, Name, Slot)                                                                      \
    Type GridBase::get##Name() const                                                                                   \
    {                                                                                                                  \
        QVariant v = vln_d_func()->styleSheet.value(Slot);                                                             \
        if (!v.isValid() || (v.metaType() != QMetaType::fromType<Type>() && !v.convert(QMetaType::fromType<Type>())))  \
            return Type();                                                                                             \
        return v.value<Type>();                                                                                        \
    }                                                                                                                  \
    void GridBase::set##Name(VLN_ARG_##Type value)                                                                     \
    {                                                                                                                  \
        vln_d_func()->styleSheet.setValue(Slot, QVariant::fromValue(value));                                           \
    }

// The property macro joins the type name to VLN_ARG_ to choose how its setter takes the value: int
// by value, QColor by const reference. A property of a new type needs a line here first, and the
// type name has to be a single word for the joining to work.
#define VLN_ARG_int int
#define VLN_ARG_bool bool
#define VLN_ARG_QColor const QColor &
#define VLN_ARG_QBrush const QBrush &
#define VLN_ARG_QFont const QFont &
#define VLN_ARG_QString const QString &
#define VLN_ARG_QPixmap const QPixmap &

// The last argument is the slot in the style-sheet store. It must be unique, or two properties
// would share one value. An unset slot, or a value that can't be converted, reads as Type(), so an
// unset HeaderHeight gives 0 and an unset colour is invalid. Values of another type are converted
// on reading: the string "24" in slot 4 reads as 24. For an int, a stored 0 therefore looks the
// same as unset, and code that has to tell them apart must ask the store itself.
VLN_GRID_SHEET_PROPERTY(QColor, FixedSeparatorColor, 0)
VLN_GRID_SHEET_PROPERTY(int, FixedSeparatorWidth, 1)
VLN_GRID_SHEET_PROPERTY(int, FixedSeparatorStyle, 2)
VLN_GRID_SHEET_PROPERTY(QColor, ViewBackgroundColor, 3)
VLN_GRID_SHEET_PROPERTY(int, HeaderHeight, 4)
VLN_GRID_SHEET_PROPERTY(QColor, HeaderColor, 5)
VLN_GRID_SHEET_PROPERTY(QBrush, HeaderBrush, 6)
VLN_GRID_SHEET_PROPERTY(QColor, HeaderTextColor, 7)
VLN_GRID_SHEET_PROPERTY(QFont, HeaderTextFont, 8)
VLN_GRID_SHEET_PROPERTY(int, HeaderTextFontSize, 9)
VLN_GRID_SHEET_PROPERTY(QString, HeaderTextFontFamily, 10)
VLN_GRID_SHEET_PROPERTY(QColor, HeaderBorderColor, 11)
VLN_GRID_SHEET_PROPERTY(int, HeaderBorderSize, 12)
VLN_GRID_SHEET_PROPERTY(int, HeaderBorderStyle, 13)
VLN_GRID_SHEET_PROPERTY(int, SummaryItemHeight, 14)
VLN_GRID_SHEET_PROPERTY(QColor, SummaryItemTextColor, 15)
VLN_GRID_SHEET_PROPERTY(QColor, SummaryItemBackgroundColor, 16)
VLN_GRID_SHEET_PROPERTY(QColor, SummaryItemBorderColor, 17)
VLN_GRID_SHEET_PROPERTY(int, SummaryItemBorderSize, 18)
VLN_GRID_SHEET_PROPERTY(int, SummaryItemBorderStyle, 19)
VLN_GRID_SHEET_PROPERTY(int, SummaryGroupItemHeight, 20)
VLN_GRID_SHEET_PROPERTY(QColor, SummaryGroupItemTextColor, 21)
VLN_GRID_SHEET_PROPERTY(QColor, SummaryGroupItemBackgroundColor, 22)
VLN_GRID_SHEET_PROPERTY(QColor, SummaryGroupItemBorderColor, 23)
VLN_GRID_SHEET_PROPERTY(int, SummaryGroupItemBorderSize, 24)
VLN_GRID_SHEET_PROPERTY(int, SummaryGroupItemBorderStyle, 25)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel0, 26)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel1, 27)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel2, 28)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel3, 29)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel4, 30)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel5, 31)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel6, 32)
VLN_GRID_SHEET_PROPERTY(QColor, GroupColorLevel7, 33)
VLN_GRID_SHEET_PROPERTY(int, KeepGroupLevelExpanded, 34)
VLN_GRID_SHEET_PROPERTY(bool, ColumnAutoWidth, 35)
VLN_GRID_SHEET_PROPERTY(bool, RowAutoHeight, 36)
VLN_GRID_SHEET_PROPERTY(QPixmap, FocusRowIndicatorIcon, 37)
VLN_GRID_SHEET_PROPERTY(QPixmap, SortAscendingIcon, 38)
VLN_GRID_SHEET_PROPERTY(QPixmap, SortDescendingIcon, 39)
VLN_GRID_SHEET_PROPERTY(QPixmap, FilterToolIcon, 40)
VLN_GRID_SHEET_PROPERTY(QPixmap, FilterToolBoldIcon, 41)
VLN_GRID_SHEET_PROPERTY(QPixmap, ColumnMenuToolIcon, 42)
VLN_GRID_SHEET_PROPERTY(QPixmap, EditorPopupOkIcon, 43)
VLN_GRID_SHEET_PROPERTY(QPixmap, EditorPopupCancelIcon, 44)
VLN_GRID_SHEET_PROPERTY(QPixmap, EditorPopupCrossIcon, 45)
VLN_GRID_SHEET_PROPERTY(int, GridLineWidth, 46)
VLN_GRID_SHEET_PROPERTY(int, ColumnHeight, 47)
VLN_GRID_SHEET_PROPERTY(int, CellHeight, 48)

VORLIN_END_NAMESPACE
