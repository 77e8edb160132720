/*
 * Gives applications the grid as one scroll-area widget that holds a root view, answers hit tests,
 * and saves or loads the view's layout. The property block at the top of the class publishes the
 * appearance settings under names that Qt style sheets can set with the qproperty- syntax, and
 * each line there is served by a getter and setter declared further down. The rest of the
 * instance's state sits behind a private pointer, so it can change without touching this header.
 * Subclasses join in through the virtual controller factory, the event overrides and the change
 * hooks.
 */
#ifndef VORLIN_GRIDBASE_H
#define VORLIN_GRIDBASE_H

#include <QtCore/QList>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>

#include <VorlinBase/AbstractScrollArea.h>
#include <VorlinGrid/GridHitInfo.h>
#include <VorlinGrid/GridLayoutSaveOptions.h>
#include <VorlinGrid/GridViewBase.h>

// Qt types are declared between these macros so that the names still match in a Qt built inside a
// custom namespace.
QT_BEGIN_NAMESPACE
class QIODevice;
class QStyleOptionFrame;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridBasePrivate;
// Named only through pointers here, so a source that calls into one of these types must include
// its header itself. An override of createController() that returns a more derived controller also
// needs the full type, for the pointer conversion.
class GridModelController;
class GridStyleSheetInfo;
class GridThemeManager;
class GridViewBase;
class GridViewInterface;
class GridViewport;
class IXmlStreamReader;
class IXmlStreamWriter;

// "10.0.0"
VORLIN_GRID_EXPORT const char *getGridVersion();

// The grid widget: a scroll area whose viewport paints the drawing tree of its one root view.
class VORLIN_GRID_EXPORT GridBase : public AbstractScrollArea, public GridLayoutSaveOptions
{
    Q_OBJECT
    Q_PROPERTY(GridViewBase *rootView READ rootView)
    Q_PROPERTY(QColor fixedSeparatorColor READ getFixedSeparatorColor WRITE setFixedSeparatorColor)
    Q_PROPERTY(int fixedSeparatorWidth READ getFixedSeparatorWidth WRITE setFixedSeparatorWidth)
    Q_PROPERTY(int fixedSeparatorStyle READ getFixedSeparatorStyle WRITE setFixedSeparatorStyle)
    Q_PROPERTY(QColor viewBackgroundColor READ getViewBackgroundColor WRITE setViewBackgroundColor)
    Q_PROPERTY(int headerHeight READ getHeaderHeight WRITE setHeaderHeight)
    Q_PROPERTY(QBrush headerBrush READ getHeaderBrush WRITE setHeaderBrush)
    Q_PROPERTY(QColor headerColor READ getHeaderColor WRITE setHeaderColor)
    Q_PROPERTY(QColor headerTextColor READ getHeaderTextColor WRITE setHeaderTextColor)
    Q_PROPERTY(QFont headerTextFont READ getHeaderTextFont WRITE setHeaderTextFont)
    Q_PROPERTY(int headerTextFontSize READ getHeaderTextFontSize WRITE setHeaderTextFontSize)
    Q_PROPERTY(QString headerTextFontFamily READ getHeaderTextFontFamily WRITE setHeaderTextFontFamily)
    Q_PROPERTY(QColor headerBorderColor READ getHeaderBorderColor WRITE setHeaderBorderColor)
    Q_PROPERTY(int headerBorderSize READ getHeaderBorderSize WRITE setHeaderBorderSize)
    Q_PROPERTY(int headerBorderStyle READ getHeaderBorderStyle WRITE setHeaderBorderStyle)
    Q_PROPERTY(int summaryItemHeight READ getSummaryItemHeight WRITE setSummaryItemHeight)
    Q_PROPERTY(QColor summaryItemTextColor READ getSummaryItemTextColor WRITE setSummaryItemTextColor)
    Q_PROPERTY(QColor summaryItemBackgroundColor READ getSummaryItemBackgroundColor WRITE setSummaryItemBackgroundColor)
    Q_PROPERTY(QColor summaryItemBorderColor READ getSummaryItemBorderColor WRITE setSummaryItemBorderColor)
    Q_PROPERTY(int summaryItemBorderSize READ getSummaryItemBorderSize WRITE setSummaryItemBorderSize)
    Q_PROPERTY(int summaryItemBorderStyle READ getSummaryItemBorderStyle WRITE setSummaryItemBorderStyle)
    Q_PROPERTY(int summaryGroupItemHeight READ getSummaryGroupItemHeight WRITE setSummaryGroupItemHeight)
    Q_PROPERTY(QColor summaryGroupItemTextColor READ getSummaryGroupItemTextColor WRITE setSummaryGroupItemTextColor)
    Q_PROPERTY(QColor summaryGroupItemBackgroundColor READ getSummaryGroupItemBackgroundColor WRITE
                    setSummaryGroupItemBackgroundColor)
    Q_PROPERTY(
            QColor summaryGroupItemBorderColor READ getSummaryGroupItemBorderColor WRITE setSummaryGroupItemBorderColor)
    Q_PROPERTY(int summaryGroupItemBorderSize READ getSummaryGroupItemBorderSize WRITE setSummaryGroupItemBorderSize)
    Q_PROPERTY(int summaryGroupItemBorderStyle READ getSummaryGroupItemBorderStyle WRITE setSummaryGroupItemBorderStyle)
    Q_PROPERTY(QColor groupColorLevel0 READ getGroupColorLevel0 WRITE setGroupColorLevel0)
    Q_PROPERTY(QColor groupColorLevel1 READ getGroupColorLevel1 WRITE setGroupColorLevel1)
    Q_PROPERTY(QColor groupColorLevel2 READ getGroupColorLevel2 WRITE setGroupColorLevel2)
    Q_PROPERTY(QColor groupColorLevel3 READ getGroupColorLevel3 WRITE setGroupColorLevel3)
    Q_PROPERTY(QColor groupColorLevel4 READ getGroupColorLevel4 WRITE setGroupColorLevel4)
    Q_PROPERTY(QColor groupColorLevel5 READ getGroupColorLevel5 WRITE setGroupColorLevel5)
    Q_PROPERTY(QColor groupColorLevel6 READ getGroupColorLevel6 WRITE setGroupColorLevel6)
    Q_PROPERTY(QColor groupColorLevel7 READ getGroupColorLevel7 WRITE setGroupColorLevel7)
    Q_PROPERTY(int keepGroupLevelExpanded READ getKeepGroupLevelExpanded WRITE setKeepGroupLevelExpanded)
    Q_PROPERTY(bool columnAutoWidth READ getColumnAutoWidth WRITE setColumnAutoWidth)
    Q_PROPERTY(bool rowAutoHeight READ getRowAutoHeight WRITE setRowAutoHeight)
    Q_PROPERTY(QPixmap focusRowIndicatorIcon READ getFocusRowIndicatorIcon WRITE setFocusRowIndicatorIcon)
    Q_PROPERTY(QPixmap sortAscendingIcon READ getSortAscendingIcon WRITE setSortAscendingIcon)
    Q_PROPERTY(QPixmap sortDescendingIcon READ getSortDescendingIcon WRITE setSortDescendingIcon)
    Q_PROPERTY(QPixmap columnFilterToolIcon READ getFilterToolIcon WRITE setFilterToolIcon)
    Q_PROPERTY(QPixmap columnFilterToolBoldIcon READ getFilterToolBoldIcon WRITE setFilterToolBoldIcon)
    Q_PROPERTY(QPixmap columnMenuToolIcon READ getColumnMenuToolIcon WRITE setColumnMenuToolIcon)
    Q_PROPERTY(QPixmap editorPopupOkIcon READ getEditorPopupOkIcon WRITE setEditorPopupOkIcon)
    Q_PROPERTY(QPixmap editorPopupCancelIcon READ getEditorPopupCancelIcon WRITE setEditorPopupCancelIcon)
    Q_PROPERTY(QPixmap editorPopupCrossIcon READ getEditorPopupCrossIcon WRITE setEditorPopupCrossIcon)
    Q_PROPERTY(int gridLineWidth READ getGridLineWidth WRITE setGridLineWidth)
    Q_PROPERTY(int columnHeight READ getColumnHeight WRITE setColumnHeight)
    Q_PROPERTY(int cellHeight READ getCellHeight WRITE setCellHeight)
public:
    // A non-null parent owns the grid in the usual Qt way and deletes it along with its other
    // children.
    explicit GridBase(QWidget *parent = nullptr);
    // GridBasePrivate is incomplete in this header, so any code that deletes it has to be compiled
    // where GridBase_p.h is included.
    ~GridBase() override;

    // The rootView property has no WRITE part, so setProperty() and style sheets cannot replace
    // the view; C++ code does that through setRootView().
    GridViewBase *rootView() const;
    void setRootView(GridViewBase *view);
    GridViewport *viewportControl() const;
    // Virtual, so a subclass can supply its own controller type for a view. A call made while the
    // GridBase constructor runs would still reach this class's version, as a subclass override is
    // not active until later.
    virtual GridModelController *createController(GridViewInterface *view) const;

    // Static, so it can be reached without a grid and its result cannot depend on which grid asks.
    static GridThemeManager *themeManager();
    // Hands out a non-const pointer from a const method, so holding a const grid does not stop a
    // caller from changing its style values.
    GridStyleSheetInfo *styleSheetInfo() const;
    // The nested SelectionBehavior enumeration is the reason this header includes
    // QAbstractItemView in full; a forward declaration could not name it.
    QWidget *styleTemplateWidget(QAbstractItemView::SelectionBehavior behavior);

    // Not const, unlike hitInfoAll(), so it cannot be called through a const grid.
    GridHitInfo hitInfo(const QPoint &pos);
    QList<GridHitInfo> hitInfoAll() const;

    // Both scale functions override base-class virtuals, so code that knows the grid only as that
    // base scales it through the same pair.
    double scaleFactor() const override;
    bool setScaleFactor(double factor) override;
    // Qt layouts read this as the preferred size and keep what they read; a change in the result
    // needs updateGeometry() to be noticed.
    QSize sizeHint() const override;

    // The root view's layout document, as XML text or through a caller's stream.
    bool saveLayoutToFile(const QString &fileName, SaveOptions options);
    // After a false return, fetch layoutErrorString() before the next save or load, because that
    // call replaces the text.
    bool loadLayoutFromFile(const QString &fileName);
    bool saveLayoutToDevice(QIODevice *device, SaveOptions options);
    bool loadLayoutFromDevice(QIODevice *device);
    // The reader and writer are passed as interfaces, so a caller can supply its own
    // implementation in place of a file or device.
    bool saveLayoutToXML(IXmlStreamWriter *writer, SaveOptions options);
    bool loadLayoutFromXML(IXmlStreamReader *reader);
    // Why the last save or load of a layout failed; empty after a success.
    QString layoutErrorString() const;

    // Needs no grid instance. Leaving out the argument passes a null QString, not the name of a
    // particular language.
    static bool loadTranslation(const QString &name = QString());
    // Takes the text and disambiguation of QObject::tr() but not its count argument, so plural
    // forms cannot be chosen through it.
    static QString tr_compatible(const char *text, const char *disambiguation = nullptr);

    // From here on come the accessors that the Q_PROPERTY lines name. Code generated by moc calls
    // them by these exact names, so a rename has to be made in both places, and a new setting
    // needs a property line as well as its pair. None of the properties has a NOTIFY signal, so
    // observers are not told of a change through the property system. Qt applies qproperty- values
    // once, when the widget is polished, not on each later state change.
    QColor getFixedSeparatorColor() const;
    void setFixedSeparatorColor(const QColor &value);
    int getFixedSeparatorWidth() const;
    void setFixedSeparatorWidth(int value);
    int getFixedSeparatorStyle() const;
    // Styles travel as plain int, which lets a style sheet give a number; the type itself does not
    // limit the value to a known style.
    void setFixedSeparatorStyle(int value);
    QColor getViewBackgroundColor() const;
    void setViewBackgroundColor(const QColor &value);
    int getHeaderHeight() const;
    void setHeaderHeight(int value);
    QColor getHeaderColor() const;
    void setHeaderColor(const QColor &value);
    // A QBrush can carry a gradient or texture, which the single QColor of headerColor cannot
    // express.
    QBrush getHeaderBrush() const;
    void setHeaderBrush(const QBrush &value);
    QColor getHeaderTextColor() const;
    void setHeaderTextColor(const QColor &value);
    QFont getHeaderTextFont() const;
    void setHeaderTextFont(const QFont &value);
    // Size and family have properties of their own beside the complete QFont, so a style sheet can
    // name just one of them.
    int getHeaderTextFontSize() const;
    void setHeaderTextFontSize(int value);
    QString getHeaderTextFontFamily() const;
    void setHeaderTextFontFamily(const QString &value);
    QColor getHeaderBorderColor() const;
    void setHeaderBorderColor(const QColor &value);
    int getHeaderBorderSize() const;
    void setHeaderBorderSize(int value);
    int getHeaderBorderStyle() const;
    void setHeaderBorderStyle(int value);
    int getSummaryItemHeight() const;
    void setSummaryItemHeight(int value);
    QColor getSummaryItemTextColor() const;
    void setSummaryItemTextColor(const QColor &value);
    QColor getSummaryItemBackgroundColor() const;
    void setSummaryItemBackgroundColor(const QColor &value);
    QColor getSummaryItemBorderColor() const;
    void setSummaryItemBorderColor(const QColor &value);
    int getSummaryItemBorderSize() const;
    void setSummaryItemBorderSize(int value);
    int getSummaryItemBorderStyle() const;
    void setSummaryItemBorderStyle(int value);
    // Repeats the six attributes of the summaryItem group under separate names, so a style sheet
    // has to address each group on its own.
    int getSummaryGroupItemHeight() const;
    void setSummaryGroupItemHeight(int value);
    QColor getSummaryGroupItemTextColor() const;
    void setSummaryGroupItemTextColor(const QColor &value);
    QColor getSummaryGroupItemBackgroundColor() const;
    void setSummaryGroupItemBackgroundColor(const QColor &value);
    QColor getSummaryGroupItemBorderColor() const;
    void setSummaryGroupItemBorderColor(const QColor &value);
    int getSummaryGroupItemBorderSize() const;
    void setSummaryGroupItemBorderSize(int value);
    int getSummaryGroupItemBorderStyle() const;
    void setSummaryGroupItemBorderStyle(int value);
    // The level is part of the name because a property accessor takes no index. Levels 0 to 7 give
    // eight properties; a deeper level has no colour property here.
    QColor getGroupColorLevel0() const;
    void setGroupColorLevel0(const QColor &value);
    QColor getGroupColorLevel1() const;
    void setGroupColorLevel1(const QColor &value);
    QColor getGroupColorLevel2() const;
    void setGroupColorLevel2(const QColor &value);
    QColor getGroupColorLevel3() const;
    void setGroupColorLevel3(const QColor &value);
    QColor getGroupColorLevel4() const;
    void setGroupColorLevel4(const QColor &value);
    QColor getGroupColorLevel5() const;
    void setGroupColorLevel5(const QColor &value);
    QColor getGroupColorLevel6() const;
    void setGroupColorLevel6(const QColor &value);
    QColor getGroupColorLevel7() const;
    void setGroupColorLevel7(const QColor &value);
    // An int, not an on/off switch like the two settings that follow it.
    int getKeepGroupLevelExpanded() const;
    void setKeepGroupLevelExpanded(int value);
    bool getColumnAutoWidth() const;
    void setColumnAutoWidth(bool value);
    bool getRowAutoHeight() const;
    void setRowAutoHeight(bool value);
    // Pixmaps are returned by value cheaply, since QPixmap shares its data until one copy is
    // modified.
    QPixmap getFocusRowIndicatorIcon() const;
    void setFocusRowIndicatorIcon(const QPixmap &value);
    QPixmap getSortAscendingIcon() const;
    void setSortAscendingIcon(const QPixmap &value);
    QPixmap getSortDescendingIcon() const;
    void setSortDescendingIcon(const QPixmap &value);
    // The matching properties are called columnFilterToolIcon and columnFilterToolBoldIcon; style
    // sheets must use those names, not the ones in the accessors.
    QPixmap getFilterToolIcon() const;
    void setFilterToolIcon(const QPixmap &value);
    QPixmap getFilterToolBoldIcon() const;
    void setFilterToolBoldIcon(const QPixmap &value);
    QPixmap getColumnMenuToolIcon() const;
    void setColumnMenuToolIcon(const QPixmap &value);
    QPixmap getEditorPopupOkIcon() const;
    void setEditorPopupOkIcon(const QPixmap &value);
    QPixmap getEditorPopupCancelIcon() const;
    void setEditorPopupCancelIcon(const QPixmap &value);
    QPixmap getEditorPopupCrossIcon() const;
    void setEditorPopupCrossIcon(const QPixmap &value);
    int getGridLineWidth() const;
    void setGridLineWidth(int value);
    int getColumnHeight() const;
    void setColumnHeight(int value);
    int getCellHeight() const;
    void setCellHeight(int value);

protected:
    // Receives events sent to the grid widget itself, while those of the viewport arrive in
    // viewportEvent(). An override should pass what it does not handle to the base class and
    // return that result.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // Qt calls this after a scroll bar has moved. To scroll from code, set the scroll bar's value;
    // a direct call would leave the bars where they were.
    void scrollContentsBy(int dx, int dy) override;
    void initStyleOption(QStyleOptionFrame *option) const override;
    // These three are ordinary virtual functions, not signals, so a subclass reacts by overriding
    // them and nothing can connect to them.
    virtual void paletteChanged();
    virtual void fontChanged();
    virtual void styleChanged();

    // Stored by the three concrete widgets: the value of their view-type enumeration.
    int storedViewType() const;
    // Passed as int so that this class need not know the widgets' enumerations. The private field
    // starts at 0, so a widget whose initial type has another value must store it.
    void setStoredViewType(int type);

    // Protected, so subclasses see the pointer, but using its members requires GridBase_p.h.
    GridBasePrivate *vln_d_ptr;

private:
    // A copied grid would share one GridBasePrivate with the original, and QObject forbids copying
    // anyway.
    VORLIN_DECLARE_PRIVATE(GridBase)
    Q_DISABLE_COPY(GridBase)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDBASE_H
