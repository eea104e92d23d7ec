#include "ModLutria_Acciaio.h"

#include <QLineEdit>
#include <QPushButton>

#include "SchedaAcciaio.h"
#include "TestiScheda.h"
#include "archives/modLutria_Gen.h"
#include "platform/Prompts.h"

QPointer<SchedaAcciaio> SchedaAcciaioCorrente;
qint16 NumSchedeAcciaio = 0;

namespace {

bool rigaCorrente(const RecordsetRef &rs)
{
    return rs && rs->isOpen() && !rs->bof() && !rs->eof();
}

// View, modify and delete need a row to show.
bool verificaRiga(const RecordsetRef &rs)
{
    if (rigaCorrente(rs))
        return true;
    MsgBox(QStringLiteral("Nessun materiale selezionato: la scheda non può essere aperta."), Pulsanti::Ok,
           Icona::Attenzione, QStringLiteral("Scheda Acciaio"));
    return false;
}

QString designazione(const RecordsetRef &rs)
{
    return rs->value(QStringLiteral("sigla")).toString().trimmed();
}

void mostra(SchedaAcciaio *scheda)
{
    scheda->modif = 0;
    scheda->show();
    scheda->raise();
    scheda->activateWindow();
}

} // namespace

void NuovaIstanzaSchedaAcciaio()
{
    auto *scheda = new SchedaAcciaio(nullptr);
    scheda->setAttribute(Qt::WA_DeleteOnClose);
    SchedaAcciaioCorrente = scheda;
    if (NumSchedeAcciaio < 32767)
        ++NumSchedeAcciaio;
    if (NumSchedeAcciaio < 1)
        NumSchedeAcciaio = 1;
}

void NuovaSchedaAcciaio(RecordsetRef &rs)
{
    NuovaIstanzaSchedaAcciaio();
    SchedaAcciaio *scheda = SchedaAcciaioCorrente;
    scheda->setWindowTitle(QStringLiteral("Nuovo Materiale (ACCIAIO): Scheda N.") + TestoConSegno(NumSchedeAcciaio));
    if (rs && rs->recordCount() >= 1 && rs->moveLast()) {
        const QVariant numero = rs->value(QStringLiteral("Numero"));
        if (numero.typeId() == QMetaType::Double)
            scheda->Text2->setText(TestoCampo(QVariant(numero.toDouble() + 1)));
        else if (!numero.isNull())
            scheda->Text2->setText(TestoCampo(QVariant(numero.toLongLong() + 1)));
    }
    mostra(scheda);
}

void VisualizzaSchedaAcciaio(RecordsetRef &rs)
{
    if (!verificaRiga(rs))
        return;
    NuovaIstanzaSchedaAcciaio();
    SchedaAcciaio *scheda = SchedaAcciaioCorrente;
    scheda->setWindowTitle(QStringLiteral("Visualizza Scheda Materiale (ACCIAIO): ") + designazione(rs));
    scheda->MostraDati_Mat(rs);
    scheda->rs_OneAcc = rs;
    scheda->disattiva_controlli();
    scheda->Command1->setVisible(false);
    mostra(scheda);
}

void ModificaSchedaAcciaio(RecordsetRef &rs)
{
    if (!verificaRiga(rs))
        return;
    NuovaIstanzaSchedaAcciaio();
    SchedaAcciaio *scheda = SchedaAcciaioCorrente;
    scheda->setWindowTitle(QStringLiteral("Modifica Scheda Materiale (ACCIAIO): ") + designazione(rs));
    scheda->Command1->setText(QStringLiteral("Registra Modifica"));
    scheda->MostraDati_Mat(rs);
    scheda->rs_OneAcc = rs;
    mostra(scheda);
}

void EliminaSchedaAcciaio(RecordsetRef &rs)
{
    if (!verificaRiga(rs))
        return;
    NuovaIstanzaSchedaAcciaio();
    SchedaAcciaio *scheda = SchedaAcciaioCorrente;
    scheda->setWindowTitle(QStringLiteral("Elimina Scheda Materiale (ACCIAIO): ") + designazione(rs));
    scheda->Command1->setText(QStringLiteral("Conferma Elimina"));
    scheda->Command2->setText(QStringLiteral("Annulla"));
    scheda->MostraDati_Mat(rs);
    scheda->rs_OneAcc = rs;
    scheda->disattiva_controlli();
    mostra(scheda);
}

void ApriSchedaAcciaio_Numero(const QString &Modalita, const QString &NumeroMateriale)
{
    RecordsetRef rs;
    QString errore;
    // The number goes in as a value, never as part of the SQL text.
    LeggiRecordset_Materiali(rs, QStringLiteral("Select * From Acciaio where Numero=?"), errore, {NumeroMateriale});
    if (!errore.trimmed().isEmpty() || !rs)
        return;
    const int righe = rs->recordCount();
    if (righe == 0) {
        Beep();
        MsgBox(QStringLiteral("Il materiale Acciaio N.") + NumeroMateriale
                   + QStringLiteral(" non è stato trovato nel database.\n"),
               Pulsanti::Ok, Icona::Critico, QStringLiteral("Acciaio non trovato."));
        return;
    }
    if (righe >= 2) {
        Beep();
        MsgBox(QStringLiteral("Database Corrupted. Sono state trovate N=") + TestoConSegno(righe)
                   + QStringLiteral(" tipologie di Acciaio aventi lo stesso Numero.\nContattare Amministratore Server"),
               Pulsanti::Ok, Icona::Critico, QStringLiteral("Database con Duplicati"));
        return;
    }
    if (Modalita == QLatin1String("Visualizza"))
        VisualizzaSchedaAcciaio(rs);
    else if (Modalita == QLatin1String("Modifica"))
        ModificaSchedaAcciaio(rs);
    else if (Modalita == QLatin1String("Elimina"))
        EliminaSchedaAcciaio(rs);
}
