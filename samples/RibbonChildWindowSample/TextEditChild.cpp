/*
 * Edits plain text files in a rich text widget and puts a Home page with clipboard, font and
 * paragraph groups on the shared ribbon while it is attached. A formatting command builds a format
 * holding just the changed property and merges it into the text through mergeTextFormat(). In the
 * other direction, signals about the cursor and the character format update the check marks and
 * combo boxes. The actions belong to the window and last as long as it does, whereas the combos
 * and colour button are made anew on each attach, so code that uses them tests for null. Loading
 * and saving both end in setDocumentPath(), which clears the modified state.
 */
#include "TextEditChild.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>
#include <QtGui/QActionGroup>
#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QTextBlock>
#include <QtGui/QTextList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonPage.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonToolBarControl.h>

VORLIN_USE_NAMESPACE

int TextEditChild::untitledCounter = 1;
// Shared by all text windows: the ribbon page to return to on the next attach, or -1 before the
// first detach.
int TextEditChild::savedPageIndex = -1;

namespace {

// Clipboard content without a text form, such as a bare image, counts as no text, so Paste is
// disabled for it.
bool clipboardHasText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

} // namespace

TextEditChild::TextEditChild() : QTextEdit(nullptr)
{
    setWindowIcon(QIcon(QStringLiteral(":/res/editorchild.png")));
    setAttribute(Qt::WA_DeleteOnClose);
    m_untitled = true;
    // Must run before the connections below, which use the actions it creates.
    createEditActions();

    connect(this, SIGNAL(currentCharFormatChanged(QTextCharFormat)), this,
            SLOT(currentCharFormatChanged(QTextCharFormat)));
    connect(this, SIGNAL(cursorPositionChanged()), this, SLOT(cursorPositionChanged()));

    // A new editor has no selection, and copyAvailable() reports only changes, so the starting
    // state is set by hand.
    m_actionCut->setEnabled(false);
    m_actionCopy->setEnabled(false);
    connect(m_actionCut, SIGNAL(triggered()), this, SLOT(cut()));
    connect(m_actionCopy, SIGNAL(triggered()), this, SLOT(copy()));
    connect(m_actionPaste, SIGNAL(triggered()), this, SLOT(paste()));
    connect(this, SIGNAL(copyAvailable(bool)), m_actionCut, SLOT(setEnabled(bool)));
    connect(this, SIGNAL(copyAvailable(bool)), m_actionCopy, SLOT(setEnabled(bool)));
    // The clipboard is shared by the whole application, so Paste is updated in every open text
    // window, including those not attached to the ribbon.
    connect(QGuiApplication::clipboard(), SIGNAL(dataChanged()), this, SLOT(clipboardDataChanged()));
}

TextEditChild::~TextEditChild() = default;

// Creates the actions once, as children of the window, so their check marks and shortcuts do not
// depend on the ribbon page.
void TextEditChild::createEditActions()
{
    const auto make = [this](const char *text, const char *icon, const QKeySequence &shortcut, bool low) {
        auto *action = new QAction(QIcon(QLatin1String(icon)), tr(text), this);
        action->setShortcut(shortcut);
        // Low priority lets Qt leave out an action's text where a tool bar places text beside
        // icons.
        action->setPriority(low ? QAction::LowPriority : QAction::NormalPriority);
        return action;
    };
    m_actionPaste = make("&Paste", ":/res/paste.png", QKeySequence::Paste, true);
    m_actionCut = make("&Cut", ":/res/smallcut.png", QKeySequence::Cut, false);
    m_actionCopy = make("&Copy", ":/res/smallcopy.png", QKeySequence::Copy, false);
    m_actionFormatPointer = make("&Format Pointer", ":/res/smallformatpainter.png", QKeySequence(), false);

    m_actionTextBold = make("&Bold", ":/res/smalltextbold.png", Qt::CTRL | Qt::Key_B, true);
    m_actionTextBold->setCheckable(true);
    QFont bold;
    bold.setWeight(QFont::Bold);
    m_actionTextBold->setFont(bold);
    // Connected to triggered(), not toggled(): updateFontControls() calls setChecked(), which
    // emits only toggled(), so moving the cursor never reformats text.
    connect(m_actionTextBold, SIGNAL(triggered()), this, SLOT(textBold()));

    m_actionTextItalic = make("&Italic", ":/res/smalltextitalic.png", Qt::CTRL | Qt::Key_I, true);
    m_actionTextItalic->setCheckable(true);
    QFont italic;
    italic.setItalic(true);
    m_actionTextItalic->setFont(italic);
    connect(m_actionTextItalic, SIGNAL(triggered()), this, SLOT(textItalic()));

    m_actionTextUnderline = make("&Underline", ":/res/smalltextunder.png", Qt::CTRL | Qt::Key_U, true);
    m_actionTextUnderline->setCheckable(true);
    QFont underline;
    underline.setUnderline(true);
    m_actionTextUnderline->setFont(underline);
    connect(m_actionTextUnderline, SIGNAL(triggered()), this, SLOT(textUnderline()));

    // The group is exclusive by default, so checking one alignment clears the other three, and one
    // slot serves them all.
    m_alignGroup = new QActionGroup(this);
    connect(m_alignGroup, SIGNAL(triggered(QAction*)), this, SLOT(textAlign(QAction*)));
    m_actionAlignLeft = make("Align Left", ":/res/smallalignleft.png", Qt::CTRL | Qt::Key_L, true);
    m_actionAlignCenter = make("Center", ":/res/smallcenter.png", Qt::CTRL | Qt::Key_E, true);
    m_actionAlignRight = make("Align Right", ":/res/smallalignright.png", Qt::CTRL | Qt::Key_R, true);
    m_actionAlignJustify = make("Justify", ":/res/smalljustify.png", Qt::CTRL | Qt::Key_J, true);
    for (QAction *action : {m_actionAlignLeft, m_actionAlignCenter, m_actionAlignRight, m_actionAlignJustify}) {
        action->setCheckable(true);
        m_alignGroup->addAction(action);
    }
}

// Builds the page first and then brings its controls in line with the editor, as the update
// methods skip combos that do not exist. The status bar is not used.
void TextEditChild::attachUserInterface(RibbonBar *ribbonBar, QStatusBar *)
{
    if (!ribbonBar)
        return;
    m_homePage = ribbonBar->insertPage(0, tr("&Home"));
    if (!m_homePage)
        return;
    createClipboardGroup();
    createFontGroup();
    createParagraphGroup();

    updateFontControls(font());
    if (m_colorButton)
        m_colorButton->setColor(QTextEdit::textColor());
    updateAlignmentActions(alignment());

    // A minimized ribbon keeps its current page.
    if (!ribbonBar->isMinimized())
        ribbonBar->setCurrentPageIndex(savedPageIndex == -1 ? 0 : savedPageIndex);
}

// Removes the page and forgets its widgets. From then on updateFontControls() skips the combos and
// textColor() skips the button, while the window's own actions stay in step with the cursor.
void TextEditChild::detachUserInterface(RibbonBar *ribbonBar, QStatusBar *)
{
    if (!m_homePage || !ribbonBar)
        return;
    // Read before the page goes, because removal changes the indexes.
    savedPageIndex = ribbonBar->currentPageIndex();
    ribbonBar->removePage(m_homePage);
    m_homePage = nullptr;
    m_colorButton = nullptr;
    m_fontFamilyCombo = nullptr;
    m_fontSizeCombo = nullptr;
    m_actionTextColor = nullptr;
}

void TextEditChild::createClipboardGroup()
{
    RibbonGroup *group = m_homePage->addGroup(tr("Clipboard"));
    // Clipboard changes are followed by clipboardDataChanged(); this sets the state for a page
    // that is just being built.
    m_actionPaste->setEnabled(clipboardHasText());

    // Sets one image size for several states of the group. An action for which the group has no
    // control is skipped.
    const auto sizes = [group](QAction *action, std::initializer_list<RibbonControlSizeDefinition::GroupSize> list,
                               RibbonControlSizeDefinition::ControlImageSize image) {
        if (RibbonControl *control = group->controlByAction(action)) {
            for (auto size : list)
                control->sizeDefinition(size)->setImageSize(image);
        }
    };
    using GS = RibbonControlSizeDefinition;
    group->addAction(m_actionPaste, Qt::ToolButtonTextUnderIcon);
    // Paste keeps its large image in all three sizes, while the actions below stay small, also
    // when the group collapses to a popup.
    sizes(m_actionPaste, {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall}, GS::ImageLarge);
    m_actionPaste->setToolTip(tr("Insert Clipboard contents"));

    group->addAction(m_actionCut, Qt::ToolButtonTextBesideIcon);
    sizes(m_actionCut, {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup}, GS::ImageSmall);
    m_actionCut->setToolTip(tr("Cut the selection and put it on the Clipboard"));

    group->addAction(m_actionCopy, Qt::ToolButtonTextBesideIcon);
    sizes(m_actionCopy, {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup}, GS::ImageSmall);

    group->addAction(m_actionFormatPointer, Qt::ToolButtonTextBesideIcon);
    sizes(m_actionFormatPointer, {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup}, GS::ImageSmall);
    m_actionFormatPointer->setEnabled(false);
}

void TextEditChild::createFontGroup()
{
    RibbonGroup *group = m_homePage->addGroup(tr("Font"));
    auto *toolBar = new RibbonToolBarControl(group);

    m_fontFamilyCombo = new QFontComboBox(group);
    toolBar->addWidget(m_fontFamilyCombo);
    // textActivated() is emitted for a choice by the user, not for setCurrentIndex(), so
    // updateFontControls() can set the combos without changing the text.
    connect(m_fontFamilyCombo, SIGNAL(textActivated(QString)), this, SLOT(textFamily(QString)));

    m_fontSizeCombo = new QComboBox(group);
    // Editable, so sizes missing from the list can be typed, for example 13.5; textSize() checks
    // the input.
    m_fontSizeCombo->setEditable(true);
    const QList<int> standardSizes = QFontDatabase::standardSizes();
    for (int size : standardSizes)
        m_fontSizeCombo->addItem(QString::number(size));
    // If the application's size is not a standard one, indexOf() returns -1 and no entry is
    // selected.
    m_fontSizeCombo->setCurrentIndex(standardSizes.indexOf(QApplication::font().pointSize()));
    toolBar->addWidget(m_fontSizeCombo);
    connect(m_fontSizeCombo, SIGNAL(textActivated(QString)), this, SLOT(textSize(QString)));

    // Returns the new action, so that a caller can disable it on the same line.
    const auto button = [toolBar](const char *icon, const char *text) {
        return toolBar->addAction(QIcon(QLatin1String(icon)), tr(text), Qt::ToolButtonIconOnly, nullptr,
                                  QToolButton::MenuButtonPopup);
    };
    toolBar->addSeparator();
    button(":/res/smallfontgrow.png", "Grow Font");
    button(":/res/smallfontshrink.png", "Shrink Font");
    toolBar->addSeparator();
    button(":/res/smallfontclear.png", "&Clear Formatting");
    toolBar->addSeparator();
    toolBar->addAction(m_actionTextBold, Qt::ToolButtonIconOnly);
    toolBar->addAction(m_actionTextItalic, Qt::ToolButtonIconOnly);
    toolBar->addAction(m_actionTextUnderline, Qt::ToolButtonIconOnly);
    button(":/res/smallstrikethrough.png", "Strikethrough")->setEnabled(false);
    toolBar->addSeparator();
    button(":/res/smallsubscript.png", "Subscript")->setEnabled(false);
    button(":/res/smallsuperscript.png", "Superscript")->setEnabled(false);
    button(":/res/smallchangecase.png", "Change Case")->setEnabled(false);
    toolBar->addSeparator();

    auto *highlightButton = new PopupColorButton;
    QAction *highlightAction = toolBar->addWidget(QIcon(QStringLiteral(":/res/smallcolor.png")), tr("Highlight Color"),
                                                  highlightButton);
    highlightButton->setDefaultAction(highlightAction);
    highlightAction->setEnabled(false);

    m_colorButton = new PopupColorButton;
    // This action is made by the tool bar and not by createEditActions(), so it is forgotten on
    // detach together with the button.
    m_actionTextColor = toolBar->addWidget(QIcon(QStringLiteral(":/res/smallcolor.png")), tr("Color"), m_colorButton);
    m_colorButton->setDefaultAction(m_actionTextColor);
    // Two ways lead to textColor(): picking a new colour reports it directly, while clicking the
    // button itself goes through setColorText() and applies the colour already shown.
    connect(m_colorButton, SIGNAL(colorChanged(const QColor &)), this, SLOT(textColor(const QColor &)));
    connect(m_actionTextColor, SIGNAL(triggered()), this, SLOT(setColorText()));

    group->addControl(toolBar);
}

void TextEditChild::createParagraphGroup()
{
    RibbonGroup *group = m_homePage->addGroup(tr("&Paragraph"));
    group->setContentAlignment(Qt::AlignVCenter);
    auto *toolBar = new RibbonToolBarControl(group);
    auto *emptyMenu = new QMenu(this);

    const auto button = [toolBar](const char *icon, const char *text, QMenu *menu) {
        toolBar->addAction(QIcon(QLatin1String(icon)), tr(text), Qt::ToolButtonIconOnly, menu,
                           QToolButton::MenuButtonPopup);
    };
    button(":/res/smallbullets.png", "Bullets", emptyMenu);
    button(":/res/smallnumbering.png", "Numbering", emptyMenu);
    button(":/res/smallmultilevellist.png", "Multilevel List", emptyMenu);
    toolBar->addSeparator();
    button(":/res/smalldecreaseindent.png", "Decrease Indent", nullptr);
    button(":/res/smallincreaseindent.png", "Increase Indent", nullptr);
    toolBar->addSeparator();
    button(":/res/smallsort.png", "Sort", nullptr);
    button(":/res/smallshow_hide_marks.png", "Show/Hide Marks", nullptr);
    toolBar->addSeparator();
    // These are the same action objects as in m_alignGroup, so button, shortcut and check mark
    // cannot drift apart.
    for (QAction *action : {m_actionAlignLeft, m_actionAlignCenter, m_actionAlignRight, m_actionAlignJustify})
        toolBar->addAction(action, Qt::ToolButtonIconOnly);
    toolBar->addSeparator();
    button(":/res/smalllinespacing.png", "Line spacing", nullptr);
    toolBar->addSeparator();
    button(":/res/smallshading.png", "Shading", emptyMenu);
    toolBar->addSeparator();
    button(":/res/smallnoborder.png", "No Border", emptyMenu);
    group->addControl(toolBar);
}

// An untitled document has only a suggested name, so it goes through the file dialog.
bool TextEditChild::save()
{
    return m_untitled ? saveAs() : writeDocument(m_documentPath);
}

// Cancelling the dialog yields an empty name and returns false, which confirmClose() passes on to
// keep the window open.
bool TextEditChild::saveAs()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save As"), m_documentPath);
    if (fileName.isEmpty())
        return false;
    return writeDocument(fileName);
}

QString TextEditChild::displayName() const
{
    return QFileInfo(m_documentPath).fileName();
}

bool TextEditChild::hasSelection() const
{
    return textCursor().hasSelection();
}

void TextEditChild::newDocument()
{
    m_untitled = true;
    m_documentPath = tr("document%1.txt").arg(untitledCounter++);
    // Qt replaces "[*]" with its modified mark; setWindowModified() needs the placeholder to have
    // an effect in the title.
    setWindowTitle(m_documentPath + QStringLiteral("[*]"));
    connect(document(), SIGNAL(contentsChanged()), this, SLOT(documentWasModified()), Qt::UniqueConnection);
}

// Replaces the whole content. If the file cannot be opened, the present text, path and title are
// kept.
bool TextEditChild::loadDocument(const QString &fileName)
{
    QFile file(fileName);
    // Text mode turns the platform's line ends into plain newlines; writeDocument() opens its file
    // the same way, which converts them back.
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        QMessageBox::warning(this, tr("MDI"), tr("Cannot read file %1:\n%2.").arg(fileName, file.errorString()));
        return false;
    }
    QTextStream in(&file);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setPlainText(in.readAll());
    QApplication::restoreOverrideCursor();
    // Follows setPlainText(), so the document counts as unmodified after the load.
    setDocumentPath(fileName);
    // The unique flag keeps a second load into the same window from adding another connection,
    // which would run the slot twice per change.
    connect(document(), SIGNAL(contentsChanged()), this, SLOT(documentWasModified()), Qt::UniqueConnection);
    return true;
}

// Tells whether saving as plain text would lose something the user set. It walks all paragraphs
// and their fragments and stops at the first list, alignment other than left, or character
// formatting.
bool TextEditChild::hasFormatting() const
{
    const QTextCharFormat plain;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.textList())
            return true;
        // The mask removes vertical flags and keeps the horizontal ones together with
        // AlignAbsolute, so left alignment can appear in two forms, and both are accepted below.
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // A paragraph without an alignment property has never been aligned and passes. A centred
        // one has the property with AlignHCenter and counts as formatted.
        if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment) && align != Qt::AlignLeft
                && align != (Qt::AlignLeft | Qt::AlignAbsolute))
            return true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // hasProperty() asks whether a value was set at all, so a colour, family or size
            // chosen explicitly counts even if it looks the same as the default.
            if (format.fontWeight() > QFont::Normal || format.fontItalic() || format.fontUnderline()
                    || format.hasProperty(QTextFormat::ForegroundBrush)
                    || format.hasProperty(QTextFormat::FontFamilies) || format.hasProperty(QTextFormat::FontPointSize))
                return true;
        }
    }
    return false;
}

// Returns false both when the user declines to lose formatting and when writing fails; in either
// case the document stays modified and keeps its path.
bool TextEditChild::writeDocument(const QString &fileName)
{
    // Files hold plain text: formatting offered by the ribbon would silently go, so ask first.
    if (hasFormatting()) {
        // Cancel is the default button, so pressing Enter without reading does not drop the
        // formatting.
        const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("MDI"),
                tr("'%1' has formatting (bold, italic, underline, colours, fonts or lists) that a plain text file "
                   "cannot keep.\nSave the text without its formatting?")
                        .arg(QFileInfo(fileName).fileName()),
                QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Save)
            return false;
    }
    // Written aside and moved over the target only when complete: a failed save keeps the old file.
    QSaveFile file(fileName);
    QString reason;
    if (!file.open(QFile::WriteOnly | QFile::Text)) {
        reason = file.errorString();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTextStream out(&file);
        out << toPlainText();
        // The stream buffers its output; without the flush, a write error could still be pending
        // when the status is checked.
        out.flush();
        QApplication::restoreOverrideCursor();
        if (out.status() != QTextStream::Ok)
            file.cancelWriting();
        // commit() is called even after cancelWriting(). It then returns false and leaves the
        // target alone, so both kinds of failure are handled here.
        if (!file.commit())
            reason = file.errorString();
    }
    if (!reason.isEmpty()) {
        QMessageBox::warning(this, tr("MDI"), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    setDocumentPath(fileName);
    return true;
}

// Call this only when the file exists, as canonicalFilePath() gives an empty string otherwise. The
// path is stored first because displayName() derives the title from it.
void TextEditChild::setDocumentPath(const QString &fileName)
{
    m_documentPath = QFileInfo(fileName).canonicalFilePath();
    m_untitled = false;
    document()->setModified(false);
    setWindowModified(false);
    setWindowTitle(displayName() + QStringLiteral("[*]"));
}

// Returns whether closing may go on. Discard and an unmodified document allow it, Cancel does not,
// and Save allows it only if save() succeeds.
bool TextEditChild::confirmClose()
{
    if (!document()->isModified())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("MDI"),
            tr("'%1' has been modified.\nDo you want to save your changes?").arg(displayName()),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save();
    if (answer == QMessageBox::Cancel)
        return false;
    return true;
}

void TextEditChild::closeEvent(QCloseEvent *event)
{
    // Accepting also destroys the editor, because the constructor sets WA_DeleteOnClose.
    if (confirmClose())
        event->accept();
    else
        event->ignore();
}

// Applies the properties set in the format and leaves the others: merging bold into an italic word
// gives bold italic. Without a selection the word under the cursor is changed.
void TextEditChild::mergeTextFormat(const QTextCharFormat &format)
{
    // textCursor() returns a copy, so selecting the word here does not alter the selection the
    // user sees.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Also sets the format for text typed next, which matters when there is no word under the
    // cursor.
    mergeCurrentCharFormat(format);
}

void TextEditChild::textBold()
{
    QTextCharFormat format;
    // The action has already toggled when triggered() arrives, so isChecked() is the wanted state.
    // Normal weight is set explicitly, since a merge cannot remove bold by leaving the weight out.
    format.setFontWeight(m_actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeTextFormat(format);
}

void TextEditChild::textUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(m_actionTextUnderline->isChecked());
    mergeTextFormat(format);
}

void TextEditChild::textItalic()
{
    QTextCharFormat format;
    format.setFontItalic(m_actionTextItalic->isChecked());
    mergeTextFormat(format);
}

void TextEditChild::textFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeTextFormat(format);
}

// Takes the combo's text, which may have been typed: "13.5" is applied, while "abc" or "0" changes
// nothing.
void TextEditChild::textSize(const QString &pointSize)
{
    bool ok = false;
    const qreal size = pointSize.toDouble(&ok);
    // Also refuses what a font cannot take: not a number, infinite or absurdly large.
    if (!ok || !(size > 0) || size > 1638)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeTextFormat(format);
}

// Index 0 takes the paragraph out of its list, 2 to 8 choose the styles below, and 1 or any other
// number gives the disc style.
void TextEditChild::textStyle(int styleIndex)
{
    QTextCursor cursor = textCursor();
    if (styleIndex == 0) {
        // An object index of -1 only clears the property, which a merge then ignores: the
        // paragraph is taken out of its list directly.
        if (QTextList *list = cursor.currentList())
            list->remove(cursor.block());
        return;
    }
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    switch (styleIndex) {
    case 2: style = QTextListFormat::ListCircle; break;
    case 3: style = QTextListFormat::ListSquare; break;
    case 4: style = QTextListFormat::ListDecimal; break;
    case 5: style = QTextListFormat::ListLowerAlpha; break;
    case 6: style = QTextListFormat::ListUpperAlpha; break;
    case 7: style = QTextListFormat::ListLowerRoman; break;
    case 8: style = QTextListFormat::ListUpperRoman; break;
    default: break;
    }
    // Groups the indent change and the new list into one undo step.
    cursor.beginEditBlock();
    QTextBlockFormat blockFormat = cursor.blockFormat();
    QTextListFormat listFormat;
    // A paragraph already in a list keeps that list's format, including its indent, and only the
    // style changes.
    if (cursor.currentList()) {
        listFormat = cursor.currentList()->format();
    } else {
        // Moves the paragraph's indent into the list, one level deeper: a paragraph at indent 2
        // gets a list indent of 3 and a block indent of 0. Leaving the block indent in place would
        // count it twice.
        listFormat.setIndent(blockFormat.indent() + 1);
        blockFormat.setIndent(0);
        cursor.setBlockFormat(blockFormat);
    }
    listFormat.setStyle(style);
    cursor.createList(listFormat);
    cursor.endEditBlock();
}

// An invalid colour is ignored. The button is updated too, so that it shows the colour last
// applied.
void TextEditChild::textColor(const QColor &color)
{
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeTextFormat(format);
    if (m_colorButton)
        m_colorButton->setColor(color);
}

void TextEditChild::setColorText()
{
    if (m_colorButton)
        textColor(m_colorButton->color());
}

// AlignAbsolute keeps left and right literal; without it Qt swaps them in right-to-left
// paragraphs.
void TextEditChild::textAlign(QAction *action)
{
    if (action == m_actionAlignLeft)
        setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (action == m_actionAlignCenter)
        setAlignment(Qt::AlignHCenter);
    else if (action == m_actionAlignRight)
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (action == m_actionAlignJustify)
        setAlignment(Qt::AlignJustify);
}

void TextEditChild::selectAll()
{
    QTextEdit::selectAll();
}

void TextEditChild::currentCharFormatChanged(const QTextCharFormat &format)
{
    updateFontControls(format.font());
}

// Alignment belongs to the paragraph and is not part of the character format, so it is refreshed
// on cursor moves instead of in currentCharFormatChanged().
void TextEditChild::cursorPositionChanged()
{
    updateAlignmentActions(alignment());
}

// Asks the document instead of assuming a change, so undoing back to the saved state clears the
// mark again.
void TextEditChild::documentWasModified()
{
    setWindowModified(document()->isModified());
}

void TextEditChild::clipboardDataChanged()
{
    m_actionPaste->setEnabled(clipboardHasText());
}

// Shows a font in the controls without applying it. The combos exist only while the page is
// attached; the three actions are updated either way.
void TextEditChild::updateFontControls(const QFont &font)
{
    if (m_fontFamilyCombo && m_fontSizeCombo) {
        // QFontInfo gives the family really in use, which may differ from the requested one. If it
        // is not listed, findText() returns -1 and nothing is selected.
        m_fontFamilyCombo->setCurrentIndex(m_fontFamilyCombo->findText(QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        // The size is compared as text, so 12.0 becomes "12" and matches, while 12.5 becomes
        // "12.5" and normally clears the selection.
        m_fontSizeCombo->setCurrentIndex(
                m_fontSizeCombo->findText(QString::number(font.pointSizeF()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // Medium weight, which is 500, does not count as bold; DemiBold at 600 and Bold at 700 do.
    m_actionTextBold->setChecked(font.weight() > 500);
    // Oblique text also shows as italic, since anything but the normal style counts.
    m_actionTextItalic->setChecked(font.style() != QFont::StyleNormal);
    m_actionTextUnderline->setChecked(font.underline());
}

// Tests single bits, so left combined with AlignAbsolute still matches AlignLeft. setChecked()
// does not emit triggered(), so textAlign() is not called back, and the exclusive group clears the
// previous mark.
void TextEditChild::updateAlignmentActions(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        m_actionAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        m_actionAlignCenter->setChecked(true);
    else if (alignment & Qt::AlignRight)
        m_actionAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        m_actionAlignJustify->setChecked(true);
}
