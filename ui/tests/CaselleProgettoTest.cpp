// Every box of the geometry window after "Apri" shows the value the project file holds,
// not the archive's record of the same section or steel number: a value of 0 (not entered)
// shows as the project holds it, and "Registra" without a change leaves every record as
// the file had it.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QBuffer>
#include <QtEndian>
#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

#include "ProgrammaAvviato.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "platform/Cp1252.h"
#include "ui/CaselleGeometria.h"
#include "ui/cargeom.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = FormatoProgetto;

// What the example (IPE 200 in S275, numbers 30 and 2 of the archives) holds and a value
// each record could hold instead, none of them the archive's: the text its box shows for
// it, and for 0. Stated from the record's meaning and the window's number form (decimal
// comma; the three infill boxes with two decimals; camber and limits show 0 as "0", the
// other boxes leave a value not entered empty).
struct CasoRecord
{
    int record;
    float valore;
    const char *testo;
    const char *testoZero; // nullptr: 0 is no case (the archive numbers)
};

const CasoRecord casiNumerici[] = {
    {F::RecLuceSolaio, 5.25f, "5,25", ""},
    {F::RecInclinazioneSolaio, 12.5f, "12,5", ""},
    {F::RecInterasseProfili, 85, "85", ""},
    {F::RecPesoSpecCls, 2450, "2450,00", "0,00"},
    {F::RecSpessoreTavelloni, 6, "6,00", "0,00"},
    {F::RecPesoSpecTavelloni, 650, "650,00", "0,00"},
    {F::RecMontaIniziale, 1.5f, "1,5", "0"},
    {F::RecRapportoFrecciaMax, 400, "400", "0"},
    {F::RecRapportoFrecciaVar, 350, "350", "0"},
    {F::RecAltezzaProfilo, 210.5f, "210,5", ""},
    {F::RecBaseProfilo, 101.5f, "101,5", ""},
    {F::RecSpessoreAnima, 5.75f, "5,75", ""},
    {F::RecSpessoreAli, 8.75f, "8,75", ""},
    {F::RecAreaSezione, 29.5f, "29,5", ""},
    {F::RecPesoProfilo, 23.25f, "23,25", ""},
    {F::RecInerziaY, 2000.5f, "2000,5", ""},
    {F::RecModResY, 200.25f, "200,25", ""},
    {F::RecRaggioInerziaY, 8.5f, "8,5", ""},
    {F::RecInerziaZ, 150.5f, "150,5", ""},
    {F::RecModResZ, 29.25f, "29,25", ""},
    {F::RecRaggioInerziaZ, 2.5f, "2,5", ""},
    {F::RecFyk, 300, "300", ""},
    {F::RecFtk, 450, "450", ""},
    {F::RecModuloElastico, 200000, "200000", ""},
};

// The text boxes the archive also fills: what the file holds instead of the archive's name.
const struct
{
    const char *casella;
    int record;
    const char *testo;
} casiTesto[] = {
    {"Text4", F::RecCategoriaProfilo, "Profilati rinforzati"},
    {"txtProf_1", F::RecNomeSezione, "IPE 200 R"},
    {"Text3", F::RecNomeAcciaio, "S275 certificato"},
};

QByteArray conReale(QByteArray file, int record, float v)
{
    const quint32 bit = qToLittleEndian(std::bit_cast<quint32>(v));
    std::memcpy(file.data() + F::Posizione(record), &bit, sizeof bit);
    return file;
}

QByteArray conTesto(QByteArray file, int record, const QString &testo)
{
    const QByteArray byte = Cp1252::fromUnicode(testo);
    const quint16 lunghezza = qToLittleEndian(quint16(byte.size()));
    char *r = file.data() + F::Posizione(record);
    std::memset(r, 0, F::DimensioneRecord);
    std::memcpy(r, &lunghezza, sizeof lunghezza);
    std::memcpy(r + 2, byte.constData(), size_t(byte.size()));
    return file;
}

class CaselleProgettoTest : public ProgrammaAvviato
{
protected:
    // The records as the program would write them now.
    static QByteArray record(int n)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(ScriviDatiProgetto(b, Prog, VersioneFileProgetto()));
        return b.data().mid(F::Posizione(n), F::DimensioneRecord);
    }
};

} // namespace

// Every box of the window's own table (and the names the archive also fills) × a value the
// archive's record does not have, and 0; the window open during "Apri", or opened after.
TEST_F(CaselleProgettoTest, EveryBoxShowsTheFileNotTheArchive)
{
    const QByteArray base = esempio();
    frmMain &w = avvia();
    struct Caso
    {
        QString nome, casella, atteso;
        int record;
        QByteArray file;
    };
    QList<Caso> casi;
    for (const CasellaNumerica &c : CaselleGeometria) {
        if (c.record == F::RecNumProfilo || c.record == F::RecNumMateriale)
            continue; // the numbers the archive is looked up by: the example's own
        const CasoRecord *caso = nullptr;
        for (const CasoRecord &r : casiNumerici)
            if (r.record == c.record)
                caso = &r;
        ASSERT_NE(caso, nullptr) << "a box without its case: " << c.oggetto;
        const QString box = QLatin1String(c.oggetto);
        casi << Caso{box + u" = "_s + QLatin1String(caso->testo), box, QLatin1String(caso->testo), c.record,
                     conReale(base, c.record, caso->valore)};
        casi << Caso{box + u" = 0"_s, box, QLatin1String(caso->testoZero), c.record, conReale(base, c.record, 0)};
    }
    for (const auto &t : casiTesto)
        casi << Caso{QLatin1String(t.casella), QLatin1String(t.casella), QString::fromUtf8(t.testo), t.record,
                     conTesto(base, t.record, QString::fromUtf8(t.testo))};

    for (const bool aperta : {true, false})
        for (const Caso &c : casi) {
            SCOPED_TRACE((c.nome + (aperta ? u", window open"_s : u", window opened after"_s)).toStdString());
            if (aperta && !cargeom::isLoaded())
                esegui(w, "mnuGeom");
            if (!aperta && cargeom::isLoaded()) {
                Finestre().ScriviModificato(Toggle::Geometria, 0);
                cargeom::scarica();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            apri(w, c.file);
            if (!aperta)
                esegui(w, "mnuGeom");
            cargeom &g = *cargeom::istanza();
            const auto *box = g.findChild<QLineEdit *>(c.casella);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), c.atteso);
            // The record as the file holds it, written back unchanged by "Registra".
            const QByteArray prima = record(c.record);
            ASSERT_EQ(prima, c.file.mid(F::Posizione(c.record), F::DimensioneRecord));
            prompts.messaggi.clear();
            EXPECT_TRUE(g.Command1_Click()) << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(record(c.record), prima);
            EXPECT_EQ(box->text(), c.atteso);
        }
}
