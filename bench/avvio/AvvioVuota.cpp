// A bare main window of the toolkit, shown maximised, that ends at its first paint: the
// yardstick against which tempi_avvio.py measures the program's start-up.
#include <QApplication>
#include <QMainWindow>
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
    finestra.showMaximized();
    return QApplication::exec();
}
