#ifndef VORLIN_EDITORPOPUP_H
#define VORLIN_EDITORPOPUP_H

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <VorlinGlobal/VorlinGlobal.h>

QT_BEGIN_NAMESPACE
class QSizeGrip;
QT_END_NAMESPACE

VORLIN_BEGIN_NAMESPACE

class CustomComboBox;
class GridEditorButton;

// The drop-down window of the richer editors: a central widget, OK, Cancel and Close buttons
// and a size grip.
class VORLIN_GRID_EXPORT EditorPopup : public QWidget
{
    Q_OBJECT
public:
    enum Button { OkButton = 1, CancelButton = 2, CrossButton = 4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    EditorPopup(QWidget *parent, bool okVisible, bool cancelVisible, bool crossVisible);
    ~EditorPopup() override;

    void setCentralWidget(QWidget *widget);
    QWidget *centralWidget() const;
    // Null once the application deleted the button.
    GridEditorButton *okButton() const;
    GridEditorButton *cancelButton() const;
    GridEditorButton *crossButton() const;
    void setAutoHiding(bool autoHiding);
    bool isAutoHiding() const;
    void updateButtons();

    virtual QIcon getButtonIcon(Buttons button);
    void setVisible(bool visible) override;
    QSize sizeHint() const override;

public Q_SLOTS:
    virtual void okClick();
    virtual void cancelClick();
    virtual void closeClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    // close() of a top-level window does not pass through setVisible(); the flag blocks it here.
    void closeEvent(QCloseEvent *event) override;

private:
    // Handed out through the accessors: the application may delete them.
    QPointer<GridEditorButton> m_ok;
    QPointer<GridEditorButton> m_cancel;
    QPointer<GridEditorButton> m_cross;
    QPointer<QSizeGrip> m_grip;
    QPointer<QWidget> m_central;
    bool m_autoHiding = false;
    Q_DISABLE_COPY(EditorPopup)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EditorPopup::Buttons)

// The popup of a combo box: Cancel restores the combo box, hiding commits it.
class VORLIN_GRID_EXPORT CustomComboBoxPopup : public EditorPopup
{
    Q_OBJECT
public:
    explicit CustomComboBoxPopup(CustomComboBox *comboBox);
    CustomComboBox *comboBox() const;

public Q_SLOTS:
    void cancelClick() override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<CustomComboBox> m_comboBox;
};

class VORLIN_GRID_EXPORT TextComboBoxPopup : public CustomComboBoxPopup
{
    Q_OBJECT
public:
    using CustomComboBoxPopup::CustomComboBoxPopup;
};

class VORLIN_GRID_EXPORT TableComboBoxPopup : public CustomComboBoxPopup
{
    Q_OBJECT
public:
    using CustomComboBoxPopup::CustomComboBoxPopup;

public Q_SLOTS:
    void okClick() override;
};

class VORLIN_GRID_EXPORT PictureEditorPopup : public CustomComboBoxPopup
{
    Q_OBJECT
public:
    using CustomComboBoxPopup::CustomComboBoxPopup;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_EDITORPOPUP_H
