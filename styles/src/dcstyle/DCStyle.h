/*
 * Declares the style class through which applications load a design, choose its theme and adjust
 * its measures, and through which Qt asks for drawing, rectangles, metrics and hints. Settings and
 * the loaded design live in the private object, reached with the usual d-pointer, so the class
 * itself has no data. The constructor is protected: an object is made through a derived style that
 * supplies the private part.
 */
#ifndef VORLIN_DCSTYLE_H
#define VORLIN_DCSTYLE_H

#include <VorlinBase/CommonStyle.h>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class DCStylePrivate;

// A style that draws the Qt controls and the suite's parts from the components of
// a design document; elements the design has no component for are drawn by the
// common style.
class VORLIN_STYLE_EXPORT DCStyle : public CommonStyle
{
    Q_OBJECT
public:
    ~DCStyle() override;

    // Drops the instances of the earlier design first, so on false they are gone as well. The
    // reason is written as a warning.
    bool loadDesign(const QString &fileName);
    // Resets the style when the theme changes; force asks for the reset even if it does not.
    void setThemeName(const QString &name, bool force = false);
    QString themeName() const;

    // Multiplies the DPI scale of the screen: at 96 DPI and 0.8, 10 design units take 8 pixels.
    qreal scaleFactor() const;
    void setScaleFactor(qreal factor);
    qreal layoutHorizontalSpacing() const;
    void setLayoutHorizontalSpacing(qreal spacing);
    qreal layoutVerticalSpacing() const;
    void setLayoutVerticalSpacing(qreal spacing);
    // Starts at 9.1 on Windows 11.
    qreal windowFrameRadius() const;
    void setWindowFrameRadius(qreal radius);
    bool comboBoxPopup() const;
    void setComboBoxPopup(bool popup);
    bool isMenuScrollable() const;
    void setMenuScrollable(bool scrollable);
    bool menuDropShadow() const;
    void setMenuDropShadow(bool shadow);
    Qt::ToolButtonStyle toolButtonStyle() const;
    void setToolButtonStyle(Qt::ToolButtonStyle style);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    void polish(QApplication *app) override;
    void unpolish(QApplication *app) override;
    void polish(QPalette &palette) override;
    QPalette standardPalette() const override;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement se, const QStyleOption *option, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *option, QPainter *painter,
            const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex *option, const QPoint &pos,
            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *option, SubControl sc,
            const QWidget *widget = nullptr) const override;
    int pixelMetric(
            PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption *option, const QSize &size,
            const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
            QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(
            StandardPixmap sp, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;

protected:
    // The private object passed in must be new: each style needs one of its own, made with new by
    // the derived class.
    explicit DCStyle(DCStylePrivate &d);

private:
    VORLIN_DECLARE_PRIVATE(DCStyle)
    Q_DISABLE_COPY(DCStyle)
};

VORLIN_END_NAMESPACE

#endif
