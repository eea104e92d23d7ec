// The material card opened as new, view, change or delete on the materials list, and
// the look-up of a steel by its number.
#include "ModLutria_Acciaio.h"

#include "SchedaAcciaio.h"
#include "SchedeComuni.h"
#include "archives/modLutria_Gen.h"
#include "platform/Prompts.h"

QPointer<SchedaAcciaio> SchedaAcciaioCorrente;
qint16 NumSchedeAcciaio = 0;

namespace {

const TipoScheda<SchedaAcciaio> &tipo()
{
    static const TipoScheda<SchedaAcciaio> t{
        ArchivioMateriali(),
        SchedaAcciaioCorrente,
        NumSchedeAcciaio,
        QStringLiteral("Nessun materiale selezionato: la scheda non può essere aperta."),
        QStringLiteral("Scheda Acciaio"),
        {QStringLiteral("Nuovo Materiale (ACCIAIO): Scheda N."),
         QStringLiteral("Visualizza Scheda Materiale (ACCIAIO): "),
         QStringLiteral("Modifica Scheda Materiale (ACCIAIO): "),
         QStringLiteral("Elimina Scheda Materiale (ACCIAIO): ")},
        [](SchedaAcciaio &scheda, RecordsetRef &rs) {
            scheda.MostraDati_Mat(rs);
            scheda.rs_OneAcc = rs;
        }};
    return t;
}

} // namespace

void NuovaSchedaAcciaio(RecordsetRef &rs)
{
    ApriSchedaNuova(tipo(), rs);
}

void VisualizzaSchedaAcciaio(RecordsetRef &rs)
{
    ApriSchedaSuRiga(tipo(), ModoScheda::Visualizza, rs);
}

void ModificaSchedaAcciaio(RecordsetRef &rs)
{
    ApriSchedaSuRiga(tipo(), ModoScheda::Modifica, rs);
}

void EliminaSchedaAcciaio(RecordsetRef &rs)
{
    ApriSchedaSuRiga(tipo(), ModoScheda::Elimina, rs);
}

void ApriSchedaAcciaio_Numero(const QString &Modalita, const QString &NumeroMateriale, qint64 chiaveRiga)
{
    RecordsetRef rs;
    QString errore;
    // The number goes in as a value, never as part of the SQL text.
    LeggiRecordset_Materiali(rs, QStringLiteral("Select * From Acciaio where Numero=?"), errore, {NumeroMateriale});
    if (!errore.trimmed().isEmpty() || !rs) {
        // A look-up that fails says so: the command does not end without a word.
        Beep();
        MsgBox(QStringLiteral("Impossibile aprire la Scheda del materiale Acciaio N.") + NumeroMateriale
                   + QStringLiteral(".\n\n") + errore,
               Pulsanti::Ok, Icona::Critico, QStringLiteral("Scheda Acciaio"));
        return;
    }
    const int righe = rs->recordCount();
    if (righe == 0) {
        Beep();
        MsgBox(QStringLiteral("Il materiale Acciaio N.") + NumeroMateriale
                   + QStringLiteral(" non è stato trovato nel database.\n"),
               Pulsanti::Ok, Icona::Critico, QStringLiteral("Acciaio non trovato."));
        return;
    }
    // A number that several rows hold (an archive written by an older version) still
    // opens: the card of the row chosen in the list, or the first one, and the card says
    // how to put the archive right.
    if (righe >= 2 && chiaveRiga >= 0) {
        for (int i = 0; i < righe; ++i)
            if (rs->setAbsolutePosition(i) && rs->chiave() == chiaveRiga)
                break;
        if (rs->chiave() != chiaveRiga)
            rs->moveFirst();
    }
    if (Modalita == QLatin1String("Visualizza"))
        VisualizzaSchedaAcciaio(rs);
    else if (Modalita == QLatin1String("Modifica"))
        ModificaSchedaAcciaio(rs);
    else if (Modalita == QLatin1String("Elimina"))
        EliminaSchedaAcciaio(rs);
}
