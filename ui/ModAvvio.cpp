// Start-up of the program (program folder, new project, recent files, archives, main
// window) and the clean-up run while the main window closes.
#include "ModAvvio.h"

#include <QApplication>
#include <QDir>

#include "archives/AvvioArchivi.h"
#include "archives/ModPemora.h"
#include "archives/modLutria_Gen.h"
#include "detail/windows/partbord.h"
#include "logovendit.h"
#include "maschera.h"
#include "core/FileRecenti.h"
#include "core/ModOrvantoSL.h"
#include "CollegaFinestre.h"
#include "IconaProgramma.h"
#include "frmMain.h"
#include "platform/SettingsStore.h"

namespace {
QString g_cartellaAvvio;
}

QString CartellaAvvio()
{
    return g_cartellaAvvio.isEmpty() ? QDir::currentPath() : g_cartellaAvvio;
}

void Main(const OpzioniAvvio &opzioni)
{
    if (g_cartellaAvvio.isEmpty())
        g_cartellaAvvio = QDir::currentPath();
    // Every window without an icon of its own, the child windows inside the main one
    // included, shows the program's.
    QApplication::setWindowIcon(IconaProgramma());
    // The main window exists (hidden) from here on, so the set-up can hide its toggles.
    CollegaFinestre();
    frmMain &main = frmMain::instance();

    Prog.DirLavoro = QCoreApplication::applicationDirPath();
    // A settings file that could not be read is told before anything takes its defaults.
    AvvisoImpostazioni();
    InizializzaProgetto();
    InizializzaFileRecenti();
    ApriDatabase_MaterialiVelk();
    ApriDatabase_SezioniVelk();
    // The program ends with its main window, whatever cards are still open.
    QObject::connect(&main, &QObject::destroyed, qApp, &QCoreApplication::quit);
    main.mostra(opzioni);
}

void ChiudiApplicazione()
{
    // Each step runs whatever happened in the one before.
    logovendit::unload();
    partbord::unload();
    maschera::unload();
    ChiudiDatabase_Materiali();
    ChiudiDatabase_Sezioni();
}
