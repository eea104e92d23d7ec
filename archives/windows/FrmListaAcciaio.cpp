// The materials list: every steel of the materials archive in a grid, a filter on the
// start of the description, and the way into the material cards.
#include "FrmListaAcciaio.h"

#include <QLineEdit>
#include <QTableView>

#include "ModLutria_Acciaio.h"
#include "ModelloRecordset.h"
#include "archives/ConnessioneArchivio.h"
#include "archives/modLutria_Gen.h"

FrmListaAcciaio *FrmListaAcciaio::mostra(QMdiArea *area)
{
    FrmListaAcciaio *w = caricaCon([area](FrmListaAcciaio *nuova) { nuova->inserisci(area); });
    w->portaDavanti();
    return w;
}

// The settings give the base a 9300 by 7230 twip inner size until a placement is stored, the state
// key "Windowstate", toggle 5, and "Descrizione" as the column that takes the width a wider window
// adds.
FrmListaAcciaio::FrmListaAcciaio()
    : FinestraListaArchivio({QStringLiteral("FrmListaAcciaio"), QStringLiteral("DataBase Materiale Acciaio"),
                             QSize(9300, 7230), QStringLiteral("ListaAcciaio"), QStringLiteral("Windowstate"), 5,
                             QStringLiteral("Nuovo Materiale (ACCIAIO)"), QStringLiteral("Descrizione")})
{
    Text2 = casellaFissa("Text2", QColor(128, 128, 128));
    Text2->setText(QStringLiteral("Filtro:"));
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setToolTip(QStringLiteral("Seleziona Materiale la cui Descrizione inizia per ......"));
    Text1 = casellaFissa("Text1", QColor(0, 0, 255));
    // The boxes join the band in the order they are added: the label (555 twips), then the filter
    // (2115 twips), and the caption line last.
    aggiungiAllaBarra(Text2, 555);
    aggiungiAllaBarra(Text3, 2115);
    aggiungiRigaDidascalia(Text1, 8955);
    // textChanged fires on typing and on text set by code alike, so the grid is filtered again at
    // every keystroke.
    connect(Text3, &QLineEdit::textChanged, this, &FrmListaAcciaio::Text3_Change);
    // The domains are set before any binding, and the model keeps them when each re-read binds a
    // new record set.
    modello()->impostaDomini(DominioCampoAcciaio);
    // This runs after all three boxes exist, so the Esc handling reaches each of them.
    completaControlli();
}

void FrmListaAcciaio::Form_Load()
{
    // An archive that could not be opened still names its file.
    const QString file = PercorsoDBMateriali.trimmed().isEmpty() ? FileArchivioNonAperto(ConnMateriali)
                                                                 : PercorsoDBMateriali.trimmed();
    // With the archive at mat.db, the caption reads: Archivio: "mat.db"   [ Valori in N/mm² ].
    Text1->setText(QStringLiteral("Archivio: \"") + file
                   + QStringLiteral("\"   [ Valori in N/mm² ]"));
    // The line may be narrower than a long path: its whole text on pointing at it.
    Text1->setToolTip(Text1->text());
    // The stored placement is read before the first read and the grid's placement, so the grid is
    // laid out at the stored size.
    Leggi_Parametri_Registro_ListaAcciaio();
    Requery_Lista();
    posizionaoggetti();
}

void FrmListaAcciaio::Form_Activate()
{
    posizionaoggetti();
    // The mark is taken before the re-read because rileggi replaces the record set, and the
    // current row would be lost without it.
    const SegnoRiga riga = segnoRigaCorrente();
    Requery_Lista();
    tornaAllaRiga(riga);
}

void FrmListaAcciaio::Requery_Lista()
{
    // rileggi gives the lambda a fresh reference and an error text, and shows any failure under
    // the title "Lettura Database Acciaio".
    rileggi([](RecordsetRef &rs,
               QString &errore) { LeggiRecordset_Materiali(rs, QStringLiteral("Select * from Acciaio "), errore); },
            QStringLiteral("Lettura Database Acciaio"));
}

void FrmListaAcciaio::Imposta_DataGrid()
{
    ModelloRecordset *m = modello();
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString titolo = m->headerData(c, Qt::Horizontal).toString();
        // Numero and the designation are set up by the base. Every other column is handled here by
        // its title.
        if (impostaColonnaComune(c, titolo))
            continue;
        if (titolo == QLatin1String("Descrizione")) {
            larghezzaColonna(c, 4000);
        } else if (titolo == QLatin1String("E") || titolo == QLatin1String("G")) {
            larghezzaColonna(c, 1000);
            m->impostaAllineamento(c, Qt::AlignRight);
        } else if (titolo == QLatin1String("alfa")) {
            larghezzaColonna(c, 1000);
            m->impostaAllineamento(c, Qt::AlignRight);
        } else {
            // Any field not named above gets 800 twips and is aligned right.
            larghezzaColonna(c, 800);
            m->impostaAllineamento(c, Qt::AlignRight);
        }
    }
}

void FrmListaAcciaio::Text3_Change()
{
    const QString testo = Text3->text();
    const QString pulito = testo.trimmed();
    // A blank text or "_" shows every steel; any other text is matched as typed.
    filtraPerInizio(QStringLiteral("Descrizione"),
                    pulito.isEmpty() || pulito == QLatin1String("_") ? QString() : testo);
}

void FrmListaAcciaio::Toolbar1_ButtonClick(int indice)
{
    // Buttons 3, 4 and 5 map through indice - 3 to these three words, which
    // ApriSchedaAcciaio_Numero compares exactly.
    static const QString modi[] = {QStringLiteral("Visualizza"), QStringLiteral("Modifica"), QStringLiteral("Elimina")};
    switch (indice) {
    case 2:
        // For a list whose read failed, elencoLetto reads the archive again and returns false, so
        // no card opens on that click.
        if (elencoLetto())
            NuovaSchedaAcciaio(rsLista);
        break;
    case 3:
    case 4:
    case 5:
        // The card looks the steel up again by its Numero. The record key lets it open the row
        // chosen in the list when several rows share that number.
        if (rigaCorrenteOppureAvviso(QStringLiteral("Nessun materiale selezionato nell'elenco.")))
            ApriSchedaAcciaio_Numero(modi[indice - 3], rsLista->value(QStringLiteral("Numero")).toString(),
                                     rsLista->chiave());
        break;
    case 7: Requery_Lista(); break;
    case 9: chiudi(); break;
    default: break;
    }
}
