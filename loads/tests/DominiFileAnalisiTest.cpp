// The load-analysis file against the rules of the project records it shares, generated
// from the file's own walk: every single at each bound, just outside it, NaN and ±Inf, in
// each layout; every category row written, read and kept; and the codes the snow and wind
// calculations produce kept by both files.
#include <QBuffer>
#include <QSet>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "FileAnalisiProva.h"
#include "core/DominiValori.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "core/CaricoNeve.h"
#include "core/CaricoVento.h"
#include "loads/FormatoAnalisi.h"

using namespace ProvaFileAnalisi;

namespace {

QByteArray ConReale(QByteArray file, int rec, float v)
{
    QByteArray b(Record, '\0');
    qToLittleEndian(std::bit_cast<quint32>(v), b.data());
    file.replace((rec - 1) * Record, Record, b);
    return file;
}

// A file of each layout: the row 12 one, the free row one, and one with no row.
std::vector<DatiFileAnalisi> Basi()
{
    DatiFileAnalisi nessuna = DatiDaSalvare(BoxRiga12());
    nessuna.categoria = 0;
    nessuna.ripartito.clear();
    nessuna.concentrato.clear();
    return {DatiDaSalvare(BoxRiga12()), DatiDaSalvare(BoxRiga19()), nessuna};
}

TEST(DominiFileAnalisi, EverySingleAtAndBeyondTheDomainOfItsProjectRecord)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (const DatiFileAnalisi &base : Basi()) {
        const QByteArray buono = Scrivi(base);
        const QList<CampoRealeAnalisi> campi = CampiRealiAnalisi(base.categoria);
        ASSERT_FALSE(campi.isEmpty());
        for (const CampoRealeAnalisi &c : campi) {
            const RegolaRecord r = RegolaRecordProgetto(c.recordProgetto);
            SCOPED_TRACE(r.nome.toStdString() + QStringLiteral(", row %1").arg(base.categoria).toStdString());
            ASSERT_TRUE(r.dominio.has_value()) << "a single without a domain";
            const float minimo = float(r.dominio->minimo), massimo = float(r.dominio->massimo);
            std::vector<float> presi{massimo, std::nextafter(massimo, -inf)};
            std::vector<float> rifiutati{std::nextafter(massimo, inf), std::nextafter(minimo, -inf), std::nanf(""),
                                         inf, -inf, std::numeric_limits<float>::max(),
                                         -std::numeric_limits<float>::max()};
            (r.dominio->minimoEscluso ? rifiutati : presi).push_back(minimo);
            for (float v : presi) {
                SCOPED_TRACE(v);
                const QByteArray file = ConReale(buono, c.record, v);
                const LetturaAnalisi l = Leggi(file);
                ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
                // Read → write → read: the file written from what was read holds the same.
                EXPECT_EQ(Scrivi(l.dati), file);
            }
            for (float v : rifiutati) {
                SCOPED_TRACE(std::to_string(v) + " (refused)");
                const LetturaAnalisi l = Leggi(ConReale(buono, c.record, v));
                EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Danneggiato);
                EXPECT_TRUE(l.errore.startsWith(QStringLiteral("Record %1: ").arg(c.record))) << l.errore.toStdString();
                EXPECT_TRUE(l.errore.contains(r.nome)) << l.errore.toStdString();
            }
        }
    }
}

// Every category row the file admits is written, read back and kept, with the records it
// places after it.
TEST(DominiFileAnalisi, EveryCategoryRowIsKept)
{
    using FormatoProgetto::AmmessiTipoVarMedia;
    for (int riga = AmmessiTipoVarMedia.minimo; riga <= AmmessiTipoVarMedia.massimo; ++riga) {
        SCOPED_TRACE(riga);
        DatiFileAnalisi d = DatiDaSalvare(BoxRiga12());
        d.categoria = qint16(riga);
        d.nomeCategoria = riga == FormatoAnalisi::RigaLibera ? QStringLiteral("Archivio") : QString();
        d.ripartito = riga == 0 ? QString() : QStringLiteral("3,5");
        d.concentrato = riga == 0 ? QString() : QStringLiteral("4");
        const LetturaAnalisi l = Leggi(Scrivi(d));
        ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
        AttendiUguali(l.dati, d);
    }
}

// The exposure categories the wind calculation gives (every zone, class, distance from the
// sea and altitude band) and the snow zone codes the snow window keeps: a project holding
// any of them is saved and opened again, keeping it; the load-analysis file keeps the snow
// zones.
TEST(DominiFileAnalisi, CodesTheCalculationsGiveAreKeptByTheFiles)
{
    using namespace FormatoProgetto;
    QSet<QString> categorie;
    for (int zona = AmmessiZonaVento.minimo; zona <= AmmessiZonaVento.massimo; ++zona)
        for (const char *classe : ClassiRugosita)
            for (float d : {-1.0f, 0.0f, 5.0f, 20.0f, 40.0f})
                for (float as : {0.0f, 400.0f, 600.0f, 800.0f, 1400.0f})
                    categorie.insert(CategoriaEsposizione(zona, QLatin1String(classe), d, as));
    EXPECT_GE(categorie.size(), 6); // none and I to V
    const auto progetto = [](const ModOrvantoSL &p) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(ScriviDatiProgetto(b, p, VersioneFileProgetto()));
        QBuffer r;
        r.setData(b.data());
        r.open(QIODevice::ReadOnly);
        ModOrvantoSL letto;
        const LetturaProgetto esito = LeggiDatiProgetto(r, letto, VersioneFileProgetto());
        EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << esito.errore.toStdString();
        return letto;
    };
    for (const QString &categoria : categorie) {
        SCOPED_TRACE(categoria.toStdString());
        ModOrvantoSL p;
        DimensionaListe(p);
        p.CatEsposizione = categoria;
        EXPECT_EQ(progetto(p).CatEsposizione.trimmed(), categoria);
    }
    for (ZonaNeve zona : {ZonaNeve::IAlpina, ZonaNeve::IMediterranea, ZonaNeve::II, ZonaNeve::III}) {
        const QString codice = CodiceZonaNeve(zona);
        SCOPED_TRACE(codice.toStdString());
        ModOrvantoSL p;
        DimensionaListe(p);
        p.ZonaNeve = codice;
        EXPECT_EQ(progetto(p).ZonaNeve, codice);
        DatiFileAnalisi d = DatiDaSalvare(BoxRiga12());
        d.ZonaNeve = codice;
        const LetturaAnalisi l = Leggi(Scrivi(d));
        ASSERT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << l.errore.toStdString();
        EXPECT_EQ(l.dati.ZonaNeve, codice);
    }
}

} // namespace
