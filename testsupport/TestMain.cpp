// Entry point of the tests of calculations, files and drawings: headless, with a GUI
// application (fonts, images, painting) and no widgets; the sandbox is in TestSupport.h.
#include <QGuiApplication>

#include "TestSupport.h"

int main(int argc, char **argv)
{
    TestSupport::SenzaSchermo();
    QGuiApplication app(argc, argv);
    return TestSupport::EseguiTest(argc, argv);
}
