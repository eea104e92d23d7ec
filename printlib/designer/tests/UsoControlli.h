#pragma once
// A control of an open style dialog changed alone as a user does (typing into a box, the
// space bar on a check box, the arrow keys on a list box, a click on a row or a button), and
// the keys its row of the table expects with the values of what was chosen. Shared by the
// walks over the dialogs, whichever way the dialog was opened.
#include "ControlliDeiDialoghi.h"
#include "FinestraStampaDiProva.h"
#include "RigheControlli.h"
#include "Risponditore.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// What changing the control showed: the label beside it, the entry chosen, the check box's
// state afterwards, the pixels of the chosen colour in the dialog's preview (-1: no preview).
struct UsoControllo
{
    QString etichetta, scelta;
    bool spuntato = false;
    int anteprima = -1;
};

inline int PixelDelColore(const QImage &img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c;
    return n;
}

// Changes `w`, the control `nome` of `d`, as its row says; a chooser the control opens is
// answered by the choosers the test installed, the vertex dialog records the point (5; 5).
// `file` replaces "{file}" in what is typed. OK is not pressed.
inline UsoControllo UsaControllo(QDialog &d, QWidget *w, const QString &nome, const Riga &riga, const QString &file)
{
    UsoControllo u;
    u.etichetta = EtichettaControllo(w, d);
    const Risponditore::Azione vertice = [](QDialog &v) {
        for (const char *n : {"Text1", "Text2"})
            if (auto *b = v.findChild<QLineEdit *>(QString::fromLatin1(n)); b && b->isVisible()) {
                b->selectAll();
                QTest::keyClicks(b, QStringLiteral("5"));
            }
        v.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
    const QString digita = QString::fromUtf8(riga.digita ? riga.digita : "").replace(QStringLiteral("{file}"), file);
    if (auto *l = qobject_cast<QLineEdit *>(w)) {
        l->setFocus();
        l->selectAll();
        QTest::keyClicks(l, digita);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setFocus();
        p->selectAll();
        QTest::keyClicks(p, digita);
    } else if (auto *c = qobject_cast<QCheckBox *>(w)) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Space);
        u.spuntato = c->isChecked();
    } else if (auto *k = qobject_cast<QComboBox *>(w)) {
        if (k->isEditable()) {
            k->lineEdit()->selectAll();
            QTest::keyClicks(k->lineEdit(), digita);
        } else if (const int meta = k->findText(digita); riga.digita && meta >= 0) {
            k->setFocus();
            while (k->currentIndex() != meta)
                QTest::keyClick(k, k->currentIndex() < meta ? Qt::Key_Down : Qt::Key_Up);
        } else {
            k->setFocus();
            QTest::keyClick(k, k->currentIndex() + 1 < k->count() ? Qt::Key_Down : Qt::Key_Up);
        }
        u.scelta = k->currentText();
    } else if (auto *lista = qobject_cast<QListWidget *>(w)) {
        int r = (lista->currentRow() + 1) % lista->count();
        if (nome == QLatin1String("List2"))
            r = lista->currentRow() == 8 ? 6 : 8; // the picture fill, then the solid
        QListWidgetItem *voce = lista->item(r);
        if (nome.startsWith(QLatin1String("List1_")))
            voce = lista->item(1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
        u.scelta = nome == QLatin1String("List2") ? QString::number(lista->currentRow()) : voce->text();
        if (nome == QLatin1String("List1_0")) {
            Risponditore interno({vertice});
            auto *modifica = d.findChild<QPushButton *>(QStringLiteral("Command3"));
            QTest::mouseClick(modifica, Qt::LeftButton, {}, modifica->rect().center());
        }
    } else {
        // A dialog the click opens (the vertex's) is answered from its own loop.
        Risponditore interno({vertice});
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // What the dialog's preview shows (its "Anteprima" or "Esempio" frame).
    if (auto *f = d.findChild<QWidget *>(QStringLiteral("Frame1")); f && f->isVisible())
        u.anteprima = PixelDelColore(f->grab().toImage().convertToFormat(QImage::Format_RGB32), SceltoRgb);
    return u;
}

// The keys the row expects, with the values of what was chosen ("*": any value).
inline QHash<QString, QString> ChiaviAttese(const Riga &riga, const UsoControllo &u, const QString &file)
{
    QHash<QString, QString> chiavi;
    for (const QString &a : QString::fromUtf8(riga.attese).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype i = a.indexOf(QLatin1Char('='));
        QString v = a.mid(i + 1);
        v.replace(QStringLiteral("{s}"), u.scelta)
            .replace(QStringLiteral("{file}"), file)
            .replace(QStringLiteral("{vero}"), u.spuntato ? QStringLiteral("True") : QStringLiteral("False"))
            .replace(QStringLiteral("{si}"), u.spuntato ? QStringLiteral("SI") : QStringLiteral("NO"))
            .replace(QStringLiteral("{uno}"), u.spuntato ? QStringLiteral("1") : QStringLiteral("0"));
        if (v == QLatin1String("{simbolo}"))
            v = u.scelta == QLatin1String("Architectural") ? QStringLiteral("Tacche") : u.scelta;
        chiavi.insert(a.left(i), v);
    }
    return chiavi;
}

// The choosers the walks answer: the colour `Scelto`; the font "DejaVu Serif" six points
// larger, in `Scelto`, its bold toggled (and its underline, when `sottolineato`).
inline void ScelteDiProva(bool sottolineato = false)
{
    ImpostaSceltaColore([](QWidget *, qint32) -> std::optional<qint32> { return Scelto; });
    ImpostaSceltaCarattere([sottolineato](QWidget *, const BloccoCarattere &a) -> std::optional<BloccoCarattere> {
        BloccoCarattere c = a;
        c.nome = QStringLiteral("DejaVu Serif");
        c.dimensione = a.dimensione + 6;
        c.colore = Scelto;
        c.grassetto = !a.grassetto;
        if (sottolineato)
            c.sottolineato = !a.sottolineato;
        return c;
    });
}

// An 8 x 8 picture of pure red written in `dir`: its path, empty when it could not be written.
inline QString ImmagineRossa(const QTemporaryDir &dir)
{
    const QString file = dir.filePath(QStringLiteral("rosso.bmp"));
    QImage rosso(8, 8, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    return rosso.save(file, "BMP") ? file : QString();
}

// The object alone drawn by the engine on a white A4 page at 96 dpi and scale 1; afterwards
// the engine draws on `uscita` again (on the printer when null), at the scale it had.
inline QImage DisegnoSolo(clsModStampa &cls, const QString &tipo, const QString &stringa, QPaintDevice *uscita)
{
    QImage pagina(800, 1130, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    const double scala = cls.dati().scalaPagina;
    cls.dati().scalaPagina = 1.0;
    cls.dati().ImpostaUscita(&pagina);
    QString t = tipo, s = stringa;
    cls.Pic_VisualizzaOggetto(t, s, true);
    cls.dati().scalaPagina = scala;
    if (uscita)
        cls.dati().ImpostaUscita(uscita);
    else
        cls.dati().UscitaSuStampante();
    return pagina;
}

// The designer's window with a red picture at hand for the picture controls, and the way
// the walks open it: an A4 template of the given type and pages, the first on show.
class ProvaConImmagineRossa : public ProvaFinestraStampa
{
protected:
    void SetUp() override
    {
        ProvaFinestraStampa::SetUp();
        ASSERT_TRUE(dir.isValid());
        file = ImmagineRossa(dir);
        ASSERT_FALSE(file.isEmpty());
    }
    void ApriModelloA4(const QString &tipoDocumento, int pagine = 1,
                       const std::function<void(clsModStampa &)> &prima = {})
    {
        cls.Anteprima(true);
        cls.TipoDocumento(tipoDocumento);
        cls.PaperSize(Dimensioni_Foglio::a4);
        if (prima)
            prima(cls);
        for (int i = 1; i < pagine; ++i)
            cls.NewPage();
        cls.EndDoc();
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
        pic = win->findChild<QWidget *>(QStringLiteral("PicPrinter"));
        ASSERT_NE(pic, nullptr);
    }
    // The object alone drawn by the engine on a white A4 page at 96 dpi.
    QImage Disegno(const ClsComandi &c) { return DisegnoSolo(cls, c.NomeComando, c.StringaComando, win->PicPrinter()); }
    QTemporaryDir dir;
    QString file; // a red picture
};

} // namespace
