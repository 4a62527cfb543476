// A Qt plugin that drives the real program from inside its process, as a
// user would: Qt loads it into any Qt program named by
//   QT_PLUGIN_PATH=<this build's plugin folder>
//   QT_QPA_GENERIC_PLUGINS=pelmora-driver:Item1+Item2+...
// Once the main window is shown it clicks the named menu items of the main
// window, reports how many other windows are then shown, and closes the main
// window as its close button does. At exit it reports how often the main
// window was asked to close. The program itself is not changed for this.

#include <QAction>
#include <QApplication>
#include <QGenericPlugin>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

class Driver : public QObject {
public:
    explicit Driver(const QStringList& items) : items_(items) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Driver() override {
        std::printf("the main window was asked to close %d time(s)\n", closes_);
        std::fflush(stdout);
    }

protected:
    // The clicks come from the event loop once the main window shows, as a
    // user's would.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched == main_) ++closes_;
        if (event->type() == QEvent::Show && !shown_ && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("Form1")) {
            shown_ = true;
            QMetaObject::invokeMethod(this, &Driver::Step, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Fail(const char* what, const QString& name) {
        std::fprintf(stderr, "driver: %s %s\n", what, qPrintable(name));
        std::_Exit(3);
    }

    void Step() {
        QWidget* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form1") && w->isVisible()) main = w;
        if (!main) Fail("no main window", {});
        main_ = main;
        for (const QString& item : items_) {
            auto* action = main->findChild<QAction*>(item);
            if (!action) Fail("no menu item", item);
            action->trigger();
        }
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main && w->isVisible() && !(w->windowType() & (Qt::ToolTip & ~Qt::Window)))
                ++shown;
        std::printf("windows shown besides the main window: %d\n", shown);
        std::fflush(stdout);
        main->windowHandle()->close();
    }

    QStringList items_;
    bool shown_ = false;
    QWidget* main_ = nullptr;
    int closes_ = 0;
};

class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver_plugin.json")

public:
    QObject* create(const QString& key, const QString& arguments) override {
        if (key != QLatin1String("pelmora-driver")) return nullptr;
        return new Driver(arguments.split(u'+', Qt::SkipEmptyParts));
    }
};

}  // namespace

#include "driver_plugin.moc"
