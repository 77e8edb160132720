#ifndef VORLIN_NAVIGATIONMATERIALWIDGET_H
#define VORLIN_NAVIGATIONMATERIALWIDGET_H

#include <VorlinBase/MaterialWidget.h>
#include <VorlinPathweave/NavigationDefines.h>

VORLIN_BEGIN_NAMESPACE

// The acrylic background of the navigation panes and of a navigation view's item pane; a class of its
// own so that styles and style sheets can tell these apart from other material widgets.
class VORLIN_PATHWEAVE_EXPORT NavigationMaterialWidget : public MaterialWidget
{
    Q_OBJECT
public:
    explicit NavigationMaterialWidget(QWidget *parent = nullptr);
    ~NavigationMaterialWidget() override;

private:
    Q_DISABLE_COPY(NavigationMaterialWidget)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_NAVIGATIONMATERIALWIDGET_H
