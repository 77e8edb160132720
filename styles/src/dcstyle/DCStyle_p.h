#ifndef VORLIN_DCSTYLE_P_H
#define VORLIN_DCSTYLE_P_H

#include <QtCore/QHash>
#include <QtCore/QLatin1String>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPalette>
#include <QtGui/QTransform>

#include "style/CommonStyle_p.h"
#include "DCStyle.h"
#include "DCStyleDrawRequest_p.h"
#include "../design/StyleObjectPainter_p.h"
#include "FluentColorizedStyle.h"
#include "Microsoft365Style.h"
#include "WindowsUIStyle.h"

class QPaintEvent;
class QTextDocument;

VORLIN_BEGIN_NAMESPACE

class DCStyleResource;

// What one drawing call adds to the design: the widget's texts, icon, fonts and palette.
struct DC_EXPORT DCStylePaintContext
{
    // WidenText: a single-line text that does not fit its part may take the
    // instance's whole width (a contextual header is sized for its title, not
    // for the design's inset).
    enum Flag : quint8 { WordWrap = 0x1, Clip = 0x2, WidenText = 0x4 };

    QWidget *widget = nullptr;
    QRectF rect;
    QLatin1String textPart;
    QLatin1String descriptionPart;
    QLatin1String iconPart;
    QIcon icon;
    int iconMode = 0;
    int iconState = 0;
    QString text;
    QString description;
    QTextDocument *document = nullptr;
    QSize iconSize = QSize(-1, -1);
    QFont textFont;
    // The text font is the widget's even where that equals the application's default (a tab is sized by it).
    bool textFontGiven = false;
    QFont descriptionFont;
    bool descriptionFontGiven = false;
    // The given fonts as the control measured them, in pixels. Scaled to design units they would
    // round their glyphs' advances at another size and draw wider or narrower than measured, so
    // text in them is drawn at one pixel a unit.
    QFont deviceTextFont;
    QFont deviceDescriptionFont;
    // Where valid, the description's colour in place of the design's own.
    QColor descriptionColor;
    // Pixels per design unit.
    qreal scale = 1.0;
    int elideMode = Qt::ElideNone;
    quint8 flags = 0;
    QPalette palette;
    // The painter's transform for the instance as a whole (rect's coordinates).
    QTransform instanceTransform;
    // Where the label may go across, in the instance's coordinates; null: its part's whole frame.
    QRectF labelBounds;

    void setParts()
    {
        textPart = QLatin1String("[:text]");
        iconPart = QLatin1String("[:icon]");
    }
};

// Draws one component instance, putting the widget's palette colours, texts and
// icon in place of the design's own.
class DC_EXPORT DCStylePainter : public dc::StyleObjectPainter
{
public:
    DCStylePainter(dc::StyleObjectTree *tree, bool animated, DCStylePaintContext *context);
    void drawObject(QPainter *painter, const dc::StyleObject *constObject, const QRegion &region) override;

    DCStylePaintContext *context;

private:
    void substituteColors(dc::StyleObject *object, dc::StyleObjectPaintInfo *info);
    bool drawText(QPainter *painter, dc::StyleObject *object, dc::StyleObjectPaintInfo *info, bool description);
};

// The component instances and saved attributes of one widget.
struct DCStyleWidgetInstances
{
    QHash<DCStyleInstanceKey, dc::StyleComponent *> primitiveInstances;
    QHash<DCStyleInstanceKey, dc::StyleComponent *> controlInstances;
    QHash<DCStyleInstanceKey, dc::StyleComponent *> complexInstances;
    bool savedAutoFillBackground = false;
    bool savedHover = false;
    bool savedOpaquePaintEvent = false;
    // Window flags and attributes of popups as they were before polish.
    bool polishedPopup = false;
    bool savedTranslucent = false;
    bool savedNoSystemBackground = false;
    Qt::WindowFlags savedWindowFlags;
};

// The title fill of the active dock panel: the window colour tinted towards the accent.
QColor vln_activeTitleColor(const QPalette &palette);

class DC_EXPORT DCStylePrivate : public CommonStylePrivate
{
    Q_OBJECT
public:
    VORLIN_DECLARE_PUBLIC(DCStyle)

    DCStylePrivate();
    ~DCStylePrivate() override;

    void init() override;
    void initStandardPalette(QPalette &palette) const override;
    bool isVorlinStyle() const override { return true; }
    QMap<QString, QFont> getFontList() const override;
    bool paintAnimation(TypePaint, int, const QStyleOption *, QPainter *, const QWidget *) const override
    {
        return false;
    }

    // Element operations.
    bool drawFrameWindow(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelMenu(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawIndicatorToolBarSeparator(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameDockWidget(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawFrameMenu(const QStyleOption *, QPainter *, const QWidget *) const override { return true; }
    bool drawFrameTabBarBase(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelItemViewItem(const QStyleOption *, QPainter *, const QWidget *) const override { return true; }
    bool drawPanelMenuBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelLineEdit(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawTitleBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawMdiControls(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawComboBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawSpinBox(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolButton(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBarTransient(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawScrollBar(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuBarEmptyArea(const QStyleOption *, QPainter *, const QWidget *) const override { return true; }
    bool drawShapedFrame(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuBarItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawMenuItem(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawComboBoxLabel(const QStyleOption *, QPainter *, const QWidget *) const override { return true; }
    bool drawGroupBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToolBoxTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    // A command link's description colour where the design's own would not read; invalid: the design's.
    virtual QColor commandLinkDescriptionColor(const QStyleOption *) const { return QColor(); }
    bool drawToolBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPushButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawCheckBox(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRadionButton(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawTabBarTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawHeader(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawHeaderSection(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawDockWidgetTitle(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawToggleSwitch(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;

    // Design units.
    qreal dpiScale(const QWidget *widget) const;
    qreal toDevice(qreal value, const QWidget *widget) const { return value * dpiScale(widget); }
    int toDevicePixels(qreal value, const QWidget *widget) const;
    QPoint toDevicePoint(const QPointF &point, const QWidget *widget) const;
    QSize toDeviceSize(const QSizeF &size, const QWidget *widget) const;
    QRect toDeviceRect(const QRectF &rect, const QWidget *widget) const;
    QMargins toDeviceMargins(const QMarginsF &margins, const QWidget *widget) const;
    qreal fromDevice(qreal value, const QWidget *widget) const { return value / dpiScale(widget); }
    QPointF fromDevice(const QPointF &point, const QWidget *widget) const;
    QSizeF fromDevice(const QSizeF &size, const QWidget *widget) const;
    QRectF fromDevice(const QRectF &rect, const QWidget *widget) const;
    QFont fromDeviceFont(const QFont &font, const QWidget *widget) const;
    QFont designFont(const QFont &font, const QWidget *widget) const;
    DCStyleResource *resourceObject() const { return resource; }

    // Component choice and instances.
    dc::StyleComponent *findPrimitiveComponent(const QWidget *widget, int element, const QStyleOption *option) const;
    dc::StyleComponent *findControlComponent(const QWidget *widget, int element, const QStyleOption *option) const;
    dc::StyleComponent *findComplexComponent(const QWidget *widget, int element, const QStyleOption *option) const;
    DCStyleWidgetInstances &widgetInstancesOf(const QObject *object) const;
    void removeWidget(const QObject *object);
    void dropAllInstances();
    static void recreateNativeWindow(QWidget *widget, bool later);
    static QFont optionFont(const QStyleOption *option, const QWidget *widget);
    void paintInstance(QPainter *painter, DCStyleDrawRequest &request, DCStylePaintContext &context,
            const QStyleOption *option, const QWidget *widget) const;
    bool drawItemViewRow(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    static QStringList primitiveComponentNames(const DCStyleDrawRequest &request);
    static QStringList controlComponentNames(const DCStyleDrawRequest &request);
    static QStringList complexComponentNames(const DCStyleDrawRequest &request);
    static QStringList variantNames(const QString &baseName, int variant);

    // Option content and geometry.
    QTransform prepareInstance(DCStyleDrawRequest &request, const QStyleOption *option, const QWidget *widget,
            DCStylePaintContext *context) const;
    QTransform layoutInstance(
            DCStyleDrawRequest &request, const QRectF &rect, const QStyleOption *option, const QWidget *widget) const;

    // Paint hooks of the event filter.
    bool paintMenuBar(QWidget *widget, QPaintEvent *event) const;
    bool paintCommandLinkButton(QWidget *widget, QPaintEvent *event) const;
    bool paintTabBarBase(QWidget *widget, QPaintEvent *event) const;
    bool paintToolBox(QWidget *widget, QPaintEvent *event) const;
    bool paintDialogFrame(QWidget *widget) const;

    // Whether the component of a child button's parent draws the button as one of its parts.
    bool parentComponentDraws(const QWidget *button) const;

    // Metrics helpers.
    QRect partToOptionRect(const QRectF &mapped, const QStyleOption *option, const QWidget *widget) const;

public Q_SLOTS:
    void repaintWidget(QWidget *widget, const QPointF &translate, const QRectF &rect);

public:
    DCStyleResource *resource = nullptr;
    mutable QHash<const QObject *, DCStyleWidgetInstances> widgetInstances;
    qreal scaleFactor = 1.0;
    qreal layoutHorizontalSpacing = 3.0;
    qreal layoutVerticalSpacing = 3.0;
    qreal windowFrameRadius = 0.0;
    bool comboBoxPopup = false;
    bool menuScrollable = false;
    bool menuDropShadow = true;
    Qt::ToolButtonStyle toolButtonStyle = Qt::ToolButtonIconOnly;
    // The application font before polishing put the design's in, and the one it put in: unpolishing
    // gives the first back unless the program has set a font of its own meanwhile.
    QFont programAppFont;
    QFont installedAppFont;
    bool appFontInstalled = false;

private:
    void setupAndPaint(int table, int element, const QStyleOption *opt, QPainter *p, const QWidget *w, bool clip,
            bool &drawn) const;
};

// Test seams: the clock of the busy progress bar and the Windows build number.
DC_EXPORT void dcstyleSetClockForTest(qint64 (*clock)());
DC_EXPORT void dcstyleSetWindowsBuildForTest(int build);
// Loads this file in place of the built-in design of every concrete style; empty restores them.
DC_EXPORT void dcstyleSetBuiltInDesignForTest(const QString &fileName);

class DC_EXPORT WindowsUIStylePrivate : public DCStylePrivate
{
    Q_OBJECT
public:
    WindowsUIStylePrivate();
};

class DC_EXPORT Microsoft365StylePrivate : public DCStylePrivate
{
    Q_OBJECT
public:
    Microsoft365StylePrivate();
    // What Microsoft365Style::setTheme does: selects the design theme. A subclass with themes of its own
    // maps the call onto them, so a caller holding the base class gets the subclass's Light or Dark.
    virtual void setMicrosoft365Theme(Microsoft365Style::Theme theme);
};

class DC_EXPORT FluentColorizedStylePrivate : public Microsoft365StylePrivate
{
    Q_OBJECT
public:
    void init() override;
    void initStandardPalette(QPalette &palette) const override;
    QMap<QString, QPalette> getPaletteList() const override;
    bool drawToolBoxTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    QColor commandLinkDescriptionColor(const QStyleOption *option) const override;
    void setMicrosoft365Theme(Microsoft365Style::Theme theme) override;
    void updateColors();
    bool colorized() const;

    FluentColorizedStyle::Theme theme = FluentColorizedStyle::Light;
    QColor windowColor;
    QColor windowTextColor;
    QColor materialColor;
    QColor tileMenuColor;
    QColor menuColor;
    QColor linkColor;
    QColor itemColor;
    QColor itemTextColor;
    QColor captionColor;
};

VORLIN_END_NAMESPACE

#endif
