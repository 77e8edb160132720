/*
 * Declares a widget that paints an acrylic material and exposes its blend, tint and opacities as
 * properties. The setters keep a cached brush in step with the properties, and the paint functions
 * combine that brush with a blurred picture of the backdrop held in two image members.
 */
#ifndef VORLIN_MATERIALWIDGET_H
#define VORLIN_MATERIALWIDGET_H

#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// Acrylic material: a blurred copy of what lies behind the widget under a
// repeated tile of tint colour and grey noise.
class VORLIN_BASE_EXPORT MaterialWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(BlendType blend READ blendType WRITE setBlendType)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor)
    Q_PROPERTY(double tintOpacity READ tintOpacity WRITE setTintOpacity)
    Q_PROPERTY(double noiseOpacity READ noiseOpacity WRITE setNoiseOpacity)
public:
    // DisabledBlend paints nothing, not even the tint; the other two differ in where the backdrop
    // comes from.
    enum BlendType { DisabledBlend = 0, InAppBlend = 1, BackgroundBlend = 2 };
    Q_ENUM(BlendType)

    explicit MaterialWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MaterialWidget() override;

    BlendType blendType() const { return m_blendType; }
    void setBlendType(BlendType type);
    QColor tintColor() const;
    void setTintColor(const QColor &color);
    double tintOpacity() const { return m_tintOpacity; }
    void setTintOpacity(double opacity);
    double noiseOpacity() const { return m_noiseOpacity; }
    void setNoiseOpacity(double opacity);

    QBrush createAcrylicBrush() const;
    bool grabBackstageToBuffer(const QRegion &region);
    void makeBlur();
    void setBackstageToWindow(const QImage &image, const QRegion &region);
    void paintBackground(QPainter *painter, const QRegion &region);
    QRect clipRect() const;

    const QImage &backgroundBuffer() const { return m_buffer; }
    const QImage &blurredImage() const { return m_blurred; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateGraphicsEffect();

    // The constructor switches to InAppBlend, so this initial value does not outlast construction.
    BlendType m_blendType = DisabledBlend;
    // Transparent doubles as the mark for no tint set, which makes tintColor() answer from the
    // palette.
    QColor m_tintColor = Qt::transparent;
    double m_tintOpacity = 0.7;
    double m_noiseOpacity = 0.04;
    QBrush m_acrylicBrush;
    // Unblurred backdrop in native pixels, the input of makeBlur; m_blurred takes over its size,
    // format and pixel ratio.
    QImage m_buffer;
    QImage m_blurred;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_MATERIALWIDGET_H
