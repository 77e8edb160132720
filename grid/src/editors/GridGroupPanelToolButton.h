#ifndef VORLIN_GRIDGROUPPANELTOOLBUTTON_H
#define VORLIN_GRIDGROUPPANELTOOLBUTTON_H

#include <VorlinGrid/GridToolButton.h>

VORLIN_BEGIN_NAMESPACE

// The tool button of the group and find panels, a class of its own for style sheets.
class VORLIN_GRID_EXPORT GridGroupPanelToolButton : public GridToolButton
{
    Q_OBJECT
public:
    explicit GridGroupPanelToolButton(QWidget *parent = nullptr);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDGROUPPANELTOOLBUTTON_H
