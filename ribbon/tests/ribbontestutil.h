// Shared pieces of the ribbon tests: a style of fixed metrics and a control of fixed size that records calls.
#ifndef RIBBONTESTUTIL_H
#define RIBBONTESTUTIL_H

#include <QtTest/QtTest>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>

#include <VorlinBase/CommonStyle.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>

// Every metric the ribbon reads has a fixed value here, so expected geometry is plain arithmetic.
// Rows are 22 pixels (all row probes answer 22), group margins 3, layout margins 1.
class FixedStyle : public QProxyStyle
{
public:
    FixedStyle() : QProxyStyle(new Vorlin::CommonStyle(QStyleFactory::create(QStringLiteral("Fusion")))) {}

    static int &ribbonButtonCalls()
    {
        static int calls = 0;
        return calls;
    }

    int upperCase = 0;
    int backstageHidesTabs = 0;
    int altKeyNavigation = 1;
    // Width of one character of a ribbon button's text.
    int charWidth = 8;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (int(metric)) {
        case PM_SmallIconSize: return 16;
        case PM_LargeIconSize: return 32;
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin: return 1;
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing: return 6;
        case PM_ToolBarSeparatorExtent: return 6;
        case PM_TitleBarHeight: return 30;
        case PM_MenuDesktopFrameWidth: return 4;
        case PM_MenuButtonIndicator: return 12;
        case int(Vorlin::CommonStyle::PM_RibbonReducedGroupWidth): return 40;
        case int(Vorlin::CommonStyle::PM_RibbonPageMargin): return 3;
        case int(Vorlin::CommonStyle::PM_RibbonTabBarSpacing): return 2;
        case int(Vorlin::CommonStyle::PM_RibbonTabBarBaseOverlap): return 1;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        switch (int(type)) {
        case int(Vorlin::CommonStyle::CT_RibbonButton): {
            ++ribbonButtonCalls();
            const QStyleOptionToolButton *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
            const bool large = button && button->iconSize.width() == 32;
            const int text = button ? charWidth * int(button->text.size()) : 0;
            if (button && button->toolButtonStyle == Qt::ToolButtonTextUnderIcon)
                return QSize(qMax(32, text) + 8, large ? 66 : 40);
            if (button && button->toolButtonStyle == Qt::ToolButtonIconOnly)
                return large ? QSize(40, 40) : QSize(22, 22);
            return QSize(22 + text, 22);
        }
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_SpinBox:
            return QSize(qMax(size.width(), 40), 22);
        default:
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return altKeyNavigation;
        if (hint == StyleHint(Vorlin::CommonStyle::SH_RibbonItemUpperCase))
            return upperCase;
        if (hint == StyleHint(Vorlin::CommonStyle::SH_RibbonBackstageHideTabs))
            return backstageHidesTabs;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Installs a fresh FixedStyle for one test case.
inline FixedStyle *installFixedStyle()
{
    FixedStyle *style = new FixedStyle;
    QApplication::setStyle(style);
    Vorlin::CommonStyle::ensureStyle();
    return style;
}

// A control whose width follows its group size and which records what its group asks of it.
class FixedControl : public Vorlin::RibbonControl
{
public:
    using GS = Vorlin::RibbonControlSizeDefinition;
    explicit FixedControl(const QString &name, QStringList *log = nullptr, QSize size = QSize(30, 22))
        : m_name(name), m_log(log), m_size(size)
    {
    }

    QString m_name;
    QStringList *m_log;
    QSize m_size;
    // Width per normal group size; empty means the same width everywhere.
    QMap<int, int> widths;
    // Partial steps this control still grants (each takes 5 pixels off).
    int partialSteps = 0;
    int taken = 0;
    int sizeChangedCalls = 0;
    int actionChangedCalls = 0;
    int updateLayoutCalls = 0;

    QSize sizeHint() const override
    {
        const int stored = widths.value(m_lastSize, m_size.width());
        return QSize(stored - 5 * taken, m_size.height());
    }
    bool adjustCurrentSize(bool expand) override
    {
        if (m_log)
            m_log->append(QStringLiteral("%1:%2").arg(m_name, expand ? QStringLiteral("grow") : QStringLiteral("shrink")));
        if (!expand && taken < partialSteps) {
            ++taken;
            return true;
        }
        if (expand && taken > 0) {
            --taken;
            return true;
        }
        return RibbonControl::adjustCurrentSize(expand);
    }
    void sizeChanged(GS::GroupSize size) override
    {
        ++sizeChangedCalls;
        if (m_log)
            m_log->append(QStringLiteral("%1:size%2").arg(m_name).arg(int(size)));
        m_lastSize = size;
        RibbonControl::sizeChanged(size);
    }
    void actionChanged() override { ++actionChangedCalls; }
    void updateLayout() override { ++updateLayoutCalls; }

    // The stored size, read without normalising (normalising would log a sizeChanged).
    int storedSize() const { return m_lastSize; }

private:
    int m_lastSize = GS::GroupLarge;
};

#endif // RIBBONTESTUTIL_H
