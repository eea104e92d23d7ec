// "Registra" of the load model: the checks in the window's order, and what reaches the
// project record (items, category, totals, snow parameters).
#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "TestSupport.h"
#include "loads/AnalisiCarichi.h"

namespace {

// Each case starts from a default BoxCarichi, changes it with `modifica`, and expects
// ControllaRegistra to report nothing or exactly one fault, named by box, index, message and
// title. The cases fix the order of the checks: permanent items before long-duration items,
// long-duration items before the category, distributed before concentrated, and lower index before
// higher.
TEST(AnalisiCarichi, RegistraChecksInOrder)
{
    using Modifica = void (*)(BoxCarichi &);
    using C = ErroreRegistra::Casella;
    // When `casella` is empty the case must pass, and `indice`, `messaggio` and `titolo` are left
    // at 0 and "" because they are never compared.
    const struct
    {
        const char *caso;
        Modifica modifica;
        std::optional<ErroreRegistra::Casella> casella; // none: passes
        int indice;
        const char *messaggio;
        const char *titolo;
    } casi[] = {
        {"design state", [](BoxCarichi &) {}, std::nullopt, 0, "", ""},
        {"unticked faulty item is not checked", [](BoxCarichi &b) { b.valorePermanente[3].clear(); }, std::nullopt, 0,
         "", ""},
        {"item 3 empty, also a long-duration fault",
         [](BoxCarichi &b) {
             // Permanent item 3 and long-duration item 1 are both faulty here, and only the
             // permanent one is reported, so permanent items are checked first.
             b.permanenteIncluso[3] = true;
             b.valorePermanente[3].clear();
             b.lungaDurataInclusa[1] = true;
             b.valoreLungaDurata[1] = QStringLiteral("x");
         },
         C::ValorePermanente, 3, "Inserire Carico della voce 3 \"Pavimento in gomma, linoleum, etc\" con formato numerico corretto",
         "Carichi Permanenti non Strutturali"},
        {"first of two permanent faults",
         [](BoxCarichi &b) {
             // Items 12 and 7 are both out of range and item 7 is reported: items are checked by
             // rising index, not in the order they were ticked.
             b.permanenteIncluso[12] = b.permanenteIncluso[7] = true;
             b.valorePermanente[12] = b.valorePermanente[7] = QStringLiteral("1E50");
         },
         C::ValorePermanente, 7,
         "Carico della voce 7 \"Coibente Termico\": valore fuori dai limiti: da 0 a 1000 kN/mq.",
         "Carichi Permanenti non Strutturali"},
        {"long-duration before category",
         [](BoxCarichi &b) {
             // The category's distributed load is emptied too, yet the long-duration text "1,2,3"
             // is reported, because it is not a number and long-duration items are checked before
             // the category.
             b.lungaDurataInclusa[4] = true;
             b.valoreLungaDurata[4] = QStringLiteral("1,2,3");
             ScegliCategoria(b, 1);
             b.distribuitoCategoria[1].clear();
         },
         C::ValoreLungaDurata, 4, "Inserire Carico di lunga durata della voce 4 con formato numerico corretto",
         "Carichi Variabili di Lunga Durata"},
        {"row 12 with 6,00 and abc",
         [](BoxCarichi &b) {
             // Only the concentrated text is changed; the distributed value stays as
             // ScegliCategoria set it.
             ScegliCategoria(b, 12);
             b.concentratoCategoria[12] = QStringLiteral("abc");
         },
         C::ConcentratoCategoria, 12, "Inserire Carico Concentrato della riga 12 \"Biblioteche, archivi, magazzini, depositi, laboratori\" con formato "
         "numerico corretto",
         "Carichi Variabili di Media Durata"},
        {"distributed before concentrated",
         [](BoxCarichi &b) {
             // Both values of row 19 are bad and only the distributed one is reported.
             ScegliCategoria(b, 19);
             b.distribuitoCategoria[19] = b.concentratoCategoria[19] = QStringLiteral("?");
         },
         C::DistribuitoCategoria, 19, "Inserire Carico Ripartito della riga 19 \"Altro:\" con formato numerico corretto",
         "Carichi Variabili di Media Durata"},
        {"rows not chosen are not checked",
         [](BoxCarichi &b) {
             // Row 5 is left empty, but only the chosen row 2 is checked, so the box passes.
             ScegliCategoria(b, 2);
             b.distribuitoCategoria[5].clear();
         },
         std::nullopt, 0, "", ""},
        // Numbers a single holds, but no load the verification can carry.
        {"permanent item of 1e30",
         [](BoxCarichi &b) {
             // The value parses, so the range message is given, not the format message; the
             // message names the item by its caption.
             b.permanenteIncluso[2] = true;
             b.valorePermanente[2] = QStringLiteral("1e30");
         },
         C::ValorePermanente, 2,
         "Carico della voce 2 \"Malta di allettamento (3,0cm)\": valore fuori dai limiti: da 0 a 1000 kN/mq.",
         "Carichi Permanenti non Strutturali"},
        {"negative permanent item",
         [](BoxCarichi &b) {
             // "-0,5" is read with the comma as the decimal sign and falls below the lower bound
             // of 0.
             b.permanenteIncluso[11] = true;
             b.valorePermanente[11] = QStringLiteral("-0,5");
         },
         C::ValorePermanente, 11, "Carico della voce 11 \"Altro\": valore fuori dai limiti: da 0 a 1000 kN/mq.",
         "Carichi Permanenti non Strutturali"},
        {"long-duration item just above the range",
         [](BoxCarichi &b) {
             // 1000,1 fails while 1000 passes in the next case, so the upper bound of 1000 is
             // itself allowed.
             b.lungaDurataInclusa[5] = true;
             b.valoreLungaDurata[5] = QStringLiteral("1000,1");
         },
         C::ValoreLungaDurata, 5, "Carico di lunga durata della voce 5: valore fuori dai limiti: da 0 a 1000 kN/mq.",
         "Carichi Variabili di Lunga Durata"},
        {"ends of the ranges pass",
         [](BoxCarichi &b) {
             // Each bound is tried on its own box: 1000 and 0 for the items, 1000 for the
             // distributed load and 10000 for the concentrated one. All of them pass, so every
             // bound is inclusive.
             b.permanenteIncluso[1] = b.lungaDurataInclusa[1] = true;
             b.valorePermanente[1] = QStringLiteral("1000");
             b.valoreLungaDurata[1] = QStringLiteral("0");
             ScegliCategoria(b, 15);
             b.distribuitoCategoria[15] = QStringLiteral("1000");
             b.concentratoCategoria[15] = QStringLiteral("10000");
         },
         std::nullopt, 0, "", ""},
        {"distributed category load of 2000",
         [](BoxCarichi &b) {
             ScegliCategoria(b, 3);
             b.distribuitoCategoria[3] = QStringLiteral("2000");
         },
         C::DistribuitoCategoria, 3,
         "Carico Ripartito della riga 3 \"Uffici aperti al pubblico\": valore fuori dai limiti: da 0 a 1000 kN/mq.",
         "Carichi Variabili di Media Durata"},
        {"concentrated category load of 1E6",
         [](BoxCarichi &b) {
             // The concentrated load has its own limit of 10000 in kN, so 1E6 fails against that
             // limit and not the 1000 kN/mq of the other boxes.
             ScegliCategoria(b, 14);
             b.concentratoCategoria[14] = QStringLiteral("1E6");
         },
         C::ConcentratoCategoria, 14,
         "Carico Concentrato della riga 14 \"Rimesse e parcheggi di automezzi P<= 30 kN\": valore fuori dai limiti: da "
         "0 a 10000 kN.",
         "Carichi Variabili di Media Durata"},
    };
    for (const auto &c : casi) {
        // A fresh box for each case, so one case's change cannot carry into the next.
        BoxCarichi b;
        c.modifica(b);
        const auto e = ControllaRegistra(b);
        if (!c.casella) {
            EXPECT_FALSE(e) << c.caso;
            continue;
        }
        // ASSERT ends the test when an expected fault is missing, so `e->` below is only reached
        // when a fault was reported.
        ASSERT_TRUE(e) << c.caso;
        EXPECT_EQ(e->casella, *c.casella) << c.caso;
        EXPECT_EQ(e->indice, c.indice) << c.caso;
        EXPECT_EQ(e->messaggio, QString::fromUtf8(c.messaggio)) << c.caso;
        EXPECT_EQ(e->titolo, QString::fromUtf8(c.titolo)) << c.caso;
    }
}

// The project already holds an earlier item 4, snow parameters and a finished verification. The
// box picks row 16 against a residential category, and "Registra" still writes every field while
// reporting the mismatch.
TEST(AnalisiCarichi, RegistraWritesTheRecord)
{
    ModOrvantoSL p;
    // Category 1 with row 16 is the pair that makes `categoriaCongruente` false below.
    p.CatEdif = 1; // A) residential
    // Item 4 is recorded in the project but left unticked in the box, which shows what unticking
    // keeps.
    p.SelPermanenti[4] = 1;
    p.ValPermanenti[4] = 0.25f;
    p.DescrPermanenti[4] = QStringLiteral("registrata prima");
    p.ZonaNeve = QStringLiteral("II");
    p.Hsl = 400;
    p.CaricoNeve = 1.1f;
    p.ConNeve = 1;
    // Set to 1 so that the reset to 0 after "Registra" can be seen.
    p.VerificaEseguita = 1;

    BoxCarichi b;
    b.permanenteIncluso[1] = true;
    b.permanenteIncluso[10] = true;
    // The partition class fills item 10's value and caption; these are recorded as 1,2 and the
    // "Incidenza Tramezzi" text.
    ScegliClasseTramezzi(b, 2);
    b.permanenteIncluso[11] = true;
    b.valorePermanente[11] = QStringLiteral("0,15");
    b.descrizionePermanente[1] = QStringLiteral("Controsoffitto in cartongesso");
    b.lungaDurataInclusa[2] = true;
    b.descrizioneLungaDurata[2] = QStringLiteral("Archivio");
    b.valoreLungaDurata[2] = QStringLiteral("1,5");
    ScegliCategoria(b, 16); // unsuited to category A
    // The sums are recomputed here because RegistraAnalisi is called without ControllaRegistra or
    // the window.
    AggiornaSomme(b);
    // A text that is not a number reaches RegistraAnalisi directly, since ControllaRegistra is not
    // called in this test.
    b.concentratoScelto = QStringLiteral("abc");
    b.ventoIncluso = true;
    b.descrizioneVento = QStringLiteral("descrizione vento");
    b.caricoVento = QStringLiteral("0,47");
    // "CD" is longer than the record's one character and "I" shorter than its three, so both are
    // cut or padded with spaces.
    b.classeRugosita = QStringLiteral("CD");
    b.categoriaEsposizione = QStringLiteral("I");

    // The result carries the congruence flag together with the title and message shown to the
    // user.
    const EsitoRegistra e = RegistraAnalisi(b, p);
    EXPECT_FALSE(e.categoriaCongruente);
    EXPECT_EQ(e.titolo, QStringLiteral("Carichi Variabili di Media Durata"));
    EXPECT_EQ(
        e.messaggio,
        QStringLiteral("Attenzione!\n\nIl Carico Variabile di Media Durata specificato non è congruente con la "
                       "Categoria dell'edificio.\n\nCarico Variabile    = Coperture e sottotetti accessibili sola "
                       "manutenzione .\nCategoria Edificio = A) Ambienti ad uso residenziale\n\nPrima di avviare "
                       "il calcolo, occorrerà rendere congruenti i due parametri"));
    // Recorded all the same.
    EXPECT_EQ(p.TipoVarMedia, 16);
    // ValVarMedia keeps row 16's own distributed and concentrated values, while Qk2Conc comes from
    // `concentratoScelto`, so "abc" zeroes only Qk2Conc.
    EXPECT_FLOAT_EQ(p.ValVarMedia[1], 0.5f);
    EXPECT_FLOAT_EQ(p.ValVarMedia[2], 1.2f);
    EXPECT_FLOAT_EQ(p.Qk2, 0.5f);
    EXPECT_EQ(p.Qk2Conc, 0); // "abc" recorded as 0 and shown as "0"
    EXPECT_EQ(b.concentratoScelto, QStringLiteral("0"));

    EXPECT_EQ(p.SelPermanenti[1], 1);
    EXPECT_EQ(p.DescrPermanenti[1], DidascaliaPermanente(1));
    EXPECT_FLOAT_EQ(p.ValPermanenti[1], 0.3f);
    EXPECT_EQ(p.DescrPermanenti[10], QStringLiteral("Incidenza Tramezzi 2,00 < G/ml <= 3,00 kN/m"));
    EXPECT_FLOAT_EQ(p.ValPermanenti[10], 1.2f);
    EXPECT_EQ(p.DescrPermanenti[11], QStringLiteral("Controsoffitto in cartongesso"));
    // Unticked: flag 0, value and description kept.
    EXPECT_EQ(p.SelPermanenti[4], 0);
    EXPECT_FLOAT_EQ(p.ValPermanenti[4], 0.25f);
    EXPECT_EQ(p.DescrPermanenti[4], QStringLiteral("registrata prima"));
    // The ticked items add up to 0,30 + 1,20 + 0,15 = 1,65; the unticked item 4 (0,25) is left
    // out.
    EXPECT_FLOAT_EQ(p.G2, 1.65f);
    EXPECT_EQ(p.DescrVarLunga[2], QStringLiteral("Archivio"));
    // Only long-duration item 2 is ticked, so Qk1 is its 1,5.
    EXPECT_FLOAT_EQ(p.Qk1, 1.5f);

    // Snow unticked: switch and load 0, parameters kept.
    EXPECT_EQ(p.ConNeve, 0);
    // The project had snow on at 1,1; the unticked box zeroes the switch and the load and leaves
    // zone and altitude alone.
    EXPECT_EQ(p.CaricoNeve, 0);
    EXPECT_EQ(p.ZonaNeve, QStringLiteral("II"));
    EXPECT_EQ(p.Hsl, 400);
    EXPECT_EQ(p.ConVento, 1);
    EXPECT_FLOAT_EQ(p.CaricoVento, 0.47f);
    EXPECT_EQ(p.ClasseRugosita, QStringLiteral("C"));   // fixed text of 1
    EXPECT_EQ(p.CatEsposizione, QStringLiteral("I  ")); // fixed text of 3
    EXPECT_FLOAT_EQ(p.Cpres, 0.001f);
    // The record is marked as modified and its earlier verification as not done.
    EXPECT_EQ(p.ProgettoModificato, 1);
    EXPECT_EQ(p.VerificaEseguita, 0);

    // Row 19: no incongruence, the free name recorded.
    ScegliCategoria(b, 19);
    // Row 19 has no fixed name, so the free name becomes DescrVarMedia, and this row is congruent
    // with category A.
    b.nomeCategoriaLibera = QStringLiteral("Sala prove");
    EXPECT_TRUE(RegistraAnalisi(b, p).categoriaCongruente);
    EXPECT_EQ(p.DescrVarMedia, QStringLiteral("Sala prove"));

    // No row chosen: the earlier row does not linger.
    ScegliCategoria(b, 0);
    EXPECT_TRUE(RegistraAnalisi(b, p).categoriaCongruente);
    EXPECT_EQ(p.TipoVarMedia, 0);
    EXPECT_TRUE(p.DescrVarMedia.isEmpty());
    EXPECT_EQ(p.ValVarMedia[1], 0);
    EXPECT_EQ(p.ValVarMedia[2], 0);
    EXPECT_EQ(p.Qk2, 0);
    EXPECT_EQ(b.distribuitoScelto, QStringLiteral("0"));
}

// Only "SI" and "1" give a parapet; "NO", "0", empty text and lowercase "si" all give 0, so the
// match is case-sensitive. The other snow boxes must be copied the same way whatever the parapet
// text.
TEST(AnalisiCarichi, RegistraOfSnowParameters)
{
    const struct
    {
        const char *Text20;
        qint16 parapetto;
    } casi[] = {{"SI", 1}, {"NO", 0}, {"1", 1}, {"0", 0}, {"", 0}, {"si", 0}};
    for (const auto &c : casi) {
        BoxCarichi b;
        b.neveInclusa = true;
        b.descrizioneNeve = QStringLiteral("neve");
        b.caricoNeve = QStringLiteral("1,23");
        b.altitudine = QStringLiteral("650");
        b.zonaNeve = QStringLiteral("Im");
        b.coefficienteForma = QStringLiteral("0,8");
        b.falde = QStringLiteral("2");
        b.parapettoSiNo = QString::fromLatin1(c.Text20);
        // A fresh record for each case, so a parapet flag from an earlier case cannot carry over.
        ModOrvantoSL p;
        RegistraAnalisi(b, p);
        EXPECT_EQ(p.Parapetto, c.parapetto) << c.Text20;
        EXPECT_EQ(p.ConNeve, 1);
        EXPECT_FLOAT_EQ(p.CaricoNeve, 1.23f);
        EXPECT_EQ(p.Hsl, 650);
        EXPECT_EQ(p.ZonaNeve, QStringLiteral("Im"));
        EXPECT_FLOAT_EQ(p.CoefFormaNeve, 0.8f);
        EXPECT_EQ(p.NumFalde, 2);
    }
}

// A record with loads of every kind, as "Registra" leaves it.

} // namespace
