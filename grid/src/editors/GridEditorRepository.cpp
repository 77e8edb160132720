/*
 * Keeps the editor settings of one column and passes changes on to the live editors and the view.
 * Setters of these settings store the value and, except for setImmediatePost(), call changed(),
 * which updates the listed editors first and the view after them. Cell text comes from
 * valueToText(), where a handler on the view may answer before the virtual convertToText() does.
 * The view and the binding are guarded pointers, null until initialize() and again once their
 * objects are gone, so the code that uses them checks for null.
 */
#include "editors/GridEditorRepository_p.h"
#include "editors/GridStringEditor.h"

#include <QtCore/QDateTime>
#include <QtCore/QMetaMethod>
#include <QtGui/QFontMetrics>

#include <typeinfo>

#include "controller/GridModelController.h"
#include "views/GridBase.h"
#include "views/GridEventArgs.h"
#include "views/GridViewBase.h"

VORLIN_BEGIN_NAMESPACE

GridEditorRepository::GridEditorRepository() : GridEditorRepository(*new GridEditorRepositoryPrivate) { }

// Derived kinds pass in their own private object, which this class then owns and deletes through
// its virtual destructor.
GridEditorRepository::GridEditorRepository(GridEditorRepositoryPrivate &d) : QObject(nullptr), vln_d_ptr(&d)
{
    d.vln_q_ptr = this;
}

GridEditorRepository::~GridEditorRepository()
{
    // The editors belong to their hosts; they only forget us.
    delete vln_d_ptr;
}

// The width of the text on one line plus one font height as room around it: text 40 pixels wide in
// a font 16 pixels high asks for 56. Empty text gives -1 instead of a width.
int GridEditorRepository::widthForHeight(int height, const QFont &font, const QVariant &value)
{
    Q_UNUSED(height);
    const QString text = valueToText(value);
    if (text.isEmpty())
        return -1;
    const QFontMetrics fm(font);
    return fm.size(Qt::TextSingleLine, text).width() + fm.height();
}

// One line of text does not grow with a narrower column, so no height is derived here; kinds that
// wrap, such as the memo, override this.
int GridEditorRepository::heightForWidth(int, const QFont &, const QVariant &)
{
    return -1;
}

// Constructors run before there is a binding, so a kind's defaults wait in the private object
// until this call. A binding with automatic values does not receive them.
void GridEditorRepository::initialize(GridViewBase *view, GridModelDataBinding *binding)
{
    VORLIN_D(GridEditorRepository);
    d->view = view;
    d->binding = binding;
    if (binding && !binding->isAutoValue()) {
        binding->setDefaultValue(d->defaultDisplayValue, Qt::DisplayRole);
        binding->setDefaultValue(d->defaultEditValue, Qt::EditRole);
    }
}

QString GridEditorRepository::convertToText(const QVariant &value)
{
    // The common case ends here; only a value whose plain text is empty goes on to the date check.
    // A date of 5 January in the year 12026 then gives "12026-01-05", while a null date stays
    // empty.
    QString text = value.toString();
    if (!text.isEmpty())
        return text;
    // The plain form of dates and times stops at years 0..9999 and leaves valid ones outside blank:
    // those take the same pattern with all the year's digits.
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : text;
    }
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) : text;
    }
    default:
        return text;
    }
}

bool vln_repositoryShowsStringsAsIs(const GridEditorRepository *repository)
{
    if (!repository)
        return true;
    // Compares the exact dynamic class. A qobject_cast would also accept subclasses, whose
    // convertToText() may give other text. The view's editorValueToText handler is not considered
    // here, so a caller has to check for one itself.
    const std::type_info &type = typeid(*repository);
    return type == typeid(GridEditorRepository) || type == typeid(GridStringEditorRepository);
}

Qt::Alignment GridEditorRepository::alignment() const
{
    return vln_d_func()->alignment;
}
// Returning early on an equal value spares the editors and the view a needless update; the other
// setters that compare do so for the same reason.
void GridEditorRepository::setAlignment(Qt::Alignment alignment)
{
    if (vln_d_func()->alignment == alignment)
        return;
    vln_d_func()->alignment = alignment;
    changed();
}

QIcon GridEditorRepository::icon() const
{
    return vln_d_func()->icon;
}
void GridEditorRepository::setIcon(const QIcon &icon)
{
    // QIcon has no equality operator, so each call is announced, even with the same icon.
    vln_d_func()->icon = icon;
    changed();
}

Qt::Alignment GridEditorRepository::iconAlignment() const
{
    return vln_d_func()->iconAlignment;
}
void GridEditorRepository::setIconAlignment(Qt::Alignment alignment)
{
    if (vln_d_func()->iconAlignment == alignment)
        return;
    vln_d_func()->iconAlignment = alignment;
    changed();
}

bool GridEditorRepository::isEnabled() const
{
    return vln_d_func()->enabled;
}
void GridEditorRepository::setEnabled(bool enabled)
{
    if (vln_d_func()->enabled == enabled)
        return;
    vln_d_func()->enabled = enabled;
    changed();
}

bool GridEditorRepository::isEditable() const
{
    return vln_d_func()->editable;
}
void GridEditorRepository::setEditable(bool editable)
{
    if (vln_d_func()->editable == editable)
        return;
    vln_d_func()->editable = editable;
    changed();
}

bool GridEditorRepository::transparentBackground() const
{
    return vln_d_func()->transparentBackground;
}
void GridEditorRepository::setTransparentBackground(bool transparent)
{
    if (vln_d_func()->transparentBackground == transparent)
        return;
    vln_d_func()->transparentBackground = transparent;
    changed();
}

GridEditor::ActivationPolicy GridEditorRepository::editorActivationPolicy() const
{
    return vln_d_func()->policy;
}
void GridEditorRepository::setEditorActivationPolicy(GridEditor::ActivationPolicy policy)
{
    if (vln_d_func()->policy == policy)
        return;
    vln_d_func()->policy = policy;
    changed();
}

bool GridEditorRepository::autoSelect() const
{
    return vln_d_func()->autoSelect;
}
void GridEditorRepository::setAutoSelect(bool autoSelect)
{
    if (vln_d_func()->autoSelect == autoSelect)
        return;
    vln_d_func()->autoSelect = autoSelect;
    changed();
}

bool GridEditorRepository::isHintVisible() const
{
    return vln_d_func()->hintVisible;
}
void GridEditorRepository::setHintVisible(bool visible)
{
    if (vln_d_func()->hintVisible == visible)
        return;
    vln_d_func()->hintVisible = visible;
    changed();
}

bool GridEditorRepository::validateOnEnter() const
{
    return vln_d_func()->validateOnEnter;
}
void GridEditorRepository::setValidateOnEnter(bool onEnter)
{
    if (vln_d_func()->validateOnEnter == onEnter)
        return;
    vln_d_func()->validateOnEnter = onEnter;
    changed();
}

bool GridEditorRepository::isValidationEnabled() const
{
    return vln_d_func()->validationEnabled;
}
void GridEditorRepository::setValidationEnabled(bool enabled)
{
    vln_d_func()->validationEnabled = enabled;
    changed();
}

QValidator *GridEditorRepository::validator() const
{
    return vln_d_func()->validator.data();
}
void GridEditorRepository::setValidator(QValidator *validator)
{
    if (vln_d_func()->validator.data() == validator)
        return;
    // Held by a guarded pointer and not owned: once the validator is deleted elsewhere,
    // validator() returns null.
    vln_d_func()->validator = validator;
    changed();
}

QLocale GridEditorRepository::locale() const
{
    return vln_d_func()->locale;
}
void GridEditorRepository::setLocale(const QLocale &locale)
{
    vln_d_func()->locale = locale;
    changed();
}

bool GridEditorRepository::immediatePost() const
{
    return vln_d_func()->immediatePost;
}
void GridEditorRepository::setImmediatePost(bool immediate)
{
    // Stored without changed(), so neither live editors nor the view are told.
    vln_d_func()->immediatePost = immediate;
}

QVariant GridEditorRepository::defaultValue(Qt::ItemDataRole role) const
{
    // Before initialize(), or after the binding is gone, this gives an invalid QVariant, and the
    // two functions below do nothing.
    const GridModelDataBinding *binding = vln_d_func()->binding.data();
    return binding ? binding->defaultValue(role) : QVariant();
}

void GridEditorRepository::setDefaultValue(const QVariant &value, Qt::ItemDataRole role)
{
    if (GridModelDataBinding *binding = vln_d_func()->binding.data())
        binding->setDefaultValue(value, role);
}

void GridEditorRepository::removeDefaultValue(Qt::ItemDataRole role)
{
    if (GridModelDataBinding *binding = vln_d_func()->binding.data())
        binding->removeDefaultValue(role);
}

GridViewBase *GridEditorRepository::view() const
{
    return vln_d_func()->view.data();
}
GridBase *GridEditorRepository::grid() const
{
    const GridViewBase *v = vln_d_func()->view.data();
    return v ? v->grid() : nullptr;
}
GridModelDataBinding *GridEditorRepository::dataBinding() const
{
    return vln_d_func()->binding.data();
}
QList<GridEditor *> GridEditorRepository::editors() const
{
    // Returns a copy of the list, but the pointers in it are plain: an editor deleted later leaves
    // a dangling one in the caller's copy.
    return vln_d_func()->editors;
}

void GridEditorRepository::setDefaultDisplayValue(const QVariant &value)
{
    // Only stored: the binding sees the value at the next initialize(), unlike with
    // setDefaultValue(), which writes to it directly.
    vln_d_func()->defaultDisplayValue = value;
}
void GridEditorRepository::setDefaultEditValue(const QVariant &value)
{
    vln_d_func()->defaultEditValue = value;
}
QVariant GridEditorRepository::defaultDisplayValue() const
{
    return vln_d_func()->defaultDisplayValue;
}
QVariant GridEditorRepository::defaultEditValue() const
{
    return vln_d_func()->defaultEditValue;
}

QString GridEditorRepository::valueToText(const QVariant &value)
{
    GridViewBase *v = view();
    // Building the arguments object per value costs more than painting the text: only when heard.
    if (v && v->isValueToTextHandled()) {
        // A handler must mark the arguments as handled for its text to count; otherwise the normal
        // conversion below is used. An empty text from a handler is accepted as it is.
        EditorValueToTextEventArgs args(this, value);
        Q_EMIT v->editorValueToText(&args);
        if (args.isHandled())
            return args.text();
    }
    return convertToText(value);
}

void GridEditorRepository::changed()
{
    // An editor's repositoryUpdated may end up deleting editors of the list: walk a guarded copy.
    const QList<GridEditor *> list = vln_d_func()->editors;
    QList<QPointer<GridEditor>> guarded;
    guarded.reserve(list.size());
    for (GridEditor *e : list)
        guarded.append(e);
    for (const QPointer<GridEditor> &e : guarded) {
        // Two checks, as an earlier repositoryUpdated() may have deleted this editor, or only
        // taken it off the list while it lives on.
        if (e && vln_d_func()->editors.contains(e.data()))
            e->repositoryUpdated();
    }
    // There is no view before initialize(), so setters called in a derived constructor notify
    // nobody.
    if (GridViewBase *v = view())
        v->editorRepositoryChanged(this);
}

bool GridEditorRepository::canActivateEditor(int request) const
{
    VORLIN_D(const GridEditorRepository);
    // Either flag alone blocks opening, whatever the policy says; the policy is matched with the
    // request only after that.
    if (!d->enabled || !d->editable)
        return false;
    return vln_isEditorActivation(d->policy, request);
}

VORLIN_END_NAMESPACE
