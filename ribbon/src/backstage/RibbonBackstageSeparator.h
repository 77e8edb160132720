#ifndef VORLIN_RIBBONBACKSTAGESEPARATOR_H
#define VORLIN_RIBBONBACKSTAGESEPARATOR_H

#include <QtWidgets/QFrame>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// A horizontal or vertical line between the parts of a backstage page.
class VORLIN_RIBBON_EXPORT RibbonBackstageSeparator : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
public:
    explicit RibbonBackstageSeparator(QWidget *parent = nullptr);
    ~RibbonBackstageSeparator() override;

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBACKSTAGESEPARATOR_H
