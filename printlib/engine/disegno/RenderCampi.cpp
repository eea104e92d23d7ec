// Data fields of documents: each shows a placeholder of its name as one line of text, and the
// row grid repeats the column fields of its page down the document body.
#include "CorniceRenderer.h"
#include "EstraiValore.h"
#include "LavoroPagina.h"
#include "RenderAusiliari.h"
#include "Segnaposti.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <optional>

namespace {

constexpr int ErrArgomento = 5;
constexpr int ErrIndice = 9;

// Draws a field as the "Testo" it becomes: its field `chiave` ("Campo", "IVA", "Rigo") read as
// "Testo" holding the placeholder, from the field's own string as it is read (once, an array's
// copy included). The caller's string is then that text, written out, unless the string is
// read changed (a copy of a label array): then it is left as it is.
void DisegnaComeTesto(clsModStampa &cls, QString &Specifica, const QString &chiave, const QString &segnaposto,
                      bool attivo)
{
    const LetturaComando *fuori = LetturaDi(Specifica);
    const bool riscrivi = !fuori || fuori->Invariata();
    LetturaComando testo(Specifica);
    // A placeholder that cannot stand in a command string leaves the field as it is.
    if (ValoreAmmesso(segnaposto))
        testo.Sostituisci(chiave, segnaposto, QStringLiteral("Testo"));
    QString comando = Specifica;
    cls.StampaTesto(comando, attivo);
    if (riscrivi)
        Specifica = testo.Testo();
}

// The first n fields of a command string between its bars (field 0 the one before the first bar),
// as CampiPosizionali gives them, read no further than the n-th field's end: a long field after
// them is not walked.
QStringList PrimiCampi(const QString &specifica, int n)
{
    QStringList campi;
    qsizetype da = 0;
    while (campi.size() < n) {
        const qsizetype barra = specifica.indexOf(QLatin1Char('|'), da);
        if (barra < 0) {
            campi << specifica.mid(da);
            break;
        }
        campi << specifica.mid(da, barra - da);
        da = barra + 1;
    }
    ContaCaratteriLetti(da);
    return campi;
}

[[noreturn]] void Argomento(const QString &perche)
{
    throw ErroreQuadrel(ErrArgomento, QStringLiteral("Chiamata di routine o argomento non validi: %1").arg(perche));
}

} // namespace

void clsModStampa::StampaCampo(QString &Oggetto, QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    const QString nome = LeggiTesto(s, QStringLiteral("|Campo="));
    EseguiRenderer(*this, Oggetto, QStringLiteral("Errore nella Stampa del Campo ") + nome, s, [&](Cornice &) {
        const double nCar = LeggiNumero(s, QStringLiteral("|NCar="));
        DisegnaComeTesto(*this, Specifica, QStringLiteral("Campo"), SegnapostoCampo(nome, nCar), attivo);
    });
}

void clsModStampa::StampaRiepilogoIVA(QString &Specifica, QString &ImponImpost, bool attivo)
{
    const QString s = Specifica;
    const QString tipo = ImponImpost == QLatin1String("Impon") ? QStringLiteral("Riepilogo Imponibile IVA")
                                                               : QStringLiteral("Riepilogo Imposta x AliquotaIVA");
    EseguiRenderer(*this, tipo, QStringLiteral("Errore nella Stampa del Riepilogo IVA"), s, [&](Cornice &) {
        const QString iva = LeggiTesto(s, QStringLiteral("|IVA="));
        const QString nome = ImponImpost + iva + QLatin1Char('%');
        const double nCar = LeggiNumero(s, QStringLiteral("|NCar="));
        DisegnaComeTesto(*this, Specifica, QStringLiteral("IVA"), SegnapostoCampo(nome, nCar), attivo);
    });
}

void clsModStampa::StampaRigoDDTMac(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("Rigo DDTMac"), QStringLiteral("Errore nella Stampa del Rigo DDT"), s,
                   [&](Cornice &) {
                       const QString rigo = LeggiTesto(s, QStringLiteral("|Rigo="));
                       const double nCar = LeggiNumero(s, QStringLiteral("|NCar="));
                       DisegnaComeTesto(*this, Specifica, QStringLiteral("Rigo"), SegnapostoRigo(rigo, nCar),
                                        attivo);
                   });
}

void clsModStampa::StampaCampoColonna(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    const QString nome = LeggiTesto(s, QStringLiteral("|Campo="));
    EseguiRenderer(*this, QStringLiteral("Campo Colonna"),
                   QStringLiteral("Errore nella Stampa del Campo Colonna ") + nome, s, [&](Cornice &) {
                       const double nCar = LeggiNumero(s, QStringLiteral("|NCar="));
                       const double x1 = LeggiNumero(s, QStringLiteral("|x1="));
                       const double dx = LeggiNumero(s, QStringLiteral("|DX="));
                       const double y = LeggiNumero(s, QStringLiteral("|Y="));
                       // Read as a "Testo": the placeholder in the field of its name; the text
                       // stands DX right of the column's edge and 1 mm below the row's top.
                       const LetturaComando *fuori = LetturaDi(Specifica);
                       const bool riscrivi = !fuori || fuori->Invariata();
                       LetturaComando testo(Specifica);
                       if (const QString segnaposto = SegnapostoColonna(nome, nCar); ValoreAmmesso(segnaposto))
                           testo.Sostituisci(u"Campo", segnaposto, QStringLiteral("Testo"));
                       testo.Sostituisci(u"x1", DueDecimali(x1 + dx));
                       testo.Sostituisci(u"Y", DueDecimali(y + 1.0), QStringLiteral("y1"));
                       QString comando = Specifica;
                       StampaTesto(comando, attivo);
                       if (riscrivi)
                           Specifica = testo.Testo();
                   });
}

void clsModStampa::StampaIdCarcassa(QString &IdCarcassa, QString &Specifica, bool attivo)
{
    if (IdCarcassa == QLatin1String("IdCarcassa"))
        IdCarcassa = QStringLiteral("12345678901234567890");
    const QString s = Specifica;
    EseguiRenderer(*this, QStringLiteral("IdCarcassa"), QStringLiteral("Errore nella Stampa dell'IdCarcassa"), s,
                   [&](Cornice &) {
                       QStringList campi = PrimiCampi(s, 15);
                       if (campi.size() < 15)
                           throw ErroreQuadrel(ErrIndice, QStringLiteral("Indice non compreso nell'intervallo."));
                       // A label array's copy is read from the object's string with its point
                       // moved: the field that holds it (the first of its key) takes its value.
                       if (const LetturaComando *letta = LetturaDi(s); letta && !letta->Invariata()) {
                           bool visti[2] = {false, false};
                           for (int i = 1; i < campi.size(); ++i) {
                               const int asse = campi.at(i).startsWith(QLatin1String("x1="))   ? 0
                                   : campi.at(i).startsWith(QLatin1String("y1=")) ? 1
                                                                                  : -1;
                               if (asse < 0 || visti[asse])
                                   continue;
                               visti[asse] = true;
                               const QString chiave = asse == 0 ? QStringLiteral("x1") : QStringLiteral("y1");
                               if (const std::optional<QString> v = ValoreLettoGrezzo(s, chiave); v && i >= 2)
                                   campi[i] = chiave + QLatin1Char('=') + *v;
                           }
                       }
                       QString posizioni = LeggiTesto(s, QStringLiteral("|NCaratteri="));
                       posizioni.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
                       const qsizetype virgola = posizioni.indexOf(QLatin1Char(','));
                       if (virgola < 0)
                           Argomento(QStringLiteral("NCaratteri senza virgola."));
                       const std::optional<qint32> a = InteroValore(posizioni.left(virgola).trimmed());
                       const std::optional<qint32> b = InteroValore(posizioni.mid(virgola + 1).trimmed());
                       if (!a || !b || *a < 1 || *b < *a - 1)
                           Argomento(QStringLiteral("posizioni \"%1\" fuori dall'identificativo.").arg(posizioni));
                       // Positions 2 to 14 carry the field's anchor and text style.
                       QString testo = QStringLiteral("|Testo=") + IdCarcassa.mid(*a - 1, *b - *a + 1);
                       for (int i = 2; i <= 14; ++i)
                           testo += QLatin1Char('|') + campi.at(i);
                       Specifica = testo + QLatin1Char('|');
                       StampaTesto(Specifica, attivo);
                   });
}

void clsModStampa::StampaLineeCorpoDoc(QString &Specifica, bool attivo)
{
    const QString s = Specifica;
    if (!ValoriNeiLimiti(*this, QStringLiteral("Impostazioni Righe"),
                         QStringLiteral("Errore nella Stampa delle Linee del Corpo del Documento"), s))
        return;
    if (d->anteprima) {
        AggiungiClasseComando(QStringLiteral("Impostazioni Righe"), s);
        return;
    }
    // The page being drawn: a printed page reads its own columns, whatever page is on show.
    const QList<ClsComandi> comandi = d->Pagina(d->nPagCorr()).Comandi;
    EseguiRenderer(
        *this, QStringLiteral("Impostazioni Righe"),
        QStringLiteral("Errore nella Stampa delle Linee del Corpo del Documento"), s, [&](Cornice &) {
            const qint32 n = LeggiIntero(s, QStringLiteral("|NRighexPagina="));
            const double h = LeggiNumero(s, QStringLiteral("|Altezza="));
            const bool orizzontali = LeggiTesto(s, QStringLiteral("|Linee Orizzontali=")) == QLatin1String("SI");
            const bool verticali = LeggiTesto(s, QStringLiteral("|Linee Verticali=")) == QLatin1String("SI");
            const QString stile = QStringLiteral("Col=%1|TipoCont=%2|SpesCont=%3|")
                                      .arg(LeggiIntero(s, QStringLiteral("|Col=")))
                                      .arg(LeggiIntero(s, QStringLiteral("|TipoCont=")))
                                      .arg(DueDecimali(LeggiNumero(s, QStringLiteral("|SpesCont="))));
            const auto linea = [&](double xa, double ya, double xb, double yb) {
                DisegnaComando(*this, QStringLiteral("Linea"),
                               QStringLiteral("|x1=%1|y1=%2|x2=%3|y2=%4|")
                                       .arg(DueDecimali(xa), DueDecimali(ya), DueDecimali(xb), DueDecimali(yb))
                                   + stile,
                               attivo);
            };
            for (const ClsComandi &comando : comandi) {
                if (!comando.NomeComando.startsWith(QLatin1String("Campo Colonna")))
                    continue;
                const QString &colonna = comando.StringaComando;
                double x1 = 0.0, x2 = 0.0, y0 = 0.0;
                try {
                    x1 = LeggiNumero(colonna, QStringLiteral("|x1="));
                    x2 = LeggiNumero(colonna, QStringLiteral("|x2="));
                    y0 = LeggiNumero(colonna, QStringLiteral("|Y="));
                } catch (const ErroreQuadrel &) {
                    continue; // a column not placed yet: its own renderer reports it, once
                }
                // The column's string is read once for all its rows.
                const LetturaComando letta(colonna);
                const qsizetype campi = CampiPosizionali(colonna).size();
                const QSizeF foglio = d->stampante.pageLayout().fullRect(QPageLayout::Millimeter).size();
                // Rows beyond twice the sheet show nowhere: they are not drawn.
                for (qint32 i = 1; i <= n; ++i) {
                    const double y = y0 + i * h;
                    if (!RigaSulFoglio(y, foglio))
                        continue;
                    if (orizzontali)
                        linea(x1, y, x2, y);
                    if (i < n) {
                        // The row below: the column's own fields 1 to 16, only Y (field 4) moved,
                        // read from the column's string.
                        if (campi < 17)
                            throw ErroreQuadrel(ErrIndice, QStringLiteral("Indice non compreso nell'intervallo."));
                        LetturaComando lettaRiga(colonna);
                        lettaRiga.SoloCampi(1, 16);
                        lettaRiga.SostituisciCampo(4, QStringLiteral("Y"), DueDecimali(y));
                        QString riga = colonna;
                        // What a row cannot draw is told once, for the column as stored.
                        const ComandoInDisegno perColonna(*this, colonna, true);
                        StampaCampoColonna(riga, attivo);
                    }
                }
                if (verticali)
                    for (qint32 i = 1; i <= n; ++i) {
                        const double sopra = y0 + (i - 1) * h, sotto = y0 + i * h;
                        if (!RigaSulFoglio(sopra, foglio) && !RigaSulFoglio(sotto, foglio))
                            continue;
                        linea(x1, sopra, x1, sotto);
                        linea(x2, sopra, x2, sotto);
                    }
            }
        });
}
