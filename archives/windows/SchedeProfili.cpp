#include "SchedeProfili.h"

#include <QLineEdit>
#include <QPushButton>

#include "SchedaProf.h"
#include "TestiScheda.h"
#include "core/Programma.h"
#include "platform/Prompts.h"

QPointer<SchedaProf> SchedaProfCorrente;
qint16 NumSchedeProf = 0;

namespace {

// View, modify and delete need a row to show.
bool verificaRiga(const RecordsetRef &rs)
{
    if (rs && rs->isOpen() && !rs->bof() && !rs->eof())
        return true;
    MsgBox(QStringLiteral("Nessun profilo selezionato: la scheda non può essere aperta."), Pulsanti::Ok,
           Icona::Attenzione, TitoloProgramma);
    return false;
}

QString designazione(const RecordsetRef &rs)
{
    return rs->value(QStringLiteral("sigla")).toString().trimmed();
}

void mostra(SchedaProf *scheda)
{
    scheda->modif = 0;
    scheda->show();
    scheda->raise();
    scheda->activateWindow();
}

} // namespace

void NuovaIstanzaSchedaProf()
{
    auto *scheda = new SchedaProf(nullptr);
    scheda->setAttribute(Qt::WA_DeleteOnClose);
    SchedaProfCorrente = scheda;
    if (NumSchedeProf < 32767)
        ++NumSchedeProf;
    if (NumSchedeProf < 1)
        NumSchedeProf = 1;
}

void NuovaSchedaProf(RecordsetRef &rs)
{
    NuovaIstanzaSchedaProf();
    SchedaProf *scheda = SchedaProfCorrente;
    scheda->setWindowTitle(QStringLiteral("Nuovo Profilo : Scheda N.") + TestoConSegno(NumSchedeProf));
    if (rs && rs->recordCount() >= 1 && rs->moveLast()) {
        const QVariant numero = rs->value(QStringLiteral("Numero"));
        if (numero.typeId() == QMetaType::Double)
            scheda->Text2->setText(TestoCampo(QVariant(numero.toDouble() + 1)));
        else if (!numero.isNull())
            scheda->Text2->setText(TestoCampo(QVariant(numero.toLongLong() + 1)));
    }
    mostra(scheda);
}

void VisualizzaSchedaProf(RecordsetRef &rs)
{
    if (!verificaRiga(rs))
        return;
    NuovaIstanzaSchedaProf();
    SchedaProf *scheda = SchedaProfCorrente;
    scheda->setWindowTitle(QStringLiteral("Visualizza Scheda Profilo : ") + designazione(rs));
    scheda->rs_OneProf = rs;
    scheda->MostraDati_Prof();
    scheda->disattiva_controlli();
    scheda->Command1->setVisible(false);
    mostra(scheda);
}

void ModificaSchedaProf(RecordsetRef &rs)
{
    if (!verificaRiga(rs))
        return;
    NuovaIstanzaSchedaProf();
    SchedaProf *scheda = SchedaProfCorrente;
    scheda->setWindowTitle(QStringLiteral("Modifica Scheda Profilo : ") + designazione(rs));
    scheda->Command1->setText(QStringLiteral("Registra Modifica"));
    scheda->rs_OneProf = rs;
    scheda->MostraDati_Prof();
    mostra(scheda);
}

void EliminaSchedaProf(RecordsetRef &rs)
{
    if (!verificaRiga(rs))
        return;
    NuovaIstanzaSchedaProf();
    SchedaProf *scheda = SchedaProfCorrente;
    scheda->setWindowTitle(QStringLiteral("Elimina Scheda Profilo : ") + designazione(rs));
    scheda->Command1->setText(QStringLiteral("Conferma Elimina"));
    scheda->Command2->setText(QStringLiteral("Annulla"));
    scheda->rs_OneProf = rs;
    scheda->MostraDati_Prof();
    scheda->disattiva_controlli();
    mostra(scheda);
}
