/*
 * Embeds a GridCheckBox widget in the primitive tree and passes text, checked state and font on to
 * it. The constructor creates the box and the destructor deletes it. The accessors look the widget
 * up at each call, so once it is gone the setters do nothing and isChecked answers false.
 */
#include "primitives/GridCheckBoxPrimitive.h"

#include <QtWidgets/QWidget>

#include "editors/GridCheckBox.h"
#include "graphics/GraphicControl.h"
#include "views/GridBase.h"

VORLIN_BEGIN_NAMESPACE

GridCheckBoxPrimitive::GridCheckBoxPrimitive(GraphicPrimitive *parent, bool styled) : EmbedGraphicPrimitive(parent)
{
    GraphicControl *c = control();
    auto *grid = c ? qobject_cast<GridBase *>(c->parentWidget()) : nullptr;
    auto *box = new GridCheckBox(grid, nullptr);
    if (!styled) {
        box->setAppearance(GridCheckBox::CheckBoxAppearance);
        box->setMouseOverPaintEnabled(false);
    }
    box->setAttribute(Qt::WA_NoSystemBackground);
    setWidget(box);
    // Without a control nothing takes the widget over: keep it from leaking as a top-level window.
    if (!c)
        box->hide();
}

GridCheckBoxPrimitive::~GridCheckBoxPrimitive()
{
    // The check box is ours; the control only parents it while it is embedded.
    QWidget *box = widget();
    // The box is detached before it is deleted, so the embedding base holds no pointer to a dying
    // widget. It is fetched beforehand because widget() no longer returns it after this.
    setWidget(nullptr);
    delete box;
}

GridCheckBox *GridCheckBoxPrimitive::checkBox() const
{
    return qobject_cast<GridCheckBox *>(widget());
}

void GridCheckBoxPrimitive::mouseOverEvent(const QPoint &pos)
{
    EmbedGraphicPrimitive::mouseOverEvent(pos);
    // The position is shifted into the owner's coordinates: (3, 4) in a box at (10, 20) arrives as
    // (13, 24).
    if (GraphicPrimitive *p = parentGP())
        p->mouseOverEvent(pos + rect().topLeft());
}

void GridCheckBoxPrimitive::mouseOutEvent()
{
    EmbedGraphicPrimitive::mouseOutEvent();
    if (GraphicPrimitive *p = parentGP())
        p->mouseOutEvent();
}

void GridCheckBoxPrimitive::setText(const QString &text)
{
    if (GridCheckBox *box = checkBox())
        box->setText(text);
}

void GridCheckBoxPrimitive::setChecked(bool checked)
{
    if (GridCheckBox *box = checkBox())
        box->setChecked(checked);
}

bool GridCheckBoxPrimitive::isChecked() const
{
    GridCheckBox *box = checkBox();
    return box && box->isChecked();
}

void GridCheckBoxPrimitive::setFont(const QFont &font)
{
    if (GridCheckBox *box = checkBox())
        box->setFont(font);
}

VORLIN_END_NAMESPACE
