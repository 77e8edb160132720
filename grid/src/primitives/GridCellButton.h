#ifndef VORLIN_GRIDCELLBUTTON_H
#define VORLIN_GRIDCELLBUTTON_H

#include <QtCore/QPointer>
#include <QtGui/QIcon>

#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridTypes.h>

class QStyleOptionToolButton;

VORLIN_BEGIN_NAMESPACE

class GridColumn;

// One button description of a column's cells; the column owns it.
class VORLIN_GRID_EXPORT GridCellButton
{
public:
    GridCellButton(GridColumn *column, int iconKind, const QIcon &icon, const QString &text, const QString &toolTip,
                   ItemPosition position, int activatePolicy);

    GridColumn *column() const { return m_column; }
    int iconKind() const { return m_iconKind; }
    QIcon icon() const { return m_icon; }
    QString text() const { return m_text; }
    QString toolTip() const { return m_toolTip; }
    ItemPosition position() const { return m_position; }
    int activatePolicy() const { return m_policy; }
    int width() const { return m_width; }
    void updateWidth();
    // The icon shown: the description's own, else the theme's icon for the kind.
    QIcon buttonIcon() const;
    void initStyleOption(QStyleOptionToolButton &option) const;

private:
    QPointer<GridColumn> m_column;
    int m_iconKind;
    QIcon m_icon;
    QString m_text;
    QString m_toolTip;
    ItemPosition m_position;
    int m_policy;
    int m_width = -1;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCELLBUTTON_H
