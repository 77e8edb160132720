/*
 * Declares the parts behind the options dialog: a page list sized to its names, the list rows, the
 * frame around each page, and the private object that ties them together. A row points to its
 * frame, and the frame points to its page and back to the dialog. These links are guarded because
 * page, frame and dialog can be destroyed at different times. The frame's modified flag is what
 * the private object collects to decide which buttons are enabled.
 */
#ifndef VORLIN_RIBBONCUSTOMIZEDIALOG_P_H
#define VORLIN_RIBBONCUSTOMIZEDIALOG_P_H

#include "customize/RibbonCustomizeDialog.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

class QBoxLayout;
class QDialogButtonBox;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;

VORLIN_BEGIN_NAMESPACE

class RibbonCustomizePageWidget;

class VORLIN_RIBBON_EXPORT RibbonCustomizeListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit RibbonCustomizeListWidget(QWidget *parent = nullptr) : QListWidget(parent) { }
    QSize sizeHint() const override { return QAbstractScrollArea::sizeHint(); }
    // At least as wide as the longest page name, measured in the font and style in force: a style
    // installed after the pages were added (saved settings) may widen the names.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
};

// The row does not own its frame; the frame is a child widget of the dialog's page area.
class RibbonCustomizePageItem : public QListWidgetItem
{
public:
    RibbonCustomizePageItem(const QString &text, RibbonCustomizePageWidget *frame)
        : QListWidgetItem(text, nullptr, 0), m_frame(frame)
    { }
    RibbonCustomizePageWidget *frame() const { return m_frame; }

private:
    // Reads as null once the frame is deleted, so users of frame() test the result.
    QPointer<RibbonCustomizePageWidget> m_frame;
};

// The frame around one page: an icon and a bold description above the page.
class VORLIN_RIBBON_EXPORT RibbonCustomizePageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonCustomizePageWidget(RibbonCustomizeDialog *dialog);
    ~RibbonCustomizePageWidget() override;
    void setContent(QWidget *page);
    // Null after the page has been destroyed, even though the frame itself lives a little longer.
    QWidget *content() const { return m_page; }
    bool isModified() const { return m_modified; }
    // Changes the flag alone. Unlike the modified() slot it does not refresh the buttons, so the
    // caller does that after its last change.
    void setModified(bool modified) { m_modified = modified; }
    QLabel *iconLabel() { return &m_labelIcon; }
    QLabel *descriptionLabel() { return &m_labelDescription; }

public Q_SLOTS:
    void modified();

private:
    void contentDestroyed();

    QPointer<RibbonCustomizeDialog> m_dialog;
    QHBoxLayout *m_headerLayout;
    QVBoxLayout *m_layout;
    QLabel m_labelIcon;
    QLabel m_labelDescription;
    QPointer<QWidget> m_page;
    bool m_modified = false;
};

class VORLIN_RIBBON_EXPORT RibbonCustomizeDialogPrivate : public QObject
{
    Q_OBJECT
public:
    // Created without a parent; the dialog deletes it in its destructor.
    explicit RibbonCustomizeDialogPrivate(RibbonCustomizeDialog *dialog) : vln_q_ptr(dialog) { }
    void init(RibbonBar *ribbonBar);
    void insertPage(int index, RibbonCustomizePageWidget *frame);
    void removeFrame(RibbonCustomizePageWidget *frame);
    // Returns null for a row outside the list, including -1 for no selection.
    RibbonCustomizePageWidget *frameAt(int row) const;
    void updateButtons();

public Q_SLOTS:
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);

public:
    RibbonCustomizeDialog *vln_q_ptr;
    // Becomes null if the ribbon bar dies while the dialog is open; the dialog then still works on
    // its pages.
    QPointer<RibbonBar> m_ribbonBar;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_pagesLayout = nullptr;
    RibbonCustomizeListWidget *m_listPage = nullptr;
    QFrame *m_pageFrame = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QVBoxLayout *m_frameLayout = nullptr;
    VORLIN_DECLARE_PUBLIC(RibbonCustomizeDialog)
};

VORLIN_END_NAMESPACE

#endif // VORLIN_RIBBONCUSTOMIZEDIALOG_P_H
