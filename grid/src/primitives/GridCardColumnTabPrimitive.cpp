/*
 * Lays out a column's tab with an optional filter button at one end and a check box at the other.
 * A click on the box sets the column's visibility, and updateCheckState() carries the column's
 * state back to the box. The filter button is created and deleted as the column's wish changes,
 * even while measuring, so its pointer must be tested and not kept elsewhere.
 */
#include "GridCardColumnTabPrimitive.h"

#include <QtWidgets/QStyle>

#include <VorlinGrid/GraphicControl.h>

#include "editors/GridCheckBox.h"
#include "primitives/GridCheckBoxPrimitive.h"
#include "primitives/GridColumnPrimitive.h"
#include "views/GridColumn.h"

VORLIN_BEGIN_NAMESPACE

GridCardColumnTabPrimitive::GridCardColumnTabPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridTabColumnPrimitiveBase(column, parent), m_checkBox(new GridCheckBoxPrimitive(this, true))
{
    // Bound to clicked, which Qt does not emit for setChecked(), so setting the box from code does
    // not come back as a change of visibility.
    if (GridCheckBox *box = m_checkBox->checkBox())
        connect(box, &QAbstractButton::clicked, this, &GridCardColumnTabPrimitive::checkBoxClicked);
    updateCheckState();
}

GridCardColumnTabPrimitive::~GridCardColumnTabPrimitive()
{
    delete m_filterButton;
    m_filterButton = nullptr;
}

void GridCardColumnTabPrimitive::updateFilterButton()
{
    const bool wanted = vln_columnFilterButtonVisible(column());
    if (wanted && !m_filterButton) {
        m_filterButton = new GridTableColumnFilterButton(qobject_cast<GridColumn *>(column()), this);
    } else if (!wanted && m_filterButton) {
        delete m_filterButton;
        m_filterButton = nullptr;
    }
}

void GridCardColumnTabPrimitive::updateCheckState()
{
    GridColumnBase *c = column();
    m_checkBox->setChecked(c && c->isVisible());
}

void GridCardColumnTabPrimitive::checkBoxClicked(bool checked)
{
    if (GridColumnBase *c = column())
        c->setVisible(checked);
}

QSize GridCardColumnTabPrimitive::buttonsSize(int spacing) const
{
    // Measuring brings the filter button up to date, as the column may have switched it since.
    const_cast<GridCardColumnTabPrimitive *>(this)->updateFilterButton();
    // A box of width 16, spacing 4 and a filter button of width 12 give 16 + 4 + 4 + 12 = 36. The
    // height is the box's alone.
    int w = -1;
    int h = -1;
    if (m_checkBox->visibility()) {
        const QSize box = m_checkBox->sizeHint();
        w = box.width() > 0 ? box.width() + spacing : box.width();
        h = box.height();
    }
    if (m_filterButton)
        w += spacing + m_filterButton->sizeHint().width();
    return QSize(w, h);
}

int GridCardColumnTabPrimitive::leftIndent(int spacing) const
{
    return m_filterButton ? spacing + m_filterButton->width() : 0;
}

int GridCardColumnTabPrimitive::rightIndent(int spacing) const
{
    return m_checkBox->visibility() ? spacing + m_checkBox->width() : 0;
}

void GridCardColumnTabPrimitive::layoutButtons()
{
    GraphicControl *c = control();
    const Qt::LayoutDirection direction = c ? c->layoutDirection() : Qt::LeftToRight;
    const QRect bounds = boundedRect();
    // alignedRect() swaps left and right for a right-to-left control, which keeps the box at the
    // end and the filter button at the start.
    m_checkBox->setRect(QStyle::alignedRect(
            direction, Qt::AlignRight | Qt::AlignVCenter, m_checkBox->sizeHint(), bounds.adjusted(0, 0, -5, 0)));
    if (m_filterButton) {
        m_filterButton->setRect(QStyle::alignedRect(
                direction, Qt::AlignLeft | Qt::AlignVCenter, m_filterButton->sizeHint(), bounds.adjusted(5, 0, 0, 0)));
    }
}

void GridCardColumnTabPrimitive::updateLayout()
{
    // The base layout goes first, so the buttons are placed after it has run.
    GridTabColumnPrimitiveBase::updateLayout();
    layoutButtons();
}

VORLIN_END_NAMESPACE
