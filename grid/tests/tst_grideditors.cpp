/*
 * Drives the grid's cell editors through their repositories and checks the values they post, the
 * pixels they paint and the signals they raise. A typical test sets up a repository, attaches it
 * to a TestEditorSite that stands for one cell, loads a value, turns editing on, works the cell
 * widget and then compares getEditingValue() or the context value. GridFixture supplies the grid,
 * model and sites; LookupFixture adds a relation model on top of it. Tests with a _data partner
 * run once per row of that partner. The last two pairs hand tables of lambdas to TestSupport,
 * which runs them.
 */
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextDocument>
#include <QtWidgets/QProxyStyle>
#include <QtTest/QtTest>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QDateTimeEdit>
#include <VorlinBase/ColorButton.h>
#include <VorlinBase/DPIHelper.h>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSpinBox>
#include <QtWidgets/QTextEdit>

#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridCheckBoxEditor.h>
#include <VorlinGrid/GridColorEditor.h>
#include <VorlinGrid/GridDateTimeEditor.h>
#include <VorlinGrid/CustomComboBox.h>
#include <VorlinGrid/EditorPopup.h>
#include <VorlinGrid/GridComboBoxEditor.h>
#include <VorlinGrid/GridDelegateAdapterEditor.h>
#include <VorlinGrid/GridEditorBase.h>
#include <VorlinGrid/GridModelController.h>
#include <VorlinGrid/GridPictureEditor.h>
#include <VorlinGrid/GridRow.h>
#include <VorlinGrid/GridTableEditor.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/GridViewport.h>
#include <VorlinGrid/TableComboBox.h>
#include <VorlinGrid/GridEditorButton.h>
#include <VorlinGrid/GridGroupPanelToolButton.h>
#include <VorlinGrid/GridThemeManager.h>
#include <VorlinGrid/PictureComboBox.h>
#include <VorlinGrid/PictureEditorWidget.h>
#include <VorlinGrid/TextComboBox.h>
#include <VorlinGrid/GridEditorRepository.h>
#include <VorlinGrid/GridEventArgs.h>
#include <VorlinGrid/GridMemoEditor.h>
#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>
#include <VorlinGrid/GridNumericEditor.h>
#include <VorlinGrid/GridProgressBar.h>
#include <VorlinGrid/GridProgressEditor.h>
#include <VorlinGrid/GridStringEditor.h>
#include <VorlinGrid/GridViewBase.h>

#include "editors/GridProgressBar_p.h"

#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/PixelChecks.h>
#include <VorlinTestSupport/HostileNumbers.h>

#include "GridEditorSheet.h"
#include "GridEditorTestSite.h"

VORLIN_USE_NAMESPACE

namespace {

// A grid whose first column's binding and view serve the repositories under test.
struct GridFixture
{
    // Builds a table view over a model whose cells hold distinct texts, such as "r1c0" for row 1,
    // column 0. Zero rows are allowed: the factory test uses that for a column without a first
    // value to look at.
    GridFixture(int rows = 3, int columns = 2)
    {
        grid.setViewType(Grid::TableView);
        // The grid is the model's parent, so the model goes with the grid and needs no deletion of
        // its own.
        model = new QStandardItemModel(rows, columns, &grid);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model->setData(model->index(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
        // The model is handed over only after it is filled, so the view is not sent a change
        // signal for every text written during set-up.
        grid.rootView()->setModel(model);
    }
    GridViewBase *view() { return grid.rootView(); }
    // Gives null when the view has no column for the model column. Tests that depend on the
    // binding check it with QVERIFY before they use it.
    GridModelDataBinding *binding(int column = 0)
    {
        GridColumn *c = view()->columnByModelColumn(column);
        return c ? c->dataBinding() : nullptr;
    }
    // A site over cell (row, column) of the model with an editor of the repository.
    TestEditorSite *site(GridEditorRepository *repository, int row = 0, int column = 0)
    {
        // The site has no parent. It belongs to the fixture, which keeps it in the list until its
        // destructor runs, so a test may hold the pointer up to its own end.
        auto *s = new TestEditorSite;
        sites.append(s);
        // Binding and index are set before attach(), so the site already knows its cell when the
        // editor is made.
        s->binding = binding(column);
        s->index = model->index(row, column);
        // A repository is initialized for the first site only. A second site on the same
        // repository keeps the binding of the first, whatever column it asks for.
        if (!repository->view())
            repository->initialize(view(), binding(column));
        s->attach(repository);
        return s;
    }
    // The destructor body runs before the members are destroyed, so the sites and their editors go
    // while the grid and the model still exist.
    ~GridFixture() { qDeleteAll(sites); }

    Grid grid;
    QStandardItemModel *model = nullptr;
    QList<TestEditorSite *> sites;
};

// Paints a widget with its children into an image at pixel ratio 1, so image coordinates equal
// widget coordinates and tests can ask for a pixel by its place in the cell. The white fill shows
// only where the widget paints nothing.
QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// Counts the pixels that differ at all from the background, antialiased edges included, so 0 means
// that nothing was drawn. Callers that look at a cell pass the cell's base colour, because the
// cell is painted on that and not on white.
int inkPixels(const QImage &image, const QColor &background = Qt::white)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) != background;
    return n;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and pairs a slot with the one of the
// same name plus _data. There is no init or cleanup slot, so a test builds its own grid and must
// itself undo what it changes for the whole application, such as the default locale, the override
// cursor or the UI effects.
class tst_GridEditors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repositoryDefaults();
    void activation_data();
    void activation();
    void changeNotification();
    void validation_data();
    void validation();
    void validationReplacesValue();
    void valueToTextHandler();
    void toolTipOnlyWhenElided();
    void editorOutlivesRepository();

    void stringPainting_data();
    void stringPainting();
    void findTextMarksEveryOccurrence_data();
    void findTextMarksEveryOccurrence();
    void findMarkReadsOnItsFill();
    void stringWidgetSettings();
    void stringWritesDoNotReportBack();
    void linkCursorReleasedWhenEditingStarts();

    void memoHtmlAndPlain_data();
    void memoHtmlAndPlain();
    void memoRefusesExternalResources();
    void memoLinks();
    void memoKeepsShapedGlyphs_data();
    void memoKeepsShapedGlyphs();

    void numericText_data();
    void numericText();
    void numericTextOfHugeValues_data();
    void numericTextOfHugeValues();
    void numericPostsColumnType_data();
    void numericPostsColumnType();
    void numericWidgetSettings();
    void progressBoundAndWrap_data();
    void progressBoundAndWrap();
    void progressAutoRepeat();
    void progressDialCentre();
    void progressKeys();

    void checkBoxStates_data();
    void checkBoxStates();
    void checkBoxClickArea();
    void checkBoxFitsNarrowCell();
    void checkBoxSpringsBackOutsideEditing();
    void colorText_data();
    void colorText();
    void plainText_data();
    void plainText();
    void colorButtonShowsValue();
    void dateTimeFormats_data();
    void dateTimeFormats();
    void dateTimePostsType_data();
    void dateTimePostsType();
    void dateTimeNoSectionSelected();

    void factory_data();
    void factory();
    void factoryTristate();

    void editorButtonPalette();
    void disabledEditorButtonReads();
    void toolButtonFlatWithoutFocus();
    void popupButtonsAndCommit_data();
    void popupButtonsAndCommit();
    void popupKeys_data();
    void popupKeys();
    void popupGeometry_data();
    void popupGeometry();
    void popupAutoHiding();
    void popupScrollEffect_data();
    void popupScrollEffect();
    void pictureZoomSteps();
    void pictureSaveName_data();
    void pictureSaveName();
    void pictureSaveWritesAndReports();
    void pictureLoadAndPaste();

    void comboBoxLists_data();
    void comboBoxLists();
    void comboBoxNewRowList();
    void comboBoxRelationForeignKey();
    void comboBoxEditableWaitsForUpdate();

    void tableLookup();
    void tableLookupOutsideClickCancels();
    void tableLookupUnknownValue();
    void tableLookupColumns();
    void tableDetailMode();

    void pictureText();
    void pictureWriteBack_data();
    void pictureWriteBack();
    void picturePainting();
    void blobEditing_data();
    void blobEditing();

    void delegateWithoutDelegate();
    void delegateModelTester();
    void delegateCommitBeforeQueuedClose();
    void delegateDisplayWritesIgnored();
    void immediatePostAndChangeHook();

    void handOver_data();
    void handOver();
    void hostileNumbers_data();
    void hostileNumbers();
};

void tst_GridEditors::repositoryDefaults()
{
    GridStringEditorRepository r;
    // As Qt::Alignment values, 0x82 is right plus vertically centred and 0x81 is left plus
    // vertically centred. Changing the default alignment also affects the tests that work out text
    // positions.
    QCOMPARE(int(r.alignment()), 0x82);
    QCOMPARE(int(r.iconAlignment()), 0x81);
    QCOMPARE(int(r.editorActivationPolicy()), 0x0138);
    QVERIFY(r.isEnabled());
    QVERIFY(r.isEditable());
    QVERIFY(r.transparentBackground());
    QVERIFY(!r.autoSelect());
    QVERIFY(r.isHintVisible());
    QVERIFY(r.validateOnEnter());
    QVERIFY(r.isValidationEnabled());
    QVERIFY(!r.immediatePost());
    QCOMPARE(r.validator(), nullptr);
    QCOMPARE(r.maxLength(), 32767);
    QCOMPARE(r.echoMode(), QLineEdit::Normal);
    QVERIFY(!r.isHLink());

    // The kind's defaults reach the column's binding, except for an auto-value binding.
    GridFixture f;
    GridModelDataBinding *binding = f.binding();
    QVERIFY(binding);
    r.initialize(f.view(), binding);
    // Before initialize() the binding knows nothing of the editor kind; afterwards its default
    // display value is a string, as suits a string editor.
    QCOMPARE(binding->defaultValue(Qt::DisplayRole).metaType().id(), int(QMetaType::QString));
    GridModelDataBinding *auto1 = f.binding(1);
    auto1->setAutoValue(true);
    // The defaults are cleared first, so that a default found after initialize() could only have
    // come from the repository. For an auto-value binding none may appear.
    auto1->removeDefaultValues();
    GridStringEditorRepository r2;
    r2.initialize(f.view(), auto1);
    QVERIFY(!auto1->defaultValue(Qt::DisplayRole).isValid());
}

void tst_GridEditors::activation_data()
{
    // A row gives a policy, a request and whether the editor opens. Both numbers are sets of
    // flags, which is why they travel as plain ints here.
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("opens");
    // The three policies are the ones other tests expect of real repositories: 0x0138 for strings,
    // 0x0FFF for check boxes and colours, 0x03FF for dates and times. If a repository's default
    // changes, the rows here must follow.
    const int def = 0x0138, check = 0x0FFF, date = 0x03FF;
    // Typing that is to be passed on to the editor carries both flags, and the pair is judged
    // differently from KeyPress alone: the date policy opens for the plain key and refuses key |
    // fwd, while the check box policy opens for the pair.
    const int key = GridEditor::KeyPress, fwd = GridEditor::ForwardKeyPress;
    QTest::newRow("default/click on other cell") << def << int(GridEditor::MouseClick) << false;
    QTest::newRow("default/press on focused") << def << int(GridEditor::FocusedMousePress) << true;
    QTest::newRow("default/double click") << def << int(GridEditor::MouseDblClick) << true;
    QTest::newRow("default/focused double click") << def << int(GridEditor::FocusedMouseDblClick) << true;
    QTest::newRow("default/enter") << def << int(GridEditor::EnterKey) << true;
    QTest::newRow("default/F2") << def << int(GridEditor::F2Key) << false;
    QTest::newRow("default/typing") << def << key << false;
    // A request without flags opens nothing, not even under the widest policy of this table.
    QTest::newRow("default/empty request") << def << 0 << false;
    QTest::newRow("check box/click on other cell") << check << int(GridEditor::MouseClick) << true;
    QTest::newRow("check box/typing forwarded") << check << (key | fwd) << true;
    QTest::newRow("check box/pass-through alone") << check << int(GridEditor::MousePassThrough) << true;
    QTest::newRow("check box/control click") << check << int(GridEditor::SelectionToggle) << false;
    QTest::newRow("check box/hover") << check << int(GridEditor::MouseHover) << false;
    QTest::newRow("check box/empty request") << check << 0 << false;
    QTest::newRow("date/F2") << date << int(GridEditor::F2Key) << true;
    QTest::newRow("date/typing") << date << key << true;
    QTest::newRow("date/typing forwarded") << date << (key | fwd) << false;
    QTest::newRow("date/navigation") << date << int(GridEditor::NavigationKey) << true;
}

void tst_GridEditors::activation()
{
    QFETCH(int, policy);
    QFETCH(int, request);
    QFETCH(bool, opens);
    // The free function looks at policy and request only. The repository must agree with it while
    // it is enabled and editable, which is its state here after construction.
    QCOMPARE(vln_isEditorActivation(GridEditor::ActivationPolicy(policy), request), opens);
    GridStringEditorRepository r;
    r.setEditorActivationPolicy(GridEditor::ActivationPolicy(policy));
    QCOMPARE(r.canActivateEditor(request), opens);
    // Neither a disabled nor a read-only repository ever opens an editor.
    r.setEnabled(false);
    QVERIFY(!r.canActivateEditor(request));
    // Enabled again before it is made read-only, so the last check can fail or pass on the
    // read-only setting alone.
    r.setEnabled(true);
    r.setEditable(false);
    QVERIFY(!r.canActivateEditor(request));
}

namespace {
// The smallest editor that can be registered with a repository. The three edit-mode hooks do
// nothing, so no widget is made, and the only thing recorded is how often the repository reported
// a change.
class CountingEditor : public GridEditorBase
{
public:
    int updates = 0;
    void repositoryUpdated() override { ++updates; }

protected:
    void createEditModeContext() override { }
    void destroyEditModeContext() override { }
    void setValueToWidget(const QVariant &) override { }
};
} // namespace

void tst_GridEditors::changeNotification()
{
    GridStringEditorRepository r;
    CountingEditor a, b;
    // Attaching an editor registers it and gives it one repositoryUpdated() call, hence the count
    // of 1 below. Registering b does not notify a a second time. The site may be null here because
    // these hooks never use it.
    a.initEditor(&r, nullptr);
    b.initEditor(&r, nullptr);
    // editors() lists the editors in the order in which they were attached.
    QCOMPARE(r.editors(), (QList<GridEditor *> {&a, &b}));
    QCOMPARE(a.updates, 1);
    // Setters of the base settings notify only on a real change ...
    r.setAlignment(r.alignment());
    // Auto-select is off by default, so this writes the value it already has and must stay silent,
    // while the next call with true is a real change and reaches both editors.
    r.setAutoSelect(false);
    QCOMPARE(a.updates, 1);
    r.setAutoSelect(true);
    QCOMPARE(a.updates, 2);
    QCOMPARE(b.updates, 2);
    // ... the icon, locale and validation switch always; immediate posting never.
    r.setLocale(r.locale());
    r.setValidationEnabled(true);
    r.setImmediatePost(true);
    // From 2, the unchanged locale and the unchanged validation switch add one each, and immediate
    // posting adds none although its value did change: 2 + 1 + 1 + 0 = 4.
    QCOMPARE(a.updates, 4);
    {
        // The third editor lives only in this block. Its destruction must take it off the
        // repository's list, or the next change would call a dead object.
        CountingEditor c;
        c.initEditor(&r, nullptr);
        QCOMPARE(r.editors().size(), 3);
    }
    QCOMPARE(r.editors(), (QList<GridEditor *> {&a, &b}));
}

void tst_GridEditors::validation_data()
{
    // A row describes one typed key followed by one validate() call. The columns from
    // validationsPerEdit to modifyingSignals are checked right after the key; posts is the result
    // of validate().
    QTest::addColumn<bool>("onEnter");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("verdict"); // -1 no handler, 0 reject, 1 accept
    QTest::addColumn<int>("validationsPerEdit");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("modifyingSignals");
    QTest::addColumn<bool>("posts");

    QTest::newRow("on enter, accepted at post") << true << true << 1 << 0 << true << 1 << true;
    // With validation on enter a bad edit still counts as a modification, since no one has judged
    // it yet; the refusal comes only at the post.
    QTest::newRow("on enter, rejected at post") << true << true << 0 << 0 << true << 1 << false;
    QTest::newRow("each edit, accepted") << false << true << 1 << 1 << true << 1 << true;
    // With validation at each edit the refusal comes with the key itself: the editor stays
    // unmodified, no modifying signal goes out, and the later post is refused too.
    QTest::newRow("each edit, rejected") << false << true << 0 << 1 << false << 0 << false;
    // A handler that leaves the event unhandled has no say, so the value passes although the
    // signal was raised once.
    QTest::newRow("each edit, no handler") << false << true << -1 << 1 << true << 1 << true;
    // The verdict is a rejection, but with validation off it is never asked for, so the value is
    // posted.
    QTest::newRow("validation off") << true << false << 0 << 0 << true << 1 << true;
    QTest::newRow("validation off, each edit") << false << false << 0 << 0 << true << 1 << true;
}

void tst_GridEditors::validation()
{
    QFETCH(bool, onEnter);
    QFETCH(bool, enabled);
    QFETCH(int, verdict);
    QFETCH(int, validationsPerEdit);
    QFETCH(bool, modified);
    QFETCH(int, modifyingSignals);
    QFETCH(bool, posts);

    GridFixture f;
    auto *r = new GridStringEditorRepository;
    // Declared after the fixture, so the repository is destroyed first and the fixture then
    // deletes editors whose repository is gone. Many tests here have this order, and
    // editorOutlivesRepository checks that it works.
    QScopedPointer<GridStringEditorRepository> owner(r);
    r->setValidateOnEnter(onEnter);
    r->setValidationEnabled(enabled);
    TestEditorSite *s = f.site(r);
    int validations = 0;
    int modifying = 0;
    // Counts every request for validation. For verdict -1 it returns before setHandled(), so the
    // event comes back untouched, just as if nobody had listened for the verdict.
    QObject::connect(f.view(), &GridViewBase::editorValidating, f.view(), [&](EditorValidationEventArgs *args) {
        ++validations;
        if (verdict < 0)
            return;
        args->setHandled(true);
        args->setValueValid(verdict == 1);
        args->setErrorHint(QStringLiteral("too short"));
    });
    QObject::connect(f.view(), &GridViewBase::editorModifying, f.view(), [&](GridEditor *) { ++modifying; });
    s->load(QStringLiteral("old"));
    s->setEditing(true);
    auto *edit = qobject_cast<QLineEdit *>(s->editor->getCellWidget());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("old"));
    // Loading leaves the line edit's cursor at the end, so the key turns "old" into "oldx".
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(validations, validationsPerEdit);
    QCOMPARE(s->editor->isContextModified(), modified);
    QCOMPARE(modifying, modifyingSignals);
    // The site is told about the edit once, with false, whether or not validation accepted it.
    QCOMPARE(s->updates, QList<bool> {false});
    // Posting: the view validates and writes the context value.
    validations = 0;
    const bool accepted = s->editor->validate();
    QCOMPARE(accepted, posts);
    // A refused post leaves the context value at "old", though the line edit may still show the
    // typed text.
    QCOMPARE(s->editor->getContextValue().toString(), posts ? QStringLiteral("oldx") : QStringLiteral("old"));
    // The hint that the handler put into the event arrives at the site as a tool tip.
    if (!posts && enabled)
        QCOMPARE(s->toolTips.value(0), QStringLiteral("too short"));
    if (!enabled)
        QCOMPARE(validations, 0);
}

void tst_GridEditors::validationReplacesValue()
{
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    TestEditorSite *s = f.site(r.data());
    // The handler changes the value without saying that it is valid. An event starts out as valid,
    // so validate() still succeeds, and the replacement is what gets written.
    QObject::connect(f.view(), &GridViewBase::editorValidating, f.view(), [](EditorValidationEventArgs *args) {
        args->setHandled(true);
        args->setEditingValue(args->editingValue().toString().toUpper());
    });
    s->load(QStringLiteral("a"));
    s->setEditing(true);
    auto *edit = qobject_cast<QLineEdit *>(s->editor->getCellWidget());
    QTest::keyClick(edit, Qt::Key_B);
    QVERIFY(s->editor->validate());
    QCOMPARE(s->editor->getContextValue().toString(), QStringLiteral("AB"));
    // The replacement goes to the open widget as well: typing b after a gives "ab", and both the
    // context value and the line edit end up as "AB".
    QCOMPARE(edit->text(), QStringLiteral("AB"));
    // Loading a value again makes the editor validated and unmodified.
    s->load(QStringLiteral("c"));
    QVERIFY(s->editor->isValidated());
    QVERIFY(!s->editor->isContextModified());
    QCOMPARE(edit->text(), QStringLiteral("c"));
}

void tst_GridEditors::valueToTextHandler()
{
    GridFixture f;
    GridStringEditorRepository r;
    r.initialize(f.view(), f.binding());
    // The handler always sets a text but first leaves the event unhandled, so the text must be
    // ignored and "v" comes back. Once handled is true the same text, "<v>", wins.
    bool handle = false;
    QObject::connect(f.view(), &GridViewBase::editorValueToText, f.view(), [&](EditorValueToTextEventArgs *args) {
        args->setText(QStringLiteral("<%1>").arg(args->value().toString()));
        args->setHandled(handle);
    });
    QCOMPARE(r.valueToText(QStringLiteral("v")), QStringLiteral("v"));
    handle = true;
    QCOMPARE(r.valueToText(QStringLiteral("v")), QStringLiteral("<v>"));
}

void tst_GridEditors::toolTipOnlyWhenElided()
{
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    TestEditorSite *s = f.site(r.data());
    // At 60 pixels the first text fits and the second is cut. The cell is painted before the tool
    // tip is asked for in both cases, so the answer may rest on what that painting had to elide.
    s->resize(60, 24);
    s->load(QStringLiteral("short"));
    render(s);
    QCOMPARE(s->editor->getToolTipText(), QString());
    const QString longText = QStringLiteral("a text far too long for sixty pixels");
    s->load(longText);
    render(s);
    QCOMPARE(s->editor->getToolTipText(), longText);
    // With hints switched off there is no tool tip even for a text that is still cut.
    r->setHintVisible(false);
    QCOMPARE(s->editor->getToolTipText(), QString());
}

void tst_GridEditors::editorOutlivesRepository()
{
    auto *r = new GridStringEditorRepository;
    // The site stands on its own, with no fixture, binding or index, and is a local, so its editor
    // is destroyed after the repository that made it.
    TestEditorSite s;
    s.attach(r);
    s.load(QStringLiteral("x"));
    delete r;
    // The column replaced its repository; the cell's editor still paints and goes quietly.
    QCOMPARE(s.editor->editorRepository(), nullptr);
    render(&s);
    s.setEditing(true);
    s.setEditing(false);
}

void tst_GridEditors::stringPainting_data()
{
    // A row gives the repository's settings, the value and what a plain cell would have to hold to
    // look the same.
    QTest::addColumn<int>("echo");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("looksLike"); // empty: nothing drawn; "*": one mask char per char

    QTest::newRow("normal") << int(QLineEdit::Normal) << 32767 << QStringLiteral("abcdefgh")
                            << QStringLiteral("abcdefgh");
    // The maximum length cuts the painted text as well as typed input: five characters of
    // "abcdefgh" are "abcde".
    QTest::newRow("max length 5") << int(QLineEdit::Normal) << 5 << QStringLiteral("abcdefgh")
                                  << QStringLiteral("abcde");
    QTest::newRow("password") << int(QLineEdit::Password) << 32767 << QStringLiteral("secret") << QStringLiteral("*");
    // The echo-on-edit mode shows the text only while it is being edited, so an idle cell paints
    // it masked like a password.
    QTest::newRow("password on edit") << int(QLineEdit::PasswordEchoOnEdit) << 32767 << QStringLiteral("pw")
                                      << QStringLiteral("*");
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << 32767 << QStringLiteral("hidden") << QString();
}

void tst_GridEditors::stringPainting()
{
    QFETCH(int, echo);
    QFETCH(int, maxLength);
    QFETCH(QString, value);
    QFETCH(QString, looksLike);
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    QScopedPointer<GridStringEditorRepository> plain(new GridStringEditorRepository);
    r->setEchoMode(QLineEdit::EchoMode(echo));
    r->setMaxLength(maxLength);
    TestEditorSite *s = f.site(r.data());
    // The second site has a string repository with default settings and is loaded with what the
    // first cell should look like. Comparing whole images then covers font, place and elision
    // without any numbers in the test.
    TestEditorSite *reference = f.site(plain.data(), 1);
    // A narrow cell: masked values must not offer their text even when cut.
    s->resize(24, 24);
    reference->resize(24, 24);
    s->load(value);
    if (looksLike == QLatin1String("*")) {
        GridEditorStyleOption option;
        s->initStyleOption(&option);
        // The mask character comes from the style, since styles differ in it. The reference gets
        // one per character, so "secret" is compared with a text of six of them.
        const QChar mask(f.grid.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, &f.grid));
        reference->load(QString(value.size(), mask));
    } else {
        reference->load(looksLike);
    }
    QCOMPARE(render(s), render(reference));
    // No echo means no trace at all: not one pixel may differ from the cell's base colour, as even
    // a count of characters would show.
    if (looksLike.isEmpty())
        QCOMPARE(inkPixels(render(s), s->palette().base().color()), 0);
    // At 24 pixels a plain text would be elided and offered as a tool tip. For the masked modes
    // that tip would give the value away, so it must be empty.
    if (echo == QLineEdit::Password || echo == QLineEdit::PasswordEchoOnEdit || echo == QLineEdit::NoEcho)
        QCOMPARE(s->editor->getToolTipText(), QString());
}

void tst_GridEditors::findTextMarksEveryOccurrence_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("sensitivity");
    // The text searched is "Ab xx ab yy AB", and an entry is the part of it ahead of one match, so
    // its length is the match's index. "Ab xx " has six characters, and text.mid(6, 2) is "ab".
    QTest::addColumn<QStringList>("marked"); // the prefixes before each marked occurrence
    QTest::newRow("any case marks all three")
            << QStringLiteral("ab") << int(Qt::CaseInsensitive)
            << QStringList {QString(), QStringLiteral("Ab xx "), QStringLiteral("Ab xx ab yy ")};
    QTest::newRow("exact case marks one")
            << QStringLiteral("ab") << int(Qt::CaseSensitive) << QStringList {QStringLiteral("Ab xx ")};
    QTest::newRow("exact upper case") << QStringLiteral("AB") << int(Qt::CaseSensitive)
                                      << QStringList {QStringLiteral("Ab xx ab yy ")};
    QTest::newRow("absent") << QStringLiteral("zz") << int(Qt::CaseInsensitive) << QStringList();
}

void tst_GridEditors::findTextMarksEveryOccurrence()
{
    QFETCH(QString, find);
    QFETCH(int, sensitivity);
    QFETCH(QStringList, marked);
    const QString text = QStringLiteral("Ab xx ab yy AB");
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    // Left-aligned in place of the right-aligned default, so that the marks can be worked out from
    // the left margin and the width of the text ahead of them.
    r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TestEditorSite *s = f.site(r.data());
    s->resize(300, 24);
    s->findText = find;
    s->findCase = Qt::CaseSensitivity(sensitivity);
    s->load(text);
    const QImage image = render(s);
    // A mark is recognised by pixels of exactly the highlight colour, which stay visible between
    // and around the glyphs.
    const QColor highlight = s->palette().color(QPalette::Active, QPalette::Highlight);
    // Columns that show the highlight anywhere, in runs: one run per marked occurrence.
    QList<QPair<int, int>> runs;
    // Walks the image column by column and joins neighbouring hits into runs. Hits at 10, 11, 12,
    // 40 and 41 give the runs (10, 12) and (40, 41), that is two marks.
    for (int x = 0; x < image.width(); ++x) {
        bool hit = false;
        for (int y = 0; y < image.height() && !hit; ++y)
            hit = image.pixelColor(x, y) == highlight;
        if (!hit)
            continue;
        // A hit directly after the last run makes that run longer; a gap of one column or more
        // starts a new one.
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    QCOMPARE(runs.size(), marked.size());
    // Each mark starts where its prefix ends, measured from the first character's place, and is
    // as wide as the found text.
    const QFontMetrics fm(s->font());
    GridEditorStyleOption option;
    s->initStyleOption(&option);
    // The text starts 4 pixels, scaled for the screen's DPI, inside the option's rectangle. A
    // change of the cell's text margin has to be repeated here.
    const int textLeft = vln_DPIScaled(4, &f.grid) + option.rect.left();
    for (int i = 0; i < marked.size(); ++i) {
        // One pixel of play covers the rounding of text widths. The message names the mark, as
        // this check sits in a loop.
        QVERIFY2(qAbs(runs[i].first - (textLeft + fm.horizontalAdvance(marked[i]))) <= 1,
                qPrintable(QStringLiteral("mark %1 at %2").arg(i).arg(runs[i].first)));
        // Both ends of a run are inclusive, so its width is last - first + 1. It is compared with
        // the two characters really found, since "Ab" and "AB" differ in width.
        QVERIFY(qAbs(runs[i].second - runs[i].first + 1 - fm.horizontalAdvance(text.mid(marked[i].size(), 2))) <= 1);
    }
}

// A selected row's highlighted text is made for the row's fill; a mark with a darker fill of its
// own had its letters drawn dark on dark blue.
void tst_GridEditors::findMarkReadsOnItsFill()
{
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TestEditorSite *s = f.site(r.data());
    QPalette palette = s->palette();
    // The mark's fill is a dark blue and the palette's highlighted text almost black, a pair that
    // is hard to read. The editor has to notice this and choose another ink for the letters on the
    // mark.
    const QColor markFill(0x00, 0x5E, 0xB7);
    const QColor darkInk(0x1B, 0x1B, 0x1B);
    palette.setColor(QPalette::Highlight, markFill);
    palette.setColor(QPalette::HighlightedText, darkInk);
    s->setPalette(palette);
    s->resize(120, 24);
    s->findText = QStringLiteral("Oslo");
    s->load(QStringLiteral("Oslo"));
    const QImage image = render(s);
    // Grows to the smallest rectangle around the pixels of the exact fill colour. It encloses the
    // letters on the mark too, and those are what gets measured.
    QRect mark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == markFill)
                mark |= QRect(x, y, 1, 1);
    QVERIFY(!mark.isEmpty());
    // Starts at 1.0, the contrast of a colour with itself. Only the strongest contrast counts,
    // because the antialiased edges of the letters blend into the fill and are weak in any case.
    double best = 1.0;
    bool darkInside = false;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            best = qMax(best, TestSupport::contrastRatio(c, markFill));
            // A ratio below 1.2 means nearly the same brightness as the dark ink. One such pixel
            // inside the mark is enough to show that the palette's ink was used.
            darkInside = darkInside || TestSupport::contrastRatio(c, darkInk) < 1.2;
        }
    // 4.5 to 1 is the usual minimum contrast for text of normal size.
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    QVERIFY(!darkInside);
}

void tst_GridEditors::stringWidgetSettings()
{
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    QIntValidator validator(0, 99);
    r->setMaxLength(5);
    r->setEchoMode(QLineEdit::Password);
    r->setValidator(&validator);
    TestEditorSite *s = f.site(r.data());
    s->load(QStringLiteral("12"));
    // A string cell is painted without a widget while idle. The line edit exists only between
    // setEditing(true) and setEditing(false), so the pointer must be fetched anew each time.
    QCOMPARE(s->editor->getCellWidget(), nullptr);
    s->setEditing(true);
    auto *edit = qobject_cast<QLineEdit *>(s->editor->getCellWidget());
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 5);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(edit->validator(), &validator);
    QCOMPARE(int(edit->alignment()), 0x82);
    QVERIFY(edit->testAttribute(Qt::WA_NoSystemBackground));
    // A setting changed during editing has to reach the open line edit at once, without leaving
    // and entering edit mode.
    r->setInputMask(QStringLiteral("99"));
    QCOMPARE(edit->inputMask(), QStringLiteral("99"));
    s->setEditing(false);
    QCOMPARE(s->editor->getCellWidget(), nullptr);
}

void tst_GridEditors::stringWritesDoNotReportBack()
{
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    // Validation at each edit is on, so if loading were mistaken for typing it would show up in
    // both counters.
    r->setValidateOnEnter(false);
    TestEditorSite *s = f.site(r.data());
    int modifying = 0, validating = 0;
    QObject::connect(f.view(), &GridViewBase::editorModifying, f.view(), [&](GridEditor *) { ++modifying; });
    QObject::connect(
            f.view(), &GridViewBase::editorValidating, f.view(), [&](EditorValidationEventArgs *) { ++validating; });
    // Editing starts before the load, so the line edit already exists and its text changes under
    // the editor's eyes. That write must raise neither signal and leave the editor unmodified.
    s->setEditing(true);
    s->load(QStringLiteral("loaded"));
    QCOMPARE(qobject_cast<QLineEdit *>(s->editor->getCellWidget())->text(), QStringLiteral("loaded"));
    QCOMPARE(modifying, 0);
    QCOMPARE(validating, 0);
    QVERIFY(!s->editor->isContextModified());
}

void tst_GridEditors::linkCursorReleasedWhenEditingStarts()
{
    GridFixture f;
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    r->setHLink(true);
    TestEditorSite *s = f.site(r.data());
    s->load(QStringLiteral("https://example.invalid"));
    // The override cursor is a stack shared by the whole application. It has to be empty at the
    // start, or the null checks below would say nothing about this editor.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Hovering over a link pushes a hand onto that stack. Each push needs exactly one pop, and the
    // rest of the test tries the ways in which the pair could come apart.
    s->editor->mouseOverEvent(&enter);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Editing starts while the pointer is still over the link: the hand must not stay behind.
    s->setEditing(true);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // Editing has taken the hand away already, so the pointer leaving afterwards must not pop a
    // second time.
    s->editor->mouseOutEvent();
    s->setEditing(false);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // A second hover while one push is pending does not stack another.
    s->editor->mouseOverEvent(&enter);
    // If this second hover pushed again, the single mouseOutEvent() below would leave one hand on
    // the stack.
    s->editor->mouseOverEvent(&enter);
    s->editor->mouseOutEvent();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    s->editor->mouseOverEvent(&enter);
    // An editor deleted while the pointer is over its link must take its hand along, as no
    // mouse-out will ever reach it.
    delete s->editor.data();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void tst_GridEditors::memoHtmlAndPlain_data()
{
    QTest::addColumn<bool>("html");
    QTest::newRow("html") << true;
    QTest::newRow("plain") << false;
}

void tst_GridEditors::memoHtmlAndPlain()
{
    QFETCH(bool, html);
    GridFixture f;
    QScopedPointer<GridMemoEditorRepository> r(new GridMemoEditorRepository);
    // 0x84 is Qt::AlignCenter. memoLinks sets another alignment to know where its text lies.
    QCOMPARE(int(r->alignment()), 0x84);
    r->setHTML(html);
    const QString value = html ? QStringLiteral("<p><b>bold</b> text</p>") : QStringLiteral("plain <b>text</b>");
    // Measuring, tool tips and summaries see the raw text in both cases.
    QCOMPARE(r->convertToText(value), html ? QStringLiteral("bold text") : value);
    // The memo names no width for a given height and says so with -1; a height for a width it can
    // give.
    QCOMPARE(r->widthForHeight(20, f.grid.font(), QString()), -1);
    QVERIFY(r->heightForWidth(200, f.grid.font(), value) > 0);
    TestEditorSite *s = f.site(r.data());
    s->load(value);
    s->setEditing(true);
    auto *edit = qobject_cast<QTextEdit *>(s->editor->getCellWidget());
    QVERIFY(edit);
    QCOMPARE(edit->toPlainText(), html ? QStringLiteral("bold text") : value);
    // The edit goes through a cursor on the document and not through key events. A change made in
    // this way must count as a modification too.
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("!"));
    const QString posted = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue().toString();
    // In HTML mode the posted value is the whole document as Qt writes it, so only fragments can
    // be checked. Plain mode must return exactly the old text plus the new character.
    if (html)
        QVERIFY2(
                posted.contains(QLatin1String("<html")) && posted.contains(QLatin1String("text!")), qPrintable(posted));
    else
        QCOMPARE(posted, value + QLatin1Char('!'));
    QVERIFY(s->editor->isContextModified());
}

void tst_GridEditors::memoRefusesExternalResources()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("big.png"));
    // The picture is large so that reading it would be plain to see in the layout: with it the
    // text is at least 300 pixels high, without it the height stays under 100.
    QImage big(300, 300, QImage::Format_RGB32);
    big.fill(Qt::red);
    QVERIFY(big.save(file));
    const QString html = QStringLiteral("<p>x<img src=\"%1\"></p>").arg(QUrl::fromLocalFile(file).toString());
    const QString relative = QStringLiteral("<p>x<img src=\"big.png\"></p>");

    GridFixture f;
    QScopedPointer<GridMemoEditorRepository> r(new GridMemoEditorRepository);
    r->setHTML(true);
    // A document that did read the picture would be at least 300 pixels high.
    QVERIFY(r->heightForWidth(400, f.grid.font(), html) < 100);
    TestEditorSite *s = f.site(r.data());
    s->resize(400, 400);
    s->load(html);
    const QImage image = render(s);
    // The point lies well inside the place that a 300 x 300 picture would take in this 400 x 400
    // cell. It must show the base colour and not red.
    QCOMPARE(image.pixelColor(200, 150), s->palette().base().color());
    auto *memo = static_cast<GridMemoEditor *>(s->editor.data());
    QVERIFY(memo->document()->size().height() < 100);
    s->setEditing(true);
    auto *edit = qobject_cast<QTextEdit *>(s->editor->getCellWidget());
    QVERIFY(edit);
    // The second try is made on the open editor, with the picture named relative to a document URL
    // set to its folder. Asking the widget's loadResource() for the file directly must give
    // nothing as well.
    edit->document()->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(dir.path() + "/").toString());
    edit->setHtml(relative);
    QVERIFY(!edit->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(file)).isValid());
    QVERIFY(edit->document()->size().height() < 100);
}

void tst_GridEditors::memoLinks()
{
    GridFixture f;
    QScopedPointer<GridMemoEditorRepository> r(new GridMemoEditorRepository);
    r->setHTML(true);
    // Alignment to the top left puts the link at the start of the first line, so that fixed
    // coordinates hit it.
    r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TestEditorSite *s = f.site(r.data());
    s->resize(300, 40);
    s->load(QStringLiteral("<a href=\"go:there\">link</a> and more"));
    // The cell is painted before the mouse events, so the document has been laid out when the
    // editor looks for a link under the pointer.
    render(s);
    // Half a line height plus 2 pixels of margin lies inside the first line, and x = 8 falls on
    // the word "link".
    const int y = QFontMetrics(s->font()).height() / 2 + 2;
    QMouseEvent overLink(QEvent::MouseMove, QPointF(8, y), QPointF(8, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    s->editor->mouseMoveEvent(&overLink);
    // Far to the right and below the text, so no link is there. The same event serves later as a
    // click that must open nothing.
    QMouseEvent offLink(
            QEvent::MouseMove, QPointF(280, 30), QPointF(280, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    s->editor->mouseMoveEvent(&offLink);
    // The site sees exactly two changes: a hand on reaching the link and an arrow on leaving it.
    QCOMPARE(s->cursors, (QList<Qt::CursorShape> {Qt::PointingHandCursor, Qt::ArrowCursor}));
    QMouseEvent click(
            QEvent::MouseButtonRelease, QPointF(8, y), QPointF(8, y), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    s->editor->mouseClickEvent(&click);
    // A click away from the link adds nothing, so the list still holds the one target of the first
    // click.
    s->editor->mouseClickEvent(&offLink);
    QCOMPARE(s->links, QStringList {QStringLiteral("go:there")});
}

void tst_GridEditors::memoKeepsShapedGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("kept");
    // Two line breaks make three blocks, and the second one is too long for a cell of 90 pixels,
    // so wrapping is covered as well.
    const QString lines = QStringLiteral("first line of words\nsecond line, wrapped in a narrow cell\nthird");
    QTest::newRow("plain") << lines << false << true;
    QTest::newRow("html with a link") << QStringLiteral(
            "<p><b>bold</b> <a href=\"x\">link</a></p><p>more words here</p>")
                                      << true << true;
    // A long text's glyphs would hold many times its size: shaped again when drawn.
    QTest::newRow("long plain") << QString(lines + QLatin1Char('\n')).repeated(80) << false << false;
}

// The shown document keeps the glyphs its layout shaped, for the drawing, and is laid out as a
// document that keeps none (Qt's own) is.
void tst_GridEditors::memoKeepsShapedGlyphs()
{
    QFETCH(QString, text);
    QFETCH(bool, html);
    QFETCH(bool, kept);
    GridFixture f;
    QScopedPointer<GridMemoEditorRepository> r(new GridMemoEditorRepository);
    r->setHTML(html);
    TestEditorSite *s = f.site(r.data());
    s->resize(90, 400);
    // A text shown before it: the document it loads into is laid out already.
    s->load(QStringLiteral("earlier"));
    render(s);
    s->load(text);
    render(s);
    QTextDocument *document = static_cast<GridMemoEditor *>(s->editor.data())->document();
    // Guards the loop below: with no more than one block it would prove little.
    QVERIFY(document->blockCount() > 1);
    // The layout's cache flag tells whether the shaped glyphs are kept. It must be the same for
    // the whole document, on for the short texts and off for the long one.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->cacheEnabled(), kept);
    QTextDocument reference;
    // Margin, font, text option and width are copied before the text is set, so the reference is
    // laid out under the same conditions and any difference comes from the editor's own layout.
    reference.setDocumentMargin(document->documentMargin());
    reference.setDefaultFont(document->defaultFont());
    reference.setDefaultTextOption(document->defaultTextOption());
    reference.setTextWidth(document->textWidth());
    if (html)
        reference.setHtml(text);
    else
        reference.setPlainText(text);
    QCOMPARE(document->size(), reference.size());
    QCOMPARE(document->blockCount(), reference.blockCount());
    // Walks both documents side by side. The block counts were compared just before, so neither
    // list ends ahead of the other unnoticed.
    for (QTextBlock a = document->begin(), b = reference.begin(); a.isValid() && b.isValid();
            a = a.next(), b = b.next()) {
        // Equal line counts alone would allow lines of other sizes, so the bounding rectangles are
        // compared too.
        QCOMPARE(a.layout()->lineCount(), b.layout()->lineCount());
        QCOMPARE(a.layout()->boundingRect(), b.layout()->boundingRect());
    }
}

void tst_GridEditors::numericText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // German format groups digits with dots and uses a decimal comma. Prefix and suffix are put
    // around the number as they are, blanks included.
    QTest::newRow("double") << QVariant(1234567.891) << 2 << QStringLiteral("EUR 1.234.567,89 kg");
    // With no decimals the value is rounded, not cut: -1234.5 becomes -1.235.
    QTest::newRow("double, no decimals") << QVariant(-1234.5) << 0 << QStringLiteral("EUR -1.235 kg");
    // Integer types show no decimals although two are set; the setting applies to floating-point
    // values.
    QTest::newRow("int") << QVariant(int(-1234567)) << 2 << QStringLiteral("EUR -1.234.567 kg");
    QTest::newRow("qlonglong") << QVariant(qlonglong(12345678901LL)) << 2 << QStringLiteral("EUR 12.345.678.901 kg");
    QTest::newRow("uint") << QVariant(uint(4000000000u)) << 2 << QStringLiteral("EUR 4.000.000.000 kg");
    // A value that is no number is passed through without formatting but still gets prefix and
    // suffix.
    QTest::newRow("text") << QVariant(QStringLiteral("n/a")) << 2 << QStringLiteral("EUR n/a kg");
    // An empty value leaves two blanks side by side, one from the prefix "EUR " and one from the
    // suffix " kg".
    QTest::newRow("invalid") << QVariant() << 2 << QStringLiteral("EUR  kg");
}

void tst_GridEditors::numericText()
{
    QFETCH(QVariant, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // The repository is used without a view or binding, so the text depends only on its own
    // settings.
    GridNumericEditorRepository r;
    r.setLocale(QLocale(QLocale::German, QLocale::Germany));
    r.setPrefix(QStringLiteral("EUR "));
    r.setSuffix(QStringLiteral(" kg"));
    r.setDecimals(decimals);
    QCOMPARE(r.convertToText(value), text);
}

// Huge values read as numbers: short, and back to the same value in the locale.
void tst_GridEditors::numericTextOfHugeValues_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("1e308") << 1e308;
    QTest::newRow("lowest") << -std::numeric_limits<double>::max();
    QTest::newRow("1e21") << 1e21;
    // This one is still short when written in full: 21 digits, 6 dots, 3 characters for the
    // decimals and 4 for the prefix make 34, which is within the limit of 40.
    QTest::newRow("below 1e21") << 1e20;
    QTest::newRow("-1.7e308") << -1.7e308;
}

void tst_GridEditors::numericTextOfHugeValues()
{
    QFETCH(double, value);
    GridNumericEditorRepository r;
    const QLocale german(QLocale::German, QLocale::Germany);
    r.setLocale(german);
    r.setPrefix(QStringLiteral("EUR "));
    r.setDecimals(2);
    const QString text = r.convertToText(value);
    // Written out in full, 1e308 alone has 309 digits. The message shows only the first 60
    // characters, so a failure stays readable.
    QVERIFY2(text.size() <= 40, qPrintable(text.left(60)));
    QVERIFY(text.startsWith(QStringLiteral("EUR ")));
    bool ok = false;
    // Skips the four characters of "EUR " and reads the rest with the same locale. The comparison
    // is exact, so the short form may not lose any digits of the value.
    QCOMPARE(german.toDouble(text.mid(4), &ok), value);
    QVERIFY(ok);
}

void tst_GridEditors::numericPostsColumnType_data()
{
    // The spin box works in double, but the value posted must have the type that was loaded, as
    // the model's column would otherwise change its type with the first edit.
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QVariant>("posted");
    QTest::newRow("int") << QVariant(int(5)) << 7.0 << QVariant(int(7));
    QTest::newRow("negative int") << QVariant(int(-5)) << -12.0 << QVariant(int(-12));
    // Both numbers are beyond 32 bits, so a detour through int would be noticed.
    QTest::newRow("qlonglong") << QVariant(qlonglong(1) << 40) << 1e12 << QVariant(qlonglong(1000000000000LL));
    QTest::newRow("uint") << QVariant(uint(3)) << 4.0 << QVariant(uint(4));
    QTest::newRow("double") << QVariant(1.5) << -2.25 << QVariant(-2.25);
    // 1e20 does not fit an int. It is held at the largest int, as a plain conversion of such a
    // double is undefined in C++.
    QTest::newRow("int beyond range") << QVariant(int(1)) << 1e20 << QVariant(int(INT_MAX));
}

void tst_GridEditors::numericPostsColumnType()
{
    QFETCH(QVariant, loaded);
    QFETCH(double, typed);
    QFETCH(QVariant, posted);
    GridFixture f;
    QScopedPointer<GridNumericEditorRepository> r(new GridNumericEditorRepository);
    // The default range has the same reach on both sides of zero, so negative values can be
    // entered without setting a minimum first.
    QCOMPARE(r->minimum(), -r->maximum());
    TestEditorSite *s = f.site(r.data());
    s->load(loaded);
    s->setEditing(true);
    auto *box = qobject_cast<QDoubleSpinBox *>(s->editor->getCellWidget());
    QVERIFY(box);
    QCOMPARE(box->value(), loaded.toDouble());
    // Setting the value on the spin box while the cell is being edited stands for typing: the
    // editor learns of it through the widget's change signal.
    box->setValue(typed);
    const QVariant edited = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue();
    QCOMPARE(edited.metaType(), posted.metaType());
    QCOMPARE(edited, posted);
}

void tst_GridEditors::numericWidgetSettings()
{
    GridFixture f;
    QScopedPointer<GridNumericEditorRepository> r(new GridNumericEditorRepository);
    // The settings are made before the spin box exists and must all be carried over when editing
    // starts.
    r->setRange(-10, 10);
    r->setDecimals(3);
    r->setPrefix(QStringLiteral("$"));
    r->setSingleStep(0.5);
    r->setWrapping(true);
    TestEditorSite *s = f.site(r.data());
    s->load(2.5);
    s->setEditing(true);
    auto *box = qobject_cast<QDoubleSpinBox *>(s->editor->getCellWidget());
    QVERIFY(box);
    QCOMPARE(box->minimum(), -10.0);
    QCOMPARE(box->maximum(), 10.0);
    QCOMPARE(box->decimals(), 3);
    QCOMPARE(box->prefix(), QStringLiteral("$"));
    QCOMPARE(box->singleStep(), 0.5);
    QVERIFY(box->wrapping());
    QCOMPARE(int(box->alignment()), 0x82);
    // Limits that are not numbers are refused; infinities become the largest float.
    QTest::ignoreMessage(QtWarningMsg, "GridNumericEditorRepository::setMaximum: NaN ignored");
    r->setMaximum(qQNaN());
    // The refused NaN leaves the earlier maximum of 10 in force.
    QCOMPARE(r->maximum(), 10.0);
    r->setMinimum(-qInf());
    // The limit becomes the largest float, not the largest double, with the sign of the infinity
    // kept.
    QCOMPARE(r->minimum(), -double(std::numeric_limits<float>::max()));
    s->load(qQNaN());
    // A NaN as the cell's value is shown as 0.0, so the spin box never holds something that is not
    // a number.
    QCOMPARE(box->value(), 0.0);
}

void tst_GridEditors::progressBoundAndWrap_data()
{
    QTest::addColumn<bool>("wrapping");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("shown");
    // Without wrapping, a value outside 0 to 100 stops at the nearer end.
    QTest::newRow("above, clamped") << false << QVariant(150) << 100;
    // With wrapping the range repeats every 100: 150 - 100 = 50, and further down -30 + 100 = 70.
    QTest::newRow("above, wrapped") << true << QVariant(150) << 50;
    QTest::newRow("below, clamped") << false << QVariant(-30) << 0;
    QTest::newRow("below, wrapped") << true << QVariant(-30) << 70;
    QTest::newRow("inside") << false << QVariant(42.4) << 42;
    // NaN has no nearer end and goes to the minimum, while positive infinity is clamped to the
    // maximum like other large values.
    QTest::newRow("not a number") << false << QVariant(qQNaN()) << 0;
    QTest::newRow("infinite") << false << QVariant(qInf()) << 100;
    // 1e300 is first held at the largest int, 2147483647, and taking hundreds off that leaves 47.
    QTest::newRow("huge, wrapped") << true << QVariant(1e300) << 47;
}

void tst_GridEditors::progressBoundAndWrap()
{
    QFETCH(bool, wrapping);
    QFETCH(QVariant, value);
    QFETCH(int, shown);
    GridFixture f;
    QScopedPointer<GridProgressEditorRepository> r(new GridProgressEditorRepository);
    QCOMPARE(r->minimum(), 0.0);
    QCOMPARE(r->maximum(), 100.0);
    r->setWrapping(wrapping);
    TestEditorSite *s = f.site(r.data());
    // The bar is the cell's look also outside edit mode.
    auto *bar = qobject_cast<GridProgressBar *>(s->editor->getCellWidget());
    QVERIFY(bar);
    // Outside editing the bar has no spin buttons or dial; the field at its side appears only in
    // edit mode.
    QCOMPARE(bar->editFieldKind(), GridProgressBar::NoEditField);
    s->load(value);
    // For this row the expected number is taken from the bar's own bound(), so the check is that
    // the cell and the bar wrap in the same way.
    if (QTest::currentDataTag() == QLatin1String("huge, wrapped"))
        shown = bar->bound(INT_MAX); // beyond int the value saturates first, then wraps
    QCOMPARE(bar->value(), shown);
    QVERIFY(!render(s).isNull());
}

void tst_GridEditors::progressAutoRepeat()
{
    GridFixture f;
    QScopedPointer<GridProgressEditorRepository> r(new GridProgressEditorRepository);
    // A range of seven values lets a few ticks reach the end, where the repeat has to stop.
    r->setRange(0, 6);
    TestEditorSite *s = f.site(r.data());
    s->resize(160, 28);
    s->load(0);
    s->setEditing(true);
    auto *bar = qobject_cast<GridProgressBar *>(s->editor->getCellWidget());
    QCOMPARE(bar->editFieldKind(), GridProgressBar::SpinEditField);
    // The timer ids are private. With them the test can send the timer events itself, so it need
    // not wait and the number of ticks is exact.
    GridProgressBarPrivate *d = GridProgressBarPrivate::get(bar);
    QStyleOptionSpinBox option;
    // The style decides where the up button lies, so the press point is asked of it and not
    // written down.
    bar->spin_initStyleOption(&option);
    const QPoint up = bar->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, bar).center();
    // A press without a release: the button counts as held down until the mouseRelease further
    // below.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, up);
    // One step at once; the threshold timer decides when repeating starts.
    QCOMPARE(bar->value(), 1);
    QVERIFY(d->thresholdTimer != -1);
    QCOMPARE(d->repeatTimer, -1);
    // Stands for the threshold timer running out. That steps once more, to 2, and replaces the
    // threshold timer by the repeat timer, whose first interval is the full click rate.
    QTimerEvent threshold(d->thresholdTimer);
    QCoreApplication::sendEvent(bar, &threshold);
    QCOMPARE(bar->value(), 2);
    QCOMPARE(d->thresholdTimer, -1);
    QVERIFY(d->repeatTimer != -1);
    QCOMPARE(d->repeatInterval, d->clickRepeatRate);
    // Each repeat tick steps and shortens the interval by five percent of the rate.
    for (int expected = 3; expected <= 6; ++expected) {
        // The id is read again for every tick, because a timer started with a new interval may
        // have a new id.
        QTimerEvent tick(d->repeatTimer);
        QCoreApplication::sendEvent(bar, &tick);
        QCOMPARE(bar->value(), expected);
        QCOMPARE(d->accelerationTotal, (expected - 2) * int(d->clickRepeatRate * 0.05));
    }
    // At the maximum, the next tick stops the repeat.
    QTimerEvent last(d->repeatTimer);
    QCoreApplication::sendEvent(bar, &last);
    QCOMPARE(bar->value(), 6);
    QCOMPARE(d->pressed, 0);
    QCOMPARE(d->repeatTimer, -1);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, up);
    // The edits reached the editor as ints.
    const QVariant edited = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue();
    // The range of the repository is in double, yet the value the bar posts is an int.
    QCOMPARE(edited, QVariant(int(6)));
}

void tst_GridEditors::progressDialCentre()
{
    GridFixture f;
    QScopedPointer<GridProgressEditorRepository> r(new GridProgressEditorRepository);
    r->setDialEdit(true);
    TestEditorSite *s = f.site(r.data());
    // The dial is a square as high as the cell. Of 120 x 20 pixels it takes 20 on the right and
    // leaves the bar 100.
    s->resize(120, 20);
    // The start value is 10, so the 50 below can only come from the click.
    s->load(10);
    s->setEditing(true);
    auto *bar = qobject_cast<GridProgressBar *>(s->editor->getCellWidget());
    QCOMPARE(bar->editFieldKind(), GridProgressBar::DialEditField);
    QCOMPARE(bar->barRect(), QRect(0, 0, 100, 20));
    // Top centre of the dial square at the right end: the middle of 0..100.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(110, 0));
    QCOMPARE(bar->value(), 50);
    s->setEditing(false);
    QCOMPARE(bar->editFieldKind(), GridProgressBar::NoEditField);
}

void tst_GridEditors::progressKeys()
{
    GridFixture f;
    QScopedPointer<GridProgressEditorRepository> r(new GridProgressEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(50);
    auto *bar = qobject_cast<GridProgressBar *>(s->editor->getCellWidget());
    // Display only: keys do nothing.
    QTest::keyClick(bar, Qt::Key_Up);
    QCOMPARE(bar->value(), 50);
    s->setEditing(true);
    QTest::keyClick(bar, Qt::Key_Up);
    QCOMPARE(bar->value(), 51);
    // A page is ten single steps, so 51 goes to 41.
    QTest::keyClick(bar, Qt::Key_PageDown);
    QCOMPARE(bar->value(), 41);
    // The event is sent as accepted, so finding it ignored afterwards proves that the bar handed
    // it on. Cancelling the edit is not the bar's business.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    escape.accept();
    QCoreApplication::sendEvent(bar, &escape);
    QVERIFY(!escape.isAccepted());
    // An angle of 120 is one notch of a common wheel. With Control held, a notch moves by ten,
    // from 41 back to 51.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
            Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    QCOMPARE(bar->value(), 51);
}

void tst_GridEditors::checkBoxStates_data()
{
    QTest::addColumn<bool>("tristate");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QVariant>("afterClick");
    // Two-state boxes post a bool whatever type was loaded; the text "true" is read as checked and
    // becomes false after the click.
    QTest::newRow("two-state true") << false << QVariant(true) << int(Qt::Checked) << QVariant(false);
    QTest::newRow("two-state false") << false << QVariant(false) << int(Qt::Unchecked) << QVariant(true);
    QTest::newRow("two-state text") << false << QVariant(QStringLiteral("true")) << int(Qt::Checked) << QVariant(false);
    // 3 is no Qt::CheckState and counts as unchecked. A click in three-state mode goes from
    // unchecked to partially checked, then to checked, then back, and posts an int.
    QTest::newRow("tristate 3") << true << QVariant(3) << int(Qt::Unchecked) << QVariant(int(Qt::PartiallyChecked));
    QTest::newRow("tristate 1") << true << QVariant(1) << int(Qt::PartiallyChecked) << QVariant(int(Qt::Checked));
    QTest::newRow("tristate 2") << true << QVariant(2) << int(Qt::Checked) << QVariant(int(Qt::Unchecked));
    // A text that is no number is shown as unchecked too, and the next click gives a proper state.
    QTest::newRow("tristate not a number")
            << true << QVariant(QStringLiteral("x")) << int(Qt::Unchecked) << QVariant(int(Qt::PartiallyChecked));
}

void tst_GridEditors::checkBoxStates()
{
    QFETCH(bool, tristate);
    QFETCH(QVariant, value);
    QFETCH(int, shown);
    QFETCH(QVariant, afterClick);
    GridFixture f;
    QScopedPointer<GridCheckBoxEditorRepository> r(new GridCheckBoxEditorRepository);
    QCOMPARE(int(r->editorActivationPolicy()), 0x0FFF);
    QCOMPARE(int(r->alignment()), 0x84);
    r->setTristate(tristate);
    TestEditorSite *s = f.site(r.data());
    s->load(value);
    auto *box = qobject_cast<GridCheckBox *>(s->editor->getCellWidget());
    QVERIFY(box);
    QCOMPARE(int(box->checkState()), shown);
    QCOMPARE(box->isTristate(), tristate);
    s->setEditing(true);
    // The box belongs to the cell's look and is kept when editing starts, so a pointer taken
    // earlier stays good.
    QCOMPARE(box, s->editor->getCellWidget());
    s->show();
    // The site is shown for real before the click, so that the mouse event meets a visible,
    // laid-out box.
    QVERIFY(QTest::qWaitForWindowExposed(s));
    // The point is near the corner and not worked out from the indicator's place; a click there
    // must toggle the box in a cell.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    const QVariant edited = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue();
    QCOMPARE(edited.metaType(), afterClick.metaType());
    QCOMPARE(edited, afterClick);
    // The text form knows only "true" and "false", even for the rows with three states.
    QCOMPARE(r->convertToText(true), QStringLiteral("true"));
    QCOMPARE(r->convertToText(0), QStringLiteral("false"));
}

void tst_GridEditors::checkBoxClickArea()
{
    GridFixture f;
    GridCheckBox box(&f.grid);
    box.resize(200, 30);
    box.setAlignment(Qt::AlignCenter);
    QStyleOptionButton option;
    option.initFrom(&box);
    option.rect = box.rect();
    // The box is 200 pixels wide, but the area that reacts is narrower than half of it and centred
    // like the indicator.
    const QRect area = box.clickAreaRect(&option);
    QVERIFY(area.width() < 100);
    QCOMPARE(area.center().x(), box.rect().center().x());
    // Left of the click area: nothing happens until setHitAnywhereEnabled(true), after which the
    // same point toggles the box.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    QVERIFY(!box.isChecked());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, area.center());
    QVERIFY(box.isChecked());
    box.setHitAnywhereEnabled(true);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    QVERIFY(!box.isChecked());
    // Keys go on to the grid as well.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // The event comes back ignored, so the parent gets it as well.
    QCoreApplication::sendEvent(&box, &space);
    QVERIFY(!space.isAccepted());
}

// A style whose check box is a 20 px black indicator in a 60 px wide box, as a design style's may be.
class WideCheckStyle : public QProxyStyle
{
public:
    // The width of 60 is what makes the style awkward: the check box as a whole is wider than the
    // column in the test, while its indicator is not.
    QSize sizeFromContents(
            ContentsType type, const QStyleOption *option, const QSize &size, const QWidget *widget) const override
    {
        return type == CT_CheckBox ? QSize(60, 20) : QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    // The indicator sits at the left end of the box. Centring the whole 60 pixels would therefore
    // put the indicator off centre and cut it.
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        return element == SE_CheckBoxIndicator ? QRect(option->rect.topLeft(), QSize(20, 20))
                                               : QProxyStyle::subElementRect(element, option, widget);
    }
    void drawControl(
            ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        // A solid square in pure black can be counted pixel by pixel, with no blended edges.
        if (element == CE_CheckBox)
            painter->fillRect(QRect(option->rect.topLeft(), QSize(20, 20)), Qt::black);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }
};

void tst_GridEditors::checkBoxFitsNarrowCell()
{
    // A check column 30 px wide: the indicator is shown whole and centred, not the box cut at both edges.
    GridFixture f;
    GridCheckBox box(&f.grid);
    box.setAlignment(Qt::AlignCenter);
    box.resize(30, 24);
    box.grab(); // makes the style source
    // The box is drawn by a hidden widget that the grid shares. It is found by its object name and
    // comes into being with the first painting, which is why grab() has to go first.
    QWidget *source = f.grid.findChild<QWidget *>(QStringLiteral("_vln_row_check_source"));
    QVERIFY(source);
    WideCheckStyle wide;
    // Only the source widget gets the style. Qt does not take ownership of a style set on a
    // widget.
    source->setStyle(&wide);
    for (qreal dpr : {1.0, 2.0}) {
        // The image has dpr times as many pixels, so at ratio 2 a drawing made at ratio 1 and
        // blown up would also be caught by the exact counts.
        QImage image(box.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        // Without the window background flag the image keeps its white fill around the indicator.
        box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The limits start beyond the opposite edges, so that the first black pixel sets both.
        int left = image.width(), right = -1, count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(Qt::black)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    ++count;
                }
            }
        }
        // At ratio 1 this is 20 x 20 = 400 pixels, from column (30 - 20) / 2 = 5 to column 24. At
        // ratio 2 it is 1600 pixels, from 10 to 49.
        QCOMPARE(count, int(20 * dpr) * int(20 * dpr));
        QCOMPARE(left, int(5 * dpr));
        QCOMPARE(right, int(25 * dpr) - 1);
    }
    // Taken off before the local style object is destroyed, since the source widget belongs to the
    // grid and lives on.
    source->setStyle(nullptr);
}

void tst_GridEditors::checkBoxSpringsBackOutsideEditing()
{
    GridFixture f;
    QScopedPointer<GridCheckBoxEditorRepository> r(new GridCheckBoxEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(false);
    auto *box = qobject_cast<GridCheckBox *>(s->editor->getCellWidget());
    int modifying = 0;
    QObject::connect(f.view(), &GridViewBase::editorModifying, f.view(), [&](GridEditor *) { ++modifying; });
    // Because the box is there in idle cells too, a click can reach it without an edit going on.
    // The state must return to the loaded value and nobody may hear of it.
    box->click();
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(modifying, 0);
    QVERIFY(!s->editor->isContextModified());
}

void tst_GridEditors::colorText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("colour") << QVariant(QColor(0x12, 0xab, 0x34)) << QStringLiteral("#12ab34");
    // The text has no room for the alpha value, so a translucent red reads like an opaque one.
    QTest::newRow("translucent colour") << QVariant(QColor(255, 0, 0, 10)) << QStringLiteral("#ff0000");
    // A text is accepted if it names a colour, and the result is written in the same #rrggbb form.
    QTest::newRow("colour name") << QVariant(QStringLiteral("blue")) << QStringLiteral("#0000ff");
    // A number is not taken for a colour value: the text is empty, as for an invalid value.
    QTest::newRow("number") << QVariant(5) << QString();
    QTest::newRow("invalid") << QVariant() << QString();
}

void tst_GridEditors::colorText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    GridColorEditorRepository r;
    QCOMPARE(int(r.editorActivationPolicy()), 0x0FFF);
    QCOMPARE(r.convertToText(value), text);
}

// The plain text of a value; valid dates beyond the years the plain form covers are not blank.
void tst_GridEditors::plainText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << QStringLiteral("2024-02-29");
    // Qt's ISO form gives an empty string for years outside 0 to 9999, so these years need a way
    // of their own. The year is written with as many digits as it has.
    QTest::newRow("date after year 9999") << QVariant(QDate(12345, 1, 2)) << QStringLiteral("12345-01-02");
    // Years before 0 get a minus sign and are filled up to four digits, so -44 becomes -0044.
    QTest::newRow("date before year 0") << QVariant(QDate(-44, 3, 15)) << QStringLiteral("-0044-03-15");
    QTest::newRow("empty date") << QVariant(QDate()) << QString();
    // The time keeps its milliseconds. The value is in UTC, but no zone letter is added to the
    // text.
    QTest::newRow("date-time after year 9999")
            << QVariant(QDateTime(QDate(12345, 1, 2), QTime(3, 4, 5, 6), Qt::UTC))
            << QStringLiteral("12345-01-02T03:04:05.006");
    QTest::newRow("empty date-time") << QVariant(QDateTime()) << QString();
    QTest::newRow("text") << QVariant(QStringLiteral("n/a")) << QStringLiteral("n/a");
    QTest::newRow("invalid") << QVariant() << QString();
}

void tst_GridEditors::plainText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    GridStringEditorRepository string;
    QCOMPARE(string.convertToText(value), text);
    // Without a view there is no handler to change the text, so valueToText() has to return what
    // convertToText() does.
    QCOMPARE(string.valueToText(value), text);
}

void tst_GridEditors::colorButtonShowsValue()
{
    GridFixture f;
    QScopedPointer<GridColorEditorRepository> r(new GridColorEditorRepository);
    TestEditorSite *s = f.site(r.data());
    // A brush with a pattern, so that a conversion to a bare colour on the way to the button would
    // be noticed.
    const QBrush brush(QColor(10, 200, 30), Qt::Dense4Pattern);
    s->load(QVariant(brush));
    auto *button = qobject_cast<ColorPickerButton *>(s->editor->getCellWidget());
    QVERIFY(button);
    QCOMPARE(button->brush(), brush);
    s->load(QVariant(QColor(Qt::red)));
    QCOMPARE(button->brush(), QBrush(QColor(Qt::red)));
    s->load(QVariant(42));
    // A value that is neither brush nor colour clears the button; the red of the load before must
    // not stay.
    QCOMPARE(button->brush(), QBrush());
    s->setEditing(true);
    // Emitting the button's signal stands for a choice in the colour popup, so no popup has to be
    // opened.
    Q_EMIT button->colorSelected(QColor(Qt::green));
    QCOMPARE(static_cast<GridEditorBase *>(s->editor.data())->getEditingValue(), QVariant(QColor(Qt::green)));
}

void tst_GridEditors::dateTimeFormats_data()
{
    QTest::addColumn<int>("kind"); // 0 date-time, 1 time, 2 date
    QTest::addColumn<QVariant>("value");
    // The day has one digit and the hour is past noon, so formats with and without leading zeros
    // or a 24-hour clock give different texts.
    const QDateTime dt(QDate(2024, 3, 9), QTime(14, 5));
    QTest::newRow("date-time") << 0 << QVariant(dt);
    QTest::newRow("time") << 1 << QVariant(dt.time());
    QTest::newRow("date") << 2 << QVariant(dt.date());
    // An ISO text is read as a date-time and then shown in the display format, not passed through.
    QTest::newRow("date-time from text") << 0 << QVariant(QStringLiteral("2024-03-09T14:05:00"));
}

void tst_GridEditors::dateTimeFormats()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    // A default-constructed QLocale is the application's current default, which is what gets
    // restored below.
    const QLocale saved;
    // The repository takes its format from the default locale while it is being constructed, so
    // German has to be in place before that line. It is put back directly after it, so a failing
    // check cannot leave it to later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QScopedPointer<GridDateTimeEditorRepository> r(kind == 1 ? new GridTimeEditorRepository
                    : kind == 2                              ? new GridDateEditorRepository
                                                             : new GridDateTimeEditorRepository);
    QLocale::setDefault(saved);
    const QLocale de(QLocale::German, QLocale::Germany);
    // The short format of the kind: time only, date only, or both. It is worked out from Qt's
    // locale data, so the test does not depend on how that data writes it.
    const QString format = kind == 1 ? de.timeFormat(QLocale::ShortFormat)
            : kind == 2              ? de.dateFormat(QLocale::ShortFormat)
                                     : de.dateTimeFormat(QLocale::ShortFormat);
    QCOMPARE(r->displayFormat(), format);
    QCOMPARE(int(r->editorActivationPolicy()), 0x03FF);
    const QDateTime dt(QDate(2024, 3, 9), QTime(14, 5));
    const QString expected = kind == 1 ? dt.time().toString(format)
            : kind == 2                ? dt.date().toString(format)
                                       : dt.toString(format);
    QCOMPARE(r->convertToText(value), expected);
    // A later locale does not change the format taken at construction.
    r->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(r->displayFormat(), format);
    GridDateTimeEditorRepository limits;
    QCOMPARE(limits.minimumDate(), QDate(1752, 9, 14));
    QCOMPARE(limits.maximumDateTime(), QDateTime(QDate(7999, 12, 31), QTime(23, 59, 59, 999)));
    // The maximum date and the maximum date-time are separate settings: changing the first leaves
    // the second as it was.
    limits.setMaximumDate(QDate(2000, 1, 1));
    QCOMPARE(limits.maximumDateTime(), QDateTime(QDate(7999, 12, 31), QTime(23, 59, 59, 999)));
}

void tst_GridEditors::dateTimePostsType_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("postedType");
    const QDateTime dt(QDate(2024, 3, 9), QTime(14, 5));
    // The editing widget always works with a full date-time. The editor has to reduce that to the
    // kind it serves, so that a date column is given a QDate and a time column a QTime.
    QTest::newRow("date-time") << 0 << QVariant(dt) << int(QMetaType::QDateTime);
    QTest::newRow("time") << 1 << QVariant(dt.time()) << int(QMetaType::QTime);
    QTest::newRow("date") << 2 << QVariant(dt.date()) << int(QMetaType::QDate);
}

void tst_GridEditors::dateTimePostsType()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(int, postedType);
    GridFixture f;
    QScopedPointer<GridDateTimeEditorRepository> r(kind == 1 ? new GridTimeEditorRepository
                    : kind == 2                              ? new GridDateEditorRepository
                                                             : new GridDateTimeEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(value);
    s->setEditing(true);
    auto *edit = qobject_cast<QDateTimeEdit *>(s->editor->getCellWidget());
    QVERIFY(edit);
    QCOMPARE(edit->calendarPopup(), true);
    edit->setFocus();
    // stepBy() acts on the selected section, and that section must exist in the format, so a time
    // editor takes the hour and the others the day. One step makes 14:05 into 15:05, or the 9th
    // into the 10th.
    edit->setSelectedSection(kind == 1 ? QDateTimeEdit::HourSection : QDateTimeEdit::DaySection);
    edit->stepBy(1);
    const QVariant edited = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue();
    QCOMPARE(edited.metaType().id(), postedType);
    QVERIFY(edited != value);
    QVERIFY(s->editor->isContextModified());
}

void tst_GridEditors::dateTimeNoSectionSelected()
{
    GridFixture f;
    QScopedPointer<GridDateEditorRepository> r(new GridDateEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(QDate(2020, 1, 2));
    s->setEditing(true);
    auto *edit = qobject_cast<QDateTimeEdit *>(s->editor->getCellWidget());
    // A section is selected beforehand, so the focus event has something to clear. The event is
    // handed to the editor directly and does not depend on the window being active.
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    s->editor->focusInEvent(&in);
    // The date edit keeps its text in an inner line edit, which is the only place where the
    // selection can be read.
    QVERIFY(edit->findChild<QLineEdit *>()->selectedText().isEmpty());
    r->setAutoSelect(true);
    s->editor->focusInEvent(&in);
    // With auto-select on, the same focus event selects the whole text instead of one section.
    QCOMPARE(edit->findChild<QLineEdit *>()->selectedText(), edit->text());
}

void tst_GridEditors::factory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QString>("repository");
    QTest::addColumn<int>("summaries");
    // The masks a kind leaves on the binding. The test sets 15 beforehand, so a row that expects
    // 15 says that the factory did not touch it.
    const int all = 31, order = 14, count = 8;
    const QString str = QStringLiteral("GridStringEditorRepository");
    const QString num = QStringLiteral("GridNumericEditorRepository");
    // Type 0 leaves the choice to the factory, which goes by the first value. With no rows there
    // is no value, and a string editor is the result.
    QTest::newRow("auto/empty model") << 0 << QVariant() << str << count;
    QTest::newRow("auto/bool") << 0 << QVariant(true) << QStringLiteral("GridCheckBoxEditorRepository") << 15;
    QTest::newRow("auto/int") << 0 << QVariant(7) << num << all;
    QTest::newRow("auto/uint") << 0 << QVariant(7u) << num << all;
    QTest::newRow("auto/qlonglong") << 0 << QVariant(qlonglong(7)) << num << all;
    QTest::newRow("auto/double") << 0 << QVariant(7.5) << num << all;
    QTest::newRow("auto/char") << 0 << QVariant(QChar('x')) << str << order;
    QTest::newRow("auto/string") << 0 << QVariant(QStringLiteral("x")) << str << count;
    QTest::newRow("auto/date") << 0 << QVariant(QDate(2020, 1, 1)) << QStringLiteral("GridDateEditorRepository")
                               << order;
    QTest::newRow("auto/time") << 0 << QVariant(QTime(1, 2)) << QStringLiteral("GridTimeEditorRepository") << all;
    QTest::newRow("auto/date-time") << 0 << QVariant(QDateTime(QDate(2020, 1, 1), QTime(1, 2)))
                                    << QStringLiteral("GridDateTimeEditorRepository") << order;
    QTest::newRow("auto/colour") << 0 << QVariant(QColor(Qt::red)) << QStringLiteral("GridColorEditorRepository")
                                 << count;
    // A type without an editor of its own, here QSize, falls back to strings.
    QTest::newRow("auto/other") << 0 << QVariant(QSize(1, 2)) << str << count;
    // A type asked for by number is obeyed whatever the value is: a memo for an int here, and a
    // numeric editor for a text in the next row.
    QTest::newRow("memo") << 2 << QVariant(7) << QStringLiteral("GridMemoEditorRepository") << count;
    QTest::newRow("numeric") << 4 << QVariant(QStringLiteral("x")) << num << all;
    QTest::newRow("time") << 10 << QVariant() << QStringLiteral("GridTimeEditorRepository") << all;
    QTest::newRow("date") << 11 << QVariant() << QStringLiteral("GridDateEditorRepository") << order;
    QTest::newRow("progress") << 15 << QVariant() << QStringLiteral("GridProgressEditorRepository") << all;
    QTest::newRow("check box keeps the mask")
            << 5 << QVariant(7) << QStringLiteral("GridCheckBoxEditorRepository") << 15;
    QTest::newRow("colour") << 6 << QVariant() << QStringLiteral("GridColorEditorRepository") << count;
    QTest::newRow("auto/string list") << 0 << QVariant(QStringList {"a"})
                                      << QStringLiteral("GridComboBoxEditorRepository") << count;
    QTest::newRow("auto/variant map") << 0 << QVariant(QVariantMap {{"a", 1}})
                                      << QStringLiteral("GridComboBoxEditorRepository") << count;
    QTest::newRow("auto/image") << 0 << QVariant(QImage(2, 2, QImage::Format_RGB32))
                                << QStringLiteral("GridPictureComboBoxEditorRepository") << count;
    QTest::newRow("blob") << 3 << QVariant() << QStringLiteral("GridBlobEditorRepository") << count;
    QTest::newRow("table") << 8 << QVariant() << QStringLiteral("GridTableEditorRepository") << count;
    QTest::newRow("picture") << 12 << QVariant() << QStringLiteral("GridPictureEditorRepository") << count;
    QTest::newRow("delegate adapter") << 14 << QVariant() << QStringLiteral("GridDelegateAdapterEditorRepository")
                                      << count;
    // Numbers outside the list of types end up as a string editor. The value is an int on purpose:
    // it shows that they are not treated like type 0, which would give a numeric editor.
    QTest::newRow("out of range") << 99 << QVariant(7) << str << count;
    QTest::newRow("negative") << -1 << QVariant(7) << str << count;
}

void tst_GridEditors::factory()
{
    QFETCH(int, type);
    QFETCH(QVariant, first);
    QFETCH(QString, repository);
    QFETCH(int, summaries);
    // Two rows, of which only the first gets the row's value; the second keeps the fixture's text
    // "r1c0". The factory must go by the first row alone.
    GridFixture f(first.isValid() ? 2 : 0, 1);
    if (first.isValid())
        f.model->setData(f.model->index(0, 0), first);
    GridModelDataBinding *binding = f.binding();
    QVERIFY(binding);
    binding->setSupportedSummaryTypes(15);
    // The view has to announce the new repository exactly once, so listeners can set it up without
    // doing so twice.
    int created = 0;
    QObject::connect(f.view(), &GridViewBase::editorRepositoryCreated, f.view(),
            [&](const GridColumn *, GridEditorRepository *) { ++created; });
    QScopedPointer<GridEditorRepository> r(
            vln_createEditorRepository(f.view(), nullptr, type, binding, Qt::AlignLeft | Qt::AlignTop));
    // Cuts the namespace off the class name: the last part after "::" is left, so the rows work
    // with or without one.
    QCOMPARE(QString::fromLatin1(r->metaObject()->className()).section(QLatin1String("::"), -1), repository);
    QCOMPARE(binding->supportedSummaryTypes(), summaries);
    // The alignment passed in replaces the kind's own default, such as 0x82 for strings.
    QCOMPARE(int(r->alignment()), int(Qt::AlignLeft | Qt::AlignTop));
    QCOMPARE(r->view(), f.view());
    QCOMPARE(r->dataBinding(), binding);
    QCOMPARE(created, 1);
    if (auto *numeric = qobject_cast<GridNumericEditorRepository *>(r.data())) {
        // Decimals are dropped only when the factory chose by itself and found an int or uint. A
        // qlonglong, and a numeric editor asked for by type, keep the default of 2.
        const bool integral
                = type == 0 && (first.metaType().id() == QMetaType::Int || first.metaType().id() == QMetaType::UInt);
        QCOMPARE(numeric->decimals(), integral ? 0 : 2);
    }
    // Until the column installs it, the binding's defaults follow the first row's types.
    if (first.isValid())
        QCOMPARE(binding->defaultValue(Qt::DisplayRole).metaType(), first.metaType());
}

void tst_GridEditors::factoryTristate()
{
    // The same bool value with and without the item flag, so the flag alone makes the difference.
    // It turns on the third state and moves the binding to the check state role for showing and
    // editing; without it both roles stay as usual.
    for (bool autoTristate : {false, true}) {
        GridFixture f(2, 1);
        f.model->setData(f.model->index(0, 0), true);
        if (autoTristate)
            f.model->item(0, 0)->setFlags(f.model->item(0, 0)->flags() | Qt::ItemIsAutoTristate);
        GridModelDataBinding *binding = f.binding();
        QScopedPointer<GridEditorRepository> r(
                vln_createEditorRepository(f.view(), nullptr, GridEditor::Auto, binding, Qt::AlignCenter));
        auto *check = qobject_cast<GridCheckBoxEditorRepository *>(r.data());
        QVERIFY(check);
        QCOMPARE(check->isTristate(), autoTristate);
        QCOMPARE(binding->displayRole(), autoTristate ? Qt::CheckStateRole : Qt::DisplayRole);
        QCOMPARE(binding->editRole(), autoTristate ? Qt::CheckStateRole : Qt::EditRole);
    }
}

void tst_GridEditors::editorButtonPalette()
{
    // A button with no grid above it has no theme to follow and uses its own palette.
    GridEditorButton outside;
    QCOMPARE(outside.getButtonPalette(), outside.palette());
    GridFixture f;
    auto *inside = new GridEditorButton(&f.grid);
    const QPalette shade = GridBase::themeManager()->shadePalette();
    const QPalette pal = inside->getButtonPalette();
    // Inside a grid the shading roles come from the theme. The inactive group is asked for, since
    // the button does not have the focus.
    for (QPalette::ColorRole role : {QPalette::Mid, QPalette::Light, QPalette::Dark})
        QCOMPARE(pal.color(QPalette::Inactive, role), shade.color(role));
    // Raised with the pointer away: no texture, only the text.
    inside->setText(QStringLiteral("Ok"));
    inside->resize(80, 24);
    inside->setAutoRaise(true);
    QVERIFY(inside->autoRise());
    // Filled with transparent and drawn without the window background, so the alpha value of a
    // pixel tells whether the button itself painted there.
    QImage raised(inside->size(), QImage::Format_ARGB32_Premultiplied);
    raised.fill(Qt::transparent);
    inside->render(&raised, QPoint(), QRegion(), QWidget::DrawChildren);
    // Two pixels from the corner is clear of the text, so an alpha of 0 means that no texture was
    // drawn.
    QCOMPARE(raised.pixelColor(2, 2).alpha(), 0);
    inside->setAutoRaise(false);
    raised.fill(Qt::transparent);
    inside->render(&raised, QPoint(), QRegion(), QWidget::DrawChildren);
    // Now the button paints its surface, and a point at the left edge, half way down, has to be
    // covered.
    QVERIFY(raised.pixelColor(3, inside->height() / 2).alpha() > 0);
}

void tst_GridEditors::disabledEditorButtonReads()
{
    // The filter popup's OK button starts disabled: its check mark and text must still read on the
    // button's grey (3:1), and look other than when enabled.
    GridFixture f;
    const QIcon check = GridBase::themeManager()->getIcon(GridThemeManager::IconKind(39));
    // Without an icon the contrast measured below would be that of an empty place.
    QVERIFY(!check.isNull());
    // Draws a fresh button for every picture, so states do not mix. The name hides the file's own
    // render(), which works at pixel ratio 1 only and includes the window background.
    auto render = [&](bool enabled, bool withContent, qreal dpr) {
        auto *button = new GridEditorButton(&f.grid);
        if (withContent) {
            button->setText(QStringLiteral("Ok"));
            button->setIcon(check);
        }
        button->setEnabled(enabled);
        button->resize(72, 22);
        QImage image(button->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        delete button;
        return image;
    };
    // Used only to ask the style for the margin that the button itself keeps around its content.
    GridEditorButton probe(&f.grid);
    const int m = probe.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &probe);
    // The icon is a square that fills the height of 22 between the margins. With a margin of 4,
    // for example, its side is 14.
    const int side = 22 - 2 * m;
    for (qreal dpr : {1.0, 2.0}) {
        // A button without icon and text, drawn in the same state, is the background against which
        // the content is measured.
        const QImage bare = render(false, false, dpr);
        const QImage disabled = render(false, true, dpr);
        const QImage enabled = render(true, true, dpr);
        // The places are worked out in widget units and then scaled to image pixels, as the images
        // grow with the ratio.
        const QRect iconRect = QRectF(QRectF(m, m, side, side).topLeft() * dpr, QSizeF(side, side) * dpr).toRect();
        // The text starts 5 pixels after the icon. For a margin of 4 that is x = 4 + 14 + 5 = 23,
        // and 72 - 8 - 14 - 5 = 45 pixels are left for it.
        const QRect textRect
                = QRectF(QPointF(m + side + 5, m) * dpr, QSizeF(72 - 2 * m - side - 5, side) * dpr).toRect();
        // Icon and text are judged apart, so a readable text cannot make up for a pale icon.
        for (const QRect &part : {iconRect, textRect}) {
            const double contrast = TestSupport::strongestContrast(disabled, bare, part);
            QVERIFY2(contrast >= 3.0,
                    qPrintable(QStringLiteral("%1:1 at ratio %2, %3")
                                       .arg(contrast)
                                       .arg(dpr)
                                       .arg(part == iconRect ? "icon" : "text")));
            // Readable is not enough: a disabled button that looked like an enabled one would
            // mislead the user.
            QVERIFY(TestSupport::differingPixels(disabled, enabled, part) > 0);
        }
    }
}

void tst_GridEditors::toolButtonFlatWithoutFocus()
{
    GridGroupPanelToolButton button;
    button.setText(QStringLiteral("Group"));
    // A button that took the focus would draw it away from the grid at each click.
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    // The meta object gives the class's own name only if the class has the Q_OBJECT macro; without
    // it the base class would be named.
    QCOMPARE(QString::fromLatin1(button.metaObject()->className()).section(QLatin1String("::"), -1),
            QStringLiteral("GridGroupPanelToolButton"));
    const QSize plain = button.sizeHint();
    button.setHasMenu(true);
    QVERIFY(button.hasMenu());
    QVERIFY(button.sizeHint().isValid());
    // The hint has to leave room for the whole text; the - 1 lets a width equal to the text's
    // advance pass.
    QVERIFY(plain.width() > button.fontMetrics().horizontalAdvance(QStringLiteral("Group")) - 1);
}

namespace {
// click() does nothing on a disabled button, so the state is checked first. A QVERIFY in a helper
// only leaves the helper; the failure is recorded and the test carries on.
void clickButton(QAbstractButton *button)
{
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    button->click();
}
} // namespace

void tst_GridEditors::popupButtonsAndCommit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("dataChanged");
    QTest::addColumn<QString>("textAfter");
    // Closing by the cross or by a click outside keeps the edit just as OK does; only Cancel
    // throws it away. Without an edit, closing reports no change.
    QTest::newRow("ok after edit") << "ok" << true << 1 << "loaded!";
    QTest::newRow("close after edit") << "close" << true << 1 << "loaded!";
    QTest::newRow("outside after edit") << "outside" << true << 1 << "loaded!";
    QTest::newRow("cancel after edit") << "cancel" << true << 0 << "loaded";
    QTest::newRow("close without edit") << "close" << false << 0 << "loaded";
}

void tst_GridEditors::popupButtonsAndCommit()
{
    QFETCH(QString, how);
    QFETCH(bool, edit);
    QFETCH(int, dataChanged);
    QFETCH(QString, textAfter);
    QWidget window;
    window.resize(300, 60);
    // The box is a child of a larger window, so that its popup has a real anchor on the screen.
    auto *box = new TextComboBox(&window);
    box->setGeometry(10, 10, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setText(QStringLiteral("loaded"));
    int changes = 0;
    QObject::connect(box, &CustomComboBox::dataChanged, box, [&] { ++changes; });
    box->showPopup();
    EditorPopup *popup = box->popup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(popup->okButton()->isVisible() && popup->cancelButton()->isVisible() && popup->crossButton()->isVisible());
    // OK is disabled until there is something to commit, which the edit below changes.
    QVERIFY(!popup->okButton()->isEnabled());
    // The popup is as wide as its box but at least 150, so here it has 200 or more.
    QVERIFY(popup->width() >= qMax(150, box->width()));
    if (edit) {
        box->textEdit()->moveCursor(QTextCursor::End);
        box->textEdit()->insertPlainText(QStringLiteral("!"));
        QVERIFY(popup->okButton()->isEnabled());
    }
    if (how == QLatin1String("ok"))
        clickButton(popup->okButton());
    else if (how == QLatin1String("close"))
        clickButton(popup->crossButton());
    else if (how == QLatin1String("cancel"))
        clickButton(popup->cancelButton());
    else
        popup->close(); // what Qt does for a click outside a popup window
    QVERIFY(!popup->isVisible());
    QCOMPARE(changes, dataChanged);
    QCOMPARE(box->text(), textAfter);
    // Only the OK button when asked so.
    box->setPopupButtons(EditorPopup::OkButton);
    box->showPopup();
    QVERIFY(popup->okButton()->isVisible());
    QVERIFY(!popup->cancelButton()->isVisible());
    QVERIFY(!popup->crossButton()->isVisible());
    popup->close();
}

void tst_GridEditors::popupKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("consumed");
    // A plain space or F4 opens the popup, and so does Alt with the down key.
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << true << true;
    QTest::newRow("F4") << int(Qt::Key_F4) << 0 << true << true;
    // These keys do not open the popup but are still taken by the box, so they do not reach the
    // parent. A letter is left for others to handle.
    QTest::newRow("shift space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << false << true;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << false << true;
    QTest::newRow("alt down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true << true;
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << false << false;
}

void tst_GridEditors::popupKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    QFETCH(bool, consumed);
    TextComboBox box;
    box.resize(200, 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(&box, &event);
    // The popup does not have to exist before it is first opened, so the pointer is tested ahead
    // of its visibility.
    QCOMPARE(box.popup() && box.popup()->isVisible(), opens);
    QCOMPARE(event.isAccepted(), consumed);
    if (box.popup())
        box.popup()->close();
}

void tst_GridEditors::popupGeometry_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1000, 800);
    Q_UNUSED(screen);
    // The popup goes directly below its anchor: 100 + 24 = 124, with the width of the anchor.
    QTest::newRow("room below") << QRect(100, 100, 200, 24) << 170 << QRect(100, 124, 200, 170);
    // From 674 to the screen's end at 800 only 126 pixels are left, so the popup is made lower and
    // stays below the anchor.
    QTest::newRow("cut at bottom edge") << QRect(100, 650, 200, 24) << 170 << QRect(100, 674, 200, 126);
    // An anchor of 60 is too narrow; the popup is widened to the 150 passed in and keeps the left
    // edge.
    QTest::newRow("narrow anchor") << QRect(100, 100, 60, 24) << 170 << QRect(100, 124, 150, 170);
    // Nothing is left below 780 + 20 = 800, so the popup goes above with its full height: 780 -
    // 170 = 610.
    QTest::newRow("anchor at the bottom edge") << QRect(100, 780, 200, 20) << 170 << QRect(100, 610, 200, 170);
    // The room below is negative here. The popup still goes above the anchor, 820 - 170 = 650, and
    // must not get a negative height.
    QTest::newRow("anchor below the screen") << QRect(100, 820, 200, 20) << 170 << QRect(100, 650, 200, 170);
}

void tst_GridEditors::popupGeometry()
{
    QFETCH(QRect, anchor);
    QFETCH(int, height);
    QFETCH(QRect, expected);
    const QRect geometry = vln_editorPopupGeometry(anchor, QRect(0, 0, 1000, 800), height, 150, 100);
    QCOMPARE(geometry, expected);
    QVERIFY(geometry.height() > 0);
}

void tst_GridEditors::popupAutoHiding()
{
    EditorPopup popup(nullptr, true, true, true);
    popup.setCentralWidget(new QWidget);
    popup.show();
    QVERIFY(popup.isVisible());
    popup.setAutoHiding(true);
    // With auto-hiding set, close() is refused and the popup stays; once it is off again, the same
    // call works.
    popup.close();
    QVERIFY(popup.isVisible());
    popup.setAutoHiding(false);
    popup.close();
    QVERIFY(!popup.isVisible());
    QCOMPARE(popup.okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(popup.crossButton()->text(), QStringLiteral("Close"));
}

void tst_GridEditors::popupScrollEffect_data()
{
    QTest::addColumn<bool>("fadeMenu");
    QTest::addColumn<bool>("animateCombo");
    QTest::addColumn<bool>("atBottom");
    QTest::addColumn<QString>("roll"); // "down", "up" or "none" (shown at once)
    QTest::newRow("menu fading unrolls downward") << true << false << false << QStringLiteral("down");
    QTest::newRow("no room below: unrolls upward") << true << false << true << QStringLiteral("up");
    QTest::newRow("combo animation alone: at once") << false << true << false << QStringLiteral("none");
    QTest::newRow("no effects: at once") << false << false << false << QStringLiteral("none");
}

void tst_GridEditors::popupScrollEffect()
{
    QFETCH(bool, fadeMenu);
    QFETCH(bool, animateCombo);
    QFETCH(bool, atBottom);
    QFETCH(QString, roll);
    // Qt::UI_General is the master switch for the others. These settings are global to the
    // application, so the old state is noted before anything is changed.
    const QList<Qt::UIEffect> effects = {Qt::UI_General, Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo};
    QList<bool> saved;
    for (Qt::UIEffect e : effects)
        saved << QApplication::isEffectEnabled(e);
    // Runs on whatever way the test is left, including a failed QVERIFY and the skip below. The
    // effects are put back in reverse, so the master switch comes last.
    auto restore = qScopeGuard([&] {
        for (int i = effects.size() - 1; i >= 0; --i)
            QApplication::setEffectEnabled(effects[i], saved[i]);
    });
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, fadeMenu);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animateCombo);
    if (fadeMenu && !QApplication::isEffectEnabled(Qt::UI_FadeMenu))
        QSKIP("this display's colour depth turns effects off");

    TextComboBox box;
    const QRect screen = box.screen()->geometry();
    // Either 30 pixels above the lower edge of the screen, where a box 24 high leaves hardly any
    // room below it, or near the top with plenty.
    box.setGeometry(screen.left() + 20, atBottom ? screen.bottom() - 30 : screen.top() + 20, 200, 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The effect's window belongs to a class private to Qt, so it is found among the top-level
    // widgets by its class name. Null means that no effect is running.
    auto rollWidget = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QRollEffect") && w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    };
    box.showPopup();
    EditorPopup *popup = box.popup();
    QVERIFY(popup);
    // The popup has its final place and size even while the effect still covers it, so this is
    // what the growing strip is measured against.
    const QRect target = popup->geometry();
    // Makes sure that the row really tests its direction: the popup lies above the box just when
    // there was no room below.
    QCOMPARE(target.top() < box.mapToGlobal(QPoint()).y(), atBottom);
    // Without the effect the popup has to be there as soon as showPopup() returns, and no strip
    // may be seen.
    if (roll == QLatin1String("none")) {
        QVERIFY(!rollWidget());
        QVERIFY(popup->isVisible());
        popup->close();
        return;
    }
    QVERIFY(rollWidget());
    // While it unrolls, the strip grows from the popup's top edge downward, or from its bottom edge upward.
    int partial = 0;
    QElapsedTimer clock;
    clock.start();
    // Looks at the strip again and again until its window has gone. The pointer is fetched on
    // every turn, as the effect deletes its widget when it ends.
    while (QWidget *w = rollWidget()) {
        // The effect moves its window by the frame's corner, where the popup's own corner goes.
        const QRect g(w->frameGeometry().topLeft(), w->size());
        // Heights of zero and full height say nothing about the direction, so only the stages
        // between are checked. The width must be the final one from the start.
        if (g.height() > 0 && g.height() < target.height()) {
            ++partial;
            QCOMPARE(g.width(), target.width());
            if (roll == QLatin1String("down"))
                QCOMPARE(g.top(), target.top());
            else
                QCOMPARE(g.bottom(), target.bottom());
        }
        // Ends the test if the effect never finishes. The short wait after it handles events,
        // without which the effect could not advance.
        QVERIFY(clock.elapsed() < 5000);
        QTest::qWait(1);
    }
    // At least one stage between must have been seen, or the checks in the loop never ran.
    QVERIFY(partial > 0);
    // Then the popup itself stands in its place, working as usual.
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->geometry(), target);
    QVERIFY(popup->okButton()->isVisible());
    popup->close();
    QVERIFY(!popup->isVisible());
}

void tst_GridEditors::pictureZoomSteps()
{
    PictureEditorWidget widget;
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    widget.setPixmap(picture);
    QAction *in = widget.action(QStringLiteral("zoomIn"));
    QVERIFY(in);
    for (int i = 0; i < 4; ++i)
        widget.zoomIn();
    // A zoom step multiplies by 1.25: four steps give 2.44140625 and the fifth gives 3.0517578125.
    // After the fifth the action is disabled, so that is as far as it goes.
    QVERIFY(qAbs(widget.scaleFactor() - 2.44140625) < 1e-9);
    QVERIFY(in->isEnabled());
    widget.zoomIn();
    QVERIFY(qAbs(widget.scaleFactor() - 3.0517578125) < 1e-9);
    QVERIFY(!in->isEnabled());
    // The picture of 40 x 20 grows to 122 x 61, as 122.07 and 61.04 are rounded.
    QCOMPARE(widget.widget()->size(), QSize(qRound(40 * 3.0517578125), qRound(20 * 3.0517578125)));
    widget.actualSize();
    QCOMPARE(widget.widget()->size(), QSize(40, 20));
    QStringList texts;
    for (QAction *a : widget.contextMenu()->actions())
        texts << a->text();
    // The empty entries are the separators. The list fixes the order of the menu, so a new action
    // has to be entered here too.
    QCOMPARE(texts,
            (QStringList {"Load", "Save", "", "Copy", "Paste", "Zoom In", "Zoom Out", "", "A&djust Size",
                    "&Actual Size", "", "&Print"}));
}

void tst_GridEditors::pictureSaveName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("written");
    // A name that has a suffix is kept as it is, dots included, even if the suffix does not match
    // the chosen format. Only a name without one gets the format in lower case, as in the next
    // row.
    QTest::newRow("dotted name kept") << "/tmp/x/my.photo.jpeg"
                                      << "PNG"
                                      << "/tmp/x/my.photo.jpeg";
    QTest::newRow("no suffix") << "/tmp/x/image"
                               << "PNG"
                               << "/tmp/x/image.png";
    QTest::newRow("suffix differs from filter") << "/tmp/x/shot.bmp"
                                                << "PNG"
                                                << "/tmp/x/shot.bmp";
}

void tst_GridEditors::pictureSaveName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, format);
    QFETCH(QString, written);
    QCOMPARE(vln_pictureSaveFileName(chosen, format), written);
}

void tst_GridEditors::pictureSaveWritesAndReports()
{
    QTemporaryDir dir;
    PictureEditorWidget widget;
    // With no picture there is nothing to save; the call must fail and leave a text that can be
    // shown.
    QVERIFY(!widget.saveImage(dir.filePath(QStringLiteral("empty.png")), QStringLiteral("PNG")));
    QVERIFY(!widget.errorString().isEmpty());
    QPixmap picture(40, 20);
    picture.fill(Qt::blue);
    widget.setPixmap(picture);
    const QString name = dir.filePath(QStringLiteral("my.photo.jpeg"));
    QVERIFY(widget.saveImage(name, QStringLiteral("PNG")));
    QImageReader reader(name);
    // The suffix says JPEG but the format asked for was PNG, and the content has to follow the
    // format.
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(40, 20));
    // A name cut at its first dot, with the format put behind it, would have made this file.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("my.PNG"))));
    // A folder that does not exist: the failure is reported, not swallowed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("PictureEditorWidget::saveImage: cannot write .*"));
    // The folder "missing" is never made, so the file cannot be opened for writing. The text has
    // to name the file.
    QVERIFY(!widget.saveImage(dir.filePath(QStringLiteral("missing/x.png")), QStringLiteral("PNG")));
    QVERIFY(widget.errorString().contains(QStringLiteral("x.png")));
}

void tst_GridEditors::pictureLoadAndPaste()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.png"));
    QImage image(30, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(file));
    // The suffix promises a picture but the content is plain text, so the load has to fail on the
    // content. The file is closed before it is read, so that all of it is on disk.
    QFile junk(dir.filePath(QStringLiteral("junk.png")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    PictureComboBox box;
    QPixmap start(5, 5);
    start.fill(Qt::black);
    box.setPixmap(start);
    // Counts commits only. Loading into the open box changes what is shown, but nothing is
    // reported until the popup is confirmed.
    int changes = 0;
    QObject::connect(&box, &CustomComboBox::dataChanged, &box, [&] { ++changes; });
    // A failed load must leave the black 5 x 5 picture and the unmodified state alone.
    QVERIFY(!box.pictureEditor()->loadImage(junk.fileName()));
    QVERIFY(!box.isModified());
    QVERIFY(box.pictureEditor()->loadImage(file));
    QVERIFY(box.isModified());
    QCOMPARE(box.pixmap().size(), QSize(30, 10));
    // Cancel brings back the picture loaded last and reports nothing.
    box.showPopup();
    // Cancel goes back to the picture given by setPixmap(), 5 x 5, and not to the file loaded into
    // the editor.
    box.popup()->cancelButton()->click();
    QCOMPARE(changes, 0);
    QCOMPARE(box.pixmap().size(), QSize(5, 5));
    QGuiApplication::clipboard()->setImage(image);
    // A pasted picture counts as an edit just like one loaded from a file.
    box.pictureEditor()->paste();
    QCOMPARE(box.pixmap().size(), QSize(30, 10));
    QVERIFY(box.isModified());
}

void tst_GridEditors::comboBoxLists_data()
{
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("current");
    QTest::addColumn<QVariant>("third");
    const QStringList abc {"a", "b", "c"};
    // What the box posts depends on the kind of list. A string list gives the text itself, so the
    // third entry gives "c".
    QTest::newRow("string list") << QVariant(abc) << QVariant(QStringLiteral("b")) << abc << 1
                                 << QVariant(QStringLiteral("c"));
    // A variant list gives the position: the value 1 selects "b" and the third entry gives 2.
    QTest::newRow("variant list") << QVariant(QVariantList {"a", "b", "c"}) << QVariant(1) << abc << 1 << QVariant(2);
    // A variant map shows its keys, which Qt keeps sorted, and posts the values stored under them:
    // 20 selects "b".
    QTest::newRow("variant map") << QVariant(QVariantMap {{"a", 10}, {"b", 20}, {"c", 30}}) << QVariant(20) << abc << 1
                                 << QVariant(30);
    // A value that is not in the list selects nothing, but the list is still offered.
    QTest::newRow("no match") << QVariant(abc) << QVariant(QStringLiteral("x")) << abc << -1
                              << QVariant(QStringLiteral("c"));
    // For a bool, a date or an invalid value the box stays empty although the cell has a list, and
    // there is no third entry to choose.
    QTest::newRow("bool value") << QVariant(abc) << QVariant(true) << QStringList() << -1 << QVariant();
    QTest::newRow("date value") << QVariant(abc) << QVariant(QDate(2020, 1, 1)) << QStringList() << -1 << QVariant();
    QTest::newRow("invalid value") << QVariant(abc) << QVariant() << QStringList() << -1 << QVariant();
}

void tst_GridEditors::comboBoxLists()
{
    QFETCH(QVariant, list);
    QFETCH(QVariant, value);
    QFETCH(QStringList, texts);
    QFETCH(int, current);
    QFETCH(QVariant, third);
    GridFixture f;
    // The list is stored in the model, in the cell itself but under a role of its own, so the
    // cells of one column can offer different lists.
    f.model->setData(f.model->index(0, 0), list, ComboBoxRole);
    QScopedPointer<GridComboBoxEditorRepository> r(new GridComboBoxEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(value);
    s->setEditing(true);
    auto *box = qobject_cast<QComboBox *>(s->editor->getCellWidget());
    QVERIFY(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, texts);
    QCOMPARE(box->currentIndex(), current);
    // Filling the box and selecting the current entry change its index. None of that may count as
    // an edit.
    QVERIFY(!s->editor->isContextModified());
    if (!third.isValid())
        return;
    box->setCurrentIndex(2);
    const QVariant edited = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue();
    QCOMPARE(edited.metaType(), third.metaType());
    QCOMPARE(edited, third);
}

void tst_GridEditors::comboBoxNewRowList()
{
    GridFixture f;
    QScopedPointer<GridComboBoxEditorRepository> r(new GridComboBoxEditorRepository);
    TestEditorSite *s = f.site(r.data());
    // An invalid index stands for a cell of the new row, which has no place in the model to take a
    // list from. The repository's default under the same role is used instead, and that starts as
    // an empty list.
    s->index = QModelIndex();
    QCOMPARE(r->defaultValue(Qt::ItemDataRole(ComboBoxRole)), QVariant(QStringList()));
    s->load(QStringLiteral("x"));
    s->setEditing(true);
    auto *box = qobject_cast<QComboBox *>(s->editor->getCellWidget());
    QCOMPARE(box->count(), 0);
    r->setDefaultValue(QStringList {"p", "q"}, Qt::ItemDataRole(ComboBoxRole));
    // The new default is picked up with the next load, while the box is already open.
    s->load(QStringLiteral("q"));
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentIndex(), 1);
}

void tst_GridEditors::comboBoxRelationForeignKey()
{
    GridFixture f;
    QStandardItemModel lookup(3, 2);
    // Column 0 holds the names shown and column 1 the keys 100, 101 and 102.
    for (int row = 0; row < 3; ++row) {
        lookup.setData(lookup.index(row, 0), QStringLiteral("name %1").arg(row));
        lookup.setData(lookup.index(row, 1), 100 + row);
    }
    lookup.setHeaderData(1, Qt::Horizontal, QStringLiteral("id"));
    GridModelDataBinding *binding = f.binding();
    binding->setRelationModel(&lookup);
    binding->setRelationMode(GridModelDataBinding::ModelRelation);
    binding->setForeignKey(1);
    QScopedPointer<GridComboBoxEditorRepository> r(new GridComboBoxEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(101);
    s->setEditing(true);
    auto *box = qobject_cast<QComboBox *>(s->editor->getCellWidget());
    // The value 101 is looked for in the key column, which makes row 1 current; choosing row 2
    // posts its key, 102, and not the name or the row number.
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(box->currentText(), QStringLiteral("name 1"));
    box->setCurrentIndex(2);
    QCOMPARE(static_cast<GridEditorBase *>(s->editor.data())->getEditingValue(), QVariant(102));
}

void tst_GridEditors::comboBoxEditableWaitsForUpdate()
{
    GridFixture f;
    QScopedPointer<GridComboBoxEditorRepository> r(new GridComboBoxEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->setEditing(true);
    auto *box = qobject_cast<QComboBox *>(s->editor->getCellWidget());
    r->setComboBoxEditable(true);
    // This setter does not reach open editors by itself; the box changes only when the editor is
    // told to update.
    QVERIFY(!box->isEditable());
    s->editor->repositoryUpdated();
    QVERIFY(box->isEditable());
}

namespace {
// A table editor in a cell whose binding has a relation to a small lookup model. The mode decides
// which column serves as the key, and the helpers reach into the grid nested in the drop-down.
struct LookupFixture
{
    LookupFixture(GridModelDataBinding::RelationMode mode, bool foreignKey)
    {
        lookup.setColumnCount(3);
        lookup.setHorizontalHeaderLabels({QStringLiteral("name"), QStringLiteral("owner"), QStringLiteral("id")});
        // The owner column repeats 7 in rows 0 and 2, so a filter by owner finds several rows,
        // while the ids 500 to 503 in column 2 are unique.
        const int keys[] = {7, 8, 7, 9};
        for (int row = 0; row < 4; ++row) {
            lookup.appendRow(
                    {new QStandardItem(QStringLiteral("item %1").arg(row)), new QStandardItem(), new QStandardItem()});
            // Written as ints through the model, not as texts in the items, because the cell's
            // value is compared with them as a number.
            lookup.setData(lookup.index(row, 1), keys[row]);
            lookup.setData(lookup.index(row, 2), 500 + row);
        }
        GridModelDataBinding *binding = f.binding();
        binding->setRelationModel(&lookup);
        binding->setRelationMode(mode);
        // Choosing from the list uses the unique id in column 2; the detail mode uses the owner in
        // column 1, which ties several rows to one value.
        if (foreignKey)
            binding->setForeignKey(mode == GridModelDataBinding::ModelRelation ? 2 : 1);
        // The relation is complete before the repository is made and attached, so the editor finds
        // it from the start.
        repository.reset(new GridTableEditorRepository);
        site = f.site(repository.data());
        site->resize(200, 24);
        site->show();
    }
    // Valid only while the cell is being edited, since the box is the cell's widget. The two
    // helpers below depend on it or on the same editor.
    TableComboBox *box() { return qobject_cast<TableComboBox *>(site->editor->getCellWidget()); }
    GridModelController *nested() { return box()->grid()->rootView()->modelController(); }
    QVariant edited() { return static_cast<GridEditorBase *>(site->editor.data())->getEditingValue(); }
    // What the nested view does when the user moves its focus.
    void moveFocus(int row)
    {
        // Read before the move, because the signal has to carry the old row as well as the new
        // one.
        const int old = nested()->focusedRowIndex();
        nested()->setFocusCell(nested()->getGridRow(row), 0);
        Q_EMIT box()->grid()->rootView()->focusRowChanged(old, row);
    }

    // Declared first and so destroyed last: the fixture with its sites and grid outlives the
    // repository and the lookup model.
    GridFixture f;
    QStandardItemModel lookup;
    QScopedPointer<GridTableEditorRepository> repository;
    TestEditorSite *site = nullptr;
};
} // namespace

void tst_GridEditors::tableLookup()
{
    LookupFixture l(GridModelDataBinding::ModelRelation, false);
    QVERIFY(!l.repository->icon().isNull());
    l.site->load(1);
    l.site->setEditing(true);
    TableComboBox *box = l.box();
    QVERIFY(box);
    // The list for choosing and the detail list have different buttons in their popups: 3 here and
    // 4 in tableDetailMode.
    QCOMPARE(box->popupButtons(), 3);
    // With no foreign key the value 1 is a row number, so row 1 has the focus in the nested grid.
    QCOMPARE(l.nested()->focusedRowIndex(), 1);
    box->showPopup();
    l.moveFocus(2);
    QVERIFY(box->popup()->okButton()->isEnabled());
    box->popup()->okButton()->click();
    // Without a foreign key column the row number is the value.
    QCOMPARE(l.edited(), QVariant(2));
    QVERIFY(l.site->editor->isContextModified());
}

void tst_GridEditors::tableLookupOutsideClickCancels()
{
    LookupFixture l(GridModelDataBinding::ModelRelation, true);
    l.site->load(500);
    l.site->setEditing(true);
    TableComboBox *box = l.box();
    QCOMPARE(l.nested()->focusedRowIndex(), 0);
    // The foreign key column is not shown in the nested grid.
    QCOMPARE(box->grid()->rootView()->columnCount(), 2);
    box->showPopup();
    // The pointer passed over row 3, then the user clicked outside the popup.
    l.moveFocus(3);
    // Unlike the text drop-down, this one does not commit when it is closed from outside. The
    // focus follows the pointer, so the row it passed last is no choice, and the focus goes back
    // to row 0, the row of key 500.
    box->popup()->close();
    QVERIFY(!l.site->editor->isContextModified());
    QCOMPARE(l.nested()->focusedRowIndex(), 0);
    // A click on a row commits that row's key.
    box->showPopup();
    l.moveFocus(3);
    // The slot is called by its name, as it is not part of the public interface. The null argument
    // shows that it goes by the focused row: 500 + 3 = 503.
    QMetaObject::invokeMethod(box, "grid_rowClicked", Q_ARG(RowClickEventArgs *, nullptr));
    QCOMPARE(l.edited(), QVariant(503));
}

void tst_GridEditors::tableLookupColumns()
{
    // The lookup list shows the relation's decoration column as pictures and edits nothing;
    // the detail list stays editable.
    LookupFixture l(GridModelDataBinding::ModelRelation, true);
    // Says that the pictures come from the display value of column 1. It has to be set before
    // editing starts, because that is when the columns of the nested grid are made.
    l.f.binding()->setRoleMapping(Qt::DecorationRole, 1, Qt::DisplayRole);
    l.site->load(500);
    l.site->setEditing(true);
    GridViewBase *nested = l.box()->grid()->rootView();
    QCOMPARE(nested->columnCount(), 2);
    auto *names = qobject_cast<GridColumn *>(nested->column(0));
    auto *pictures = qobject_cast<GridColumn *>(nested->column(1));
    QCOMPARE(pictures->modelColumn(), 1);
    // The column named for decoration gets a picture editor of its own; the name column is left to
    // choose by its values.
    QCOMPARE(pictures->editorType(), int(GridEditor::Picture));
    QCOMPARE(names->editorType(), int(GridEditor::Auto));
    QVERIFY(!names->editorRepository()->isEditable());
    QVERIFY(!pictures->editorRepository()->isEditable());

    // The same lookup data in detail mode, where the rows belong to the cell and may be edited in
    // place.
    LookupFixture detail(GridModelDataBinding::EditorRelation, true);
    detail.site->load(7);
    detail.site->setEditing(true);
    GridViewBase *rows = detail.box()->grid()->rootView();
    QVERIFY(rows->columnCount() > 0);
    for (int i = 0; i < rows->columnCount(); ++i)
        QVERIFY(qobject_cast<GridColumn *>(rows->column(i))->editorRepository()->isEditable());
}

void tst_GridEditors::tableLookupUnknownValue()
{
    LookupFixture l(GridModelDataBinding::ModelRelation, true);
    l.site->load(42);
    l.site->setEditing(true);
    TableComboBox *box = l.box();
    // 42 is none of the ids 500 to 503, so no row has the focus.
    QVERIFY(!l.nested()->focusedRow().isValid());
    box->showPopup();
    // Even a signal of a focus change arriving with -1 for both rows must not be taken as a choice
    // when OK is clicked.
    Q_EMIT box->grid()->rootView()->focusRowChanged(-1, -1);
    box->popup()->okButton()->click();
    // Committing without a chosen row leaves the cell as it was.
    QVERIFY(!l.site->editor->isContextModified());
    QCOMPARE(l.site->editor->getContextValue(), QVariant(42));
}

void tst_GridEditors::tableDetailMode()
{
    LookupFixture l(GridModelDataBinding::EditorRelation, true);
    l.site->load(7);
    // The picture of an idle cell is kept and compared with one that holds a long text: if both
    // are the same, the value has no influence on the painting.
    const QImage idle = render(l.site);
    l.site->load(QStringLiteral("a long text that would show"));
    // The cell shows no text, whatever the value.
    QCOMPARE(render(l.site), idle);
    l.site->load(7);
    l.site->setEditing(true);
    TableComboBox *box = l.box();
    QCOMPARE(box->popupButtons(), 4);
    // Only the rows whose foreign key holds the cell's value.
    QCOMPARE(l.nested()->getGridRowCount(), 2);
    GridModelDataBinding *key = l.nested()->getDataBinding(1);
    // The key's default is the cell's value, so that a row added to the detail list belongs to the
    // same owner and passes the filter.
    if (key)
        QCOMPARE(key->defaultValue(Qt::EditRole), QVariant(7));
}

void tst_GridEditors::pictureText()
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The bytes are a complete PNG file in memory, the form in which a picture is often stored in
    // a model.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    GridPictureEditorRepository r;
    QCOMPARE(r.convertToText(png), QStringLiteral("[Picture 40x20]"));
    // Something that cannot be decoded is described as an empty picture, with size 0 x 0, and not
    // by its raw text.
    QCOMPARE(r.convertToText(QStringLiteral("not a picture")), QStringLiteral("[Picture 0x0]"));
    // The proportions are kept: 100 wide gives 100 * 20 / 40 = 50 high, and 100 high gives 100 *
    // 40 / 20 = 200 wide. Without a picture there is no proportion, so the answer is -1.
    QCOMPARE(r.heightForWidth(100, QFont(), png), 50);
    QCOMPARE(r.widthForHeight(100, QFont(), png), 200);
    QCOMPARE(r.heightForWidth(100, QFont(), QByteArray("junk")), -1);
    QCOMPARE(int(r.alignment()), 0x84);
    // The default value is the PNG of an 8 x 8 transparent picture.
    GridFixture f;
    r.initialize(f.view(), f.binding());
    // The default goes through the same conversion as a stored value, so it has to be bytes that
    // can be decoded.
    QCOMPARE(r.convertToText(r.defaultValue(Qt::EditRole)), QStringLiteral("[Picture 8x8]"));
}

void tst_GridEditors::pictureWriteBack_data()
{
    // The type of the repository's default value decides in what form an edited picture is posted.
    QTest::addColumn<int>("defaultType");
    QTest::addColumn<bool>("comboBox");
    QTest::newRow("bytes") << int(QMetaType::QByteArray) << false;
    QTest::newRow("pixmap") << int(QMetaType::QPixmap) << false;
    QTest::newRow("bytes in a drop-down") << int(QMetaType::QByteArray) << true;
    QTest::newRow("image in a drop-down") << int(QMetaType::QImage) << true;
}

void tst_GridEditors::pictureWriteBack()
{
    QFETCH(int, defaultType);
    QFETCH(bool, comboBox);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("in.png"));
    QImage image(12, 6, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    QVERIFY(image.save(file));
    GridFixture f;
    // Both branches need one common pointer type for the conditional operator, hence the cast.
    QScopedPointer<GridEditorRepository> r(comboBox
                    ? static_cast<GridEditorRepository *>(new GridPictureComboBoxEditorRepository)
                    : new GridPictureEditorRepository);
    TestEditorSite *s = f.site(r.data());
    // Set after the site has initialized the repository, which gives it the bytes default of its
    // kind. The rows with bytes leave that default alone.
    if (defaultType == QMetaType::QPixmap)
        r->setDefaultValue(QPixmap(1, 1), Qt::EditRole);
    else if (defaultType == QMetaType::QImage)
        r->setDefaultValue(QImage(1, 1, QImage::Format_RGB32), Qt::EditRole);
    // Starts from an empty value, which has no picture type to go by.
    s->load(QByteArray());
    s->setEditing(true);
    if (comboBox) {
        auto *box = qobject_cast<PictureComboBox *>(s->editor->getCellWidget());
        QVERIFY(box);
        QCOMPARE(box->popupButtons(), 3);
        box->showPopup();
        QVERIFY(box->pictureEditor()->loadImage(file));
        // In the drop-down the picture is taken over by OK; the plain picture widget below needs
        // no such step.
        box->popup()->okButton()->click();
    } else {
        auto *widget = qobject_cast<PictureEditorWidget *>(s->editor->getCellWidget());
        QVERIFY(widget);
        QVERIFY(widget->loadImage(file));
    }
    const QVariant edited = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue();
    QCOMPARE(edited.metaType().id(), defaultType);
    QCOMPARE(vln_variant_to_pixmap(edited).size(), QSize(12, 6));
    // A PNG file starts with these bytes. They show that the pixels were encoded and not stored
    // raw.
    if (defaultType == QMetaType::QByteArray)
        QVERIFY(edited.toByteArray().startsWith("\x89PNG"));
}

void tst_GridEditors::picturePainting()
{
    GridFixture f;
    QScopedPointer<GridPictureEditorRepository> r(new GridPictureEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->resize(40, 20);
    const QColor base = s->palette().base().color();
    s->load(QByteArray("undecodable"));
    // A value that cannot be decoded paints nothing until a text for the empty cell is set, and
    // then that text appears.
    QCOMPARE(inkPixels(render(s), base), 0);
    r->setImageEmptyText(QStringLiteral("none"));
    QVERIFY(inkPixels(render(s), base) > 0);
    // Unscaled, a picture larger than the cell is drawn at its own size, centred.
    QPixmap big(80, 80);
    big.fill(Qt::red);
    r->setScaled(false);
    // 80 x 80 in a cell of 40 x 20, centred, covers the cell up to its corners, which is why
    // opposite corners are looked at.
    s->load(QVariant(big));
    QImage unscaled = render(s);
    QCOMPARE(unscaled.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(unscaled.pixelColor(39, 19), QColor(Qt::red));
    // Scaled with the aspect ratio kept: a 20 x 20 square in the middle.
    r->setScaled(true);
    QImage scaled = render(s);
    // The smaller factor wins: 20 / 80 = 0.25 against 40 / 80 = 0.5. The square of 20 x 20 lies
    // from x = 10 to 29, so (20, 10) is red and (2, 10) is not.
    QCOMPARE(scaled.pixelColor(20, 10), QColor(Qt::red));
    QCOMPARE(scaled.pixelColor(2, 10), base);
}

void tst_GridEditors::blobEditing_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("postedType");
    QTest::newRow("text") << QVariant(QStringLiteral("note")) << true << int(QMetaType::QString);
    QTest::newRow("text bytes") << QVariant(QByteArray("note")) << true << int(QMetaType::QByteArray);
    // The length is given because the data contains a zero byte. It is not valid UTF-8, so editing
    // it as text would destroy it and the text field is read-only.
    QTest::newRow("binary bytes") << QVariant(QByteArray("\xff\x00\xfe", 3)) << false << 0;
}

void tst_GridEditors::blobEditing()
{
    QFETCH(QVariant, value);
    QFETCH(bool, editable);
    QFETCH(int, postedType);
    GridFixture f;
    QScopedPointer<GridBlobEditorRepository> r(new GridBlobEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(value);
    // The cell shows the icon only, never the content.
    GridBlobEditorRepository plain;
    TestEditorSite *other = f.site(&plain, 1);
    other->load(QStringLiteral("something else entirely"));
    // Two cells with different contents have to look exactly the same.
    QCOMPARE(render(s), render(other));
    s->setEditing(true);
    auto *box = qobject_cast<TextComboBox *>(s->editor->getCellWidget());
    QVERIFY(box);
    QCOMPARE(box->popupButtons(), 3);
    QCOMPARE(box->textEdit()->isReadOnly(), !editable);
    if (!editable)
        return;
    box->showPopup();
    box->textEdit()->moveCursor(QTextCursor::End);
    box->textEdit()->insertPlainText(QStringLiteral("s"));
    box->popup()->okButton()->click();
    const QVariant edited = static_cast<GridEditorBase *>(s->editor.data())->getEditingValue();
    // Bytes that were shown as text go back as bytes, and text goes back as text.
    QCOMPARE(edited.metaType().id(), postedType);
    QCOMPARE(edited.toString(), QStringLiteral("notes"));
    delete other->editor.data();
}

void tst_GridEditors::delegateWithoutDelegate()
{
    GridFixture f;
    QScopedPointer<GridDelegateAdapterEditorRepository> r(new GridDelegateAdapterEditorRepository);
    QVERIFY(!r->transparentBackground());
    TestEditorSite *s = f.site(r.data());
    s->resize(400, 24);
    s->load(QStringLiteral("value"));
    // Without a delegate the cell is still painted and not left blank, although it offers no
    // widget for editing.
    QVERIFY(inkPixels(render(s), s->palette().base().color()) > 0);
    s->setEditing(true);
    QCOMPARE(s->editor->getCellWidget(), nullptr);
    // Painted as the fixed hint, not as the value.
    GridStringEditorRepository text;
    TestEditorSite *hint = f.site(&text, 1);
    hint->resize(400, 24);
    text.setAlignment(r->alignment());
    hint->load(QStringLiteral("Qt-delegate is not configured properly."));
    QVERIFY(inkPixels(render(hint), hint->palette().base().color()) > 0);
    delete hint->editor.data();
}

void tst_GridEditors::delegateModelTester()
{
    GridFixture f(3, 2);
    QScopedPointer<GridDelegateAdapterEditorRepository> r(new GridDelegateAdapterEditorRepository);
    QStyledItemDelegate delegate;
    r->setDelegate(&delegate);
    TestEditorSite *s = f.site(r.data(), 1, 1);
    s->load(QStringLiteral("shown"));
    auto *adapter = static_cast<GridDelegateAdapterEditor *>(s->editor.data());
    FakeDelegateModel *model = adapter->model();
    // Checks the rules of Qt's item models on construction and after later signals, and reports a
    // breach as a test failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The model that the delegate sees imitates the size of the real one, so a delegate that looks
    // at row and column finds the cell at its true place.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    QCOMPARE(adapter->modelIndex(), model->index(1, 1));
    // Whatever index is asked, the answer is the value loaded into the editor: (0, 0) gives
    // "shown", and not the source model's text for that cell.
    QCOMPARE(model->data(model->index(0, 0)), QVariant(QStringLiteral("shown")));
    // The same holds for the source index: asked at (2, 1), it names the edited cell (1, 1). A
    // delegate can use it to get at the real model.
    QCOMPARE(model->data(model->index(2, 1), SourceModelIndexRole).value<QModelIndex>(), f.model->index(1, 1));
    // Roles other than the value come from the source model, which has no decoration here.
    QVERIFY(!model->data(model->index(0, 0), Qt::DecorationRole).isValid());
    // A cell of the new row has no real index: nothing to show.
    s->index = QModelIndex();
    QCOMPARE(model->rowCount(), 0);
    QVERIFY(!model->index(0, 0).isValid());
    QVERIFY(!adapter->modelIndex().isValid());
}

namespace {
// A view that records what the editors ask of it and carries none of it out, so a test can check
// the order of calls without a cell being closed or posted.
class ClosingView : public GridViewBase
{
    Q_OBJECT
public:
    // initialize() runs after the constructor has finished, so virtual calls made from it reach
    // the overrides of this class; from a base constructor they would not.
    static ClosingView *create(GridBase *grid)
    {
        auto *view = new ClosingView(grid);
        view->initialize();
        return view;
    }
    bool closeEditor() override
    {
        // Takes down the editor's value at the moment of closing, which shows whether the commit
        // came first. With no function set, an invalid value is noted.
        closes << (editorValueAtClose ? editorValueAtClose() : QVariant());
        return true;
    }
    bool postEditor() override
    {
        calls << QStringLiteral("post");
        return true;
    }
    void editorRepositoryChanged(GridEditorRepository *) override { calls << QStringLiteral("changed"); }
    std::function<QVariant()> editorValueAtClose;
    QList<QVariant> closes;
    // Posts and changed settings go into one list, and a test may add signals to it, so that their
    // order can be compared.
    QStringList calls;

protected:
    explicit ClosingView(GridBase *grid) : GridViewBase(grid) { }
    GridViewPrimitiveBase *createLayout() override { return new GridViewPrimitiveBase(grid()->viewportControl()); }
    GridColumnBase *createColumn(int modelColumn, const QString &caption) override
    {
        return new GridColumn(this, modelColumn, caption);
    }
};

// Raises the two signals in the order in which a delegate does when the user finishes: first
// commit, then close.
class CommittingDelegate : public QStyledItemDelegate
{
public:
    void finish(QWidget *editor)
    {
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    }
};
} // namespace

void tst_GridEditors::delegateCommitBeforeQueuedClose()
{
    Grid grid;
    ClosingView *view = ClosingView::create(&grid);
    grid.setRootView(view);
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QStringLiteral("before"));
    view->setModel(&model);
    QScopedPointer<GridDelegateAdapterEditorRepository> r(new GridDelegateAdapterEditorRepository);
    CommittingDelegate delegate;
    r->setDelegate(&delegate);
    GridColumn *column = view->columnByModelColumn(0);
    r->initialize(view, column ? column->dataBinding() : nullptr);
    TestEditorSite s;
    s.binding = r->dataBinding();
    s.index = model.index(0, 0);
    s.attach(r.data());
    s.load(QStringLiteral("before"));
    s.setEditing(true);
    auto *edit = qobject_cast<QLineEdit *>(s.editor->getCellWidget());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("before"));
    auto *adapter = static_cast<GridDelegateAdapterEditor *>(s.editor.data());
    // Set before the delegate finishes, so that the view reads the value from the adapter when it
    // is told to close.
    view->editorValueAtClose = [adapter] { return adapter->getEditingValue(); };
    edit->setText(QStringLiteral("after"));
    delegate.finish(edit);
    // The commit takes effect at once, within finish().
    QCOMPARE(adapter->getEditingValue(), QVariant(QStringLiteral("after")));
    // The close is delayed to the event loop, as the delegate is still at work on the widget when
    // it sends the signal. QTRY_COMPARE lets the loop run until the call arrives.
    QVERIFY(view->closes.isEmpty());
    QTRY_COMPARE(view->closes.size(), 1);
    QCOMPARE(view->closes.first(), QVariant(QStringLiteral("after")));
    // Leaving edit mode hands the widget back to the delegate.
    QPointer<QWidget> widget(edit);
    s.setEditing(false);
    QTRY_VERIFY(!widget);
}

void tst_GridEditors::delegateDisplayWritesIgnored()
{
    GridFixture f;
    QScopedPointer<GridDelegateAdapterEditorRepository> r(new GridDelegateAdapterEditorRepository);
    TestEditorSite *s = f.site(r.data());
    s->load(QStringLiteral("v"));
    s->setEditing(true);
    auto *adapter = static_cast<GridDelegateAdapterEditor *>(s->editor.data());
    FakeDelegateModel *model = adapter->model();
    // Delegates may write the display role along with the edit role. The write is answered with
    // success, but the editor stays unmodified, as only the edit role carries the user's value.
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("display"), Qt::DisplayRole));
    QVERIFY(!adapter->isContextModified());
    // A role the editor has no use for is refused, and the delegate is told so.
    QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("x"), Qt::ToolTipRole));
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("edited"), Qt::EditRole));
    QVERIFY(adapter->isContextModified());
    QCOMPARE(adapter->getEditingValue(), QVariant(QStringLiteral("edited")));
}

void tst_GridEditors::immediatePostAndChangeHook()
{
    Grid grid;
    ClosingView *view = ClosingView::create(&grid);
    grid.setRootView(view);
    QStandardItemModel model(2, 1);
    view->setModel(&model);
    QScopedPointer<GridStringEditorRepository> r(new GridStringEditorRepository);
    GridColumn *column = view->columnByModelColumn(0);
    r->initialize(view, column ? column->dataBinding() : nullptr);
    // Put into the same list as the view's own calls, which makes the order of signal and post
    // visible.
    QObject::connect(view, &GridViewBase::editorModifying, view,
            [view](GridEditor *) { view->calls << QStringLiteral("modifying"); });
    TestEditorSite s;
    s.binding = r->dataBinding();
    s.index = model.index(0, 0);
    s.attach(r.data());
    s.setEditing(true);
    auto *edit = qobject_cast<QLineEdit *>(s.editor->getCellWidget());
    QTest::keyClick(edit, Qt::Key_A);
    // With immediate posting off, the key raises the signal and nothing is posted.
    QCOMPARE(view->calls, QStringList {QStringLiteral("modifying")});
    // A changed setting reaches the view's hook after the editors.
    r->setAutoSelect(true);
    QCOMPARE(view->calls.last(), QStringLiteral("changed"));
    view->calls.clear();
    r->setImmediatePost(true);
    // Switching immediate posting does not call the hook, so the list contains only what the next
    // key causes.
    QVERIFY(view->calls.isEmpty());
    QTest::keyClick(edit, Qt::Key_B);
    // The signal comes ahead of the post, so a listener sees the edit before the value goes to the
    // model.
    QCOMPARE(view->calls, (QStringList {QStringLiteral("modifying"), QStringLiteral("post")}));
}

void tst_GridEditors::handOver_data()
{
    QList<TestSupport::HandOverTable> tables;
    // One table is made for each kind of editor. An owner is a sheet of cells, and the index i
    // picks the cells of the kind under test.
    const QList<EditorKind> kinds = editorKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        TestSupport::HandOverOwner owner;
        owner.name = QStringLiteral("editor cell/") + QString::fromLatin1(kinds.at(i).name);
        owner.size = QSize(200, 40);
        owner.create = [] { return static_cast<QWidget *>(new EditorSheet); };
        // The index is captured by value, since these functions are called long after the loop has
        // ended. Of the two sites for a kind, one is being edited and the other is idle.
        auto site = [i](QWidget *w) { return static_cast<EditorSheet *>(w)->open.value(i); };
        auto idleSite = [i](QWidget *w) { return static_cast<EditorSheet *>(w)->idle.value(i); };
        // Things that can happen to a cell while someone holds its widget: a new load, a changed
        // setting, painting, a round of leaving and entering edit mode, and work on the idle cell.
        owner.calls = {
                {QStringLiteral("reload"), [site](QWidget *w) { site(w)->load(site(w)->editor->getContextValue()); }},
                {QStringLiteral("settings changed"),
                        [site](QWidget *w) {
                            if (site(w)->repo)
                                site(w)->repo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                        }},
                {QStringLiteral("paint"), [site](QWidget *w) { render(site(w)); }},
                {QStringLiteral("leave and enter editing"),
                        [site](QWidget *w) {
                            site(w)->setEditing(false);
                            site(w)->setEditing(true);
                            site(w)->editor->validate();
                        }},
                {QStringLiteral("idle cell"),
                        [idleSite](QWidget *w) {
                            idleSite(w)->load(idleSite(w)->editor->getContextValue());
                            render(idleSite(w));
                        }},
        };
        TestSupport::HandOverTable table;
        // Only a way to fetch the object is stored, not the object itself, because the owner is
        // not created until the row runs.
        table.owner = owner;
        table.rows << TestSupport::HandOverRow {QStringLiteral("getCellWidget() while editing"),
                [site](QWidget *w) -> QObject * { return site(w)->editor->getCellWidget(); }, QString()};
        // Only the progress, check box and colour cells keep their widget outside editing.
        const QByteArray kindName(kinds.at(i).name);
        // Compared with the names given by editorKinds(), so renaming a kind there would silently
        // drop its idle row here.
        if (kindName == "progress" || kindName == "check box" || kindName == "colour") {
            table.rows << TestSupport::HandOverRow {QStringLiteral("getCellWidget() idle"),
                    [idleSite](QWidget *w) -> QObject * { return idleSite(w)->editor->getCellWidget(); }, QString()};
        }
        table.rows << TestSupport::HandOverRow {QStringLiteral("repository"),
                [site](QWidget *w) -> QObject * { return site(w)->repo.data(); }, QString()};
        tables << table;
    }
    // The parts of a drop-down editor's combo box.
    TestSupport::HandOverOwner combo;
    combo.name = QStringLiteral("TextComboBox");
    combo.size = QSize(200, 30);
    combo.create = [] {
        auto *box = new TextComboBox;
        box->setText(QStringLiteral("text"));
        return static_cast<QWidget *>(box);
    };
    combo.calls = {{QStringLiteral("open and cancel"),
                           [](QWidget *w) {
                               auto *box = static_cast<TextComboBox *>(w);
                               box->showPopup();
                               if (box->popup())
                                   box->popup()->cancelClick();
                           }},
            {QStringLiteral("text"), [](QWidget *w) { static_cast<TextComboBox *>(w)->setText("x"); }}};
    TestSupport::HandOverTable comboTable;
    comboTable.owner = combo;
    comboTable.rows << TestSupport::HandOverRow {QStringLiteral("textEdit()"),
            [](QWidget *w) -> QObject * { return static_cast<TextComboBox *>(w)->textEdit(); }, QString()};
    // The popup is opened first, since before that there may be none to hand out. The same goes
    // for its OK button.
    comboTable.rows << TestSupport::HandOverRow {QStringLiteral("popup()"),
            [](QWidget *w) -> QObject * {
                auto *box = static_cast<TextComboBox *>(w);
                box->showPopup();
                return box->popup();
            },
            QString()};
    comboTable.rows << TestSupport::HandOverRow {QStringLiteral("popup()->okButton()"),
            [](QWidget *w) -> QObject * {
                auto *box = static_cast<TextComboBox *>(w);
                box->showPopup();
                return box->popup()->okButton();
            },
            QString()};
    tables << comboTable;
    // The nested grid of a table combo box and the model handed to it.
    TestSupport::HandOverOwner tableCombo;
    tableCombo.name = QStringLiteral("TableComboBox");
    tableCombo.size = QSize(200, 30);
    tableCombo.create = [] {
        auto *box = new TableComboBox;
        // The model is a child of the box and carries a name, so the functions below, which know
        // only the widget, can find it again, and it is destroyed with the box.
        auto *model = new QStandardItemModel(3, 2, box);
        model->setObjectName(QStringLiteral("lookup"));
        box->setModel(model);
        box->grid()->rootView()->addColumn(0, QStringLiteral("name"));
        return static_cast<QWidget *>(box);
    };
    tableCombo.calls = {{QStringLiteral("open, move and close"),
                                [](QWidget *w) {
                                    auto *box = static_cast<TableComboBox *>(w);
                                    box->showPopup();
                                    if (box->popup())
                                        box->popup()->close();
                                    box->undoModified();
                                }},
            {QStringLiteral("model again"), [](QWidget *w) {
                 auto *box = static_cast<TableComboBox *>(w);
                 box->setModel(box->findChild<QStandardItemModel *>(QStringLiteral("lookup")));
             }}};
    TestSupport::HandOverTable tableComboTable;
    tableComboTable.owner = tableCombo;
    tableComboTable.rows << TestSupport::HandOverRow {QStringLiteral("grid()"),
            [](QWidget *w) -> QObject * { return static_cast<TableComboBox *>(w)->grid(); }, QString()};
    tableComboTable.rows << TestSupport::HandOverRow {QStringLiteral("model"),
            [](QWidget *w) -> QObject * { return w->findChild<QStandardItemModel *>(QStringLiteral("lookup")); },
            QString()};
    tables << tableComboTable;
    TestSupport::addHandOverRows(tables);
}

void tst_GridEditors::handOver()
{
    QFETCH(TestSupport::HandOverOwner, owner);
    QFETCH(TestSupport::HandOverRow, row);
    TestSupport::runHandOver(owner, row);
}

namespace {
// Describes three editing cells and the ways in which extreme numbers can be put into them. The
// order of tables and setters matters, because the test rows refer to them by index.
QList<TestSupport::HostileTable> editorHostileTables()
{
    auto siteOf = [](QWidget *w) { return static_cast<TestEditorSite *>(w); };
    // Returns a function that builds a new cell on each call, so that a number which upset one
    // cell cannot affect the next. Editing is on from the start, and the setters meet a live
    // widget.
    auto makeSite = [](std::function<GridEditorRepository *()> make, QVariant value) {
        return [make, value]() -> QWidget * {
            auto *site = new TestEditorSite;
            site->resize(200, 24);
            GridEditorRepository *r = make();
            // The repository becomes a child of its site, so deleting the site is enough to clean
            // up both.
            r->setParent(site);
            site->attach(r);
            site->load(value);
            site->setEditing(true);
            return site;
        };
    };
    QList<TestSupport::HostileTable> tables;
    TestSupport::HostileTable numeric;
    numeric.name = QStringLiteral("numeric cell");
    numeric.target.create = makeSite([] { return new GridNumericEditorRepository; }, QVariant(12.5));
    numeric.target.size = QSize(200, 24);
    auto numericRepo = [siteOf](QWidget *w) { return qobject_cast<GridNumericEditorRepository *>(siteOf(w)->repo); };
    // setRange() is called with -v and v, so a negative number gives a minimum above the maximum.
    numeric.setters = {
            {QStringLiteral("setMaximum"), [numericRepo](QWidget *w, double v) { numericRepo(w)->setMaximum(v); }},
            {QStringLiteral("setMinimum"), [numericRepo](QWidget *w, double v) { numericRepo(w)->setMinimum(v); }},
            {QStringLiteral("setRange"), [numericRepo](QWidget *w, double v) { numericRepo(w)->setRange(-v, v); }},
            {QStringLiteral("setSingleStep"),
                    [numericRepo](QWidget *w, double v) { numericRepo(w)->setSingleStep(v); }},
            {QStringLiteral("setDecimals"),
                    [numericRepo](QWidget *w, double v) { numericRepo(w)->setDecimals(int(v)); }, true},
            {QStringLiteral("value"), [siteOf](QWidget *w, double v) { siteOf(w)->load(v); }, false, false},
    };
    tables << numeric;
    TestSupport::HostileTable progress;
    progress.name = QStringLiteral("progress cell");
    progress.target.create = makeSite([] { return new GridProgressEditorRepository; }, QVariant(40));
    progress.target.size = QSize(200, 24);
    auto progressRepo = [siteOf](QWidget *w) { return qobject_cast<GridProgressEditorRepository *>(siteOf(w)->repo); };
    progress.setters = {
            {QStringLiteral("setMaximum"), [progressRepo](QWidget *w, double v) { progressRepo(w)->setMaximum(v); }},
            {QStringLiteral("setMinimum"), [progressRepo](QWidget *w, double v) { progressRepo(w)->setMinimum(v); }},
            {QStringLiteral("setSingleStep"),
                    [progressRepo](QWidget *w, double v) {
                        // A step size does no harm until it is used, so the bar is also moved by
                        // three steps and asked for the distance of its notches.
                        progressRepo(w)->setSingleStep(v);
                        auto *bar = qobject_cast<GridProgressBar *>(
                                static_cast<TestEditorSite *>(w)->editor->getCellWidget());
                        if (bar) {
                            bar->stepBy(3);
                            bar->notchSize();
                        }
                    }},
            {QStringLiteral("value"), [siteOf](QWidget *w, double v) { siteOf(w)->load(v); }, false, false},
            {QStringLiteral("wrapped value"),
                    [siteOf, progressRepo](QWidget *w, double v) {
                        // Wrapping is turned on first, so the number goes through the wrapping
                        // arithmetic and not just through the clamp.
                        progressRepo(w)->setWrapping(true);
                        siteOf(w)->load(v);
                    },
                    false, false},
    };
    tables << progress;
    TestSupport::HostileTable date;
    date.name = QStringLiteral("date cell");
    date.target.create = makeSite(
            [] { return new GridDateTimeEditorRepository; }, QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4))));
    date.target.size = QSize(200, 24);
    date.setters = {
            {QStringLiteral("julian day value"),
                    [siteOf](QWidget *w, double v) {
                        // Converting a NaN or a double beyond the range of qint64 is undefined in
                        // C++. Numbers that are not finite become 0 and the others are held within
                        // 1e15 on both sides, which still is far outside the usual dates.
                        siteOf(w)->load(QDate::fromJulianDay(std::isfinite(v) ? qint64(qBound(-1e15, v, 1e15)) : 0));
                    },
                    false, false},
            {QStringLiteral("msecs value"),
                    [siteOf](QWidget *w, double v) {
                        // The bound of 9e18 is just under the largest qint64, about 9.22e18, so
                        // very distant times are reached without overflow in the conversion.
                        siteOf(w)->load(
                                QDateTime::fromMSecsSinceEpoch(std::isfinite(v) ? qint64(qBound(-9e18, v, 9e18)) : 0));
                    },
                    false, false},
    };
    tables << date;
    return tables;
}
} // namespace

void tst_GridEditors::hostileNumbers_data()
{
    TestSupport::addHostileRows(editorHostileTables());
}

void tst_GridEditors::hostileNumbers()
{
    QFETCH(int, table);
    QFETCH(int, setter);
    QFETCH(double, value);
    // The tables are built afresh for every row, both here and in the _data slot. The indexes fit
    // only because editorHostileTables() always gives the same order.
    TestSupport::runHostile(editorHostileTables().at(table), setter, value);
}

// Makes the main() that creates the application and runs the slots. The moc output is included
// after it because the classes with Q_OBJECT are defined in a source file and not in a header.
QTEST_MAIN(tst_GridEditors)
#include "tst_grideditors.moc"
