// Entry point of the window tests: headless, with a real QApplication, scripted prompts
// (no modal ever blocks) and a settings store in a temporary folder.
#include <QApplication>

#include "TestSupport.h"

int main(int argc, char **argv)
{
    TestSupport::SenzaSchermo();
    QApplication app(argc, argv);
    return TestSupport::EseguiTest(argc, argv);
}
