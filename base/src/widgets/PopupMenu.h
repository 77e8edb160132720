#ifndef VORLIN_POPUPMENU_H
#define VORLIN_POPUPMENU_H

#include <QtWidgets/QMenu>

#include <VorlinGlobal/VorlinGlobal.h>

class QStyleOptionMenuItem;

VORLIN_BEGIN_NAMESPACE

class PopupMenuPrivate;

// A menu whose items scroll inside it, optionally in several side-by-side
// columns, with a limit on the items it sizes itself for and a preview widget.
class VORLIN_BASE_EXPORT PopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);
    ~PopupMenu() override;

    QWidget *previewWidget() const;
    void setPreviewWidget(QWidget *widget);
    int maxItemCount() const;
    void setMaxItemCount(int count);
    bool isMultiColumn() const;
    void setMultiColumn(bool multiColumn);
    QRect scrollMenuRect() const;
    QWidget *scrollBar() const;

    virtual void updateLayout();
    virtual void paintMenuItem(QPainter *painter, QStyleOptionMenuItem *option);

    QSize sizeHint() const override;

protected:
    PopupMenu(PopupMenuPrivate &d, QWidget *parent);
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    PopupMenuPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(PopupMenu)
    Q_DISABLE_COPY(PopupMenu)
    friend class PopupMenuView;
    friend class PopupMenuBar;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_POPUPMENU_H
