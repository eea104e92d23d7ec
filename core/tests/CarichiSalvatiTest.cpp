// A snow or wind load saved in a project file and read back is judged as it was before the
// save: what it was computed with goes into the file with it (a typed shape coefficient stays
// a parameter of the load, a value changed after the computation is still found); a file of an
// earlier version, which keeps nothing of it, is judged as before; and a description line is
// judged by the numbers it says, in any form the program writes or wrote them.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <optional>

#include "SupportoFileProgetto.h"
#include "core/CarichiNeveVento.h"
#include "core/CaricoVento.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"

namespace {

using namespace SupportoFileProgetto;
using V = ValoreNeveVento::Valore;

// The snow of the case met: zone II at 500 m on a roof of 45°, μ1 typed 0,50 over the 0,40
// of the slope: qsk = 0,85·[1 + (500/481)²] = 1,7685, qs = 0,50·1,7685 = 0,88 kN/m² (with the
// slope's own 0,40 it is 0,71). Registered as "Registra" leaves it: computed at 500 m and 45°.
ModOrvantoSL Neve(bool digitato)
{
    ModOrvantoSL p = RecordLeggibile();
    p.InclinazioneSolaio = 45;
    p.Hsl = 500;
    p.ConNeve = 1;
    p.ZonaNeve = QStringLiteral("II");
    p.CoefEsposizione = p.CoefTermico = 1;
    p.NumFalde = 1;
    p.Parapetto = 0;
    p.CoefFormaNeve = digitato ? 0.5f : 0.4f;
    p.DescrCaricoNeve = digitato ? QStringLiteral("0,50·[0,85·[1+(500/481)²]]·1,00·1,00 = 0,88 kN/mq")
                                 : QStringLiteral("0,40·[0,85·[1+(500/481)²]]·1,00·1,00 = 0,71 kN/mq");
    p.CaricoNeve = digitato ? 0.88f : 0.71f;
    p.CalcoloNeveVento.altitudineNeve = 500;
    p.CalcoloNeveVento.inclinazioneNeve = 45;
    return p;
}

// The wind of the case met: zone 3, class C, 30 km, 9 m, at 1200 m, cp 0,50: vb = 27·[1 +
// 0,37·(1200/500 − 1)] = 40,99 m/s, qr = 0,625·40,99² = 1049,91 N/m², category IV, ce = 0,22²·
// ln(9/0,3)·(7 + ln(9/0,3)) = 1,71, p = 898,84 N/m², written with qr's thousands grouped.
ModOrvantoSL Vento()
{
    ModOrvantoSL p = RecordLeggibile();
    p.Hsl = 1200;
    p.ConVento = 1;
    p.ZonaVento = 3;
    p.ClasseRugosita = QStringLiteral("C");
    p.DistanzaMare = 30;
    p.Hedificio = 9;
    p.CatEsposizione = QStringLiteral("IV ");
    p.Ctop = p.Cdin = 1;
    p.Cpres = 0.5f;
    p.Cesp = 1.712f;
    p.VelRif = 40.99f;
    p.DescrCaricoVento = QStringLiteral("qr·Ce·Cp·Cd =1.049,91·1,71·0,50·1,00 = 898,84 N/m²");
    p.CaricoVento = 0.9f;
    p.CalcoloNeveVento.altitudineVento = 1200;
    return p;
}

bool Stantio(const ModOrvantoSL &p)
{
    return CaricoNeveVentoNonAggiornato(p).has_value();
}

// Saved and read back as "Apri" reads a file: into the project open before, which knows
// nothing of what its loads were computed with.
ModOrvantoSL SalvaERiapri(const ModOrvantoSL &p, const std::function<void(QByteArray &)> &cambiaFile = {})
{
    QByteArray file = Scrivi(p);
    if (cambiaFile)
        cambiaFile(file);
    ModOrvantoSL letto;
    const LetturaProgetto esito = Leggi(file, letto);
    EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
    return letto;
}

// Record `rec` of `file` holding `inizio` followed by zeros.
void ConRecord(QByteArray &file, int rec, const QByteArray &inizio)
{
    file.replace(FormatoProgetto::Posizione(rec), FormatoProgetto::DimensioneRecord,
                 inizio + QByteArray(FormatoProgetto::DimensioneRecord - inizio.size(), '\0'));
}

QByteArray TestoRecord(const QByteArray &t)
{
    return QByteArray(1, char(t.size())) + QByteArray(1, '\0') + t;
}

// A value other than the one the load was computed with.
float Altro(V v)
{
    return v == V::Altitudine ? 100.0f : -15.0f;
}

} // namespace

// The table: every value a load is computed with (the program's list) × each load computed
// with it (the snow with μ1 typed over the slope's or not) × changed after the computation or
// not, saved and read back: stale after exactly when stale before, and that is exactly when
// the value changed.
TEST(CarichiSalvati, AReadProjectsLoadIsStaleExactlyWhenItWasBeforeTheSave)
{
    int righe = 0;
    for (const ValoreNeveVento &valore : ValoriNeveVentoDalProgetto()) {
        for (const int carico : {0, 1, 2}) { // snow with μ1 typed, snow with the slope's, wind
            const bool neve = carico < 2;
            if (!(neve ? valore.neve : valore.vento))
                continue;
            for (const bool cambiato : {false, true}) {
                SCOPED_TRACE(std::string(valore.nome)
                             + (carico == 0 ? " / snow, μ1 typed"
                                    : neve  ? " / snow"
                                            : " / wind")
                             + (cambiato ? " / changed" : " / unchanged"));
                ModOrvantoSL p = carico == 2 ? Vento() : Neve(carico == 0);
                if (cambiato)
                    p.*(valore.campo) += Altro(valore.valore);
                ++righe;
                EXPECT_EQ(Stantio(p), cambiato);
                const ModOrvantoSL letto = SalvaERiapri(p);
                EXPECT_EQ(letto.CalcoloNeveVento, p.CalcoloNeveVento);
                EXPECT_EQ(Stantio(letto), cambiato);
                if (cambiato) {
                    // Still found as the value that changed.
                    const auto c = CaricoNeveVentoNonAggiornato(letto);
                    ASSERT_TRUE(c.has_value());
                    EXPECT_TRUE(
                        c->descrizione.contains(QString::fromUtf8(valore.nome) + QStringLiteral(": calcolato con")))
                        << c->descrizione.toStdString();
                }
            }
        }
    }
    EXPECT_EQ(righe, 2 * 3 + 2 * 2);
}

// A file of an earlier version keeps nothing in the record: its loads are judged as they were,
// by their own parameters against the slope's coefficient; the one of an earlier save with
// μ1 typed is refused with the account of the coefficient (the typed one and the slope's,
// without leading the user to the lower load the slope's gives), one with the slope's is taken.
TEST(CarichiSalvati, AFileWithoutTheRecordIsJudgedAsBefore)
{
    for (const bool digitato : {false, true}) {
        SCOPED_TRACE(digitato ? "μ1 typed" : "μ1 of the slope");
        const ModOrvantoSL letto = SalvaERiapri(
            Neve(digitato), [](QByteArray &f) { ConRecord(f, FormatoProgetto::RecCalcoloNeveVento, TestoRecord({})); });
        EXPECT_EQ(letto.CalcoloNeveVento, ModOrvantoSL::ValoriCalcolo{});
        const auto c = CaricoNeveVentoNonAggiornato(letto);
        EXPECT_EQ(c.has_value(), digitato);
        if (c) {
            EXPECT_TRUE(c->descrizione.contains(QStringLiteral("(μ1 = 0,50)"))) << c->descrizione.toStdString();
            EXPECT_TRUE(c->descrizione.contains(QStringLiteral("(μ1 = 0,40)"))) << c->descrizione.toStdString();
            EXPECT_FALSE(c->descrizione.contains(QStringLiteral("0,71 kN/m²"))) << c->descrizione.toStdString();
        }
    }
    // The wind of an earlier version, with its description in the form then written.
    const ModOrvantoSL vento = SalvaERiapri(
        Vento(), [](QByteArray &f) { ConRecord(f, FormatoProgetto::RecCalcoloNeveVento, TestoRecord({})); });
    EXPECT_FALSE(Stantio(vento));
}

// A program that keeps the record as it found it, and computes the load again without writing
// it, leaves a record of another load: it says nothing of the new one. Here the snow computed
// again at 30° (μ1 0,80: 1,41 kN/m²) under the record of the load of 45° is taken as fresh.
TEST(CarichiSalvati, TheRecordOfAnotherLoadSaysNothingOfTheNewOne)
{
    const QByteArray vecchio = Scrivi(Neve(true));
    ModOrvantoSL nuovo = Neve(false);
    nuovo.InclinazioneSolaio = 30;
    nuovo.CoefFormaNeve = 0.8f;
    nuovo.DescrCaricoNeve = QStringLiteral("0,80·[0,85·[1+(500/481)²]]·1,00·1,00 = 1,41 kN/mq");
    nuovo.CaricoNeve = 1.41f;
    nuovo.CalcoloNeveVento = {};
    ASSERT_FALSE(Stantio(nuovo));
    const ModOrvantoSL letto = SalvaERiapri(nuovo, [&](QByteArray &f) {
        f.replace(FormatoProgetto::Posizione(FormatoProgetto::RecCalcoloNeveVento), FormatoProgetto::DimensioneRecord,
                  RecordDi(vecchio, FormatoProgetto::RecCalcoloNeveVento));
    });
    EXPECT_FALSE(letto.CalcoloNeveVento.inclinazioneNeve.has_value());
    EXPECT_FALSE(Stantio(letto));
}

// The record holds only the program's own form: a foreign text, a number that is none or out
// of its range is refused naming the record, and the open project stays as it was.
TEST(CarichiSalvati, ARecordOfAnotherFormIsRefusedNamingIt)
{
    const char *const casi[] = {
        "Campo riservato",
        "Carichi calcolati con: ",
        "Carichi calcolati con: neve Hsl=abc alfa=45 #0000",
        "Carichi calcolati con: neve Hsl=9000 alfa=45 #0000",
        "Carichi calcolati con: neve Hsl=500 alfa=120 #0000",
        "Carichi calcolati con: neve Hsl=? alfa=? #0000",
        "Carichi calcolati con: vento Hsl=500 #0000; neve Hsl=500 alfa=45 #0000",
        "Carichi calcolati con: vento Hsl=nan #0000",
        "Carichi calcolati con: neve Hsl=500 alfa=45 #0000; vento Hsl=500 #000",
    };
    for (const char *testo : casi) {
        SCOPED_TRACE(testo);
        QByteArray file = Scrivi(Neve(true));
        ConRecord(file, FormatoProgetto::RecCalcoloNeveVento, TestoRecord(QByteArray(testo)));
        ModOrvantoSL p = Vento();
        const ModOrvantoSL prima = p;
        const LetturaProgetto esito = Leggi(file, p);
        EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Errore);
        EXPECT_TRUE(esito.errore.startsWith(QStringLiteral("Record 61:"))) << esito.errore.toStdString();
        AttendiUguali(p, prima);
    }
}

// The wind description line as the computation writes it: qr with its thousands grouped.
TEST(CarichiSalvati, TheWindDescriptionGroupsTheThousandsOfQr)
{
    FinestraVento f;
    f.zona = 3;
    f.classe = QStringLiteral("C");
    f.altitudine = QStringLiteral("1200");
    f.distanzaMare = QStringLiteral("30");
    f.altezzaEdificio = QStringLiteral("9");
    f.coefficientePressione = QStringLiteral("0,50");
    const RisultatoVento r = Calcola_P(f);
    EXPECT_EQ(r.testoVb, QStringLiteral("40,99"));
    EXPECT_EQ(r.descrizione, QStringLiteral("qr·Ce·Cp·Cd =1.049,91·1,71·0,50·1,00 = 898,84 N/m²"));
    EXPECT_EQ(r.testoP, QStringLiteral("0,90"));
}

namespace {

// `t` with the last digit of its k-th number (runs of digits, points and commas) moved by one;
// nothing when it has no k-th number.
std::optional<QString> NumeroCambiato(const QString &t, int k)
{
    static const QRegularExpression numero(QStringLiteral("[0-9]+(?:[.,][0-9]+)*"));
    auto it = numero.globalMatch(t);
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i != k)
            continue;
        QString c = t;
        const qsizetype ultima = m.capturedEnd() - 1;
        c[ultima] = QChar(u'0' + (c[ultima].unicode() - u'0' + 1) % 10);
        return c;
    }
    return std::nullopt;
}

} // namespace

// The table: every form in which the program writes or wrote a snow or wind description line
// × the same numbers, or one number changed: stale exactly when a number changed.
TEST(CarichiSalvati, ADescriptionIsStaleExactlyWhenOneOfItsNumbersChanged)
{
    ModOrvantoSL neveBassa = Neve(false);
    // Zone III at 150 m, μ1 0,80 (a flat roof): the constant ground load 0,60.
    neveBassa.InclinazioneSolaio = 0;
    neveBassa.Hsl = 150;
    neveBassa.ZonaNeve = QStringLiteral("III");
    neveBassa.CoefFormaNeve = 0.8f;
    neveBassa.CaricoNeve = 0.48f;
    neveBassa.CalcoloNeveVento.altitudineNeve = 150;
    neveBassa.CalcoloNeveVento.inclinazioneNeve = 0;
    ModOrvantoSL suzione = Vento();
    // Suction: cp −0,50, p = 1049,91·1,71·(−0,50)·1,00 = −898,84 N/m².
    suzione.Cpres = -0.5f;
    suzione.CaricoVento = -0.9f;
    const struct
    {
        const char *forma;
        ModOrvantoSL progetto;
        bool neve;
        const char *descrizione;
    } forme[] = {
        {"snow, typed μ1", Neve(true), true, "0,50·[0,85·[1+(500/481)²]]·1,00·1,00 = 0,88 kN/mq"},
        {"snow, decimal point", Neve(true), true, "0.50·[0.85·[1+(500/481)²]]·1.00·1.00 = 0.88 kN/mq"},
        {"snow, constant with a point", neveBassa, true, "0,80·[0.60]·1,00·1,00 = 0,48 kN/mq"},
        {"snow, constant with a comma", neveBassa, true, "0,80·[0,60]·1,00·1,00 = 0,48 kN/mq"},
        {"wind, thousands grouped", Vento(), false, "qr·Ce·Cp·Cd =1.049,91·1,71·0,50·1,00 = 898,84 N/m²"},
        {"wind, thousands not grouped", Vento(), false, "qr·Ce·Cp·Cd =1049,91·1,71·0,50·1,00 = 898,84 N/m²"},
        {"wind, decimal point", Vento(), false, "qr·Ce·Cp·Cd =1049.91·1.71·0.50·1.00 = 898.84 N/m²"},
        {"wind, negative in parentheses", suzione, false, "qr·Ce·Cp·Cd =1.049,91·1,71·(-0,50)·1,00 = -898,84 N/m²"},
        {"wind, negative bare", suzione, false, "qr·Ce·Cp·Cd =1049,91·1,71·-0,50·1,00 = -898,84 N/m²"},
    };
    int cambiati = 0;
    for (const auto &f : forme) {
        SCOPED_TRACE(f.forma);
        ModOrvantoSL p = f.progetto;
        (f.neve ? p.DescrCaricoNeve : p.DescrCaricoVento) = QString::fromUtf8(f.descrizione);
        EXPECT_FALSE(Stantio(p)) << CaricoNeveVentoNonAggiornato(p)->descrizione.toStdString();
        // And after a save.
        EXPECT_FALSE(Stantio(SalvaERiapri(p)));
        for (int k = 0;; ++k) {
            const auto altra = NumeroCambiato(QString::fromUtf8(f.descrizione), k);
            if (!altra)
                break;
            SCOPED_TRACE(altra->toStdString());
            ModOrvantoSL q = p;
            (f.neve ? q.DescrCaricoNeve : q.DescrCaricoVento) = *altra;
            EXPECT_TRUE(Stantio(q));
            ++cambiati;
        }
    }
    EXPECT_GE(cambiati, 50);
}
