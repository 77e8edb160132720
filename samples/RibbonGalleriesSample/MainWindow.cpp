/*
 * Fills item groups with colours, styles, shapes, table cells and undo entries, then shows them in
 * galleries inside popup menus and inline in ribbon groups. The window creates the groups first
 * and owns them; galleries can share a group, and then they show the same item objects. A press in
 * a connected gallery reaches an item slot, which updates the checked item or builds a text for
 * showMessageLater. Hiding the undo menu queues a rebuild of its entries. Message boxes and that
 * rebuild wait for the event loop, so they never run inside the press that caused them.
 */
#include "MainWindow.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QWidgetAction>

#include <cstdlib>

#include <VorlinBase/CommonStyle.h>
#include <VorlinRibbon/OfficePopupMenu.h>
#include <VorlinRibbon/RibbonBar.h>
#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>
#include <VorlinRibbon/RibbonSliderPane.h>
#include <VorlinRibbon/RibbonWidgetControl.h>

#include "GalleriesDialog.h"
#include "GalleryItems.h"

using GS = RibbonControlSizeDefinition;

namespace {

// One column of the theme colour grid: the base colour its shades are computed from and the two
// texts its captions are put together from.
struct ThemeColor
{
    QColor color;
    QString name;
    // Stands alone as the start of the caption when name is empty, and follows the name otherwise.
    QString slot;
};

// The order of the entries matters: an entry's index is its column in the grid and also picks the
// shade column in themeShadeTable.
const QList<ThemeColor> &themeColorTable()
{
    // Built on the first call and then kept, so the translated names stay in the language that was
    // active at that moment.
    static const QList<ThemeColor> table = {
            {QColor(0xFF, 0xFF, 0xFF), QObject::tr("White"), QObject::tr("Background 1")},
            {QColor(0x00, 0x00, 0x00), QObject::tr("Black"), QObject::tr("Text 1")},
            {QColor(0xEE, 0xEC, 0xE1), QObject::tr("Tan"), QObject::tr("Background 2")},
            {QColor(0x1F, 0x49, 0x7D), QObject::tr("Dark Blue"), QObject::tr("Text 2")},
            {QColor(0x4F, 0x81, 0xBD), QObject::tr("Blue"), QObject::tr("Accent 1")},
            {QColor(0xC0, 0x50, 0x4D), QObject::tr("Red"), QObject::tr("Accent 2")},
            {QColor(0x9B, 0xBB, 0x59), QObject::tr("Olive Green"), QObject::tr("Accent 3")},
            {QColor(0x80, 0x64, 0xA2), QObject::tr("Purple"), QObject::tr("Accent 4")},
            {QColor(0x4B, 0xAC, 0xC6), QObject::tr("Aqua"), QObject::tr("Accent 5")},
            {QColor(0xF7, 0x96, 0x46), QObject::tr("Orange"), QObject::tr("Accent 6")},
    };
    return table;
}

// Percent per row and slot: positive lightens, negative darkens.
int themeShadeTable(int row, int slot)
{
    // Slots 0 to 3 have a column of their own, and qMin sends the later slots to column 3: row 2
    // of slot 7 reads shades[2][3], which is 60. Row 0 is all zeros and keeps the base colours.
    // The row is not clamped, so a caller must stay within 0 to 5.
    static const int shades[6][4] = {{0, 0, 0, 0}, {-5, 50, -10, 80}, {-15, 35, -25, 60}, {-25, 25, -50, 40},
            {-35, 15, -75, -25}, {-50, 5, -90, -50}};
    return shades[row][qMin(slot, 3)];
}

// Appends 60 items row by row, ten to a row. The colour gallery is limited to ten columns, so the
// shades of one base colour end up below each other. Changing the number of theme colours means
// changing that limit too.
void fillThemeColors(RibbonGalleryGroup *group)
{
    const QList<ThemeColor> &table = themeColorTable();
    for (int row = 0; row < 6; ++row) {
        for (int slot = 0; slot < table.size(); ++slot) {
            const ThemeColor &base = table.at(slot);
            const int d = themeShadeTable(row, slot);
            unsigned int rgb = base.color.rgb();
            if (d > 0)
                rgb = CommonStyle::lightColor(rgb, d);
            else if (d < 0)
                rgb = CommonStyle::darkColor(rgb, d);
            // The sign of d picks the word and qAbs drops it from the number, so -25 reads as
            // Darker 25%. For row 1 and slot 4, d is 80 and the finished caption is "Blue, Accent
            // 1, Lighter 80%". Row 0 has d equal to 0 and leaves the shade text out.
            const QString shade = QObject::tr(", %1").arg(d > 0 ? QObject::tr("Lighter") : QObject::tr("Darker"))
                    + QObject::tr(" %1%").arg(qAbs(d));
            QString text = base.slot;
            if (d != 0)
                text += shade;
            if (!base.name.isEmpty())
                text = base.name + QStringLiteral(", ") + text;
            // Row 0 gets both edges and stands alone. Rows 1 to 5 join into one strip per column:
            // row 1 closes it at the top, row 5 at the bottom, and the rows between have no edges.
            group->appendItem(new GalleryItemFontColor(QColor(rgb), text, row <= 1, row == 0 || row == 5));
        }
    }
}

void fillStandardColors(RibbonGalleryGroup *group)
{
    // The names are only marked for translation here, in the QObject context, because QObject::tr
    // looks them up in that context when the items are made.
    static const struct
    {
        const char *name;
        // Written without an alpha byte: QColor built from a QRgb ignores alpha and is opaque.
        QRgb rgb;
    } colors[] = {{QT_TRANSLATE_NOOP("QObject", "Dark Red"), 0xC00000}, {QT_TRANSLATE_NOOP("QObject", "Red"), 0xFF0000},
            {QT_TRANSLATE_NOOP("QObject", "Orange"), 0xFFC000}, {QT_TRANSLATE_NOOP("QObject", "Yellow"), 0xFFFF00},
            {QT_TRANSLATE_NOOP("QObject", "Light Green"), 0x92D050}, {QT_TRANSLATE_NOOP("QObject", "Green"), 0x00B050},
            {QT_TRANSLATE_NOOP("QObject", "Light Blue"), 0x00B0F0}, {QT_TRANSLATE_NOOP("QObject", "Blue"), 0x0070C0},
            {QT_TRANSLATE_NOOP("QObject", "Dark Blue"), 0x002060}, {QT_TRANSLATE_NOOP("QObject", "Purple"), 0x7030A0}};
    // These ten swatches fill a single row of the ten-column gallery, so each one draws both of
    // its edges.
    for (const auto &c : colors)
        group->appendItem(new GalleryItemFontColor(QColor(c.rgb), QObject::tr(c.name), true, true));
}

// Pieces of a strip, one item each, with a numbered tool tip when a text is given.
void addPieces(RibbonGalleryGroup *group, const QString &strip, int first, int last, const QSize &piece,
        const QColor &transparent, const char *toolTip = nullptr)
{
    // Both ends are included, so 0 to 15 adds sixteen items. Tool tips count from one: piece 0 of
    // the styles strip reads "Style, 1". The text must be marked for translation in the QObject
    // context, since it is looked up through QObject::tr.
    for (int n = first; n <= last; ++n) {
        RibbonGalleryItem *item = group->addItemFromMap(QString(), n, QPixmap(strip), piece, transparent);
        if (item && toolTip)
            item->setToolTip(QObject::tr(toolTip).arg(n + 1));
    }
}

// Each row of counts holds the maximum first and the minimum second, and the rows follow the order
// of sizes below. A row 1 of {7, 4} lets a medium group show at most 7 and at least 4 items.
// Taking the array by reference makes the compiler reject one with other dimensions.
void setItemCounts(RibbonGalleryControl *control, const int (&counts)[4][2])
{
    static const GS::GroupSize sizes[4] = {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall, GS::GroupPopup};
    for (int i = 0; i < 4; ++i) {
        control->sizeDefinition(sizes[i])->setMaximumItemCount(counts[i][0]);
        control->sizeDefinition(sizes[i])->setMinimumItemCount(counts[i][1]);
    }
}

} // namespace

// createGalleryGroups has to come before createRibbon: the ribbon code hands the groups to its
// galleries and reads the size and item count of m_undoGroup, which would still be a null pointer.
MainWindow::MainWindow(QWidget *parent) : DemoRibbonWindow(parent)
{
    setWindowTitle(tr("VorlinRibbon Galleries Sample"));
    m_tableGallery = nullptr;
    m_undoGallery = nullptr;
    m_colorGallery = nullptr;
    createGalleryGroups();
    createRibbon();
    createStatusBar();
    DemoRibbonWindow::resizeAndCenter(this, 3);
}

MainWindow::~MainWindow()
{
    // Galleries forget their groups before the groups go; the menus and controls that hold the
    // galleries are deleted only after this body.
    const QList<RibbonGalleryGroup *> groups
            = {m_colorGroup, m_styleGroup, m_effectsGroup, m_themesGroup, m_tableGroup, m_undoGroup, m_shapesGroup};
    // The search is recursive, so it does not depend on a gallery being stored in a member; the
    // one in the Styles menu, for example, is not. Galleries whose group is not in the list are
    // left as they are.
    for (RibbonGallery *gallery : findChildren<RibbonGallery *>()) {
        if (groups.contains(gallery->galleryGroup()))
            gallery->setGalleryGroup(nullptr);
    }
    for (RibbonGalleryGroup *group : groups)
        delete group;
}

void MainWindow::createGalleryGroups()
{
    m_colorGroup = new RibbonGalleryGroup();
    m_colorGroup->setSize(QSize(17, 17));
    m_colorGroup->addSeparator(tr("Theme Colors"));
    fillThemeColors(m_colorGroup);
    m_colorGroup->addSeparator(tr("Standard Colors"));
    fillStandardColors(m_colorGroup);

    m_styleGroup = new RibbonGalleryGroup();
    m_styleGroup->setSize(QSize(72, 56));
    addPieces(m_styleGroup, QStringLiteral(":/res/galleryStyles.png"), 0, 15, QSize(64, 48), QColor(),
            QT_TRANSLATE_NOOP("QObject", "Style, %1"));

    m_tableGroup = new RibbonGalleryGroup();
    m_tableGroup->setSize(QSize(19, 19));
    // The label must stay the first item: it takes index 0, the cells take 1 to 80, and
    // itemTablePressed subtracts one on that basis. With ten columns the cells make eight rows.
    m_tableGroup->appendItem(new GalleryItemTableLabel());
    for (int i = 0; i < 80; ++i)
        m_tableGroup->appendItem(new GalleryItemTable());

    m_undoGroup = new RibbonGalleryGroup();
    // The height is read back wherever the undo list is sized, so a change here carries through to
    // createPopupGalleriesGroup and rebuildUndoList.
    m_undoGroup->setSize(QSize(0, 21));
    for (int i = 1; i <= 6; ++i)
        m_undoGroup->appendItem(new GalleryItemUndo(QObject::tr("Undo Caption %1").arg(i)));

    m_shapesGroup = new RibbonGalleryGroup();
    m_shapesGroup->setSize(QSize(24, 24));
    // First and last piece of each section, both included. The ranges follow on from each other
    // and cover pieces 0 to 134 once, so moving one boundary means moving its neighbour's as well.
    // The captions are marked in the MainWindow context because the loop translates them with the
    // member tr.
    static const struct
    {
        const char *caption;
        int first;
        int last;
    } sections[] = {{QT_TR_NOOP("Lines"), 0, 11}, {QT_TR_NOOP("Basic Shapes"), 12, 43},
            {QT_TR_NOOP("Block Arrows"), 44, 70}, {QT_TR_NOOP("Flowchart"), 71, 98}, {QT_TR_NOOP("Callouts"), 99, 118},
            {QT_TR_NOOP("Stars and Banners"), 119, 134}};
    for (const auto &section : sections) {
        m_shapesGroup->addSeparator(tr(section.caption));
        // Magenta is passed as the transparent colour here, where the other strips pass an invalid
        // QColor. No tool tip text is given, so the shapes get none.
        addPieces(m_shapesGroup, QStringLiteral(":/res/galleryshapes.png"), section.first, section.last, QSize(20, 20),
                QColor(255, 0, 255));
    }

    m_effectsGroup = new RibbonGalleryGroup();
    m_effectsGroup->setSize(QSize(72, 56));
    addPieces(m_effectsGroup, QStringLiteral(":/res/galleryeffects.png"), 0, 19, QSize(64, 48), QColor(),
            QT_TRANSLATE_NOOP("QObject", "Effect, %1"));

    m_themesGroup = new RibbonGalleryGroup();
    m_themesGroup->setSize(QSize(72, 56));
    addPieces(m_themesGroup, QStringLiteral(":/res/gallerythemes.png"), 0, 19, QSize(64, 48), QColor(),
            QT_TRANSLATE_NOOP("QObject", "Theme, %1"));
}

void MainWindow::createRibbon()
{
    ribbonBar()->beginUpdate();
    createPopupGalleriesGroup(ribbonBar()->addPage(tr("&Galleries 1")));
    createShapesGroups(ribbonBar()->addPage(tr("G&alleries 2")));
    ribbonBar()->endUpdate();
    ribbonBar()->setFrameThemeEnabled(true);
}

void MainWindow::createPopupGalleriesGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(tr("Popup Galleries"));
    group->setOptionButtonVisible(true);
    group->setContentAlignment(Qt::AlignVCenter);
    if (QAction *option = group->optionButtonAction()) {
        option->setToolTip(tr("Popup Galleries"));
        connect(option, SIGNAL(triggered()), this, SLOT(dialogGallery()));
    }
    // Asks for the large image in the large, medium and small group sizes, so the button keeps it
    // while the group shrinks; the popup size is not touched. It needs the action to be in the
    // group already, since it looks the control up by action.
    const auto largeButton = [group](QAction *action) {
        if (RibbonControl *control = group->controlByAction(action)) {
            for (GS::GroupSize size : {GS::GroupLarge, GS::GroupMedium, GS::GroupSmall})
                control->sizeDefinition(size)->setImageSize(GS::ImageLarge);
        }
    };

    // Styles
    auto *stylesMenu = new OfficePopupMenu(this);
    stylesMenu->setMinimumSize(307, 168);
    auto *stylesGallery = new RibbonGallery();
    stylesGallery->resize(307, 168);
    stylesGallery->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    stylesGallery->setGalleryGroup(m_styleGroup);
    stylesMenu->addWidget(stylesGallery);
    stylesMenu->addSeparator();
    stylesMenu->addAction(tr("Save Style"));
    stylesMenu->addAction(tr("Apply Style"));
    largeButton(group->addAction(QIcon(QStringLiteral(":/res/largeStyleButton.png")), tr("Styles"),
            Qt::ToolButtonTextUnderIcon, stylesMenu, QToolButton::InstantPopup));

    // Table
    auto *tableMenu = new OfficePopupMenu(this);
    m_tableGallery = new RibbonGallery();
    m_tableGallery->setMaximumColumnCount(10);
    m_tableGallery->setLabelsVisible(false);
    m_tableGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableGallery->setGalleryGroup(m_tableGroup);
    tableMenu->addWidget(m_tableGallery);
    connect(m_tableGallery, SIGNAL(itemPressed(RibbonGalleryItem *)), this,
            SLOT(itemTablePressed(RibbonGalleryItem *)));
    largeButton(group->addAction(QIcon(QStringLiteral(":/res/largeTable.png")), tr("Table"),
            Qt::ToolButtonTextUnderIcon, tableMenu, QToolButton::InstantPopup));

    // Color
    auto *colorMenu = new OfficePopupMenu(ribbonBar());
    m_colorGallery = new RibbonGallery();
    m_colorGallery->setMaximumColumnCount(10);
    m_colorGallery->setLabelsVisible(false);
    m_colorGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_colorGallery->setGalleryGroup(m_colorGroup);
    colorMenu->addWidget(m_colorGallery);
    connect(m_colorGallery, SIGNAL(itemPressed(RibbonGalleryItem *)), this,
            SLOT(itemColorPressed(RibbonGalleryItem *)));
    largeButton(group->addAction(QIcon(QStringLiteral(":/res/largeColorButton.png")), tr("Color"),
            Qt::ToolButtonTextUnderIcon, colorMenu, QToolButton::InstantPopup));
    colorMenu->addSeparator();
    colorMenu->addAction(tr("More Colors..."));

    // Undo
    auto *undoMenu = new OfficePopupMenu(this);
    undoMenu->setGripVisible(false);
    m_undoGallery = new WidgetGalleryUndo();
    m_undoGallery->setGalleryGroup(m_undoGroup);
    // Room for all entries without a scroll bar, which is switched off below: six entries of 21
    // plus 2 give a height of 128. The base size matters as well as the resize, because the
    // gallery takes its size hint from it.
    const QSize undoSize(120, m_undoGroup->size().height() * m_undoGroup->itemCount() + 2);
    m_undoGallery->resize(undoSize);
    m_undoGallery->setBaseSize(undoSize);
    m_undoGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    undoMenu->addWidget(m_undoGallery);
    auto *undoLabel = new QLabel();
    undoLabel->setAlignment(Qt::AlignCenter);
    undoLabel->setMinimumWidth(118);
    undoMenu->addWidget(undoLabel);
    // Called by hand once the label is in the menu, so that the label has its text before an entry
    // is hovered for the first time.
    m_undoGallery->selectedItemChanged();
    connect(undoMenu, SIGNAL(aboutToHide()), this, SLOT(aboutToHideUndo()));
    connect(m_undoGallery, SIGNAL(itemPressed(RibbonGalleryItem *)), this, SLOT(itemUndoPressed(RibbonGalleryItem *)));
    // Kept in a member, unlike the actions of the other buttons, because rebuildUndoList reaches
    // the menu through it. MenuButtonPopup gives the button a separate arrow for the menu, while
    // the other buttons open theirs on a plain click.
    m_undoAction = group->addAction(QIcon(QStringLiteral(":/res/largeUndo.png")), tr("Undo"),
            Qt::ToolButtonTextUnderIcon, nullptr, QToolButton::MenuButtonPopup);
    m_undoAction->setMenu(undoMenu);
    largeButton(m_undoAction);

    createInlineGalleriesGroup(page);
}

void MainWindow::createInlineGalleriesGroup(RibbonPage *page)
{
    RibbonGroup *group = page->addGroup(tr("Inline Galleries"));
    // Takes the popup size out of the sizes the group may use, so its gallery stays inline instead
    // of collapsing into a button.
    group->setSizeDefinition(group->sizeDefinition() & ~GS::GroupSizes(GS::GroupPopup));
    group->setOptionButtonVisible(true);
    group->setContentAlignment(Qt::AlignVCenter);
    if (QAction *option = group->optionButtonAction()) {
        option->setToolTip(tr("Inline Galleries Tip"));
        connect(option, SIGNAL(triggered()), this, SLOT(dialogGallery()));
    }
    auto *control = new RibbonGalleryControl();
    static const int counts[4][2] = {{8, 8}, {7, 4}, {3, 3}, {8, 8}};
    setItemCounts(control, counts);
    group->addControl(control);

    m_styleGallery = control->widget();
    m_styleGallery->setLabelsVisible(false);
    m_styleGallery->setBorderVisible(true);
    m_styleGallery->setRowCount(1);
    m_styleGallery->setGalleryGroup(m_styleGroup);
    // The popup gallery below also starts at index 0, so the two agree from the start;
    // itemStyleFontPressed then keeps them in step.
    m_styleGallery->setCheckedIndex(0);
    connect(m_styleGallery, SIGNAL(itemPressed(RibbonGalleryItem *)), this,
            SLOT(itemStyleFontPressed(RibbonGalleryItem *)));

    auto *popup = new OfficePopupMenu(this);
    popup->setMinimumSize(307, 168);
    m_popupStyleGallery = new RibbonGallery();
    m_popupStyleGallery->resize(307, 168);
    m_popupStyleGallery->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_popupStyleGallery->setGalleryGroup(m_styleGroup);
    m_popupStyleGallery->setCheckedIndex(0);
    connect(m_popupStyleGallery, SIGNAL(itemPressed(RibbonGalleryItem *)), this,
            SLOT(itemStyleFontPressed(RibbonGalleryItem *)));
    popup->addWidget(m_popupStyleGallery);
    popup->addSeparator();
    // A signal connected to a signal: choosing the entry makes the group emit released, with no
    // slot in between.
    connect(popup->addAction(tr("&Save Style")), SIGNAL(triggered()), group, SIGNAL(released()));
    connect(popup->addAction(tr("&Apply Style")), SIGNAL(triggered()), group, SIGNAL(released()));
    if (QAction *button = m_styleGallery->setPopupMenu(popup))
        button->setText(tr("Styl&e"));
}

void MainWindow::createShapesGroups(RibbonPage *page)
{
    // One row of the table that drives the loop below: where an inline gallery goes, what it
    // shows, and how its popup is set up.
    struct Inline
    {
        RibbonGroup *group;
        RibbonGalleryGroup *items;
        int counts[4][2];
        bool oneRow;
        QString buttonText;
        QPointer<RibbonGallery> *popupGallery; // null: a plain gallery in the popup, not connected
    };
    RibbonGroup *shapes1 = page->addGroup(tr("Shapes 1"));
    RibbonGroup *shapes2 = page->addGroup(tr("Shapes 2"));
    // Handled in this order, so the first ribbon group receives the shapes gallery and then the
    // effects gallery. The counts are read as in setItemCounts: {19, 10} in the second row means
    // 19 at most and 10 at least in a medium group.
    const Inline galleries[] = {
            {shapes1, m_shapesGroup, {{20, 20}, {19, 10}, {9, 9}, {9, 9}}, false, tr("Shapes"), nullptr},
            {shapes1, m_effectsGroup, {{6, 6}, {5, 3}, {2, 2}, {3, 3}}, true, tr("Arro&ws"), &m_arrowsGallery},
            {shapes2, m_themesGroup, {{6, 6}, {5, 3}, {2, 2}, {3, 3}}, true, tr("The&mes"), &m_themesGallery},
    };
    for (const Inline &g : galleries) {
        auto *control = new RibbonGalleryControl();
        setItemCounts(control, g.counts);
        g.group->addControl(control);
        RibbonGallery *gallery = control->widget();
        gallery->setBorderVisible(true);
        gallery->setLabelsVisible(false);
        if (g.oneRow)
            gallery->setRowCount(1);
        gallery->setGalleryGroup(g.items);

        auto *popup = new OfficePopupMenu(this);
        auto *popupGallery = new RibbonGallery();
        popupGallery->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The address of a member decides the set-up: with one, the popup gets a minimum size and
        // its gallery is remembered, checked at index 0 and connected. The shapes entry passes
        // null and skips all of that.
        if (g.popupGallery) {
            popup->setMinimumSize(307, 168);
            popupGallery->resize(307, 168);
            *g.popupGallery = popupGallery;
        }
        popupGallery->setGalleryGroup(g.items);
        if (g.popupGallery) {
            popupGallery->setCheckedIndex(0);
            connect(popupGallery, SIGNAL(itemPressed(RibbonGalleryItem *)), this,
                    SLOT(itemStyleFontPressed(RibbonGalleryItem *)));
        }
        popup->addWidget(popupGallery);
        if (QAction *button = gallery->setPopupMenu(popup))
            button->setText(g.buttonText);
    }
}

void MainWindow::createStatusBar()
{
    // The status bar takes ownership of the slider when it is added. The two width limits keep it
    // between 100 and 130 pixels.
    auto *slider = new RibbonSliderPane();
    slider->setScrollButtons(true);
    slider->setRange(0, 100);
    slider->setMinimumWidth(100);
    slider->setSingleStep(10);
    slider->setMaximumWidth(130);
    statusBar()->addPermanentWidget(slider, 0);
}

void MainWindow::showMessageLater(const QString &message)
{
    // The text is captured by value, so it outlives the caller's string. With the window as
    // context object, the call is dropped if the window is destroyed before the timer fires.
    QTimer::singleShot(0, this, [this, message]() {
        QMessageBox box(QMessageBox::Information, windowTitle(), QString(), QMessageBox::Ok, this,
                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.setInformativeText(message);
        box.exec();
    });
}

// Reached from the option buttons of both gallery groups. The dialog is modal and lives on the
// stack, so it is gone when the slot returns.
void MainWindow::dialogGallery()
{
    GalleriesDialog dialog(this);
    dialog.exec();
}

void MainWindow::aboutToHideUndo()
{
    // The menu hides from inside the gallery's press and release handling, which still holds the
    // pressed item: the list is rebuilt once that handling is over.
    if (m_undoRebuildQueued)
        return;
    // At most one rebuild is pending: further hides before it runs return above, and
    // rebuildUndoList lowers the flag first so that the next hide can queue another.
    m_undoRebuildQueued = true;
    QTimer::singleShot(0, this, &MainWindow::rebuildUndoList);
}

void MainWindow::rebuildUndoList()
{
    m_undoRebuildQueued = false;
    if (!m_undoGroup)
        return;
    m_undoGroup->clear();
    // Gives 3 to 22 entries, so the list is never empty.
    const int n = std::rand() % 20 + 3;
    for (int i = 1; i <= n; ++i)
        m_undoGroup->appendItem(new GalleryItemUndo(QObject::tr("Undo Action %1").arg(i)));
    if (!m_undoGallery)
        return;
    // Must follow the new item count, as the size hint comes from the base size: 10 entries of 21
    // plus 2 give a height of 212.
    m_undoGallery->setBaseSize(120, n * m_undoGroup->size().height() + 2);
    m_undoGallery->updateGeometry();
    // A menu lays out its rows again only when one of its actions changes.
    if (QMenu *menu = m_undoAction ? m_undoAction->menu() : nullptr) {
        // Looks for the action that carries the gallery and stores the count as its data, only to
        // make that action report a change. If the count is the same as last time, the height is
        // too, and no new layout is needed.
        for (QAction *action : menu->actions()) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(action);
            if (widgetAction && widgetAction->defaultWidget() == m_undoGallery)
                widgetAction->setData(n);
        }
    }
}

// Pressing the colour that is already checked does nothing, so no message appears for it.
void MainWindow::itemColorPressed(RibbonGalleryItem *item)
{
    if (!m_colorGallery || item == m_colorGallery->checkedItem())
        return;
    m_colorGallery->setCheckedItem(item);
    if (auto *colorItem = dynamic_cast<GalleryItemFontColor *>(item)) {
        const QColor color = colorItem->color();
        // Each arg call works on its own string, and arg fills the lowest marker it finds, so the
        // lone %4 takes the caption. The first standard colour, 0xC00000, gives R=192 G=0 B=0.
        showMessageLater(tr("<p>Choose Color.</p>")
                + tr("<p>R=%1 G=%2 B=%3</p>").arg(color.red()).arg(color.green()).arg(color.blue())
                + tr("<p>name=%4</p>").arg(item->caption()));
    }
}

// The inline style gallery and its popup share m_styleGroup, so one item pointer can be checked in
// both. An item that is already checked inline ends the slot before either gallery is touched.
void MainWindow::itemStyleFontPressed(RibbonGalleryItem *item)
{
    if (!m_styleGallery || item == m_styleGallery->checkedItem())
        return;
    m_styleGallery->setCheckedItem(item);
    if (m_popupStyleGallery)
        m_popupStyleGallery->setCheckedItem(item);
}

// Works from the selected index, not from the pressed item. With nothing selected, or with the
// label at index 0, both counts stay 0 and the message reads 0 x 0.
void MainWindow::itemTablePressed(RibbonGalleryItem *)
{
    if (!m_tableGallery)
        return;
    int rows = 0;
    int columns = 0;
    const int s = m_tableGallery->selectedItem();
    if (m_tableGallery->isItemSelected() && s >= 1) {
        // A gallery narrower than one cell still counts one column.
        const int cell = qMax(1, m_tableGroup ? m_tableGroup->size().width() : 1);
        // The column count comes from the width in use: 190 pixels with cells of 19 make 10. It is
        // at least 1, which also keeps the divisions below from dividing by zero.
        const int c = qMax(1, m_tableGallery->getItemsRect().width() / cell);
        // Subtracting one skips the label. Index 13 with 10 columns gives 12 / 10 + 1 = 2 rows and
        // 12 % 10 + 1 = 3 columns.
        rows = (s - 1) / c + 1;
        columns = (s - 1) % c + 1;
    }
    showMessageLater(tr("Table size %1 x %2").arg(rows).arg(columns));
}

// The index counts from zero, so the third entry has index 2 and undoes 3 actions. The number is
// put into the text at once, before the queued rebuild replaces the entries.
void MainWindow::itemUndoPressed(RibbonGalleryItem *)
{
    if (!m_undoGallery)
        return;
    showMessageLater(tr("Undo last %1 actions").arg(m_undoGallery->selectedItem() + 1));
}
