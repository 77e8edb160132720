#ifndef VORLIN_RIBBONBARCUSTOMIZEPAGE_H
#define VORLIN_RIBBONBARCUSTOMIZEPAGE_H

#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonBarCustomizePagePrivate;

// The customize dialog's page for the ribbon itself: pages, their order and visibility, groups,
// the commands of user groups, and titles.
class VORLIN_RIBBON_EXPORT RibbonBarCustomizePage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonBarCustomizePage(RibbonBar *ribbonBar);
    ~RibbonBarCustomizePage() override;

    RibbonBar *ribbonBar() const;
    void addCustomCategory(const QString &category);
    void addSeparatorCategory(const QString &separator = QString());

Q_SIGNALS:
    void modified();

public Q_SLOTS:
    void accepted();
    void rejected();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    RibbonBarCustomizePagePrivate *vln_d_ptr;

private:
    Q_DISABLE_COPY(RibbonBarCustomizePage)

public:
    VORLIN_DECLARE_PRIVATE(RibbonBarCustomizePage)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONBARCUSTOMIZEPAGE_H
