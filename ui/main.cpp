#include <QApplication>

#include "ModAvvio.h"
#include "platform/widgets/QtPrompts.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtPrompts prompts;
    Prompts::setInstance(&prompts);
    Main();
    return QApplication::exec();
}
