/*
 * Gives a chart title its public interface, while the state behind the accessors sits in
 * ChartTitlePrivate and is reached through one pointer. Fields can therefore be added there
 * without changing the size of this class. The friend item classes can use that pointer directly.
 */
#ifndef VORLIN_CHARTTITLE_H
#define VORLIN_CHARTTITLE_H

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <VorlinChart/ChartObject.h>

VORLIN_BEGIN_NAMESPACE

class ChartTitlePrivate;

// A line of text docked to one side of the chart.
class VORLIN_CHART_EXPORT ChartTitle : public ChartObject
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(DockPosition dockPosition READ dockPosition WRITE setDockPosition)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
public:
    // The private class keeps the side as a plain int, so these values travel there without the
    // enum's type checking.
    enum DockPosition { DockTop = 0, DockBottom = 1, DockLeft = 2, DockRight = 3 };
    Q_ENUM(DockPosition)

    explicit ChartTitle(QObject *parent = nullptr);
    ~ChartTitle() override;

    QString text() const;
    void setText(const QString &text);
    QFont font() const;
    void setFont(const QFont &font);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    DockPosition dockPosition() const;
    void setDockPosition(DockPosition position);
    int indent() const;
    void setIndent(int indent);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool antialiasing() const;
    void setAntialiasing(bool antialiasing);
    bool isVisible() const;
    int textAngle() const;

public Q_SLOTS:
    void setVisible(bool visible);

Q_SIGNALS:
    // Of the three declared properties only visible has a notify signal; bindings cannot follow
    // alignment or dockPosition.
    void visibleChanged(bool visible);

protected:
    ChartTitlePrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(ChartTitle)
    friend class Chart2DItem;
    friend class ChartViewItem;
    friend class ChartTitleItem;
    Q_DISABLE_COPY(ChartTitle)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTTITLE_H
