/*
 * Supplies the proxy styles for the popup alert as one base class and two branches of variants:
 * the Office 2000 look leads to MSN, and 2003 leads through 2007 to 2010. Qt enters through the
 * QStyle overrides, while drawWindowFrame and updateColors are the extra virtual hooks a variant
 * replaces to change the look. The drawing methods are const, so the public colour fields have to
 * be set before painting starts, not during it.
 */
#ifndef VORLIN_POPUPDRAWHELPER_P_H
#define VORLIN_POPUPDRAWHELPER_P_H

#include <QtGui/QPalette>
#include <QtWidgets/QProxyStyle>

class QStyleOptionFrame;

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The alert window's own style: its frame, its title row and the two metrics
// its layout needs; everything else is the application's style. The variants
// only change the look and are not installed by the library.
class VORLIN_RIBBON_EXPORT PopupDrawHelper : public QProxyStyle
{
    Q_OBJECT
public:
    PopupDrawHelper();

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex *option, const QPoint &pos,
            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;
    int pixelMetric(
            PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

    // A virtual call made while a constructor runs stops at that constructor's class, so one made
    // in PopupDrawHelper() would run this version even for a variant. The variants' defaulted
    // constructors add no call, so their own colours need one on the finished object.
    virtual void updateColors();
    // The alert's frame; called for PE_FrameWindow with a frame option only.
    virtual void drawWindowFrame(const QStyleOptionFrame *option, QPainter *painter, const QWidget *widget) const;

    static bool isPopupTitleOption(const QStyleOption *option);

    QPalette framePalette;
    QPalette borderPalette;
    QColor titleTextColor;
    bool boldTitle = true;

protected:
    void drawTitleLabel(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget, bool bold,
            const QColor &color, int elideWidth) const;
};

class VORLIN_RIBBON_EXPORT PopupOffice2000DrawHelper : public PopupDrawHelper
{
    Q_OBJECT
public:
    PopupOffice2000DrawHelper() = default;
    void drawWindowFrame(const QStyleOptionFrame *option, QPainter *painter, const QWidget *widget) const override;
    int pixelMetric(
            PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    void updateColors() override;
};

// Keeps the 2000 variant's pixelMetric, so changing those metrics affects this look too.
class VORLIN_RIBBON_EXPORT PopupMSNDrawHelper : public PopupOffice2000DrawHelper
{
    Q_OBJECT
public:
    PopupMSNDrawHelper() = default;
    void drawWindowFrame(const QStyleOptionFrame *option, QPainter *painter, const QWidget *widget) const override;
    void updateColors() override;
};

class VORLIN_RIBBON_EXPORT PopupOffice2003DrawHelper : public PopupDrawHelper
{
    Q_OBJECT
public:
    PopupOffice2003DrawHelper() = default;
    // Declaring this overload hides the base's polish(QPalette &) and polish(QApplication *) from
    // name lookup; the using declaration brings them back.
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    void drawWindowFrame(const QStyleOptionFrame *option, QPainter *painter, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    // hitTestComplexControl isn't overridden along with this, so the base class's hit test answers
    // for this variant too; the two must agree, or a click would miss what is drawn.
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;
    int pixelMetric(
            PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    void updateColors() override;

    QPalette gripPalette;
    // A QColor built without arguments is invalid, so these four hold no usable colour until
    // assigned.
    QColor hoverFill;
    QColor pressedFill;
    QColor hoverBorder;
    QColor pressedBorder;
};

class VORLIN_RIBBON_EXPORT PopupOffice2007DrawHelper : public PopupOffice2003DrawHelper
{
    Q_OBJECT
public:
    PopupOffice2007DrawHelper() = default;
    void updateColors() override;
};

// Overrides nothing: painting, metrics and colours are those of the 2007 variant.
class VORLIN_RIBBON_EXPORT PopupOffice2010DrawHelper : public PopupOffice2007DrawHelper
{
    Q_OBJECT
public:
    PopupOffice2010DrawHelper() = default;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_POPUPDRAWHELPER_P_H
