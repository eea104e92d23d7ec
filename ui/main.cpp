// The program's entry point: the application with its Italian texts and real prompts,
// then the start-up.
#include <QApplication>

#include "ModAvvio.h"
#include "platform/widgets/QtPrompts.h"
#include "platform/widgets/TraduzioniQt.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CaricaTraduzioniQt();
    QtPrompts prompts;
    Prompts::setInstance(&prompts);
    Main();
    return QApplication::exec();
}
