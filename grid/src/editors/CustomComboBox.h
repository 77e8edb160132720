#ifndef VORLIN_CUSTOMCOMBOBOX_H
#define VORLIN_CUSTOMCOMBOBOX_H

#include <QtGui/QIcon>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QStyleOptionComboBox;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class CustomComboBoxPrivate;
class EditorPopup;

// A widget that looks like an editable combo box and opens an editor popup below itself;
// a committed change is reported with dataChanged().
class VORLIN_GRID_EXPORT CustomComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);
    ~CustomComboBox() override;

    QIcon icon() const;
    void setIcon(const QIcon &icon);
    Qt::Alignment iconAlignment() const;
    void setIconAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    int popupButtons() const;
    void setPopupButtons(int buttons);
    bool isModified() const;
    void setModified(bool modified);
    EditorPopup *popup() const;

    virtual void showPopup();
    virtual void hidePopup() = 0;
    virtual QWidget *editorWidget() const = 0;
    virtual void undoModified() = 0;
    void updatePopupButtons();
    QStyle::SubControl newHoverControl(const QPoint &pos);
    bool updateHoverControl(const QPoint &pos);
    void updateArrow(QStyle::StateFlag state);
    QSize sizeHint() const override;

Q_SIGNALS:
    void dataChanged();

protected:
    virtual void createPopup() = 0;
    virtual void saveDefaultState();
    virtual void initStyleOption(QStyleOptionComboBox *option) const;
    // The popup made by createPopup(); owned by the combo box.
    void setPopup(EditorPopup *popup);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    CustomComboBoxPrivate *vln_d_ptr;

private:
    VORLIN_DECLARE_PRIVATE(CustomComboBox)
    Q_DISABLE_COPY(CustomComboBox)
};

// Where a popup of the given height goes below (or, without room there, above) an anchor.
VORLIN_GRID_EXPORT QRect vln_editorPopupGeometry(
        const QRect &anchorGlobal, const QRect &screen, int popupHeight, int minimumWidth, int minimumHeight);

VORLIN_END_NAMESPACE

#endif // VORLIN_CUSTOMCOMBOBOX_H
