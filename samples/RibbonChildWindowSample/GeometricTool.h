/*
 * Declares a drawing state machine and the tools built on it. GeometricTool keeps the states, the
 * object being drawn and the links to its surroundings, and reaches a subclass through the actions
 * of a State and through stateEntered. A subclass fills the state list in its constructor and
 * enters the first state in start(). Viewport, document, ribbon group and widgets are held by
 * QPointer, so they may be destroyed before the tool.
 */
#ifndef GEOMETRICTOOL_H
#define GEOMETRICTOOL_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtGui/QCursor>

#include <VorlinGlobal/VorlinGlobal.h>
#include <VorlinRibbon/RibbonGroup.h>

class QLabel;
class QLineEdit;
class GeomObject;
class SketchDocument;
class GeometricTool;


// The last click or mouse position recorded for a state, in millimetres.
class Cursor : public QObject
{
    Q_OBJECT
public:
    Cursor() = default;
    QPointF position;
};

// One named state of a tool's drawing; a click leads to nextName.
class State : public QObject
{
    Q_OBJECT
public:
    using Action = void (GeometricTool::*)();
    State(const QString &name, const QString &nextName, int kind, Action enterAction, Action moveAction);
    ~State() override;

    Action enterAction = nullptr;
    // When null, mouse moves in this state are not recorded.
    Action moveAction = nullptr;
    // 1 marks a finished drawing that commit accepts; the other states here use 0.
    int kind = 0;
    // Owned by the state.
    Cursor *cursor = nullptr;
    QString prompt;
    QString name;
    // Empty when a click has no effect in this state.
    QString nextName;
};

// Turns clicks and moves (in millimetres) into one new object through a small state machine.
class GeometricTool : public QObject
{
    Q_OBJECT
public:
    // Takes ownership of object; the viewport and the document are just observed.
    GeometricTool(QWidget *viewport, SketchDocument *document, GeomObject *object);
    ~GeometricTool() override;

    virtual int type() const = 0;
    virtual bool start();
    virtual void stop();
    virtual bool commit();
    virtual bool isReady() const;
    // Neither start() nor stop() calls the two control hooks, and setGroup has to come before
    // createControls.
    virtual void createControls() { }
    virtual void removeControls() { }
    virtual void stateEntered(const QString &name);

    State *addState(const QString &name, const QString &nextName, int kind, State::Action enterAction,
                    State::Action moveAction);
    State *findState(const QString &name) const;
    void setState(const QString &name);
    void mousePressed(double x, double y);
    void mouseMoved(double x, double y);

    State *currentState() const { return m_currentState; }
    // Do not keep this pointer: a cyclic commit or a new initStart deletes the object.
    GeomObject *object() const { return m_object; }
    const QList<State *> &states() const { return m_states; }
    void setGroup(VORLIN_PREPEND_NAMESPACE(RibbonGroup) *group) { m_group = group; }
    VORLIN_PREPEND_NAMESPACE(RibbonGroup) *group() const { return m_group; }

    // Shared by all tools. When true, reaching a kind 1 state commits at once and starts the next
    // object; when false, the caller has to call commit.
    static bool cyclicalMode;

Q_SIGNALS:
    // Carries the kind of the current state, or 0 when there is none.
    void stateChanged(int kind);

protected:
    // The position recorded for the state that is being entered or tracked.
    QPointF position(const char *stateName) const;
    void setStatusTip(const QString &text);
    void repaintViewport();
    void setViewportCursor(const QString &picture);
    static QString shown(double v);
    static void show(QLineEdit *edit, double v);
    void addEdit(QPointer<QLineEdit> &edit, const QString &label, bool stretch);
    void addLabel(QPointer<QLabel> &label, const QString &text);
    // The body is in the source file, so other source files cannot instantiate it.
    template<class T> void removeWidget(QPointer<T> &widget);

    QList<State *> m_states;
    State *m_currentState = nullptr;
    GeomObject *m_object = nullptr;
    QPointer<QWidget> m_viewport;
    // Once the document is gone, commit adds nothing.
    QPointer<SketchDocument> m_document;
    QPointer<VORLIN_PREPEND_NAMESPACE(RibbonGroup)> m_group;
    QCursor m_savedCursor;
    // Also the started flag that setState tests.
    bool m_cursorSaved = false;
};

class LineTool : public GeometricTool
{
    Q_OBJECT
public:
    LineTool(QWidget *viewport, SketchDocument *document, GeomObject *object);
    ~LineTool() override;

    int type() const override { return 1; }
    bool start() override;
    void createControls() override;
    void removeControls() override;
    void stateEntered(const QString &name) override;

    // State actions for setState and mouseMoved; they expect the position to be recorded already.
    void enterInitStart();
    void trackPoint1();
    void enterFindPoint2();
    void trackPoint2();
    void enterReady();

    // Null before createControls and again after removeControls.
    QPointer<QLabel> point1Label;
    QPointer<QLineEdit> x1Edit;
    QPointer<QLineEdit> y1Edit;
    QPointer<QLabel> point2Label;
    QPointer<QLineEdit> x2Edit;
    QPointer<QLineEdit> y2Edit;
    QPointer<QLabel> lengthLabel;
    QPointer<QLineEdit> lengthEdit;
};

class CircleTool : public GeometricTool
{
    Q_OBJECT
public:
    CircleTool(QWidget *viewport, SketchDocument *document, GeomObject *object);
    ~CircleTool() override;

    int type() const override { return 3; }
    bool start() override;
    void createControls() override;
    void removeControls() override;
    void stateEntered(const QString &name) override;

    void enterInitStart();
    void trackCenter();
    void enterFindRadius();
    void trackRadius();
    void enterReady();

    QPointer<QLabel> centerLabel;
    QPointer<QLineEdit> xEdit;
    QPointer<QLineEdit> yEdit;
    QPointer<QLabel> radiusLabel;
    QPointer<QLineEdit> radiusEdit;
};

// Shows no values in the ribbon, so it keeps the empty control hooks.
class RectangleTool : public GeometricTool
{
    Q_OBJECT
public:
    RectangleTool(QWidget *viewport, SketchDocument *document, GeomObject *object);

    int type() const override { return 2; }
    bool start() override;
    void stateEntered(const QString &name) override;

    void enterInitStart();
    void trackPoint1();
    void enterFindPoint2();
    void trackPoint2();
    void enterReady();
};

#endif // GEOMETRICTOOL_H
