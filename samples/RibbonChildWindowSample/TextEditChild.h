/*
 * Puts a rich-text editor behind the child-window interface, so a host can work with it through
 * ChildInterface while QTextEdit does the editing. The attach and detach calls receive the ribbon
 * bar and status bar as arguments, and the class keeps pointers only to its own page, controls and
 * actions. The file path and the untitled flag are kept per window, while the two static integers
 * are shared by all windows. QTextEdit has to stay the first base, because moc expects the QObject
 * side of a multiple inheritance there.
 */
#ifndef TEXTEDITCHILD_H
#define TEXTEDITCHILD_H

#include <QtCore/QPointer>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QTextEdit>

#include "ChildInterface.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;

// Forward declarations are enough here since the members are only pointers; code that uses these
// classes needs their full headers.
VORLIN_BEGIN_NAMESPACE
class PopupColorButton;
class RibbonPage;
VORLIN_END_NAMESPACE

// A text document window: a rich-text editor that brings a "Home" page while it is active.
class TextEditChild : public QTextEdit, public ChildInterface
{
    Q_OBJECT
    Q_INTERFACES(ChildInterface)
public:
    TextEditChild();
    ~TextEditChild() override;

    int childType() const override { return 1; }
    void attachUserInterface(VORLIN_PREPEND_NAMESPACE(RibbonBar) *ribbonBar, QStatusBar *statusBar) override;
    void detachUserInterface(VORLIN_PREPEND_NAMESPACE(RibbonBar) *ribbonBar, QStatusBar *statusBar) override;
    bool save() override;
    bool saveAs() override;
    QString displayName() const override;
    QString documentPath() const override { return m_documentPath; }
    bool hasSelection() const override;

    void newDocument();
    bool loadDocument(const QString &fileName);
    bool writeDocument(const QString &fileName);
    bool isUntitled() const { return m_untitled; }
    // Whether the text carries formatting that a plain text file cannot keep.
    bool hasFormatting() const;

    // Static, so one value serves every open window and a change made through one is seen by the
    // others.
    static int untitledCounter;
    static int savedPageIndex;

public Q_SLOTS:
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &family);
    void textSize(const QString &pointSize);
    void textStyle(int styleIndex);
    void textColor(const QColor &color);
    void setColorText();
    // Takes the action itself, which matches the signature of QActionGroup::triggered.
    void textAlign(QAction *action);
    void selectAll();
    // This slot and cursorPositionChanged() hide the QTextEdit signals of the same names, so a
    // connection to the signals has to name them through QTextEdit.
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void documentWasModified();
    void clipboardDataChanged();

protected:
    // Qt closes the window if the event stays accepted; ignoring it keeps the window open.
    void closeEvent(QCloseEvent *event) override;

private:
    void createEditActions();
    void createClipboardGroup();
    void createFontGroup();
    void createParagraphGroup();
    void mergeTextFormat(const QTextCharFormat &format);
    void updateFontControls(const QFont &font);
    void updateAlignmentActions(Qt::Alignment alignment);
    void setDocumentPath(const QString &fileName);
    bool confirmClose();

    QString m_documentPath;
    bool m_untitled = true;

    // These plain pointers are null until the actions are created and, unlike the QPointer members
    // below, do not reset themselves when an action is deleted.
    QAction *m_actionPaste = nullptr;
    QAction *m_actionCut = nullptr;
    QAction *m_actionCopy = nullptr;
    QAction *m_actionFormatPointer = nullptr;
    QAction *m_actionTextBold = nullptr;
    QAction *m_actionTextItalic = nullptr;
    QAction *m_actionTextUnderline = nullptr;
    QAction *m_actionAlignLeft = nullptr;
    QAction *m_actionAlignCenter = nullptr;
    QAction *m_actionAlignRight = nullptr;
    QAction *m_actionAlignJustify = nullptr;
    QActionGroup *m_alignGroup = nullptr;

    // QPointer turns null when its object is destroyed elsewhere, so test these before each use.
    QPointer<VORLIN_PREPEND_NAMESPACE(RibbonPage)> m_homePage;
    QPointer<VORLIN_PREPEND_NAMESPACE(PopupColorButton)> m_colorButton;
    QPointer<QFontComboBox> m_fontFamilyCombo;
    QPointer<QComboBox> m_fontSizeCombo;
    QPointer<QAction> m_actionTextColor;

    friend class tst_RibbonChildWindowSample;
};

#endif // TEXTEDITCHILD_H
