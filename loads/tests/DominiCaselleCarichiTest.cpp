// The numeric boxes of the snow and wind calculations and of the load window's "Registra"
// against the domain table, generated from the programs' own lists of boxes: each bound
// taken, just outside either bound and numbers too large for any field refused naming
// the box and the limits; a site above the altitude of the code's formulas is said.
#include <gtest/gtest.h>

#include <QBuffer>
#include <array>
#include <cmath>
#include <vector>

#include "core/DominiValori.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "loads/AnalisiCarichi.h"
#include "core/CaricoNeve.h"
#include "core/CaricoVento.h"
#include "core/IntervalliCarichi.h"
#include "platform/Regionale.h"

namespace {

using Regionale::TestoNumero;

// A number a little beyond `limite`, away from the domain (`verso` +1 above, -1 below).
double Oltre(double limite, int verso)
{
    // The step is a millionth of the bound's size plus a millionth, so a bound of 0 still moves:
    // Oltre(5000, +1) gives 5000.005001 and Oltre(0, -1) gives -0.000001.
    return limite + verso * (std::abs(limite) * 1e-6 + 1e-6);
}

// The texts a box must accept and the texts it must refuse for one domain.
struct Limiti
{
    QStringList presi, rifiutati;
};

Limiti LimitiDi(const Dominio &d)
{
    Limiti l;
    // The maximum is always accepted. The minimum is accepted or refused depending on
    // minimoEscluso. Both Oltre values and ±1E+400 are always refused, and 1E+400 lies outside the
    // range of a double.
    l.presi << TestoNumero(d.massimo);
    (d.minimoEscluso ? l.rifiutati : l.presi) << TestoNumero(d.minimo);
    l.rifiutati << TestoNumero(Oltre(d.minimo, -1)) << TestoNumero(Oltre(d.massimo, +1)) << QStringLiteral("1E+400")
                << QStringLiteral("-1E+400");
    return l;
}

TEST(DominiCaselleCarichi, EveryWindBoxAtAndBeyondItsBounds)
{
    // The wind box list is pinned at six entries, so adding or dropping a box fails here before
    // any bound is tried.
    ASSERT_EQ(CaselleVento().size(), 6u);
    for (const CasellaVento &c : CaselleVento()) {
        const Limiti l = LimitiDi(c.dominio);
        for (const QString &t : l.presi) {
            SCOPED_TRACE(std::string(c.grandezza) + " = " + t.toStdString());
            FinestraVento f;
            // The member pointer writes only this box's text into an otherwise default window, so
            // the result depends on that box alone.
            f.*c.campo = t;
            const RisultatoVento r = Calcola_P(f);
            EXPECT_TRUE(r.inputValidi()) << r.erroreInput.toStdString();
        }
        for (const QString &t : l.rifiutati) {
            SCOPED_TRACE(std::string(c.grandezza) + " = " + t.toStdString() + " (refused)");
            FinestraVento f;
            f.*c.campo = t;
            const RisultatoVento r = Calcola_P(f);
            EXPECT_FALSE(r.inputValidi());
            // A refusal must point at this very box through campoErrato and give the shared
            // out-of-limits message, not just fail.
            EXPECT_EQ(r.campoErrato, c.campo);
            EXPECT_EQ(r.erroreInput, MessaggioFuoriLimiti(QString::fromUtf8(c.grandezza), c.dominio));
        }
    }
}

TEST(DominiCaselleCarichi, EverySnowBoxAtAndBeyondItsBounds)
{
    for (const CasellaNeve &c : CoefficientiNeve()) {
        const Limiti l = LimitiDi(c.dominio);
        for (const QString &t : l.presi) {
            SCOPED_TRACE(std::string(c.grandezza) + " = " + t.toStdString());
            FinestraNeve f;
            f.*c.campo = t;
            // An accepted text must pass both the per-box check and the full snow calculation.
            EXPECT_TRUE(ErroreCasellaNeve(f, c.campo).isEmpty());
            EXPECT_TRUE(Calcola_qs(f).calcolato());
        }
        for (const QString &t : l.rifiutati) {
            SCOPED_TRACE(std::string(c.grandezza) + " = " + t.toStdString() + " (refused)");
            FinestraNeve f;
            f.*c.campo = t;
            EXPECT_EQ(ErroreCasellaNeve(f, c.campo), MessaggioFuoriLimiti(QString::fromUtf8(c.grandezza), c.dominio));
            EXPECT_FALSE(Calcola_qs(f).calcolato());
        }
    }
    // The altitude: its bounds, and beyond them (below 0 has a message of its own).
    const Dominio &d = Intervalli::Altitudine;
    // The altitude is not among CoefficientiNeve and is checked on its own, against
    // Intervalli::Altitudine.
    for (const QString &t : LimitiDi(d).presi)
        EXPECT_EQ(ControllaAltitudineNeve(t).esito, ControlloAltitudine::Esito::Valida) << t.toStdString();
    // Above the maximum, or too large for a double, the altitude gets the generic message under
    // the label "Altezza Livello Mare".
    for (const QString &t : {TestoNumero(Oltre(d.massimo, +1)), QStringLiteral("1E+400")})
        EXPECT_EQ(ControllaAltitudineNeve(t).messaggio, MessaggioFuoriLimiti(QStringLiteral("Altezza Livello Mare"), d))
            << t.toStdString();
    // Below the minimum, only a non-valid result is required, since that case has a message of its
    // own.
    for (const QString &t : {TestoNumero(Oltre(d.minimo, -1)), QStringLiteral("-1E+400")})
        EXPECT_NE(ControllaAltitudineNeve(t).esito, ControlloAltitudine::Esito::Valida) << t.toStdString();
}

// "Registra" of the load window: every load box kind at and beyond its domain.
TEST(DominiCaselleCarichi, EveryLoadBoxAtAndBeyondItsBounds)
{
    // Each entry pairs a setter with the domain its text is held to. The setter ticks the item or
    // picks category 5 before writing the text. Items and the category's distributed load share
    // CaricoRipartito, while the concentrated load uses CaricoConcentrato.
    const struct
    {
        const char *caso;
        void (*imposta)(BoxCarichi &, const QString &);
        Dominio dominio;
    } caselle[] = {
        {"permanent item",
         [](BoxCarichi &b, const QString &t) {
             b.permanenteIncluso[4] = true;
             b.valorePermanente[4] = t;
         },
         Intervalli::CaricoRipartito},
        {"long-duration item",
         [](BoxCarichi &b, const QString &t) {
             b.lungaDurataInclusa[2] = true;
             b.valoreLungaDurata[2] = t;
         },
         Intervalli::CaricoRipartito},
        {"category distributed",
         [](BoxCarichi &b, const QString &t) {
             ScegliCategoria(b, 5);
             b.distribuitoCategoria[5] = t;
         },
         Intervalli::CaricoRipartito},
        {"category concentrated",
         [](BoxCarichi &b, const QString &t) {
             ScegliCategoria(b, 5);
             b.concentratoCategoria[5] = t;
         },
         Intervalli::CaricoConcentrato},
    };
    for (const auto &c : caselle) {
        const Limiti l = LimitiDi(c.dominio);
        for (const QString &t : l.presi) {
            SCOPED_TRACE(std::string(c.caso) + " = " + t.toStdString());
            BoxCarichi b;
            c.imposta(b, t);
            const auto e = ControllaRegistra(b);
            EXPECT_FALSE(e.has_value()) << (e ? e->messaggio.toStdString() : std::string());
        }
        for (const QString &t : l.rifiutati) {
            SCOPED_TRACE(std::string(c.caso) + " = " + t.toStdString() + " (refused)");
            BoxCarichi b;
            c.imposta(b, t);
            const auto e = ControllaRegistra(b);
            ASSERT_TRUE(e.has_value());
            // Only the tail of the message is fixed, with the limits as TestoLimiti prints them.
            // The prefix naming the box is not compared.
            EXPECT_TRUE(e->messaggio.endsWith(QStringLiteral(": valore fuori dai limiti: ") + TestoLimiti(c.dominio)
                                              + QLatin1Char('.')))
                << e->messaggio.toStdString();
        }
    }
}

TEST(DominiCaselleCarichi, ASiteAboveTheCodesAltitudeIsSaid)
{
    // The normed altitude itself and 800 give no warning. The next double above it, 1501 and 4800
    // each must give one naming the site, the text "1500" and "studio specifico".
    EXPECT_TRUE(AvvisoAltitudine(Domini::AltitudineNormata).isEmpty());
    EXPECT_TRUE(AvvisoAltitudine(800).isEmpty());
    for (double as : {std::nextafter(Domini::AltitudineNormata, 1e9), 1501.0, 4800.0}) {
        const QString a = AvvisoAltitudine(as);
        EXPECT_TRUE(a.contains(TestoNumero(as))) << a.toStdString();
        EXPECT_TRUE(a.contains(QStringLiteral("1500"))) << a.toStdString();
        EXPECT_TRUE(a.contains(QStringLiteral("studio specifico"))) << a.toStdString();
    }
}

// The project file written after the snow or wind window handed its boxes over and the
// load window recorded them.
QByteArray FileDopoConsegna(const FinestraNeve *neve, const FinestraVento *vento)
{
    // A fresh project is sized, the snow and/or wind handover is applied to both the boxes and the
    // project, and the inclusion flag is set. Only then does RegistraAnalisi record the analysis
    // before the project file is written.
    ModOrvantoSL p;
    DimensionaListe(p);
    BoxCarichi b;
    if (neve) {
        ApplicaConsegna(ApplicaNeve(*neve, Calcola_qs(*neve), 0, 0), b, p);
        b.neveInclusa = true;
    }
    if (vento) {
        ApplicaConsegna(ApplicaVento(Calcola_P(*vento), vento->altitudine, 0, 0), b, p);
        b.ventoIncluso = true;
    }
    RegistraAnalisi(b, p);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviDatiProgetto(file, p, VersioneFileProgetto()));
    return file.data();
}

QByteArray RecordDi(const QByteArray &file, int rec)
{
    // The record is cut out at the byte position and size FormatoProgetto gives for that record
    // number.
    return file.mid(FormatoProgetto::Posizione(rec), FormatoProgetto::DimensioneRecord);
}

// Two values well inside a domain, neither 0.
std::array<double, 2> DueValori(const Dominio &d)
{
    // The values sit a quarter and five-eighths of the way across the domain. For example, 0..10
    // gives 2.5 and 6.25, and -100000..100000 gives -50000 and 25000.
    return {d.minimo + (d.massimo - d.minimo) * 0.25, d.minimo + (d.massimo - d.minimo) * 0.625};
}

// Each snow and wind box fills the record its row names: handed over and recorded at two
// values, the project files differ in that record.
TEST(DominiCaselleCarichi, EverySnowAndWindBoxFillsTheRecordItsRowNames)
{
    // The altitude box is added to the snow coefficients because it also names a project record of
    // its own.
    std::vector<CasellaNeve> neve(CoefficientiNeve().begin(), CoefficientiNeve().end());
    neve.push_back(AltitudineNeve());
    for (const CasellaNeve &c : neve) {
        SCOPED_TRACE(c.grandezza);
        QList<QByteArray> record;
        for (double v : DueValori(c.dominio)) {
            FinestraNeve f;
            // A fixed shape coefficient is set first. When the box under test is the shape
            // coefficient, the next line overwrites it.
            f.coefficienteForma = QStringLiteral("0,8");
            f.*c.campo = TestoNumero(v);
            ASSERT_TRUE(Calcola_qs(f).calcolato()) << TestoNumero(v).toStdString();
            record << RecordDi(FileDopoConsegna(&f, nullptr), c.record);
        }
        // Identical records for two different values mean the box's row names a record its value
        // does not reach.
        EXPECT_NE(record[0], record[1]) << "record " << c.record << " holds the same for both values";
    }
    for (const CasellaVento &c : CaselleVento()) {
        SCOPED_TRACE(c.grandezza);
        QList<QByteArray> record;
        for (double v : DueValori(c.dominio)) {
            FinestraVento f;
            f.*c.campo = TestoNumero(v);
            ASSERT_TRUE(Calcola_P(f).inputValidi()) << TestoNumero(v).toStdString();
            record << RecordDi(FileDopoConsegna(nullptr, &f), c.record);
        }
        // The same check holds for each wind box, with the wind window's results handed over
        // alone.
        EXPECT_NE(record[0], record[1]) << "record " << c.record << " holds the same for both values";
    }
}

} // namespace
