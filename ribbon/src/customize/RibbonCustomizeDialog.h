#ifndef VORLIN_RIBBONCUSTOMIZEDIALOG_H
#define VORLIN_RIBBONCUSTOMIZEDIALOG_H

#include <QtWidgets/QDialog>

#include <VorlinGlobal/VorlinGlobal.h>

class QAbstractButton;

VORLIN_BEGIN_NAMESPACE

class RibbonBar;
class RibbonCustomizeDialogPrivate;

// The ribbon's "Options" dialog: a list of pages at the left, the current page at the right, OK, Cancel
// and Apply below. A page is any widget; it reports edits with a modified() signal and commits or
// drops them in its accepted() and rejected() slots.
class VORLIN_RIBBON_EXPORT RibbonCustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RibbonCustomizeDialog(RibbonBar *ribbonBar);
    ~RibbonCustomizeDialog() override;

    void addPage(QWidget *page);
    void insertPage(int index, QWidget *page);
    int indexOf(QWidget *page) const;
    QWidget *currentPage() const;
    void setCurrentPage(QWidget *page);
    int currentPageIndex() const;
    void setCurrentPageIndex(int index);
    int pageCount() const;
    QWidget *pageByIndex(int index) const;

    void apply();
    void accept() override;
    void reject() override;

public Q_SLOTS:
    void buttonClicked(QAbstractButton *button);
    void customizeChanged(bool modified);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    RibbonCustomizeDialogPrivate *vln_d_ptr;

private:
    Q_DISABLE_COPY(RibbonCustomizeDialog)

public:
    VORLIN_DECLARE_PRIVATE(RibbonCustomizeDialog)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONCUSTOMIZEDIALOG_H
