// The choices, counts and codes of the load-analysis file: the reader takes only those the
// program writes, and what it takes the project file, after "Registra", reads back.
#include <QBuffer>
#include <functional>

#include "FileAnalisiProva.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "loads/FormatoAnalisi.h"

using namespace ProvaFileAnalisi;

namespace {

// One value of a ranged record, written into a file of the row 12 or row 19 layout.
struct Caso
{
    QString caso;
    QByteArray file;
    int record; // holding the value
    bool ammesso;
};

// Every ranged record of the file, with its least and greatest value and one beyond each,
// and the snow zone with its codes and some it does not have.
QList<Caso> CasiDiOgniRecord()
{
    using namespace FormatoProgetto;
    // Every item a number, so that "Registra" takes whichever is checked.
    const auto conNumeri = [](BoxCarichi b) {
        for (auto &t : b.valorePermanente)
            t = QStringLiteral("0,10");
        for (auto &t : b.valoreLungaDurata)
            t = QStringLiteral("0,20");
        return b;
    };
    const DatiFileAnalisi riga12 = DatiDaSalvare(conNumeri(BoxRiga12()));
    const DatiFileAnalisi riga19 = DatiDaSalvare(conNumeri(BoxRiga19()));
    QList<Caso> casi;
    // An integer record: the file written with `imposta`, or with the value patched in.
    const auto intero = [&](const QString &nome, const DatiFileAnalisi &base, int rec, ValoriInteri ammessi,
                            const std::function<void(DatiFileAnalisi &, qint16)> &imposta) {
        for (int v : {ammessi.minimo - 1, ammessi.minimo, ammessi.massimo, ammessi.massimo + 1}) {
            QByteArray file;
            if (imposta) {
                DatiFileAnalisi d = base;
                imposta(d, qint16(v));
                file = Scrivi(d);
            } else {
                file = TestSupport::ConIntero16(Scrivi(base), rec, 0, quint16(qint16(v)), Record);
            }
            casi.append({QStringLiteral("%1 = %2").arg(nome).arg(v), file, rec,
                         v >= ammessi.minimo && v <= ammessi.massimo});
        }
    };
    for (int k = 1; k <= NumPermanenti; ++k)
        intero(QStringLiteral("permanent item %1 checked").arg(k), riga12, FormatoAnalisi::RecSelPermanente(k),
               AmmessiSiNo, [k](DatiFileAnalisi &d, qint16 v) { d.selPermanenti[k] = v; });
    for (int k = 1; k <= NumVarLunga; ++k)
        intero(QStringLiteral("long-duration item %1 checked").arg(k), riga12, FormatoAnalisi::RecSelVarLunga(k),
               AmmessiSiNo, [k](DatiFileAnalisi &d, qint16 v) { d.selVarLunga[k] = v; });
    // The row places the records after it: patched into a file of no row, whose two value
    // texts are empty, its edges are whole files of their own layout.
    {
        DatiFileAnalisi nessuna = riga12;
        nessuna.categoria = 0;
        nessuna.ripartito.clear();
        nessuna.concentrato.clear();
        for (int v : {AmmessiTipoVarMedia.minimo - 1, AmmessiTipoVarMedia.massimo + 1})
            casi.append({QStringLiteral("category row = %1").arg(v),
                         TestSupport::ConIntero16(Scrivi(nessuna), FormatoAnalisi::RecCategoria, 0,
                                                  quint16(qint16(v)), Record),
                         FormatoAnalisi::RecCategoria, false});
        casi.append({QStringLiteral("category row = 0"), Scrivi(nessuna), FormatoAnalisi::RecCategoria, true});
        casi.append({QStringLiteral("category row = 19"), Scrivi(riga19), FormatoAnalisi::RecCategoria, true});
    }
    // The snow and wind part, in both layouts.
    for (const int riga : {12, FormatoAnalisi::RigaLibera}) {
        const DatiFileAnalisi &base = riga == 12 ? riga12 : riga19;
        const int r = FormatoAnalisi::RecBaseNeve(riga);
        const QString in = QStringLiteral(" (row %1 file)").arg(riga);
        intero(QStringLiteral("snow switch") + in, base, r + FormatoAnalisi::OffConNeve, AmmessiSiNo,
               [](DatiFileAnalisi &d, qint16 v) { d.ConNeve = v; });
        intero(QStringLiteral("roof pitches") + in, base, r + FormatoAnalisi::OffNumFalde, AmmessiNumFalde,
               [](DatiFileAnalisi &d, qint16 v) { d.NumFalde = v; });
        intero(QStringLiteral("parapet") + in, base, r + FormatoAnalisi::OffParapetto, AmmessiSiNo,
               [](DatiFileAnalisi &d, qint16 v) { d.Parapetto = v; });
        intero(QStringLiteral("wind switch") + in, base, r + FormatoAnalisi::OffConVento, AmmessiSiNo,
               [](DatiFileAnalisi &d, qint16 v) { d.ConVento = v; });
        const auto zona = [&](const QString &z, bool ammesso) {
            DatiFileAnalisi d = base;
            d.ZonaNeve = z;
            casi.append({QStringLiteral("snow zone \"%1\"").arg(z) + in, Scrivi(d), r + FormatoAnalisi::OffZonaNeve,
                         ammesso});
        };
        for (const char *z : ZoneNeve) {
            zona(QLatin1String(z), true);
            zona(QLatin1String(z) + QStringLiteral("  "), true);
        }
        for (const char *z : {"", "IV", "ia", "Ib", "I I"})
            zona(QLatin1String(z), false);
    }
    return casi;
}

TEST(FileAnalisi, EveryRangedRecordTakesOnlyWhatTheProgramWrites)
{
    for (const Caso &c : CasiDiOgniRecord()) {
        const LetturaAnalisi l = Leggi(c.file);
        if (c.ammesso) {
            EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Letto) << c.caso.toStdString() << ": " << l.errore.toStdString();
            continue;
        }
        EXPECT_EQ(l.esito, LetturaAnalisi::Esito::Danneggiato) << c.caso.toStdString();
        EXPECT_TRUE(l.errore.startsWith(QStringLiteral("Record %1: ").arg(c.record)))
            << c.caso.toStdString() << ": " << l.errore.toStdString();
        EXPECT_EQ(MessaggioFileDanneggiato(l.errore),
                  QStringLiteral("File danneggiato o file non contenente Analisi Carichi Solaio.\n") + l.errore);
    }
}

TEST(FileAnalisi, AFileTheReaderTakesIsSavedInAProjectThatReadsBack)
{
    for (const Caso &c : CasiDiOgniRecord()) {
        const LetturaAnalisi l = Leggi(c.file);
        if (l.esito != LetturaAnalisi::Esito::Letto)
            continue;
        // Opened into the window, registered into a project, the project saved and opened.
        BoxCarichi b = BoxRiga12();
        ApplicaDatiLetti(l.dati, b);
        ASSERT_FALSE(ControllaRegistra(b)) << c.caso.toStdString();
        ModOrvantoSL p;
        RegistraAnalisi(b, p);
        QBuffer scritto;
        scritto.open(QIODevice::WriteOnly);
        QString errore;
        ASSERT_TRUE(ScriviDatiProgetto(scritto, p, VersioneFileProgetto(), &errore))
            << c.caso.toStdString() << ": " << errore.toStdString();
        QBuffer letto;
        letto.setData(scritto.data());
        letto.open(QIODevice::ReadOnly);
        ModOrvantoSL riletto;
        const LetturaProgetto esito = LeggiDatiProgetto(letto, riletto, VersioneFileProgetto());
        EXPECT_EQ(esito.esito, LetturaProgetto::Esito::Letto) << c.caso.toStdString() << ": " << esito.errore.toStdString();
    }
}

} // namespace
