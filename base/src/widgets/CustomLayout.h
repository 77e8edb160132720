#ifndef VORLIN_CUSTOMLAYOUT_H
#define VORLIN_CUSTOMLAYOUT_H

#include <QtWidgets/QLayout>

#include <VorlinGlobal/VorlinGlobal.h>

class QStatusBar;

VORLIN_BEGIN_NAMESPACE

class CustomLayoutPrivate;

// Layout of a main window that is a plain widget: a central widget, one custom
// bar docked to a side of it and a status bar along the bottom.
class VORLIN_BASE_EXPORT CustomLayout : public QLayout
{
    Q_OBJECT
public:
    enum LayoutArea { LeftArea = 1, RightArea = 2, TopArea = 3, BottomArea = 4 };

    explicit CustomLayout(QWidget *parent = nullptr);
    ~CustomLayout() override;

    QWidget *centralWidget() const;
    void setCentralWidget(QWidget *widget);
    QWidget *customBar() const;
    void setCustomBar(QWidget *widget, LayoutArea area);
    LayoutArea customBarArea() const;
    void setCustomBarArea(LayoutArea area);
    QStatusBar *statusBar() const;
    void setStatusBar(QStatusBar *statusBar);
    void deleteCentralWidgetItem();
    QRect centralRect() const;

    static int calcItemHeight(const QWidget *widget);

    void invalidate() override;
    void addItem(QLayoutItem *item) override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

protected:
    CustomLayoutPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(CustomLayout)
    Q_DISABLE_COPY(CustomLayout)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CUSTOMLAYOUT_H
