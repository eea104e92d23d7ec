// A bare main window of the toolkit, shown maximised, that ends at its first paint: the
// yardstick against which tempi_avvio.py measures the program's start-up. Like the
// program's main window it starts as large as the screen's free area: without a window
// manager (a bare X server) nothing maximises it, and it would paint a 200 x 100 window
// against the program's full screen.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstdlib>

namespace {

class PrimoDisegno : public QObject
{
public:
    explicit PrimoDisegno(QWidget *finestra) : m_finestra(finestra) {}

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (oggetto == m_finestra && evento->type() == QEvent::Paint)
            std::_Exit(0); // the paint has started: the rest is the same for both
        return false;
    }

private:
    QWidget *m_finestra;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow finestra;
    PrimoDisegno primo(&finestra);
    finestra.installEventFilter(&primo);
    if (QScreen *schermo = finestra.screen())
        finestra.resize(schermo->availableGeometry().size());
    finestra.showMaximized();
    return QApplication::exec();
}
