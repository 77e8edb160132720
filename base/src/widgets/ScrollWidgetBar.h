/*
 * Declares a bar that shows a strip of columns in an inner view and scrolls along it, with one
 * button for each direction. The abstract class holds the scrolling interface and leaves three
 * things to its subclass: the number of columns, the size of each and the layout of the items.
 * ScrollWidgetBar supplies them from a list of widgets. Both classes work on one private object,
 * reached through the pointer kept in the abstract class. Lengths along the bar are widths when it
 * is horizontal and heights when it is vertical.
 */
#ifndef VORLIN_SCROLLWIDGETBAR_H
#define VORLIN_SCROLLWIDGETBAR_H

#include <QtCore/QEasingCurve>
#include <QtCore/QMargins>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class AbstractScrollWidgetBarPrivate;
class ScrollWidgetBarPrivate;

// One of the two small buttons at the ends of a scroll widget bar.
class VORLIN_BASE_EXPORT ScrollWidgetBarButton : public QAbstractButton
{
    Q_OBJECT
public:
    ScrollWidgetBarButton(QWidget *parent, bool next);
    QSize sizeHint() const override;
    bool isNextButton() const { return m_next; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Set by the constructor and without a setter, so a button keeps its direction for life.
    bool m_next;
};

// A strip of columns inside a larger view widget, paged by two scroll buttons,
// the arrow keys and the wheel. What a column is belongs to the subclass.
class VORLIN_BASE_EXPORT AbstractScrollWidgetBar : public QWidget
{
    Q_OBJECT
public:
    AbstractScrollWidgetBar(QWidget *parent, Qt::Orientation orientation);
    ~AbstractScrollWidgetBar() override;

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    bool scrollButtonsBeside() const;
    void setScrollButtonsBeside(bool beside);
    int pageIndent() const;
    void setPageIndent(int indent);
    QMargins margins() const;
    void setMargins(const QMargins &margins);
    int itemIndent() const;
    void setItemIndent(int indent);
    int maxViewItemCount() const;
    void setMaxViewItemCount(int count);
    void setAmimationSettings(int duration, const QEasingCurve &curve);
    bool isAnimationRunning() const;

    QWidget *viewWidget() const;
    int firstColumn() const;
    int endColumn() const;

    int getColumnLength(int column) const;
    int calcColumnsLength(int from, int to) const;
    bool isColumnFirst(int column) const;
    bool isColumnLast(int column) const;
    int nextPageColumn(int column, bool backward) const;
    int nextColumn(int column, bool backward) const;
    QPoint getViewOffset() const;
    void startScrollAnimation();
    void ensureVisible(int column);

    void setPrevButtonVisible(bool visible, bool enabled);
    void setNextButtonVisible(bool visible, bool enabled);
    void setTogetherButtonsVisible(bool visible, bool prevEnabled, bool nextEnabled);
    // The bar holds its buttons through guarded pointers and may make a new one after a deletion,
    // so ask again instead of storing the result.
    ScrollWidgetBarButton *prevButton() const;
    ScrollWidgetBarButton *nextButton() const;

    QSize sizeHint() const override;

    // Pure virtual, so the constructor and destructor of this class must not call it: the subclass
    // part does not exist at that time.
    virtual int getColumnCount() const = 0;
    virtual QSize getColumnSize(int column) const = 0;
    virtual void updateLayout();
    virtual QWidget *createViewWidget();
    virtual void updateItemsLayout() = 0;
    virtual QColor getButtonColor() const;

public Q_SLOTS:
    void movePrev();
    void moveNext();
    void moveTo(int column);

protected Q_SLOTS:
    void scrollAnimationFinished();

protected:
    // Lets a subclass pass in its own larger private object, so one object carries the fields of
    // both levels. ScrollWidgetBarPrivate derives from AbstractScrollWidgetBarPrivate for this
    // purpose.
    AbstractScrollWidgetBar(AbstractScrollWidgetBarPrivate &d, QWidget *parent, Qt::Orientation orientation);
    bool stepByColumn() const;
    void setStepByColumn(bool step);

    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    AbstractScrollWidgetBarPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(AbstractScrollWidgetBar)
    Q_DISABLE_COPY(AbstractScrollWidgetBar)
};

// Every added widget is one column.
class VORLIN_BASE_EXPORT ScrollWidgetBar : public AbstractScrollWidgetBar
{
    Q_OBJECT
public:
    explicit ScrollWidgetBar(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);
    ~ScrollWidgetBar() override;

    // A widget can vanish from the bar without removeWidget, because the application may delete
    // it. Do not store an index across a removal or deletion.
    void addWidget(QWidget *widget);
    void removeWidget(QWidget *widget);
    QWidget *getWidget(int index) const;
    int getWidgetCount() const;
    virtual int getColumnIndex(QWidget *widget) const;

    // The state behind this is a counter, not a flag, so pair every beginUpdate with its own
    // endUpdate, also when calls are nested.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const;

    int getColumnCount() const override;
    QSize getColumnSize(int column) const override;
    void updateItemsLayout() override;

protected:
    bool focusNextPrevChild(bool next) override;

private:
    VORLIN_DECLARE_PRIVATE(ScrollWidgetBar)
    Q_DISABLE_COPY(ScrollWidgetBar)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_SCROLLWIDGETBAR_H
