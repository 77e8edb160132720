/*
 * Draws one line, circle or rectangle at a time by walking through a list of named states. A click
 * moves to the current state's nextName through setState, which runs the enter action, commits if
 * a kind 1 state is reached in cyclicalMode, and then reports the state. A mouse move runs the
 * current state's move action. Points travel in the state cursors: a click is stored under the
 * state it leads to, a move under the current one, and actions read them through position().
 * setState has no effect before start(). The tool owns its object, and commit gives the document a
 * clone.
 */
#include "GeometricTool.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <VorlinRibbon/RibbonControl.h>
#include <VorlinRibbon/RibbonGroup.h>

#include <cmath>

#include "model/GeomObject.h"
#include "model/SketchDocument.h"

VORLIN_USE_NAMESPACE

bool GeometricTool::cyclicalMode = true;

// The state creates its own Cursor and frees it in the destructor, so a recorded position lasts as
// long as the state does.
State::State(const QString &name, const QString &nextName, int kind, Action enterAction, Action moveAction)
    : enterAction(enterAction), moveAction(moveAction), kind(kind), cursor(new Cursor), name(name), nextName(nextName)
{
}

State::~State()
{
    delete cursor;
}

// Takes over object, which may be null: a cyclic commit, the next initStart or the destructor
// deletes it.
GeometricTool::GeometricTool(QWidget *viewport, SketchDocument *document, GeomObject *object)
    : m_object(object), m_viewport(viewport), m_document(document)
{
}

// The states have no QObject parent, so they are freed here. The object belongs to the tool too,
// since commit passes on clones.
GeometricTool::~GeometricTool()
{
    while (!m_states.isEmpty())
        delete m_states.takeLast();
    m_currentState = nullptr;
    delete m_object;
}

// Adding a name twice returns the existing state and ignores the other arguments, so names stay
// unique. The result is not null, which lets the constructors chain ->prompt onto the call. Order
// counts, because commit restarts at the first state added.
State *GeometricTool::addState(const QString &name, const QString &nextName, int kind, State::Action enterAction,
                               State::Action moveAction)
{
    if (State *state = findState(name))
        return state;
    auto *state = new State(name, nextName, kind, enterAction, moveAction);
    m_states.append(state);
    return state;
}

State *GeometricTool::findState(const QString &name) const
{
    for (State *state : m_states) {
        if (state->name == name)
            return state;
    }
    return nullptr;
}

// Enter actions and commit can call setState again from inside this call, so the lines after them
// read m_currentState afresh instead of trusting name. Starting a LineTool shows it: entering
// initStart moves on to findPoint1, and when the outer call resumes it also reports findPoint1, so
// stateEntered and stateChanged run twice.
void GeometricTool::setState(const QString &name)
{
    // m_cursorSaved doubles as the started flag: before start() and after stop() a state change is
    // ignored.
    if (!m_cursorSaved || name.isEmpty())
        return;
    // An unknown name leaves the current state null, which is reported below as an empty name and
    // kind 0.
    m_currentState = nullptr;
    for (State *state : std::as_const(m_states)) {
        if (state->name == name)
            m_currentState = state;
    }
    // The enter action runs before the commit, so the object has its final point when it is
    // cloned.
    if (m_currentState && m_currentState->enterAction)
        (this->*m_currentState->enterAction)();
    // Commit goes back to the first state here, so the lines below report the restarted state with
    // kind 0 and not the finished one with kind 1.
    if (cyclicalMode && m_currentState && m_currentState->kind == 1)
        commit();
    stateEntered(m_currentState ? m_currentState->name : QString());
    setStatusTip(m_currentState ? m_currentState->prompt : QString());
    emit stateChanged(m_currentState ? m_currentState->kind : 0);
}

void GeometricTool::mousePressed(double x, double y)
{
    // A state without nextName, such as ready, ignores clicks.
    if (!m_currentState || m_currentState->nextName.isEmpty())
        return;
    const QString next = m_currentState->nextName;
    // The click is stored under the state it leads to, because that state's enter action reads it.
    // A click at (10, 5) in findPoint1 lands in the cursor of findPoint2, where enterFindPoint2
    // picks it up.
    if (State *state = findState(next))
        state->cursor->position = QPointF(x, y);
    setState(next);
}

void GeometricTool::mouseMoved(double x, double y)
{
    if (m_currentState && m_currentState->moveAction) {
        // Stored before the action runs, since the action reads it back by state name. A state
        // without a move action records no moves.
        m_currentState->cursor->position = QPointF(x, y);
        (this->*m_currentState->moveAction)();
    }
    setStatusTip(m_currentState ? m_currentState->prompt : QString());
}

// Subclasses call this first and then enter their first state. A second start() without a stop()
// between them would save the tool's own cursor as the one to restore.
bool GeometricTool::start()
{
    if (m_viewport)
        m_savedCursor = m_viewport->cursor();
    m_cursorSaved = true;
    return true;
}

void GeometricTool::stop()
{
    // Clearing the flag keeps a second stop() from setting the cursor again. The current state and
    // the object stay as they are.
    if (m_cursorSaved) {
        m_cursorSaved = false;
        if (m_viewport)
            m_viewport->setCursor(m_savedCursor);
    }
    repaintViewport();
    setStatusTip(QString());
}

// Returns false unless a kind 1 state has been reached. Without cyclicalMode the state and the
// object are kept, so a second call adds another clone.
bool GeometricTool::commit()
{
    if (!m_currentState || m_currentState->kind != 1)
        return false;
    // The document gets a copy, because the tool goes on to delete or reuse its own object.
    if (m_object && m_document)
        m_document->addObject(m_object->clone());
    if (cyclicalMode && !m_states.isEmpty()) {
        delete m_object;
        // Cleared before the restart, because entering initStart deletes m_object as well.
        m_object = nullptr;
        setState(m_states.first()->name);
    }
    repaintViewport();
    return true;
}

bool GeometricTool::isReady() const
{
    return m_currentState && m_currentState->kind == 1;
}

void GeometricTool::stateEntered(const QString &) { }

// An unknown name gives (0, 0), the same as a state whose cursor has not been written yet.
QPointF GeometricTool::position(const char *stateName) const
{
    const State *state = findState(QLatin1String(stateName));
    return state ? state->cursor->position : QPointF();
}

// The tip is set on the viewport's parent, not on the viewport; without a parent it is dropped.
void GeometricTool::setStatusTip(const QString &text)
{
    if (m_viewport && m_viewport->parentWidget())
        m_viewport->parentWidget()->setStatusTip(text);
}

void GeometricTool::repaintViewport()
{
    // Immediate, as the drawing follows the mouse; a hidden viewport has nothing to paint.
    if (m_viewport && m_viewport->isVisible())
        m_viewport->repaint();
}

void GeometricTool::setViewportCursor(const QString &picture)
{
    // A hot spot of -1, -1 makes Qt use the middle of the pixmap.
    if (m_viewport)
        m_viewport->setCursor(QCursor(QPixmap(picture), -1, -1));
}

QString GeometricTool::shown(double v)
{
    // Precision -1 means Qt's default of six significant digits: 12.3456789 becomes 12.3457, and
    // 1234567 becomes 1.23457e+06.
    return QStringLiteral("%1").arg(v, 0, 'g', -1);
}

// Accepts null, because drawing goes on when the ribbon fields have not been created or are
// already removed.
void GeometricTool::show(QLineEdit *edit, double v)
{
    if (edit)
        edit->setText(shown(v));
}

// Without a group the field is created but not placed; removeWidget still deletes it.
void GeometricTool::addEdit(QPointer<QLineEdit> &edit, const QString &label, bool stretch)
{
    edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setMaximumWidth(80);
    if (!m_group)
        return;
    if (stretch)
        m_group->addWidget(QIcon(), label, true, edit);
    else
        m_group->addWidget(QIcon(), label, edit);
}

void GeometricTool::addLabel(QPointer<QLabel> &label, const QString &text)
{
    label = new QLabel(text);
    if (m_group)
        m_group->addWidget(label);
}

template<class T>
void GeometricTool::removeWidget(QPointer<T> &widget)
{
    if (!widget)
        return;
    // The group wraps each widget in a control and its action, and removing only lets go of
    // them: they go with the widget, or every tool cycle would leave them behind.
    QPointer<RibbonControl> control = m_group ? m_group->controlByWidget(widget) : nullptr;
    // Control and action are looked up while the widget is still in the group.
    QPointer<QAction> action = control ? control->defaultAction() : nullptr;
    if (m_group)
        m_group->remove(widget);
    // If deleting one of these takes another with it, the QPointer turns null and the later delete
    // does nothing.
    delete widget.data();
    widget = nullptr;
    delete action.data();
    delete control.data();
}

namespace {

// Straight distance: from (0, 0) to (3, 4) it gives 5.
double length(const QPointF &a, const QPointF &b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

} // namespace

// Line

LineTool::LineTool(QWidget *viewport, SketchDocument *document, GeomObject *object)
    : GeometricTool(viewport, document, object)
{
    // initStart has to be added first, as commit restarts there. It needs no nextName, because its
    // enter action moves on by itself. The casts to the base member type hold because the actions
    // are called on this same tool.
    addState(QStringLiteral("initStart"), QString(), 0, static_cast<State::Action>(&LineTool::enterInitStart), nullptr);
    addState(QStringLiteral("findPoint1"), QStringLiteral("findPoint2"), 0, nullptr,
             static_cast<State::Action>(&LineTool::trackPoint1))
            ->prompt = tr("Specify the first point of the segment");
    addState(QStringLiteral("findPoint2"), QStringLiteral("ready"), 0,
             static_cast<State::Action>(&LineTool::enterFindPoint2), static_cast<State::Action>(&LineTool::trackPoint2))
            ->prompt = tr("Specify the second point of the segment");
    // Kind 1 marks the end of the drawing, where setState or the caller commits.
    addState(QStringLiteral("ready"), QString(), 1, static_cast<State::Action>(&LineTool::enterReady), nullptr)->prompt =
            tr("Create the segment");
}

LineTool::~LineTool() = default;

bool LineTool::start()
{
    // The base call comes first, or setState would still ignore the change.
    GeometricTool::start();
    setState(QStringLiteral("initStart"));
    return true;
}

// The last branch serves ready when cyclicalMode is off, and the empty name of a missing state.
void LineTool::stateEntered(const QString &name)
{
    if (name == QLatin1String("findPoint1"))
        setViewportCursor(QStringLiteral(":/res/firstCursor.png"));
    else if (name == QLatin1String("findPoint2"))
        setViewportCursor(QStringLiteral(":/res/secondCursor.png"));
    else
        setViewportCursor(QStringLiteral(":/res/findObjectCursor.png"));
}

// Drops the old object, finished or abandoned, and puts a hidden line in its place before moving
// on to findPoint1.
void LineTool::enterInitStart()
{
    delete m_object;
    auto *line = new GeomLine(QPointF(0, 0), QPointF(0, 0));
    m_object = line;
    line->setVisible(false);
    setState(QStringLiteral("findPoint1"));
    // The five fields are cleared as a set, so nothing is cleared while one of them is missing.
    if (x1Edit && y1Edit && x2Edit && y2Edit && lengthEdit) {
        for (QLineEdit *edit : {x1Edit.data(), y1Edit.data(), x2Edit.data(), y2Edit.data(), lengthEdit.data()})
            edit->clear();
    }
}

// Just the fields follow the mouse here; the line stays hidden until the first click.
void LineTool::trackPoint1()
{
    const QPointF p = position("findPoint1");
    if (x1Edit && y1Edit) {
        show(x1Edit, p.x());
        show(y1Edit, p.y());
    }
}

void LineTool::enterFindPoint2()
{
    // The cast gives null for a missing object or one of another kind, and the step is then
    // skipped.
    auto *line = dynamic_cast<GeomLine *>(m_object);
    if (!line)
        return;
    // This is the first click, stored here by mousePressed. Both ends start on it, so the line
    // appears with length 0 and grows from there.
    const QPointF p = position("findPoint2");
    line->setPoint1(p);
    line->setPoint2(p);
    line->setVisible(true);
    repaintViewport();
}

void LineTool::trackPoint2()
{
    auto *line = dynamic_cast<GeomLine *>(m_object);
    if (!line)
        return;
    // The first point stays where it was clicked. With it at (10, 5) and the mouse at (13, 9), the
    // differences are 3 and 4, so the length field shows 5.
    const QPointF p = position("findPoint2");
    line->setPoint2(p);
    if (x2Edit && y2Edit) {
        show(x2Edit, p.x());
        show(y2Edit, p.y());
    }
    show(lengthEdit, length(line->point1(), line->point2()));
    repaintViewport();
}

void LineTool::enterReady()
{
    // Reads the second click, which may differ from the last tracked move, so the line ends where
    // the user clicked.
    if (auto *line = dynamic_cast<GeomLine *>(m_object))
        line->setPoint2(position("ready"));
    repaintViewport();
}

// Needs setGroup first to have a place for the widgets. An existing line is shown at once instead
// of at the next move.
void LineTool::createControls()
{
    addLabel(point1Label, tr("Point 1, mm"));
    addEdit(x1Edit, tr("X:"), true);
    addEdit(y1Edit, tr("Y:"), true);
    addLabel(point2Label, tr(" Point 2, mm"));
    addEdit(x2Edit, tr(" X:"), true);
    addEdit(y2Edit, tr(" Y:"), true);
    addLabel(lengthLabel, tr(" Length, mm"));
    addEdit(lengthEdit, tr(" L:"), false);
    if (const auto *line = dynamic_cast<const GeomLine *>(m_object)) {
        show(x1Edit, line->point1().x());
        show(y1Edit, line->point1().y());
        show(x2Edit, line->point2().x());
        show(y2Edit, line->point2().y());
        show(lengthEdit, length(line->point1(), line->point2()));
    }
}

// The pointers are null afterwards, so tracking skips the fields and a second call does nothing.
void LineTool::removeControls()
{
    removeWidget(point1Label);
    removeWidget(x1Edit);
    removeWidget(y1Edit);
    removeWidget(point2Label);
    removeWidget(x2Edit);
    removeWidget(y2Edit);
    removeWidget(lengthLabel);
    removeWidget(lengthEdit);
}

// Circle

CircleTool::CircleTool(QWidget *viewport, SketchDocument *document, GeomObject *object)
    : GeometricTool(viewport, document, object)
{
    // The path matches the line's: initStart first, then findCenter, findRadius and ready, with
    // kind 1 at the end.
    addState(QStringLiteral("initStart"), QString(), 0, static_cast<State::Action>(&CircleTool::enterInitStart),
             nullptr);
    addState(QStringLiteral("findCenter"), QStringLiteral("findRadius"), 0, nullptr,
             static_cast<State::Action>(&CircleTool::trackCenter))
            ->prompt = tr("Specify the center of the circle");
    addState(QStringLiteral("findRadius"), QStringLiteral("ready"), 0,
             static_cast<State::Action>(&CircleTool::enterFindRadius),
             static_cast<State::Action>(&CircleTool::trackRadius))
            ->prompt = tr("Specify the radius of the circle");
    addState(QStringLiteral("ready"), QString(), 1, static_cast<State::Action>(&CircleTool::enterReady), nullptr)
            ->prompt = tr("Create a circle");
}

CircleTool::~CircleTool() = default;

bool CircleTool::start()
{
    GeometricTool::start();
    setState(QStringLiteral("initStart"));
    return true;
}

void CircleTool::stateEntered(const QString &name)
{
    if (name == QLatin1String("findCenter"))
        setViewportCursor(QStringLiteral(":/res/centerCursor.png"));
    else if (name == QLatin1String("findRadius"))
        setViewportCursor(QStringLiteral(":/res/secondCursor.png"));
    else
        setViewportCursor(QStringLiteral(":/res/findObjectCursor.png"));
}

void CircleTool::enterInitStart()
{
    delete m_object;
    auto *circle = new GeomCircle;
    m_object = circle;
    // Hidden until the center is clicked, so the circle is not drawn at its initial values.
    circle->setVisible(false);
    setState(QStringLiteral("findCenter"));
    if (xEdit && yEdit && radiusEdit) {
        xEdit->clear();
        yEdit->clear();
        radiusEdit->clear();
    }
}

void CircleTool::trackCenter()
{
    const QPointF p = position("findCenter");
    if (xEdit && yEdit) {
        show(xEdit, p.x());
        show(yEdit, p.y());
    }
}

void CircleTool::enterFindRadius()
{
    auto *circle = dynamic_cast<GeomCircle *>(m_object);
    if (!circle)
        return;
    // The click that ended findCenter is the center. The radius is set to 0 before the circle is
    // shown, so it starts as a point.
    circle->setCenter(position("findRadius"));
    circle->setRadius(0);
    circle->setVisible(true);
    show(radiusEdit, circle->radius());
    repaintViewport();
}

void CircleTool::trackRadius()
{
    auto *circle = dynamic_cast<GeomCircle *>(m_object);
    if (!circle)
        return;
    // The center is fixed by now, so the radius is its distance to the mouse: center (2, 1) and
    // mouse (5, 5) give 5.
    circle->setRadius(length(circle->center(), position("findRadius")));
    show(radiusEdit, circle->radius());
    repaintViewport();
}

void CircleTool::enterReady()
{
    // Measured again from the second click, before setState goes on to commit.
    if (auto *circle = dynamic_cast<GeomCircle *>(m_object))
        circle->setRadius(length(circle->center(), position("ready")));
    repaintViewport();
}

void CircleTool::createControls()
{
    addLabel(centerLabel, tr("Center, mm"));
    addEdit(xEdit, tr("X:"), true);
    addEdit(yEdit, tr("Y:"), true);
    addLabel(radiusLabel, tr(" Radius, mm"));
    addEdit(radiusEdit, tr(" R:"), false);
    if (const auto *circle = dynamic_cast<const GeomCircle *>(m_object)) {
        show(xEdit, circle->center().x());
        show(yEdit, circle->center().y());
        show(radiusEdit, circle->radius());
    }
}

void CircleTool::removeControls()
{
    removeWidget(centerLabel);
    removeWidget(xEdit);
    removeWidget(yEdit);
    removeWidget(radiusLabel);
    removeWidget(radiusEdit);
}

// Rectangle

RectangleTool::RectangleTool(QWidget *viewport, SketchDocument *document, GeomObject *object)
    : GeometricTool(viewport, document, object)
{
    // The rectangle takes the same two-point path as the line, again with initStart first for the
    // restart.
    addState(QStringLiteral("initStart"), QString(), 0, static_cast<State::Action>(&RectangleTool::enterInitStart),
             nullptr);
    addState(QStringLiteral("findPoint1"), QStringLiteral("findPoint2"), 0, nullptr,
             static_cast<State::Action>(&RectangleTool::trackPoint1))
            ->prompt = tr("Specify the first point of the segment");
    addState(QStringLiteral("findPoint2"), QStringLiteral("ready"), 0,
             static_cast<State::Action>(&RectangleTool::enterFindPoint2),
             static_cast<State::Action>(&RectangleTool::trackPoint2))
            ->prompt = tr("Specify the second point of the segment");
    addState(QStringLiteral("ready"), QString(), 1, static_cast<State::Action>(&RectangleTool::enterReady), nullptr)
            ->prompt = tr("Create the rectangle");
}

bool RectangleTool::start()
{
    GeometricTool::start();
    setState(QStringLiteral("initStart"));
    return true;
}

void RectangleTool::stateEntered(const QString &name)
{
    if (name == QLatin1String("findPoint1"))
        setViewportCursor(QStringLiteral(":/res/firstCursor.png"));
    else if (name == QLatin1String("findPoint2"))
        setViewportCursor(QStringLiteral(":/res/secondCursor.png"));
    else
        setViewportCursor(QStringLiteral(":/res/findObjectCursor.png"));
}

void RectangleTool::enterInitStart()
{
    delete m_object;
    auto *rectangle = new GeomRectangle;
    m_object = rectangle;
    rectangle->setVisible(false);
    setState(QStringLiteral("findPoint1"));
}

// There are no fields to update, but having a move action makes mouseMoved record the position.
void RectangleTool::trackPoint1() { }

void RectangleTool::enterFindPoint2()
{
    auto *rectangle = dynamic_cast<GeomRectangle *>(m_object);
    if (!rectangle)
        return;
    // Both points start on the first click, so the rectangle appears without extent and follows
    // the mouse from there.
    const QPointF p = position("findPoint2");
    rectangle->setPoint1(p);
    rectangle->setPoint2(p);
    rectangle->setVisible(true);
    repaintViewport();
}

void RectangleTool::trackPoint2()
{
    // The point is passed on as it comes, even when it lies left of or above the first one;
    // nothing is sorted here.
    if (auto *rectangle = dynamic_cast<GeomRectangle *>(m_object))
        rectangle->setPoint2(position("findPoint2"));
    repaintViewport();
}

void RectangleTool::enterReady()
{
    // Takes the clicked position over the last tracked one, as the clone made by commit copies
    // this object.
    if (auto *rectangle = dynamic_cast<GeomRectangle *>(m_object))
        rectangle->setPoint2(position("ready"));
    repaintViewport();
}
