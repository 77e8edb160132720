#ifndef VORLIN_GRIDVIEWOPTIONSABSTRACT_H
#define VORLIN_GRIDVIEWOPTIONSABSTRACT_H

#include <QtCore/QObject>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class GridViewBase;

// Common base of the option objects of a view; the grid widget tells them what changed.
class VORLIN_GRID_EXPORT GridViewOptionsAbstract : public QObject
{
    Q_OBJECT
public:
    enum Changes : int { AllChanged = 0, PaletteChanged = 1, StyleChanged = 2, FontChanged = 3 };

    explicit GridViewOptionsAbstract(GridViewBase *view);
    ~GridViewOptionsAbstract() override;

    GridViewBase *view() const { return m_view; }
    virtual void updateOptions(Changes changes) = 0;

private:
    GridViewBase *m_view;
    Q_DISABLE_COPY(GridViewOptionsAbstract)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDVIEWOPTIONSABSTRACT_H
