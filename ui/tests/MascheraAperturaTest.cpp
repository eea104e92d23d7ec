// The start-up screen's project line while the project named on the command line is being
// opened: it names that file, not the project of before; once read, the project opened.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "ProgrammaAvviato.h"
#include "ui/CollegaFinestre.h"
#include "ui/maschera.h"

using namespace Qt::StringLiterals;

namespace {

// The program's windows, noting what the start-up screen's project line reads each time
// the project's name is written (the reader writes it once the file is read).
class FinestreAnnotate : public FinestreOrvanto
{
public:
    QStringList righe;
    void ImpostaPannelloProgetto(const QString &testo) override
    {
        if (maschera *m = maschera::istanza())
            righe << m->Text1->text();
        FinestreOrvanto::ImpostaPannelloProgetto(testo);
    }
};

class MascheraAperturaTest : public ProgrammaAvviato
{
};

} // namespace

TEST_F(MascheraAperturaTest, TheStartUpScreenNamesTheFileBeingOpened)
{
    Main({kEsempio, 600000}); // the screen stays until the test ends
    FinestreAnnotate finestre;
    const SostituzioneFinestre sostituzione(finestre);
    frmMain &w = frmMain::instance();
    w.Timer1_Timer();
    AttendiAvvio(w);
    ASSERT_TRUE(maschera::isLoaded());
    ASSERT_EQ(Prog.PercorsoProgetto, kEsempio);
    // While the file was read, the screen named it.
    ASSERT_FALSE(finestre.righe.isEmpty());
    for (const QString &riga : finestre.righe) {
        EXPECT_TRUE(riga.contains(kEsempio)) << riga.toStdString();
        EXPECT_FALSE(riga.contains(u"Senza Nome"_s)) << riga.toStdString();
    }
    // Read, it names the project open.
    EXPECT_EQ(maschera::istanza()->Text1->text(), u"Nome Progetto : \""_s + kEsempio + u"\""_s);
    maschera::unload();
}
