// The profile card opened as new, view, change or delete on the sections list's own
// record set, and the count of cards created.
#include "SchedeProfili.h"

#include "SchedaProf.h"
#include "SchedeComuni.h"
#include "core/Programma.h"

QPointer<SchedaProf> SchedaProfCorrente;
qint16 NumSchedeProf = 0;

namespace {

const TipoScheda<SchedaProf> &tipo()
{
    static const TipoScheda<SchedaProf> t{
        ArchivioProfili(),
        SchedaProfCorrente,
        NumSchedeProf,
        QStringLiteral("Nessun profilo selezionato: la scheda non può essere aperta."),
        TitoloProgramma,
        {QStringLiteral("Nuovo Profilo : Scheda N."), QStringLiteral("Visualizza Scheda Profilo : "),
         QStringLiteral("Modifica Scheda Profilo : "), QStringLiteral("Elimina Scheda Profilo : ")},
        [](SchedaProf &scheda, RecordsetRef &rs) {
            scheda.rs_OneProf = rs;
            scheda.MostraDati_Prof();
        }};
    return t;
}

} // namespace

void NuovaSchedaProf(RecordsetRef &rs)
{
    ApriSchedaNuova(tipo(), rs);
}

void VisualizzaSchedaProf(RecordsetRef &rs)
{
    ApriSchedaSuRiga(tipo(), ModoScheda::Visualizza, rs);
}

void ModificaSchedaProf(RecordsetRef &rs)
{
    ApriSchedaSuRiga(tipo(), ModoScheda::Modifica, rs);
}

void EliminaSchedaProf(RecordsetRef &rs)
{
    ApriSchedaSuRiga(tipo(), ModoScheda::Elimina, rs);
}
