#pragma once
// What the parts of quadrel_bench share, and each part's figures. Every figure is printed as
// "name<TAB>median in milliseconds" on a line of its own.

#include <QList>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

class clsModStampa;
class QTemporaryDir;

// The short form (--breve): every part runs, with few rounds and small sizes, so that a run shows
// in seconds that the whole bench ends and writes its files. Its figures are no timings to keep.
void ImpostaFormaBreve(bool breve);
bool FormaBreve();
// `pieno` in the full form, `breve` in the short one: a size or a number of rounds.
inline int Misura(int pieno, int breve)
{
    return FormaBreve() ? breve : pieno;
}

// The preview window opens only while one of these lives, around an opening that is measured
// (which closes the window at its first paint): it registers the window for EndDoc and
// AvviaCreaModuli, and removes it again. Any other window would wait for a user: once
// SorvegliaFinestre is called, a window shown outside such a scope is named, closed, and counted
// by FinestreInattese, which fails the run.
class FinestraConsentita
{
public:
    FinestraConsentita();
    ~FinestraConsentita();
    FinestraConsentita(const FinestraConsentita &) = delete;
    FinestraConsentita &operator=(const FinestraConsentita &) = delete;
};
void SorvegliaFinestre();
int FinestreInattese();

inline double Mediana(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + qsizetype(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Codes: the median time of one EAN-13 encoding; one symbol of each symbology written to `cartella`.
double medianaEAN13();
bool salvaSimboli(const QString &cartella);

// Templates: `comandi` commands of every kind recorded on `cls`; the median save and read times
// of such a template, left at `percorso`.
void RegistraModello(clsModStampa &cls, int comandi);
bool medianeModello(int comandi, int giri, const QString &percorso, double &salva, double &leggi);

// DXF: the median export time of a generated document of PagineDXF() pages, left at `percorso`.
inline int PagineDXF()
{
    return Misura(1000, 10);
}
bool medianaDXF(const QString &percorso, double &mediana, qint64 &byte);

// Preview: the file of a generated document; its opening in the preview window until the first
// page is painted; its page 1 drawn alone. The preview figures; false when one could not be taken.
bool ScriviDocumento(const QString &percorso, int pagine, int perPagina);
bool medianaApertura(const QString &percorso, int giri, double &mediana);
bool medianaPagina(const QString &percorso, int giri, double &mediana);
bool anteprima(const QTemporaryDir &temp);
// A page of `comandi` commands drawn alone and painted straight, a few times each: nothing else.
bool disegnoDaSolo(const QTemporaryDir &temp, int comandi);

// Edits: the count before a page of n labels is drawn; a verb on a polygon of n vertices.
double medianaConteggio(int n, int giri);
double medianaPoligono(int n, const QString &verbo, int giri);

// Pictures: one page of `comandi` recorded on `cls`; the picture figures, false when one could
// not be taken.
void RegistraPagina(clsModStampa &cls, const QList<std::pair<QString, QString>> &comandi);
// A camera's photograph of w x h written as a JPEG at quality 92: smooth light with a grain of
// +-`rumore` over it.
bool ScriviFoto(const QString &percorso, int w, int h, int rumore);
bool immagini(const QTemporaryDir &temp);

// Fills: pages of large filled shapes at n and at 10n, about the page's work budget, and far
// beyond it, on the preview and the PDF, beside the same shapes painted straight.
bool campiture(const QTemporaryDir &temp);
