// The detail written as a CAD drawing file: the same drawing as the preview, through the
// file's records, and the name of that file beside the project.
#include "EsportaParticolare.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "AiutiDisegno.h"
#include "CollocazioneTesti.h"
#include "DisegnoParticolare.h"
#include "FileDisegnoCad.h"
#include "SuperficieCad.h"
#include "platform/SalvataggioSicuro.h"

namespace {

// The placing of the file's texts, decided as the preview decides its own: the detail is
// drawn once on a device of two pixels a centimetre, with each text as large as the CAD
// program sets it, and the place of every text and leader is kept.
class CollocazioneCad : public CollocazioneTesti
{
public:
    static constexpr double PixelPerCm = 2;
    CollocazioneCad() : CollocazioneTesti(QRectF(0, 0, 1, 1), QRectF(0, 0, PixelPerCm, PixelPerCm)) {}

    // The file has no edge: a text may stand anywhere near the drawing.
    void completaSulDisegno()
    {
        QRectF area;
        for (const QLineF &l : tratti())
            area |= QRectF(l.p1(), l.p2()).normalized();
        impostaArea(area.adjusted(-Margine, -Margine, Margine, Margine));
        completa();
    }

    QHash<int, QPointF> punti;          // each text's point, by the order it came in
    QHash<int, QList<QLineF>> richiami; // each leader's lines as placed, by element

protected:
    std::optional<QSizeF> misura(const TestoDisegno &t) const override { return MisuraTestoCad(t) * PixelPerCm; }
    void tracciaLinea(QPointF, QPointF, const Penna &) override {}
    void tracciaRettangolo(QPointF, QPointF, const Penna &) override {}
    void tracciaCerchio(QPointF, double, bool, const Penna &) override {}
    void tracciaTesto(int indice, QPointF punto, const TestoDisegno &) override { punti.insert(indice, punto); }
    void richiamoCollocato(int elemento, const QList<QLineF> &, const QList<QLineF> &dopo) override
    {
        richiami.insert(elemento, dopo);
    }

private:
    static constexpr double Margine = 100 * PixelPerCm; // a label's length and more
};

// The detail's records with each text and leader where the placing put them; everything
// else as drawn.
class SuperficieCadCollocata : public SuperficieCad
{
public:
    SuperficieCadCollocata(FileDisegnoCad &file, const CollocazioneCad &collocazione)
        : SuperficieCad(file), m_c(collocazione)
    {
    }
    void elemento(int n) override
    {
        m_elemento = n;
        m_linea = 0;
    }
    void linea(QPointF da, QPointF a, const Penna &penna) override
    {
        const auto richiamo = m_c.richiami.constFind(m_elemento);
        if (RichiamoConMensola(m_elemento) && richiamo != m_c.richiami.cend() && m_linea < richiamo->size()) {
            const QLineF l = richiamo->at(m_linea++);
            SuperficieCad::linea(l.p1(), l.p2(), penna);
            return;
        }
        SuperficieCad::linea(da, a, penna);
    }
    void testo(QPointF punto, const TestoDisegno &t) override
    {
        SuperficieCad::testo(m_c.punti.value(m_testo++, punto), t);
    }

private:
    const CollocazioneCad &m_c;
    int m_elemento = 0;
    int m_linea = 0;
    int m_testo = 0;
};

} // namespace

bool creaPartBord_cad(QIODevice &dispositivo, const IngressoParticolare &in, GeneratoreCasuale &caso, QString *errore,
                      PennaCad *penna)
{
    const EsitoControllo esito = ControllaParticolare(in);
    if (in.tipoMuro < 0 || !esito.valido()) {
        if (errore)
            *errore = esito.valido() ? QStringLiteral("Tipologia muro non scelta.") : esito.messaggio;
        return false;
    }
    FileDisegnoCad file(dispositivo);
    file.colorecad = 0;
    file.spessorecad = 0.1f;
    file.tipolineacad = 0;
    file.intestazione();
    // The texts' places first, on a copy of the random numbers: the drawing written is the
    // same drawing.
    CollocazioneCad collocazione;
    if (in.legenda) {
        GeneratoreCasuale copia = caso;
        DisegnaParticolare(collocazione, in, ModoDisegno::Cad, copia);
        collocazione.completaSulDisegno();
    }
    SuperficieCadCollocata cad(file, collocazione);
    DisegnaParticolare(cad, in, ModoDisegno::Cad, caso);
    if (penna)
        *penna = {file.colorecad, file.spessorecad, file.tipolineacad};
    if (!file.ok() && errore)
        *errore = file.errore();
    return file.ok();
}

bool SalvaParticolareCad(const QString &percorso, const IngressoParticolare &in, GeneratoreCasuale &caso,
                         QString *errore, PennaCad *penna)
{
    return SalvaFileSicuro(
        percorso, [&](QIODevice &dev, QString *perche) { return creaPartBord_cad(dev, in, caso, perche, penna); },
        errore);
}

QString NomeFileParticolare(const QString &percorsoProgetto, const QString &cartellaProgramma,
                            const QString &cartellaDati)
{
    if (percorsoProgetto == QLatin1String("Senza Nome")) {
        const QFileInfo programma(cartellaProgramma);
        const QString cartella = programma.isDir() && programma.isWritable() ? cartellaProgramma : cartellaDati;
        return QDir(cartella).filePath(QStringLiteral("Senza Nome.txt"));
    }
    // Only a dot in the file name starts a suffix.
    const int barra = percorsoProgetto.lastIndexOf(QLatin1Char('/'));
    const int punto = percorsoProgetto.lastIndexOf(QLatin1Char('.'));
    const QString base = punto > barra ? percorsoProgetto.left(punto) : percorsoProgetto;
    return base + QStringLiteral(".txt");
}
