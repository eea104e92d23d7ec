// Model objects: the registered field lists, the guards of an insertion, what each kind's
// insertion dialog shows, and the designer's list of model objects.
#include "OggettiModello.h"

#include "clsModStampa.h"

namespace {

// The separator entry near the end of the designer's list. AzioneVoceListaObjModel ignores any
// entry that ends in ten dashes, and this one does.
const QString Riga = QStringLiteral("----------------------------------------------------------");

// Puts the kind in double quotes for the refusal messages: Campo Colonna becomes "Campo Colonna".
QString Tra(const QString &tipo)
{
    return QLatin1Char('"') + tipo + QLatin1Char('"');
}

} // namespace

// Every registration with exactly this name is scanned, so duplicate registrations add their
// fields one after the other. Fields are numbered from 1 up to numCampi, and empty ones are
// skipped.
QStringList CampiOggettoModello(const QList<ClsOggettiModello> &tipi, const QString &tipo)
{
    QStringList campi;
    for (const ClsOggettiModello &o : tipi)
        if (o.nomeOggetto == tipo)
            for (int i = 1; i <= o.numCampi(); ++i) // an int: a short would wrap at 32767
                if (const QString c = o.CampiOggetto(short(i)); !c.isEmpty())
                    campi << c;
    return campi;
}

// Label arrays must match exactly, but row settings match by prefix, so Impostazioni Righe
// Materiali and Impostazioni Righe Manodopera count as well.
bool ObjModelUnicoPerPagina(const QString &tipo)
{
    return tipo == QLatin1String("Array Etichette") || tipo.startsWith(QLatin1String("Impostazioni Righe"));
}

// The page rule is checked first. For Impostazioni Righe with pagine 2 and giaSullaPagina true,
// the answer is the multi-page message. Column fields are not unique per page, so only the page
// rule applies to them.
QString RifiutoObjModel(const QString &tipo, int pagine, bool giaSullaPagina)
{
    if ((tipo.startsWith(QLatin1String("Campo Colonna")) || tipo.startsWith(QLatin1String("Impostazioni Righe")))
        && pagine > 1)
        return QStringLiteral("Impossibile Inserire l'Oggetto ") + Tra(tipo)
            + QStringLiteral(" in un Modello costituito da più pagine");
    // Reached only by one-page templates, or by label arrays, which have no page rule.
    if (ObjModelUnicoPerPagina(tipo) && giaSullaPagina)
        return QStringLiteral("L'Oggetto ") + Tra(tipo)
            + QStringLiteral(" è stato già inserito, se si desidera, è possibile modificare lo stesso.");
    return {};
}

std::optional<InserimentoObjModel> PreparaInserimentoObjModel(const QString &tipo)
{
    using I = InserimentoObjModel;
    // Every branch shares r. Branches that change titolo, promptGrigio, testoModificabile,
    // posizione or dialogo must do so before calling campo, because campo returns a copy of r.
    I r;
    r.titolo = QStringLiteral("Inserisci ") + tipo;
    // Sets the text, the label and the list, then returns a copy of r, so anything set on r
    // earlier is kept in the result. The list defaults to Combo1.
    const auto campo = [&](const QString &prompt, const QString &etichetta, I::Lista lista = I::Lista::Combo1) {
        r.testo = prompt;
        r.etichetta = etichetta;
        r.lista = lista;
        return r;
    };
    const QString daInserire =
        QStringLiteral("Selezionare ") + tipo + QStringLiteral(" da inserire ed impostare Formato carattere");
    const QString semplice = QStringLiteral("Selezionare ") + tipo + QStringLiteral(" ed impostare Formato carattere");
    // Makes sense only for kinds that start with "Campo ": Campo Cliente gives Cliente, so the
    // label reads Campi Cliente.
    const QString senzaCampo = tipo.mid(6); // the kind without its leading "Campo "

    // Each kind is matched exactly, and case matters. A kind not named below falls through to
    // nullopt.
    if (tipo == QLatin1String("Campo Azienda"))
        return campo(QStringLiteral("Selezionare Campo Azienda ed impostare Formato carattere"),
                     QStringLiteral("Campi Azienda"));
    if (tipo == QLatin1String("Campo Pagine"))
        return campo(QStringLiteral("Selezionare Campo Pagina ed impostare Formato carattere"),
                     QStringLiteral("Campi Pagine"));
    if (tipo == QLatin1String("Campo Documento"))
        return campo(QStringLiteral("Selezionare Campo Documento ed impostare Formato carattere"),
                     QStringLiteral("Campi Documento"));
    if (tipo == QLatin1String("Campo Richiedente Macellazione"))
        return campo(QStringLiteral("Selezionare Campo Richiedente ed impostare Formato carattere"),
                     QStringLiteral("Campi Rich.Mac."));
    // Here the title is not "Inserisci" plus the kind, so it is overwritten before campo copies r.
    if (tipo == QLatin1String("Campo Aziende di Provenienza")) {
        r.titolo = QStringLiteral("Inserisci Campo Azienda di Provenienza");
        return campo(QStringLiteral("Selezionare Campo Azienda Provenienza ed impostare Formato carattere"),
                     QStringLiteral("Campi AzProv"));
    }
    // The label is built from the kind: Campo Prodotto Magazzino gives Campi Prodotto Magazzino,
    // with the daInserire prompt.
    for (const char *k : {"Campo Cliente", "Campo Utente", "Campo Tecnico", "Campo Parrocchia", "Campo Fornitore",
                          "Campo Prodotto Magazzino", "Campo Commessa", "Campo Testata", "Campo Titolare",
                          "Campo Bilancio", "Campo Pratica"})
        if (tipo == QLatin1String(k))
            return campo(daInserire, QStringLiteral("Campi ") + senzaCampo);
    // Kinds whose label cannot be built from the kind name, because the plural changes the word,
    // as Bovino becomes Bovini.
    static const std::pair<const char *, const char *> plurali[] = {{"Campo Bovino", "Campi Bovini"},
                                                                    {"Campo Equino", "Campi Equini"},
                                                                    {"Campo Animali", "Campi Animali"},
                                                                    {"Campo Tecnici", "Campi Tecnici"}};
    for (const auto &[k, e] : plurali)
        if (tipo == QLatin1String(k))
            return campo(daInserire, QString::fromUtf8(e));
    // The animal and lot kinds use the shorter prompt, without "da inserire".
    static const std::pair<const char *, const char *> specie[] = {
        {"Campo Suini", "Campi Suini"},
        {"Campo Ovi-Caprini", "Campi Ovi-Caprini"},
        {"Campo Struzzi", "Campi Struzzi"},
        {"Campo Partita Suini", "Campi Partite Suini"},
        {"Campo Partita Ovi-Caprini", "Campi Partite Ovi-Caprini"},
        {"Campo Partita Struzzi", "Campi Partite Struzzi"}};
    for (const auto &[k, e] : specie)
        if (tipo == QLatin1String(k))
            return campo(semplice, QString::fromUtf8(e));
    // The three column kinds get no label, which leaves Label12 as it is, and take the Colonna
    // position.
    if (tipo == QLatin1String("Campo Colonna") || tipo == QLatin1String("Campo Colonna AttMac")
        || tipo == QLatin1String("Campo Colonna RegVet")) {
        r.posizione = I::Posizione::Colonna;
        return campo(QStringLiteral("Selezionare Campo da inserire nelle colonne dell'Elenco ed impostare Formato "
                                    "carattere"),
                     {});
    }
    // The account kinds use the fourth list: Campo SottoConti gives the label Campi SottoConti.
    if (tipo == QLatin1String("Campo Conti") || tipo == QLatin1String("Campo SottoConti"))
        return campo(daInserire, QStringLiteral("Campi ") + senzaCampo, I::Lista::Combo4);
    if (tipo == QLatin1String("Campo Rigo DDTMac"))
        return campo(QStringLiteral("Selezionare Campo Rigo + Codice ed impostare Formato carattere"),
                     QStringLiteral("Campi Rigo DDT"));
    // The VAT summaries list rates, in the second list, rather than fields.
    if (tipo == QLatin1String("Riepilogo Imponibile IVA") || tipo == QLatin1String("Riepilogo Imposta x AliquotaIVA"))
        return campo(QStringLiteral("Specificare Aliquota IVA ed Impostare Parametri"), QStringLiteral("Aliquote IVA"),
                     I::Lista::Combo2);
    // A plain prompt that the user does not edit, with a date-format list.
    if (tipo == QLatin1String("Data Stampa")) {
        r.promptGrigio = false;
        return campo(QStringLiteral("Data Stampa - Impostare Tipo Carattere, Posizione, etc."),
                     QStringLiteral("Formato Data"));
    }
    // No list at all: the title is placed with its formatting alone.
    if (tipo == QLatin1String("Titolo Documento")) {
        r.promptGrigio = false;
        return campo(QStringLiteral("Titolo Documento - Impostare Tipo Carattere, Posizione, etc."), {},
                     I::Lista::Nessuna);
    }
    // Text1 is editable and starts at 1,8, meaning characters 1 to 8 of the carcass identifier.
    // The prompt itself goes into the label.
    if (tipo == QLatin1String("IdCarcassa")) {
        r.titolo = QStringLiteral("Inserisci Identificativo Carcassa");
        r.promptGrigio = false;
        r.testoModificabile = true; // the first and last character to take
        return campo(QStringLiteral("1,8"),
                     QStringLiteral("Inserire N°Carattere: Iniziale,Finale da estrarre dall' Identificativo Carcassa"),
                     I::Lista::Nessuna);
    }
    // The barcode dialog with the document fields in the default list, Combo1, and no prompt text.
    if (tipo == QLatin1String("Codice a Barre")) {
        r.dialogo = I::Dialogo::CodBarre;
        return campo({}, QStringLiteral("Campi Documento"));
    }
    // Label arrays have no list and no insertion point.
    if (tipo == QLatin1String("Array Etichette")) {
        r.posizione = I::Posizione::Nessuna;
        return campo({}, {}, I::Lista::Nessuna);
    }
    // The line dialog, with no list and no position, for all three row-settings kinds.
    if (tipo == QLatin1String("Impostazioni Righe") || tipo == QLatin1String("Impostazioni Righe Materiali")
        || tipo == QLatin1String("Impostazioni Righe Manodopera")) {
        r.dialogo = I::Dialogo::Linea;
        r.posizione = I::Posizione::Nessuna;
        return campo({}, {}, I::Lista::Nessuna);
    }
    // Any other kind has no insertion dialog, and the caller gets nothing.
    return std::nullopt;
}

QStringList VociListaObjModel(const QList<ClsOggettiModello> &tipi, const QString &tipoDocumento)
{
    QStringList voci;
    for (const ClsOggettiModello &o : tipi)
        voci << o.nomeOggetto;
    // Only the first 17 characters are compared, so any document kind that begins with Modello
    // Editabile gets the form entries. They are indented by two spaces, which
    // AzioneVoceListaObjModel trims off.
    if (tipoDocumento.left(17) == QLatin1String("Modello Editabile"))
        voci << QStringLiteral("- Moduli Editabili ---------------------------------------")
             << QStringLiteral("  Casella di Testo") << QStringLiteral("  Check Box") << QStringLiteral("  RadioButton")
             << QStringLiteral("  Controllo Data");
    // The separator and Chiudi always come last, also when no kinds are registered.
    voci << Riga << QStringLiteral("Chiudi");
    return voci;
}

AzioneVoceModello AzioneVoceListaObjModel(const QString &voce)
{
    // A null string, meaning nothing was chosen, asks for a selection. An empty but non-null
    // string goes on and, after the checks below, ends as AggiungiSubito.
    if (voce.isNull())
        return AzioneVoceModello::ChiediSelezione;
    const QString t = voce.trimmed();
    // Both separators end in ten dashes, the Riga line and the form header, so neither does
    // anything.
    if (t.endsWith(QLatin1String("----------")))
        return AzioneVoceModello::Nessuna;
    if (t == QLatin1String("Chiudi"))
        return AzioneVoceModello::Chiudi;
    // Any entry starting with Campo starts the command, whether or not it is registered.
    if (t.startsWith(QLatin1String("Campo")))
        return AzioneVoceModello::AvviaComando;
    for (const char *k :
         {"Riepilogo Imponibile IVA", "Riepilogo Imposta x AliquotaIVA", "Data Stampa", "Titolo Documento",
          "Codice a Barre", "Rigo DDTMac", "IdCarcassa", "Casella di Testo", "CheckBox", "Immagine Prodotto"})
        if (t == QLatin1String(k))
            return AzioneVoceModello::AvviaComando;
    // Every other entry, such as RadioButton, Controllo Data or a registered kind with another
    // name, is added at once.
    return AzioneVoceModello::AggiungiSubito;
}

QString MessaggioSenzaPagine(const QString &tipoDocumento)
{
    // Only the first seven characters are compared: any kind that begins with Modello gets the
    // template wording, and everything else gets the document wording.
    return QStringLiteral("Impossibile Procedere.\n")
        + (tipoDocumento.left(7) == QLatin1String("Modello") ? QStringLiteral("Il Modello non contiene pagine.")
                                                             : QStringLiteral("Il Documento non contiene pagine."));
}
