#ifndef VORLIN_STYLEOPTION_H
#define VORLIN_STYLEOPTION_H

#include <QtCore/QMargins>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyleOption>
#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

// Options that extend a specialised Qt option keep its type and carry version
// 101; options with data of their own take a custom type with version 1.

class VORLIN_BASE_EXPORT StyleOptionWindowTitleBar : public QStyleOptionTitleBar
{
public:
    enum StyleOptionType { Type = SO_TitleBar };
    enum StyleOptionVersion { Version = 101 };
    StyleOptionWindowTitleBar();
    StyleOptionWindowTitleBar(const StyleOptionWindowTitleBar &other);
    StyleOptionWindowTitleBar &operator=(const StyleOptionWindowTitleBar &) = default;

    QMarginsF frameMargins;
    bool extendViewIntoTitleBar;
    bool darkMode;
    QRectF titleBarRect;
    QSizeF windowSize;
};

class VORLIN_BASE_EXPORT StyleOptionWindowFrame : public QStyleOptionFrame
{
public:
    enum StyleOptionType { Type = SO_Frame };
    enum StyleOptionVersion { Version = 101 };
    StyleOptionWindowFrame();
    StyleOptionWindowFrame(const StyleOptionWindowFrame &other);
    StyleOptionWindowFrame &operator=(const StyleOptionWindowFrame &) = default;

    QMarginsF frameMargins;
    QRectF windowRect;
};

class VORLIN_BASE_EXPORT BackstageButtonStyleOption : public QStyleOptionToolButton
{
public:
    enum StyleOptionType { Type = SO_ToolButton };
    enum StyleOptionVersion { Version = 101 };
    BackstageButtonStyleOption();
    BackstageButtonStyleOption(const BackstageButtonStyleOption &other);
    BackstageButtonStyleOption &operator=(const BackstageButtonStyleOption &) = default;

    bool tabStyle;
    QTextDocument *document; // not owned
};

class VORLIN_BASE_EXPORT RibbonBackstageStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_Default };
    enum StyleOptionVersion { Version = 101 };
    RibbonBackstageStyleOption();
    RibbonBackstageStyleOption(const RibbonBackstageStyleOption &other);
    RibbonBackstageStyleOption &operator=(const RibbonBackstageStyleOption &) = default;

    int menuWidth;
};

class VORLIN_BASE_EXPORT RibbonStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_Default };
    enum StyleOptionVersion { Version = 101 };
    RibbonStyleOption();
    RibbonStyleOption(const RibbonStyleOption &other);
    RibbonStyleOption &operator=(const RibbonStyleOption &) = default;

    QRect tabBarRect;
    QRect currentTabRect;
    int titleBarHeight;
    bool minimized;
    bool backstageVisible;
    int tabBarPosition;
    int quickAccessBarPosition;
    QColor contextColor;
};

class VORLIN_BASE_EXPORT RibbonSystemButtonStyleOption : public QStyleOptionToolButton
{
public:
    enum StyleOptionType { Type = SO_ToolButton };
    enum StyleOptionVersion { Version = 101 };
    RibbonSystemButtonStyleOption();
    RibbonSystemButtonStyleOption(const RibbonSystemButtonStyleOption &other);
    RibbonSystemButtonStyleOption &operator=(const RibbonSystemButtonStyleOption &) = default;
};

class VORLIN_BASE_EXPORT TitleBarStyleOption : public QStyleOptionTitleBar
{
public:
    enum StyleOptionType { Type = SO_TitleBar };
    enum StyleOptionVersion { Version = 101 };
    TitleBarStyleOption();
    TitleBarStyleOption(const TitleBarStyleOption &other);
    TitleBarStyleOption &operator=(const TitleBarStyleOption &) = default;

    QRect captionRect;
    bool backstageVisible;
    int alignment;
    QRect contextualAreaRect;
    QFont font;
};

class VORLIN_BASE_EXPORT CaptionButtonStyleOption : public QStyleOptionToolButton
{
public:
    enum StyleOptionType { Type = SO_ToolButton };
    enum StyleOptionVersion { Version = 101 };
    CaptionButtonStyleOption();
};

class VORLIN_BASE_EXPORT RibbonQuickAccessBarStyleOption : public QStyleOptionToolBar
{
public:
    enum StyleOptionType { Type = SO_ToolBar };
    enum StyleOptionVersion { Version = 101 };
    RibbonQuickAccessBarStyleOption();
    RibbonQuickAccessBarStyleOption(const RibbonQuickAccessBarStyleOption &other);
    RibbonQuickAccessBarStyleOption &operator=(const RibbonQuickAccessBarStyleOption &) = default;
};

class VORLIN_BASE_EXPORT TextStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_CustomBase + 1 };
    enum StyleOptionVersion { Version = 1 };
    TextStyleOption();
    TextStyleOption(const TextStyleOption &other);
    TextStyleOption &operator=(const TextStyleOption &) = default;

    QString text;
};

class VORLIN_BASE_EXPORT RibbonGroupStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_CustomBase + 2 };
    enum StyleOptionVersion { Version = 1 };
    RibbonGroupStyleOption();
    RibbonGroupStyleOption(const RibbonGroupStyleOption &other);
    RibbonGroupStyleOption &operator=(const RibbonGroupStyleOption &) = default;

    int optionButtonWidth;
    int captionHeight;
    QString text;
    QIcon icon;
    QSize iconSize;
    Qt::Alignment textAlignment;
    Qt::TextElideMode textElideMode;
    QColor contextColor;
};

class VORLIN_BASE_EXPORT RibbonSystemMenuStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_CustomBase + 3 };
    enum StyleOptionVersion { Version = 1 };
    RibbonSystemMenuStyleOption();
    RibbonSystemMenuStyleOption(const RibbonSystemMenuStyleOption &other);
    RibbonSystemMenuStyleOption &operator=(const RibbonSystemMenuStyleOption &) = default;

    bool previewVisible;
    int itemsWidth;
    int menuHeight;
    QMargins frameMargins;
};

class VORLIN_BASE_EXPORT RibbonSystemPageOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_CustomBase + 4 };
    enum StyleOptionVersion { Version = 1 };
    RibbonSystemPageOption();
    RibbonSystemPageOption(const RibbonSystemPageOption &other);
    RibbonSystemPageOption &operator=(const RibbonSystemPageOption &) = default;

    QString text;
    QRect captionRect;
};

class VORLIN_BASE_EXPORT RibbonContextualTabOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_CustomBase + 5 };
    enum StyleOptionVersion { Version = 1 };
    RibbonContextualTabOption();
    RibbonContextualTabOption(const RibbonContextualTabOption &other);
    RibbonContextualTabOption &operator=(const RibbonContextualTabOption &) = default;

    QString text;
    QFont font;
    QColor color;
    QColor textColor;
};

class VORLIN_BASE_EXPORT RibbonGalleryItemStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_Default };
    enum StyleOptionVersion { Version = 101 };
    RibbonGalleryItemStyleOption();
    RibbonGalleryItemStyleOption(const RibbonGalleryItemStyleOption &other);
    RibbonGalleryItemStyleOption &operator=(const RibbonGalleryItemStyleOption &) = default;

    bool separator;
    QMargins margins;
    int textHeight;
    QString caption;
    QIcon icon;
};

class VORLIN_BASE_EXPORT StyleOptionMenuScrollItem : public QStyleOptionMenuItem
{
public:
    enum StyleOptionType { Type = SO_MenuItem };
    enum StyleOptionVersion { Version = 101 };
    StyleOptionMenuScrollItem();
    StyleOptionMenuScrollItem(const StyleOptionMenuScrollItem &other);
    StyleOptionMenuScrollItem &operator=(const StyleOptionMenuScrollItem &) = default;

    QString toolTip;
};

class VORLIN_BASE_EXPORT AutoHideWindowStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_Default };
    enum StyleOptionVersion { Version = 101 };
    AutoHideWindowStyleOption();
    AutoHideWindowStyleOption(const AutoHideWindowStyleOption &other);
    AutoHideWindowStyleOption &operator=(const AutoHideWindowStyleOption &) = default;

    int position;
};

class VORLIN_BASE_EXPORT DockTitleBarStyleOption : public QStyleOptionDockWidget
{
public:
    enum StyleOptionType { Type = SO_DockWidget };
    enum StyleOptionVersion { Version = 101 };
    DockTitleBarStyleOption();
    DockTitleBarStyleOption(const DockTitleBarStyleOption &other);
    DockTitleBarStyleOption &operator=(const DockTitleBarStyleOption &) = default;

    QIcon icon;
    QRect gripRect;
    QSize buttonsSize;
};

class VORLIN_BASE_EXPORT DockMarkerStyleOption : public QStyleOptionComplex
{
public:
    enum StyleOptionType { Type = SO_Complex };
    enum StyleOptionVersion { Version = 101 };
    DockMarkerStyleOption();
    DockMarkerStyleOption(const DockMarkerStyleOption &other);
    DockMarkerStyleOption &operator=(const DockMarkerStyleOption &) = default;

    int guideType;
};

class VORLIN_BASE_EXPORT DockPhantomStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_Default };
    enum StyleOptionVersion { Version = 101 };
    DockPhantomStyleOption();
    DockPhantomStyleOption(const DockPhantomStyleOption &other);
    DockPhantomStyleOption &operator=(const DockPhantomStyleOption &) = default;

    bool translucent;
    int tabPosition;
    int frameWidth;
    QRect tabRect;
};

class VORLIN_BASE_EXPORT ToggleSwitchStyleOption : public QStyleOptionButton
{
public:
    enum StyleOptionType { Type = SO_Button };
    enum StyleOptionVersion { Version = 101 };
    ToggleSwitchStyleOption();
    ToggleSwitchStyleOption(const ToggleSwitchStyleOption &other);
    ToggleSwitchStyleOption &operator=(const ToggleSwitchStyleOption &) = default;

    bool animated;
    QSize switchSize;
    int orientation;
    int textAlignment;
    int parts;
    int shape;
    double position;
    double disabledOpacity;
    QString stateText;
};

class VORLIN_BASE_EXPORT StyleOptionTab : public QStyleOptionTab
{
public:
    enum StyleOptionType { Type = SO_Tab };
    enum StyleOptionVersion { Version = 101 };
    StyleOptionTab();
    explicit StyleOptionTab(int version);

    QPixmap pixmap;
    QRect pixmapRect;
    int closeButtonState;
};

class VORLIN_BASE_EXPORT RibbonOptionHeaderStyleOption : public StyleOptionTab
{
public:
    enum StyleOptionType { Type = SO_Tab };
    enum StyleOptionVersion { Version = 201 };
    RibbonOptionHeaderStyleOption();
    RibbonOptionHeaderStyleOption(const RibbonOptionHeaderStyleOption &other);
    RibbonOptionHeaderStyleOption(const StyleOptionTab &other);
    RibbonOptionHeaderStyleOption &operator=(const RibbonOptionHeaderStyleOption &) = default;

    bool firstTab;
    bool lastTab;
    bool minimized;
    QRect firstTabRect;
    QRect lastTabRect;
    QColor contextColor;
    int textAlignment;
};

class VORLIN_BASE_EXPORT StyleOptionPopupTitleBar : public QStyleOptionTitleBar
{
public:
    enum StyleOptionType { Type = SO_TitleBar };
    enum StyleOptionVersion { Version = 101 };
    StyleOptionPopupTitleBar();
    StyleOptionPopupTitleBar(const StyleOptionPopupTitleBar &other);
    StyleOptionPopupTitleBar &operator=(const StyleOptionPopupTitleBar &) = default;

    QPixmap pixmap;
};

class VORLIN_BASE_EXPORT GridHeaderStyleOption : public QStyleOptionComplex
{
public:
    enum StyleOptionType { Type = SO_ComplexCustomBase + 1 };
    enum StyleOptionVersion { Version = 1 };
    GridHeaderStyleOption();
    GridHeaderStyleOption(const GridHeaderStyleOption &other);
    GridHeaderStyleOption &operator=(const GridHeaderStyleOption &) = default;

    QStyleOptionHeaderV2 toHeaderOption() const;

    int section;
    QFont font;
    QString text;
    Qt::Alignment textAlignment;
    QIcon icon;
    QSize iconSize;
    Qt::Alignment iconAlignment;
    QStyleOptionHeader::SectionPosition position;
    QStyleOptionHeader::SelectedPosition selectedPosition;
    QStyleOptionHeader::SortIndicator sortIndicator;
    uint filtered : 1;
    Qt::Orientation orientation;
    Qt::TextElideMode textElideMode;
    double zoomFactor;
    QColor textColor;
    QColor overlayColor;
    QTextDocument *document; // not owned
};

class VORLIN_BASE_EXPORT GridEditorStyleOption : public QStyleOptionViewItem
{
public:
    enum StyleOptionType { Type = SO_ViewItem };
    enum StyleOptionVersion { Version = 101 };
    GridEditorStyleOption();

    QSize iconSize;
    QString highlightText;
    Qt::CaseSensitivity highlightCaseSensitivity;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_STYLEOPTION_H
