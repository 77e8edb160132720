// The grid layout document: exact output, the rules of the reader, round trips as XML text and
// Fast Infoset, and files that are cut, hostile or cannot be written.

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <VorlinFastInfoset/FastInfosetStreamReader.h>
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#include <VorlinFastInfoset/XmlStreamReader.h>
#include <VorlinGrid/CardGrid.h>
#include <VorlinGrid/Grid.h>
#include <VorlinGrid/GridBandedTableColumn.h>
#include <VorlinGrid/GridBandedTableView.h>
#include <VorlinGrid/GridColumn.h>
#include <VorlinGrid/GridTableBand.h>
#include <VorlinGrid/GridColumnHeaderLayout.h>
#include <VorlinGrid/GridFilter.h>
#include <VorlinGrid/GridFindPanelPrimitive.h>
#include <VorlinGrid/GridFilterGroupCondition.h>
#include <VorlinGrid/GridFilterValueCondition.h>
#include <VorlinGrid/GridModelDataBinding.h>
#include <VorlinGrid/GridModelGroup.h>
#include <VorlinGrid/GridSortColumnRules.h>
#include <VorlinGrid/GridSummary.h>
#include <VorlinGrid/GridTableHeaderPanelPrimitive.h>
#include <VorlinGrid/GridTableView.h>
#include <VorlinGrid/GridTableViewOptions.h>
#include <VorlinGrid/GridTableViewPrimitive.h>
#include <VorlinGrid/GridViewBase.h>
#include <VorlinGrid/GridViewOptions.h>
#include <VorlinGrid/GridViewPrimitiveBase.h>
#include <VorlinGrid/TreeGrid.h>
#include <VorlinBase/StyleOption.h>

#include "../../fastinfoset/tests/TokenDump.h"

// Saves and loads the layout of grid views and checks both the document text and the state a load
// leaves behind. The usual path runs from a Sheet or LiveSheet through a byte array, as XML text
// or Fast Infoset, into a second grid, whose own save or painted image is then compared with the
// first. Documents a grid would not write itself are put together from text by defaultDocument()
// and columnElement(), and two special readers change what the loader sees of a token. The later
// tests also count header layouts, signals and model reads, to show what a load may skip without
// any difference in the result.
VORLIN_USE_NAMESPACE

namespace {

// The header data role the tests put column ids under; the "hid" attribute of a column element is
// matched against the text found there.
const int HeaderIdRole = Qt::UserRole + 101;

// A device that opens like any other but refuses every write and gives a reason, so that the error
// path of a save can be reached without filling a disk.
class FullDevice : public QIODevice
{
protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Returning -1 is how a QIODevice subclass reports a failed write; the error string is set
    // first so that a caller who asks after the failure finds a text.
    qint64 writeData(const char *, qint64) override
    {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

// A table grid over three named model columns.
struct Sheet
{
    // Declared before the grid on purpose: members are destroyed in reverse order, so the grid and
    // its view go while the model they show still exists.
    QStandardItemModel model {4, 3};
    Grid grid;
    // Builds a model of four rows and the given number of columns, then a grid of the given type
    // over it. With more than three columns the extra ones keep the model's default header texts,
    // which are the section numbers: five columns are called Name, City, Qty, 4 and 5.
    explicit Sheet(int columns = 3, Grid::GridViewType type = Grid::TableView)
    {
        model.setColumnCount(columns);
        const QStringList names = {QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Qty")};
        // The labels are cut to the column count because setHorizontalHeaderLabels() grows a model
        // that has fewer columns than labels: a one-column sheet given all three names would end
        // up with three columns.
        model.setHorizontalHeaderLabels(names.mid(0, columns));
        for (int r = 0; r < model.rowCount(); ++r) {
            // Each cell is two digits, row parity then column: row 3, column 2 holds "12". The
            // texts read as numbers, so the summary tests can add them up: column 0 gives 0 + 10 +
            // 0 + 10 = 20, column 1 gives 24 and column 2 gives 28.
            for (int c = 0; c < columns; ++c)
                model.setData(model.index(r, c), QStringLiteral("%1%2").arg(r % 2).arg(c));
        }
        // The view type has to be set before view() is used, since the model is set on the grid's
        // root view and not on the grid.
        grid.setViewType(type);
        view()->setModel(&model);
    }
    GridViewBase *view() const { return grid.rootView(); }
    // Takes a place in the view's column list, not a position on screen; after a column has been
    // moved the two differ.
    GridColumn *column(int i) const { return qobject_cast<GridColumn *>(view()->column(i)); }
    // The header item of a column, found by the column itself. It holds the width value that the
    // documents store, which is why the tests read and set widths here.
    GridColumnHeaderItem *item(int i) const
    {
        return view()->layout()->columnHeaderLayout()->findItem(view()->column(i));
    }
    // Saves as XML text and returns the bytes. The default flags leave out the lowest bit, which
    // the tests that want line breaks between the elements add with 0x7f. A failed save returns
    // the word "failed", which equals no document, so a comparison with a real layout shows what
    // happened.
    QByteArray save(GridBase::SaveOptions flags = GridBase::SaveOptions(0x7e))
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!grid.saveLayoutToDevice(&buffer, flags))
            return QByteArray("failed");
        return bytes;
    }
    // Loads from bytes through a read-only buffer and passes on the grid's answer. The answer
    // alone does not tell whether the view changed: a document may be applied in part and still
    // return false, as partialDocuments() shows.
    bool load(const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return grid.loadLayoutFromDevice(&buffer);
    }
    // Saves through a Fast Infoset writer with every flag of the tests set. The bytes are returned
    // while the writer is still alive, so this counts on all output having reached the buffer when
    // saveLayoutToXML() returns.
    QByteArray saveFastInfoset(GridBase::SaveOptions flags = GridBase::SaveOptions(0x7f))
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        FastInfosetStreamWriter writer(&buffer);
        if (!grid.saveLayoutToXML(&writer, flags))
            return QByteArray("failed");
        return bytes;
    }
    // The reading side of saveFastInfoset(): the same loader as for XML text, fed by another token
    // reader through loadLayoutFromXML().
    bool loadFastInfoset(const QByteArray &bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FastInfosetStreamReader reader(&buffer);
        return grid.loadLayoutFromXML(&reader);
    }
    // Asks the controller by the column's data binding, since sorting belongs to the model data
    // and not to the view column. The int makes QCOMPARE print a number when it fails.
    int sortOrderOf(int i) const { return int(view()->modelController()->getSortOrder(column(i)->dataBinding())); }
    // Looks through the grouping rules in order and returns the place of the one with this
    // column's binding, which is the grouping level: 0 is the outermost. A column that does not
    // group gives -1.
    int groupOf(int i) const
    {
        GridSortColumnRules *rules = view()->modelController()->sortRules();
        for (int g = 0; g < rules->groupRulesCount(); ++g) {
            if (rules->groupRule(g)->binding == column(i)->dataBinding())
                return g;
        }
        return -1;
    }
    // Something of everything the document holds, different from the defaults.
    void arrange()
    {
        GridModelController *controller = view()->modelController();
        // Everything up to endUpdate() is one change for the view, so the settings are not laid
        // out one by one.
        view()->beginUpdate();
        // Moving Qty to the front makes the order on screen Qty, Name, City, so column 0 stands at
        // visual index 1 afterwards. Saving has to keep this order apart from the order of the
        // column list.
        column(2)->setVisualIndex(0);
        item(0)->setWidthValue(120.5);
        column(1)->setVisible(false);
        column(0)->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        column(0)->setTextElideMode(Qt::ElideMiddle);
        controller->setSortOrder(column(0)->dataBinding(), -1, SortDescending);
        // The column that groups is also the hidden one. The two settings are stored apart, and a
        // round trip must bring back both.
        controller->setGroupOrder(column(1)->dataBinding(), 0, SortAscending);
        view()->options()->setGroupsHeader(false);
        view()->options()->setFooterSummaryVisible(true);
        view()->options()->setGroupSummaryPlace(GridViewOptions::SummaryGroupFooter);
        view()->options()->setZoomFactor(1.5);
        controller->summary()->setFooterSetting(column(2)->dataBinding(), Qt::DisplayRole, GridSummary::Count);
        // A condition that lets through rows whose first column is "00", which are rows 0 and 2 of
        // the four. It is wrapped in a group condition, and the group is what the filter is given
        // as its condition.
        auto *condition = new GridFilterValueCondition(controller->filter());
        condition->setModelColumn(0);
        condition->setValueOperator(GridFilterCondition::Equal);
        condition->addValue(QStringLiteral("00"));
        auto *group = new GridFilterGroupCondition(controller->filter());
        group->addCondition(condition);
        controller->filter()->setCondition(group, false);
        // The condition and the active flag are set apart from each other, and a round trip is
        // checked for the flag as well.
        controller->filter()->setActive(true);
        view()->endUpdate();
    }
};

QByteArray defaultDocument(const QByteArray &columns, const QByteArray &misc)
{
    // The frame every hand-made document shares. The two parts go in as they are, with no
    // escaping, so a caller may pass broken or unusual markup. Tests also change the result with
    // replace(), which works only while the tag and attribute texts here stay letter for letter
    // the same.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                      "<Vorlin:GridStorage xmlns:Vorlin=\"urn:vorlin:grid:state\" type=\"layout\" version=\"2.3\">"
                      "<Vorlin:Columns>")
            + columns + "</Vorlin:Columns><Vorlin:Misc>" + misc + "</Vorlin:Misc></Vorlin:GridStorage>\n";
}

// The options part a fresh grid writes: the groups header shown, the footer summary hidden, no
// group summary. defaultColumnExactly() compares it with real output, so the documents built with
// it start from what the grid itself would say.
const QByteArray defaultOptions = "<Vorlin:Options groupsHeader=\"1\" footerSummary=\"0\" groupSummary=\"0\"/>";

// One column element. The tabular text becomes the attributes of the inner element, and extra is
// added directly behind the name attribute, so it must begin with a space of its own.
QByteArray columnElement(const QByteArray &name, const QByteArray &tabular, const QByteArray &extra = QByteArray())
{
    return "<Vorlin:Column name=\"" + name + "\"" + extra + "><Vorlin:TabularData " + tabular + "/></Vorlin:Column>";
}

// The same document as Fast Infoset, token by token.
QByteArray fastInfosetOf(const QByteArray &xml)
{
    // Turns a hand-written document into Fast Infoset by copying its tokens from reader to writer.
    // Unlike Sheet::saveFastInfoset() it does not ask a grid to write, so it can carry elements
    // and attributes a grid would leave out.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FastInfosetStreamWriter writer(&buffer);
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // Text that is not well formed gives an empty array instead of half a document, which a
        // caller can tell from a result.
        if (reader.hasError())
            return QByteArray();
        writer.writeCurrentToken(reader);
    }
    return bytes;
}

// The grid's layout as these tests save it, as XML text or as Fast Infoset;
// empty when saving fails.
QByteArray layoutOf(GridBase *grid, bool fastInfoset)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Takes any GridBase, so tree and card grids can be saved too, not only the Grid inside a
    // Sheet. Both branches use the same flags, so the two forms carry the same parts of the
    // layout.
    bool saved = false;
    if (fastInfoset) {
        FastInfosetStreamWriter writer(&buffer);
        saved = grid->saveLayoutToXML(&writer, GridBase::SaveOptions(0x7e));
    } else {
        saved = grid->saveLayoutToDevice(&buffer, GridBase::SaveOptions(0x7e));
    }
    return saved ? bytes : QByteArray();
}

// Counterpart of layoutOf(): the flag must be the one the bytes were written with, since the form
// of the data is not detected here.
bool loadLayout(GridBase *grid, const QByteArray &bytes, bool fastInfoset)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (fastInfoset) {
        FastInfosetStreamReader reader(&buffer);
        return grid->loadLayoutFromXML(&reader);
    }
    return grid->loadLayoutFromDevice(&buffer);
}

// Writes the name of one signal into a log shared by all, in the order they come.
class Tally : public QObject
{
    Q_OBJECT
public:
    // The log is borrowed, not owned, and has to outlive this object. The name is kept as bytes
    // because it comes from a method signature.
    Tally(QByteArray name, QStringList *log) : m_name(std::move(name)), m_log(log) { }
public Q_SLOTS:
    // Takes no arguments, so that it can be connected to a signal of any signature: a slot may
    // ignore the arguments a signal sends.
    void hit() { m_log->append(QString::fromLatin1(m_name)); }

private:
    QByteArray m_name;
    QStringList *m_log;
};

// Every signal of these objects in one log; the arguments of the focus moves as well.
struct SignalLog
{
    // The texts in the order the signals came. Each Tally keeps a pointer to this list, so a log
    // must stay where it is once watch() has been called.
    QStringList entries;
    // Held by pointer so that the receivers keep their addresses while the vector grows. Being
    // declared last, they are destroyed first, which ends the connections before the list they
    // write to goes.
    std::vector<std::unique_ptr<Tally>> tallies;
    // Connects every signal the object has, including those of its base classes above QObject, to
    // a receiver of its own that logs the prefix and the signature. Going through the meta object
    // means a signal added to a class later is logged without a change here.
    void watch(QObject *object, const char *prefix)
    {
        const QMetaObject *meta = object->metaObject();
        // Starting behind QObject's own methods leaves out destroyed() and objectNameChanged(),
        // which say nothing about a load.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            auto tally = std::make_unique<Tally>(prefix + method.methodSignature(), &entries);
            // The connection goes by QMetaMethod on both sides, since the signal is known only at
            // run time. The slot is looked up by its normalized signature.
            const QMetaMethod hit = tally->metaObject()->method(tally->metaObject()->indexOfSlot("hit()"));
            QObject::connect(object, method, tally.get(), hit);
            tallies.push_back(std::move(tally));
        }
    }
    // Adds the arguments of the focus signals, as in "row 30 -> 4", which the plain receivers
    // cannot see. watch() must have been called first: the first receiver serves as the context
    // object, so that these connections end together with the log.
    void watchFocus(GridViewBase *view)
    {
        QObject::connect(view, &GridViewBase::focusRowChanged, tallies.front().get(),
                [this](int from, int to) { entries << QStringLiteral("row %1 -> %2").arg(from).arg(to); });
        QObject::connect(view, &GridViewBase::focusColumnChanged, tallies.front().get(),
                [this](int from, int to) { entries << QStringLiteral("column %1 -> %2").arg(from).arg(to); });
    }
};

// Counts the reads of one column: during a load only the filter reads the column it tests.
class CountingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // -1 matches no valid index, so nothing is counted until a test names a column.
    int watched = -1;
    // Mutable because data() is const for the views that call it.
    mutable int reads = 0;
    // Counts each call for the watched column, whatever role is asked for, and then answers as the
    // standard model does.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.column() == watched)
            ++reads;
        return QStandardItemModel::data(index, role);
    }
};

// A painted table of twelve rows: Name n0..n2, City c0..c1, Qty the row, Kind k0..k3.
struct LiveSheet
{
    // As in Sheet, the model stands before the grid so that it is destroyed after it. The counting
    // subclass lets a test see whether a load filtered the rows again.
    CountingModel model {12, 4};
    Grid grid;
    LiveSheet()
    {
        model.setHorizontalHeaderLabels(
                {QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Qty"), QStringLiteral("Kind")});
        // Different periods for the columns keep them apart: row 7 is n1, c1, 7, k3. Kind repeats
        // every four rows and City every two, so a Kind falls on one City only: k1 and k3 are c1
        // rows, k0 and k2 are c0 rows.
        for (int r = 0; r < model.rowCount(); ++r) {
            model.setData(model.index(r, 0), QStringLiteral("n%1").arg(r % 3));
            model.setData(model.index(r, 1), QStringLiteral("c%1").arg(r % 2));
            model.setData(model.index(r, 2), r);
            model.setData(model.index(r, 3), QStringLiteral("k%1").arg(r % 4));
        }
        // Kind is the column that arrange() filters by, so the reads counted from here on are
        // mainly of interest for the filter.
        model.watched = 3;
        grid.setViewType(Grid::TableView);
        view()->setModel(&model);
        grid.resize(500, 400);
        // Showing and grabbing the grid lays it out and paints it once, so the tests start from a
        // grid in use and not from one that still has its first layout ahead.
        grid.show();
        grid.grab();
    }
    GridViewBase *view() const { return grid.rootView(); }
    GridModelController *controller() const { return view()->modelController(); }
    GridModelDataBinding *binding(int i) const { return qobject_cast<GridColumn *>(view()->column(i))->dataBinding(); }
    // Kind other than `hidden`, by Qty in `order`, grouped by City (and Name), a sum of Qty or a
    // count of City in the footer.
    void arrange(const QString &hidden, SortOrder order, bool byName, bool countCity)
    {
        GridModelController *c = controller();
        // One update around all settings, so that sorting, grouping, summary and filter are
        // applied together at endUpdate().
        view()->beginUpdate();
        c->setSortOrder(binding(2), -1, order);
        c->setGroupOrder(binding(1), 0, SortAscending);
        // A position of -1 takes the column out of the grouping. Because of this the function can
        // be called again on the same sheet and leaves no Name group from an earlier call.
        c->setGroupOrder(binding(0), byName ? 1 : -1, SortAscending);
        // The summary is emptied first, so that the footer holds the one setting made below and
        // nothing of an earlier arrangement.
        c->summary()->clear();
        c->summary()->setFooterSetting(
                binding(countCity ? 1 : 2), Qt::DisplayRole, countCity ? GridSummary::Count : GridSummary::Sum);
        auto *group = new GridFilterGroupCondition(c->filter());
        // Hides one Kind. With "k1" the rows 1, 5 and 9 go, which leaves nine records and takes 1
        // + 5 + 9 = 15 off the Qty values. The value condition this makes is the group's first,
        // and a test reaches it later as condition 0.
        group->addValue(3, Qt::DisplayRole, hidden, GridFilterCondition::NotEqual);
        c->filter()->setCondition(group, false);
        c->filter()->setActive(true);
        view()->endUpdate();
    }
    // Records, grid rows with their groups, footer values and focus: what the apply leaves.
    QStringList records() const
    {
        // Lists for each record the model row it shows, in record order, so that both the choice
        // of the filter and the order of the sort are visible. The footer values of all four
        // columns follow, those without a setting included, so that a setting left over would show
        // up.
        QStringList rows;
        for (int r = 0; r < controller()->getRecordCount(); ++r)
            rows << QString::number(controller()->recordModelIndex(r, 0).row());
        for (int c = 0; c < 4; ++c) {
            const GridSummary::SummaryValue &v = controller()->summary()->getFooterSummaryValue(binding(c));
            rows << QStringLiteral("footer %1: %2 %3").arg(c).arg(int(v.type)).arg(v.value.toString());
        }
        return rows;
    }
    QStringList state() const
    {
        // Adds the grid rows and the focus to the records. Grid rows include group rows, which is
        // why they are walked separately from the records above.
        QStringList s = records();
        GridModelController *c = controller();
        // Type 1 marks a group row. Only for such a row is isGroupExpanded() asked; for the others
        // the && stops and the text says 0.
        for (int i = 0; i < c->getGridRowCount(); ++i) {
            const GridRow row = c->getGridRow(i);
            s << QStringLiteral("row %1: type %2 depth %3 model %4 open %5")
                            .arg(i)
                            .arg(row.type())
                            .arg(row.depth())
                            .arg(row.modelIndex(0).row())
                            .arg(row.type() == 1 && row.isGroupExpanded());
        }
        s << QStringLiteral("focus %1 %2").arg(c->focusedRowIndex()).arg(c->focusedColumnIndex());
        return s;
    }
};

// Hands out every text of a token from one buffer that it writes over on the next token, as a
// reader that reuses its storage may: whatever a loader keeps of a token it must copy.
class ReusingReader : public IXmlStreamReader
{
public:
    // The buffer holds 65536 characters, and the texts of one token together must fit in it. It
    // never grows, since growing would move the storage from under the views already handed out.
    explicit ReusingReader(const QByteArray &xml) : m_reader(xml), m_buffer(1 << 16, QChar(u'#')) { }
    QXmlStreamReader::TokenType readNext() override
    {
        // The texts of the last token are overwritten before the next is read. A loader that kept
        // a view of them finds a row of '#' in its place, which then shows in the loaded layout.
        std::fill(m_buffer.begin(), m_buffer.begin() + m_used, QChar(u'#'));
        m_used = 0;
        m_attributes.clear();
        const QXmlStreamReader::TokenType type = m_reader.readNext();
        // Each text of the token is copied into the buffer and a view of the copy is kept, so the
        // accessors below never hand out the inner reader's own storage.
        m_name = keep(m_reader.name());
        m_qualifiedName = keep(m_reader.qualifiedName());
        m_prefix = keep(m_reader.prefix());
        m_namespaceUri = keep(m_reader.namespaceUri());
        m_text = keep(m_reader.text());
        // Attribute names and values are wrapped as raw strings over the buffer. The attributes
        // are built from the qualified name and the value only, so a prefix stays part of the name
        // and no namespace comes with it.
        for (const QXmlStreamAttribute &a : m_reader.attributes())
            m_attributes.append(QXmlStreamAttribute(raw(a.qualifiedName()), raw(a.value())));
        return type;
    }
    // The token type, the end and the error state are no texts of the token and come straight from
    // the inner reader.
    QXmlStreamReader::TokenType tokenType() const override { return m_reader.tokenType(); }
    bool atEnd() const override { return m_reader.atEnd(); }
    QXmlStreamAttributes attributes() const override { return m_attributes; }
    QStringView name() const override { return m_name; }
    QStringView qualifiedName() const override { return m_qualifiedName; }
    QStringView prefix() const override { return m_prefix; }
    QStringView namespaceUri() const override { return m_namespaceUri; }
    QStringView text() const override { return m_text; }
    QString errorString() const override { return m_reader.errorString(); }
    bool hasError() const override { return m_reader.hasError(); }

private:
    // Appends a text behind those already kept for this token and returns a view of the copy. The
    // views of one token lie one behind the other and stay valid until readNext() runs again.
    QStringView keep(QStringView text)
    {
        const qsizetype at = m_used;
        std::copy(text.begin(), text.end(), m_buffer.begin() + at);
        m_used += text.size();
        return QStringView(m_buffer.data() + at, text.size());
    }
    // fromRawData() does not copy, so the string points into the buffer, and so does a plain copy
    // of it. A loader that only assigns such a string has not kept the text: it needs a deep copy.
    QString raw(QStringView text)
    {
        const QStringView kept = keep(text);
        return QString::fromRawData(kept.data(), kept.size());
    }
    QXmlStreamReader m_reader;
    // A vector of characters instead of a QString, so that no implicit sharing can detach it and
    // leave the old characters standing.
    std::vector<QChar> m_buffer;
    qsizetype m_used = 0;
    QXmlStreamAttributes m_attributes;
    QStringView m_name, m_qualifiedName, m_prefix, m_namespaceUri, m_text;
};

// Shows one element under another qualified name, whatever characters it holds.
class RenamingReader : public IXmlStreamReader
{
public:
    // Both names are qualified names. Elements with the qualified name from are shown as to, at
    // their start and at their end alike, so the document still nests correctly for the loader.
    RenamingReader(const QByteArray &xml, const QString &from, const QString &to)
        : m_reader(xml), m_from(from), m_to(to)
    { }
    QXmlStreamReader::TokenType readNext() override
    {
        const QXmlStreamReader::TokenType type = m_reader.readNext();
        // The names are kept as strings of this object, because name() and qualifiedName() return
        // views and the changed name has no storage in the inner reader.
        m_qualifiedName = m_reader.qualifiedName().toString();
        m_name = m_reader.name().toString();
        if (m_qualifiedName == m_from) {
            m_qualifiedName = m_to;
            // The local name is what follows the first colon. A name without one gives indexOf()
            // == -1, so mid(0) takes all of it; the name with U+001A in place of the colon is such
            // a case.
            m_name = m_to.mid(m_to.indexOf(QLatin1Char(':')) + 1);
        }
        return type;
    }
    QXmlStreamReader::TokenType tokenType() const override { return m_reader.tokenType(); }
    bool atEnd() const override { return m_reader.atEnd(); }
    QXmlStreamAttributes attributes() const override { return m_reader.attributes(); }
    QStringView name() const override { return m_name; }
    QStringView qualifiedName() const override { return m_qualifiedName; }
    // Prefix and namespace stay those of the element as it stands in the text. Only a loader that
    // goes by the qualified or the local name sees the change.
    QStringView prefix() const override { return m_reader.prefix(); }
    QStringView namespaceUri() const override { return m_reader.namespaceUri(); }
    QStringView text() const override { return m_reader.text(); }
    QString errorString() const override { return m_reader.errorString(); }
    bool hasError() const override { return m_reader.hasError(); }

private:
    QXmlStreamReader m_reader;
    QString m_from, m_to, m_qualifiedName, m_name;
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs before the test
// of the same name and fills a table, and the test then runs once per row. Each test makes its
// grids anew, so no layout is carried from one row to the next. A new test has to be declared here
// to be run.
class tst_GridLayoutFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultColumnExactly();
    void noFlagsWritesNothing();
    void noViewKeepsTheFile();
    void versions_data();
    void versions();
    void nameCase_data();
    void nameCase();
    void summaryNameCase_data();
    void summaryNameCase();
    void findsColumnsByKey_data();
    void findsColumnsByKey();
    void findsFirstOfEqualKeys_data();
    void findsFirstOfEqualKeys();
    void manyElementNames_data();
    void manyElementNames();
    void readsValues_data();
    void readsValues();
    void readsNumbersAsQtDoes_data();
    void readsNumbersAsQtDoes();
    void valuesOfAnyLength_data();
    void valuesOfAnyLength();
    void zoomOnlyWhenNotOne();
    void partialDocuments();
    void roundTrip_data();
    void roundTrip();
    void textsOfAReusingReader();
    void loadInsideALoad_data();
    void loadInsideALoad();
    void writeErrorsKeepTheOldFile();
    void widthsFiniteAndClamped_data();
    void widthsFiniteAndClamped();
    void hostileDocuments_data();
    void hostileDocuments();
    void truncatedAnywhere();
    void bandedAndTableDoNotMix();
    void equalVisualIndexesReversed();
    void bandedRoundTrip_data();
    void groupingOrderRoundTrips_data();
    void groupingOrderRoundTrips();
    void bandedRoundTrip();
    void bandIdIsItsPlace_data();
    void bandIdIsItsPlace();
    void hostileBands_data();
    void hostileBands();
    void bandsAnnouncedOnlyWhenMoved_data();
    void bandsAnnouncedOnlyWhenMoved();
    void javaPeerReadsFastInfoset();
    void findPanelElement();
    void namesFollowTheModel_data();
    void namesFollowTheModel();
    void laidOutOncePerLoad_data();
    void laidOutOncePerLoad();
    void headerKeptAcrossPasses_data();
    void headerKeptAcrossPasses();
    void focusKeptInSight_data();
    void focusKeptInSight();
    void roomLeftByTheLoadsScrollBar_data();
    void roomLeftByTheLoadsScrollBar();
    void scrollBarsALoadBringsOrTakes_data();
    void scrollBarsALoadBringsOrTakes();
    void footerSettingsOfALoad_data();
    void footerSettingsOfALoad();
    void keptSumsFollowTheirColumns();
    void equalFilterKeepsTheRecords_data();
    void equalFilterKeepsTheRecords();
    void reusedSummaryEqualsComputed_data();
    void reusedSummaryEqualsComputed();
};

// Compares a whole document letter by letter, so attribute order, default values and the missing
// line breaks are all fixed here. A change to what the grid writes by default has to be made here
// too.
void tst_GridLayoutFile::defaultColumnExactly()
{
    Sheet s(1);
    // New table columns fit their captions; a round width keeps the text exact.
    s.item(0)->setWidthValue(65);
    // The alignments are Qt's flag values: a textAlignment of 130 is Qt::AlignRight (2) plus
    // Qt::AlignVCenter (128). The elide mode 1 is Qt::ElideRight.
    const QByteArray want
            = defaultDocument(columnElement("Name", "visual=\"0\" width=\"65\" sortOrder=\"0\"",
                                      " iconAlignment=\"129\" textAlignment=\"130\" textElideMode=\"1\" visible=\"1\""),
                    defaultOptions);
    // The only part asked for is the find panel, which is closed and so writes nothing. What is
    // left is what any of the parts brings along: columns and options.
    QCOMPARE(QString::fromUtf8(s.save(GridBase::SaveFindPanel)), QString::fromUtf8(want));
    // The filter, summary and grouped-rows parts follow the options, in that order.
    const QByteArray all = s.save(GridBase::SaveOptions(0x7f));
    // indexOf() returns -1 for a part that is absent, and then one of the comparisons below fails,
    // so they check that the parts are there as well as their order.
    const int filter = all.indexOf("<Vorlin:Filter");
    const int summary = all.indexOf("<Vorlin:Summary");
    const int rows = all.indexOf("<Vorlin:GridRows");
    QVERIFY(all.indexOf("<Vorlin:Options") < filter);
    QVERIFY(filter < summary);
    QVERIFY(summary < rows);
    QVERIFY(all.contains("<Vorlin:FilterHistory"));
    // The filter history is a part of its own: asking for the filter alone does not bring it.
    QVERIFY(!s.save(GridBase::SaveFilter).contains("<Vorlin:FilterHistory"));
    QVERIFY(!all.contains("FindPanel"));
    // Auto-formatting puts one element on a line.
    QVERIFY(s.save(GridBase::AutoFormatting).count('\n') >= 8);
    // Without auto-formatting the only line break is the one behind the root element.
    QCOMPARE(s.save(GridBase::SaveSummary).count('\n'), 1);
}

// Saving with no flags succeeds and leaves an empty file. Loading such a file fails with an error
// text, and so does loading a file that is not there; neither touches the view.
void tst_GridLayoutFile::noFlagsWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    Sheet s;
    s.item(0)->setWidthValue(90);
    // The width set above makes the layout differ from a fresh one, so a load that put defaults in
    // place would be noticed by the comparison below.
    const QByteArray before = s.save();
    QVERIFY(s.grid.saveLayoutToFile(path, GridBase::SaveOptions()));
    QFile file(path);
    QVERIFY(file.exists());
    QCOMPARE(file.size(), qint64(0));
    QVERIFY(!s.grid.loadLayoutFromFile(path));
    QVERIFY(!s.grid.layoutErrorString().isEmpty());
    QCOMPARE(s.save(), before);
    QVERIFY(!s.grid.loadLayoutFromFile(dir.filePath(QStringLiteral("missing.xml"))));
}

// A grid that was given no view type has no layout to save. The save must fail before it opens the
// target for writing, or the content already there would be lost.
void tst_GridLayoutFile::noViewKeepsTheFile()
{
    QTemporaryDir dir;
    // The old content is written in a scope of its own, so that the file is closed and its bytes
    // are on disk before the save tries the same path.
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old layout");
    }
    Grid empty;
    QVERIFY(!empty.saveLayoutToFile(path, GridBase::SaveOptions(0x7f)));
    QVERIFY(!empty.layoutErrorString().isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old layout"));
    QVERIFY(!empty.loadLayoutFromFile(path));
}

// The versions the loader takes and some near misses. The number is compared as text: "2.30" and "
// 2.3" would equal 2.3 as numbers but are refused.
void tst_GridLayoutFile::versions_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("accepted");
    for (const char *v : {"1.1", "1.2", "2.0", "2.1", "2.2", "2.3"})
        QTest::newRow(v) << QByteArray("version=\"") + v + "\"" << true;
    for (const char *v : {"1.0", "2.4", "2.30", " 2.3", ""})
        QTest::newRow(qPrintable(QStringLiteral("refused '%1'").arg(QLatin1String(v))))
                << QByteArray("version=\"") + v + "\"" << false;
    // Here the whole attribute is taken out of the root element, which is refused just like an
    // empty one.
    QTest::newRow("missing") << QByteArray() << false;
}

// Loads one document under each version. An accepted one must reach the column; a refused one must
// name the version in the error text and leave the view as it was.
void tst_GridLayoutFile::versions()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, accepted);
    Sheet s;
    const QByteArray before = s.save();
    QByteArray doc = defaultDocument(columnElement("City", "width=\"140\""), defaultOptions);
    // The text searched for contains 2.3, so the version attribute of the XML declaration, which
    // says 1.0, is not touched.
    doc.replace("version=\"2.3\"", version);
    QCOMPARE(s.load(doc), accepted);
    if (accepted) {
        QCOMPARE(s.item(1)->widthValue(), 140.0);
    } else {
        QVERIFY2(s.grid.layoutErrorString().contains(QLatin1String("version")), qPrintable(s.grid.layoutErrorString()));
        QCOMPARE(s.save(), before);
    }
}

// Which element names are compared with regard to letter case and prefix, and which are not. A
// width of -1 means that the column keeps the width it had.
void tst_GridLayoutFile::nameCase_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("width");
    // Root, Misc and its children: the qualified name in any letter case.
    QTest::newRow("root lower case") << QByteArray("Vorlin:GridStorage") << QByteArray("vorlin:gridstorage") << true
                                     << 140.0;
    QTest::newRow("misc upper case") << QByteArray("Vorlin:Misc") << QByteArray("VORLIN:MISC") << true << 140.0;
    QTest::newRow("root other prefix") << QByteArray("Vorlin:GridStorage") << QByteArray("V:GridStorage") << false
                                       << -1.0;
    // Columns and their children: the local name exactly, whatever the prefix.
    QTest::newRow("column other prefix") << QByteArray("Vorlin:Column") << QByteArray("x:Column") << true << 140.0;
    QTest::newRow("column lower case") << QByteArray("Vorlin:Column") << QByteArray("Vorlin:column") << false << -1.0;
    QTest::newRow("tabular lower case") << QByteArray("Vorlin:TabularData") << QByteArray("Vorlin:tabularData") << false
                                        << -1.0;
}

// Loads a document in which one element name is replaced throughout and checks both the answer and
// whether the column's width arrived.
void tst_GridLayoutFile::nameCase()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(bool, accepted);
    QFETCH(double, width);
    Sheet s;
    const double before = s.item(1)->widthValue();
    QByteArray doc = defaultDocument(columnElement("City", "width=\"140\""), defaultOptions);
    // Start and end tags are replaced alike, so the text stays well formed. "Vorlin:Column" is
    // also the beginning of "Vorlin:Columns", so the rows for the column rename the element around
    // the columns too.
    doc.replace("<" + from, "<" + to).replace("</" + from, "</" + to);
    // A foreign prefix must still be declared for the text to be XML.
    doc.replace("xmlns:Vorlin=",
            "xmlns:x=\"urn:other\" xmlns:V=\"urn:v\" xmlns:vorlin=\"urn:vorlin:grid:state\" "
            "xmlns:VORLIN=\"urn:vorlin:grid:state\" xmlns:Vorlin=");
    QCOMPARE(s.load(doc), accepted);
    QCOMPARE(s.item(1)->widthValue(), width < 0 ? before : width);
}

// Names for one element of the summary part, given as strings because the reader below takes them
// directly. Those refused are skipped like any unknown element; the load itself succeeds for every
// row.
void tst_GridLayoutFile::summaryNameCase_data()
{
    // The summary's and filter's elements: the qualified name in any letter case, folded as
    // Qt folds it, so that some letters outside ASCII fold to ASCII ones.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("applied");
    QTest::newRow("as written") << QStringLiteral("Vorlin:FooterSetting") << true;
    QTest::newRow("lower case") << QStringLiteral("vorlin:footersetting") << true;
    QTest::newRow("upper case") << QStringLiteral("VORLIN:FOOTERSETTING") << true;
    QTest::newRow("mixed case") << QStringLiteral("vORLIN:fOOTERsETTING") << true;
    QTest::newRow("one letter short") << QStringLiteral("Vorlin:FooterSettin") << false;
    QTest::newRow("one letter more") << QStringLiteral("Vorlin:FooterSettings") << false;
    QTest::newRow("other letter") << QStringLiteral("Vorlin:FooterSettinh") << false;
    // U+001A and ':' are 0x20 apart as the two cases of a letter are, but are no letters.
    QTest::newRow("no letters a case apart") << QStringLiteral("Vorlin\u001AFooterSetting") << false;
    QTest::newRow("long s folds to s") << QStringLiteral("Vorlin:Footer\u017Fetting") << true;
    QTest::newRow("long s, prefix in capitals") << QStringLiteral("VORLIN:Footer\u017Fetting") << true;
    QTest::newRow("Kelvin sign is no s") << QStringLiteral("Vorlin:Footer\u212Aetting") << false;
    // The Kelvin sign above folds to k and the accented letter here to its own lower case, so
    // neither name becomes the one looked for.
    QTest::newRow("accented letter") << QStringLiteral("Vorlin:FooterSett\u00ECng") << false;
}

void tst_GridLayoutFile::summaryNameCase()
{
    // The reader hands the name as it is: an XML text could not hold some of these names.
    QFETCH(QString, name);
    QFETCH(bool, applied);
    // The document holds a placeholder where the footer setting would stand, and RenamingReader
    // shows it to the loader under the name of the row. The setting asks for a count of Qty.
    const QByteArray doc = defaultDocument(columnElement("City", "width=\"140\""),
            defaultOptions + "<Vorlin:Summary><Vorlin:Placeholder type=\""
                    + QByteArray::number(int(GridSummary::Count)) + "\" columnName=\"Qty\"/></Vorlin:Summary>");
    Sheet s;
    RenamingReader reader(doc, QStringLiteral("Vorlin:Placeholder"), name);
    QVERIFY(s.grid.loadLayoutFromXML(&reader));
    GridSummary *summary = s.view()->modelController()->summary();
    // Both the setting and the number of settings are checked, so a name that is refused must
    // leave the summary empty and not with a setting for another column.
    QCOMPARE(summary->footerSettingsExists(s.column(2)->dataBinding()), applied);
    QCOMPARE(summary->footerSettingsCount(), applied ? 1 : 0);
    QCOMPARE(s.item(1)->widthValue(), 140.0);
}

// The ways a column element can name its column: "hid" against the header ids, "name" against the
// header texts, "id" as a number. The last value of a row is the column that must get the width,
// -1 for none.
void tst_GridLayoutFile::findsColumnsByKey_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QVariant>("headerId");
    QTest::addColumn<int>("found");
    QTest::newRow("name") << QByteArray(" name=\"Qty\"") << QVariant() << 2;
    // The id text is a pattern that becomes k0, k1 and k2. The element's hid finds column 1
    // although its name would give column 2, so the id goes first.
    QTest::newRow("hid before name") << QByteArray(" hid=\"k1\" name=\"Qty\"") << QVariant(QStringLiteral("k%1")) << 1;
    QTest::newRow("hid never matches an integer id") << QByteArray(" hid=\"1\" name=\"Qty\"") << QVariant(1) << 2;
    // Without a name the id is taken as a place in the column list. The row below shows that this
    // happens only when there is no name at all, not when the name is unknown.
    QTest::newRow("id without name") << QByteArray(" id=\"1\"") << QVariant() << 1;
    QTest::newRow("unknown name is not retried by id") << QByteArray(" name=\"Nope\" id=\"1\"") << QVariant() << -1;
}

// Puts the element under test between a column nobody has and one that is known, so that a failed
// search must neither end the load nor disturb the next column.
void tst_GridLayoutFile::findsColumnsByKey()
{
    QFETCH(QByteArray, keys);
    QFETCH(QVariant, headerId);
    QFETCH(int, found);
    Sheet s;
    if (headerId.isValid()) {
        for (int c = 0; c < 3; ++c) {
            // A string pattern is filled in with the column number; any other id becomes the
            // number itself as an integer, which "hid" never matches.
            const QVariant id
                    = headerId.typeId() == QMetaType::QString ? QVariant(headerId.toString().arg(c)) : QVariant(c);
            s.model.setHeaderData(c, Qt::Horizontal, id, HeaderIdRole);
        }
    }
    const double before[] = {s.item(0)->widthValue(), s.item(1)->widthValue(), s.item(2)->widthValue()};
    QByteArray column = "<Vorlin:Column" + keys + "><Vorlin:TabularData width=\"150\"/></Vorlin:Column>";
    // An unknown column is skipped; the known one after it still loads.
    const QByteArray doc
            = defaultDocument("<Vorlin:Column name=\"Gone\"><Vorlin:TabularData width=\"99\"/></Vorlin:Column>" + column
                            + columnElement("Name", "width=\"77\""),
                    defaultOptions);
    QVERIFY(s.load(doc));
    for (int c = 0; c < 3; ++c)
        QCOMPARE(s.item(c)->widthValue(), c == found ? 150.0 : c == 0 ? 77.0 : before[c]);
}

// What happens when several columns answer to one key or when the view's column list is not in the
// order of the model. Here found is a place in that list, not a model column.
void tst_GridLayoutFile::findsFirstOfEqualKeys_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ids"); // an empty text: the column has no id
    QTest::addColumn<QList<int>>("order"); // the model column of each column of the list; empty: the model's order
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<int>("found"); // a place in the column list
    const QStringList plain = {QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Qty")};
    const QStringList twice = {QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Name")};
    QTest::newRow("first of two equal names") << twice << QStringList() << QList<int>() << QByteArray(" name=\"Name\"")
                                              << 0;
    // The first of a name in the column list, not the first among the model's columns.
    QTest::newRow("first of two equal names, list reversed")
            << QStringList({QStringLiteral("City"), QStringLiteral("Name"), QStringLiteral("Name")}) << QStringList()
            << QList<int>({2, 1, 0}) << QByteArray(" name=\"Name\"") << 0;
    // With the order 1, 2, 0 the list holds City, Name, Name, and its first Name stands at place
    // 1. The model's first Name is column 0, which stands last in the list.
    QTest::newRow("first of two equal names, later one first")
            << twice << QStringList() << QList<int>({1, 2, 0}) << QByteArray(" name=\"Name\"") << 1;
    QTest::newRow("a name, list reordered") << plain << QStringList() << QList<int>({2, 0, 1})
                                            << QByteArray(" name=\"Name\"") << 1;
    QTest::newRow("a name the list does not show") << plain << QStringList() << QList<int>({1, 2})
                                                   << QByteArray(" name=\"Name\"") << -1;
    QTest::newRow("first of two equal ids")
            << plain << QStringList({QStringLiteral("k0"), QStringLiteral("dup"), QStringLiteral("dup")}) << QList<int>()
            << QByteArray(" hid=\"dup\" name=\"Name\"") << 1;
    // The first column has no id, so the ids are not looked at from there on: "k1" finds nothing
    // and the name Qty decides, which is place 2.
    QTest::newRow("ids end at the first column without one")
            << plain << QStringList({QString(), QStringLiteral("k1"), QStringLiteral("k2")}) << QList<int>()
            << QByteArray(" hid=\"k1\" name=\"Qty\"") << 2;
    QTest::newRow("an id after a gap is not looked at")
            << plain << QStringList({QStringLiteral("k0"), QString(), QStringLiteral("k2")}) << QList<int>()
            << QByteArray(" hid=\"k2\" name=\"City\"") << 1;
}

// Sets up names, ids and column order as the row says, loads one column element and checks that
// only the expected column changed its width.
void tst_GridLayoutFile::findsFirstOfEqualKeys()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, order);
    QFETCH(QByteArray, keys);
    QFETCH(int, found);
    Sheet s;
    s.model.setHorizontalHeaderLabels(names);
    for (int c = 0; c < ids.size(); ++c) {
        // An empty text in the list stands for a column without an id, so no header data is set
        // for it; an empty id would be something else.
        if (!ids.at(c).isEmpty())
            s.model.setHeaderData(c, Qt::Horizontal, ids.at(c), HeaderIdRole);
    }
    // The list is rebuilt from the given model columns. It may hold fewer than the model has, so
    // the count is taken only afterwards.
    if (!order.isEmpty()) {
        s.view()->removeColumns();
        for (int modelColumn : order)
            QVERIFY(s.view()->addColumn(modelColumn, QString()));
    }
    const int count = s.view()->columnCount();
    QList<double> before;
    for (int c = 0; c < count; ++c)
        before << s.item(c)->widthValue();
    QVERIFY(s.load(defaultDocument(
            "<Vorlin:Column" + keys + "><Vorlin:TabularData width=\"150\"/></Vorlin:Column>", defaultOptions)));
    for (int c = 0; c < count; ++c)
        QCOMPARE(s.item(c)->widthValue(), c == found ? 150.0 : before.at(c));
}

// The numbers of different unknown element names in one document, from a few to many more than the
// grid's own.
void tst_GridLayoutFile::manyElementNames_data()
{
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QByteArray>("stem");
    QTest::newRow("a few") << 5 << QByteArray("Extra");
    QTest::newRow("hundreds") << 300 << QByteArray("Extra");
    QTest::newRow("thousands") << 5000 << QByteArray("Extra");
    // Names longer than the short copy, kept in the same text as the values while it grows.
    QTest::newRow("hundreds of long names") << 300 << QByteArray("ExtraElementOfAFutureRelease");
}

// The element names of a document are not limited to a known set, and the loader must keep finding
// its own among thousands of others.
void tst_GridLayoutFile::manyElementNames()
{
    // Unknown elements of ever new names are skipped; the options after them, and a column whose
    // name was first seen before them, are still read.
    QFETCH(int, unknown);
    QFETCH(QByteArray, stem);
    Sheet s;
    QByteArray misc;
    // Each name is used once, with an attribute of its own, so that both names and values add up
    // while the document is read.
    for (int i = 0; i < unknown; ++i)
        misc += "<Vorlin:" + stem + QByteArray::number(i) + " at=\"" + QByteArray::number(i) + "\"/>";
    misc += "<Vorlin:Options groupsHeader=\"0\" footerSummary=\"1\" groupSummary=\"0\"/>";
    // The first unknown name comes again after the options, now as a name that has been seen
    // before.
    misc += "<Vorlin:" + stem + "0/>";
    // The header is shown before the load, so the 0 read from the options is a visible change.
    QVERIFY(s.view()->options()->groupsHeader());
    QVERIFY(s.load(defaultDocument(columnElement("City", "width=\"140\""), misc)));
    QVERIFY(!s.view()->options()->groupsHeader());
    QVERIFY(s.view()->options()->isFooterSummaryVisible());
    QCOMPARE(s.item(1)->widthValue(), 140.0);
    // The next load on the thread takes over the room of this one's names, and none of them: the
    // same names now stand at other places of its text and in another order.
    QVERIFY(s.load(defaultDocument(columnElement("City", "width=\"90\""),
            "<Vorlin:" + stem + "0/><Vorlin:Options groupsHeader=\"1\" footerSummary=\"0\" groupSummary=\"0\"/>")));
    QVERIFY(s.view()->options()->groupsHeader());
    QVERIFY(!s.view()->options()->isFooterSummaryVisible());
    QCOMPARE(s.item(1)->widthValue(), 90.0);
}

// How integers and booleans are read from text. A row sets either a column attribute or the
// options; where the options are empty, the groups header is expected to stay shown.
void tst_GridLayoutFile::readsValues_data()
{
    QTest::addColumn<QByteArray>("columnAttributes");
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("groupsHeader");
    QTest::addColumn<bool>("footer");
    // "visible" is an integer: the word true reads as 0.
    QTest::newRow("visible true hides") << QByteArray(" visible=\"true\"") << QByteArray() << false << true << false;
    QTest::newRow("visible 1 shows") << QByteArray(" visible=\"1\"") << QByteArray() << true << true << false;
    QTest::newRow("visible 7 shows") << QByteArray(" visible=\"7\"") << QByteArray() << true << true << false;
    // Option booleans: empty, 0 and false in any case are false, anything else true.
    QTest::newRow("FALSE") << QByteArray() << QByteArray(" groupsHeader=\"FALSE\" footerSummary=\"yes\"") << true
                           << false << true;
    QTest::newRow("empty and 0") << QByteArray() << QByteArray(" groupsHeader=\"\" footerSummary=\"0\"") << true
                                 << false << false;
    QTest::newRow("any text") << QByteArray() << QByteArray(" groupsHeader=\"no\" footerSummary=\"off\"") << true
                              << true << true;
}

// Loads one document with the attributes of the row and reads the three settings back from the
// column and the options.
void tst_GridLayoutFile::readsValues()
{
    QFETCH(QByteArray, columnAttributes);
    QFETCH(QByteArray, options);
    QFETCH(bool, visible);
    QFETCH(bool, groupsHeader);
    QFETCH(bool, footer);
    Sheet s;
    // The header is switched on before the load, so a false in the document has something to
    // change.
    s.view()->options()->setGroupsHeader(true);
    const QByteArray doc = defaultDocument(
            columnElement("City", "visual=\"1\"", columnAttributes), "<Vorlin:Options" + options + "/>");
    QVERIFY(s.load(doc));
    QCOMPARE(s.column(1)->isVisible(), visible);
    QCOMPARE(s.view()->options()->groupsHeader(), groupsHeader);
    QCOMPARE(s.view()->options()->isFooterSummaryVisible(), footer);
}

// Number texts of many forms. None of them has an expected value beside it: the test asks Qt's own
// conversion for it, so the rows only have to cover the forms.
void tst_GridLayoutFile::readsNumbersAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("text");
    // Widths that lie inside a column's limits, so that each is kept as read.
    QTest::newRow("integer") << QByteArray("100");
    QTest::newRow("fraction") << QByteArray("87.5");
    QTest::newRow("inexact fraction") << QByteArray("123.456");
    QTest::newRow("fifteen digits") << QByteArray("333.333333333333");
    // Up to 2^53, about 9.007e15, every whole number is an exact double. The sixteen digits of
    // this text, read as 3333333333333333, still lie below that; the seventeen of the next row do
    // not.
    QTest::newRow("sixteen digits") << QByteArray("333.3333333333333");
    QTest::newRow("seventeen digits") << QByteArray("99.999999999999999");
    // Its digits are no exact double, and dividing them by 10^15 would round once too often.
    QTest::newRow("eighteen digits") << QByteArray("237.914177763170669");
    QTest::newRow("leading zero") << QByteArray("0100");
    QTest::newRow("exponent") << QByteArray("2.5e2");
    QTest::newRow("point without fraction") << QByteArray("100.");
    QTest::newRow("fraction without integer") << QByteArray(".5e3");
    QTest::newRow("plus sign") << QByteArray("+150");
    QTest::newRow("spaces") << QByteArray(" 150 ");
    // From here on the texts are no numbers for Qt, which takes a text as a whole or not at all:
    // "150px" is not read as 150.
    QTest::newRow("two points") << QByteArray("1.5.5");
    QTest::newRow("letters") << QByteArray("150px");
}

// Widths are read as QStringView::toDouble reads them and alignments as QString::toInt does,
// whatever the form of the text; a text Qt does not take leaves the width and reads as 0.
void tst_GridLayoutFile::readsNumbersAsQtDoes()
{
    QFETCH(QByteArray, text);
    Sheet s;
    const double before = s.item(1)->widthValue();
    QVERIFY(s.load(defaultDocument(columnElement("City", "width=\"" + text + "\""), defaultOptions)));
    bool ok = false;
    const double width = QString::fromLatin1(text).toDouble(&ok);
    const double expected = ok ? width : before;
    // Compared with == on purpose: QCOMPARE allows doubles a small difference, while here the last
    // bit counts. The message prints 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(s.item(1)->widthValue() == expected,
            qPrintable(QStringLiteral("%1 read as %2").arg(QString::fromLatin1(text)).arg(s.item(1)->widthValue(), 0, 'g', 17)));

    // The same texts, and integers past the int range, as an alignment.
    for (const QByteArray &number : {text, QByteArray("2147483647"), QByteArray("2147483648"),
                 QByteArray("4294967297"), QByteArray("-2147483648"), QByteArray("-0"), QByteArray("00130")}) {
        Sheet t;
        // The alignment starts as centred, which is not 0, so a refused text that reads as 0 can
        // be told from one that was ignored.
        t.column(1)->setTextAlignment(Qt::AlignCenter);
        QVERIFY(t.load(defaultDocument(
                columnElement("City", "visual=\"1\"", " textAlignment=\"" + number + "\""), defaultOptions)));
        bool valid = false;
        // Base 10 makes "00130" the number 130 and not an octal one. 2147483648 is one past the
        // int range and is refused, so the alignment becomes 0, while -2147483648 still fits.
        const int value = QString::fromLatin1(number).toInt(&valid, 10);
        QCOMPARE(int(t.column(1)->textAlignment()), valid ? value : 0);
    }
}

// The zoom factor is written only when it differs from 1, so a document without it says nothing
// about the zoom and a load must not reset it.
void tst_GridLayoutFile::zoomOnlyWhenNotOne()
{
    Sheet s;
    QVERIFY(!s.save().contains("zoom="));
    s.view()->options()->setZoomFactor(1.25);
    QVERIFY(s.save().contains("zoom=\"1.25\""));
    // A document without zoom leaves the zoom alone.
    QVERIFY(s.load(defaultDocument(QByteArray(), defaultOptions)));
    QCOMPARE(s.view()->options()->zoomFactor(), 1.25);
}

// Two documents that are well formed but incomplete. Unlike a document that fails the checks made
// beforehand, these are applied as far as they go and still return false.
void tst_GridLayoutFile::partialDocuments()
{
    {
        // Without "Vorlin:Misc" the columns are applied and the result is false.
        Sheet s;
        QByteArray doc = defaultDocument(columnElement("City", "width=\"140\""), defaultOptions);
        // The whole part is cut out with its tags, which leaves the columns followed directly by
        // the end of the root.
        doc.replace("<Vorlin:Misc>" + defaultOptions + "</Vorlin:Misc>", "");
        QVERIFY(!s.load(doc));
        QCOMPARE(s.item(1)->widthValue(), 140.0);
    }
    {
        // A column without its tabular data ends the load; the columns before it keep what they got.
        Sheet s;
        const double first = s.item(0)->widthValue();
        // Three columns in the order City, Qty, Name, where Qty has attributes but no element with
        // its tabular data inside.
        const QByteArray doc = defaultDocument(columnElement("City", "width=\"140\"")
                        + "<Vorlin:Column name=\"Qty\" visible=\"0\"/>" + columnElement("Name", "width=\"99\""),
                defaultOptions);
        QVERIFY(!s.load(doc));
        QCOMPARE(s.item(1)->widthValue(), 140.0);
        // The attributes of the column element itself were applied before its inner element was
        // found to be absent, so Qty is hidden although the load fails there.
        QVERIFY(!s.column(2)->isVisible());
        // Name comes after the broken column and is never reached, so it has the width from before
        // the load.
        QCOMPARE(s.item(0)->widthValue(), first);
    }
}

void tst_GridLayoutFile::roundTrip_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("xml") << false;
    QTest::newRow("fast infoset") << true;
}

// Carries the layout made by Sheet::arrange() into a fresh grid and checks each setting on its own
// before comparing the whole text, so that a failure points to the setting that was lost.
void tst_GridLayoutFile::roundTrip()
{
    QFETCH(bool, fastInfoset);
    Sheet from;
    from.arrange();
    const QByteArray xml = from.save();
    // The XML text is made in any case, since the grid loaded from either form has to save the
    // same text again in the end.
    const QByteArray bytes = fastInfoset ? from.saveFastInfoset() : xml;
    QVERIFY(bytes != "failed");

    Sheet to;
    QVERIFY(fastInfoset ? to.loadFastInfoset(bytes) : to.load(bytes));
    QCOMPARE(to.column(2)->visualIndex(), 0);
    // Only Qty was moved, so Name must have been pushed from place 0 to place 1, both in the first
    // grid and after the load.
    QCOMPARE(to.column(0)->visualIndex(), 1);
    QCOMPARE(to.item(0)->widthValue(), 120.5);
    QVERIFY(!to.column(1)->isVisible());
    QCOMPARE(to.column(0)->textAlignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(to.column(0)->textElideMode(), Qt::ElideMiddle);
    QCOMPARE(to.sortOrderOf(0), int(SortDescending));
    QCOMPARE(to.groupOf(1), 0);
    // Name is sorted but not grouped. The two are stored in separate attributes, and the one must
    // not come back as the other.
    QCOMPARE(to.groupOf(0), -1);
    GridViewOptions *o = to.view()->options();
    QVERIFY(!o->groupsHeader());
    QVERIFY(o->isFooterSummaryVisible());
    QCOMPARE(o->groupSummaryPlace(), GridViewOptions::SummaryGroupFooter);
    QCOMPARE(o->zoomFactor(), 1.5);
    QCOMPARE(to.view()->modelController()->summary()->footerSettingsCount(), 1);
    QVERIFY(to.view()->modelController()->filter()->isActive());
    // Saved again, the document is the same text.
    QCOMPARE(to.save(), xml);
}

// Loads through a reader that overwrites the texts of a token as soon as the next one is read.
// Values are applied after the reading has gone on, so a text the loader did not copy would turn
// up here as '#' characters.
void tst_GridLayoutFile::textsOfAReusingReader()
{
    Sheet from;
    from.arrange();
    // Auto-formatted, so that the document carries characters between its elements as well.
    const QByteArray xml = from.save(GridBase::SaveOptions(0x7f));
    Sheet to;
    ReusingReader reader(xml);
    QVERIFY(to.grid.loadLayoutFromXML(&reader));
    QCOMPARE(to.column(2)->visualIndex(), 0);
    QCOMPARE(to.item(0)->widthValue(), 120.5);
    QVERIFY(!to.column(1)->isVisible());
    QCOMPARE(to.column(0)->textAlignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(to.sortOrderOf(0), int(SortDescending));
    QCOMPARE(to.groupOf(1), 0);
    QCOMPARE(to.view()->options()->zoomFactor(), 1.5);
    QVERIFY(to.view()->modelController()->filter()->isActive());
    // The whole document is compared again, since the checks above cover only some of its texts.
    QCOMPARE(to.save(GridBase::SaveOptions(0x7f)), xml);
}

void tst_GridLayoutFile::loadInsideALoad_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("XML text") << false;
    QTest::newRow("Fast Infoset") << true;
}

// Starts a second load from a slot that runs in the middle of the first. State shared between
// loads, such as the storage for names and values, must not be mixed up by this.
void tst_GridLayoutFile::loadInsideALoad()
{
    // A slot of a signal sent while loading may load another grid: each load reads its own
    // document to the end, the outer one after the inner one is gone.
    QFETCH(bool, fastInfoset);
    Sheet a;
    a.arrange();
    // A layout that differs from the first in order, width and visibility, so that values which
    // strayed from one load into the other would show in the final comparison.
    Sheet b;
    b.column(1)->setVisualIndex(0);
    b.item(2)->setWidthValue(77);
    b.column(0)->setVisible(false);
    const QByteArray xmlA = a.save();
    const QByteArray xmlB = b.save();
    const QByteArray docA = fastInfoset ? a.saveFastInfoset() : xmlA;
    const QByteArray docB = fastInfoset ? b.saveFastInfoset() : xmlB;

    Sheet outer;
    Sheet inner;
    int nested = 0;
    bool innerLoaded = false;
    QObject::connect(outer.view(), &GridViewBase::sortingChanged, outer.view(), [&] {
        // The signal may come more than once during the outer load; only its first arrival starts
        // the inner one.
        if (nested++ == 0)
            innerLoaded = fastInfoset ? inner.loadFastInfoset(docB) : inner.load(docB);
    });
    QVERIFY(fastInfoset ? outer.loadFastInfoset(docA) : outer.load(docA));
    // If the signal never came, the comparison below would prove nothing about nested loads, so
    // its arrival is checked first.
    QVERIFY(nested >= 1);
    QVERIFY(innerLoaded);
    QCOMPARE(outer.save(), xmlA);
    QCOMPARE(inner.save(), xmlB);
}

// A save to a place that cannot take it returns false, leaves an error text and warns. Devices
// that refuse the bytes, a device that is not open and a path that cannot be replaced are tried in
// turn.
void tst_GridLayoutFile::writeErrorsKeepTheOldFile()
{
    Sheet s;
    FullDevice full;
    full.open(QIODevice::WriteOnly);
    // Besides keeping the warning out of the log, ignoreMessage() makes the test fail when the
    // warning does not come. It has to stand before the call that warns, and each call needs its
    // own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^GridBase::saveLayoutToXML: ")));
    QVERIFY(!s.grid.saveLayoutToDevice(&full, GridBase::SaveSummary));
    QVERIFY(!s.grid.layoutErrorString().isEmpty());

    FullDevice fiFull;
    fiFull.open(QIODevice::WriteOnly);
    // The same failure through the Fast Infoset writer, where the grid sees the writer and not the
    // device behind it.
    FastInfosetStreamWriter writer(&fiFull);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^GridBase::saveLayoutToXML: ")));
    QVERIFY(!s.grid.saveLayoutToXML(&writer, GridBase::SaveSummary));

    // This buffer is never opened. The warning comes from saveLayoutToDevice() here and not from
    // the XML function, so the device is refused before any writing begins.
    QBuffer closed;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^GridBase::saveLayoutToDevice: ")));
    QVERIFY(!s.grid.saveLayoutToDevice(&closed, GridBase::SaveSummary));

    // A place that cannot take the file: refused, and what is there stays.
    QTemporaryDir dir;
    // A directory under the name of the file makes sure the save cannot succeed, whatever rights
    // the user running the test has.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("layout.xml")));
    QVERIFY(!s.grid.saveLayoutToFile(dir.filePath(QStringLiteral("layout.xml")), GridBase::SaveSummary));
    QVERIFY(!s.grid.layoutErrorString().isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("layout.xml"))).isDir());
}

// Width texts, whether the document is accepted, and the width stored afterwards, where -1 stands
// for the width from before. Out-of-range numbers are pulled to a limit, other texts are ignored,
// and only nan and the infinities refuse the document.
void tst_GridLayoutFile::widthsFiniteAndClamped_data()
{
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("stored");
    // The header's minimum is the column's minimum plus the room its header buttons take.
    QTest::addColumn<bool>("plusExtra");
    QTest::newRow("plain") << QByteArray("88.25") << true << 88.25 << false;
    QTest::newRow("above the maximum") << QByteArray("1e9") << true << 10000.0 << false;
    // The limit of 20 is that of the column; the test adds the extra width to it, which is why
    // only this row has the last flag set.
    QTest::newRow("below the minimum") << QByteArray("-50") << true << 20.0 << true;
    // -1: the width stays as it was.
    QTest::newRow("not a number text") << QByteArray("wide") << true << -1.0 << false;
    QTest::newRow("nan") << QByteArray("nan") << false << -1.0 << false;
    QTest::newRow("inf") << QByteArray("inf") << false << -1.0 << false;
    QTest::newRow("-inf") << QByteArray("-inf") << false << -1.0 << false;
    // Not a valid number for the reader: ignored like any other text.
    QTest::newRow("overflow") << QByteArray("1e999") << true << -1.0 << false;
}

// Loads widths for two columns, an ordinary one first and the one of the row second.
void tst_GridLayoutFile::widthsFiniteAndClamped()
{
    QFETCH(QByteArray, width);
    QFETCH(bool, accepted);
    QFETCH(double, stored);
    QFETCH(bool, plusExtra);
    Sheet s;
    // The room for the header's buttons depends on the style, so it is asked from the column and
    // not written into the table.
    if (plusExtra)
        stored += s.column(1)->extraWidth();
    const double first = s.item(0)->widthValue();
    const double second = s.item(1)->widthValue();
    // The other column proves that a refused document applies nothing at all.
    const QByteArray doc = defaultDocument(
            columnElement("Name", "width=\"140\"") + columnElement("City", "width=\"" + width + "\""), defaultOptions);
    QCOMPARE(s.load(doc), accepted);
    // The item's minimum is the column's plus the room of its header buttons (the filter button).
    QCOMPARE(s.item(1)->widthValue(), stored < 0 ? second : qMax(stored, double(s.item(1)->minimumWidth())));
    // Name stands before City in the document. That it still has its old width after a refusal
    // shows that the numbers are checked before the first of them is applied.
    QCOMPARE(s.item(0)->widthValue(), accepted ? 140.0 : first);
    // Whatever was stored draws: the header lays out to finite, bounded geometry.
    s.grid.resize(400, 200);
    s.grid.show();
    QVERIFY(s.view()->column(1)->width() <= 10000);
}

// Documents that are broken, extreme or very large, with the answer expected. Numbers far out of
// range are accepted and pulled into range; a wrong root, a wrong type or a zoom that is no number
// is refused.
void tst_GridLayoutFile::hostileDocuments_data()
{
    QTest::addColumn<QByteArray>("doc");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QByteArray() << false;
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("not xml") << QByteArray("\x00\xff garbage", 10) << false;
    QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><GridStorage type=\"layout\" version=\"2.3\"/>")
                                << false;
    QTest::newRow("wrong type") << defaultDocument("", defaultOptions).replace("\"layout\"", "\"filter\"") << false;
    // The largest int as a position in a view of three columns. The test checks that every visual
    // index still lies between 0 and 2 after the load.
    QTest::newRow("huge visual") << defaultDocument(columnElement("City", "visual=\"2147483647\""), defaultOptions)
                                 << true;
    QTest::newRow("huge sort and group") << defaultDocument(
            columnElement("City", "sortOrder=\"99\" group=\"2147483647\""), defaultOptions)
                                         << true;
    QTest::newRow("bad enumerations") << defaultDocument(
            columnElement("City", "", " textElideMode=\"99\" iconApperance=\"-5\" textAlignment=\"4294967295\""),
            defaultOptions) << true;
    QTest::newRow("huge options") << defaultDocument("", "<Vorlin:Options groupSummary=\"99\" zoom=\"1e300\"/>")
                                  << true;
    QTest::newRow("negative indexes") << defaultDocument(
            columnElement("City", "visual=\"-2147483648\" sortOrder=\"-1\" group=\"-7\""),
            "<Vorlin:Options groupSummary=\"-1\" zoom=\"-3\"/>")
                                      << true;
    // The zoom follows the rule for widths: a number out of range is pulled in, as in the rows
    // above, while nan refuses the whole document.
    QTest::newRow("zoom nan") << defaultDocument("", "<Vorlin:Options zoom=\"nan\"/>") << false;
    QByteArray many;
    // Twenty thousand columns the model does not have; each one has to be looked up and skipped.
    for (int i = 0; i < 20000; ++i)
        many += "<Vorlin:Column name=\"c" + QByteArray::number(i) + "\"><Vorlin:TabularData/></Vorlin:Column>";
    QTest::newRow("many unknown columns") << defaultDocument(many, defaultOptions) << true;
    // Five thousand elements inside one another, none of them known. Skipping them must not need a
    // level of the stack for each.
    QByteArray deep = defaultDocument("", defaultOptions);
    deep.replace(
            "</Vorlin:Misc>", QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000) + "</Vorlin:Misc>");
    QTest::newRow("deep unknown element") << deep << true;
    // The second entity is ten times the first, so the root's content is 100 characters of text
    // from a reference and no element at all.
    QTest::newRow("entity expansion") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                                                    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                                    "<Vorlin:GridStorage xmlns:Vorlin=\"u\" type=\"layout\" "
                                                    "version=\"2.3\">&b;</Vorlin:GridStorage>")
                                      << false;
}

// Checks three things for each document: the answer, that a refused one left no trace, and that
// the view can still be painted with whatever was accepted.
void tst_GridLayoutFile::hostileDocuments()
{
    QFETCH(QByteArray, doc);
    QFETCH(bool, accepted);
    Sheet s;
    const QByteArray before = s.save();
    // The clock starts after the grid has been set up and saved, so it covers the load alone.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(s.load(doc), accepted);
    // A guard against hangs, not a speed figure: sanitizer builds under load are slow.
    QVERIFY(timer.elapsed() < 60000);
    if (!accepted)
        QCOMPARE(s.save(), before);
    // Whatever was taken stays inside what the view can show.
    for (int c = 0; c < 3; ++c)
        QVERIFY(s.column(c)->visualIndex() >= 0 && s.column(c)->visualIndex() < 3);
    // The bounds hold for every row, also for the one that asks for 1e300 and the one that asks
    // for -3.
    const double zoom = s.view()->options()->zoomFactor();
    QVERIFY(zoom >= 0.25 && zoom <= 10.0);
    s.grid.resize(300, 200);
    s.grid.show();
    // Painting walks through all that the load has set, so a value that passed the checks above
    // but upsets the layout would still show here.
    s.grid.grab();
}

// Cuts a document at many places and loads the rest into one and the same grid. As the grid is
// never made anew, anything a cut document let through would also disturb the comparisons that
// follow.
void tst_GridLayoutFile::truncatedAnywhere()
{
    Sheet from;
    from.arrange();
    const QByteArray xml = from.save();
    const QByteArray fi = from.saveFastInfoset();
    Sheet s;
    const QByteArray before = s.save();
    // Every cut of either form is refused before anything reaches the view.
    for (int cut = 0; cut < xml.size() - 1; cut += 7) {
        QVERIFY2(!s.load(xml.left(cut)), qPrintable(QString::number(cut)));
        QCOMPARE(s.save(), before);
    }
    // A smaller step than for the text, since the binary form is shorter and its tokens take fewer
    // bytes.
    for (int cut = 0; cut < fi.size() - 1; cut += 3) {
        QVERIFY2(!s.loadFastInfoset(fi.left(cut)), qPrintable(QString::number(cut)));
        QCOMPARE(s.save(), before);
    }
}

// A table view and a banded view refuse each other's documents, and the refusing grid keeps its
// layout. The widths are set differently so that an exchange of values could be seen.
void tst_GridLayoutFile::bandedAndTableDoNotMix()
{
    Sheet table;
    Sheet banded(3, Grid::BandedTableView);
    table.item(0)->setWidthValue(150);
    banded.item(0)->setWidthValue(170);
    const QByteArray tableDoc = table.save();
    const QByteArray bandedDoc = banded.save();
    QVERIFY(bandedDoc.contains("<Vorlin:Bands><Vorlin:Band id=\"0\" bid=\"-1\""));
    // A banded document has one element more in each column, with the band, the row and the row
    // span, and a list of bands before the columns. The parent of -1 above marks a band at the top
    // level.
    QVERIFY(bandedDoc.contains(
            "sortOrder=\"0\"/><Vorlin:BandedData bid=\"0\" rindex=\"0\" rspan=\"1\"/></Vorlin:Column>"));
    QVERIFY(!table.load(bandedDoc));
    QCOMPARE(table.save(), tableDoc);
    QVERIFY(!banded.load(tableDoc));
    QCOMPARE(banded.save(), bandedDoc);
}

// The visual index of a column counts within its band, so columns of different bands can have the
// same one. Such columns are written in the reverse of list order, and this fixes it for those who
// compare documents.
void tst_GridLayoutFile::equalVisualIndexesReversed()
{
    // Two bands with one column each: both columns have visual index 0.
    Sheet s(2, Grid::BandedTableView);
    auto *view = qobject_cast<GridBandedTableView *>(s.view());
    GridTableBand *second = view->addBand(QStringLiteral("Second"));
    // City moves from the first band into the new one and becomes the first column there, which
    // gives both columns index 0.
    qobject_cast<GridBandedTableColumn *>(s.column(1))->setBandIndex(view->getBandIndex(second));
    QCOMPARE(s.column(0)->visualIndex(), 0);
    QCOMPARE(s.column(1)->visualIndex(), 0);
    const QByteArray doc = s.save();
    QVERIFY(doc.indexOf("name=\"City\"") < doc.indexOf("name=\"Name\""));
    // Bands: band 1 sits after band 0 among the roots, so they keep list order.
    QVERIFY(doc.indexOf("<Vorlin:Band id=\"0\"") < doc.indexOf("<Vorlin:Band id=\"1\""));
}

void tst_GridLayoutFile::bandedRoundTrip_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("xml") << false;
    QTest::newRow("fast infoset") << true;
}

// Carries nested bands, a column in another band, a second header row, a band width and a hidden
// band from one grid to another.
void tst_GridLayoutFile::bandedRoundTrip()
{
    QFETCH(bool, fastInfoset);
    // Both grids get the same bands beforehand: a document refers to bands by number and sets
    // their properties, but it does not create them.
    auto shape = [](Sheet &s) {
        auto *view = qobject_cast<GridBandedTableView *>(s.view());
        view->addBand(QStringLiteral("Inner"));
        view->addBand(QStringLiteral("Side"));
    };
    Sheet from(3, Grid::BandedTableView);
    shape(from);
    auto *view = qobject_cast<GridBandedTableView *>(from.view());
    // Band 1 goes under band 0, while band 2 stays at the top level, so the document holds a
    // parent and a band without one.
    view->getBand(1)->setBandIndex(0);
    qobject_cast<GridBandedTableColumn *>(from.column(2))->setBandIndex(2);
    qobject_cast<GridBandedTableColumn *>(from.column(1))->setRowIndex(1);
    from.view()->layout()->columnHeaderLayout()->findItem(view->getBand(2))->setWidthValue(210);
    view->getBand(2)->setVisible(false);
    const QByteArray xml = from.save();

    Sheet to(3, Grid::BandedTableView);
    shape(to);
    QVERIFY(fastInfoset ? to.loadFastInfoset(from.saveFastInfoset()) : to.load(xml));
    auto *loaded = qobject_cast<GridBandedTableView *>(to.view());
    QCOMPARE(loaded->getBand(1)->bandIndex(), 0);
    // -1 is the parent of a band at the top level; band 2 must not have been drawn under another
    // by the load.
    QCOMPARE(loaded->getBand(2)->bandIndex(), -1);
    QCOMPARE(qobject_cast<GridBandedTableColumn *>(to.column(2))->bandIndex(), 2);
    QCOMPARE(qobject_cast<GridBandedTableColumn *>(to.column(1))->rowIndex(), 1);
    QVERIFY(!loaded->getBand(2)->isVisible());
    QCOMPARE(to.view()->layout()->columnHeaderLayout()->findItem(loaded->getBand(2))->widthValue(), 210.0);
    QCOMPARE(to.save(), xml);
}

// Five grouped columns in orders that differ from the order of the columns themselves, for both
// kinds of view and both forms of the document.
void tst_GridLayoutFile::groupingOrderRoundTrips_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fastInfoset");
    // The grouping position of columns 0..4, -1 for none.
    QTest::addColumn<QList<int>>("levels");
    // In the mixed list column 2 is the outermost group, column 0 the second and column 4 the
    // third, while columns 1 and 3 do not group.
    const QList<int> reversed {4, 3, 2, 1, 0}, mixed {1, -1, 0, -1, 2}, lastFirst {1, 2, 3, 4, 0};
    for (const int kind : {int(Grid::TableView), int(Grid::BandedTableView)}) {
        const char *view = kind == int(Grid::TableView) ? "table" : "banded";
        for (const bool fi : {false, true}) {
            const char *encoding = fi ? "fast infoset" : "xml";
            QTest::addRow("%s, %s, reversed", view, encoding) << kind << fi << reversed;
            QTest::addRow("%s, %s, mixed", view, encoding) << kind << fi << mixed;
            QTest::addRow("%s, %s, last first", view, encoding) << kind << fi << lastFirst;
        }
    }
}

// Each grouped column comes back at its saved position, whatever order the columns come in the document.
void tst_GridLayoutFile::groupingOrderRoundTrips()
{
    QFETCH(int, kind);
    QFETCH(bool, fastInfoset);
    QFETCH(QList<int>, levels);
    // Five columns are more than the sheet has names for; the last two are written and found again
    // under the default header texts 4 and 5.
    Sheet from(5, Grid::GridViewType(kind));
    GridModelController *controller = from.view()->modelController();
    from.view()->beginUpdate();
    // The levels are set from the outermost inwards, so each position asked for directly follows
    // those already there. indexOf() gives -1 for a level no column has, and that level is
    // skipped.
    for (int level = 0; level < 5; ++level) {
        const int i = int(levels.indexOf(level));
        if (i >= 0)
            controller->setGroupOrder(from.column(i)->dataBinding(), level, SortAscending);
    }
    from.view()->endUpdate();
    // The grid to be saved is checked first, so that a failure after the load can be blamed on the
    // document and not on the setup.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(from.groupOf(i), levels.at(i));
    const QByteArray bytes = fastInfoset ? from.saveFastInfoset() : from.save();

    Sheet to(5, Grid::GridViewType(kind));
    QVERIFY(fastInfoset ? to.loadFastInfoset(bytes) : to.load(bytes));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(to.groupOf(i), levels.at(i));
    QCOMPARE(to.save(), from.save());
}

// The same test for both forms of the document.
void tst_GridLayoutFile::bandIdIsItsPlace_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("xml") << false;
    QTest::newRow("fast infoset") << true;
}

// Bands are written in visual order; each one's "id" is its place in the band list, so the
// values land on the right band whatever the order on screen.
void tst_GridLayoutFile::bandIdIsItsPlace()
{
    QFETCH(bool, fastInfoset);
    auto shape = [](Sheet &s) {
        auto *view = qobject_cast<GridBandedTableView *>(s.view());
        view->addBand(QStringLiteral("Second"));
        view->addBand(QStringLiteral("Third"));
        return view;
    };
    Sheet from(3, Grid::BandedTableView);
    GridBandedTableView *view = shape(from);
    // Before anything moves, the place of a band in the list, its index() and the number in its
    // style option agree. The header numbers a band's section as 100000 plus its index, which
    // keeps bands apart from columns.
    for (int b = 0; b < 3; ++b) {
        QCOMPARE(view->getBand(b)->index(), b);
        GridHeaderStyleOption option;
        view->getBand(b)->initStyleOption(&option);
        QCOMPARE(option.section, 100000 + b);
    }
    GridColumnHeaderLayout *header = from.view()->layout()->columnHeaderLayout();
    // The third band goes to the front, which moves the first to visual index 1 and the second to
    // 2. From here on id and visual index differ for every band.
    view->getBand(2)->setVisualIndex(0);
    header->findItem(view->getBand(0))->setWidthValue(110);
    header->findItem(view->getBand(1))->setWidthValue(120);
    header->findItem(view->getBand(2))->setWidthValue(130);
    // A hidden band is still written, with its width and its place, as the check for id 1 below
    // shows.
    view->getBand(1)->setVisible(false);
    QCOMPARE(view->getBand(2)->visualIndex(), 0);
    QCOMPARE(view->getBand(0)->visualIndex(), 1);
    const QByteArray xml = from.save();
    const int third = xml.indexOf("<Vorlin:Band id=\"2\" bid=\"-1\" width=\"130\" visual=\"0\"");
    const int first = xml.indexOf("<Vorlin:Band id=\"0\" bid=\"-1\" width=\"110\" visual=\"1\"");
    // The third band must come first in the text. The document is printed when the check fails,
    // since a difference in one attribute makes the search return -1.
    QVERIFY2(third >= 0 && first > third, xml.constData());
    QVERIFY(xml.contains("<Vorlin:Band id=\"1\" bid=\"-1\" width=\"120\" visual=\"2\""));

    Sheet to(3, Grid::BandedTableView);
    GridBandedTableView *loaded = shape(to);
    QVERIFY(fastInfoset ? to.loadFastInfoset(from.saveFastInfoset()) : to.load(xml));
    GridColumnHeaderLayout *target = to.view()->layout()->columnHeaderLayout();
    // If the loader took the first band element for the first band of the list, the width 130
    // would land on band 0 and these checks would fail.
    QCOMPARE(loaded->getBand(2)->visualIndex(), 0);
    QCOMPARE(loaded->getBand(0)->visualIndex(), 1);
    QCOMPARE(target->findItem(loaded->getBand(0))->widthValue(), 110.0);
    QCOMPARE(target->findItem(loaded->getBand(1))->widthValue(), 120.0);
    QCOMPARE(target->findItem(loaded->getBand(2))->widthValue(), 130.0);
    QVERIFY(!loaded->getBand(1)->isVisible());
    QVERIFY(loaded->getBand(2)->isVisible());
    QCOMPARE(to.save(), xml);

    // A removal before a band moves its place, and the next document says so.
    loaded->removeBand(0);
    // The bands behind the removed one move up by one place, so the band captioned Third goes from
    // index 2 to 1 and is written with id 1 from now on.
    QCOMPARE(loaded->getBand(0)->index(), 0);
    QCOMPARE(loaded->getBand(1)->index(), 1);
    QCOMPARE(loaded->getBand(1)->caption(), QStringLiteral("Third"));
    QVERIFY(to.save().contains("<Vorlin:Band id=\"1\" bid=\"-1\" width=\"130\" visual=\"0\""));
}

// Band elements for a view that has a single band, so 0 is the only id that exists. An id outside
// the list, or none at all, refuses the document, as does a width that is nan.
void tst_GridLayoutFile::hostileBands_data()
{
    QTest::addColumn<QByteArray>("bands");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("id -1") << QByteArray("<Vorlin:Band id=\"-1\"/>") << false;
    QTest::newRow("id at the count") << QByteArray("<Vorlin:Band id=\"1\"/>") << false;
    // Accepted although the id 1 is refused: this agrees with integers past the int range being
    // read as 0, which is the one band there is.
    QTest::newRow("id huge") << QByteArray("<Vorlin:Band id=\"99999999999\" width=\"1\"/>") << true;
    QTest::newRow("no id") << QByteArray("<Vorlin:Band width=\"80\"/>") << false;
    QTest::newRow("parent is itself") << QByteArray("<Vorlin:Band id=\"0\" bid=\"0\"/>") << true;
    QTest::newRow("width not a number") << QByteArray("<Vorlin:Band id=\"0\" width=\"x\"/>") << true;
    QTest::newRow("width huge") << QByteArray("<Vorlin:Band id=\"0\" width=\"1e300\" visual=\"77\"/>") << true;
    QTest::newRow("width nan") << QByteArray("<Vorlin:Band id=\"0\" width=\"nan\"/>") << false;
}

// Loads band elements together with a column whose band, row and row span lie far out of range,
// and checks that the results are within what a small view can have.
void tst_GridLayoutFile::hostileBands()
{
    QFETCH(QByteArray, bands);
    QFETCH(bool, accepted);
    Sheet s(3, Grid::BandedTableView);
    const QByteArray before = s.save();
    // The text closes the inner element early and opens a second one, whose end columnElement()
    // then supplies. The column so gets its banded data: a band 7 that does not exist and the
    // largest int for row and span.
    const QByteArray columns = columnElement("City",
            "visual=\"0\"></Vorlin:TabularData><Vorlin:BandedData "
            "bid=\"7\" rindex=\"2147483647\" rspan=\"2147483647\"");
    QByteArray doc = defaultDocument(columns, defaultOptions);
    // The bands go in front of the columns, where a banded grid writes them as well.
    doc.replace("<Vorlin:Columns>", "<Vorlin:Bands>" + bands + "</Vorlin:Bands><Vorlin:Columns>");
    QCOMPARE(s.load(doc), accepted);
    if (!accepted)
        QCOMPARE(s.save(), before);
    auto *view = qobject_cast<GridBandedTableView *>(s.view());
    // No row of the table adds a band, not even one with an id past the end of the list.
    QCOMPARE(view->bandCount(), 1);
    GridColumnHeaderItem *band = s.view()->layout()->columnHeaderLayout()->findItem(view->getBand(0));
    QVERIFY(band->widthValue() >= 0 && band->widthValue() <= 10000);
    auto *city = qobject_cast<GridBandedTableColumn *>(s.column(1));
    // The limits hold for refused documents too, because the column then still has its old values.
    QVERIFY(city->rowIndex() >= 0 && city->rowIndex() < 3);
    QVERIFY(city->rowSpan() >= 1 && city->rowSpan() <= 3);
    s.grid.resize(300, 200);
    s.grid.show();
    s.grid.grab();
}

// Five arrangements of three bands, numbered as in the switch of the test, with the moves a load
// should announce and how often it should say that the columns were updated.
void tst_GridLayoutFile::bandsAnnouncedOnlyWhenMoved_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::addColumn<int>("arrangement");
    // The bands that move while loading, in order: caption and the visual index each left.
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("columnsUpdates");
    for (const bool fi : {false, true}) {
        const char *encoding = fi ? "fast infoset" : "xml";
        QTest::addRow("%s, nothing differs", encoding) << fi << 0 << QStringList() << 0;
        QTest::addRow("%s, a band's width", encoding) << fi << 1 << QStringList() << 0;
        // Bands are set in ascending visual order, each one only when it stands elsewhere.
        QTest::addRow("%s, last band first", encoding) << fi << 2 << QStringList {QStringLiteral("Third 2")} << 1;
        // The saved order is Second, Third, First. The load first takes Second from 1 to 0, which
        // leaves Third at 2; then Third goes to 1, and First already stands at 2 and is not
        // touched. So two moves are announced and none for First.
        QTest::addRow("%s, first band last", encoding)
                << fi << 3 << QStringList {QStringLiteral("Second 1"), QStringLiteral("Third 2")} << 1;
        // A band that goes under another changes its parent, which no visual index says.
        QTest::addRow("%s, a band under another", encoding) << fi << 4 << QStringList() << 1;
    }
}

// A band is announced as moved only when the load moves it, and a load that changes nothing
// changes no columns; what is loaded is still the saved layout, laid out as the grid it came from.
void tst_GridLayoutFile::bandsAnnouncedOnlyWhenMoved()
{
    QFETCH(bool, fastInfoset);
    QFETCH(int, arrangement);
    QFETCH(QStringList, moves);
    QFETCH(int, columnsUpdates);
    // The same captions and size for both grids; the captions are what the log of moves names the
    // bands by.
    const auto shape = [](Sheet &s) {
        auto *view = qobject_cast<GridBandedTableView *>(s.view());
        view->getBand(0)->setCaption(QStringLiteral("First"));
        view->addBand(QStringLiteral("Second"));
        view->addBand(QStringLiteral("Third"));
        s.grid.resize(500, 300);
        return view;
    };
    Sheet from(3, Grid::BandedTableView);
    GridBandedTableView *source = shape(from);
    switch (arrangement) {
    case 1:
        from.view()->layout()->columnHeaderLayout()->findItem(source->getBand(1))->setWidthValue(150);
        break;
    case 2:
        source->getBand(2)->setVisualIndex(0);
        break;
    case 3:
        source->getBand(0)->setVisualIndex(2);
        break;
    case 4:
        source->getBand(1)->setBandIndex(0);
        break;
    default:
        break;
    }
    // The first grab gives the source its final geometry before it is saved and later compared.
    // The target gets one as well, so that it is a painted grid when the load comes.
    from.grid.grab();
    const QByteArray bytes = fastInfoset ? from.saveFastInfoset() : from.save();

    Sheet to(3, Grid::BandedTableView);
    GridBandedTableView *target = shape(to);
    to.grid.grab();
    QStringList moved;
    // Only moves during the load may be recorded, so the connection is made after the target has
    // been shaped and cut before it is painted again.
    const QMetaObject::Connection spy
            = connect(target, &GridViewBase::columnMoved, this, [&moved](const GridColumnBase *column, int from) {
                  moved << QStringLiteral("%1 %2").arg(column->caption()).arg(from);
              });
    QSignalSpy updates(target, &GridViewBase::columnsUpdated);
    const bool loaded = fastInfoset ? to.loadFastInfoset(bytes) : to.load(bytes);
    disconnect(spy);
    QVERIFY(loaded);
    QCOMPARE(moved, moves);
    // One notice at most for the whole load, also where two bands move.
    QCOMPARE(updates.count(), columnsUpdates);

    to.grid.grab();
    QCOMPARE(to.save(), from.save());
    GridColumnHeaderLayout *header = to.view()->layout()->columnHeaderLayout();
    GridColumnHeaderLayout *reference = from.view()->layout()->columnHeaderLayout();
    // The target was changed step by step and the source was set up directly; both must end in the
    // same places, down to the pixels compared last.
    for (int b = 0; b < 3; ++b)
        QCOMPARE(header->findItem(target->getBand(b))->geometry(), reference->findItem(source->getBand(b))->geometry());
    for (int c = 0; c < 3; ++c)
        QCOMPARE(to.item(c)->geometry(), from.item(c)->geometry());
    QCOMPARE(to.grid.grab().toImage(), from.grid.grab().toImage());
}

// Compiles a small Java program and lets it dump the binary layout, then compares the dump with
// one made here from the XML text. Where Java or its library is absent the test is skipped, not
// failed.
void tst_GridLayoutFile::javaPeerReadsFastInfoset()
{
    // The independent Fast Infoset implementation reads our binary layout as the same infoset as our XML.
    const QString jar = QStringLiteral("/usr/share/java/FastInfoset.jar");
    const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
    const QString javac = QStandardPaths::findExecutable(QStringLiteral("javac"));
    if (java.isEmpty() || javac.isEmpty() || !QFile::exists(jar))
        QSKIP("The Java Fast Infoset peer (java, javac, libfastinfoset-java) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess compile;
    compile.setProcessChannelMode(QProcess::ForwardedChannels);
    compile.start(javac,
            {QStringLiteral("-cp"), jar, QStringLiteral("-d"), dir.path(),
                    QStringLiteral(VORLIN_SOURCE_DIR "/fastinfoset/tests/java/FiPeer.java")});
    // The limits are generous because compiling and starting Java can take long on a busy machine;
    // waitForFinished() returns false when the time is up.
    QVERIFY(compile.waitForFinished(120000));
    QCOMPARE(compile.exitCode(), 0);

    Sheet s;
    s.arrange();
    // Text and binary are saved with the same flags and without auto-formatting, so there are no
    // white space tokens in one that the other lacks.
    const QByteArray xml = s.save(GridBase::SaveOptions(0x7e));
    const QString path = dir.filePath(QStringLiteral("layout.fi"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(s.saveFastInfoset(GridBase::SaveOptions(0x7e)));
    }
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    peer.start(java,
            {QStringLiteral("-cp"), dir.path() + QLatin1Char(':') + jar, QStringLiteral("FiPeer"),
                    QStringLiteral("dump"), path});
    QVERIFY(peer.waitForFinished(240000));
    QCOMPARE(peer.exitCode(), 0);
    // The Java program leaves its dump beside the input, under the same name with ".txt" added.
    QFile dump(path + QStringLiteral(".txt"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QStringList got = QString::fromUtf8(dump.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList want = TokenDump::dumpBytes<XmlStreamReader>(xml);
    // Guards against two empty dumps, which would be equal and prove nothing.
    QVERIFY(want.size() > 20);
    // Going line by line first reports the first token that differs. The comparison of the whole
    // lists afterwards catches one that is only longer than the other.
    for (int i = 0; i < qMin(got.size(), want.size()); ++i)
        QCOMPARE(got.at(i), want.at(i));
    QCOMPARE(got, want);
}

// Values early in a document are read right when texts after them are long, in both forms; an
// attribute with a prefix is not the one without, nor one that differs only inside the name.
void tst_GridLayoutFile::valuesOfAnyLength_data()
{
    QTest::addColumn<bool>("fastInfoset");
    QTest::addColumn<int>("length");
    QTest::newRow("xml, short") << false << 3;
    QTest::newRow("xml, long") << false << 100000;
    QTest::newRow("fast infoset, short") << true << 3;
    QTest::newRow("fast infoset, long") << true << 100000;
}

// Loads two columns with misleading attributes, followed by a find text of up to 100003
// characters, and checks that the values from the beginning are still right.
void tst_GridLayoutFile::valuesOfAnyLength()
{
    QFETCH(bool, fastInfoset);
    QFETCH(int, length);
    const QByteArray text = QByteArray(length, 'x') + "end";
    // City carries three attributes that look alike, and only the plain "visible" with 0 may
    // count, so it is hidden. Qty has just the one with a prefix, which must be ignored, so it
    // stays shown.
    const QByteArray doc = defaultDocument(
            columnElement("City", "visual=\"0\" width=\"90\"",
                    " xmlns:o=\"urn:other\" visibXe=\"1\" visible=\"0\" o:visible=\"1\"")
                    + columnElement("Qty", "visual=\"1\" width=\"70\"", " xmlns:o=\"urn:other\" textElideMode=\"2\" o:visible=\"0\""),
            defaultOptions + "<Vorlin:FindPanel text=\"" + text + "\" filter=\"1\" caseSensitivity=\"1\"/>");
    Sheet s;
    s.grid.resize(400, 300);
    // Since no grid writes such attributes, the binary form is made from the text token by token.
    QVERIFY2(fastInfoset ? s.loadFastInfoset(fastInfosetOf(doc)) : s.load(doc), qPrintable(s.grid.layoutErrorString()));
    QVERIFY(!s.column(1)->isVisible());
    QVERIFY(s.column(2)->isVisible());
    QCOMPARE(s.column(1)->visualIndex(), 0);
    QCOMPARE(s.column(2)->visualIndex(), 1);
    QCOMPARE(s.item(1)->widthValue(), 90.0);
    QCOMPARE(s.item(2)->widthValue(), 70.0);
    QCOMPARE(s.column(2)->textElideMode(), Qt::ElideMiddle);
    GridFindPanelPrimitive *find = s.view()->layout()->findPanel();
    QVERIFY(find && find->isPanelVisible());
    // The long text itself must come through whole, up to the "end" at its tail.
    QCOMPARE(find->findText(), QString::fromLatin1(text));
    QCOMPARE(find->caseSensitivity(), Qt::CaseSensitive);
}

// The find panel is written only while it is open. Loading its element opens the panel, sets the
// text and the case rule and can switch the filtering on but not off.
void tst_GridLayoutFile::findPanelElement()
{
    Sheet s;
    GridFindPanelPrimitive *find = s.view()->layout()->findPanel();
    QVERIFY(find);
    s.view()->showFindPanel(true);
    // The last argument turns on filtering by the matches, which the element writes as filter="1".
    s.view()->find(QStringLiteral("01"), Qt::CaseSensitive, true);
    const QByteArray all = s.save(GridBase::SaveOptions(0x7f));
    const QByteArray element = "<Vorlin:FindPanel text=\"01\" filter=\"1\" caseSensitivity=\"1\"/>";
    QVERIFY(all.contains(element));
    // The panel is the last part in Misc, behind the grouped rows.
    QVERIFY(all.indexOf("<Vorlin:GridRows") < all.indexOf(element));
    QVERIFY(all.indexOf(element) < all.indexOf("</Vorlin:Misc>"));

    // Loading opens the panel with the text, the case rule and the filtering.
    s.view()->hideFindPanel();
    QVERIFY(!find->isPanelVisible());
    // Hiding the panel clears its text as well, so the text found after the load can only come
    // from the document.
    QCOMPARE(find->findText(), QString());
    const QByteArray closed = s.save(GridBase::SaveFindPanel);
    QVERIFY(!closed.contains("FindPanel"));
    // Puts an element at the end of a document that was saved with the panel closed, which is
    // where a save would have it.
    const auto with = [&closed](const QByteArray &e) {
        return QByteArray(closed).replace("</Vorlin:Misc>", e + "</Vorlin:Misc>");
    };
    QVERIFY(s.load(with(element)));
    QVERIFY(find->isPanelVisible());
    QCOMPARE(find->findText(), QStringLiteral("01"));
    QCOMPARE(find->caseSensitivity(), Qt::CaseSensitive);
    QVERIFY(find->isFilterByMatches());
    // A false filter leaves the open panel's filtering on; a document without the element keeps it open.
    QVERIFY(s.load(with("<Vorlin:FindPanel text=\"1\" filter=\"0\"/>")));
    QVERIFY(find->isFilterByMatches());
    // The case rule behaves differently from the filter: left out of the element, it goes back to
    // insensitive although the panel was case sensitive before.
    QCOMPARE(find->caseSensitivity(), Qt::CaseInsensitive);
    QVERIFY(s.load(closed));
    QVERIFY(find->isPanelVisible());
}

void tst_GridLayoutFile::namesFollowTheModel_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("renamed") << 0;
    QTest::newRow("removed") << 1;
    QTest::newRow("inserted") << 2;
    QTest::newRow("reset with other names") << 3;
    QTest::newRow("all labels set again") << 4;
}

// Loads a document before and after the model changes its header and compares the result with a
// grid that only ever saw the changed model. Names remembered from the first load would lead to
// the wrong columns.
void tst_GridLayoutFile::namesFollowTheModel()
{
    // Columns are found and written by the names the model has now, however often they were
    // looked up before it changed; the grid that loaded before the change ends up as one that
    // was set up after it.
    QFETCH(int, change);
    // Changes the model in one of five ways. They use different notices of the model: changed
    // header data, removed or inserted columns, and a full reset.
    const auto apply = [change](QStandardItemModel &m) {
        switch (change) {
        case 0:
            m.setHeaderData(1, Qt::Horizontal, QStringLiteral("Town"));
            break;
        case 1:
            m.removeColumn(0);
            break;
        case 2:
            m.insertColumn(1);
            m.setHeaderData(1, Qt::Horizontal, QStringLiteral("Town"));
            break;
        case 3:
            m.clear();
            m.setRowCount(4);
            m.setColumnCount(3);
            m.setHorizontalHeaderLabels({QStringLiteral("Qty"), QStringLiteral("Town"), QStringLiteral("Name")});
            break;
        default:
            m.setHorizontalHeaderLabels({QStringLiteral("City"), QStringLiteral("Town"), QStringLiteral("Name")});
            break;
        }
    };
    // The summary part names its columns too, so it is looked up by the same names, and Town
    // exists only after some of the changes.
    const QByteArray footer = "<Vorlin:Summary><Vorlin:FooterSetting type=\""
            + QByteArray::number(int(GridSummary::Count)) + "\" columnName=\"Town\"/><Vorlin:FooterSetting type=\""
            + QByteArray::number(int(GridSummary::Count)) + "\" columnName=\"City\"/></Vorlin:Summary>";
    // All four names are in the document, more than any of the models has, so each load has to
    // skip at least one column.
    const QByteArray doc
            = defaultDocument(columnElement("Name", "width=\"101\"") + columnElement("City", "width=\"102\"")
                            + columnElement("Qty", "width=\"103\"") + columnElement("Town", "width=\"104\""),
                    defaultOptions + footer);
    // Name and width of every column as written, and the summary part.
    const auto written = [](Sheet &s) {
        // Reduces a saved layout to what depends on names. The columns are sorted because the two
        // grids may list them in a different order, which is not the point here.
        const QByteArray text = s.save();
        QStringList columns;
        static const QRegularExpression column(QStringLiteral(
                "<Vorlin:Column name=\"([^\"]*)\"[^>]*><Vorlin:TabularData visual=\"[^\"]*\" width=\"([^\"]*)\""));
        for (auto it = column.globalMatch(QString::fromUtf8(text)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            columns << m.captured(1) + QLatin1Char('=') + m.captured(2);
        }
        columns.sort();
        const qsizetype from = text.indexOf("<Vorlin:Summary");
        return columns.join(QLatin1Char(' ')) + QLatin1Char('|')
                + QString::fromUtf8(text.mid(from, text.indexOf("</Vorlin:Summary>") - from));
    };

    Sheet used;
    // This load looks up every name once, so that anything the grid remembers about names is in
    // place when the model changes.
    QVERIFY(used.load(doc));
    apply(used.model);
    QVERIFY(used.load(doc));
    QVERIFY(fastInfosetOf(doc).size() > 0);
    // Loaded again from the binary form, so the names are also looked up as that reader gives
    // them.
    QVERIFY(used.loadFastInfoset(fastInfosetOf(doc)));

    Sheet fresh;
    apply(fresh.model);
    // The constructor of Sheet has already set the model, before the change. Taking it away and
    // setting it again builds the column list from the model as it is now.
    fresh.view()->setModel(nullptr);
    fresh.view()->setModel(&fresh.model);
    QCOMPARE(fresh.view()->columnCount(), used.view()->columnCount());
    QVERIFY(fresh.load(doc));
    const QString expected = written(fresh);
    // Makes sure the comparison is not between two texts without any column. When the first column
    // was removed there is no Name, so Qty is looked for instead.
    QVERIFY(expected.contains(change == 1 ? QLatin1String("Qty=103") : QLatin1String("Name=101")));
    QCOMPARE(written(used), expected);
}

// Defines main(). The generated file has to be included by hand because classes with Q_OBJECT are
// defined in this source and not in a header. The functions below belong to the class declared
// above, so standing behind this line makes no difference to them.
QTEST_MAIN(tst_GridLayoutFile)
#include "tst_gridlayoutfile.moc"

void tst_GridLayoutFile::laidOutOncePerLoad_data()
{
    QTest::addColumn<bool>("banded");
    QTest::addColumn<bool>("autoWidth");
    QTest::addColumn<bool>("fastInfoset");
    QTest::newRow("table") << false << false << false;
    QTest::newRow("table, fast infoset") << false << false << true;
    QTest::newRow("table, auto width") << false << true << false;
    QTest::newRow("banded") << true << false << false;
    QTest::newRow("banded, fast infoset") << true << false << true;
    QTest::newRow("banded, auto width") << true << true << true;
}

// A load applies everything inside one update, so the header is laid out once, and the result is
// what the same settings made one by one give.
void tst_GridLayoutFile::laidOutOncePerLoad()
{
    QFETCH(bool, banded);
    QFETCH(bool, autoWidth);
    QFETCH(bool, fastInfoset);
    const Grid::GridViewType type = banded ? Grid::BandedTableView : Grid::TableView;
    // Gives both grids what a document does not carry: size, bands, fitting to the width and the
    // fixed first column. Without this the two could not look the same after the load.
    const auto shape = [&](Sheet &s) {
        s.grid.resize(400, 300);
        if (auto *view = qobject_cast<GridBandedTableView *>(s.view())) {
            view->addBand(QStringLiteral("Inner"));
            view->addBand(QStringLiteral("Side"));
        }
        if (autoWidth)
            qobject_cast<GridTableView *>(s.view())->tableOptions()->setColumnAutoWidth(true);
        // Not part of the document: both grids have it. The zoom indicator fades by the clock.
        s.column(0)->setFixedPosition(ItemPositionStart);
        s.view()->options()->setZoomIndicatorActive(false);
    };
    // Returns null when the root is not a table view primitive, and the caller checks for this
    // before it counts anything.
    const auto panelOf = [](Sheet &s) {
        auto *root = qobject_cast<GridTableViewPrimitive *>(s.view()->layout());
        return root ? dynamic_cast<GridTableHeaderPanelPrimitive *>(root->headerPanel()) : nullptr;
    };
    Sheet from(3, type);
    shape(from);
    from.arrange();
    // arrange() hides the City column; it is shown again so that all three columns take part in
    // the layout being compared.
    from.column(1)->setVisible(true);
    if (auto *view = qobject_cast<GridBandedTableView *>(from.view())) {
        view->getBand(2)->setBandIndex(0);
        qobject_cast<GridBandedTableColumn *>(from.column(0))->setBandIndex(2);
        qobject_cast<GridBandedTableColumn *>(from.column(1))->setRowIndex(1);
    }
    const QByteArray bytes = fastInfoset ? from.saveFastInfoset() : from.save();

    Sheet to(3, type);
    shape(to);
    GridColumnHeaderLayout *header = to.view()->layout()->columnHeaderLayout();
    GridTableHeaderPanelPrimitive *panel = panelOf(to);
    QVERIFY(panel && panelOf(from));
    // Both counters are read directly before the load and compared directly after it, so neither
    // the setup nor the painting further down is counted.
    const int generation = header->layoutGeneration();
    const int panelLayouts = panel->layoutCount();
    QVERIFY(fastInfoset ? to.loadFastInfoset(bytes) : to.load(bytes));
    // Exactly one: zero would mean that the new widths are not laid out yet, and more would mean
    // that the pass was repeated for single settings.
    QCOMPARE(header->layoutGeneration() - generation, 1);
    QCOMPARE(panel->layoutCount() - panelLayouts, 1);

    // The loaded grid and the one its settings came from, laid out as they are now.
    QCOMPARE(to.save(), from.save());
    QCOMPARE(to.view()->layout()->rect(), from.view()->layout()->rect());
    GridColumnHeaderLayout *source = from.view()->layout()->columnHeaderLayout();
    QList<GridColumnBase *> to_, from_;
    for (int i = 0; i < 3; ++i) {
        to_ << to.view()->column(i);
        from_ << from.view()->column(i);
    }
    // Bands are compared along with the columns, each with the one at the same place in the other
    // grid.
    if (banded) {
        for (int b = 0; b < 3; ++b) {
            to_ << qobject_cast<GridBandedTableView *>(to.view())->getBand(b);
            from_ << qobject_cast<GridBandedTableView *>(from.view())->getBand(b);
        }
    }
    for (int i = 0; i < to_.size(); ++i) {
        QCOMPARE(to_.at(i)->visualIndex(), from_.at(i)->visualIndex());
        QCOMPARE(to_.at(i)->isVisible(), from_.at(i)->isVisible());
        GridColumnHeaderItem *a = header->findItem(to_.at(i));
        GridColumnHeaderItem *b = source->findItem(from_.at(i));
        QVERIFY(a && b);
        QCOMPARE(a->geometry(), b->geometry());
        QCOMPARE(a->width(), b->width());
    }
    QCOMPARE(panel->rect(), panelOf(from)->rect());
    QImage a(to.grid.size(), QImage::Format_ARGB32), b(from.grid.size(), QImage::Format_ARGB32);
    to.grid.render(&a);
    from.grid.render(&b);
    // The footer summary's strip ends where the footer begins; it is as tall as a row and 8 more.
    GridViewPrimitiveBase *loaded = to.view()->layout();
    const int footer = loaded->rect().top() + loaded->footerTop() - loaded->layoutMetrics().rowSize.height() - 8;
    QVERIFY(footer > 0 && footer < a.height());
    // The part above the footer summary is compared first. If this holds and the comparison of the
    // whole images fails, the difference lies in the footer.
    QCOMPARE(a.copy(0, 0, a.width(), footer), b.copy(0, 0, b.width(), footer));
    QCOMPARE(a, b);
}

namespace {
// What happens to the grid between two layout passes; each value but the first is one case of the
// switch in headerKeptAcrossPasses().
enum HeaderInput {
    NoInput,
    SameLayoutLoaded,
    WidthValue,
    BandWidthValue,
    ColumnWidth,
    RowSpan,
    RowIndex,
    FixedPosition,
    Zoom,
    ColumnsHeaderHidden,
    Room,
    VisualIndex,
    Hidden
};
} // namespace

// For each change, whether the header must be laid out again and whether anything then stands
// elsewhere. The two differ: more room lays the header out but leaves columns of fixed width where
// they are.
void tst_GridLayoutFile::headerKeptAcrossPasses_data()
{
    QTest::addColumn<bool>("banded");
    QTest::addColumn<bool>("autoWidth");
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("laidOut");
    QTest::addColumn<bool>("moved");
    for (const bool banded : {false, true}) {
        const char *view = banded ? "banded" : "table";
        QTest::addRow("%s, nothing", view) << banded << false << int(NoInput) << false << false;
        QTest::addRow("%s, the same layout loaded", view) << banded << false << int(SameLayoutLoaded) << false << false;
        QTest::addRow("%s, a width value", view) << banded << false << int(WidthValue) << true << true;
        QTest::addRow("%s, a column's width", view) << banded << false << int(ColumnWidth) << true << true;
        QTest::addRow("%s, zoom", view) << banded << false << int(Zoom) << true << true;
        QTest::addRow("%s, no column headers", view) << banded << false << int(ColumnsHeaderHidden) << true << true;
        // Nothing here is spread over the room: the same places in another one.
        QTest::addRow("%s, room", view) << banded << false << int(Room) << true << false;
        QTest::addRow("%s, a column moved", view) << banded << false << int(VisualIndex) << true << true;
        QTest::addRow("%s, a column hidden", view) << banded << false << int(Hidden) << true << true;
        // A header that shares its room out is laid out on every pass.
        QTest::addRow("%s, auto width, nothing", view) << banded << true << int(NoInput) << true << false;
        QTest::addRow("%s, auto width, room", view) << banded << true << int(Room) << true << true;
    }
    QTest::newRow("table, a fixed column") << false << false << int(FixedPosition) << true << true;
    QTest::newRow("banded, a band's width value") << true << false << int(BandWidthValue) << true << true;
    QTest::newRow("banded, a row span") << true << false << int(RowSpan) << true << true;
    QTest::newRow("banded, a row index") << true << false << int(RowIndex) << true << true;
}

// A layout pass keeps the header's last layout when nothing it reads has changed since; a change of
// any of its inputs between two passes lays it out again, as a layout from scratch would.
void tst_GridLayoutFile::headerKeptAcrossPasses()
{
    QFETCH(bool, banded);
    QFETCH(bool, autoWidth);
    QFETCH(int, input);
    QFETCH(bool, laidOut);
    QFETCH(bool, moved);
    Sheet s(3, banded ? Grid::BandedTableView : Grid::TableView);
    s.grid.resize(500, 300);
    s.view()->options()->setZoomIndicatorActive(false);
    // A header that fits its columns to the room depends on the width of the view, so it may not
    // be kept from one pass to the next even when nothing changed.
    qobject_cast<GridTableView *>(s.view())->tableOptions()->setColumnAutoWidth(autoWidth);
    auto *bandedView = qobject_cast<GridBandedTableView *>(s.view());
    GridColumnHeaderLayout *header = s.view()->layout()->columnHeaderLayout();
    if (bandedView)
        header->findItem(bandedView->getBand(0))->setWidthValue(300);
    // One pass and one paint before the numbers are taken, so that what a first layout changes is
    // not put down to the input.
    s.view()->requestUpdateLayout(false);
    s.grid.grab();
    const QByteArray saved = s.save();
    // Asked for again after the save, so that saving itself cannot be what causes a new layout
    // later.
    s.view()->requestUpdateLayout(false);

    QList<GridColumnBase *> items;
    for (int i = 0; i < 3; ++i)
        items << s.view()->column(i);
    if (bandedView)
        items << bandedView->getBand(0);
    // The places of all columns and the band, with the total size of the header added as a last
    // rectangle, so a change of the size alone also counts as a move.
    const auto geometry = [&] {
        QList<QRect> rects;
        for (GridColumnBase *item : std::as_const(items))
            rects << header->findItem(item)->geometry();
        rects << QRect(QPoint(), header->totalSize());
        return rects;
    };
    const QList<QRect> before = geometry();
    const int generation = header->layoutGeneration();
    switch (input) {
    case SameLayoutLoaded:
        // Loading what the grid already has must leave the header valid, so the generation stays
        // as it was.
        QVERIFY(s.load(saved));
        break;
    case WidthValue:
        s.item(1)->setWidthValue(90);
        break;
    case BandWidthValue:
        header->findItem(bandedView->getBand(0))->setWidthValue(360);
        break;
    case ColumnWidth:
        s.column(0)->setWidth(140);
        break;
    case RowSpan:
        // As the header's sizing edge does it.
        s.item(2)->setRowSpan(2);
        break;
    case RowIndex:
        s.item(2)->setRowIndex(1);
        break;
    case FixedPosition:
        s.column(2)->setFixedPosition(ItemPositionStart);
        break;
    case Zoom:
        s.view()->options()->setZoomFactor(1.5);
        break;
    case ColumnsHeaderHidden:
        qobject_cast<GridTableView *>(s.view())->tableOptions()->setColumnsHeader(false);
        break;
    case Room:
        s.grid.resize(700, 300);
        break;
    case VisualIndex:
        s.column(2)->setVisualIndex(0);
        break;
    case Hidden:
        s.column(1)->setVisible(false);
        break;
    default:
        break;
    }
    // The pass a paint or a load of the application's brings.
    s.view()->requestUpdateLayout(false);
    s.grid.grab();
    // The generation is compared for being different, not for a number: this is about whether the
    // header was laid out, not how often.
    QCOMPARE(header->layoutGeneration() != generation, laidOut);
    const QList<QRect> kept = geometry();
    QCOMPARE(kept != before, moved);
    // What the same inputs give when laid out afresh.
    header->layoutItems(header->availableSize());
    // Laying out by force must change nothing. This catches a header that was kept although one of
    // its inputs had changed.
    QCOMPARE(kept, geometry());
}

// Seven kinds of view, each with both forms of the document. The numbers choose the grid in the
// test, where 0 to 3 are also places in its array of view types.
void tst_GridLayoutFile::focusKeptInSight_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("fastInfoset");
    const QList<QPair<const char *, int>> views = {{"table", 0}, {"banded", 1}, {"vertical table", 2},
            {"vertical banded", 3}, {"tree", 4}, {"banded tree", 5}, {"card", 6}};
    for (const auto &view : views) {
        QTest::addRow("%s", view.first) << view.second << false;
        QTest::addRow("%s, fast infoset", view.first) << view.second << true;
    }
}

// A layout that hides the focused column moves the focus to a column out of sight and scrolls
// to it; the focused row, the scroll position the rows were at and the rows' cells all come out
// as a whole pass more would place them.
void tst_GridLayoutFile::focusKeptInSight()
{
    QFETCH(int, view);
    QFETCH(bool, fastInfoset);
    // Twenty-four columns and sixty rows are more than a grid of 360 by 260 can show, so both
    // directions have to scroll.
    const int Columns = 24;
    QStandardItemModel model(60, Columns);
    QStringList names;
    for (int c = 0; c < Columns; ++c)
        names << QStringLiteral("F%1").arg(c);
    model.setHorizontalHeaderLabels(names);
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < Columns; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1 c%2").arg(r).arg(c));
    }
    // Makes a grid of the kind the row asks for over the shared model. Banded views get a second
    // band, needed further down to put the focus column behind the others.
    const auto make = [&]() -> GridBase * {
        GridBase *grid = nullptr;
        if (view == 4 || view == 5) {
            auto *tree = new TreeGrid;
            tree->setViewType(view == 4 ? TreeGrid::TreeView : TreeGrid::BandedTreeView);
            grid = tree;
        } else if (view == 6) {
            auto *cards = new CardGrid;
            cards->setViewType(CardGrid::CardView);
            grid = cards;
        } else {
            auto *table = new Grid;
            const Grid::GridViewType types[] = {Grid::TableView, Grid::BandedTableView, Grid::TableViewVertical,
                    Grid::BandedTableViewVertical};
            table->setViewType(types[view]);
            grid = table;
        }
        grid->resize(360, 260);
        grid->rootView()->setModel(&model);
        if (auto *banded = qobject_cast<GridBandedTableView *>(grid->rootView()))
            banded->addBand(QStringLiteral("Second"));
        return grid;
    };
    std::unique_ptr<GridBase> from(make());
    GridViewBase *source = from->rootView();
    source->beginUpdate();
    source->column(0)->setVisible(false);
    // The column the focus goes to stands last: a banded view keeps it in a band of its own.
    if (auto *banded = qobject_cast<GridBandedTableView *>(source)) {
        // Columns 2 to 23 go into the second band, and that band goes to the front. Column 1 stays
        // alone in the first band and so stands behind all of them, which a move inside one band
        // could not do.
        for (int c = 2; c < Columns; ++c)
            qobject_cast<GridBandedTableColumn *>(banded->column(c))->setBandIndex(1);
        banded->getBand(1)->setVisualIndex(0);
    } else {
        source->column(1)->setVisualIndex(Columns - 1);
    }
    source->endUpdate();
    const QByteArray bytes = layoutOf(from.get(), fastInfoset);
    QVERIFY(!bytes.isEmpty());

    std::unique_ptr<GridBase> to(make());
    GridViewBase *v = to->rootView();
    // The image is filled with magenta first, so that a spot the grid does not paint is the same
    // in every image and stands out in a saved one.
    const auto render = [&] {
        QImage image(to->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        to->render(&image);
        return image;
    };
    render();
    // The focus is put on row 30 and on column 0, which is the column the loaded layout hides. Row
    // 30 lies out of sight, so the rows scroll.
    QVERIFY(v->setCellFocus(30, 0, Qt::NoModifier, 0));
    QCoreApplication::processEvents();
    // In a view with orientation 2 the rows run across, so the two scroll bars change their parts.
    QScrollBar *rowsBar = v->layout()->orientation() == 2 ? to->horizontalScrollBar() : to->verticalScrollBar();
    QScrollBar *columnsBar = v->layout()->orientation() == 2 ? to->verticalScrollBar() : to->horizontalScrollBar();
    const int rowsScroll = rowsBar->value();
    // Both are conditions for the test to mean something: the rows have to be scrolled and the
    // columns not, or the checks after the load could hold by chance.
    QVERIFY(rowsScroll > 0);
    QCOMPARE(columnsBar->value(), 0);

    QVERIFY(loadLayout(to.get(), bytes, fastInfoset));
    QCOMPARE(v->focusedRowIndex(), 30);
    // The focused row does not change, so the rows must not scroll, although the load lays them
    // out anew.
    QCOMPARE(rowsBar->value(), rowsScroll);
    const int focused = v->focusedColumnIndex();
    // Column 0 is hidden now, so the focus has to be on another column, and on one that is shown.
    QVERIFY(focused >= 1);
    QVERIFY(v->column(focused)->isVisible());
    if (auto *table = qobject_cast<GridTableView *>(v)) {
        // The focus went to a column the load put beyond the view's end.
        QVERIFY(columnsBar->value() > 0);
        // A banded view's focused column fills the room its band had, wider than the view: it
        // never lies wholly inside.
        if (view != 1 && view != 5)
            QVERIFY(table->isColumnOnScreen(v->column(focused)));
    }
    // Painted directly after the load, then once more after pending events and again after a full
    // pass. Work the load had put off, or left undone, would make one of the later images differ.
    const QImage loaded = render();
    QCoreApplication::processEvents();
    QVERIFY(loaded == render());
    v->layout()->updateLayout();
    v->layout()->layoutRows(true);
    QVERIFY(loaded == render());
    QCOMPARE(v->focusedRowIndex(), 30);
}

// The two kinds of view, each with three ways in which the header can depend on the width it is
// given.
void tst_GridLayoutFile::roomLeftByTheLoadsScrollBar_data()
{
    QTest::addColumn<bool>("banded");
    QTest::addColumn<int>("columns");
    // 0 plain columns, 1 a column (a band) held at the header's end, 2 columns fitted to the width.
    for (const bool banded : {false, true}) {
        const char *kind = banded ? "banded" : "table";
        QTest::addRow("%s", kind) << banded << 0;
        QTest::addRow("%s, end column", kind) << banded << 1;
        QTest::addRow("%s, auto width", kind) << banded << 2;
    }
}

// The grouping a layout brings adds group rows past the area's end: the bar that brings narrows
// the header's room, and the header is as a whole pass in that room places it.
void tst_GridLayoutFile::roomLeftByTheLoadsScrollBar()
{
    QFETCH(bool, banded);
    QFETCH(int, columns);
    QStandardItemModel model(8, 4);
    model.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (int r = 0; r < model.rowCount(); ++r) {
        // Column 1 repeats after four rows, so grouping by it makes four groups of two rows each,
        // while the other columns are different in every row.
        for (int c = 0; c < 4; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1 c%2").arg(c == 1 ? r % 4 : r).arg(c));
    }
    const auto make = [&] {
        auto *grid = new Grid;
        grid->setViewType(banded ? Grid::BandedTableView : Grid::TableView);
        grid->resize(360, 260);
        GridViewBase *v = grid->rootView();
        v->setModel(&model);
        auto *table = qobject_cast<GridTableView *>(v);
        if (columns == 2)
            table->tableOptions()->setColumnAutoWidth(true);
        // The column held at the end is placed from the right edge, so it moves when the scroll
        // bar narrows the view. In a banded view the band is held there, not the column.
        if (columns == 1) {
            GridColumnBase *end = v->column(0);
            if (auto *b = qobject_cast<GridBandedTableView *>(v)) {
                end = b->addBand(QStringLiteral("End"));
                qobject_cast<GridBandedTableColumn *>(v->column(0))->setBandIndex(1);
            }
            table->setColumnFixedPosition(end, ItemPositionEnd);
        }
        // Its size is taken at the first paint.
        QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
        grid->render(&image);
        return grid;
    };
    std::unique_ptr<Grid> to(make());
    QScrollBar *bar = to->verticalScrollBar();
    // The eight rows fit without a bar. The bar must come with the load, since the test is about
    // the room it takes.
    QCOMPARE(bar->maximum(), 0);

    std::unique_ptr<Grid> from(make());
    GridModelController *controller = from->rootView()->modelController();
    controller->setGroupOrder(qobject_cast<GridColumn *>(from->rootView()->column(1))->dataBinding(), 0, SortAscending);
    // Expanded groups show their rows below the group row: four group rows and eight records no
    // longer fit, so saving this state makes the load bring the bar.
    controller->expandAllGroup();
    const QByteArray bytes = layoutOf(from.get(), false);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(loadLayout(to.get(), bytes, false));
    GridViewBase *v = to->rootView();
    QVERIFY(bar->maximum() > 0);
    const auto render = [&] {
        QImage image(to->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        to->render(&image);
        return image;
    };
    const QImage loaded = render();
    GridColumnHeaderLayout *header = v->layout()->columnHeaderLayout();
    // The places after the load, kept for comparison before a whole pass is asked for. If the
    // header had been placed for the width without the bar, the pass would move it.
    QList<QRect> places;
    for (int c = 0; c < 4; ++c)
        places << header->findItem(v->column(c))->geometry();
    v->layout()->updateLayout();
    for (int c = 0; c < 4; ++c)
        QCOMPARE(header->findItem(v->column(c))->geometry(), places.at(c));
    QVERIFY(loaded == render());
}

// Which scroll bars the saved grid and the loading grid have. The seven changes cover gaining,
// losing and exchanging them.
void tst_GridLayoutFile::scrollBarsALoadBringsOrTakes_data()
{
    QTest::addColumn<bool>("banded");
    QTest::addColumn<bool>("fastInfoset");
    // What the saved grid has and what the loading grid had: wide columns (3 of 300 px in a grid
    // 360 px wide) need the horizontal bar, grouped rows (8 rows and 4 group rows) the vertical one.
    QTest::addColumn<bool>("fromWide");
    QTest::addColumn<bool>("fromGrouped");
    QTest::addColumn<bool>("toWide");
    QTest::addColumn<bool>("toGrouped");
    for (const bool banded : {false, true}) {
        const char *kind = banded ? "banded" : "table";
        // The form of the document goes along with the kind of view and is reversed for some rows.
        // Both forms are used with both kinds of view, without doubling the number of rows.
        const bool fi = banded;
        QTest::addRow("%s, gains horizontal", kind) << banded << fi << true << false << false << false;
        QTest::addRow("%s, loses horizontal", kind) << banded << fi << false << false << true << false;
        QTest::addRow("%s, gains vertical", kind) << banded << !fi << false << true << false << false;
        QTest::addRow("%s, loses vertical", kind) << banded << !fi << false << false << false << true;
        QTest::addRow("%s, gains both", kind) << banded << fi << true << true << false << false;
        QTest::addRow("%s, loses both", kind) << banded << !fi << false << false << true << true;
        QTest::addRow("%s, trades one for the other", kind) << banded << fi << true << false << false << true;
    }
}

// A load whose widths or grouping bring or take away scroll bars leaves the grid as a whole pass
// more at the final viewport places it: header, scroll ranges, the viewport's room and the cells.
void tst_GridLayoutFile::scrollBarsALoadBringsOrTakes()
{
    QFETCH(bool, banded);
    QFETCH(bool, fastInfoset);
    QFETCH(bool, fromWide);
    QFETCH(bool, fromGrouped);
    QFETCH(bool, toWide);
    QFETCH(bool, toGrouped);
    QStandardItemModel model(8, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("r%1 c%2").arg(c == 1 ? r % 4 : r).arg(c));
    }
    const auto make = [&](bool wide, bool grouped) {
        auto *grid = new Grid;
        grid->setViewType(banded ? Grid::BandedTableView : Grid::TableView);
        grid->resize(360, 260);
        GridViewBase *v = grid->rootView();
        v->setModel(&model);
        // Three columns of 300 make 900 in a view of 360 and need a bar; three of 60 make 180 and
        // do not. The band gets the sum of its columns.
        for (int c = 0; c < 3; ++c)
            v->column(c)->setWidth(wide ? 300 : 60);
        if (auto *b = qobject_cast<GridBandedTableView *>(v))
            b->getBand(0)->setWidth(wide ? 900 : 180);
        QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
        grid->render(&image);
        // The grouping is set after a first paint and painted again, so the grid has been through
        // the change of its vertical bar before it is saved or loaded.
        if (grouped) {
            qobject_cast<GridColumn *>(v->column(1))->setGroupIndex(0);
            v->modelController()->expandAllGroup();
            grid->render(&image);
        }
        return grid;
    };
    // A bar counts as present when it has something to scroll, which is when its maximum is above
    // 0.
    const auto bars = [](Grid *grid) {
        return QPair<bool, bool>(grid->horizontalScrollBar()->maximum() > 0, grid->verticalScrollBar()->maximum() > 0);
    };
    std::unique_ptr<Grid> from(make(fromWide, fromGrouped));
    std::unique_ptr<Grid> to(make(toWide, toGrouped));
    // The setup is checked before the load, so that styles with other row heights fail here and
    // not in the comparisons further down.
    QCOMPARE(bars(from.get()), qMakePair(fromWide, fromGrouped));
    QCOMPARE(bars(to.get()), qMakePair(toWide, toGrouped));
    const QByteArray bytes = layoutOf(from.get(), fastInfoset);
    QVERIFY(!bytes.isEmpty());
    QVERIFY(loadLayout(to.get(), bytes, fastInfoset));
    QCOMPARE(bars(to.get()), qMakePair(fromWide, fromGrouped));

    GridViewBase *v = to->rootView();
    // All that a layout pass decides, taken at one moment: the column places, the numbers of both
    // scroll bars, the root's rectangle, the size of the viewport and the painted image.
    struct State
    {
        QList<QRect> header;
        QList<int> ranges;
        QRect root;
        QSize viewport;
        QImage image;
    };
    const auto state = [&] {
        State s;
        GridColumnHeaderLayout *layout = v->layout()->columnHeaderLayout();
        for (int c = 0; c < 3; ++c)
            s.header << layout->findItem(v->column(c))->geometry();
        for (QScrollBar *bar : {to->horizontalScrollBar(), to->verticalScrollBar()})
            s.ranges << bar->minimum() << bar->maximum() << bar->pageStep() << bar->value();
        s.root = v->layout()->rect();
        s.viewport = to->viewport()->size();
        s.image = QImage(to->size(), QImage::Format_ARGB32_Premultiplied);
        s.image.fill(Qt::magenta);
        to->render(&s.image);
        return s;
    };
    const State loaded = state();
    // The root fills the viewport the bars left.
    QCOMPARE(loaded.root.size(), loaded.viewport);
    // A complete pass at the size the viewport has now. If the load had left something placed for
    // a size in between, this would change it.
    v->layout()->updateLayout();
    v->layout()->layoutRows(true);
    const State again = state();
    // The parts are compared one by one, so that a failure says which of them was off before the
    // images are looked at.
    QCOMPARE(again.header, loaded.header);
    QCOMPARE(again.ranges, loaded.ranges);
    QCOMPARE(again.root, loaded.root);
    QCOMPARE(again.viewport, loaded.viewport);
    QVERIFY(again.image == loaded.image);
    // And as the grid the layout came from, laid out for the same room. A file names only the
    // grouped columns, so a grouping the loading grid had stays (its groups collapsed).
    if (toGrouped)
        return;
    QImage source(from->size(), QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::magenta);
    from->render(&source);
    QVERIFY(source == loaded.image);
}

using FooterSettings = QList<QPair<int, QByteArray>>;

// Documents with footer settings that repeat a column or have a type without meaning, and what the
// summary must hold afterwards.
void tst_GridLayoutFile::footerSettingsOfALoad_data()
{
    // The footer settings of the document (type, column), and what the loaded summary holds, in
    // order: column, type and value. The cells are the texts "r%2" then the column number.
    QTest::addColumn<FooterSettings>("settings");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QStringList>("expected");
    // The expected texts show the types as numbers: Sum is 1, Count is 8 and Avg is 16. An average
    // of Name is 20 divided by the four rows, which gives 5.
    const int sum = GridSummary::Sum, count = GridSummary::Count, avg = GridSummary::Avg;
    QTest::newRow("one each") << FooterSettings {{sum, "Qty"}, {count, "City"}} << false
                              << QStringList {QStringLiteral("Qty 1 28"), QStringLiteral("City 8 4")};
    // Qty is named twice. The later setting replaces the type but stays in the first place, so Qty
    // comes before City although its final setting was read last.
    QTest::newRow("a repeat takes the first place") << FooterSettings {{count, "Qty"}, {sum, "City"},
            {sum, "Qty"}} << false << QStringList {QStringLiteral("Qty 1 28"), QStringLiteral("City 1 24")};
    QTest::newRow("the last of three repeats") << FooterSettings {{sum, "Name"}, {count, "City"}, {count, "Name"},
            {avg, "Name"}} << false << QStringList {QStringLiteral("Name 16 5"), QStringLiteral("City 8 4")};
    QTest::newRow("an unknown type sets nothing") << FooterSettings {{sum, "Qty"}, {3, "Qty"}, {3, "City"}} << false
                                                  << QStringList {QStringLiteral("Qty 1 28")};
    QTest::newRow("a live grid's settings go")
            << FooterSettings {{sum, "City"}, {count, "City"}} << true << QStringList {QStringLiteral("City 8 4")};
}

void tst_GridLayoutFile::footerSettingsOfALoad()
{
    // The list type has a name of its own because QFETCH is a macro: the comma between the pair's
    // types would be taken for one between macro arguments.
    QFETCH(FooterSettings, settings);
    QFETCH(bool, live);
    QFETCH(QStringList, expected);
    QByteArray footer = "<Vorlin:Summary>";
    for (const auto &[type, name] : settings)
        footer += "<Vorlin:FooterSetting type=\"" + QByteArray::number(type) + "\" columnName=\"" + name + "\"/>";
    footer += "</Vorlin:Summary>";
    const QByteArray doc = defaultDocument(columnElement("City", "width=\"140\""), defaultOptions + footer);
    // Both forms run within one row, each on a sheet of its own, so that the second does not start
    // with the settings of the first.
    for (const bool fastInfoset : {false, true}) {
        Sheet s;
        GridSummary *summary = s.view()->modelController()->summary();
        if (live) {
            summary->setFooterSetting(s.column(0)->dataBinding(), Qt::DisplayRole, GridSummary::Sum);
            summary->setFooterSetting(s.column(2)->dataBinding(), Qt::DisplayRole, GridSummary::Avg);
            // Reading the value makes sure the summary has been worked out before the load, so
            // that a live one is replaced and not only its settings.
            QCOMPARE(summary->getFooterSummaryValue(s.column(0)->dataBinding()).value.toDouble(), 20.0);
        }
        QVERIFY(fastInfoset ? s.loadFastInfoset(fastInfosetOf(doc)) : s.load(doc));
        QStringList got;
        for (int i = 0; i < summary->footerSettingsCount(); ++i) {
            const GridSummary::FooterSetting *setting = summary->footerSetting(i);
            GridModelDataBinding *binding = setting->dataBinding.data();
            const GridSummary::SummaryValue &value = summary->getFooterSummaryValue(binding);
            // For an average the value object has to go through GridSummary::average(); for the
            // other types its value is the result.
            got << QStringLiteral("%1 %2 %3")
                            .arg(binding->columnName())
                            .arg(int(setting->type))
                            .arg(setting->type == GridSummary::Avg ? GridSummary::average(value).toDouble()
                                                                   : value.value.toDouble());
        }
        QCOMPARE(got, expected);
    }
}

// Takes one of three footer sums away, changes cells of the other two columns and has the summary
// worked out again.
void tst_GridLayoutFile::keptSumsFollowTheirColumns()
{
    // The summary keeps the cells it read by column; after a setting goes, the others still find
    // their own cells when the model changes some.
    const QByteArray doc = defaultDocument(columnElement("City", "width=\"140\""),
            defaultOptions
                    + "<Vorlin:Summary><Vorlin:FooterSetting type=\"1\" columnName=\"Name\"/>"
                      "<Vorlin:FooterSetting type=\"1\" columnName=\"City\"/>"
                      "<Vorlin:FooterSetting type=\"1\" columnName=\"Qty\"/></Vorlin:Summary>");
    Sheet s;
    QVERIFY(s.load(doc));
    GridSummary *summary = s.view()->modelController()->summary();
    const auto sumOf
            = [&](int c) { return summary->getFooterSummaryValue(s.column(c)->dataBinding()).value.toDouble(); };
    QCOMPARE(sumOf(0), 20.0);
    QCOMPARE(sumOf(1), 24.0);
    QCOMPARE(sumOf(2), 28.0);
    // The type None removes a setting. It is the first of the three, so the two behind it move up,
    // which is where a mix-up of columns would begin.
    summary->setFooterSetting(s.column(0)->dataBinding(), Qt::DisplayRole, GridSummary::None);
    QCOMPARE(summary->footerSettingsCount(), 2);
    // Row 0 of Qty goes from 2 to 5 and row 3 of City from 11 to 40. The sums become 28 - 2 + 5 =
    // 31 and 24 - 11 + 40 = 53.
    s.model.setData(s.model.index(0, 2), QStringLiteral("5"));
    s.model.setData(s.model.index(3, 1), QStringLiteral("40"));
    // Marking the summary as changed inside an update has it calculated again when the update
    // ends.
    s.view()->beginUpdate();
    summary->markChanged();
    s.view()->endUpdate();
    QCOMPARE(sumOf(1), 53.0);
    QCOMPARE(sumOf(2), 31.0);
}

// How the document differs from the grid that loads it, or, for the names ending in Since and the
// edited condition, what was done to the grid between its last refresh and the load.
enum LiveChange {
    NothingDiffers,
    FilterDiffers,
    SortDiffers,
    GroupsDiffer,
    SummaryDiffers,
    ConditionEditedInPlace,
    CellEditedSince,
    ColumnInsertedSince,
    SortCancelledSince
};

// The last value says whether the load may keep the filtered records, which shows as no read at
// all of the Kind column. Other sorting, grouping or summaries do not depend on what the filter
// decided, so those rows expect it to be kept.
void tst_GridLayoutFile::equalFilterKeepsTheRecords_data()
{
    // A painted grid with Kind != k1, Qty descending, grouped by City, summing Qty, loads a
    // layout. Whether the filter is kept (its column not read again), and what happened to the
    // grid before the load.
    QTest::addColumn<bool>("fastInfoset");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("kept");
    const struct
    {
        const char *name;
        LiveChange change;
        bool kept;
    } rows[] = {{"nothing differs", NothingDiffers, true}, {"another filter value", FilterDiffers, false},
            {"another sort order", SortDiffers, true}, {"one more group", GroupsDiffer, true},
            {"another footer summary", SummaryDiffers, true},
            // The grid's own condition edited without a refresh: its records no longer answer to it.
            {"condition edited in place", ConditionEditedInPlace, false},
            // A Kind cell made k1: the records were changed since they were built.
            {"cell edited since", CellEditedSince, false},
            // A model column put first: the conditions' column numbers name other cells now.
            {"column inserted since", ColumnInsertedSince, false},
            // Qty made ascending while a handler cancelled the sort: the records are out of the
            // rules' order, which a rebuild would put them in.
            {"sort cancelled since", SortCancelledSince, true}};
    for (const bool fastInfoset : {false, true}) {
        for (const auto &row : rows)
            QTest::addRow("%s, %s", fastInfoset ? "fi" : "xml", row.name) << fastInfoset << int(row.change) << row.kept;
    }
}

// Loads one document into two grids with the same past, one of which may keep its records while
// the other has to build them again, and demands that nothing but the number of model reads tells
// them apart.
void tst_GridLayoutFile::equalFilterKeepsTheRecords()
{
    QFETCH(bool, fastInfoset);
    QFETCH(int, change);
    QFETCH(bool, kept);
    // The document's grid.
    LiveSheet source;
    // For the condition edited in place the document asks for k2 as well. It then equals the
    // condition the grid has now, but the records were still chosen with k1, so comparing
    // conditions alone would not do.
    source.arrange(
            change == FilterDiffers || change == ConditionEditedInPlace ? QStringLiteral("k2") : QStringLiteral("k1"),
            change == SortDiffers || change == SortCancelledSince ? SortAscending : SortDescending,
            change == GroupsDiffer, change == SummaryDiffers);
    const QByteArray doc = layoutOf(&source.grid, fastInfoset);
    QVERIFY(!doc.isEmpty());

    // Two grids with one history: the first may keep its records, the second builds them again,
    // because the model told of a change to its records since (of a role nothing shows).
    LiveSheet kept1, full;
    for (LiveSheet *s : {&kept1, &full}) {
        s->arrange(QStringLiteral("k1"), SortDescending, false, false);
        // Each grid first loads its own layout, so its records come from a load and not only from
        // calls, as they would in an application that restores a layout.
        QVERIFY(loadLayout(&s->grid, layoutOf(&s->grid, fastInfoset), fastInfoset));
        s->grid.grab();
        if (change == ConditionEditedInPlace) {
            auto *value
                    = static_cast<GridFilterValueCondition *>(s->controller()->filter()->condition()->getCondition(0));
            // The value is exchanged in the condition object itself, and the filter is not told.
            // The cast holds because arrange() adds a value condition as the group's only one.
            value->clearValues();
            value->addValue(QStringLiteral("k2"));
        } else if (change == CellEditedSince) {
            // Row 0 was k0 and was shown; as k1 it must go.
            s->model.setData(s->model.index(0, 3), QStringLiteral("k1"));
        } else if (change == ColumnInsertedSince) {
            // After this Kind is model column 4 and column 3 holds Qty. The model still counts
            // column 3, the number the condition was given.
            s->model.insertColumn(0);
        } else if (change == SortCancelledSince) {
            // The handler sets the cancel flag by reference, so the new rule is stored but the
            // records are not put in its order. It is disconnected at once, so that the sorting of
            // the load goes through.
            const QMetaObject::Connection cancel = QObject::connect(
                    s->controller(), &GridModelController::aboutToBeSorted, s->controller(), [](bool &c) { c = true; });
            s->controller()->setSortOrder(s->binding(2), -1, SortAscending);
            QObject::disconnect(cancel);
        }
        s->grid.grab();
    }
    // A change in a role that nothing shows: the content stays equal, but the model has reported a
    // change, so this grid cannot rely on its records any more.
    full.model.setData(full.model.index(0, 3), 1, Qt::UserRole + 7);
    SignalLog keptLog, fullLog;
    // The logs are connected only now, so that they hold the signals of the load and none of the
    // history.
    for (auto [s, log] : {std::pair(&kept1, &keptLog), std::pair(&full, &fullLog)}) {
        log->watch(s->view(), "view ");
        log->watch(s->controller(), "controller ");
        log->watch(s->controller()->filter(), "filter ");
        log->watch(s->controller()->summary(), "summary ");
        log->watchFocus(s->view());
    }

    const int keptBefore = kept1.model.reads;
    QVERIFY(loadLayout(&kept1.grid, doc, fastInfoset));
    // The reads are counted before state() and grab() are called, which read the model themselves.
    const int keptReads = kept1.model.reads - keptBefore;
    const int fullBefore = full.model.reads;
    QVERIFY(loadLayout(&full.grid, doc, fastInfoset));
    // Proves that the counter notices a filter run. Without this, no reads in the other grid would
    // mean nothing.
    QVERIFY(full.model.reads > fullBefore);

    // The names and the order of all signals must be the same: an application cannot tell from
    // them whether the records were kept.
    QCOMPARE(keptLog.entries, fullLog.entries);
    QCOMPARE(kept1.state(), full.state());
    QCOMPARE(kept1.grid.grab().toImage(), full.grid.grab().toImage());
    QCOMPARE(layoutOf(&kept1.grid, false), layoutOf(&full.grid, false));
    // And the records of a grid that never had a filter, given the same model and document.
    LiveSheet fresh;
    // The new grid gets the model change before its first load, so it sees the same data without
    // having any history.
    if (change == CellEditedSince)
        fresh.model.setData(fresh.model.index(0, 3), QStringLiteral("k1"));
    else if (change == ColumnInsertedSince)
        fresh.model.insertColumn(0);
    QVERIFY(loadLayout(&fresh.grid, doc, fastInfoset));
    QCOMPARE(kept1.records(), fresh.records());
    QCOMPARE(keptReads == 0, kept);
}

// The same idea for the summary. The 2 in GroupsDiffer2 keeps the name apart from the one in
// LiveChange, since the names of plain enums share one scope.
enum SummaryChange {
    SummaryInputsEqual,
    FooterSettingDiffers,
    GroupSettingDiffers,
    RecordsDiffer,
    GroupsDiffer2,
    SummedCellEditedSince,
    RowRemovedSince,
    CancelledThenLoadedAgain
};

// The rows name what stands between the summary a grid holds and the one the document asks for; in
// each of them the values must come out as if they were calculated anew.
void tst_GridLayoutFile::reusedSummaryEqualsComputed_data()
{
    // A painted grid summing Qty in its footer and per City group loads a layout; what differs
    // between the summary it holds and the one the layout asks for.
    QTest::addColumn<bool>("fastInfoset");
    QTest::addColumn<int>("change");
    const struct
    {
        const char *name;
        SummaryChange change;
    } rows[] = {{"nothing differs", SummaryInputsEqual}, {"a count of City in the footer", FooterSettingDiffers},
            {"a count per group", GroupSettingDiffers}, {"other records, as many per group", RecordsDiffer},
            {"one more group", GroupsDiffer2}, {"a summed cell edited since", SummedCellEditedSince},
            {"a row removed since", RowRemovedSince},
            // Cancelled in aboutToBeSummaryCalculated, then the same layout loaded without the cancel.
            {"cancelled, then loaded again", CancelledThenLoadedAgain}};
    for (const bool fastInfoset : {false, true}) {
        for (const auto &row : rows)
            QTest::addRow("%s, %s", fastInfoset ? "fi" : "xml", row.name) << fastInfoset << int(row.change);
    }
}

// Loads a document into a grid that may reuse its summary and into one that cannot, and compares
// values, signals, reported progress and pictures. A third grid without any past confirms the
// values.
void tst_GridLayoutFile::reusedSummaryEqualsComputed()
{
    QFETCH(bool, fastInfoset);
    QFETCH(int, change);
    // Qty summed per City group too (or counted, for the document of that row).
    const auto groupSums = [](LiveSheet &s, GridSummary::SummaryType type) {
        s.view()->beginUpdate();
        s.controller()->summary()->setGroupSetting(s.binding(1), s.binding(2), Qt::DisplayRole, type);
        s.view()->endUpdate();
    };
    LiveSheet source;
    // k3 hides as many City c1 rows as k1 does, so only the records themselves tell the two apart.
    source.arrange(change == RecordsDiffer ? QStringLiteral("k3") : QStringLiteral("k1"), SortDescending,
            change == GroupsDiffer2, change == FooterSettingDiffers);
    // In one row the document counts per group instead of adding up, so only the group setting
    // differs and the footer's is the same.
    groupSums(source, change == GroupSettingDiffers ? GridSummary::Count : GridSummary::Sum);
    const QByteArray doc = layoutOf(&source.grid, fastInfoset);
    QVERIFY(!doc.isEmpty());

    // Two grids with one history, the first holding the summary of its own layout; the second
    // averages Qty just before each load, so the load's pass computes every value again.
    LiveSheet reused, computed;
    for (LiveSheet *s : {&reused, &computed}) {
        s->arrange(QStringLiteral("k1"), SortDescending, false, false);
        groupSums(*s, GridSummary::Sum);
        QVERIFY(loadLayout(&s->grid, layoutOf(&s->grid, fastInfoset), fastInfoset));
        s->grid.grab();
        // The most Qty stays the most: the records keep their order, only the cell differs.
        if (change == SummedCellEditedSince)
            s->model.setData(s->model.index(11, 2), 40);
        else if (change == RowRemovedSince)
            s->model.removeRow(2);
    }
    // Changes only the second grid. Its footer then holds an average that the document does not
    // ask for, which keeps the load from taking over values.
    const auto averaged = [&computed] {
        computed.view()->beginUpdate();
        computed.controller()->summary()->setFooterSetting(computed.binding(2), Qt::DisplayRole, GridSummary::Avg);
        computed.view()->endUpdate();
    };
    // Footer and group values, and the order of every signal with the progress reported.
    const auto state = [](const LiveSheet &s) {
        QStringList st = s.state();
        GridSummary *summary = s.controller()->summary();
        // The list is a copy that stays alive through the loop, so the address of each group given
        // to the summary is valid while it is used.
        const QList<GridModelGroup> groups = s.controller()->groups();
        for (const GridModelGroup &g : groups) {
            for (int c : {1, 2}) {
                const GridSummary::SummaryValue &v = summary->getGroupSummaryValue(&g, s.binding(c));
                st << QStringLiteral("group %1 column %2: %3 %4 %5")
                                .arg(g.index)
                                .arg(c)
                                .arg(int(v.type))
                                .arg(v.value.toString())
                                .arg(v.count);
            }
        }
        return st;
    };
    SignalLog reusedLog, computedLog;
    for (auto [s, log] : {std::pair(&reused, &reusedLog), std::pair(&computed, &computedLog)}) {
        log->watch(s->controller(), "controller ");
        log->watch(s->controller()->summary(), "summary ");
        QStringList *entries = &log->entries;
        // The progress values are logged in addition to the bare signal, so a load that reuses the
        // summary has to report the same steps as one that calculates it.
        QObject::connect(s->controller(), &GridModelController::summaryProgress, s->controller(),
                [entries](int value) { *entries << QStringLiteral("progress %1").arg(value); });
    }
    QList<QMetaObject::Connection> cancels;
    if (change == CancelledThenLoadedAgain) {
        for (LiveSheet *s : {&reused, &computed})
            cancels << QObject::connect(s->controller(), &GridModelController::aboutToBeSummaryCalculated,
                    s->controller(), [](bool &cancel) { cancel = true; });
    }
    // The cancelled case needs two rounds: in the first the calculation is refused, and in the
    // second the same document is loaded with the handlers gone. A summary left unfinished in the
    // first must not be taken for a finished one.
    for (int round = 0; round < (change == CancelledThenLoadedAgain ? 2 : 1); ++round) {
        if (round == 1) {
            for (const QMetaObject::Connection &c : std::as_const(cancels))
                QObject::disconnect(c);
        }
        // Must come before the logs are emptied, since it makes the second grid send signals that
        // the first does not.
        averaged();
        reusedLog.entries.clear();
        computedLog.entries.clear();
        QVERIFY(loadLayout(&reused.grid, doc, fastInfoset));
        QVERIFY(loadLayout(&computed.grid, doc, fastInfoset));
        QCOMPARE(reusedLog.entries, computedLog.entries);
        // Progress reaches 100 unless the calculation was cancelled, which is so only in the first
        // round of that case.
        QVERIFY(reusedLog.entries.contains(QStringLiteral("progress 100")) == (round == 0 ? cancels.isEmpty() : true));
        QCOMPARE(state(reused), state(computed));
        QCOMPARE(reused.grid.grab().toImage(), computed.grid.grab().toImage());
    }
    // And the values of a grid that never held a summary, given the same model and document.
    LiveSheet fresh;
    if (change == SummedCellEditedSince)
        fresh.model.setData(fresh.model.index(11, 2), 40);
    else if (change == RowRemovedSince)
        fresh.model.removeRow(2);
    QVERIFY(loadLayout(&fresh.grid, doc, fastInfoset));
    // Only footer and group values are compared with the fresh grid. Focus and open groups come
    // from the history of the other two and need not agree.
    QCOMPARE(state(reused).filter(QStringLiteral("footer")), state(fresh).filter(QStringLiteral("footer")));
    QCOMPARE(state(reused).filter(QStringLiteral("group")), state(fresh).filter(QStringLiteral("group")));
}
