// The sections list: every beam section of the sections archive in a grid, a filter by
// section family, and the way into the profile cards.
#include "FrmListaSezProf.h"

#include "SchedaProf.h"

#include <QComboBox>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include "ModelloRecordset.h"
#include "SchedeProfili.h"
#include "archives/ConnessioneArchivio.h"
#include "archives/ModPemora.h"
#include "archives/ModProfili.h"
#include "archives/widgets/ComboDatiDefault.h"
#include "core/Finestre.h"
#include "core/Programma.h"

FrmListaSezProf *FrmListaSezProf::mostra(QMdiArea *area)
{
    FrmListaSezProf *w = caricaCon([area](FrmListaSezProf *nuova) { nuova->inserisci(area); });
    w->portaDavanti();
    return w;
}

FrmListaSezProf::FrmListaSezProf()
    : FinestraListaArchivio({QStringLiteral("FrmListaSezProf"), QStringLiteral("DataBase Profili Metallici"),
                             QSize(12600, 7230), QStringLiteral("ListaProfili"), QStringLiteral("WindowState"), 6,
                             QStringLiteral("Nuovo Profilo"), QStringLiteral("Categoria")})
{
    Text1 = casellaFissa("Text1", QColor(128, 128, 128));
    Text1->setText(QStringLiteral("Filtro:"));
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setToolTip(QStringLiteral("Mostra Elenco Profili con Categoria"));
    QFont fisso(QStringLiteral("Courier New"));
    fisso.setStyleHint(QFont::Monospace);
    Combo1->setFont(fisso);
    Text2 = casellaFissa("Text2", QColor(0, 0, 255));
    aggiungiAllaBarra(Text1, 555);
    aggiungiAllaBarra(Combo1, 3675);
    aggiungiRigaDidascalia(Text2, 8955);
    // A typed or set text and a chosen entry run the same step.
    connect(Combo1, &QComboBox::editTextChanged, this, &FrmListaSezProf::Combo1_Change);
    connect(Combo1, &QComboBox::activated, this, &FrmListaSezProf::Combo1_Change);
    modello()->impostaDomini(DominioCampoProfilo);
    completaControlli();
}

void FrmListaSezProf::Form_Load()
{
    // An archive that could not be opened still names its file.
    const QString file =
        PercorsoDBSezioni.trimmed().isEmpty() ? FileArchivioNonAperto(ConnSezioni) : PercorsoDBSezioni.trimmed();
    Text2->setText(QStringLiteral("Archivio: \"") + file + QLatin1Char('"'));
    // The line may be narrower than a long path: its whole text on pointing at it.
    Text2->setToolTip(Text2->text());
    Leggi_Parametri_Registro_ListaProfili();
    Requery_Lista();
    posizionaoggetti();
    caricaFamiglie();
}

// Refilling the list empties the text without filtering: the caller decides what the
// filter is afterwards.
void FrmListaSezProf::caricaFamiglie()
{
    const QSignalBlocker blocco(Combo1);
    CaricaComboDatiDefault(CategoriaProfili, Combo1);
    // The drop-down list shows every family's full name, whatever the box's own width.
    const QFontMetrics fm(Combo1->view()->font());
    int larghezza = 0;
    for (int i = 0; i < Combo1->count(); ++i)
        larghezza = std::max(larghezza, fm.horizontalAdvance(Combo1->itemText(i)));
    const int margini = 2 * Combo1->view()->frameWidth()
        + Combo1->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
        + 4 * Combo1->view()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    Combo1->view()->setMinimumWidth(larghezza + margini);
    // The chosen family shows whole in the box too, when the design width is too small.
    const QFontMetrics fmBox(Combo1->font());
    int larghezzaBox = 0;
    for (int i = 0; i < Combo1->count(); ++i)
        larghezzaBox = std::max(larghezzaBox, fmBox.horizontalAdvance(Combo1->itemText(i)));
    Combo1->setFixedWidth(std::max(Combo1->minimumWidth(), larghezzaBox + margini));
}

void FrmListaSezProf::Form_Activate()
{
    posizionaoggetti();
    const SegnoRiga riga = segnoRigaCorrente();
    Requery_Lista();
    QString testo;
    if (!Combo1->currentText().trimmed().isEmpty()) {
        testo = Combo1->currentText();
        Combo1_Change();
    }
    tornaAllaRiga(riga);
    caricaFamiglie();
    // Putting a family back filters again, which makes its first section current.
    Combo1->setEditText(testo);
}

void FrmListaSezProf::Requery_Lista()
{
    rileggi([](RecordsetRef &rs,
               QString &errore) { LeggiRecordset_Profili(rs, QStringLiteral("Select * from Profili "), errore); },
            TitoloProgramma);
}

void FrmListaSezProf::Imposta_DataGrid()
{
    ModelloRecordset *m = modello();
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString titolo = m->headerData(c, Qt::Horizontal).toString();
        if (impostaColonnaComune(c, titolo))
            continue;
        if (titolo == QLatin1String("Categoria")) {
            larghezzaColonna(c, 3000);
        } else {
            larghezzaColonna(c, 800);
            m->impostaAllineamento(c, Qt::AlignRight);
        }
    }
}

void FrmListaSezProf::Combo1_Change()
{
    filtraPerInizio(QStringLiteral("Categoria"), Combo1->currentText().trimmed());
}

void FrmListaSezProf::Toolbar1_ButtonClick(int indice)
{
    const QString avviso = QStringLiteral("Nessun profilo selezionato nell'elenco.");
    switch (indice) {
    case 2: {
        if (!elencoLetto())
            break;
        const QString famiglia = Combo1->currentText();
        // The proposed number comes from the whole table, not from the family shown.
        if (!famiglia.trimmed().isEmpty() && rsLista)
            rsLista->clearFilter();
        NuovaSchedaProf(rsLista);
        if (!famiglia.isEmpty()) {
            if (SchedaProf *scheda = SchedaProfCorrente) {
                scheda->Combo1->setCurrentText(famiglia);
                scheda->Text1[0]->setText(famiglia.left(3));
                scheda->Text1[0]->setFocus();
                scheda->ricordaMostrato(); // put there by the list, not typed
            }
            Combo1_Change();
        }
        break;
    }
    case 3:
        if (rigaCorrenteOppureAvviso(avviso))
            VisualizzaSchedaProf(rsLista);
        break;
    case 4:
        if (rigaCorrenteOppureAvviso(avviso))
            ModificaSchedaProf(rsLista);
        break;
    case 5:
        if (rigaCorrenteOppureAvviso(avviso))
            EliminaSchedaProf(rsLista);
        break;
    case 7:
        Requery_Lista();
        if (!Combo1->currentText().trimmed().isEmpty())
            Combo1_Change();
        break;
    case 9: chiudi(); break;
    default: break;
    }
}
