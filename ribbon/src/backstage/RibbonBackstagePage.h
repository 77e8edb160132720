/*
 * Declares a plain widget that overrides only its painting, so child widgets and layouts work as
 * in any QWidget.
 */
#ifndef VORLIN_RIBBONBACKSTAGEPAGE_H
#define VORLIN_RIBBONBACKSTAGEPAGE_H

#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// The background of a backstage page.
class VORLIN_RIBBON_EXPORT RibbonBackstagePage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBackstagePage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBACKSTAGEPAGE_H
