#ifndef VORLIN_OFFICEPOPUPMENU_H
#define VORLIN_OFFICEPOPUPMENU_H

#include <QtWidgets/QMenu>

#include <VorlinGlobal/VorlinGlobal.h>

class QWidgetAction;

VORLIN_BEGIN_NAMESPACE

class OfficePopupMenuPrivate;

// A menu that hosts widgets as rows; when the hosted gallery may be resized,
// a grip along its bottom edge lets the user drag the popup larger.
class VORLIN_RIBBON_EXPORT OfficePopupMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(bool gripVisible READ isGripVisible WRITE setGripVisible)
public:
    explicit OfficePopupMenu(QWidget *parent = nullptr);
    ~OfficePopupMenu() override;

    static OfficePopupMenu *createPopupMenu(QWidget *parent = nullptr);

    QWidgetAction *addWidget(QWidget *widget);
    void setGripVisible(bool visible);
    bool isGripVisible() const;
    void setWidgetBar(QWidget *bar);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    OfficePopupMenuPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(OfficePopupMenu)
    Q_DISABLE_COPY(OfficePopupMenu)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICEPOPUPMENU_H
