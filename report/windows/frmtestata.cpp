// The report-header dialog: the header fields of the calculation report and the studio
// logo, kept in the settings section "Testata" for every project.
#include "frmtestata.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/FileNominati.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "core/ServiziComuni.h"
#include "finestre/ModificheDialogo.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

namespace {

// The boxes from top to bottom, each with its label and its field of the header.
struct Riga
{
    int indice;
    const char *etichetta;
    QString DatiTestata::*campo;
    const ChiaveImpostazione *chiave;
};
const Riga kRighe[] = {
    {1, "Comune di:", &DatiTestata::Comune, &Impostazioni::Comune},
    {2, "Provincia di:", &DatiTestata::Provincia, &Impostazioni::Provincia},
    {3, "Oggetto:", &DatiTestata::Oggetto, &Impostazioni::Oggetto},
    {4, "Committente : ", &DatiTestata::Committente, &Impostazioni::Committente},
    {9, "Indirizzo : ", &DatiTestata::Indirizzo, &Impostazioni::Indirizzo},
    {5, "Materiali Utilizzati:", &DatiTestata::Mater1, &Impostazioni::Mater1},
    {6, "", &DatiTestata::Mater2, &Impostazioni::Mater2},
    {7, "Il Calcolista e DL.", &DatiTestata::Progettista, &Impostazioni::Progettista},
    {8, "Intestazione - Logo Studio", &DatiTestata::FileLogo, &Impostazioni::FileLogo},
};

QString SenzaSpaziFinali(QString t)
{
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// The look at a logo file that "Sfoglia" and "OK" share: what is not a regular file (a
// folder, a pipe, a device) is refused at once, saying what it is; nothing waits on it.
bool LogoNonRegolare(const QString &logo)
{
    const QString motivo = MotivoFileNominato(logo, FileNominato::ScegliLogoTestata);
    if (motivo.isEmpty())
        return false;
    Beep();
    MsgBox(QStringLiteral("File Logo: ") + logo + QLatin1Char('\n') + motivo, Pulsanti::Ok, Icona::Nessuna,
           TitoloProgramma);
    return true;
}

QString testoLogo(const QString &t)
{
    return t.left(LunghezzaFileLogo).leftJustified(LunghezzaFileLogo, QLatin1Char(' '));
}

} // namespace

frmtestata::frmtestata(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmtestata"));
    setWindowTitle(QStringLiteral("Testata Progetto"));
    auto *griglia = new QGridLayout(this);
    griglia->setColumnMinimumWidth(1, 420);
    griglia->setColumnStretch(1, 1);
    auto pulsante = [this](const char *nome, const QString &testo) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    const DatiTestata &h = Prog.TestataRelazione;
    int riga = 0;
    for (const Riga &r : kRighe) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(r.indice));
        // The logo path is stored padded with blanks to its fixed length: the box shows the
        // path alone, so that there is room to type and "Apri" finds what was typed.
        t->setText(r.campo == &DatiTestata::FileLogo ? SenzaSpaziFinali(h.*r.campo) : h.*r.campo);
        m_text[r.indice] = t;
        griglia->addWidget(new QLabel(QString::fromUtf8(r.etichetta), this), riga, 0);
        griglia->addWidget(t, riga, 1);
        ++riga;
    }
    m_text[8]->setMaxLength(LunghezzaFileLogo);
    m_text[8]->setCursorPosition(0); // the path in view, not the blanks that pad it
    auto *apri = pulsante("Command5", QStringLiteral("Apri"));
    auto *sfoglia = pulsante("Command6", QStringLiteral("Sfoglia"));
    auto *logo = new QHBoxLayout;
    logo->addWidget(apri);
    logo->addWidget(sfoglia);
    griglia->addLayout(logo, riga - 1, 2);

    auto *pulsanti = new QHBoxLayout;
    auto *aiuto = pulsante("Command3", QStringLiteral("?"));
    auto *ok = pulsante("Command1", QStringLiteral("OK"));
    auto *annulla = pulsante("Command2", QStringLiteral("Annulla"));
    pulsanti->addWidget(aiuto);
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    griglia->setRowMinimumHeight(riga, 12);
    griglia->addLayout(pulsanti, riga + 1, 0, 1, 3);
    connect(ok, &QPushButton::clicked, this, &frmtestata::Command1_Click);
    connect(annulla, &QPushButton::clicked, this, &frmtestata::reject); // Esc does the same
    connect(aiuto, &QPushButton::clicked, this, &frmtestata::Command3_Click);
    connect(apri, &QPushButton::clicked, this, &frmtestata::Command5_Click);
    connect(sfoglia, &QPushButton::clicked, this, &frmtestata::Command6_Click);
    m_mostrato = FinestraFiglia::StatoCaselle(this);
}

QLineEdit *frmtestata::Text(int i) const
{
    return i >= 1 && i <= 9 ? m_text[i] : nullptr;
}

void frmtestata::mostraModale(QWidget *parent)
{
    frmtestata dialogo(parent);
    dialogo.exec();
}

void frmtestata::Command1_Click()
{
    // The logo is looked at as "Sfoglia" looks at it: the dialog stays open on a refused one,
    // nothing recorded. A file not there (yet) is kept: the report says so when composed.
    if (const QString logo = m_text[8]->text().trimmed(); !logo.isEmpty() && LogoNonRegolare(logo)) {
        m_text[8]->setFocus();
        return;
    }
    DatiTestata &h = Prog.TestataRelazione;
    const DatiTestata prima = h;
    for (const Riga &r : kRighe)
        h.*r.campo = m_text[r.indice]->text();
    h.FileLogo = testoLogo(h.FileLogo);
    if (!(h == prima))
        ProgettoCambiato(ViaProgetto::TestataRelazione);
    // One write of the settings, in the order of their keys.
    QVector<SettingsStore::Voce> voci;
    for (const ChiaveImpostazione *c :
         {&Impostazioni::Comune, &Impostazioni::Committente, &Impostazioni::Indirizzo, &Impostazioni::Mater1,
          &Impostazioni::Mater2, &Impostazioni::Oggetto, &Impostazioni::Progettista, &Impostazioni::Provincia,
          &Impostazioni::FileLogo}) {
        for (const Riga &r : kRighe)
            if (r.chiave == c)
                voci.append({QString::fromUtf8(c->sezione), QString::fromUtf8(c->chiave), h.*r.campo});
    }
    SaveSettings(TitoloProgramma, voci);
    accept();
}

void frmtestata::reject()
{
    // Already closed (recorded): nothing is left to ask about.
    if (!isVisible()) {
        QDialog::reject();
        return;
    }
    switch (FinestraFiglia::ChiediPrimaDiChiudere(this, m_mostrato,
                                                  QStringLiteral("Attenzione!\nLa Testata Progetto non è stata "
                                                                 "registrata. "))) {
    case FinestraFiglia::Chiusura::Chiudi: QDialog::reject(); break;
    case FinestraFiglia::Chiusura::Registra: Command1_Click(); break;
    case FinestraFiglia::Chiusura::Resta: break;
    }
}

void frmtestata::Command3_Click()
{
    Apri_Help();
}

void frmtestata::Command5_Click()
{
    // The stored path carries blanks up to its fixed length; a file name does not.
    const QString logo = TogliSpazi(m_text[8]->text());
    if (logo.isEmpty()) {
        MsgBox(QStringLiteral("Nessun File Grafico specificato."), Pulsanti::Ok, Icona::Critico,
               QStringLiteral("Apri File"));
        return;
    }
    // What is not a regular file is never handed to another program: it would wait on it.
    if (const QString motivo = MotivoFileNominato(logo, FileNominato::ApriLogoTestata); !motivo.isEmpty()) {
        Beep();
        MsgBox(QStringLiteral("File Logo: ") + logo + QLatin1Char('\n') + motivo, Pulsanti::Ok, Icona::Critico,
               QStringLiteral("Apri File"));
        return;
    }
    Apri_FileAssociato(logo, VoceApertura::LogoTestata);
}

void frmtestata::Command6_Click()
{
    const QString filtro = QStringLiteral("Tutti i File Immagine (*.BMP *.WMF *.JPG);;Tutti i file (*.*)");
    for (;;) {
        const QString scelto = Prompts::instance().fileApri(QString(), QString(), filtro);
        if (scelto.isEmpty())
            return;
        if (LogoNonRegolare(scelto))
            continue;
        const QFileInfo info(scelto);
        if (!info.exists() || info.isDir()) {
            Beep();
            MsgBox(QStringLiteral("File non trovato"), Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
            continue;
        }
        if (scelto.size() > LunghezzaFileLogo) {
            Beep();
            MsgBox(QStringLiteral("Impossibile memorizzare percorso file Logo Azienda.\n"
                                  "Il percorso completo deve essere una stringa di lunghezza inferiore a 250 "
                                  "caratteri.\nCopiare il file in C:\\ e ripetere l'operazione."),
                   Pulsanti::Ok, Icona::Nessuna, TitoloProgramma);
            return;
        }
        m_text[8]->setText(scelto);
        return;
    }
}
