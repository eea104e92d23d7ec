// The editing verbs on a page: every verb on every kind, the mirrored arc, the order of the
// families and the model objects.
#include "ModificaOggetti.h"
#include "ModuloFunzioniGeometria.h"
#include "EstraiValore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The state string that marks a command as selected. The verbs act only on commands holding it: an
// unselected command on the same page comes out with its string unchanged.
const QString Sel = QStringLiteral("Selezionato");

// One row of the verb table. A command of kind `tipo` with string `prima` is selected and the verb
// is run with `punti`. Coordinates the verb changes are written back with three decimals and a
// comma; keys it does not touch keep their text as written.
struct CasoVerbo
{
    const char *nota;
    const char *verbo;
    const char *tipo;
    const char *prima;
    // The points' meaning depends on the verb. For a move, copy or stretch, the shift is the
    // second pair minus the first, so {10, 10, 15, 7} gives (+5, -3). For a rotation, it is the
    // centre, then the angle in degrees. For a mirror, it is two points of the axis.
    PuntiModifica punti;
    QList<int> verticiStira; // points marked by the stretch selection
    const char *dopo;        // the command itself afterwards
    const char *aggiunto;    // the command appended, or nullptr
};

// clang-format off
const CasoVerbo CasiVerbo[] = {
    {"move: every point by (5, -3)", "Sposta", "Linea", "|x1=20|y1=30|x2=40|y2=30|Col=0|", {10, 10, 15, 7}, {},
     "|x1=25,000|y1=27,000|x2=45,000|y2=27,000|Col=0|", nullptr},
    {"move: keys are rewritten whole, a text holding 'x1=20' stays", "Sposta", "Testo", "|x1=20|y1=30|Angolo=0|Testo=x1=20|",
     {10, 10, 15, 7}, {}, "|x1=25,000|y1=27,000|Angolo=0|Testo=x1=20|", nullptr},
    {"move: a surface's nVert points", "Sposta", "Superficie", "|nVert=3|x1=0|y1=0|x2=10|y2=0|x3=10|y3=10|", {0, 0, 1, 1}, {},
     "|nVert=3|x1=1,000|y1=1,000|x2=11,000|y2=1,000|x3=11,000|y3=11,000|", nullptr},
    {"move: a surface without nVert has no points", "Sposta", "Superficie", "|x1=0|y1=0|", {0, 0, 1, 1}, {}, "|x1=0|y1=0|", nullptr},
    {"move: a point that is not a number stays", "Sposta", "Linea", "|x1=a|y1=0|x2=5|y2=5|", {0, 0, 1, 1}, {},
     "|x1=a|y1=0|x2=6,000|y2=6,000|", nullptr},
    {"copy: the command stays, the copy moves", "Copia", "Immagine", "|x1=20|y1=30|L=5|H=5|", {10, 10, 15, 7}, {},
     "|x1=20|y1=30|L=5|H=5|", "|x1=25,000|y1=27,000|L=5|H=5|"},
    {"stretch: only the marked third corner", "Stira", "Rettangolo", "|x1=0|y1=0|x2=10|y2=0|x3=10|y3=10|x4=0|y4=10|",
     {0, 0, 2, 3}, {3}, "|x1=0|y1=0|x2=10|y2=0|x3=12,000|y3=13,000|x4=0|y4=10|", nullptr},
    {"stretch: a circle moves whole", "Stira", "Cerchio", "|x1=10|y1=10|x2=15|y2=10|", {0, 0, 2, 3}, {},
     "|x1=12,000|y1=13,000|x2=17,000|y2=13,000|", nullptr},
    {"stretch: an arc's marked end point only", "Stira", "Arco", "|x1=10|y1=0|x2=0|y2=-10|x3=7|y3=-7|", {0, 0, 1, 0}, {2},
     "|x1=10|y1=0|x2=1,000|y2=-10,000|x3=7|y3=-7|", nullptr},
    {"rotate 90 about the origin: right of the centre goes below it", "Ruota", "Quota", "|x1=10|y1=0|x2=0|y2=0|Quota=10|",
     {0, 0, 90, 0}, {}, "|x1=0,000|y1=10,000|x2=0,000|y2=0,000|Quota=10|", nullptr},
    {"rotate a circle: the second point follows level with the centre", "Ruota", "Cerchio", "|x1=50|y1=50|x2=60|y2=50|",
     {0, 0, 90, 0}, {}, "|x1=-50,000|y1=50,000|x2=-40,000|y2=50,000|", nullptr},
    {"rotate 30: a text's angle drops by 30", "Ruota", "Testo", "|x1=10|y1=0|Angolo=0|", {0, 0, 30, 0}, {},
     "|x1=8,660|y1=5,000|Angolo=-30,000|", nullptr},
    {"rotate 300: a text's angle grows by 60", "Ruota", "Testo", "|x1=10|y1=0|Angolo=0|", {0, 0, 300, 0}, {},
     "|x1=5,000|y1=-8,660|Angolo=60,000|", nullptr},
    {"rotate 300 about a text's own anchor: -300", "Ruota", "Testo", "|x1=5|y1=5|Angolo=0|", {5, 5, 300, 0}, {},
     "|x1=5,000|y1=5,000|Angolo=-300,000|", nullptr},
    {"rotate 300 about a text box's own anchor: +60", "Ruota", "Casella di Testo", "|x1=5|y1=5|Angolo=0|", {5, 5, 300, 0}, {},
     "|x1=5,000|y1=5,000|Angolo=60,000|", nullptr},
    {"rotate an extended text: its anchor only", "Ruota", "Testo Esteso", "|x1=10|y1=0|Interlinea=1,5|", {0, 0, 90, 0}, {},
     "|x1=0,000|y1=10,000|Interlinea=1,5|", nullptr},
    {"mirror about y = 50: (10, 20) -> (10, 80)", "Specchio", "Linea", "|x1=10|y1=20|x2=10|y2=50|", {0, 50, 100, 50}, {},
     "|x1=10|y1=20|x2=10|y2=50|", "|x1=10,000|y1=80,000|x2=10,000|y2=50,000|"},
    {"mirror about the diagonal: (10, 0) -> (0, 10)", "Specchio", "Polilinea", "|nVert=1|x1=10|y1=0|", {0, 0, 10, 10}, {},
     "|nVert=1|x1=10|y1=0|", "|nVert=1|x1=0,000|y1=10,000|"},
    {"mirror with equal axis points: the vertical through them", "Specchio", "Testo", "|x1=10|y1=3|Angolo=15|", {5, 5, 5, 5}, {},
     "|x1=10|y1=3|Angolo=15|", "|x1=0,000|y1=3,000|Angolo=15|"},
    {"mirror an arc: start and end change places", "Specchio", "Arco", "|x1=10|y1=0|x2=0|y2=-10|x3=7|y3=-7|", {0, 0, 10, 0}, {},
     "|x1=10|y1=0|x2=0|y2=-10|x3=7|y3=-7|", "|x1=0,000|y1=10,000|x2=10,000|y2=0,000|x3=7,000|y3=7,000|"},
    {"mirror a host circle with a slanted second point: radius 5, level", "Specchio", "Cerchio", "|x1=10|y1=10|x2=13|y2=14|",
     {0, 0, 0, 10}, {}, "|x1=10|y1=10|x2=13|y2=14|", "|x1=-10,000|y1=10,000|x2=-5,000|y2=10,000|"},
    {"rotate a host circle whose second point lies left: radius stays positive", "Ruota", "Cerchio", "|x1=10|y1=10|x2=7|y2=10|",
     {10, 10, 45, 0}, {}, "|x1=10,000|y1=10,000|x2=13,000|y2=10,000|", nullptr},
    {"an unknown verb does nothing", "Scala", "Linea", "|x1=1|y1=1|x2=2|y2=2|", {0, 0, 5, 5}, {}, "|x1=1|y1=1|x2=2|y2=2|", nullptr},
    {"a kind of no family is never touched", "Sposta", "Immagine Prodotto", "|x1=1|y1=1|", {0, 0, 5, 5}, {}, "|x1=1|y1=1|", nullptr},
};
// clang-format on

} // namespace

// Each row is placed second on a page whose first command is an unselected text. That text must
// come out untouched, which shows that the verb skips unselected commands.
TEST(ModificaOggetti, OgniVerboSuOgniTipo)
{
    for (const CasoVerbo &c : CasiVerbo) {
        SCOPED_TRACE(c.nota);
        ClsPagina pagina;
        pagina.Comandi.append(
            ClsComandi(QStringLiteral("Testo"), QStringLiteral("|x1=1|y1=1|Angolo=0|"))); // unselected
        ClsComandi cmd(QString::fromUtf8(c.tipo), QString::fromUtf8(c.prima));
        cmd.StatoComando = Sel;
        // Sizes the command for four vertices before any stretch marks are set. The rows mark at
        // most the third vertex, counting from 1.
        cmd.nvert(4);
        for (int j : c.verticiStira)
            cmd.VerticeSel(j, true);
        pagina.Comandi.append(cmd);
        // No models are registered and no appending function is given, yet a copy or mirror still
        // appends its image to the page, as the count below shows.
        EseguiModificaPagina(pagina, QString::fromUtf8(c.verbo), c.punti, {}, {});

        EXPECT_EQ(pagina.Comandi.at(0).StringaComando, QStringLiteral("|x1=1|y1=1|Angolo=0|")); // not selected
        EXPECT_EQ(pagina.Comandi.at(1).StringaComando, QString::fromUtf8(c.dopo));
        // The page holds two commands when nothing is appended and three when the verb appends an
        // image.
        ASSERT_EQ(pagina.Comandi.size(), c.aggiunto ? 3 : 2);
        if (c.aggiunto) {
            EXPECT_EQ(pagina.Comandi.at(2).NomeComando, QString::fromUtf8(c.tipo));
            EXPECT_EQ(pagina.Comandi.at(2).StringaComando, QString::fromUtf8(c.aggiunto));
            // The appended image is never selected, so only the original stays selected after a
            // copy or mirror.
            EXPECT_TRUE(pagina.Comandi.at(2).StatoComando.isEmpty());
        }
    }
}

// Mirrors an arc about the x axis. The image swaps its start and end: (10, 0) to (0, -10) becomes
// (0, 10) to (10, 0). This keeps the drawn side of the arc, which runs through the mirrored third
// point.
TEST(ModificaOggetti, ArcoSpecchiatoPassaPerIlPuntoSpecchiato)
{
    using namespace ModuloFunzioniGeometria;
    ClsPagina pagina;
    ClsComandi arco(QStringLiteral("Arco"), QStringLiteral("|x1=10|y1=0|x2=0|y2=-10|x3=7,071|y3=-7,071|"));
    arco.StatoComando = Sel;
    pagina.Comandi.append(arco);
    EseguiModificaPagina(pagina, QStringLiteral("Specchio"), {0, 0, 10, 0}, {}, {});
    ASSERT_EQ(pagina.Comandi.size(), 2);
    // Reads point j of command i as floats, from its "|xj=" and "|yj=" keys.
    const auto p = [&](int i, int j) {
        const QString &s = pagina.Comandi.at(i).StringaComando;
        return Punto{float(NumeroOZero(clsEstrai_Valore(QStringLiteral("|x%1=").arg(j), s))),
                     float(NumeroOZero(clsEstrai_Valore(QStringLiteral("|y%1=").arg(j), s)))};
    };
    // Both ends lie 10 from the origin, which is the arc's centre. The third point (7.071, -7.071)
    // lies on the same circle.
    const Punto c{0, 0};
    // The original runs through its third point, and so does the image through the image of it;
    // the image of a point outside the arc stays outside the image.
    EXPECT_TRUE(PuntoSuArco(p(0, 3), c, p(0, 1), p(0, 2)));
    EXPECT_TRUE(PuntoSuArco(p(1, 3), c, p(1, 1), p(1, 2)));
    EXPECT_FALSE(PuntoSuArco(Punto{-7, -7}, c, p(0, 1), p(0, 2)));
    EXPECT_FALSE(PuntoSuArco(Punto{-7, 7}, c, p(1, 1), p(1, 2)));
}

// Five commands; the last one, a Quota, is unselected. "Cliente" and "Campo Colonna Prezzo" are
// registered as model objects. The name " Cliente " still matches with its blanks, as the copy it
// gets shows.
TEST(ModificaOggetti, OrdineFamiglieCancellaEOggettiModello)
{
    ClsPagina pagina;
    const auto aggiungi = [&](const char *t, const char *s, bool sel) {
        ClsComandi c(QString::fromUtf8(t), QString::fromUtf8(s));
        if (sel)
            c.StatoComando = Sel;
        pagina.Comandi.append(c);
    };
    aggiungi("Testo", "|x1=1|y1=1|Angolo=0|", true);
    aggiungi("Linea", "|x1=0|y1=0|x2=1|y2=1|", true);
    aggiungi("Cliente", "|x1=20|y1=30,5|Angolo=0|", true);
    aggiungi("Campo Colonna Prezzo", "|x1=10|x2=30|Y=150|", true);
    aggiungi("Quota", "|x1=0|y1=0|x2=1|y2=0|", false);

    // Copies: the line's first (its family comes before texts), then the text; model objects last.
    EseguiModificaPagina(pagina, QStringLiteral("Copia"), {0, 0, 1, 0},
                         {QStringLiteral(" Cliente "), QStringLiteral("Campo Colonna Prezzo")}, {});
    // Four selected commands give four copies, 5 + 4 = 9. The unselected Quota is not copied.
    ASSERT_EQ(pagina.Comandi.size(), 9);
    // The copies are appended in family order, not page order: the line, the text, then the two
    // model objects.
    EXPECT_EQ(pagina.Comandi.at(5).NomeComando, QStringLiteral("Linea"));
    EXPECT_EQ(pagina.Comandi.at(6).NomeComando, QStringLiteral("Testo"));
    // A horizontal move leaves the y texts of model objects as written.
    EXPECT_EQ(pagina.Comandi.at(7).StringaComando, QStringLiteral("|x1=21,000|y1=30,5|Angolo=0|"));
    // A column field carries x1, x2 and Y. Both x values move by 1, and Y keeps its text "150".
    EXPECT_EQ(pagina.Comandi.at(8).StringaComando, QStringLiteral("|x1=11,000|x2=31,000|Y=150|"));

    // Moving model objects deselects them; the others stay selected.
    EseguiModificaPagina(pagina, QStringLiteral("Sposta"), {0, 0, 0, 2},
                         {QStringLiteral("Cliente"), QStringLiteral("Campo Colonna Prezzo")}, {});
    // The move is (0, 0) to (0, 2). Here y1 goes from 30,5 to 32,500, while x1, which did not
    // change, keeps its text "20".
    EXPECT_EQ(pagina.Comandi.at(2).StringaComando, QStringLiteral("|x1=20|y1=32,500|Angolo=0|"));
    // The column field's Y moves with a move verb: 150 becomes 152,000.
    EXPECT_EQ(pagina.Comandi.at(3).StringaComando, QStringLiteral("|x1=10|x2=30|Y=152,000|"));
    EXPECT_TRUE(pagina.Comandi.at(2).StatoComando.isEmpty());
    EXPECT_EQ(pagina.Comandi.at(0).StatoComando, Sel);

    // Delete: the selected ones go, the rest keep their order.
    EseguiModificaPagina(pagina, QStringLiteral("Cancella"), {}, {QStringLiteral("Cliente")}, {});
    // After the move, only the text and the line at the front are still selected. The model
    // objects were deselected, and the Quota and the four copies never were. So the delete leaves
    // seven commands, in their order.
    QStringList resto;
    for (const ClsComandi &c : pagina.Comandi)
        resto << c.NomeComando;
    EXPECT_EQ(resto,
              (QStringList{QStringLiteral("Cliente"), QStringLiteral("Campo Colonna Prezzo"), QStringLiteral("Quota"),
                           QStringLiteral("Linea"), QStringLiteral("Testo"), QStringLiteral("Cliente"),
                           QStringLiteral("Campo Colonna Prezzo")}));
}

namespace {

// A verb whose result stays within the measure limit (100000 either way) and the same verb a
// little further, which must leave the page exactly as it was.
struct CasoLimite
{
    // The fields follow the verb table's. `dentro` and `fuori` are the verb's points for the
    // accepted case and for the refused case.
    const char *nota;
    const char *verbo;
    const char *tipo;
    const char *prima;
    QList<int> verticiStira;
    PuntiModifica dentro, fuori;
    const char *dopo;   // the command (or, for copy and mirror, the appended one) when inside
    const char *chiave; // the key the refusal names
};

// clang-format off
const CasoLimite CasiLimite[] = {
    {"move a line", "Sposta", "Linea", "|x1=99990|y1=0|x2=0|y2=0|", {}, {0, 0, 10, 0}, {0, 0, 10.5f, 0},
     "|x1=100000,000|y1=0,000|x2=10,000|y2=0,000|", "x1"},
    {"move a surface's vertex upwards", "Sposta", "Superficie", "|nVert=2|x1=0|y1=0|x2=0|y2=-99990|", {}, {0, 0, 0, -10},
     {0, 0, 0, -11}, "|nVert=2|x1=0,000|y1=-10,000|x2=0,000|y2=-100000,000|", "y2"},
    {"copy a picture", "Copia", "Immagine", "|x1=99990|y1=5|L=5|H=5|", {}, {0, 0, 10, 0}, {0, 0, 11, 0},
     "|x1=100000,000|y1=5,000|L=5|H=5|", "x1"},
    {"stretch a rectangle's marked corner", "Stira", "Rettangolo", "|x1=0|y1=0|x2=10|y2=0|x3=10|y3=99990|x4=0|y4=10|", {3},
     {0, 0, 0, 10}, {0, 0, 0, 11}, "|x1=0|y1=0|x2=10|y2=0|x3=10,000|y3=100000,000|x4=0|y4=10|", "y3"},
    {"stretch a circle", "Stira", "Cerchio", "|x1=99980|y1=0|x2=99990|y2=0|", {}, {0, 0, 10, 0}, {0, 0, 11, 0},
     "|x1=99990,000|y1=0,000|x2=100000,000|y2=0,000|", "x2"},
    {"rotate a dimension line half a turn", "Ruota", "Quota", "|x1=0|y1=0|x2=0|y2=0|", {}, {50000, 0, 180, 0},
     {50001, 0, 180, 0}, "|x1=100000,000|y1=0,009|x2=100000,000|y2=0,009|", "x1"},
    {"rotate a circle: its second point follows", "Ruota", "Cerchio", "|x1=0|y1=0|x2=5|y2=0|", {}, {49997.5f, 0, 180, 0},
     {49998, 0, 180, 0}, "|x1=99995,000|y1=0,009|x2=100000,000|y2=0,009|", "x2"},
    {"rotate a text: its angle", "Ruota", "Testo", "|x1=5|y1=5|Angolo=-99970|", {}, {5, 5, 30, 0}, {5, 5, 31, 0},
     "|x1=5,000|y1=5,000|Angolo=-100000,000|", "Angolo"},
    {"mirror a line", "Specchio", "Linea", "|x1=0|y1=0|x2=50000|y2=0|", {}, {50000, 0, 50000, 10}, {50001, 0, 50001, 10},
     "|x1=100000,000|y1=0,004|x2=50000,000|y2=0,000|", "x1"},
    {"mirror an extended text", "Specchio", "Testo Esteso", "|x1=0|y1=0|Interlinea=1|", {}, {0, 50000, 10, 50000},
     {0, 50001, 10, 50001}, "|x1=0,000|y1=100000,000|Interlinea=1|", "y1"},
    {"move a model object", "Sposta", "Cliente", "|x1=99990|y1=0|Angolo=0|", {}, {0, 0, 10, 0}, {0, 0, 11, 0},
     "|x1=100000,000|y1=0|Angolo=0|", "x1"},
    {"move a column field", "Sposta", "Campo Colonna Prezzo", "|x1=0|x2=10|Y=99990|", {}, {0, 0, 0, 10}, {0, 0, 0, 11},
     "|x1=0|x2=10|Y=100000,000|", "Y"},
};
// clang-format on

} // namespace

// For each row: the inside points must be accepted and give `dopo`. The outside points must be
// refused with the key named, leaving the page exactly as it was. The check that predicts a
// refusal must give the same message. For example, a line's x1 of 99990 moved by 10 reaches
// 100000,000 and is accepted; moved by 10.5 it is refused on x1.
TEST(ModificaOggetti, UnVerboOltreILimitiNonCambiaNulla)
{
    const QStringList modelli{QStringLiteral("Cliente"), QStringLiteral("Campo Colonna Prezzo")};
    for (const CasoLimite &c : CasiLimite) {
        SCOPED_TRACE(c.nota);
        // Builds a fresh page for each run. The selected line comes first and the row's command
        // second, with its stretch marks set.
        const auto pagina = [&] {
            ClsPagina p;
            // A selected line of an earlier family that any of these verbs moves within the limits.
            ClsComandi prima(QStringLiteral("Linea"), QStringLiteral("|x1=1|y1=1|x2=2|y2=2|"));
            prima.StatoComando = Sel;
            p.Comandi.append(prima);
            ClsComandi cmd(QString::fromUtf8(c.tipo), QString::fromUtf8(c.prima));
            cmd.StatoComando = Sel;
            cmd.nvert(4);
            for (int j : c.verticiStira)
                cmd.VerticeSel(j, true);
            p.Comandi.append(cmd);
            return p;
        };
        // A copy or mirror appends an image of the line and of the command. That gives four
        // commands, with the command's image last; the other verbs leave two.
        const bool copia = QByteArray(c.verbo) == "Copia" || QByteArray(c.verbo) == "Specchio";

        ClsPagina dentro = pagina();
        // The check runs on the same page before the verb and must find nothing out of range.
        EXPECT_EQ(ModificaFuoriLimiti(dentro, QString::fromUtf8(c.verbo), c.dentro, modelli), std::nullopt);
        EXPECT_EQ(EseguiModificaPagina(dentro, QString::fromUtf8(c.verbo), c.dentro, modelli, {}), std::nullopt);
        ASSERT_EQ(dentro.Comandi.size(), copia ? 4 : 2);
        EXPECT_EQ(dentro.Comandi.at(copia ? 3 : 1).StringaComando.toStdString(), c.dopo);

        ClsPagina fuori = pagina();
        // A copy of the page taken before the refused verb, to compare against after it.
        const ClsPagina intatta = fuori;
        // The refusal text starts with "Overflow: key=" and ends with " supera il limite di
        // 100000.". For the text row, an angle of -99970 turned by 31 reaches -100001 and names
        // Angolo.
        const auto rifiuto = EseguiModificaPagina(fuori, QString::fromUtf8(c.verbo), c.fuori, modelli, {});
        if (!rifiuto) {
            ADD_FAILURE() << "not refused";
            continue;
        }
        EXPECT_TRUE(rifiuto->startsWith(QStringLiteral("Overflow: %1=").arg(QString::fromUtf8(c.chiave))))
            << rifiuto->toStdString();
        EXPECT_TRUE(rifiuto->endsWith(QStringLiteral(" supera il limite di 100000."))) << rifiuto->toStdString();
        // Run on the untouched copy, the check must predict the very message the verb returned.
        EXPECT_EQ(ModificaFuoriLimiti(intatta, QString::fromUtf8(c.verbo), c.fuori, modelli), rifiuto);
        // Nothing moved, nothing appended, the selection as it was: the earlier line included.
        ASSERT_EQ(fuori.Comandi.size(), intatta.Comandi.size());
        for (qsizetype i = 0; i < fuori.Comandi.size(); ++i) {
            EXPECT_EQ(fuori.Comandi.at(i).StringaComando, intatta.Comandi.at(i).StringaComando);
            EXPECT_EQ(fuori.Comandi.at(i).StatoComando, intatta.Comandi.at(i).StatoComando);
        }
        // One family alone refuses in the same way.
        ClsPagina sola = pagina();
        bool rifiutata = false;
        for (FamigliaModifica f : {FamigliaModifica::SupRetCerch, FamigliaModifica::PolArcLin, FamigliaModifica::Testi,
                                   FamigliaModifica::TestiEstesi, FamigliaModifica::Immagini, FamigliaModifica::Quote,
                                   FamigliaModifica::CaselleTesto, FamigliaModifica::ObjModel})
            if (auto r = EseguiModificaFamiglia(sola, f, QString::fromUtf8(c.verbo), c.fuori, modelli, {}))
                rifiutata = true;
        EXPECT_TRUE(rifiutata);
    }
}

// A column field is laid by its table's rows: no mirror and no rotation carries it. Every
// column kind of the library, registered as the host registers it: the page keeps its
// commands, as many and as written, and no copy is stacked on the column.
TEST(ModificaOggetti, ColonneNonSpecchiateNeRuotate)
{
    // A column field's string: x1 and x2 across, a single Y row, and other keys the verbs leave
    // alone.
    const QString colonna = QStringLiteral("|Campo=Prezzo|x1=10|x2=30|Y=150|DX=1|NCar=8|");
    int righe = 0;
    // Takes every kind of the vocabulary whose name starts with "Campo Colonna".
    for (const QString &tipo : NomiComandi()) {
        if (!tipo.startsWith(QLatin1String("Campo Colonna")))
            continue;
        for (const char *verbo : {"Specchio", "Ruota"}) {
            // The same four sets of points are used for both verbs. As mirror axes they give y =
            // 50 and x = 20. As rotations they give 90 degrees about the origin and 180 degrees
            // about (15, 150).
            for (const PuntiModifica &punti : {PuntiModifica{0, 50, 100, 50}, PuntiModifica{20, 0, 20, 100},
                                               PuntiModifica{0, 0, 90, 0}, PuntiModifica{15, 150, 180, 0}}) {
                SCOPED_TRACE(tipo.toStdString());
                SCOPED_TRACE(verbo);
                ClsPagina pagina;
                ClsComandi c(tipo, colonna);
                c.StatoComando = Sel;
                pagina.Comandi.append(c);
                // Counts the commands the verb asks to append. A column must get none, whether as
                // a mirror image or as anything else.
                int aggiunti = 0;
                EXPECT_EQ(EseguiModificaPagina(pagina, QString::fromUtf8(verbo), punti, {tipo},
                                               [&](const QString &, const QString &) {
                                                   ++aggiunti;
                                                   return true;
                                               }),
                          std::nullopt);
                EXPECT_EQ(aggiunti, 0);
                ASSERT_EQ(pagina.Comandi.size(), 1);
                EXPECT_EQ(pagina.Comandi.at(0).NomeComando, tipo);
                EXPECT_EQ(pagina.Comandi.at(0).StringaComando, colonna);
                ++righe;
            }
        }
    }
    // At least three column kinds, times two verbs, times four sets of points.
    EXPECT_GE(righe, 3 * 2 * 4);
}

// A polygon's points are read and rewritten in one walk over its string, by every verb: a
// polygon of thousands of vertices costs a few times its length, never once per vertex; and
// each vertex gets its own new value.
TEST(ModificaOggetti, PoligonoInUnaPassata)
{
    // Two thousand vertices, so a walk that scanned the string once per vertex would read on the
    // order of two thousand times its length.
    constexpr int n = 2000;
    // Builds "|nVert=2000|", then one "x%1=..|y%1=..|" pair per vertex, with %1 filled by the
    // vertex number, then "Col=0|". The coordinates 10 + k % 50 and 10 + k % 70 give the vertices
    // values that differ from their neighbours.
    const auto poligono = [](const std::function<QString(int, int)> &punto) {
        QString s = QStringLiteral("|nVert=%1|").arg(n);
        for (int k = 1; k <= n; ++k)
            s += punto(10 + k % 50, 10 + k % 70).arg(k);
        return s + QStringLiteral("Col=0|");
    };
    // The input form: integer coordinates, as they are written before any verb.
    const auto intero = [](int x, int y) {
        return QStringLiteral("x%1=") + QString::number(x) + QStringLiteral("|y%1=") + QString::number(y) + u'|';
    };
    // The form the verbs write: three decimals after a comma, for example 15 becomes "15,000".
    const auto tre = [](int x, int y) {
        return QStringLiteral("x%1=") + QString::number(x) + QStringLiteral(",000|y%1=") + QString::number(y)
            + QStringLiteral(",000|");
    };
    const QString prima = poligono(intero);
    const struct
    {
        const char *verbo;
        PuntiModifica punti;
        QString dopo;    // the command, or the copy the verb appends
        bool stiraTutti; // every vertex marked for the stretch
    } casi[] = {
        {"Sposta", {10, 10, 15, 7}, poligono([&](int x, int y) { return tre(x + 5, y - 3); }), false},
        {"Stira", {10, 10, 15, 7}, poligono([&](int x, int y) { return tre(x + 5, y - 3); }), true},
        {"Specchio", {0, 50, 100, 50}, poligono([&](int x, int y) { return tre(x, 100 - y); }), false},
        {"Ruota", {0, 0, 90, 0}, QString(), false},
    };
    for (const char *tipo : {"Polilinea", "Superficie"})
        for (const auto &c : casi) {
            SCOPED_TRACE(std::string(tipo) + " " + c.verbo);
            ClsPagina pagina;
            ClsComandi cmd(QString::fromLatin1(tipo), prima);
            cmd.StatoComando = Sel;
            cmd.nvert(n);
            if (c.stiraTutti)
                for (int k = 1; k <= n; ++k)
                    cmd.VerticeSel(k, true);
            pagina.Comandi.append(cmd);
            // Counts the characters read before the verb. Afterwards the difference must stay
            // within forty times the input string's length.
            const qint64 letti = CaratteriLetti();
            EXPECT_FALSE(EseguiModificaPagina(pagina, QString::fromLatin1(c.verbo), c.punti, {}, {}));
            EXPECT_LE(CaratteriLetti() - letti, 40LL * prima.size());
            // The rotation row has no expected string, so only its reading cost is checked. For a
            // move or stretch the last command is the polygon itself; for a mirror it is the
            // appended image.
            if (!c.dopo.isNull()) {
                EXPECT_EQ(pagina.Comandi.constLast().StringaComando, c.dopo);
            }
        }
}
