#include <memory>
#include <vector>

#include <QtTest/QtTest>

#include <VorlinBase/BackstageWidget.h>

#include "material/BackstageWidget_p.h"

VORLIN_USE_NAMESPACE

// Records the pointer events it gets; accepts nothing on its own unless told to.
class Probe : public QWidget
{
public:
    explicit Probe(QWidget *parent = nullptr, const QColor &color = Qt::blue) : QWidget(parent), m_color(color) { }
    QList<QPair<QEvent::Type, QPoint>> events;
    bool ignore = false;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }
    void record(QMouseEvent *e)
    {
        events.append(qMakePair(e->type(), e->position().toPoint()));
        if (ignore)
            e->ignore();
    }
    void mousePressEvent(QMouseEvent *e) override { record(e); }
    void mouseMoveEvent(QMouseEvent *e) override { record(e); }
    void mouseReleaseEvent(QMouseEvent *e) override { record(e); }

private:
    QColor m_color;
};

class tst_BackstageWidget : public QObject
{
    Q_OBJECT
private:
    QPointer<QWidget> m_view;

    QWidget *view()
    {
        QWidget *v = new QWidget;
        v->setGeometry(50, 50, 400, 200);
        v->show();
        if (!QTest::qWaitForWindowExposed(v))
            qWarning("view not exposed");
        m_view = v;
        return v;
    }
    static QMouseEvent mouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        return QMouseEvent(type, QPointF(pos), QPointF(pos), QPointF(pos + QPoint(50, 50)), button, buttons,
                Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    }

private Q_SLOTS:
    void cleanup()
    {
        delete m_view.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(BackstageSharedWindow::count(), 0);
    }

    void geometryShowsAndHides()
    {
        BackstageWidget host(view());
        QWidget *w = new QWidget;
        w->resize(30, 15);
        host.setWidget(w, QRect());
        QCOMPARE(host.geometry(), QRect(0, 0, 30, 15));
        host.setGeometry(QRect(10, 10, 0, 20));
        host.syncToView();
        QVERIFY(host.scene());
        QCOMPARE(w->parentWidget(), BackstageSharedWindow::find(m_view));
        QVERIFY(!w->isVisible());
        QVERIFY(!w->testAttribute(Qt::WA_Mapped));
        host.setGeometry(QRect(10, 10, 50, 20));
        host.syncToView();
        QVERIFY(w->isVisible());
        QVERIFY(w->testAttribute(Qt::WA_Mapped));
        QCOMPARE(w->geometry(), QRect(10, 10, 50, 20));
        // the same widget again changes nothing
        host.setWidget(w, QRect(1, 1, 5, 5));
        QCOMPARE(host.geometry(), QRect(10, 10, 50, 20));
        QCOMPARE(host.widget(), w);
    }

    void sharedWindowLifeCycle()
    {
        QWidget *top = view();
        QWidget *childView = new QWidget(top);
        auto *a = new BackstageWidget(top);
        auto *b = new BackstageWidget(childView);
        a->setWidget(new QWidget, QRect(0, 0, 500, 40));
        b->setWidget(new QWidget, QRect(0, 0, 100, 300));
        a->syncToView();
        b->syncToView();
        QCOMPARE(BackstageSharedWindow::count(), 1);
        BackstageSharedWindow *shared = BackstageSharedWindow::find(top);
        QCOMPARE(a->scene(), b->scene());
        QCOMPARE(shared->size(), QSize(500, 300)); // grown to the largest host, never shrunk
        b->setGeometry(QRect(0, 0, 10, 10));
        b->syncToView();
        QCOMPARE(shared->size(), QSize(500, 300));
        delete a;
        QCOMPARE(BackstageSharedWindow::count(), 1);
        delete b;
        QCOMPARE(BackstageSharedWindow::count(), 0);
    }

    void followsItsTopLevelWindow()
    {
        QWidget *top = view();
        BackstageWidget host(top);
        QWidget *hosted = new QWidget;
        host.setWidget(hosted, QRect(0, 0, 50, 20));
        host.syncToView();
        QVERIFY(hosted->isVisible());
        top->hide();
        QVERIFY(!hosted->isVisible());
        top->show();
        QVERIFY(hosted->isVisible());
        delete top; // the window goes first: the host lets go of it and keeps its widget
        QCOMPARE(BackstageSharedWindow::count(), 0);
        QVERIFY(!host.scene());
        QCOMPARE(host.widget(), hosted);
        QVERIFY(!hosted->parentWidget());
        host.syncToView(); // no view left: nothing to attach to
        QVERIFY(!host.scene());
        QPainter painter;
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        painter.begin(&image);
        host.paintContent(painter);
        painter.end();
    }

    void pointerGoesToThePressedChild()
    {
        BackstageWidget host(view());
        QWidget *hosted = new QWidget;
        Probe *left = new Probe(hosted);
        Probe *right = new Probe(hosted);
        left->setGeometry(0, 0, 50, 20);
        right->setGeometry(50, 0, 50, 20);
        host.setWidget(hosted, QRect(100, 10, 100, 20));
        host.syncToView();
        host.activate();

        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPoint(110, 15), Qt::LeftButton, Qt::LeftButton);
        host.send_mousePressEvent(&press);
        QCOMPARE(left->events.size(), 1);
        QCOMPARE(left->events.last().second, QPoint(10, 5)); // view position minus the child's place
        QVERIFY(press.isAccepted());
        QMouseEvent move = mouse(QEvent::MouseMove, QPoint(170, 15), Qt::NoButton, Qt::LeftButton);
        host.send_mouseMoveEvent(&move);
        QCOMPARE(left->events.last(), qMakePair(QEvent::MouseMove, QPoint(70, 5)));
        QMouseEvent release = mouse(QEvent::MouseButtonRelease, QPoint(170, 15), Qt::LeftButton, Qt::NoButton);
        host.send_mouseReleaseEvent(&release);
        QCOMPARE(left->events.last(), qMakePair(QEvent::MouseButtonRelease, QPoint(70, 5)));
        QVERIFY(right->events.isEmpty());

        // a second button clears the implicit grab
        QMouseEvent first = mouse(QEvent::MouseButtonPress, QPoint(110, 15), Qt::LeftButton, Qt::LeftButton);
        host.send_mousePressEvent(&first);
        QMouseEvent second
                = mouse(QEvent::MouseButtonPress, QPoint(110, 15), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        host.send_mousePressEvent(&second);
        QMouseEvent over = mouse(QEvent::MouseMove, QPoint(170, 15), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        host.send_mouseMoveEvent(&over);
        QCOMPARE(right->events.last().first, QEvent::MouseMove);

        // outside the hosted widget nothing is delivered and the flag is left alone
        const int before = left->events.size() + right->events.size();
        QMouseEvent outside = mouse(QEvent::MouseButtonPress, QPoint(10, 150), Qt::LeftButton, Qt::LeftButton);
        outside.setAccepted(false);
        host.send_mousePressEvent(&outside);
        QVERIFY(!outside.isAccepted());
        QCOMPARE(left->events.size() + right->events.size(), before);
    }

    void acceptedFlagsFollowTheCopies()
    {
        BackstageWidget host(view());
        Probe *hosted = new Probe; // never calls accept() or ignore()
        host.setWidget(hosted, QRect(0, 0, 100, 20));
        host.syncToView();
        QMouseEvent move = mouse(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::LeftButton);
        host.send_mouseMoveEvent(&move);
        QCOMPARE(hosted->events.size(), 1);
        QVERIFY(!move.isAccepted());
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        press.setAccepted(false);
        host.send_mousePressEvent(&press);
        QVERIFY(press.isAccepted());
        hosted->ignore = true;
        QMouseEvent ignored = mouse(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        host.send_mousePressEvent(&ignored);
        QVERIFY(!ignored.isAccepted());
        hosted->setEnabled(false);
        QMouseEvent disabled = mouse(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        const int count = hosted->events.size();
        host.send_mousePressEvent(&disabled);
        QVERIFY(!disabled.isAccepted());
        QCOMPARE(hosted->events.size(), count);
    }

    void shortcutsOfChildren()
    {
        BackstageWidget host(view());
        QWidget *hosted = new QWidget;
        QWidget *child = new QWidget(hosted);
        QAction *childAction = new QAction(child);
        childAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        childAction->setShortcutContext(Qt::WindowShortcut);
        child->addAction(childAction);
        QAction *ownAction = new QAction(hosted);
        ownAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        ownAction->setShortcutContext(Qt::WindowShortcut);
        hosted->addAction(ownAction);
        QSignalSpy childSpy(childAction, &QAction::triggered);
        QSignalSpy ownSpy(ownAction, &QAction::triggered);
        host.setWidget(hosted, QRect(0, 0, 100, 20));
        host.syncToView();
        QKeyEvent k(QEvent::ShortcutOverride, Qt::Key_K, Qt::ControlModifier);
        host.send_shortcutOverrideEvent(&k);
        QCOMPARE(childSpy.size(), 1);
        QVERIFY(k.isAccepted());
        QKeyEvent j(QEvent::ShortcutOverride, Qt::Key_J, Qt::ControlModifier);
        host.send_shortcutOverrideEvent(&j);
        QCOMPARE(ownSpy.size(), 0);
        QKeyEvent bare(QEvent::ShortcutOverride, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!host.tryShortcut(&bare));
    }

    void tabThatMovesNothingIsIgnored()
    {
        BackstageWidget host(view());
        QWidget *hosted = new QWidget;
        hosted->setFocusPolicy(Qt::StrongFocus);
        host.setWidget(hosted, QRect(0, 0, 100, 20));
        host.syncToView();
        host.activate();
        host.send_focusInEvent(Qt::OtherFocusReason);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        host.send_keyPressEvent(&tab, QPoint(0, 0));
        QVERIFY(!tab.isAccepted());
    }

    void paintContent()
    {
        BackstageWidget host(view());
        host.setWidget(new Probe(nullptr, QColor(0, 0, 255)), QRect(20, 10, 40, 20));
        QImage image(100, 50, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            host.paintContent(p);
        }
        QCOMPARE(image.pixel(40, 20), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(10, 20), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(61, 20), qRgb(255, 255, 255));

        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setOpacity(0);
            host.paintContent(p);
        }
        QCOMPARE(image.pixel(40, 20), qRgb(255, 255, 255));
        {
            QPainter p(&image);
            p.setClipRect(QRect(70, 0, 20, 50));
            host.paintContent(p);
        }
        QCOMPARE(image.pixel(40, 20), qRgb(255, 255, 255));
    }

    void repaintsAreReported()
    {
        BackstageWidget host(view());
        QWidget *hosted = new Probe;
        QWidget *child = new Probe(hosted, Qt::red);
        child->setGeometry(5, 2, 10, 10);
        host.setWidget(hosted, QRect(100, 10, 60, 20));
        host.syncToView();
        QSignalSpy spy(&host, &BackstageWidgetBase::changed);
        QCoreApplication::processEvents();
        spy.clear();
        child->update();
        QTRY_VERIFY(spy.size() > 0);
        QRegion reported;
        for (const QList<QVariant> &args : spy)
            for (const QRectF &r : args.at(0).value<QList<QRectF>>())
                reported |= r.toAlignedRect();
        QVERIFY(reported.contains(QRect(105, 12, 10, 10)));
        QVERIFY(QRect(100, 10, 60, 20).contains(reported.boundingRect()));
    }

    // Hosts sharing a window hear of one repaint in the order they joined it, whatever their addresses.
    void repaintsReachHostsInJoiningOrder_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("first made joins first") << false;
        QTest::newRow("last made joins first") << true;
    }
    void repaintsReachHostsInJoiningOrder()
    {
        QFETCH(bool, reversed);
        QWidget *top = view();
        const int n = 8;
        std::vector<std::unique_ptr<BackstageWidget>> hosts;
        QList<Probe *> hosted;
        QList<int> heard;
        for (int i = 0; i < n; ++i) {
            hosts.push_back(std::make_unique<BackstageWidget>(top));
            hosted.append(new Probe);
            hosts.back()->setWidget(hosted.back(), QRect(i * 40, 0, 30, 20));
            connect(hosts.back().get(), &BackstageWidgetBase::changed, this, [&heard, i]() { heard.append(i); });
        }
        QList<int> joined;
        for (int k = 0; k < n; ++k)
            joined.append(reversed ? n - 1 - k : k);
        for (int i : joined)
            hosts[size_t(i)]->syncToView();
        QCoreApplication::processEvents();
        heard.clear();
        for (Probe *p : hosted)
            p->update();
        // The scene may report the repaint in more than one turn; each turn walks the hosts.
        QTRY_VERIFY(heard.size() >= n);
        QCOMPARE(heard.mid(0, n), joined);
    }

    void hostedWidgetDestroyedElsewhere()
    {
        BackstageWidget host(view());
        QWidget *hosted = new Probe;
        host.setWidget(hosted, QRect(0, 0, 50, 20));
        host.syncToView();
        delete hosted;
        QVERIFY(!host.widget());
        QVERIFY(!host.scene());
        QMouseEvent press = mouse(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        host.send_mousePressEvent(&press);
        QVERIFY(!press.isAccepted());
    }
};

QTEST_MAIN(tst_BackstageWidget)
#include "tst_backstagewidget.moc"
