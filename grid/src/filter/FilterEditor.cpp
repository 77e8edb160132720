/*
 * Shows a filter as an editable tree and turns the tree back into a condition. Group widgets hold
 * rows and further groups: loadCondition builds them recursively from a group condition,
 * condition() walks them the other way, and layoutTree places them by hand and records the
 * connecting lines. Changes that need a new layout are bracketed by the editor's beginUpdate and
 * endUpdate, so that the tree is laid out once at the end. The editor's modified flag drives the
 * dialog's OK and Apply buttons, and applyFilter gives the finished condition to the view's
 * filter. The colour helpers keep text, glyphs and lines readable on the theme's fill.
 */
#include "primitives/CloseGlyph.h"
#include "filter/FilterEditor.h"

#include <QtCore/QPointer>

#include <QtGui/QPainter>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <VorlinBase/DPIHelper.h>

#include "controller/GridModelDataBinding.h"
#include "filter/GridFilter.h"
#include "filter/GridFilterGroupCondition.h"
#include "filter/GridFilterUi_p.h"
#include "filter/GridFilterValueCondition.h"
#include "primitives/GridContrast_p.h"
#include "primitives/GridRowsViewLayout_p.h"
#include "views/GridBase.h"
#include "views/GridColumn.h"
#include "views/GridThemeManager.h"
#include "views/GridViewBase.h"
#include "views/GridViewOptions.h"

VORLIN_BEGIN_NAMESPACE

namespace {

// The colour as chosen, moved towards black or white until it reads on every colour of the editor's fill.
QColor readableOn(QColor ink, const QList<QColor> &fills)
{
    // The lowest contrast over all the fills decides. With an empty list the result stays 21, so
    // the ink passes unchanged.
    auto worst = [&](const QColor &c) {
        double m = 21.0;
        for (const QColor &f : fills)
            m = qMin(m, vln_gridContrast(c, f));
        return m;
    };
    double light = 0;
    for (const QColor &f : fills)
        light += vln_gridLuminance(f);
    // The average luminance picks one direction for all steps: fills of 0.9 and 0.1 average 0.5,
    // so the ink is darkened.
    const bool darken = fills.isEmpty() || light / fills.size() > 0.3;
    // Each step divides or multiplies the HSV value by 1.25: darkening takes 200 to 160 and then
    // 128. The loop stops at the first tone that reads, which keeps it as close to the chosen
    // colour as the steps allow.
    for (int i = 0; i < 12 && worst(ink) < 4.5; ++i)
        ink = darken ? ink.darker(125) : ink.lighter(125);
    // Needed after the steps as well: black has a value of 0, so lighter leaves it black, and only
    // this turns it white on a dark fill.
    if (worst(ink) < 4.5)
        ink = darken ? QColor(Qt::black) : QColor(Qt::white);
    return ink;
}

QList<QColor> editorFill(const FilterEditor *editor)
{
    QList<QColor> fills;
    // Without a view or its options there is just the palette's window colour. The list returned
    // from this function is never empty, which AddButton relies on when it takes the last entry.
    GridViewOptions *o = editor->view() ? editor->view()->options() : nullptr;
    if (!o)
        return {editor->palette().color(QPalette::Window)};
    // The background goes in first, and the picture case below reads it back as the colour
    // underneath.
    fills << o->backgroundColor();
    const QBrush b = o->groupsHeaderBrush();
    // The ink may lie over any part of a gradient, so each stop counts as a fill of its own.
    if (b.gradient()) {
        for (const auto &stop : b.gradient()->stops())
            fills << stop.second;
    } else if (b.style() == Qt::TexturePattern) {
        // A picture's own colour says nothing about it: what shows is its average over the background.
        // An opaque one hides the background altogether.
        const QColor picture = vln_gridBrushFill(b);
        const QColor under = fills.first();
        const float a = picture.alphaF();
        // Ordinary alpha blending by channel: a red of 1.0 at alpha 0.5 over a red of 0.0 is seen
        // as 0.5.
        const QColor seen = QColor::fromRgbF(picture.redF() * a + under.redF() * (1 - a),
                picture.greenF() * a + under.greenF() * (1 - a), picture.blueF() * a + under.blueF() * (1 - a));
        if (a > 0.99f)
            fills.clear();
        // Added last, so the last entry is the header's fill as it is seen, with the plain
        // background before it if the picture lets it through.
        fills << seen;
    } else if (b.style() != Qt::NoBrush && b.color().alpha() > 0) {
        fills << b.color();
    }
    return fills;
}

// The tree lines are the only mark of how conditions nest, so they must stand out from the fill by 3:1:
// a shade that does not is moved towards the text colour, which the fill is chosen to carry, no further
// than needed; black or white where even the text colour does not read.
QColor treeLineColour(const QColor &shade, const QColor &text, const QList<QColor> &fills)
{
    auto worst = [&](const QColor &c) {
        double m = 21.0;
        for (const QColor &f : fills)
            m = qMin(m, vln_gridContrast(c, f));
        return m;
    };
    constexpr double wanted = 3.0;
    if (worst(shade) >= wanted)
        return shade;
    if (worst(text) >= wanted) {
        // Moves in twentieths from the shade to the text colour and takes the first mix that
        // stands out. With a red of 0.8 in the shade and 0.0 in the text, step 5 gives t = 0.25
        // and a red of 0.6; step 20 is the text colour itself.
        for (int step = 1; step <= 20; ++step) {
            const float t = step / 20.0f;
            const QColor mixed = QColor::fromRgbF(shade.redF() + (text.redF() - shade.redF()) * t,
                    shade.greenF() + (text.greenF() - shade.greenF()) * t,
                    shade.blueF() + (text.blueF() - shade.blueF()) * t);
            if (worst(mixed) >= wanted)
                return mixed;
        }
        return text;
    }
    // Neither the shade nor the text colour stands out here, so the better of the two extremes
    // wins, and black on a tie.
    return worst(QColor(Qt::black)) >= worst(QColor(Qt::white)) ? QColor(Qt::black) : QColor(Qt::white);
}

// Links and link combos paint with their palette's button text.
void setInk(QWidget *w, const QColor &ink)
{
    // All colour groups get the ink, so the text keeps it when the window is inactive or the
    // widget disabled.
    QPalette p = w->palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        p.setColor(QPalette::ColorGroup(g), QPalette::ButtonText, ink);
    w->setPalette(p);
}

} // namespace

AddButton::AddButton(QWidget *parent) : QAbstractButton(parent) { }

RemoveButton::RemoveButton(QWidget *parent) : QAbstractButton(parent) { }

QSize RemoveButton::sizeHint() const
{
    return vln_DPIScaled(QSize(17, 17), this);
}

void RemoveButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The glyph takes the pen: red while it is about to remove the condition, at rest the text
    // colour, made to read on an editor whose fill a theme makes its accent.
    if (isDown() || underMouse()) {
        p.setPen(QColor(0xC21C14));
    } else {
        // The button sits inside rows and nested groups, so the editor is searched for up the
        // chain of parents. Without one the pen keeps the widget's own text colour.
        for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
            if (auto *editor = qobject_cast<const FilterEditor *>(w)) {
                p.setPen(readableOn(p.pen().color(), editorFill(editor)));
                break;
            }
        }
    }
    vln_drawCloseGlyph(&p, rect(), isDown(), underMouse(), this);
}

QSize AddButton::sizeHint() const
{
    // The side follows the font, so the button grows with the text of the link beside it.
    const int side = fontMetrics().boundingRect(QStringLiteral("Ag")).height() + vln_DPIScaled(5, this);
    return QSize(side, side);
}

void AddButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (isDown() && underMouse())
        r.translate(vln_DPIScaled(1, this), vln_DPIScaled(1, this));
    // The theme's glyph in a tone that reads on the editor's fill, which a theme may make its accent.
    const FilterEditor *editor = nullptr;
    for (QWidget *w = parentWidget(); w && !editor; w = w->parentWidget())
        editor = qobject_cast<const FilterEditor *>(w);
    // The last fill is the header's own colour where the header brush has one, otherwise the
    // background.
    const QIcon icon
            = editor ? vln_gridIconOn(36, editorFill(editor).constLast()) : vln_gridIcon(36, r.size(), nullptr);
    // A glyph without a colour of its own takes the pen, the widget's text colour unless it does not read.
    if (editor)
        p.setPen(readableOn(p.pen().color(), editorFill(editor)));
    if (!icon.isNull()) {
        icon.paint(&p, r, Qt::AlignCenter);
        return;
    }
    // Reached only when there is no icon: a circle with a plus is drawn instead. The arms stop a
    // quarter of the width short of the edge, so a circle 20 wide has arms from 5 to 14, counted
    // from its left.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
    const QRect c = r.adjusted(2, 2, -2, -2);
    p.drawEllipse(c);
    const int m = c.width() / 4;
    p.drawLine(QPoint(c.left() + m, c.center().y()), QPoint(c.right() - m, c.center().y()));
    p.drawLine(QPoint(c.center().x(), c.top() + m), QPoint(c.center().x(), c.bottom() - m));
}

// ---------------------------------------------------------------------------------------------

FilterEditorValueContainer::FilterEditorValueContainer(FilterEditor *editor, QWidget *parent)
    : GridEditorWidgetContainer(parent), m_editor(editor)
{ }

void FilterEditorValueContainer::update(bool all)
{
    // The flag goes up before the base class handles the update, and only for a change the user
    // made in the value editor's context.
    if (m_editor && editor() && editor()->isContextModified())
        m_editor->setModified(true);
    GridEditorWidgetContainer::update(all);
}

// ---------------------------------------------------------------------------------------------

FilterEditorValueWidget::FilterEditorValueWidget(FilterEditor *editor, QWidget *parent)
    : QWidget(parent), m_editor(editor)
{
    m_columns = new TextLinkComboBox(this);
    m_columns->setUseQuotes(true);
    const QPalette shade = GridBase::themeManager() ? GridBase::themeManager()->shadePalette() : palette();
    m_columns->setTextColor(shade.color(QPalette::Current, QPalette::ButtonText));
    vln_addFilterColumns(editor->view(), m_columns);
    m_operators = new TextLinkComboBox(this);
    // A style may fill combo boxes with their window colour (a class setting), links or not.
    const QList<QColor> fills = editorFill(editor) << m_operators->palette().color(QPalette::Window);
    m_operators->setTextColor(readableOn(editor->color(), fills));
    setInk(m_operators, readableOn(editor->color(), fills));
    m_columns->setTextColor(readableOn(shade.color(QPalette::Current, QPalette::ButtonText), fills));
    setInk(m_columns, readableOn(shade.color(QPalette::Current, QPalette::ButtonText), fills));
    vln_addFilterOperators(m_operators);
    m_value = new FilterEditorValueContainer(editor, this);
    m_remove = new RemoveButton(this);
    m_remove->setToolTip(GridBase::tr_compatible("Remove Condition"));
    // Connected after the combo boxes are filled, so filling them cannot reach columnsChanged
    // before m_value exists. The price is that a new row has no column applied yet: addClicked and
    // setCondition call columnsChanged for that.
    connect(m_columns, &QComboBox::currentIndexChanged, this, &FilterEditorValueWidget::columnsChanged);
    connect(m_operators, &QComboBox::currentIndexChanged, this, &FilterEditorValueWidget::operatorChanged);
    connect(m_remove, &QAbstractButton::clicked, this, &FilterEditorValueWidget::removeClicked);
}

void FilterEditorValueWidget::columnsChanged(int index)
{
    // The value editor may change with the column, so the layout waits until the new column is in
    // place.
    m_editor->beginUpdate();
    GridViewBase *view = m_editor->view();
    m_value->setColumn(view ? qobject_cast<GridColumn *>(view->column(m_columns->itemData(index).toInt())) : nullptr);
    m_editor->endUpdate();
}

void FilterEditorValueWidget::operatorChanged(int)
{
    // Rows are placed by size hints, which can differ from one operator to the next, and a row of
    // another width changes the widths of the groups around it.
    m_editor->relayout();
}

void FilterEditorValueWidget::removeClicked()
{
    // The group removes the row, because its list of children has to lose the entry together with
    // the widget.
    if (auto *group = qobject_cast<FilterEditorGroupWidget *>(parentWidget()))
        group->removeWidget(this);
}

void FilterEditorValueWidget::setCondition(GridFilterValueCondition *condition, const QVariant &value)
{
    // No condition means a fresh row: the column already selected is applied, so that the row gets
    // its value editor.
    if (!condition) {
        columnsChanged(m_columns->currentIndex());
        return;
    }
    GridViewBase *view = m_editor->view();
    int item = -1;
    for (int i = 0; i < m_columns->count() && item < 0; ++i) {
        auto *column = view ? qobject_cast<GridColumn *>(view->column(m_columns->itemData(i).toInt())) : nullptr;
        // Conditions name a column of the model while the combo box holds column indexes of the
        // view, so the two are matched through modelColumn. The first column that matches is
        // taken.
        if (column && column->modelColumn() == condition->modelColumn())
            item = i;
    }
    if (item >= 0) {
        // Selecting the current index again emits no signal, so the slot is called directly.
        // Otherwise a condition on the column selected at the start would get no value editor.
        if (item == m_columns->currentIndex())
            columnsChanged(item);
        else
            m_columns->setCurrentIndex(item);
    }
    const int op = m_operators->findData(int(condition->valueOperator()));
    if (op >= 0)
        m_operators->setCurrentIndex(op);
    // The value goes in last, after the column has been set on the container whose editor receives
    // it.
    if (m_value->editor() && m_value->dataBinding())
        m_value->editor()->updateContext(value);
}

GridFilterValueCondition *FilterEditorValueWidget::condition() const
{
    GridModelDataBinding *binding = m_value->dataBinding();
    QVariant value;
    // Null stands for a row that has no usable column or value; the group's condition() leaves
    // such rows out.
    if (!binding || !m_value->value(value))
        return nullptr;
    // Built without a filter and handed to the caller, who owns it.
    auto *condition = new GridFilterValueCondition(nullptr);
    condition->setModelColumn(binding->column());
    condition->setModelRole(binding->displayRole());
    condition->setValueOperator(GridFilterCondition::ValueOperator(m_operators->currentData().toInt()));
    condition->addValue(value);
    return condition;
}

void FilterEditorValueWidget::layoutRow()
{
    QWidget *parts[] = {m_columns, m_operators, m_value, m_remove};
    int e = 0;
    for (QWidget *w : parts)
        e = qMax(e, w->sizeHint().height());
    // The parts are centred on one line in a row 8 pixels higher than the tallest. If that is 20,
    // m is 14 and the row 28 high, and a part 16 high starts at y = 6.
    const int m = (e + 8) / 2;
    int x = 0;
    for (QWidget *w : parts) {
        const QSize s = w->sizeHint();
        w->setGeometry(QRect(QPoint(x, m - s.height() / 2), s));
        // QRect::right() is the last pixel inside, so the visible gap is 4: a part 50 wide at x =
        // 0 ends at 49 and the next starts at 54.
        x = w->geometry().right() + 5;
    }
    resize(m_remove->geometry().right(), e + 8);
}

// ---------------------------------------------------------------------------------------------

FilterEditorGroupWidget::FilterEditorGroupWidget(FilterEditor *editor, QWidget *parent)
    : QWidget(parent), m_editor(editor)
{
    m_link = new TextLinkButton(this);
    m_link->setTextColor(readableOn(editor->color(), editorFill(editor)));
    setInk(m_link, readableOn(editor->color(), editorFill(editor)));
    m_link->setText(GridBase::tr_compatible("AND"));
    m_add = new AddButton(this);
    m_add->setToolTip(GridBase::tr_compatible("Add Condition"));
    connect(m_link, &QAbstractButton::clicked, this, &FilterEditorGroupWidget::operatorClicked);
    connect(m_add, &QAbstractButton::clicked, this, &FilterEditorGroupWidget::addClicked);
    // A new group starts as AND.
    setOperator(1);
}

void FilterEditorGroupWidget::setOperator(int op)
{
    // 0 is OR, 1 is AND and 2 is AND NOT. condition() casts the number straight to
    // GridFilterCondition::GroupOperator, so the two numberings must stay the same.
    m_operator = op;
    if (op == 0)
        m_link->setText(GridBase::tr_compatible("OR"));
    else if (op == 1)
        m_link->setText(GridBase::tr_compatible("AND"));
    else if (op == 2)
        m_link->setText(GridBase::tr_compatible("AND NOT"));
}

FilterEditorValueWidget *FilterEditorGroupWidget::addValueWidget()
{
    auto *row = new FilterEditorValueWidget(m_editor, this);
    // The order of this list is the order of the rows on screen and of the conditions in the
    // result.
    m_children.append(row);
    // A child added to a parent that is already visible stays hidden until it is shown.
    row->show();
    m_editor->setModified(true);
    return row;
}

FilterEditorGroupWidget *FilterEditorGroupWidget::addGroupWidget()
{
    auto *group = new FilterEditorGroupWidget(m_editor, this);
    m_children.append(group);
    group->show();
    m_editor->setModified(true);
    return group;
}

void FilterEditorGroupWidget::clearAll()
{
    // The children are deleted at once, and nested groups take their own rows with them. The menu
    // choice that leads here runs in this group, which itself survives.
    qDeleteAll(m_children);
    m_children.clear();
    m_editor->setModified(true);
}

void FilterEditorGroupWidget::removeWidget(QWidget *widget)
{
    m_editor->beginUpdate();
    // Taken out of the list first, so the layout at endUpdate no longer counts the widget.
    if (m_children.removeOne(widget)) {
        widget->hide();
        // Deferred because the call comes from the clicked signal of the row's own remove button,
        // which must outlive it. Hiding the row makes it vanish in the meantime.
        widget->deleteLater();
        m_editor->setModified(true);
    }
    m_editor->endUpdate();
}

void FilterEditorGroupWidget::loadCondition(GridFilterGroupCondition *group)
{
    if (!group)
        return;
    // Children are added to those already present; the group is not emptied first.
    setOperator(group->groupOperator());
    for (int i = 0; i < group->count(); ++i) {
        GridFilterCondition *child = group->getCondition(i);
        if (auto *sub = dynamic_cast<GridFilterGroupCondition *>(child)) {
            addGroupWidget()->loadCondition(sub);
        } else if (auto *value = dynamic_cast<GridFilterValueCondition *>(child)) {
            // A row edits a single value, so a condition with several becomes an OR group of its
            // own: values 1, 2 and 3 give three rows with the same column and operator. Read back,
            // they are three conditions in a nested group and no longer one.
            if (value->values().size() > 1) {
                FilterEditorGroupWidget *orGroup = addGroupWidget();
                orGroup->setOperator(0);
                for (const QVariant &v : value->values())
                    orGroup->addValueWidget()->setCondition(value, v);
            } else {
                // value(0) gives an invalid QVariant for an empty list, so a condition without
                // values still gets its row.
                addValueWidget()->setCondition(value, value->values().value(0));
            }
        }
    }
}

GridFilterGroupCondition *FilterEditorGroupWidget::condition() const
{
    // A new tree is built on each call and belongs to the caller; the widgets keep no pointer to
    // it.
    auto *group = new GridFilterGroupCondition(nullptr);
    group->setGroupOperator(GridFilterCondition::GroupOperator(m_operator));
    for (QWidget *child : m_children) {
        if (auto *sub = qobject_cast<FilterEditorGroupWidget *>(child))
            group->addCondition(sub->condition());
        else if (auto *row = qobject_cast<FilterEditorValueWidget *>(child))
            if (GridFilterValueCondition *value = row->condition())
                group->addCondition(value);
    }
    return group;
}

void FilterEditorGroupWidget::layoutTree()
{
    m_lines.clear();
    const QSize a = m_link->sizeHint();
    const QSize b = m_add->sizeHint();
    // h is the height of the header line and also the indent of the children. With a link 20 high
    // and a button 22 high, h is 30, the trunk runs at x0 = 10 and the children start at x = 30.
    const int h = qMax(a.height(), b.height()) + 8;
    m_link->setGeometry(QRect(QPoint(0, h / 2 - a.height() / 2), a));
    m_add->setGeometry(QRect(QPoint(m_link->geometry().right() + 5, h / 2 - b.height() / 2), b));
    const int x0 = a.height() / 2;
    // Entry 0 is the trunk. It starts with no length and is stretched to each child in turn, so it
    // ends at the middle of the last one.
    m_lines.append(QLine(x0, h, x0, h));
    int y = h;
    int width = m_add->geometry().right();
    for (QWidget *child : std::as_const(m_children)) {
        int middle;
        if (auto *group = qobject_cast<FilterEditorGroupWidget *>(child)) {
            // A child has to be laid out before its size is read below, so the recursion works
            // from the innermost group outwards.
            group->layoutTree();
            // The branch meets a group at its header line and not at the middle of its whole
            // height, as it does for a row.
            middle = y + h / 2;
        } else {
            static_cast<FilterEditorValueWidget *>(child)->layoutRow();
            middle = y + child->height() / 2;
        }
        child->move(h, y);
        m_lines[0].setP2(QPoint(x0, middle));
        // Continuing the numbers above, a first row 28 high sits at y = 30, so its branch runs at
        // y = 44 from x = 10 to 25, just short of the child at 30.
        m_lines.append(QLine(x0, middle, qMax(a.height(), b.height()) + 3, middle));
        y += child->height();
        width = qMax(width, h + child->width());
    }
    // The parent group reads this size when it places the next child and works out its own width.
    resize(width, y);
}

void FilterEditorGroupWidget::applyMenuChoice(int choice)
{
    // Several steps may follow from one choice, such as addClicked with its own update bracket;
    // the count makes only the outermost endUpdate lay out the tree.
    m_editor->beginUpdate();
    // The choice is a position in operatorClicked's list of actions and not an operator number:
    // the menu has AND before OR, so choice 0 sets operator 1 and choice 1 sets operator 0.
    switch (choice) {
    case 0:
        setOperator(1);
        break;
    case 1:
        setOperator(0);
        break;
    case 2:
        setOperator(2);
        break;
    case 3:
        addGroupWidget();
        break;
    case 4:
        addClicked();
        break;
    case 5:
        clearAll();
        break;
    default:
        break;
    }
    m_editor->endUpdate();
}

void FilterEditorGroupWidget::operatorClicked()
{
    QMenu menu(this);
    // Only real choices go into this list, not the separators, so Add Group is 3, Add Condition 4
    // and Clear All 5. The order must match the cases in applyMenuChoice.
    QList<QAction *> actions;
    actions << menu.addAction(GridBase::tr_compatible("AND")) << menu.addAction(GridBase::tr_compatible("OR"))
            << menu.addAction(GridBase::tr_compatible("AND NOT"));
    menu.addSeparator();
    actions << menu.addAction(GridBase::tr_compatible("Add Group"));
    actions << menu.addAction(vln_gridIcon(36, QSize(64, 64), nullptr), GridBase::tr_compatible("Add Condition"));
    menu.addSeparator();
    actions << menu.addAction(vln_gridIcon(38, QSize(64, 64), nullptr), GridBase::tr_compatible("Clear All"));
    QPointer<FilterEditorGroupWidget> self(this);
    QAction *chosen = menu.exec(m_link->mapToGlobal(QPoint(0, m_link->height())));
    if (self && chosen)
        applyMenuChoice(int(actions.indexOf(chosen)));
}

void FilterEditorGroupWidget::addClicked()
{
    m_editor->beginUpdate();
    FilterEditorValueWidget *row = addValueWidget();
    // The combo box selected its column before its signal was connected, so the column is applied
    // by hand to give the row its value editor.
    row->columnsChanged(row->columnCombo()->currentIndex());
    m_editor->endUpdate();
}

void FilterEditorGroupWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor shade = GridBase::themeManager() && GridBase::themeManager()->hasShadeColor()
            ? GridBase::themeManager()->shadeColor()
            : palette().color(QPalette::Mid);
    // The lines come from the last layoutTree and are dotted by the brush pattern; their colour is
    // worked out at each painting, so a change of theme is picked up.
    p.setPen(QPen(QBrush(treeLineColour(shade, palette().color(QPalette::WindowText), editorFill(m_editor)),
                          Qt::Dense4Pattern),
            1));
    p.drawLines(m_lines);
}

// ---------------------------------------------------------------------------------------------

FilterEditor::FilterEditor(GridViewBase *view, QWidget *parent) : QWidget(parent), m_view(view)
{
    m_root = new FilterEditorGroupWidget(this, this);
}

FilterEditor::~FilterEditor() = default;

GridFilter *FilterEditor::filter() const
{
    return m_view ? m_view->filter() : nullptr;
}

void FilterEditor::setCondition(GridFilterGroupCondition *condition)
{
    beginUpdate();
    m_root->loadCondition(condition);
    endUpdate();
    // Loading adds widgets, and each of them marks the editor modified. Clearing the flag
    // afterwards lets the dialog open with nothing to apply.
    if (m_modified)
        setModified(false);
}

void FilterEditor::beginUpdate()
{
    ++m_updateCount;
}

void FilterEditor::endUpdate()
{
    // Brackets may nest: two calls of beginUpdate need two of endUpdate, and only the second lays
    // out the tree. An endUpdate without a partner is ignored, so the count cannot go below zero.
    if (m_updateCount > 0 && --m_updateCount == 0)
        relayout();
}

void FilterEditor::relayout()
{
    // Nothing is lost by returning here, because the endUpdate that closes the bracket calls this
    // again.
    if (m_updateCount > 0)
        return;
    m_root->layoutTree();
    const QMargins margins = contentsMargins();
    // The root is placed by hand, since the editor has no layout object that would apply its
    // contents margins.
    m_root->move(margins.left(), margins.top());
}

void FilterEditor::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    // The tab widget puts widgets of its own between the editor and the dialog, so the dialog is
    // searched for upwards. An editor used outside such a dialog just keeps its flag.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<FilterEditorDialog *>(w)) {
            dialog->updateButtons();
            break;
        }
    }
}

QSize FilterEditor::sizeHint() const
{
    return vln_DPIScaled(QSize(400, 200), this);
}

void FilterEditor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (GridViewOptions *o = m_view ? m_view->options() : nullptr) {
        // The background goes first and the header brush over it, so a transparent brush lets the
        // background through; editorFill reckons with the same order.
        p.fillRect(rect(), o->backgroundColor());
        p.fillRect(rect(), o->groupsHeaderBrush());
    }
}

void FilterEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_updateCount <= 0)
        relayout();
}

// ---------------------------------------------------------------------------------------------

FilterEditorDialog::FilterEditorDialog(GridViewBase *view, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_view(view)
{
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FilterEditorDialog::dialogOk);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FilterEditorDialog::dialogCancel);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &FilterEditorDialog::dialogClicked);
    auto *tabs = new QTabWidget(this);
    // With a single page the tab bar stays hidden, and so does its title.
    tabs->setTabBarAutoHide(true);
    m_editor = new FilterEditor(view, tabs);
    m_editor->setContentsMargins(10, 10, 10, 10);
    tabs->addTab(m_editor, QStringLiteral("Visual"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(m_buttons);
    setWindowTitle(GridBase::tr_compatible("Filter Editor"));
    // The editor is still unmodified, so OK and Apply start out disabled.
    updateButtons();
}

void FilterEditorDialog::updateButtons()
{
    const bool modified = m_editor && m_editor->isModified();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(modified);
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(modified);
}

void FilterEditorDialog::applyFilter()
{
    GridFilter *filter = m_view ? m_view->filter() : nullptr;
    if (!filter)
        return;
    m_view->beginUpdate();
    vln_hideFilterPanel(m_view);
    // This function owns the new tree until the filter takes it; a tree without conditions is
    // deleted below instead.
    GridFilterGroupCondition *condition = m_editor->root()->condition();
    if (condition->conditionCount() > 0) {
        // The widgets build their conditions without a filter, so the group is tied to this one
        // before it is handed over.
        condition->setFilter(filter);
        filter->setCondition(condition, true);
        vln_showFilterPanel(m_view);
    } else {
        delete condition;
    }
    m_view->endUpdate();
}

void FilterEditorDialog::dialogOk()
{
    applyFilter();
    accept();
}

void FilterEditorDialog::dialogCancel()
{
    reject();
}

void FilterEditorDialog::dialogClicked(QAbstractButton *button)
{
    // clicked is emitted for OK as well, which has already its own slot; testing for Apply keeps
    // OK from applying the filter twice.
    if (button == m_buttons->button(QDialogButtonBox::Apply))
        applyFilter();
}

bool vln_showFilterEditor(GridViewBase *view)
{
    // A view without a filter shows no dialog and reports false, the same answer as for a
    // cancelled one.
    GridFilter *filter = view ? view->filter() : nullptr;
    if (!filter)
        return false;
    // On the heap: the grid, its parent, may be deleted while the dialog runs, and takes it along.
    QPointer<FilterEditorDialog> dialog = new FilterEditorDialog(view, view->grid());
    vln_centreOverView(dialog, view);
    // An inactive filter leaves the tree empty, with just the root group and its button to add
    // conditions.
    if (filter->isActive())
        dialog->editor()->setCondition(filter->condition());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // If the grid has taken the dialog along, the pointer is null and the delete does nothing. The
    // view is not touched after exec, as it may be gone too.
    delete dialog.data();
    return accepted;
}

VORLIN_END_NAMESPACE
