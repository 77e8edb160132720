/*
 * Declares a page widget whose state and work sit in a private object; showing it loads the form
 * and accepted() applies the bar's position.
 */
#ifndef VORLIN_RIBBONQUICKACCESSBARCUSTOMIZEPAGE_H
#define VORLIN_RIBBONQUICKACCESSBARCUSTOMIZEPAGE_H

#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonQuickAccessBarCustomizePagePrivate;

// The customize dialog's page for the commands of the quick access bar and its place.
class VORLIN_RIBBON_EXPORT RibbonQuickAccessBarCustomizePage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonQuickAccessBarCustomizePage(RibbonBar *ribbonBar);
    ~RibbonQuickAccessBarCustomizePage() override;

    RibbonBar *ribbonBar() const;
    void addCustomCategory(const QString &category);
    // An empty text is replaced by a row of dashes.
    void addSeparatorCategory(const QString &separator = QString());

Q_SIGNALS:
    // Emitted after an add, remove, move or reset has gone through, and for each click on the
    // position box.
    void modified();

public Q_SLOTS:
    void accepted();
    void rejected();

protected:
    void showEvent(QShowEvent *event) override;

    RibbonQuickAccessBarCustomizePagePrivate *vln_d_ptr;

private:
    Q_DISABLE_COPY(RibbonQuickAccessBarCustomizePage)

public:
    VORLIN_DECLARE_PRIVATE(RibbonQuickAccessBarCustomizePage)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONQUICKACCESSBARCUSTOMIZEPAGE_H
