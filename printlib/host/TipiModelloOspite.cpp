// The demonstration data set of the host and the drawing of its product pictures.
#include "TipiModelloOspite.h"

#include "DispatchComandi.h"
#include "ImmaginiOspite.h"
#include "EstraiValore.h"
#include "clsModStampa.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QPainter>

#include <utility>
#include <vector>

namespace {

// Each type with its fields; entry 0 of a field list is not used by the library.
const std::vector<std::pair<QString, QStringList>> &DatiDimostrativi()
{
    // Built once, on first call; the same vector gives both the order of TipiModelloOspite and the
    // field lists handed to CaricaObjModel, so a type added here is both listed and registered.
    static const std::vector<std::pair<QString, QStringList>> dati = {
        {QStringLiteral("Campo Cliente"),
         {QString(), QStringLiteral("RagioneSociale"), QStringLiteral("Indirizzo"), QStringLiteral("CAP"),
          QStringLiteral("Citta"), QStringLiteral("PartitaIva")}},
        {QStringLiteral("Campo Documento"),
         {QString(), QStringLiteral("Numero"), QStringLiteral("Data"), QStringLiteral("Pagamento")}},
        {QStringLiteral("Titolo Documento"), {}},
        {QStringLiteral("Data Stampa"), {QString(), QStringLiteral("dd/mm/yyyy"), QStringLiteral("d mmmm yyyy")}},
        // The two rows of the document have these columns.
        {QStringLiteral("Campo Colonna"),
         {QString(), QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("Quantità"), QStringLiteral("Prezzo"),
          QStringLiteral("Importo")}},
        {QStringLiteral("Impostazioni Righe"), {}},
        {QStringLiteral("Riepilogo Imponibile IVA"), {QString(), QStringLiteral("22"), QStringLiteral("10")}},
        {QStringLiteral("Riepilogo Imposta x AliquotaIVA"), {QString(), QStringLiteral("22"), QStringLiteral("10")}},
        {QStringLiteral("Codice a Barre"),
         {QString(), QStringLiteral("CodiceArticolo"), QStringLiteral("NumeroDocumento")}},
        {QStringLiteral("IdCarcassa"), {}},
        {QStringLiteral("Immagine Prodotto"), {}},
        {QStringLiteral("Casella di Testo"), {}},
        {QStringLiteral("Array Etichette"), {}},
    };
    return dati;
}

// Each stays null until its Registra function runs; a null one means no fallback, so an unhandled
// command draws nothing.
RendererComando segnaposto = nullptr; // the library's drawing of a product picture
RendererComando campoSegnaposto = nullptr; // the library's drawing of a data field

// The customer and the document of the data set.
const std::vector<std::pair<std::pair<QString, QString>, QString>> &Valori()
{
    // Only these two data objects have values; every other type's field falls back to the
    // placeholder.
    static const std::vector<std::pair<std::pair<QString, QString>, QString>> v = {
        {{QStringLiteral("Campo Cliente"), QStringLiteral("RagioneSociale")}, QStringLiteral("Rossi Costruzioni s.r.l.")},
        {{QStringLiteral("Campo Cliente"), QStringLiteral("Indirizzo")}, QStringLiteral("Via Roma 1")},
        {{QStringLiteral("Campo Cliente"), QStringLiteral("CAP")}, QStringLiteral("00184")},
        {{QStringLiteral("Campo Cliente"), QStringLiteral("Citta")}, QStringLiteral("Roma")},
        {{QStringLiteral("Campo Cliente"), QStringLiteral("PartitaIva")}, QStringLiteral("01234567890")},
        {{QStringLiteral("Campo Documento"), QStringLiteral("Numero")}, QStringLiteral("12/2026")},
        {{QStringLiteral("Campo Documento"), QStringLiteral("Data")}, QStringLiteral("01/12/2026")},
        {{QStringLiteral("Campo Documento"), QStringLiteral("Pagamento")}, QStringLiteral("Bonifico a 30 giorni")},
    };
    return v;
}

// Runs in place of the library's "Campo" renderer: template documents, or fields the data set
// lacks, go to the placeholder kept by RegistraValoriOspite.
void DisegnaCampo(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo)
{
    const QString campo = clsEstrai_Valore(QStringLiteral("|Campo="), specifica);
    const QString valore = cls.TipoDocumento().startsWith(QLatin1String("Modello")) || campo.isNull()
        ? QString()
        : ValoreOspite(tipo, campo);
    QString testo = specifica;
    // For example, "|Campo=Citta|x1=…" with value "Roma" becomes "|Campo=Roma|x1=…" here, then
    // "|Testo=Roma|x1=…" below, so StampaTesto draws it with the field's own coordinates and
    // style.
    if (valore.isNull() || !ScriviValoreChiave(testo, QStringLiteral("|Campo="), valore)) {
        if (campoSegnaposto)
            campoSegnaposto(cls, tipo, specifica, attivo);
        return;
    }
    // The field's string with its value in place of its name is a text's string.
    testo.replace(testo.indexOf(QLatin1String("|Campo=")), 7, QStringLiteral("|Testo="));
    cls.StampaTesto(testo, attivo);
}

// The picture file of product n in the host's folder of pictures: the library draws pictures
// from files. Written (or found the host's own) once, and again only when the file has changed
// since.
QString FileImmagineProdotto(int n)
{
    struct Scritto
    {
        QString percorso;
        qint64 dimensione = -1;
        QDateTime modificato;
    };
    // The folder is part of the key because CartellaImmaginiOspite may fall back to a folder of
    // this run, and a path cached for one folder must not be returned for another.
    static QHash<QString, Scritto> scritti; // by folder and number
    const QImage img = ImmagineProdottoOspite(n);
    if (img.isNull())
        return {};
    const QString cartella = CartellaImmaginiOspite();
    const QString chiave = cartella + QLatin1Char('|') + QString::number(n);
    // A cached path is trusted only while it is still a plain file with the recorded size and
    // modification time; any change makes FileImmagineOspite check or write it again.
    if (const auto s = scritti.constFind(chiave); s != scritti.constEnd()) {
        const QFileInfo info(s->percorso);
        if (info.isFile() && !info.isSymLink() && info.size() == s->dimensione && info.lastModified() == s->modificato)
            return s->percorso;
    }
    // The same name on every run, so FileImmagineOspite can reuse a file an earlier run wrote with
    // these same bytes.
    const QString percorso = FileImmagineOspite(cartella, QStringLiteral("quadrel-prodotto-%1.bmp").arg(n), img);
    if (percorso.isEmpty())
        return {};
    const QFileInfo info(percorso);
    // Recorded from the file as found on disk, which may be a "quadrel-prodotto-1-XXXXXX.bmp"
    // beside the plain name.
    scritti.insert(chiave, {percorso, info.size(), info.lastModified()});
    return percorso;
}

void DisegnaImmagineProdotto(clsModStampa &cls, QString &tipo, QString &specifica, bool attivo)
{
    // A missing or non-numeric "|N=" leaves n empty; like a number other than 1, it ends in the
    // placeholder.
    const std::optional<qint32> n = InteroValore(clsEstrai_Valore(QStringLiteral("|N="), specifica));
    const QString file = n ? FileImmagineProdotto(*n) : QString();
    if (file.isEmpty() || !ValoreAmmesso(file)) {
        if (segnaposto)
            segnaposto(cls, tipo, specifica, attivo);
        return;
    }
    // Only the box and the file path reach StampaImmagine; any other key of the product
    // specification is not passed on.
    QString immagine = QStringLiteral("|x1=%1|y1=%2|L=%3|H=%4|Percorso=%5|")
                           .arg(clsEstrai_Valore(QStringLiteral("|x1="), specifica),
                                clsEstrai_Valore(QStringLiteral("|y1="), specifica),
                                clsEstrai_Valore(QStringLiteral("|L="), specifica),
                                clsEstrai_Valore(QStringLiteral("|H="), specifica), file);
    cls.StampaImmagine(immagine, attivo);
}

} // namespace

QStringList TipiModelloOspite()
{
    QStringList tipi;
    // Structured bindings over the pairs; the field lists are not needed here.
    for (const auto &[tipo, campi] : DatiDimostrativi())
        tipi << tipo;
    return tipi;
}

void RegistraTipiModelloOspite(clsModStampa &cls)
{
    for (const auto &[tipo, campi] : DatiDimostrativi())
        cls.CaricaObjModel(tipo, campi);
}

QString ValoreOspite(const QString &tipo, const QString &campo)
{
    // A linear search; the first matching pair wins, and a miss returns a null string, which
    // DisegnaCampo treats as no value.
    for (const auto &[chiave, valore] : Valori())
        if (chiave.first == tipo && chiave.second == campo)
            return valore;
    return {};
}

void RegistraValoriOspite()
{
    // RegistraRenderer hands back the renderer it replaced; when this runs a second time that is
    // DisegnaCampo itself, and storing it as the fallback would make a valueless field call itself
    // without end, so the first placeholder is kept.
    const RendererComando prima = RegistraRenderer(QStringLiteral("Campo"), &DisegnaCampo);
    if (prima != &DisegnaCampo)
        campoSegnaposto = prima;
}

QImage ImmagineProdottoOspite(int n)
{
    // Only product 1 has a picture; every other number gives a null image, which
    // FileImmagineProdotto turns into an empty path.
    if (n != 1)
        return {};
    // A box of the product on a pale ground: a brown carton with its label.
    QImage img(240, 160, QImage::Format_RGB32);
    img.fill(QColor(230, 240, 250));
    QPainter p(&img);
    p.setPen(QPen(QColor(90, 60, 20), 3));
    p.setBrush(QColor(200, 140, 60));
    p.drawRect(QRect(40, 40, 160, 100));
    p.setBrush(QColor(240, 220, 170));
    // The carton's top face: a slanted band from the box's upper edge, at y 40, up to y 15.
    p.drawPolygon(QPolygon({QPoint(40, 40), QPoint(80, 15), QPoint(240 - 10, 15), QPoint(200, 40)}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The label sits inside the carton, which spans x 40 to 200 and y 40 to 140.
    p.drawRect(QRect(80, 70, 80, 40));
    // Ends the painting before the image is returned.
    p.end();
    return img;
}

void RegistraImmaginiProdotto()
{
    // Same guard as in RegistraValoriOspite: a second call must not make DisegnaImmagineProdotto
    // its own fallback.
    const RendererComando prima = RegistraRenderer(QStringLiteral("Immagine Prodotto"), &DisegnaImmagineProdotto);
    if (prima != &DisegnaImmagineProdotto)
        segnaposto = prima;
}
