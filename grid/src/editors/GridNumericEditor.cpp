/*
 * Shows numbers as text and edits them in a QDoubleSpinBox, with conversions that keep doubles
 * inside the range of the target type. The repository holds the settings and calls changed() after
 * each accepted one. On entering edit mode the editor creates the spin box and copies those
 * settings into it through repositoryUpdated. Values then go into the box through
 * setValueToWidget, and edits come back through valueChanged, which restores the column's number
 * type before posting them. Update scopes surround changes made by the program, so that
 * valueChanged can tell them from the user's edits.
 */
#include "editors/GridNumericEditor_p.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QLineEdit>

#include <cmath>

#include <VorlinBase/StyleOption.h>

#include "editors/GridEditorSite.h"

VORLIN_BEGIN_NAMESPACE

double vln_editorFiniteLimit(double value, double fallback)
{
    // Finite values are held to the range of float too: 1e300 comes back as about 3.4e38.
    const double top = double(std::numeric_limits<float>::max());
    // NaN compares false with every number, so it has to be caught before the bounds are applied.
    if (std::isnan(value))
        return fallback;
    return qBound(-top, value, top);
}

int vln_editorBoundedInt(const QVariant &value)
{
    // Text that is not a number gives 0, the same as NaN.
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || std::isnan(d))
        return 0;
    // The limits are tested before the conversion, because rounding a double that does not fit the
    // result type has no defined value.
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. After the tests above the result
    // still fits, since 2147483646.7 rounds to exactly the largest int.
    return int(std::lround(d));
}

// Rounds to the nearest whole number and clamps it to T, so 40000 as a short gives 32767 and -5 as
// a uint gives 0. NaN gives 0.
template<typename T>
static T boundedIntegral(double value)
{
    if (std::isnan(value))
        return T(0);
    const double lo = double(std::numeric_limits<T>::lowest());
    const double hi = double(std::numeric_limits<T>::max());
    const double r = std::round(value);
    if (r <= lo)
        return std::numeric_limits<T>::lowest();
    // The test must include equality. The largest 64-bit integer has no exact double and becomes
    // 2^63, one more than fits, so a value of 2^63 must stop here and not reach the cast.
    if (r >= hi)
        return std::numeric_limits<T>::max();
    return T(r);
}

QVariant vln_editorNumberOfType(double value, int metaTypeId)
{
    switch (metaTypeId) {
    case QMetaType::Int:
        return QVariant(boundedIntegral<int>(value));
    case QMetaType::UInt:
        return QVariant(boundedIntegral<uint>(value));
    case QMetaType::LongLong:
        return QVariant(boundedIntegral<qlonglong>(value));
    case QMetaType::ULongLong:
        return QVariant(boundedIntegral<qulonglong>(value));
    case QMetaType::Short:
        return QVariant::fromValue(boundedIntegral<short>(value));
    case QMetaType::UShort:
        return QVariant::fromValue(boundedIntegral<ushort>(value));
    case QMetaType::Float:
        // Bounding first keeps a large double from turning into infinity when it is narrowed to
        // float.
        return QVariant(float(vln_editorFiniteLimit(value, 0.0)));
    default:
        // Doubles, and types without a case above, are passed on as a double without bounding.
        return QVariant(value);
    }
}

GridNumericEditorRepository::GridNumericEditorRepository()
    : GridNumericEditorRepository(*new GridNumericEditorRepositoryPrivate)
{ }

GridNumericEditorRepository::GridNumericEditorRepository(GridNumericEditorRepositoryPrivate &d)
    : GridEditorRepository(d)
{
    // The type counts as well as the zero: valueChanged takes the number type from the default
    // edit value when the cell has no value yet.
    setDefaultDisplayValue(QVariant(int(0)));
    setDefaultEditValue(QVariant(int(0)));
}

GridNumericEditorRepository::~GridNumericEditorRepository() = default;

GridEditor *GridNumericEditorRepository::createEditor()
{
    return new GridNumericEditor;
}

// The stored type picks the format: with the initial two decimals and an English locale, int 5
// reads 5 and double 5 reads 5.00.
QString GridNumericEditorRepository::convertToText(const QVariant &value)
{
    VORLIN_D(GridNumericEditorRepository);
    QString number;
    switch (value.metaType().id()) {
    case QMetaType::Int:
        number = d->locale.toString(value.toInt());
        break;
    case QMetaType::UInt:
        number = d->locale.toString(value.toUInt());
        break;
    case QMetaType::LongLong:
        number = d->locale.toString(value.toLongLong());
        break;
    case QMetaType::ULongLong:
        number = d->locale.toString(value.toULongLong());
        break;
    case QMetaType::Double: {
        const double x = value.toDouble();
        // Fixed notation writes out every digit of the binary value: 1e308 would be 309 digits the
        // cell elides. From 1e21 on, the shortest text that reads back as the value.
        if (std::isfinite(x) && std::fabs(x) >= 1e21)
            number = d->locale.toString(x, 'g', QLocale::FloatingPointShortest);
        else
            number = d->locale.toString(x, 'f', d->decimals);
        break;
    }
    default:
        number = value.toString();
        break;
    }
    // One arg call with three strings fills all the places in a single pass, so a prefix that
    // itself contains %2 is kept as written. Chained calls would replace it.
    return QStringLiteral("%1%2%3").arg(d->prefix, number, d->suffix);
}

double GridNumericEditorRepository::maximum() const
{
    return vln_d_func()->maximum;
}
void GridNumericEditorRepository::setMaximum(double maximum)
{
    VORLIN_D(GridNumericEditorRepository);
    if (std::isnan(maximum)) {
        qWarning("GridNumericEditorRepository::setMaximum: NaN ignored");
        return;
    }
    // Infinity is accepted and stored as the largest float; only NaN leaves the old limit in
    // place.
    d->maximum = vln_editorFiniteLimit(maximum, d->maximum);
    changed();
}
double GridNumericEditorRepository::minimum() const
{
    return vln_d_func()->minimum;
}
void GridNumericEditorRepository::setMinimum(double minimum)
{
    VORLIN_D(GridNumericEditorRepository);
    if (std::isnan(minimum)) {
        qWarning("GridNumericEditorRepository::setMinimum: NaN ignored");
        return;
    }
    d->minimum = vln_editorFiniteLimit(minimum, d->minimum);
    changed();
}
void GridNumericEditorRepository::getRange(double &minimum, double &maximum) const
{
    minimum = vln_d_func()->minimum;
    maximum = vln_d_func()->maximum;
}
void GridNumericEditorRepository::setRange(double minimum, double maximum)
{
    VORLIN_D(GridNumericEditorRepository);
    // Both numbers are checked before either is stored, so a NaN in one leaves the whole range as
    // it was. A valid pair causes one changed() call instead of two.
    if (std::isnan(minimum) || std::isnan(maximum)) {
        qWarning("GridNumericEditorRepository::setRange: NaN ignored");
        return;
    }
    d->minimum = vln_editorFiniteLimit(minimum, d->minimum);
    d->maximum = vln_editorFiniteLimit(maximum, d->maximum);
    changed();
}
QString GridNumericEditorRepository::prefix() const
{
    return vln_d_func()->prefix;
}
void GridNumericEditorRepository::setPrefix(const QString &prefix)
{
    vln_d_func()->prefix = prefix;
    changed();
}
QString GridNumericEditorRepository::suffix() const
{
    return vln_d_func()->suffix;
}
void GridNumericEditorRepository::setSuffix(const QString &suffix)
{
    vln_d_func()->suffix = suffix;
    changed();
}
int GridNumericEditorRepository::decimals() const
{
    return vln_d_func()->decimals;
}
void GridNumericEditorRepository::setDecimals(int decimals)
{
    // QDoubleSpinBox keeps at most DBL_MAX_10_EXP + DBL_DIG decimals; a negative count means none.
    vln_d_func()->decimals = qBound(0, decimals, 323);
    changed();
}
double GridNumericEditorRepository::singleStep() const
{
    return vln_d_func()->singleStep;
}
void GridNumericEditorRepository::setSingleStep(double step)
{
    // Infinity is refused here, not clamped as it is for the limits.
    if (!std::isfinite(step)) {
        qWarning("GridNumericEditorRepository::setSingleStep: non-finite step ignored");
        return;
    }
    vln_d_func()->singleStep = step;
    changed();
}
bool GridNumericEditorRepository::wrapping() const
{
    return vln_d_func()->wrapping;
}
void GridNumericEditorRepository::setWrapping(bool wrapping)
{
    vln_d_func()->wrapping = wrapping;
    changed();
}

GridNumericEditor::GridNumericEditor() : GridEditorBase(*new GridNumericEditorPrivate) { }
GridNumericEditor::~GridNumericEditor()
{
    // The parent widget may have deleted the spin box already; the QPointer is then null and the
    // delete does nothing.
    delete vln_d_func()->spinBox.data();
}

// Gives null when the editor has no repository or one of another class, so callers test the
// result.
static GridNumericEditorRepository *numericRepository(const GridEditorBase *editor)
{
    return qobject_cast<GridNumericEditorRepository *>(editor->editorRepository());
}

void GridNumericEditor::updateContext(const QVariant &value)
{
    // The scope must cover setValueToWidget, because setting the box emits valueChanged and the
    // loaded value would otherwise be posted as an edit.
    GridEditorUpdateScope scope(this);
    if (isEditMode())
        setValueToWidget(value);
    GridEditorBase::updateContext(value);
}

QWidget *GridNumericEditor::getCellWidget()
{
    return vln_d_func()->spinBox.data();
}

void GridNumericEditor::repositoryUpdated()
{
    VORLIN_D(GridNumericEditor);
    QDoubleSpinBox *box = d->spinBox.data();
    GridNumericEditorRepository *r = numericRepository(this);
    if (!box || !r)
        return;
    // New decimals or limits can change the number in the box and so emit valueChanged; the scope
    // marks that as no edit by the user.
    GridEditorUpdateScope scope(this);
    GridEditorStyleOption option;
    if (site())
        site()->initStyleOption(&option);
    box->setAttribute(Qt::WA_NoSystemBackground, r->transparentBackground());
    // Decimals first: QDoubleSpinBox rounds its limits to them.
    if (box->decimals() != r->decimals())
        box->setDecimals(r->decimals());
    if (box->maximum() != r->maximum())
        box->setMaximum(r->maximum());
    // Setting the maximum first may drag the minimum down with it, so the minimum is read afresh
    // here. Going from 0..99.99 to -50..-10, the first step leaves -10..-10 and this one gives
    // -50..-10.
    if (box->minimum() != r->minimum())
        box->setMinimum(r->minimum());
    if (box->prefix() != r->prefix())
        box->setPrefix(r->prefix());
    if (box->suffix() != r->suffix())
        box->setSuffix(r->suffix());
    if (box->singleStep() != r->singleStep())
        box->setSingleStep(r->singleStep());
    if (box->wrapping() != r->wrapping())
        box->setWrapping(r->wrapping());
    // The spin box's own lineEdit() accessor is protected, so the line edit is looked up as a
    // child.
    if (r->validator() && box->findChild<QLineEdit *>())
        box->findChild<QLineEdit *>()->setValidator(r->validator());
    if (box->locale() != r->locale())
        box->setLocale(r->locale());
    if (box->alignment() != option.decorationAlignment)
        box->setAlignment(option.decorationAlignment);
}

void GridNumericEditor::focusInEvent(QFocusEvent *event)
{
    VORLIN_D(GridNumericEditor);
    GridEditorRepository *r = editorRepository();
    // Coming back to the window keeps the caret and selection the user left; other ways of gaining
    // focus select the whole text if the repository asks for it.
    if (event && event->reason() != Qt::ActiveWindowFocusReason && d->spinBox && r && r->autoSelect())
        d->spinBox->selectAll();
}

void GridNumericEditor::createEditModeContext()
{
    VORLIN_D(GridNumericEditor);
    d->spinBox = new QDoubleSpinBox(site() ? site()->parentWidget() : nullptr);
    connect(d->spinBox.data(), &QDoubleSpinBox::valueChanged, this, &GridNumericEditor::valueChanged);
    // A new QDoubleSpinBox ranges from 0 to 99.99 and would clamp 250, so the repository's
    // settings have to be in place before a value is loaded. The box must already be assigned, or
    // this call returns early.
    repositoryUpdated();
}

void GridNumericEditor::destroyEditModeContext()
{
    VORLIN_D(GridNumericEditor);
    delete d->spinBox.data();
    d->spinBox = nullptr;
}

void GridNumericEditor::setValueToWidget(const QVariant &value)
{
    VORLIN_D(GridNumericEditor);
    QDoubleSpinBox *box = d->spinBox.data();
    if (!box)
        return;
    GridEditorUpdateScope scope(this);
    double v = value.toDouble();
    if (std::isnan(v))
        v = 0.0;
    // Leaving an equal value alone keeps half-typed text such as 1. from being rewritten as 1.00.
    if (box->value() != v) {
        GridWidgetUpdatesOff off(box);
        box->setValue(v);
    }
}

void GridNumericEditor::valueChanged(double value)
{
    VORLIN_D(GridNumericEditor);
    if (isContextUpdating())
        return;
    // The column keeps its own number type: an int column gets ints back, not doubles.
    int type = d->contextValue.metaType().id();
    // An empty cell has no type of its own, so the default edit value supplies it. An int default
    // gives way to double when decimals are shown; otherwise 2.5 typed into an empty cell would be
    // posted as 3.
    if (!d->contextValue.isValid()) {
        GridEditorRepository *r = editorRepository();
        type = r ? r->defaultValue(Qt::EditRole).metaType().id() : QMetaType::UnknownType;
        if (type == QMetaType::Int && numericRepository(this) && numericRepository(this)->decimals() > 0)
            type = QMetaType::Double;
    }
    editingValueUpdated(vln_editorNumberOfType(value, type), true);
}

VORLIN_END_NAMESPACE
