// The captions of the style dialogs and the kinds they name: what an insert or property
// caption adds or edits, and the caption every opener gives a kind.
#include "ApplicaDialoghi.h"

#include <QHash>

QString TipoDaTitoloInserisci(const QString &titolo)
{
    // The table is built once, on the first call, by the lambda run as the initializer of a
    // function-local static; every later call only looks captions up in it.
    static const QHash<QString, QString> fissi = [] {
        QHash<QString, QString> h;
        for (const char *k : {"Testo",
                              "Testo Esteso",
                              "Data Stampa",
                              "Titolo Documento",
                              "Campo Conti",
                              "Campo SottoConti",
                              "Immagine",
                              "Immagine Prodotto",
                              "Campo Documento",
                              "Campo Azienda",
                              "Campo Pagine",
                              "Campo Commessa",
                              "Campo Testata",
                              "Campo Titolare",
                              "Campo Richiedente Macellazione",
                              "Campo Bovino",
                              "Campo Equino",
                              "Campo Partita Suini",
                              "Campo Partita Ovi-Caprini",
                              "Campo Partita Struzzi",
                              "Campo Suini",
                              "Campo Ovi-Caprini",
                              "Campo Struzzi",
                              "Campo Bilancio",
                              "Campo Animali"})
            h.insert(QStringLiteral("Inserisci ") + QString::fromUtf8(k), QString::fromUtf8(k));
        // Singular and plural captions of the same kind.
        for (const auto &[uno, piu] :
             {std::pair{"Cliente", "Clienti"}, std::pair{"Utente", "Utenti"}, std::pair{"Tecnico", "Tecnici"},
              std::pair{"Parrocchia", "Parrocchie"}, std::pair{"Pratica", "Pratiche"},
              std::pair{"Fornitore", "Fornitori"}, std::pair{"Prodotto Magazzino", "Prodotti Magazzino"}}) {
            // Each pair gives two captions for one kind, and that kind is always the singular one:
            // both "Inserisci Campo Fornitore" and "Inserisci Campo Fornitori" yield "Campo
            // Fornitore".
            const QString tipo = QStringLiteral("Campo ") + QString::fromUtf8(uno);
            h.insert(QStringLiteral("Inserisci ") + tipo, tipo);
            h.insert(QStringLiteral("Inserisci Campo ") + QString::fromUtf8(piu), tipo);
        }
        // Here the caption is singular but the kind is plural; TitoloInserisci maps this kind back
        // to this same caption.
        h.insert(QStringLiteral("Inserisci Campo Azienda di Provenienza"),
                 QStringLiteral("Campo Aziende di Provenienza"));
        h.insert(QStringLiteral("Inserisci Identificativo Carcassa"), QStringLiteral("IdCarcassa"));
        return h;
    }();
    // An exact caption in the table wins before any of the prefix rules below.
    if (const auto it = fissi.constFind(titolo); it != fissi.cend())
        return *it;
    // mid(10) drops the ten characters of "Inserisci " and keeps the rest as the kind: "Inserisci
    // Campo Colonna 3" gives "Campo Colonna 3".
    if (titolo.startsWith(QLatin1String("Inserisci Riepilogo"))
        || titolo.startsWith(QLatin1String("Inserisci Campo Colonna")))
        return titolo.mid(10);
    // Whatever stands between "Inserisci" and the ending is dropped, so every such caption gives
    // the same kind.
    if (titolo.startsWith(QLatin1String("Inserisci")) && titolo.endsWith(QLatin1String("Array Etichette")))
        return QStringLiteral("Array Etichette");
    // An unknown caption gives a null QString, which callers can test with isNull or isEmpty.
    return QString();
}

// Splits "Proprietà <name> Selezionat<o|a|i|e>" into a kind and a plural flag; a caption without
// the prefix, without one of the four endings, or with nothing in between gives the default-built
// result.
TipoProprieta TipoDaTitoloProprieta(const QString &titolo)
{
    const QString apre = QStringLiteral("Proprietà ");
    if (!titolo.startsWith(apre))
        return {};
    bool vari = false;
    QString mezzo;
    // The first ending that matches is taken, and its last letter alone decides the plural flag.
    for (const char *fine : {" Selezionato", " Selezionata", " Selezionati", " Selezionate"}) {
        if (titolo.endsWith(QLatin1String(fine))) {
            vari = QLatin1String(fine).endsWith(QLatin1Char('i')) || QLatin1String(fine).endsWith(QLatin1Char('e'));
            // The middle is what lies between the prefix and the matched ending: "Proprietà Testi
            // Selezionati" leaves "Testi", with vari true.
            mezzo = titolo.mid(apre.size(), titolo.size() - apre.size() - qsizetype(qstrlen(fine)));
            break;
        }
    }
    if (mezzo.isEmpty())
        return {};
    // Names the captions give their kinds, singular and plural.
    static const QHash<QString, QString> nomi = {
        {QStringLiteral("Testi"), QStringLiteral("Testo")},
        {QStringLiteral("Testi Estesi"), QStringLiteral("Testo Esteso")},
        {QStringLiteral("Titolo"), QStringLiteral("Titolo Documento")},
        {QStringLiteral("Titoli"), QStringLiteral("Titolo Documento")},
        {QStringLiteral("Immagini"), QStringLiteral("Immagine")},
        {QStringLiteral("Immagini Prodotto"), QStringLiteral("Immagine Prodotto")},
        {QStringLiteral("Identificativo Carcassa"), QStringLiteral("IdCarcassa")},
        {QStringLiteral("Identificativi Carcassa"), QStringLiteral("IdCarcassa")},
        {QStringLiteral("Codici a Barre"), QStringLiteral("Codice a Barre")},
        {QStringLiteral("Caselle di Testo"), QStringLiteral("Casella di Testo")},
    };
    // Irregular plurals and short names come first, so "Testi" becomes "Testo" and "Titoli"
    // becomes "Titolo Documento".
    if (const auto it = nomi.constFind(mezzo); it != nomi.cend())
        return {*it, vari};
    // "Campi " is six characters, so "Campi Cliente" gives "Campo Cliente"; this is the caption
    // TitoloProprieta writes for a plural field kind.
    if (mezzo.startsWith(QLatin1String("Campi ")))
        return {QStringLiteral("Campo ") + mezzo.mid(6), vari};
    // Any other middle is taken as the kind unchanged, whether singular or plural.
    return {mezzo, vari};
}

// Builds the caption that TipoDaTitoloProprieta reads back, choosing the singular or plural name
// and an ending that agrees with the kind's gender.
QString TitoloProprieta(const QString &tipo, bool vari)
{
    // One row per kind whose name in the caption differs from the kind, or whose ending is
    // feminine.
    struct Nomi
    {
        const char *tipo, *uno, *piu;
        bool femminile;
    };
    static const Nomi nomi[] = {
        {"Testo", "Testo", "Testi", false},
        {"Testo Esteso", "Testo Esteso", "Testi Estesi", false},
        {"Titolo Documento", "Titolo", "Titoli", false},
        {"Immagine", "Immagine", "Immagini", true},
        {"Immagine Prodotto", "Immagine Prodotto", "Immagini Prodotto", true},
        {"IdCarcassa", "Identificativo Carcassa", "Identificativi Carcassa", false},
        {"Codice a Barre", "Codice a Barre", "Codici a Barre", false},
        {"Linea", "Linea", "Linee", true},
        {"Arco", "Arco", "Archi", false},
        {"Polilinea", "Polilinea", "Polilinee", true},
        {"Quota", "Quota", "Quote", true},
        {"Superficie", "Superficie", "Superfici", true},
        {"Cerchio", "Cerchio", "Cerchi", false},
        {"Rettangolo", "Rettangolo", "Rettangoli", false},
        {"Casella di Testo", "Casella di Testo", "Caselle di Testo", true},
    };
    const QString apre = QStringLiteral("Proprietà ");
    // Linear search over the rows: "Linea" with vari true gives "Proprietà Linee Selezionate".
    for (const Nomi &n : nomi)
        if (tipo == QLatin1String(n.tipo))
            return apre + QString::fromUtf8(vari ? n.piu : n.uno)
                + (n.femminile ? (vari ? QStringLiteral(" Selezionate") : QStringLiteral(" Selezionata"))
                               : (vari ? QStringLiteral(" Selezionati") : QStringLiteral(" Selezionato")));
    // A plural field kind renames "Campo" to "Campi", e.g. "Campo Cliente" gives "Proprietà Campi
    // Cliente Selezionati".
    if (vari && tipo.startsWith(QLatin1String("Campo ")))
        return apre + QStringLiteral("Campi ") + tipo.mid(6) + QStringLiteral(" Selezionati");
    // Every other kind keeps its own name in both numbers and takes a masculine ending.
    return apre + tipo + (vari ? QStringLiteral(" Selezionati") : QStringLiteral(" Selezionato"));
}

// Inverse of TipoDaTitoloInserisci for the two kinds whose caption is not simply "Inserisci "
// followed by the kind.
QString TitoloInserisci(const QString &tipo)
{
    if (tipo == QLatin1String("IdCarcassa"))
        return QStringLiteral("Inserisci Identificativo Carcassa");
    if (tipo == QLatin1String("Campo Aziende di Provenienza"))
        return QStringLiteral("Inserisci Campo Azienda di Provenienza");
    return QStringLiteral("Inserisci ") + tipo;
}
