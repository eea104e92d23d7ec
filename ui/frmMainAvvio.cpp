// The main window's start-up: shown maximised, the first timer tick (the title, start-up screen,
// background, the project named on the command line), and the windows open at
// the last exit opened again once the window has painted.
#include "frmMain.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "ModAvvio.h"
#include "maschera.h"
#include "core/ChiaviImpostazioni.h"
#include "core/ComandiProgetto.h"
#include "core/FileProgetto.h"
#include "core/FileRecenti.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "core/VersioneProgramma.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

void frmMain::mostra(const OpzioniAvvio &opzioni)
{
    m_avvio = opzioni;
    // The window manager maximises the window some time after it is shown: it starts as
    // large as the screen's free area, so that the windows opened at start-up are placed
    // for the work area they will have.
    if (QScreen *schermo = screen())
        resize(schermo->availableGeometry().size());
    // Painted first when the start-up step has composed the background and read the
    // project, not empty before it.
    setUpdatesEnabled(false);
    showMaximized();
    Timer1->start(1);
    displaycambia();
    AggiornaMenuFileRecenti();
    m_pannelli[2]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

bool frmMain::StatoProgettoPosizionato()
{
    const ChiaveImpostazione &sopra = Impostazioni::StatoProgettoSopra;
    return !GetSetting(TitoloProgramma, SezioneDi(sopra), ChiaveDi(sopra)).trimmed().isEmpty();
}

void frmMain::primaAttivazione()
{
    // First run: the project-state window opens until it has a stored position.
    if (!AvvioEseguito && !property("inAvvio").toBool() && !StatoProgettoPosizionato())
        impostaToggle(0, true);
}

void frmMain::Timer1_Timer()
{
    m_pannelli[1]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    if (AvvioEseguito || property("inAvvio").toBool())
        return;
    // Messages below run their own event loop: no later tick may start this again.
    setProperty("inAvvio", true);
    // The program's title before any message of the start-up (the project of the command line
    // refused among them) shows over the window.
    setWindowTitle(QStringLiteral("[Velk] - %1 - Versione %2.%3")
                       .arg(NomeProdotto)
                       .arg(VersioneCorrente().Major)
                       .arg(VersioneCorrente().Minor));
    // The window system may activate the window only after this tick (a window manager
    // takes its time): the start-up does what the first activation would have done.
    const bool primoAvvio = !StatoProgettoPosizionato();
    maschera::mostra(m_avvio.durataMaschera);
    // While the project of the command line is being opened, the start-up screen names it;
    // once read (or refused) the screen's project line follows the status bar.
    if (const QString daAprire = fileRigaDiComando(); !daAprire.isEmpty() && maschera::isLoaded())
        maschera::istanza()->Text1->setText(QStringLiteral("Apertura Progetto : \"") + daAprire
                                            + QLatin1Char('"'));
    Timer1->setInterval(1000);
    ImpostaSfondo();
    // A message about the project file shows over a painted window.
    setUpdatesEnabled(true);
    apriDaRigaDiComando();
    if (maschera::isLoaded())
        maschera::istanza()->Text1->setText(m_pannelli[0]->text());
    AvvioEseguito = true;
    setProperty("inAvvio", false);
    // The main window shows its background and the project before the windows open at
    // the last exit (or, at a first start, the project state) open over it, with the
    // project already read. A window the window system has not shown yet cannot paint
    // now: the windows then open right after its first paint.
    m_riapriFinestre = [this, primoAvvio] {
        if (primoAvvio)
            impostaToggle(0, true);
        Leggi_Parametri_Registro_CheckFrmMain();
    };
    if (windowHandle() && windowHandle()->isExposed()) {
        repaint();
        riapriFinestre();
    }
}

void frmMain::riapriFinestre()
{
    if (const std::function<void()> riapri = std::exchange(m_riapriFinestre, nullptr))
        riapri();
}

void frmMain::Leggi_Parametri_Registro_CheckFrmMain()
{
    for (int k = 0; k <= 6; ++k) {
        const QString v =
            GetSetting(TitoloProgramma, SezioneDi(Impostazioni::CheckAttivi), ChiaveDi(Impostazioni::CheckAttivi, k));
        if (v == QLatin1String("SI") && k != 4 && m_check1[k]->isVisible())
            impostaToggle(k, true);
    }
}

QString frmMain::fileRigaDiComando() const
{
    QString s =
        m_avvio.rigaDiComando ? *m_avvio.rigaDiComando : QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    if (s.isEmpty())
        return s;
    if (s.startsWith(QLatin1Char('"')))
        s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"')))
        s.chop(1);
    // A relative path is taken from the folder the program was started in (the
    // current folder has since moved to the program folder).
    if (!s.isEmpty() && QFileInfo(s).isRelative())
        s = QDir::cleanPath(QDir(CartellaAvvio()).absoluteFilePath(s));
    return s;
}

void frmMain::apriDaRigaDiComando()
{
    if (m_avvio.rigaDiComando ? m_avvio.rigaDiComando->isEmpty()
                              : QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')).isEmpty())
        return;
    const QString s = fileRigaDiComando();
    // Something that is not a regular file is told as what it is, not as missing.
    if (MotivoFileNominato(s, FileNominato::ProgettoRigaComando).isEmpty() && !QFileInfo(s).isFile()) {
        Beep();
        MsgBox(QStringLiteral("File non trovato:\n") + s, Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
        return;
    }
    if (!ProgettoLeggibile(s, FileNominato::ProgettoRigaComando))
        return;
    // The reader reports its own faults and leaves the project whole when it fails.
    const QString prima = Prog.PercorsoProgetto;
    Prog.PercorsoProgetto = s;
    if (!LeggiProgetto())
        Prog.PercorsoProgetto = prima;
}

