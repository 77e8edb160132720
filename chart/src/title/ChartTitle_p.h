/*
 * Keeps a title's settings apart from the item that draws it. Because createItem is virtual, a
 * derived private class can supply a different item.
 */
#ifndef VORLIN_CHARTTITLE_P_H
#define VORLIN_CHARTTITLE_P_H

#include "items/GraphicsItem_p.h"
#include <VorlinChart/ChartTitle.h>

VORLIN_BEGIN_NAMESPACE

class VORLIN_CHART_EXPORT ChartTitlePrivate
{
public:
    virtual ~ChartTitlePrivate() = default;
    virtual GraphicsItem *createItem(QObject *parent);

    static int placementCode(int dockPosition);
    static int angleOf(int dockPosition);
    QPoint anchorPoint(const QRect &bounds, const QRect &cut, const QRect &box) const;

    ChartTitle *vln_q_ptr = nullptr;
    QString text;
    // Starts as an invalid QColor, not black, so isValid() tells whether a colour was set.
    QColor textColor;
    bool visible = true;
    QFont font = QFont(QStringLiteral("Tahoma"), 14);
    bool antialiasing = true;
    int dockPosition = ChartTitle::DockTop;
    int indent = 0;
    int spacing = 5;
    Qt::Alignment alignment = Qt::AlignCenter;

    VORLIN_DECLARE_PUBLIC(ChartTitle)
};

class VORLIN_CHART_EXPORT ChartTitleItem : public GraphicsItem
{
    Q_OBJECT
public:
    ChartTitleItem(ChartTitle *title, QObject *parent);

    // The non-const reference lets layout change the caller's cut rectangle, while bounds stays as
    // given.
    void layout(const QRect &bounds, QRect &cut);
    void paint(QPainter *painter) override;
    bool hitTest(const QPoint &point, ChartHitInfo *info, unsigned mask) override;

    ChartTitle *title() const { return m_title; }
    QPoint anchor() const { return m_anchor; }
    QRect textRect() const;

private:
    QString m_text;
    // A plain pointer does not turn null when the title is destroyed, so it must not be followed
    // after that.
    ChartTitle *m_title;
    QPoint m_anchor;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_CHARTTITLE_P_H
