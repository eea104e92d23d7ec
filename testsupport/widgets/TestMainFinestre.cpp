// Entry point of the window tests: headless, with a real QApplication, scripted prompts
// (no modal ever blocks) and a settings store in a temporary folder. A modal dialog no driver
// of the test waits for fails the test by name and is closed (ReteDialoghi.h).
#include <QApplication>

#include "TestSupport.h"
#include "platform/tests/ReteDialoghi.h"

int main(int argc, char **argv)
{
    TestSupport::SenzaSchermo();
    QApplication app(argc, argv);
    GuidaDialoghi::Rete rete;
    return TestSupport::EseguiTest(argc, argv);
}
