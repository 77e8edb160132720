#include "style/CommonStyle_p.h"
#include "style/StyleHelper.h"
#include "fonts/FluentIcons.h"
#include "fonts/SegoeMDL2Font.h"
#include "style/VorlinAnimation_p.h"
#include "dpi/DPIHelper.h"
#include "dpi/DPIHelper_p.h"
#include "windows/WindowsHelpers.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>
#include <QtWidgets/private/qstylesheetstyle_p.h>

static void vln_initBaseResources()
{
    Q_INIT_RESOURCE(base_style);
}

VORLIN_BEGIN_NAMESPACE

namespace {
int s_tickingStyles = 0;
} // namespace

int vln_tickingStyleAnimations()
{
    return s_tickingStyles;
}

const QColor CommonStylePrivate::m_clrCloseButton = QColor(0xE0, 0x43, 0x43);
const QColor CommonStylePrivate::m_clrCloseButtonHighlight = QColor(0xC7, 0x1E, 0x1E);

CommonStylePrivate::CommonStylePrivate() : QObject(nullptr), vln_q_ptr(nullptr), m_flags(AnimationEnabled) { }

CommonStylePrivate::~CommonStylePrivate()
{
    if (m_animationTimer.isActive()) {
        m_animationTimer.stop();
        --s_tickingStyles;
    }
    qDeleteAll(m_animations);
    m_animations.clear();
}

void CommonStylePrivate::init()
{
    vln_initializeDrawingResources();
    vln_initBaseResources();
    {
        // Registers the icon fonts before any drawing needs their glyphs.
        const SegoeMDL2Font segoe;
        const FluentIconsRegular fluent;
    }
    if (vln_q_ptr)
        vln_q_ptr->setProperty("vln_win32_glow", QVariant::fromValue<uint>(2));
    if (isVorlinStyle())
        return;
    if (vln_q_ptr)
        vln_q_ptr->setStyleConfig(QStringLiteral(":/res/Base/"), QStringLiteral("Default"));
    initStandardImages();
}

bool CommonStylePrivate::isVorlinStyle() const
{
    return false;
}

// -- support, tool tips, batched re-application -----------------------------------------------------------

bool CommonStylePrivate::widgetStyleSupport(const QWidget *widget) const
{
    if (!widget)
        return true;
    if (testFlag(ScrollBarsIgnored) && widget->inherits("QScrollBar"))
        return false;
    if (!testFlag(DialogsIgnored))
        return true;
    for (const QObject *o = widget; o; o = o->parent()) {
        if (o->inherits("QDialog"))
            return false;
    }
    return true;
}

bool CommonStylePrivate::showToolTip(const QPoint &globalPos, QWidget *widget)
{
    Q_UNUSED(globalPos);
    Q_UNUSED(widget);
    return false;
}

// The style behind a style-sheet style, or the style itself.
static const QStyle *unwrapStyleSheet(const QStyle *style)
{
    if (style && qstrcmp(style->metaObject()->className(), "QStyleSheetStyle") == 0)
        return static_cast<const QStyleSheetStyle *>(style)->base;
    return style;
}

static bool isEffectiveApplicationStyle(const QStyle *style)
{
    return unwrapStyleSheet(QApplication::style()) == style;
}

static const QStyle *effectiveStyleOf(const QWidget *w)
{
    return unwrapStyleSheet(w->style());
}

void CommonStylePrivate::beginUpdate(bool update)
{
    if (!update || !vln_q_ptr)
        return;
    CommonStyle *q = vln_q_ptr;
    if (isEffectiveApplicationStyle(q))
        q->unpolish(qApp);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        if (w->testAttribute(Qt::WA_WState_Polished) && effectiveStyleOf(w) == q)
            q->unpolish(w);
    }
}

void CommonStylePrivate::endUpdate(bool update)
{
    if (!update || !vln_q_ptr)
        return;
    CommonStyle *q = vln_q_ptr;
    if (isEffectiveApplicationStyle(q)) {
        // Setting the palette marks it as the program's own, which would keep polish from putting the
        // style's palette back; whether the program set one is what counted before the bracket.
        const bool programPalette = QCoreApplication::testAttribute(Qt::AA_SetPalette);
        QApplication::setPalette(QGuiApplication::palette());
        QCoreApplication::setAttribute(Qt::AA_SetPalette, programPalette);
        q->polish(qApp);
    }
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets) {
        if (w->testAttribute(Qt::WA_WState_Polished) && effectiveStyleOf(w) == q)
            q->polish(w);
    }
    for (QWidget *w : widgets) {
        if (!w->testAttribute(Qt::WA_SetStyle) && effectiveStyleOf(w) == q) {
            QEvent e(QEvent::StyleChange);
            QCoreApplication::sendEvent(w, &e);
        }
    }
}

namespace {
// The state colour of each image state, indexed by the state number.
QColor CommonStylePrivate::*const stateColors[] = {&CommonStylePrivate::m_clrBlack, &CommonStylePrivate::m_clrGray,
        &CommonStylePrivate::m_clrLtGray, &CommonStylePrivate::m_clrWhite, &CommonStylePrivate::m_clrDkGray,
        &CommonStylePrivate::m_clrBlack2, &CommonStylePrivate::m_clrColor0, &CommonStylePrivate::m_clrColor1,
        &CommonStylePrivate::m_clrColor2, &CommonStylePrivate::m_clrColor3};
} // namespace

void CommonStylePrivate::updateStyle()
{
    for (int state = Black; state <= Color3; ++state)
        imageCache(state)->clear();
    for (int state = Black; state <= Color3; ++state)
        this->*stateColors[state] = m_config.standardColorPixmap(uint(state));
}

QHash<QString, QPixmap> *CommonStylePrivate::imageCache(int state) const
{
    switch (state) {
    case Black:
        return &m_imagesBlack;
    case Gray:
        return &m_imagesGray;
    case LtGray:
        return &m_imagesLtGray;
    case White:
        return &m_imagesWhite;
    case DkGray:
        return &m_imagesDkGray;
    case Black2:
        return &m_imagesBlack2;
    case Color0:
        return &m_imagesColor0;
    case Color1:
        return &m_imagesColor1;
    case Color2:
        return &m_imagesColor2;
    case Color3:
        return &m_imagesColor3;
    default:
        break;
    }
    return nullptr;
}

QColor CommonStylePrivate::stateColor(int state) const
{
    if (state < Black || state > Color3)
        return QColor();
    return this->*stateColors[state];
}

QWidget *CommonStylePrivate::findChildByClass(const QObject *parent, const char *className)
{
    if (!parent || !className || !*className)
        return nullptr;
    const QObjectList &children = parent->children();
    for (QObject *child : children) {
        if (child->inherits(className))
            return child->isWidgetType() ? static_cast<QWidget *>(child) : nullptr;
    }
    for (QObject *child : children) {
        if (QWidget *found = findChildByClass(child, className))
            return found;
    }
    return nullptr;
}

QStyle *CommonStylePrivate::fallbackStyle() const
{
    if (!vln_q_ptr)
        return nullptr;
    return isVorlinStyle() ? static_cast<QStyle *>(vln_q_ptr) : vln_q_ptr->baseStyle();
}

// -- the animation list ------------------------------------------------------------------------------------

void CommonStylePrivate::doTimer()
{
    for (int i = m_animations.size() - 1; i >= 0; --i) {
        if (i >= m_animations.size())
            continue; // an update handler stopped animations meanwhile
        VorlinAnimation *animation = m_animations.at(i);
        if (QObject *target = animation->target()) {
            QEvent event(QEvent::StyleAnimationUpdate);
            event.setAccepted(false);
            m_updatingAnimation = animation;
            m_updatingAnimationStopped = false;
            QCoreApplication::sendEvent(target, &event);
            m_updatingAnimation = nullptr;
            if (m_updatingAnimationStopped) {
                // Already taken out of the list by stopAnimation.
                m_updatingAnimationStopped = false;
                delete animation;
                continue;
            }
            if (!event.isAccepted())
                animation->setRunning(0);
        }
        if (animation->isRunning())
            animation->progress();
        if (!animation->isRunning()) {
            // The handler may have added or stopped others, so the index can be stale.
            m_animations.removeOne(animation);
            delete animation;
        }
    }
    if (m_animations.isEmpty() && m_animationTimer.isActive()) {
        m_animationTimer.stop();
        --s_tickingStyles;
    }
}

void CommonStylePrivate::startAnimation(VorlinAnimation *animation)
{
    if (!animation)
        return;
    stopAnimation(animation->target());
    m_animations.append(animation);
    if (!m_animations.isEmpty() && !m_animationTimer.isActive() && vln_q_ptr) {
        m_animationTimer.start(45, Qt::CoarseTimer, vln_q_ptr);
        ++s_tickingStyles;
    }
    animation->setRunning(1);
    animation->setStartTime(vln_animationClock());
}

void CommonStylePrivate::stopAnimation(const QObject *target)
{
    if (!target)
        return;
    for (int i = m_animations.size() - 1; i >= 0; --i) {
        if (m_animations.at(i)->target() == target) {
            VorlinAnimation *animation = m_animations.takeAt(i);
            if (animation == m_updatingAnimation)
                m_updatingAnimationStopped = true;
            else
                delete animation;
            return;
        }
    }
}

VorlinAnimation *CommonStylePrivate::findAnimation(const QObject *target) const
{
    if (!target)
        return nullptr;
    for (VorlinAnimation *animation : m_animations) {
        if (animation->target() == target)
            return animation;
    }
    return nullptr;
}

// -- DPI ------------------------------------------------------------------------------------------------

int CommonStylePrivate::dpiScaled(int value, const QWidget *widget)
{
    return vln_DPIScaled(value, widget);
}

double CommonStylePrivate::dpiScaledF(double value, const QWidget *widget)
{
    return vln_DPIScaledF(value, widget);
}

double CommonStylePrivate::dpiScaleFactor(const QWidget *widget)
{
    return vln_DPIScaleFactor(widget);
}

bool CommonStylePrivate::isUse96Dpi()
{
    return QCoreApplication::testAttribute(Qt::AA_Use96Dpi);
}

// -- default operations ------------------------------------------------------------------------------------

bool CommonStylePrivate::drawToolBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const
{
    Q_UNUSED(opt);
    Q_UNUSED(p);
    // The quick access bar draws no panel of its own.
    return w && w->inherits(VORLIN_NAMESPACE_STR "RibbonQuickAccessBar");
}

bool CommonStylePrivate::drawHighDpiAreaDockMarker(
        QStyle::SubControl, const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawHighDpiWindowClientDockMarker(
        QStyle::SubControl, const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawFrame(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawFrameTabWidget(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorArrow(
        QStyle::PrimitiveElement, const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawFrameGroupBox(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorCheckBox(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorItemCheck(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorRadioButton(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorMenuCheckMark(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorButtonDropDown(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorToolBarHandle(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorToolBarSeparator(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorHeaderArrow(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawIndicatorBranch(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawFrameTabBarBase(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPanelItemViewItem(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPanelItemViewRow(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPanelTipLabel(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPanelMenuBar(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawGroupControlEntry(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawFrameLineEdit(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPanelLineEdit(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPanelStatusBar(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawComboBox(const QStyleOptionComplex *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawSlider(const QStyleOptionComplex *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawSpinBox(const QStyleOptionComplex *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawToolButton(const QStyleOptionComplex *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawScrollBar(const QStyleOptionComplex *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawMenuBarEmptyArea(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawShapedFrame(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawMenuBarItem(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawMenuItem(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawItemViewItem(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawComboBoxLabel(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawGroupBox(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawToolBoxTab(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawSizeGrip(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPushButton(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawCheckBox(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawRadionButton(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawScrollBarAddSubLine(
        QStyle::ControlElement, const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawScrollBarAddSubPage(
        QStyle::ControlElement, const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawScrollBarSlider(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawTabBarTab(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawHeader(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawHeaderSection(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawHeaderLabel(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawRibbonBackstageCloseButton(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawRibbonPopupBarButton(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}

bool CommonStylePrivate::drawPanelButtonBevel(const QStyleOption *, QPainter *, const QWidget *) const
{
    return false;
}
VORLIN_END_NAMESPACE
