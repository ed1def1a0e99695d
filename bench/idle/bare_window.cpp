// bare-window: the yardstick of the idle measurement (bench/idle_cpu.sh): a
// frameless Qt window of the table window's size and a 50 ms timer that does
// nothing, the least a Qt program with a tick costs while it waits.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.resize(1040, 796);
    window.show();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, [] {});
    tick.start(50);
    return app.exec();
}
