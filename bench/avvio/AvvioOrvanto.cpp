// The program as main.cpp starts it, ending at the first paint of its main window once
// the start-up step has run (background, windows reopened, the project of the command
// line open): what tempi_avvio.py measures against a bare main window.
#include <QApplication>
#include <cstdlib>

#include "platform/widgets/QtPrompts.h"
#include "platform/widgets/TraduzioniQt.h"
#include "ui/ModAvvio.h"
#include "ui/frmMain.h"

namespace {

class PrimoDisegno : public QObject
{
protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && frmMain::isLoaded() && oggetto == &frmMain::instance()
            && frmMain::instance().avvioEseguito())
            std::_Exit(0); // the paint has started: the rest is the same for both
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PrimoDisegno primo;
    app.installEventFilter(&primo);
    CaricaTraduzioniQt();
    QtPrompts prompts;
    Prompts::setInstance(&prompts);
    Main();
    return QApplication::exec();
}
