#ifndef VORLIN_GRIDCHECKBOX_H
#define VORLIN_GRIDCHECKBOX_H

#include <QtWidgets/QCheckBox>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QStyleOptionButton;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class GridBase;
class GridCheckBoxPrivate;

// The check box of check box cells: its indicator is drawn and measured by the style of the
// grid's row check box (or radio button), so style sheets for those shape it too.
class VORLIN_GRID_EXPORT GridCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    enum Appearance { CheckBoxAppearance = 0, RadioButtonAppearance = 1 };
    Q_ENUM(Appearance)

    GridCheckBox(GridBase *grid, QWidget *parent = nullptr);
    ~GridCheckBox() override;

    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool hitAnywhereEnabled() const;
    void setHitAnywhereEnabled(bool enabled);
    bool isMouseOverPaintEnabled() const;
    void setMouseOverPaintEnabled(bool enabled);

    QSize checkSizeHint(const QStyleOptionButton &option) const;
    QRect clickAreaRect(QStyleOptionButton *option) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    friend class EmbededWidgetHolder;
    struct PaintPlan;
    void planPaint(qreal ratio, PaintPlan &plan);
    // On paper a box is given as the picture render() makes of it: boxes drawn alike (the same
    // kept box at the same place in a widget of the same size) reuse the first one's.
    bool planPrinted(PaintPlan &plan);
    QPixmap keptPrintedPicture(const QRect &shown, qreal ratio);
    void keepPrintedPicture(const QRect &shown, qreal ratio, const QPixmap &picture);
    QWidget *styleSource() const;
    GridCheckBoxPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(GridCheckBox)
    Q_DISABLE_COPY(GridCheckBox)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCHECKBOX_H
